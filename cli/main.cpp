/*
 * Entry point of the command-line maker. It builds the application type the arguments need, parses
 * the options, and either prints help, reports a usage error or runs the maker with a console
 * prompter. The exit code then goes through FinishStandardOutput along with the standard output
 * stream.
 */
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <memory>

#include "cli/CliMaker.h"
#include "cli/CliOptions.h"
#include "cli/ConsolePrompter.h"
#include "shell/StandardOutput.h"

// Printing sets text in the system's fonts, which takes a GUI application; the maker never shows
// a window, so it needs no display either.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char* argv[]) {
  QStringList arguments;
  // argv[0], the program itself, is skipped, and the rest are decoded in the local 8-bit encoding.
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (!vantrel::AsksForPrinting(arguments)) return std::make_unique<QCoreApplication>(argc, argv);
  // Offscreen is set only when no platform is chosen already. It has to be in place before the
  // QGuiApplication is built, because the platform is picked when the application is constructed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QGuiApplication>(argc, argv);
}

int RunMaker(QTextStream& out) {
  QString error;
  QString help;
  const std::optional<vantrel::CliOptions> options =
      vantrel::ParseCliOptions(QCoreApplication::arguments().mid(1), error, help);
  if (!options) {
    // No options but output text means --help or --version: print it to standard output and
    // succeed.
    if (!help.isEmpty()) {
      out << help;
      return vantrel::kExitSuccess;
    }
    QTextStream(stderr) << vantrel::UsageErrorLine(error) << Qt::endl;
    return vantrel::kExitUsage;
  }
  vantrel::ConsolePrompter prompter;
  return vantrel::RunCliMaker(*options, out, prompter);
}

int main(int argc, char* argv[]) {
  const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
  // The name is used by FinishStandardOutput when it reports.
  QCoreApplication::setApplicationName(QStringLiteral("vantrelcrossword-cli"));
  QTextStream out(stdout);
  const int exitCode = RunMaker(out);
  return vantrel::FinishStandardOutput(out, QCoreApplication::applicationName(), exitCode);
}
