#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "platform/component/AutomationObject.h"
#include "platform/component/ComponentLoader.h"

namespace vantrel {

// The update control as the About window uses it: told which product it serves, where that
// product lives and which version it has, it runs an update check with its own dialog.
class UpdateControl {
 public:
  virtual ~UpdateControl() = default;
  virtual void SetAppName(const QString& name) = 0;
  virtual void SetURL(const QString& catalogueAddress) = 0;
  virtual void SetAppEXE(const QString& executableName) = 0;
  virtual void SetAppPath(const QString& folder) = 0;
  virtual void SetVersionMajor(const QString& number) = 0;
  virtual void SetVersionMinor(const QString& number) = 0;
  virtual void SetVersionRevision(const QString& number) = 0;
  // Runs one update check with the control's dialog and returns when the dialog has closed;
  // the failure, if there was one.
  virtual std::optional<AutomationError> ShowDialog() = 0;
  // Once the control has handed an update to the installer helper it asks its host first to
  // save its work (beforeClose), then to exit (closeProgram).
  virtual void SetHostActions(std::function<void()> beforeClose,
                              std::function<void()> closeProgram) = 0;
};

// The class the update control is created by.
inline const QString UpdateControlClassId = QStringLiteral("VantrelUpdateOCX.VantrelAutoUpdate");
// The file name of the library that serves it, without the platform's suffix.
inline const QString UpdateComponentLibrary = QStringLiteral("VantrelUpdateOCX");

// Makes a new update control, or reports why it cannot. An empty factory stands for an update
// component that is not installed.
using UpdateControlFactory =
    std::function<std::variant<std::unique_ptr<UpdateControl>, AutomationError>()>;

}  // namespace vantrel
