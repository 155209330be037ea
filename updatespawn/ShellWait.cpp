#include "updatespawn/ShellWait.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "platform/installer/InstallerStatus.h"
#include "updatespawn/CommandLine.h"

namespace vantrel {

ProcessCommand CommandToStart(const QString& commandLine) {
  QStringList parts = SplitCommandLine(commandLine);
  if (parts.isEmpty()) return {};
  ProcessCommand command{parts.takeFirst(), parts};
  if (command.Program.compare(u"msiexec", Qt::CaseInsensitive) == 0 ||
      command.Program.compare(u"msiexec.exe", Qt::CaseInsensitive) == 0) {
    command.Program = QCoreApplication::applicationFilePath();
    command.Arguments.prepend(QString::fromLatin1(kInstallerModeSwitch));
  }
  return command;
}

int ShellWait(const QString& commandLine) {
  const ProcessCommand command = CommandToStart(commandLine);
  if (command.Program.isEmpty()) return InstallerStatus::Failure;
  QProcess process;
  // The child shares our standard handles, so nothing it writes can fill a pipe and stall it.
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setInputChannelMode(QProcess::ForwardedInputChannel);
  process.start(command.Program, command.Arguments);
  // A missing or broken installer installed nothing: going on would restart the old version
  // as if the update had worked.
  if (!process.waitForStarted(-1)) return InstallerStatus::Failure;
  process.waitForFinished(-1);
  if (process.exitStatus() != QProcess::NormalExit) return InstallerStatus::Failure;
  return process.exitCode();
}

bool StartProgram(const QString& command) {
  if (QFileInfo(command).isFile()) return QProcess::startDetached(command, {});
  QStringList parts = SplitCommandLine(command);
  if (parts.isEmpty()) return false;
  const QString program = parts.takeFirst();
  return QProcess::startDetached(program, parts);
}

}  // namespace vantrel
