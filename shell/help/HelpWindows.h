#pragma once

#include <QPointer>
#include <QString>
#include <array>

#include "shell/help/HelpTopics.h"
#include "shell/help/HelpWindow.h"

namespace vantrel {

class Prompter;

// The program's help viewer. OpenHelpTopic shows a topic's page in the main help window or in
// the small "Mini" window; each window is made on first use and reused afterwards, so Back in it
// goes through everything it showed.
class HelpWindows {
 public:
  explicit HelpWindows(Prompter& prompter, QString helpFolder = DefaultHelpFolder);
  ~HelpWindows();
  HelpWindows(const HelpWindows&) = delete;
  HelpWindows& operator=(const HelpWindows&) = delete;

  // The window the help windows belong to: they stay in front of it and close with it. Until
  // one is set (the tutorial can be offered before the main window exists) they stand alone.
  void SetOwner(QWidget* owner) { owner_ = owner; }

  // Shows the topic's page in the window named windowName ("Mini", or empty for the main help
  // window). A topic the help has no page for shows a page saying so. When the help pages are
  // missing altogether, the user is told that help cannot be shown.
  void OpenHelpTopic(qint32 topic, const QString& windowName);

  // The window of that kind, or null when it has not been opened (or was closed with its owner).
  HelpWindow* Window(HelpWindowKind kind) const;

 private:
  HelpWindow& WindowFor(HelpWindowKind kind);

  Prompter& prompter_;
  QString helpFolder_;
  QPointer<QWidget> owner_;
  std::array<QPointer<HelpWindow>, 2> windows_;
};

}  // namespace vantrel
