/*
 * Adapts a late-bound automation object to the UpdateControl interface and supplies factories that
 * create it. Each setter forwards its value as a property of the same name, ShowDialog invokes the
 * object's method of that name, and SetHostActions routes the object's events back to the host.
 * Each call of a returned factory tries to create a new object. The installed-controls factory
 * falls back from the registered component to the library in the program's private folder.
 */
#include "shell/about/ComponentUpdateControl.h"

#include <utility>

#include "platform/ProgramFolder.h"

namespace vantrel {

namespace {

// The component's control, its properties, method and events reached by their names.
class ComponentUpdateControl : public UpdateControl {
 public:
  explicit ComponentUpdateControl(std::unique_ptr<AutomationObject> control)
      : control_(std::move(control)) {}

  void SetAppName(const QString& name) override { Set(QStringLiteral("AppName"), name); }
  void SetURL(const QString& address) override { Set(QStringLiteral("URL"), address); }
  void SetAppEXE(const QString& name) override { Set(QStringLiteral("AppEXE"), name); }
  void SetAppPath(const QString& folder) override { Set(QStringLiteral("AppPath"), folder); }
  void SetVersionMajor(const QString& number) override {
    Set(QStringLiteral("VersionMajor"), number);
  }
  void SetVersionMinor(const QString& number) override {
    Set(QStringLiteral("VersionMinor"), number);
  }
  void SetVersionRevision(const QString& number) override {
    Set(QStringLiteral("VersionRevision"), number);
  }

  std::optional<AutomationError> ShowDialog() override {
    return control_->Invoke(QStringLiteral("ShowDialog"));
  }

  // Installs one sink for all events. "BeforeClose" runs beforeClose and "CloseProgram" runs
  // closeProgram, each only when it was given; any other event, and every event's arguments, are
  // ignored.
  void SetHostActions(std::function<void()> beforeClose,
                      std::function<void()> closeProgram) override {
    control_->SetEventSink(
        [beforeClose = std::move(beforeClose), closeProgram = std::move(closeProgram)](
            const QString& event, QVariantList&) {
          if (event == QLatin1String("BeforeClose") && beforeClose) beforeClose();
          if (event == QLatin1String("CloseProgram") && closeProgram) closeProgram();
        });
  }

 private:
  void Set(const QString& name, const QString& value) { control_->SetProperty(name, value); }

  std::unique_ptr<AutomationObject> control_;
};

// Passes a creation error through unchanged; otherwise wraps the created object in the adapter.
std::variant<std::unique_ptr<UpdateControl>, AutomationError> Wrapped(
    std::variant<std::unique_ptr<AutomationObject>, AutomationError> created) {
  if (auto* error = std::get_if<AutomationError>(&created)) return *error;
  return std::make_unique<ComponentUpdateControl>(
      std::move(std::get<std::unique_ptr<AutomationObject>>(created)));
}

}  // namespace

UpdateControlFactory RegisteredUpdateControls() {
  return []() -> std::variant<std::unique_ptr<UpdateControl>, AutomationError> {
    return Wrapped(CreateComponentObject(UpdateControlClassId));
  };
}

UpdateControlFactory InstalledUpdateControls() {
  return []() -> std::variant<std::unique_ptr<UpdateControl>, AutomationError> {
    // The registered component is tried first on every call, and the private folder's library is
    // loaded only when that fails.
    auto registered = Wrapped(CreateComponentObject(UpdateControlClassId));
    if (std::holds_alternative<std::unique_ptr<UpdateControl>>(registered)) return registered;
    auto installed = Wrapped(CreateComponentObjectFrom(
        PrivateProgramFolder() + QLatin1Char('/') + UpdateComponentLibrary, UpdateControlClassId));
    // Without an installed library either, the registration's failure is the one to report.
    if (std::holds_alternative<std::unique_ptr<UpdateControl>>(installed)) return installed;
    return registered;
  };
}

}  // namespace vantrel
