#pragma once

#include <QString>
#include <memory>
#include <variant>

#include "shell/about/UpdateControl.h"

namespace vantrel {

// The never-shown host of the update control: it exists only to carry the control and to hand
// it the program's name, folder and version.
class UpdateForm {
 public:
  // Creates the control with its product name and the catalogue address, then gives it the name
  // (without folder and extension) and folder of programFile and this program's version. The
  // error when the control cannot be created; ComponentMissingError when the factory is empty.
  static std::variant<std::unique_ptr<UpdateForm>, AutomationError> Load(
      const UpdateControlFactory& factory, const QString& programFile);

  UpdateControl& Updater() { return *updater_; }

 private:
  explicit UpdateForm(std::unique_ptr<UpdateControl> updater) : updater_(std::move(updater)) {}

  std::unique_ptr<UpdateControl> updater_;
};

}  // namespace vantrel
