/*
 * Creates an update control through the given factory and configures it for this program before
 * wrapping it in an UpdateForm.
 */
#include "shell/about/UpdateForm.h"

#include <QFileInfo>

#include "Version.h"
#include "shell/about/CatalogueAddress.h"

namespace vantrel {

std::variant<std::unique_ptr<UpdateForm>, AutomationError> UpdateForm::Load(
    const UpdateControlFactory& factory, const QString& programFile) {
  if (!factory) {
    return MissingComponentError(UpdateControlClassId);
  }
  auto created = factory();
  if (auto* error = std::get_if<AutomationError>(&created)) return *error;
  std::unique_ptr<UpdateControl> updater =
      std::move(std::get<std::unique_ptr<UpdateControl>>(created));

  updater->SetAppName(QStringLiteral("VantrelCrossword"));
  updater->SetURL(CatalogueAddress());
  // completeBaseName drops only the last suffix, so a program file named "my.app.exe" gives
  // "my.app"; the folder is passed as an absolute path.
  const QFileInfo program(programFile);
  updater->SetAppEXE(program.completeBaseName());
  updater->SetAppPath(program.absolutePath());
  updater->SetVersionMajor(QString::number(VersionMajor));
  updater->SetVersionMinor(QString::number(VersionMinor));
  updater->SetVersionRevision(QString::number(VersionRevision));
  return std::unique_ptr<UpdateForm>(new UpdateForm(std::move(updater)));
}

}  // namespace vantrel
