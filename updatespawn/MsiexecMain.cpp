// vantrel-msiexec: the installer's command line, for administrators and tests.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "platform/installer/InstallerService.h"
#include "platform/installer/MsiexecCommand.h"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  QStringList arguments = QCoreApplication::arguments();
  // Drops the program's own path, leaving only the installer's arguments.
  arguments.removeFirst();
  QTextStream out(stdout);
  QTextStream errors(stderr);
  // The result of RunMsiexec becomes the process's exit code through ProcessExitCode.
  return vantrel::ProcessExitCode(
      vantrel::RunMsiexec(arguments, *vantrel::CreateInstallerService(), out, errors));
}
