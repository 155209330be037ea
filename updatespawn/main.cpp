// VantrelUpdateSpawn: installs a downloaded update after the product has closed. Started with
// the installer-mode switch, it is the platform's installer instead (see ShellWait.h).
#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>

#include "platform/gui/QtPrompter.h"
#include "platform/installer/InstallerService.h"
#include "platform/installer/MsiexecCommand.h"
#include "updatespawn/MainSpawnForm.h"
#include "updatespawn/ShellWait.h"

namespace {

int RunInstallerMode(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  QStringList arguments = QCoreApplication::arguments().mid(2);
  QTextStream out(stdout);
  QTextStream errors(stderr);
  return vantrel::ProcessExitCode(
      vantrel::RunMsiexec(arguments, *vantrel::CreateInstallerService(), out, errors));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc >= 2 && std::strcmp(argv[1], vantrel::kInstallerModeSwitch) == 0) {
    return RunInstallerMode(argc, argv);
  }
  QApplication application(argc, argv);
  vantrel::QtPrompter prompter(nullptr, QStringLiteral("VantrelUpdateSpawn"));
  vantrel::MainSpawnForm form(prompter, {vantrel::ShellWait, vantrel::StartProgram});
  if (!form.Start(QCoreApplication::arguments().mid(1))) return 0;
  form.show();
  return application.exec();
}
