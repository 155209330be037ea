/*
 * Implements the update control, a fixed 40-pixel widget. The host sets the product's name,
 * folder, program, version and catalogue address, then starts a check with ShowDialog or
 * SilentUpdate. A check moves through downloads tracked by downloadKind_: the catalogue, then the
 * package into a private folder, then its signature. DownloadComplete dispatches each completion
 * on that kind. updateMode_ decides whether results go to the dialog or to signals, and EndCheck
 * resets both.
 */
#include "autoupdate/VantrelAutoUpdate.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include "autoupdate/AutoUpdateArtwork.h"
#include "autoupdate/AutoUpdateForm.h"
#include "autoupdate/LibraryAboutForm.h"
#include "autoupdate/PackageSignature.h"
#include "autoupdate/TrustedKeys.h"
#include "autoupdate/VantrelMarquee.h"

namespace vantrel::autoupdate {

namespace {

constexpr int kControlSide = 40;

}  // namespace

VantrelAutoUpdate::VantrelAutoUpdate(const UpdateServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  setObjectName(QStringLiteral("VantrelAutoUpdate"));
  resize(kControlSide, kControlSide);
  // One connection serves every download, so DownloadComplete relies on downloadKind_ to know
  // which one ended.
  connect(&downloader_, &Downloader::Completed, this, &VantrelAutoUpdate::DownloadComplete);
}

VantrelAutoUpdate::~VantrelAutoUpdate() {
  delete dialog_;
  // Removes the folder and any package in it, unless InstallPackage has already handed the folder
  // to the helper and released it.
  DiscardUpdateFolder();
}

// Each setter stores the value and emits PropertyChanged with the property's name as hosts know
// it.
void VantrelAutoUpdate::SetAppName(const QString& value) {
  appName_ = value;
  emit PropertyChanged(QStringLiteral("AppName"));
}

void VantrelAutoUpdate::SetAppPath(const QString& value) {
  appPath_ = value;
  emit PropertyChanged(QStringLiteral("AppPath"));
}

void VantrelAutoUpdate::SetAppEXE(const QString& value) {
  appExe_ = value;
  emit PropertyChanged(QStringLiteral("AppEXE"));
}

void VantrelAutoUpdate::SetVersionMajor(const QString& value) {
  current_.Major = VersionNumber(value);
  emit PropertyChanged(QStringLiteral("VersionMajor"));
}

void VantrelAutoUpdate::SetVersionMinor(const QString& value) {
  current_.Minor = VersionNumber(value);
  emit PropertyChanged(QStringLiteral("VersionMinor"));
}

void VantrelAutoUpdate::SetVersionRevision(const QString& value) {
  current_.Revision = VersionNumber(value);
  emit PropertyChanged(QStringLiteral("VersionRevision"));
}

void VantrelAutoUpdate::SetURL(const QString& value) {
  url_ = value;
  emit PropertyChanged(QStringLiteral("URL"));
}

std::optional<AutomationError> VantrelAutoUpdate::ValidateSettings() const {
  if (url_.isEmpty()) {
    return AutomationError{SettingsError, ErrorSource,
                           QStringLiteral("No update URL was specified.")};
  }
  if (appName_.isEmpty()) {
    return AutomationError{SettingsError, ErrorSource,
                           QStringLiteral("No program name was specified.")};
  }
  return std::nullopt;
}

std::optional<AutomationError> VantrelAutoUpdate::ShowDialog() {
  // A call while a check is running is ignored and returns no error.
  if (updateMode_ != Idle) return std::nullopt;
  // The mode is taken before the settings are checked, so a control whose settings were
  // refused takes no further check; hosts make a new control for each check.
  updateMode_ = DialogCheck;
  if (auto error = ValidateSettings()) return error;

  dialog_ = new AutoUpdateForm(window() != this ? window() : nullptr);
  dialog_->MyParent = this;
  dialog_->SetProductName(appName_);
  // exec runs a nested event loop, and the downloads' completions arrive inside it. InstallPackage
  // ends it early with done.
  dialog_->exec();

  delete dialog_;
  updateMode_ = Idle;
  return std::nullopt;
}

std::optional<AutomationError> VantrelAutoUpdate::SilentUpdate() {
  if (updateMode_ != Idle) return std::nullopt;
  if (auto error = ValidateSettings()) return error;
  // Unlike ShowDialog, this takes the mode only after the settings pass, so a refused silent check
  // can be tried again on the same control.
  updateMode_ = SilentCheck;
  StartCatalogueCheck();
  return std::nullopt;
}

void VantrelAutoUpdate::StartCatalogueCheck() {
  downloadProblem_.clear();
  StartDownload(url_, CatalogueDownload);
}

// This only resets the state. A download in flight still completes, and DownloadComplete then sees
// NoDownload and discards the folder.
void VantrelAutoUpdate::CancelUpdate() {
  updateMode_ = Idle;
  downloadKind_ = NoDownload;
}

void VantrelAutoUpdate::AboutBox() {
  LibraryAboutForm about(window() != this ? window() : nullptr);
  about.exec();
}

// An address that cannot even be asked for fails like a download that did, so that no check
// waits for ever for an answer.
void VantrelAutoUpdate::StartDownload(const QString& address, Kind kind) {
  downloadKind_ = kind;
  // Any kind other than catalogue or package, NoDownload included, uses the signature limits.
  const DownloadLimits& limits = kind == CatalogueDownload ? limits_.Catalogue
                                 : kind == PackageDownload ? limits_.Package
                                                           : limits_.Signature;
  QIODevice* sink = nullptr;
  if (kind == PackageDownload) {
    // The user has been told why; there is no download to fail.
    if (!OpenPackageFile()) {
      ShowResultPage(UpdatePanel::Unavailable);
      EndCheck();
      return;
    }
    sink = &packageFile_;
  }
  // Start refuses an empty or non-http(s) address at once and then sends no completion, so the
  // refusal is turned into a failure here.
  if (const std::optional<QString> refusal = downloader_.Start(address, limits, sink)) {
    DownloadFailed(*refusal);
  }
}

void VantrelAutoUpdate::DownloadComplete(DownloadStatus status, const QByteArray& data,
                                         const QString& problem) {
  if (status == DownloadStatus::Error) {
    // A package whose signature cannot be had is an unsigned package, not an unreachable
    // server.
    DownloadFailed(downloadKind_ == SignatureDownload ? QString() : problem);
    return;
  }
  switch (downloadKind_) {
    case CatalogueDownload:
      ProcessCatalogue(data);
      break;
    case PackageDownload:
      // Nothing is done with a package before its signature has been checked.
      packageFile_.close();
      // The signature is fetched from beside the package, so "a/pkg.msi" is checked with
      // "a/pkg.msi.minisig".
      StartDownload(packageUrl_ + QStringLiteral(".minisig"), SignatureDownload);
      break;
    case SignatureDownload:
      CheckSignature(data);
      break;
    case NoDownload:
      // A cancelled check's package is of no use to anybody.
      DiscardUpdateFolder();
      break;
  }
}

void VantrelAutoUpdate::DownloadFailed(const QString& problem) {
  downloadProblem_ = problem;
  DiscardUpdateFolder();
  // Only a dialog check shows a page; any other mode emits NoUpdates instead.
  if (updateMode_ == DialogCheck) {
    ShowResultPage(UpdatePanel::Unavailable);
  } else {
    emit NoUpdates();
  }
  EndCheck();
}

void VantrelAutoUpdate::DiscardUpdateFolder() {
  packageFile_.close();
  if (updateFolder_) updateFolder_->Remove();
  updateFolder_.reset();
}

void VantrelAutoUpdate::EndCheck() {
  // Kind and mode are reset together, so a late completion sees NoDownload and a new check can
  // start.
  downloadKind_ = NoDownload;
  updateMode_ = Idle;
}

void VantrelAutoUpdate::ShowResultPage(UpdatePanel page) {
  if (!dialog_) return;
  // Pages lie on top of each other, so a result replaces whichever page was showing.
  for (UpdatePanel other : kUpdatePanels) dialog_->Panel(other)->hide();
  dialog_->Panel(page)->show();
  dialog_->MarqueeTimer->stop();
  dialog_->ProgressBar->hide();
}

void VantrelAutoUpdate::ProcessCatalogue(const QByteArray& data) {
  const std::optional<CatalogueEntry> entry = FindCatalogueEntry(SplitCatalogue(data), appName_);
  if (!entry) {
    if (updateMode_ == SilentCheck) {
      emit NoUpdates();
      EndCheck();
    } else if (updateMode_ == DialogCheck) {
      ShowResultPage(UpdatePanel::NotListed);
      EndCheck();
    }
    return;
  }
  latest_ = entry->Version;
  packageUrl_ = entry->PackageUrl;
  // Only a catalogue version newer than current_ leads to a download; otherwise the check ends as
  // having no update.
  const bool newer = latest_.IsNewerThan(current_);
  if (updateMode_ == SilentCheck) {
    if (!newer) {
      emit NoUpdates();
      EndCheck();
      return;
    }
    bool Continue = false;
    // Continue is passed by reference. It stays false, and the check ends, unless a directly
    // connected handler sets it to true.
    emit UpdatesFound(Continue);
    // A handler may have cancelled the check, or started another one, while it ran.
    if (!Continue || updateMode_ != SilentCheck) {
      if (updateMode_ == SilentCheck) EndCheck();
      return;
    }
    StartDownload(packageUrl_, PackageDownload);
  } else if (updateMode_ == DialogCheck) {
    if (!newer) {
      ShowResultPage(UpdatePanel::Unavailable);
      EndCheck();
      return;
    }
    if (dialog_) {
      dialog_->Panel(UpdatePanel::Checking)->hide();
      dialog_->CurrentVersionLabel->setText(current_.Text());
      dialog_->LatestVersionLabel->setText(latest_.Text());
      dialog_->Panel(UpdatePanel::Downloading)->show();
    }
    StartDownload(packageUrl_, PackageDownload);
  }
}

void VantrelAutoUpdate::CheckSignature(const QByteArray& signatureFile) {
  QFile package(packagePath_);
  // A package that cannot be opened counts as Malformed. Any result other than Valid fails the
  // check with an empty problem and removes the package.
  const SignatureCheck check =
      package.open(QIODevice::ReadOnly)
          ? CheckPackageSignature(package, signatureFile, TrustedUpdateKeys(),
                                  ExpectedTrustedComment(appName_, latest_.Text()))
          : SignatureCheck::Malformed;
  if (check != SignatureCheck::Valid) {
    DownloadFailed();
    return;
  }
  InstallPackage();
}

// Any other size is undone at once, which keeps the control 40 by 40 whatever the host's layout
// asks for.
void VantrelAutoUpdate::resizeEvent(QResizeEvent* event) {
  if (event->size() != QSize(kControlSide, kControlSide)) resize(kControlSide, kControlSide);
}

void VantrelAutoUpdate::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The picture is made for the widget's device pixel ratio so that it stays sharp on scaled
  // screens.
  painter.drawPixmap(0, 0, ControlPicture(kControlSide, devicePixelRatioF()));
}

}  // namespace vantrel::autoupdate
