#pragma once

#include <memory>

#include "autoupdate/UpdateServices.h"
#include "platform/component/AutomationObject.h"

namespace vantrel::autoupdate {

class VantrelAutoUpdate;

// The update control as hosts reach it through the component: properties, methods and events
// by name, as the control's interface names them (in any capitals).
class AutoUpdateAutomation : public AutomationObject {
 public:
  explicit AutoUpdateAutomation(const UpdateServices& services);
  ~AutoUpdateAutomation() override;

  std::optional<AutomationError> SetProperty(const QString& name, const QString& value) override;
  QString Property(const QString& name) const override;
  std::optional<AutomationError> Invoke(const QString& method) override;
  void SetEventSink(EventSink sink) override;

 private:
  std::unique_ptr<VantrelAutoUpdate> control_;
  EventSink sink_;
};

}  // namespace vantrel::autoupdate
