#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// The argument that makes the helper's own executable act as the platform's installer.
inline constexpr char kInstallerModeSwitch[] = "--msiexec";

// The program and arguments a command line starts, without a shell. On this platform the
// installer is the helper itself, so an "msiexec ..." command line starts the helper's own
// executable in installer mode.
struct ProcessCommand {
  QString Program;
  QStringList Arguments;
};
ProcessCommand CommandToStart(const QString& commandLine);

// Starts the command line, waits without a time limit until it has ended and returns its exit
// code. A command that cannot be started, like one that crashed, gives the installer's failure
// status.
int ShellWait(const QString& commandLine);

// Starts the product again without waiting. The command is a path to the program, possibly with
// blanks and unquoted; a command that names no existing file is read as a command line.
bool StartProgram(const QString& command);

}  // namespace vantrel
