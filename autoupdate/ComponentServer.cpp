// The library's component entry points: registration in the settings store, and the class
// factory through which hosts create the update control.
#include <QString>
#include <atomic>

#include "autoupdate/AutoUpdateAutomation.h"
#include "autoupdate/InstalledServices.h"
#include "platform/component/AutomationObject.h"
#include "platform/component/ComponentRegistry.h"
#include "platform/gui/QtPrompter.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace vantrel::autoupdate {

namespace {

const QString kControlClass = QStringLiteral("VantrelUpdateOCX.VantrelAutoUpdate");

std::atomic<int> liveObjects{0};

// The message boxes a served control shows its one message in; a base of its own so that it is
// made before the control that uses it.
struct ServedPrompter {
  QtPrompter Prompts{nullptr, QStringLiteral("AutoUpdate")};
};

// A control as the component hands it out.
class ServedControl : private ServedPrompter, public AutoUpdateAutomation {
 public:
  ServedControl() : AutoUpdateAutomation(InstalledUpdateServices(Prompts)) { ++liveObjects; }
  ~ServedControl() override { --liveObjects; }
};

class ControlFactory : public ClassFactory {
 public:
  AutomationObject* CreateInstance() override { return new ServedControl(); }
};

// The path this library was loaded from, for the registration record.
QString OwnPath() {
#ifdef Q_OS_WIN
  HMODULE module = nullptr;
  wchar_t path[MAX_PATH] = {};
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&OwnPath), &module);
  GetModuleFileNameW(module, path, MAX_PATH);
  return QString::fromWCharArray(path);
#else
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&OwnPath), &info) == 0 || info.dli_fname == nullptr) {
    return {};
  }
  return QString::fromLocal8Bit(info.dli_fname);
#endif
}

}  // namespace

}  // namespace vantrel::autoupdate

using namespace vantrel;
using namespace vantrel::autoupdate;

extern "C" Q_DECL_EXPORT int DllRegisterServer() {
  const QString path = OwnPath();
  if (path.isEmpty()) return RegistrationFailed;
  RecordComponentClass(kControlClass, path);
  return ComponentSuccess;
}

extern "C" Q_DECL_EXPORT int DllUnregisterServer() {
  ForgetComponentClass(kControlClass);
  return ComponentSuccess;
}

extern "C" Q_DECL_EXPORT int DllGetClassObject(const char* classId, ClassFactory** factory) {
  static ControlFactory controls;
  if (factory == nullptr) return ClassNotAvailable;
  *factory = nullptr;
  if (classId == nullptr ||
      QString::fromUtf8(classId).compare(kControlClass, Qt::CaseInsensitive) != 0) {
    return ClassNotAvailable;
  }
  *factory = &controls;
  return ComponentSuccess;
}

extern "C" Q_DECL_EXPORT int DllCanUnloadNow() {
  return liveObjects == 0 ? ComponentSuccess : ComponentBusy;
}
