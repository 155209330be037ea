// The end of an update check: the package is saved in a private folder as it arrives, the
// installer is asked what the verified package replaces, and the installer helper takes over
// from that folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include "autoupdate/AutoUpdateForm.h"
#include "autoupdate/HandOff.h"
#include "autoupdate/VantrelAutoUpdate.h"
#include "platform/AtomicFile.h"
#include "platform/Prompter.h"

namespace vantrel::autoupdate {

namespace {

const QString kUpgradeCodeQuery = QStringLiteral("SELECT `Property`,`Value` FROM Property");

const QString kNoPrivateFolderMessage = QStringLiteral(
    "The update cannot be downloaded: no temporary folder was found that only you can change.  "
    "Point TMPDIR, XDG_RUNTIME_DIR or XDG_CACHE_HOME at a folder of yours that others cannot "
    "write.");

// The package is saved under the last part of its address, which never holds a blank (an
// address with one is refused before anything is downloaded); so no package can take the
// helper's place.
QString HelperFileName() {
#ifdef Q_OS_WIN
  return QStringLiteral("VantrelUpdateSpawn helper.exe");
#else
  return QStringLiteral("VantrelUpdateSpawn helper");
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

bool VantrelAutoUpdate::OpenPackageFile() {
  updateFolder_ = PrivateFolder::Create(QStringLiteral("VantrelUpdate-"));
  if (updateFolder_) {
    packagePath_ = updateFolder_->Path() + QLatin1Char('/') + PackageFileName(packageUrl_);
    packageFile_.setFileName(packagePath_);
    // Unbuffered, so that a full disk fails the write that meets it.
    if (packageFile_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
      return true;
    }
  }
  services_.Prompts.Tell(kNoPrivateFolderMessage, PromptIcon::Warning);
  DiscardUpdateFolder();
  packagePath_.clear();
  return false;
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
    // The package stays for the user to install by other means.
    updateFolder_.reset();
    return;
  }
  const QString upgradeCode = UpgradeCode(*database);
  database.reset();
  // Without an upgrade code the package replaces nothing.
  const QStringList oldProducts =
      upgradeCode.isEmpty() ? QStringList() : installer->RelatedProducts(upgradeCode);

  const QString folder = updateFolder_->Path();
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
  // From here on the folder is the helper's, which removes it when it is done.
  updateFolder_.reset();
  emit CloseProgram();
}

}  // namespace vantrel::autoupdate
