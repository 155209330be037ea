// vantrelcrossword-update: runs the update control from the command line, for administrators
// and tests. With --silent it checks without a window and prints what the control reports;
// otherwise it shows the update dialog. Without --url it asks the catalogue the program itself
// would ask.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "autoupdate/InstalledServices.h"
#include "autoupdate/VantrelAutoUpdate.h"
#include "platform/gui/QtPrompter.h"
#include "shell/about/CatalogueAddress.h"

using vantrel::PromptAnswer;
using vantrel::PromptButtons;
using vantrel::Prompter;
using vantrel::PromptIcon;
using vantrel::autoupdate::VantrelAutoUpdate;

namespace {

// These are the exit codes. kSettingsFailed is used when SilentUpdate or ShowDialog returns a
// setting error. kHandOffFailed is used when the control puts a message to ConsolePrompter.
// kCheckFailed is used when NoUpdates arrives with a DownloadProblem.
constexpr int kSettingsFailed = 2;
constexpr int kHandOffFailed = 1;
constexpr int kCheckFailed = 3;

void Print(const QString& line) {
  // Flushed at once so that each report reaches a pipe before a queued exit ends the process.
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

// Without a window the control's message goes to the error output and ends the run.
class ConsolePrompter : public Prompter {
 public:
  PromptAnswer Ask(const QString& text, PromptIcon, PromptButtons,
                   PromptAnswer defaultAnswer) override {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    // The exit is queued so that Ask can still return defaultAnswer and the control can finish its
    // handling; exec() then returns kHandOffFailed.
    QTimer::singleShot(0, [] { QCoreApplication::exit(kHandOffFailed); });
    return defaultAnswer;
  }
};

// A silent run may happen where there is no desktop at all.
void RunHeadlessWhenSilent(int argc, char* argv[]) {
  bool silent = false;
  // argv is scanned by hand because the platform must be chosen before QApplication exists, and so
  // before the parser can run.
  for (int index = 1; index < argc; ++index) silent |= qstrcmp(argv[index], "--silent") == 0;
  // This applies only when no platform is forced and no X11 or Wayland display is set.
  if (silent && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") &&
      !qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

void SetVersion(VantrelAutoUpdate& control, const QString& version) {
  // Missing parts come back empty from value(): "2.1" gives Major "2", Minor "1" and Revision "".
  const QStringList parts = version.split(QLatin1Char('.'));
  control.SetVersionMajor(parts.value(0));
  control.SetVersionMinor(parts.value(1));
  control.SetVersionRevision(parts.value(2));
}

}  // namespace

int main(int argc, char* argv[]) {
  RunHeadlessWhenSilent(argc, argv);
  QApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Checks for an update of a product and hands a newer signed package to the "
                     "installer helper."));
  parser.addHelpOption();
  const QCommandLineOption appName(QStringLiteral("app-name"),
                                   QStringLiteral("The product's name in the catalogue."),
                                   QStringLiteral("name"));
  const QCommandLineOption appPath(QStringLiteral("app-path"),
                                   QStringLiteral("The product's folder."), QStringLiteral("dir"));
  const QCommandLineOption appExe(
      QStringLiteral("app-exe"),
      QStringLiteral("The product's program, without folder or extension; restarted afterwards."),
      QStringLiteral("name"));
  const QCommandLineOption version(QStringLiteral("version"),
                                   QStringLiteral("The installed version, major.minor.revision."),
                                   QStringLiteral("x.y.z"));
  const QCommandLineOption url(
      QStringLiteral("url"),
      QStringLiteral("The address of the update catalogue; by default the program's own (the "
                     "machine's \"Update URL\" setting, or else the built-in address)."),
      QStringLiteral("url"));
  const QCommandLineOption silent(QStringLiteral("silent"),
                                  QStringLiteral("Check without a window and print the result."));
  const QCommandLineOption yes(QStringLiteral("yes"),
                               QStringLiteral("With --silent: install a newer version found."));
  parser.addOptions({appName, appPath, appExe, version, url, silent, yes});
  parser.process(application);

  ConsolePrompter console;
  vantrel::QtPrompter boxes(nullptr, QStringLiteral("AutoUpdate"));
  // Silent runs report messages to stderr through ConsolePrompter, and other runs use message
  // boxes. Both are declared before control, so both outlive it.
  Prompter& prompts = parser.isSet(silent) ? static_cast<Prompter&>(console) : boxes;
  VantrelAutoUpdate control(vantrel::autoupdate::InstalledUpdateServices(prompts));
  control.SetAppName(parser.value(appName));
  control.SetAppPath(parser.value(appPath));
  control.SetAppEXE(parser.value(appExe));
  SetVersion(control, parser.value(version));
  control.SetURL(parser.isSet(url) ? parser.value(url) : vantrel::CatalogueAddress());

  // The handlers queue this so it runs after the control has finished with the signal. If the
  // check is not Idle by then, for instance because --yes let it go on, it does nothing, and a
  // later CloseProgram or NoUpdates ends the run.
  const auto quitWhenIdle = [&control] {
    if (control.UpdateMode() == VantrelAutoUpdate::Idle) QCoreApplication::exit(0);
  };
  QObject::connect(&control, &VantrelAutoUpdate::BeforeClose, [] { Print("BeforeClose"); });
  QObject::connect(&control, &VantrelAutoUpdate::CloseProgram, [] {
    Print("CloseProgram");
    // Deferred so that the control returns from emitting CloseProgram before the loop stops.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  });
  // A check that could not fetch what it needed is no answer about updates.
  QObject::connect(&control, &VantrelAutoUpdate::NoUpdates, [&] {
    // An empty DownloadProblem means the catalogue named nothing newer or a signature failed,
    // which is a real answer about updates.
    if (control.DownloadProblem().isEmpty()) {
      Print("NoUpdates");
      QTimer::singleShot(0, quitWhenIdle);
    } else {
      Print(QStringLiteral("CheckFailed: ") + control.DownloadProblem());
      QTimer::singleShot(0, [] { QCoreApplication::exit(kCheckFailed); });
    }
  });
  const bool install = parser.isSet(yes);
  QObject::connect(&control, &VantrelAutoUpdate::UpdatesFound, [&](bool& Continue) {
    Print(QStringLiteral("UpdatesFound ") + control.LatestVersion().Text());
    // Without --yes the found version is only reported.
    Continue = install;
    QTimer::singleShot(0, quitWhenIdle);
  });

  const std::optional<vantrel::AutomationError> error =
      parser.isSet(silent) ? control.SilentUpdate() : control.ShowDialog();
  // A setting error comes back synchronously, before any event loop runs.
  if (error) {
    std::fprintf(stderr, "%s\n", qPrintable(error->Description));
    return kSettingsFailed;
  }
  // SilentUpdate returns at once, so the event loop carries the check until a handler ends it.
  // ShowDialog has already run its dialog until it closed.
  return parser.isSet(silent) ? application.exec() : 0;
}
