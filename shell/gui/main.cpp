#include "shell/gui/Main.h"

#include <QApplication>
#include <QTextStream>

#include "shell/StandardOutput.h"
#include "shell/gui/CommandLine.h"

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Answered before any window system is asked for, so that it works without a display too.
  const QString information = vantrel::CommandLineInformation(arguments);
  if (!information.isEmpty()) {
    QTextStream out(stdout);
    out << information;
    return vantrel::FinishStandardOutput(out, QStringLiteral("VantrelCrossword"), 0);
  }

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VantrelCrossword"));
  // The name of the installed menu entry, through which docks and task bars find the icon and
  // group the window with its launcher.
  QGuiApplication::setDesktopFileName(QStringLiteral("com.morvane.vantrelcrossword"));
  return vantrel::Main(application);
}
