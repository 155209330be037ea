#pragma once

#include <QString>
#include <QWidget>

#include "shell/help/HelpTopics.h"

class QTextBrowser;
class QToolButton;

namespace vantrel {

// One help window: a help page in an HTML view under a row of Back, Forward and Contents
// buttons. Links between the pages are followed inside the window, and Back and Forward go
// through the pages shown, whichever topic brought them.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // helpFolder holds the pages (":/help" for the embedded ones). With an owner the window stays
  // in front of it and closes with it.
  HelpWindow(HelpWindowKind kind, const QString& helpFolder, QWidget* owner);

  HelpWindowKind Kind() const { return kind_; }

  // Shows the page, a file name in the help folder, and brings the window to the front.
  void ShowPage(const QString& page);

  // The file name of the page shown; empty before the first.
  QString CurrentPage() const;

  QTextBrowser* Browser() const { return browser_; }

 private:
  void ShowTitle();
  // The small window opens beside its owner, where it leaves the wizard page in view.
  void PlaceBesideOwner();

  HelpWindowKind kind_;
  QString helpFolder_;
  QTextBrowser* browser_;
  QToolButton* backButton_;
  QToolButton* forwardButton_;
  bool placed_ = false;
};

}  // namespace vantrel
