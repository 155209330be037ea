#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

namespace vantrel {

class InstallerService;

// One command of the installer's command line, as the installer helper writes them:
//   /q /i "PACKAGE" TARGETDIR="FOLDER"    install the package into the folder
//   /q /x {PRODUCT-CODE}                  remove the installed product
//   /q /fvomus "PACKAGE"                  repair the installed product of the package
// and, for administrators, --list (the installed products). Quotes around a value are optional;
// switches compare without regard to case. There is no user interface, so /q may be left out.
struct MsiexecCommand {
  enum class Action { Install, Remove, Repair, List, Help };
  Action Kind = Action::Help;
  QString Package;
  QString TargetFolder;
  QString ProductCode;
};

// Nothing when the arguments are none of the forms above.
std::optional<MsiexecCommand> ParseMsiexecArguments(const QStringList& arguments);

// Runs the command and returns the exit status: the installer's, or BadCommandLine after
// printing the usage.
int RunMsiexec(const QStringList& arguments, InstallerService& installer, QTextStream& out,
               QTextStream& errors);

// A process's exit code keeps only the low byte of the status; a failure must not read as 0.
int ProcessExitCode(int status);

}  // namespace vantrel
