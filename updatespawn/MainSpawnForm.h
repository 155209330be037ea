#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>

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
// whatever the removals touched, deletes the package, restarts the product and closes.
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
  int RunInstaller(const QString& commandLine);
  void RefuseDirectUse();

  Prompter& prompter_;
  SpawnCommands commands_;
  HandOff handOff_;
};

}  // namespace vantrel
