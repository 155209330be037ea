/*
 * Parses a command line in the style of msiexec into a MsiexecCommand, dispatches it to an
 * InstallerService and turns the resulting status into a process exit code. ParseMsiexecArguments
 * accepts only the fixed forms of the usage text; anything else makes RunMsiexec print the usage
 * on the error stream and return BadCommandLine. The list command reads the installed products
 * from a fresh InstalledProducts instead of going through the service.
 */
#include "platform/installer/MsiexecCommand.h"

#include <QRegularExpression>
#include <QTextStream>

#include "platform/ShellText.h"
#include "platform/installer/InstalledProducts.h"
#include "platform/installer/InstallerService.h"
#include "platform/installer/InstallerStatus.h"

namespace vantrel {
namespace {

// Printed on the output stream for help and on the error stream for any command line that cannot
// be parsed.
const QString kUsage = QStringLiteral(
    "Usage:\n"
    "  vantrel-msiexec /q /i \"PACKAGE\" TARGETDIR=\"FOLDER\"   install a package into a folder\n"
    "  vantrel-msiexec /q /x {PRODUCT-CODE}                 remove an installed product\n"
    "  vantrel-msiexec /q /fvomus \"PACKAGE\"                 repair an installed package\n"
    "  vantrel-msiexec --list                               list the installed products\n"
    "Exit status: 0 on success; otherwise the installer's status (1603 failed, 1605 unknown\n"
    "product, 1619 not a package, 1620 damaged package, 1639 bad command line), which the\n"
    "system cuts to its low byte (67, 69, 83, 84, 103).\n");

bool IsSwitch(const QString& argument, const QString& name) {
  // Accepts the slash and dash forms in any case; e.g. "/i" and "-I" both match "i", but
  // "/install" does not.
  return argument.compare(u'/' + name, Qt::CaseInsensitive) == 0 ||
         argument.compare(u'-' + name, Qt::CaseInsensitive) == 0;
}

// "/f" with the reinstall letters of the platform's installer.
bool IsRepairSwitch(const QString& argument) {
  // The whole argument must match; e.g. "/fvomus" and "-FA" match, but "/f" alone and "/fx" do
  // not.
  static const QRegularExpression repair(QStringLiteral("^[/-]f[pocemsuav]+$"),
                                         QRegularExpression::CaseInsensitiveOption);
  return repair.match(argument).hasMatch();
}

// TARGETDIR=FOLDER or TARGETDIR="FOLDER"; nothing for any other argument.
std::optional<QString> TargetFolderProperty(const QString& argument) {
  static const QString name = QStringLiteral("TARGETDIR=");
  if (!argument.startsWith(name, Qt::CaseInsensitive)) return std::nullopt;
  // The value keeps its own case; e.g. TARGETDIR="C:\Apps" gives C:\Apps.
  const QString folder = StripQuotes(argument.sliced(name.size()));
  // An empty value, as in TARGETDIR="", counts as no property, so the install command is rejected.
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

}  // namespace

std::optional<MsiexecCommand> ParseMsiexecArguments(const QStringList& arguments) {
  QStringList rest = arguments;
  // Help and list are accepted only alone; "/q --list" is rejected.
  if (rest.size() == 1 && (rest[0] == u"--help" || IsSwitch(rest[0], QStringLiteral("?")))) {
    return MsiexecCommand{};
  }
  if (rest.size() == 1 && rest[0] == u"--list") {
    MsiexecCommand list;
    list.Kind = MsiexecCommand::Action::List;
    return list;
  }
  // A leading /q is optional and dropped before the action is read.
  if (!rest.isEmpty() && IsSwitch(rest[0], QStringLiteral("q"))) rest.removeFirst();
  // Every remaining form needs at least an action and a value.
  if (rest.size() < 2) return std::nullopt;
  const QString action = rest[0];
  const QString value = StripQuotes(rest[1]);
  // A value that is empty after its quotes are stripped, as in "", is rejected.
  if (value.isEmpty()) return std::nullopt;
  MsiexecCommand command;
  // Each form has an exact argument count, so an extra argument rejects the command.
  if (IsSwitch(action, QStringLiteral("i")) && rest.size() == 3) {
    const std::optional<QString> folder = TargetFolderProperty(rest[2]);
    if (!folder) return std::nullopt;
    command.Kind = MsiexecCommand::Action::Install;
    command.Package = value;
    command.TargetFolder = *folder;
  } else if (IsSwitch(action, QStringLiteral("x")) && rest.size() == 2) {
    command.Kind = MsiexecCommand::Action::Remove;
    command.ProductCode = value;
  } else if (IsRepairSwitch(action) && rest.size() == 2) {
    command.Kind = MsiexecCommand::Action::Repair;
    command.Package = value;
  } else {
    return std::nullopt;
  }
  return command;
}

int RunMsiexec(const QStringList& arguments, InstallerService& installer, QTextStream& out,
               QTextStream& errors) {
  const std::optional<MsiexecCommand> command = ParseMsiexecArguments(arguments);
  if (!command) {
    errors << kUsage;
    return InstallerStatus::BadCommandLine;
  }
  switch (command->Kind) {
    case MsiexecCommand::Action::Install:
      return installer.Install(command->Package, command->TargetFolder);
    case MsiexecCommand::Action::Remove:
      return installer.Remove(command->ProductCode);
    case MsiexecCommand::Action::Repair:
      return installer.Repair(command->Package);
    case MsiexecCommand::Action::List:
      // One tab-separated line per product, in the order the list returns them.
      for (const InstalledProduct& product : InstalledProducts().All()) {
        out << product.ProductCode << '\t' << product.UpgradeCode << '\t' << product.Version << '\t'
            << product.ProductName << '\t' << product.TargetFolder << '\n';
      }
      return InstallerStatus::Success;
    case MsiexecCommand::Action::Help:
      out << kUsage;
      return InstallerStatus::Success;
  }
  // Reached only when Kind holds a value outside the enum.
  return InstallerStatus::BadCommandLine;
}

int ProcessExitCode(int status) {
  if (status == InstallerStatus::Success) return 0;
  // E.g. 1603 keeps its low byte 67; a status of 1536 has low byte 0 and becomes 1, so it still
  // reads as a failure.
  const int lowByte = status & 0xff;
  return lowByte != 0 ? lowByte : 1;
}

}  // namespace vantrel
