/*
 * Drives one update from the hand-off to cleanup. Start reads and checks the hand-off, keeps its
 * lines and folder in handOff_ and folder_, and arms the single-shot timer. DelayTimerTick then
 * runs each command synchronously through the injected SpawnCommands, via RunInstaller so the
 * folder check comes first. Later steps dereference folder_ without a test, relying on Start
 * having succeeded.
 */
#include "updatespawn/MainSpawnForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Prompter.h"
#include "updatespawn/CommandLine.h"
#include "updatespawn/SpawnLogo.h"

namespace vantrel {
namespace {

// Adds no escaping; it only keeps a path with blanks as one argument when the command line is
// split again.
QString Quoted(const QString& text) { return u'"' + text + u'"'; }

void Log(const QString& text) { qInfo("VantrelUpdateSpawn: %s", qUtf8Printable(text)); }

}  // namespace

const QString MainSpawnForm::kDirectUseMessage = QStringLiteral(
    "This program cannot be used directly.  Use the auto-update feature in the product that you "
    "wish to update.");

MainSpawnForm::MainSpawnForm(Prompter& prompter, SpawnCommands commands, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      LogoImage(new QLabel(this)),
      WaitLabel(new QLabel(QStringLiteral("Please wait..."), this)),
      DetailLabel(new QLabel(
          QStringLiteral("Updated software is being installed on your computer."), this)),
      DelayTimer(new QTimer(this)),
      prompter_(prompter),
      commands_(std::move(commands)) {
  setWindowTitle(QStringLiteral("Updating..."));
  LogoImage->setPixmap(SpawnLogoPixmap(48, devicePixelRatioF()));
  QFont bold = WaitLabel->font();
  bold.setBold(true);
  WaitLabel->setFont(bold);

  auto* texts = new QVBoxLayout;
  texts->addWidget(WaitLabel);
  texts->addWidget(DetailLabel);
  texts->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->setSpacing(16);
  layout->addWidget(LogoImage, 0, Qt::AlignTop);
  layout->addLayout(texts);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The fixed-size layout settles the final size here, so frameGeometry below already has it when
  // the window is centred on the primary screen's free area.
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }

  DelayTimer->setInterval(2000);
  DelayTimer->setSingleShot(true);
  connect(DelayTimer, &QTimer::timeout, this, &MainSpawnForm::DelayTimerTick);
}

void MainSpawnForm::RefuseDirectUse() {
  Log(kDirectUseMessage);
  prompter_.Tell(kDirectUseMessage, PromptIcon::Information);
}

bool MainSpawnForm::Start(const QStringList& arguments) {
  const QString path = HandOffPathFromArguments(arguments);
  if (path.isEmpty()) {
    RefuseDirectUse();
    return false;
  }
  // TakeHandOff deletes the file once it has read it, so a hand-off refused by the checks below is
  // gone as well.
  const std::optional<ReceivedHandOff> received = TakeHandOff(path);
  if (!received || received->Lines.TargetFolder.isEmpty() ||
      !IsInFolder(received->Lines.PackagePath, received->Folder)) {
    RefuseDirectUse();
    return false;
  }
  handOff_ = received->Lines;
  folder_ = received->Folder;
  DelayTimer->start();
  return true;
}

bool MainSpawnForm::FolderStillOurs() {
  if (folder_->IsIntact()) return true;
  Log(QStringLiteral("the folder %1 was changed since the update began; nothing further is done")
          .arg(folder_->Path()));
  return false;
}

std::optional<int> MainSpawnForm::RunInstaller(const QString& commandLine) {
  if (!FolderStillOurs()) return std::nullopt;
  Log(commandLine);
  const int status = commands_.ShellWait(commandLine);
  Log(QStringLiteral("exit code %1").arg(status));
  return status;
}

void MainSpawnForm::DelayTimerTick() {
  DelayTimer->stop();
  const QString package = Quoted(handOff_.PackagePath);
  // Anything but plain success, a required restart (3010) included, stops the update here:
  // the old version stays installed and the package stays where it is.
  const std::optional<int> installed =
      RunInstaller(QStringLiteral("msiexec /q /i ") + package + QStringLiteral(" TARGETDIR=") +
                   Quoted(handOff_.TargetFolder));
  // An empty optional also differs from 0, so a changed folder stops here without the failure
  // line, because RunInstaller has already logged it.
  if (installed != 0) {
    if (installed) Log(QStringLiteral("the installation failed; nothing further is done"));
    return;
  }
  // The commands run inside this slot, so the event loop gets no turn to paint; repaint draws the
  // window now, between the long steps.
  repaint();
  if (handOff_.HasOldProducts) {
    for (const QString& code : handOff_.OldProductCodes) {
      if (!RunInstaller(QStringLiteral("msiexec /q /x ") + code)) return;
    }
  }
  repaint();
  // The repair reads the same package, so the package is deleted only after this step.
  if (!RunInstaller(QStringLiteral("msiexec /q /fvomus ") + package)) return;
  QFile::remove(handOff_.PackagePath);
  if (!handOff_.RestartCommand.isEmpty() && FolderStillOurs()) {
    Log(QStringLiteral("restarting ") + handOff_.RestartCommand);
    commands_.StartProgram(handOff_.RestartCommand);
  }
  RemoveUpdateFolder();
  close();
}

// Only what the update library put into the folder goes, and the folder with it; a folder that
// holds anything else stays.
void MainSpawnForm::RemoveUpdateFolder() {
  if (!folder_->IsIntact()) return;
  const QString self = QCoreApplication::applicationFilePath();
  // The helper's own file is deleted only when it runs from this folder, so that rmdir can find
  // the folder empty.
  if (QFileInfo(self).absolutePath() == folder_->Path()) QFile::remove(self);
  QDir().rmdir(folder_->Path());
}

}  // namespace vantrel
