/*
 * Saves widget pictures as PNG files into one folder and turns the result into an exit code. Save
 * handles pending events, grabs the window, prints the path and counts a failed save.
 * RunScreenshots makes the folder and runs the callback.
 */
#include "ScreenshotFolder.h"

#include <QApplication>
#include <QTextStream>
#include <QWidget>

namespace vantrel::testing {

void ScreenshotFolder::Save(QWidget& window, const QString& name) {
  QApplication::processEvents();
  const QString path = folder_.filePath(name + QStringLiteral(".png"));
  // The path is printed below whether or not this save worked.
  if (!window.grab().save(path)) CountFailure();
  QTextStream(stdout) << path << Qt::endl;
}

int RunScreenshots(int argc, char** argv,
                   const std::function<bool(ScreenshotFolder&)>& takePictures) {
  QApplication application(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
  // mkpath also succeeds when the folder already exists; a folder that cannot be made ends the run
  // with 1 before any picture is taken.
  if (!QDir().mkpath(folder)) return 1;
  ScreenshotFolder pictures{QDir(folder)};
  const bool finished = takePictures(pictures);
  return finished && pictures.AllSaved() ? 0 : 1;
}

}  // namespace vantrel::testing
