#pragma once

#include <QString>
#include <memory>
#include <variant>

#include "platform/component/AutomationObject.h"

namespace vantrel {

// The error of creating an object whose component is missing or not registered.
inline constexpr qint32 ComponentMissingError = 339;

// The error of a class whose component is missing or not registered.
AutomationError MissingComponentError(const QString& classId);

// Makes an object of a registered class: finds the class's library in the settings store, loads
// it by its path and asks its class factory. A class without a record, a library that cannot be
// loaded or lacks the entry point, and a factory that refuses all give ComponentMissingError.
std::variant<std::unique_ptr<AutomationObject>, AutomationError> CreateComponentObject(
    const QString& classId);

// The same with the library at libraryPath, registered or not: for a host that ships the
// component beside itself.
std::variant<std::unique_ptr<AutomationObject>, AutomationError> CreateComponentObjectFrom(
    const QString& libraryPath, const QString& classId);

// Loads the library at libraryPath and runs one of its registration entry points; the entry
// point's result, or RegistrationFailed when the library or the entry point is missing.
int RunRegistrationEntryPoint(const QString& libraryPath, const char* entryPoint);

}  // namespace vantrel
