/*
 * Turns a class identifier into a live object. It takes the library path from the settings store
 * or from the caller, loads the library with QLibrary and resolves DllGetClassObject, then asks
 * the returned factory for an instance. Every failure along that path becomes the same
 * MissingComponentError. Registration entry points are resolved the same way.
 */
#include "platform/component/ComponentLoader.h"

#include <QLibrary>

#include "platform/component/ComponentRegistry.h"

namespace vantrel {

namespace {

// A loaded component stays loaded: its objects and factories may outlive any one caller.
QFunctionPointer ResolveEntryPoint(const QString& libraryPath, const char* entryPoint) {
  // An empty path, as RegisteredComponentLibrary returns for an unregistered class, fails before
  // any load is tried.
  if (libraryPath.isEmpty()) return nullptr;
  // Destroying a QLibrary does not unload the library, so it stays loaded after this returns.
  QLibrary library(libraryPath);
  return library.load() ? library.resolve(entryPoint) : nullptr;
}

}  // namespace

AutomationError MissingComponentError(const QString& classId) {
  return AutomationError{ComponentMissingError, QString(),
                         QStringLiteral("Component '%1' or one of its dependencies not correctly "
                                        "registered: a file is missing or invalid")
                             .arg(classId)};
}

std::variant<std::unique_ptr<AutomationObject>, AutomationError> CreateComponentObject(
    const QString& classId) {
  return CreateComponentObjectFrom(RegisteredComponentLibrary(classId), classId);
}

std::variant<std::unique_ptr<AutomationObject>, AutomationError> CreateComponentObjectFrom(
    const QString& libraryPath, const QString& classId) {
  auto getClassObject = reinterpret_cast<GetClassObjectFunction>(
      ResolveEntryPoint(libraryPath, ComponentEntryPoint::GetClassObject));
  if (getClassObject == nullptr) return MissingComponentError(classId);
  ClassFactory* factory = nullptr;
  // The factory pointer is checked as well, because a success code alone does not prove it was
  // set.
  if (getClassObject(classId.toUtf8().constData(), &factory) != ComponentSuccess ||
      factory == nullptr) {
    return MissingComponentError(classId);
  }
  // The caller owns the new object, per ClassFactory's contract, so the unique_ptr takes it over
  // here.
  std::unique_ptr<AutomationObject> object(factory->CreateInstance());
  if (!object) return MissingComponentError(classId);
  return object;
}

int RunRegistrationEntryPoint(const QString& libraryPath, const char* entryPoint) {
  auto function =
      reinterpret_cast<RegisterServerFunction>(ResolveEntryPoint(libraryPath, entryPoint));
  return function != nullptr ? function() : RegistrationFailed;
}

}  // namespace vantrel
