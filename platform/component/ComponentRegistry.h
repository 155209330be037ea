#pragma once

#include <QString>

namespace vantrel {

// Where components record the classes they serve: one key per class identifier in the settings
// store's machine-wide root, holding the path of the library that makes its objects.
void RecordComponentClass(const QString& classId, const QString& libraryPath);
void ForgetComponentClass(const QString& classId);
// Empty when the class is not registered.
QString RegisteredComponentLibrary(const QString& classId);

}  // namespace vantrel
