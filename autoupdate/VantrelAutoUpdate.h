#pragma once

#include <QByteArray>
#include <QFile>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "autoupdate/AutoUpdateForm.h"
#include "autoupdate/Catalogue.h"
#include "autoupdate/Downloader.h"
#include "autoupdate/UpdateServices.h"
#include "platform/PrivateFolder.h"
#include "platform/component/AutomationObject.h"

namespace vantrel::autoupdate {

// What each download of a check may take. The package goes to its file as it arrives; the
// catalogue and the signature are held in memory.
struct UpdateDownloadLimits {
  DownloadLimits Catalogue{1 << 20};
  DownloadLimits Signature{16 << 10};
  DownloadLimits Package{qint64(1) << 30, std::chrono::seconds(30), std::chrono::hours(2)};
};

// The update control. Its host tells it which product it serves, where the product lives, which
// version it has and where the update catalogue is; an update check then runs with the control's
// dialog (ShowDialog) or without a window (SilentUpdate). When the catalogue names a newer
// version, the control downloads the package and its signature, and hands a package signed by a
// trusted key to the installer helper; the host is then asked to save its work (BeforeClose) and
// to exit (CloseProgram). On its host the control is a 40 by 40 picture.
class VantrelAutoUpdate : public QWidget {
  Q_OBJECT

 public:
  enum Mode { Idle = 0, SilentCheck = 1, DialogCheck = 2 };
  // What the running download is. The signature follows its package, and a failed signature is
  // a failed download.
  enum Kind { NoDownload = 0, CatalogueDownload = 1, PackageDownload = 2, SignatureDownload = 3 };

  // The error number and source of the control's setting errors.
  static constexpr qint32 SettingsError = -2147220504;  // 0x800403E8
  static inline const QString ErrorSource = QStringLiteral("VantrelAutoUpdate");

  explicit VantrelAutoUpdate(const UpdateServices& services, QWidget* parent = nullptr);
  ~VantrelAutoUpdate() override;

  // The seven properties; the three version numbers are kept as numbers and read as their
  // decimal text.
  QString AppName() const { return appName_; }
  QString AppPath() const { return appPath_; }
  QString AppEXE() const { return appExe_; }
  QString VersionMajor() const { return QString::number(current_.Major); }
  QString VersionMinor() const { return QString::number(current_.Minor); }
  QString VersionRevision() const { return QString::number(current_.Revision); }
  QString URL() const { return url_; }
  void SetAppName(const QString& value);
  void SetAppPath(const QString& value);
  void SetAppEXE(const QString& value);
  void SetVersionMajor(const QString& value);
  void SetVersionMinor(const QString& value);
  void SetVersionRevision(const QString& value);
  void SetURL(const QString& value);

  // Runs one check with the update dialog and returns when the dialog has closed; a setting
  // error is raised to the caller.
  std::optional<AutomationError> ShowDialog();
  // Starts one check without a window and returns at once.
  std::optional<AutomationError> SilentUpdate();
  // Ends the check in progress. A running download completes unheeded, except that a failure
  // still raises NoUpdates.
  void CancelUpdate();
  // The library's About window, modally.
  void AboutBox();
  // Hosts keep the defaults; tests shorten them.
  void SetDownloadLimits(const UpdateDownloadLimits& limits) { limits_ = limits; }

  // The state of the check, for hosts and tests that follow it.
  Mode UpdateMode() const { return updateMode_; }
  Kind DownloadKind() const { return downloadKind_; }
  // The version the catalogue names for the product.
  const ProductVersion& LatestVersion() const { return latest_; }
  const QString& PackageUrl() const { return packageUrl_; }
  const QString& PackagePath() const { return packagePath_; }
  // Why the last check could not download its catalogue or package (no answer, refused
  // address, too large, too slow); empty when they arrived, also for a package whose signature
  // is missing or bad.
  const QString& DownloadProblem() const { return downloadProblem_; }
  // The update dialog while a dialog check runs.
  AutoUpdateForm* Dialog() const { return dialog_; }

  // Called by the dialog's Next button.
  void StartCatalogueCheck();

 signals:
  void PropertyChanged(const QString& name);
  // The hand-off file is written and the helper about to start: save and close documents.
  void BeforeClose();
  // The helper has been started: exit at once.
  void CloseProgram();
  // No newer version, or a download failed outside the dialog.
  void NoUpdates();
  // A newer version was found in a silent check; set Continue to download and install it.
  void UpdatesFound(bool& Continue);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<AutomationError> ValidateSettings() const;
  void StartDownload(const QString& address, Kind kind);
  // Opens the package's file in a new private folder; false, after telling the user, when no
  // safe folder can be had.
  bool OpenPackageFile();
  void DownloadComplete(DownloadStatus status, const QByteArray& data, const QString& problem);
  void ProcessCatalogue(const QByteArray& data);
  void DownloadFailed(const QString& problem = {});
  void CheckSignature(const QByteArray& signatureFile);
  void InstallPackage();
  // Deletes the update's private folder unless the helper has been handed it.
  void DiscardUpdateFolder();
  // Dialog pages: a result page ends the running light.
  void ShowResultPage(UpdatePanel page);
  void EndCheck();

  UpdateServices services_;
  QString appName_;
  QString appPath_;
  QString appExe_;
  ProductVersion current_;
  QString url_;

  Mode updateMode_ = Idle;
  Kind downloadKind_ = NoDownload;
  ProductVersion latest_;
  QString packageUrl_;
  QString packagePath_;
  QFile packageFile_;
  std::optional<PrivateFolder> updateFolder_;
  UpdateDownloadLimits limits_;
  QString downloadProblem_;
  QPointer<AutoUpdateForm> dialog_;
  Downloader downloader_;
};

}  // namespace vantrel::autoupdate
