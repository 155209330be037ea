/*
 * Lets hosts drive a VantrelAutoUpdate by name. Properties go through a fixed table of string
 * getter and setter pointers, and methods through a chain of case-insensitive name checks. The
 * control's Qt signals come back out as named events to one sink callback. Unknown names produce
 * the error the platform's late binding gives. The object owns the control, and events raised
 * while no sink is set are dropped.
 */
#include "autoupdate/AutoUpdateAutomation.h"

#include <utility>

#include "autoupdate/VantrelAutoUpdate.h"

namespace vantrel::autoupdate {

namespace {

using Setter = void (VantrelAutoUpdate::*)(const QString&);
using Getter = QString (VantrelAutoUpdate::*)() const;

// One row of the property table: the name hosts use, and the control's member functions that read
// and write it.
struct PropertyAccess {
  const char* Name;
  Getter Get;
  Setter Set;
};

// Every property passes through as a string, including the version parts. Lookup is linear, and
// the first row whose name matches wins.
const PropertyAccess kProperties[] = {
    {"AppName", &VantrelAutoUpdate::AppName, &VantrelAutoUpdate::SetAppName},
    {"AppPath", &VantrelAutoUpdate::AppPath, &VantrelAutoUpdate::SetAppPath},
    {"AppEXE", &VantrelAutoUpdate::AppEXE, &VantrelAutoUpdate::SetAppEXE},
    {"VersionMajor", &VantrelAutoUpdate::VersionMajor, &VantrelAutoUpdate::SetVersionMajor},
    {"VersionMinor", &VantrelAutoUpdate::VersionMinor, &VantrelAutoUpdate::SetVersionMinor},
    {"VersionRevision", &VantrelAutoUpdate::VersionRevision,
     &VantrelAutoUpdate::SetVersionRevision},
    {"URL", &VantrelAutoUpdate::URL, &VantrelAutoUpdate::SetURL},
};

// A host's "appname" or "APPNAME" both match "AppName".
bool Is(const QString& name, const char* member) {
  return name.compare(QLatin1String(member), Qt::CaseInsensitive) == 0;
}

const PropertyAccess* FindProperty(const QString& name) {
  for (const PropertyAccess& property : kProperties) {
    if (Is(name, property.Name)) return &property;
  }
  return nullptr;
}

// What the platform's late binding answers for a name the object does not have.
AutomationError UnknownName(const QString& name) {
  // The source is the control's own, so hosts see the same origin as for the control's other
  // errors.
  return AutomationError{438, VantrelAutoUpdate::ErrorSource,
                         QStringLiteral("Object doesn't support this property or method: ") + name};
}

}  // namespace

AutoUpdateAutomation::AutoUpdateAutomation(const UpdateServices& services)
    : control_(std::make_unique<VantrelAutoUpdate>(services)) {
  // The connections use the control as their context, so they end when the control does. The
  // control lives in control_, so "this", which raise captures, always outlives them.
  VantrelAutoUpdate* control = control_.get();
  const auto raise = [this](const QString& event, QVariantList arguments = {}) {
    if (sink_) sink_(event, arguments);
    return arguments;
  };
  QObject::connect(control, &VantrelAutoUpdate::BeforeClose, control,
                   [raise] { raise(QStringLiteral("BeforeClose")); });
  QObject::connect(control, &VantrelAutoUpdate::CloseProgram, control,
                   [raise] { raise(QStringLiteral("CloseProgram")); });
  QObject::connect(control, &VantrelAutoUpdate::NoUpdates, control,
                   [raise] { raise(QStringLiteral("NoUpdates")); });
  QObject::connect(control, &VantrelAutoUpdate::UpdatesFound, control, [raise](bool& Continue) {
    // Continue becomes the event's first argument as it stands after the sink returns. With no
    // sink, that is the original value. If the list is left empty, value(0) is invalid and reads
    // as false.
    Continue = raise(QStringLiteral("UpdatesFound"), {Continue}).value(0).toBool();
  });
}

AutoUpdateAutomation::~AutoUpdateAutomation() = default;

std::optional<AutomationError> AutoUpdateAutomation::SetProperty(const QString& name,
                                                                 const QString& value) {
  const PropertyAccess* property = FindProperty(name);
  // Unlike reading, writing an unknown name reports an error.
  if (property == nullptr) return UnknownName(name);
  (control_.get()->*property->Set)(value);
  return std::nullopt;
}

QString AutoUpdateAutomation::Property(const QString& name) const {
  const PropertyAccess* property = FindProperty(name);
  // Reading an unknown name gives an empty string, not an error.
  return property != nullptr ? (control_.get()->*property->Get)() : QString();
}

std::optional<AutomationError> AutoUpdateAutomation::Invoke(const QString& method) {
  // These two methods report their own errors. CancelUpdate and AboutBox have none to report.
  if (Is(method, "ShowDialog")) return control_->ShowDialog();
  if (Is(method, "SilentUpdate")) return control_->SilentUpdate();
  if (Is(method, "CancelUpdate")) {
    control_->CancelUpdate();
  } else if (Is(method, "AboutBox")) {
    control_->AboutBox();
  } else {
    return UnknownName(method);
  }
  return std::nullopt;
}

// Setting a new sink replaces the old one. An empty sink stops events, because raise checks it
// first.
void AutoUpdateAutomation::SetEventSink(EventSink sink) { sink_ = std::move(sink); }

}  // namespace vantrel::autoupdate
