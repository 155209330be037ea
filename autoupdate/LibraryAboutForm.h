#pragma once

#include <QDialog>

class QLabel;

namespace vantrel::autoupdate {

class ClickableLabel;

// The update library's own About window: what the update does with the user's data, the
// component's maker and web site, and the library's version.
class LibraryAboutForm : public QDialog {
  Q_OBJECT

 public:
  explicit LibraryAboutForm(QWidget* parent = nullptr);

  QLabel* VersionLabel;
  ClickableLabel* WebLink;
  ClickableLabel* CloseButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel::autoupdate
