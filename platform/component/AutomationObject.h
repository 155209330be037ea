#pragma once

#include <QString>
#include <QVariantList>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace vantrel {

// A failure reported by a call into a component: its error number, the object that raised it
// and its description.
struct AutomationError {
  qint32 Number = 0;
  QString Source;
  QString Description;
};

// An object made by a component, reached late-bound: its host knows it only by the names of
// its properties, methods and events, as a script would.
class AutomationObject {
 public:
  virtual ~AutomationObject() = default;

  virtual std::optional<AutomationError> SetProperty(const QString& name, const QString& value) = 0;
  virtual QString Property(const QString& name) const = 0;
  // Runs a method that takes no arguments; the error it raised, if any.
  virtual std::optional<AutomationError> Invoke(const QString& method) = 0;

  // Called with each event's name and its arguments as the object raises them. Arguments the
  // event passes by reference are read back from the list when the handler returns.
  using EventSink = std::function<void(const QString& event, QVariantList& arguments)>;
  virtual void SetEventSink(EventSink sink) = 0;
};

// What a component's DllGetClassObject hands out for each class it serves.
class ClassFactory {
 public:
  virtual ~ClassFactory() = default;
  // A new object, owned by the caller; null when it cannot be made.
  virtual AutomationObject* CreateInstance() = 0;
};

// The entry points every component library exports as C functions. The results follow the
// platform's convention: 0 for success, a negative number for a failure; DllCanUnloadNow gives 1
// while objects of the library are still alive.
namespace ComponentEntryPoint {
inline constexpr const char* Register = "DllRegisterServer";
inline constexpr const char* Unregister = "DllUnregisterServer";
inline constexpr const char* GetClassObject = "DllGetClassObject";
inline constexpr const char* CanUnloadNow = "DllCanUnloadNow";
}  // namespace ComponentEntryPoint

using RegisterServerFunction = int (*)();
// classId is UTF-8; *factory receives the library's factory for that class, which stays valid
// while the library is loaded.
using GetClassObjectFunction = int (*)(const char* classId, ClassFactory** factory);
using CanUnloadNowFunction = int (*)();

inline constexpr int ComponentSuccess = 0;
inline constexpr int ComponentBusy = 1;
inline constexpr int ClassNotAvailable = -2147221231;   // 0x80040111
inline constexpr int RegistrationFailed = -2147220473;  // 0x80040201

}  // namespace vantrel
