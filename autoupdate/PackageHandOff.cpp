// The end of an update check: the verified package is saved, the installer is asked what it
// replaces, and the installer helper takes over from a private folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include "autoupdate/AutoUpdateForm.h"
#include "autoupdate/HandOff.h"
#include "autoupdate/PrivateFolder.h"
#include "autoupdate/VantrelAutoUpdate.h"
#include "platform/AtomicFile.h"
#include "platform/Prompter.h"

namespace vantrel::autoupdate {

namespace {

const QString kUpgradeCodeQuery = QStringLiteral("SELECT `Property`,`Value` FROM Property");

QString HelperFileName() {
#ifdef Q_OS_WIN
  return QStringLiteral("VantrelUpdateSpawn.exe");
#else
  return QStringLiteral("VantrelUpdateSpawn");
#endif
}

QString UpgradeCode(InstallerDatabase& database) {
  std::unique_ptr<InstallerView> view = database.OpenView(kUpgradeCodeQuery);
  if (!view) return {};
  QString upgradeCode;
  if (view->Execute()) {
    while (const std::optional<QStringList> record = view->Fetch()) {
      if (record->size() >= 2 && record->at(0).toLower() == QLatin1String("upgradecode")) {
        upgradeCode = record->at(1);
        break;
      }
    }
  }
  view->Close();
  return upgradeCode;
}

}  // namespace

void VantrelAutoUpdate::SavePackage() {
  const QString folder = CreatePrivateUpdateFolder();
  packagePath_ =
      folder.isEmpty() ? QString() : folder + QLatin1Char('/') + PackageFileName(packageUrl_);
  if (!packagePath_.isEmpty()) WriteFileAtomically(packagePath_, packageData_);
  packageData_.clear();
}

void VantrelAutoUpdate::InstallPackage() {
  if (updateMode_ == DialogCheck && dialog_) {
    dialog_->MyParent = nullptr;
    dialog_->done(QDialog::Accepted);
    // The dialog's own event loop is still on the stack; it goes once that loop has ended.
    dialog_->deleteLater();
    dialog_ = nullptr;
  }

  std::unique_ptr<InstallerService> installer = services_.CreateInstaller();
  std::unique_ptr<InstallerDatabase> database =
      installer ? installer->OpenDatabase(packagePath_) : nullptr;
  if (!database) {
    services_.Prompts.Tell(
        QStringLiteral("The update was successfully downloaded, but the Windows Installer "
                       "service was not found on this computer.  The product updates cannot be "
                       "applied without the Windows Installer."),
        PromptIcon::Warning);
    return;
  }
  const QString upgradeCode = UpgradeCode(*database);
  database.reset();
  // Without an upgrade code the package replaces nothing.
  const QStringList oldProducts =
      upgradeCode.isEmpty() ? QStringList() : installer->RelatedProducts(upgradeCode);

  const QString folder = QFileInfo(packagePath_).absolutePath();
  const QString handOffPath =
      folder + QLatin1Char('/') + HandOffFileName(QRandomGenerator::global()->generateDouble());
  WriteFileAtomically(handOffPath,
                      HandOffText(HandOffLines(appPath_, packagePath_, appExe_, oldProducts)));
  emit BeforeClose();

  const QString helperPath = folder + QLatin1Char('/') + HelperFileName();
  QFile::remove(helperPath);
  if (WriteFileAtomically(helperPath, services_.HelperProgram())) {
    QFile::setPermissions(helperPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess helper;
    helper.setProgram(helperPath);
    helper.setArguments({QDir::toNativeSeparators(handOffPath)});
    // The helper outlives its host, so it must not write into the host's output: a pipe that
    // nobody reads any more would end it halfway through.
    helper.setStandardInputFile(QProcess::nullDevice());
    helper.setStandardOutputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    helper.startDetached();
  }
  emit CloseProgram();
}

}  // namespace vantrel::autoupdate
