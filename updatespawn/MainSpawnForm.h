#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "updatespawn/HandOffFile.h"

namespace vantrel {

class Prompter;

// How the helper reaches the outside world; the program passes ShellWait and StartProgram.
struct SpawnCommands {
  std::function<int(const QString& commandLine)> ShellWait;
  std::function<bool(const QString& command)> StartProgram;
};

// The helper's window. It reads the hand-off file, waits two seconds for the product to close,
// installs the new package, removes the products it replaces, repairs the new one over
// whatever the removals touched, deletes the package, restarts the product, removes the
// update's private folder and closes. Before each command it makes sure that its folder is
// still the one it was started from: a folder put in its place stops the update.
class MainSpawnForm : public QWidget {
  Q_OBJECT

 public:
  static const QString kDirectUseMessage;

  MainSpawnForm(Prompter& prompter, SpawnCommands commands, QWidget* parent = nullptr);

  // The start steps for the helper's arguments. False, after the direct-use message, when the
  // program is to end without installing anything.
  bool Start(const QStringList& arguments);

  QLabel* LogoImage;
  QLabel* WaitLabel;
  QLabel* DetailLabel;
  QTimer* DelayTimer;

 private:
  void DelayTimerTick();
  // The command's exit code; nothing, after saying so, when the folder is no longer ours.
  std::optional<int> RunInstaller(const QString& commandLine);
  bool FolderStillOurs();
  void RemoveUpdateFolder();
  void RefuseDirectUse();

  Prompter& prompter_;
  SpawnCommands commands_;
  HandOff handOff_;
  std::optional<PrivateFolder> folder_;
};

}  // namespace vantrel
