#include <QCoreApplication>
#include <QTextStream>

#include "cli/CliMaker.h"
#include "cli/CliOptions.h"
#include "cli/ConsolePrompter.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("vantrelcrossword-cli"));

  QTextStream out(stdout);
  QString error;
  QString help;
  const std::optional<vantrel::CliOptions> options =
      vantrel::ParseCliOptions(QCoreApplication::arguments().mid(1), error, help);
  if (!options) {
    if (!help.isEmpty()) {
      out << help;
      return vantrel::kExitSuccess;
    }
    QTextStream(stderr) << error << Qt::endl;
    return vantrel::kExitUsage;
  }
  vantrel::ConsolePrompter prompter;
  return vantrel::RunCliMaker(*options, out, prompter);
}
