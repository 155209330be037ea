#pragma once

#include <QDir>
#include <QString>
#include <functional>

class QWidget;

namespace vantrel::testing {

// The folder the documentation's pictures go into: each saved picture's path is printed, and
// a picture that could not be saved makes the whole run fail.
class ScreenshotFolder {
 public:
  explicit ScreenshotFolder(const QDir& folder) : folder_(folder) {}

  // Saves window as NAME.png once the events that lay it out are handled.
  void Save(QWidget& window, const QString& name);
  void CountFailure() { ++failures_; }
  bool AllSaved() const { return failures_ == 0; }

 private:
  QDir folder_;
  int failures_ = 0;
};

// The main function of a screenshot tool: makes the folder its first argument names (default
// "screenshots") and runs takePictures into it; 0 when every picture was saved.
int RunScreenshots(int argc, char** argv,
                   const std::function<bool(ScreenshotFolder&)>& takePictures);

}  // namespace vantrel::testing
