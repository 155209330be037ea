#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <array>

class QLabel;
class QTimer;

namespace vantrel::autoupdate {

class ClickableLabel;
class VantrelAutoUpdate;
class VantrelHotspot;
class VantrelMarquee;

// The update dialog: five pages in one place (welcome, checking, not listed, downloading,
// unavailable), a running light while the control works, and the Next and Close picture
// buttons. Next starts the owning control's check; Close cancels it. Closing the window any
// other way leaves a running download to finish and be handed off.
class AutoUpdateForm : public QDialog {
  Q_OBJECT

 public:
  explicit AutoUpdateForm(QWidget* parent = nullptr);

  // The control the window calls back into; cleared when the window goes.
  QPointer<VantrelAutoUpdate> MyParent;

  // The product's name in the heading and in every "(ProductNameHere)" of the welcome text.
  void SetProductName(const QString& name);

  QPixmap ResPic;
  QLabel* ProductNameLabel;
  std::array<QWidget*, 5> ContentPanel;
  QLabel* WelcomeLabel;
  QLabel* CurrentVersionLabel;
  QLabel* LatestVersionLabel;
  VantrelMarquee* ProgressBar;
  QTimer* MarqueeTimer;
  VantrelHotspot* UpdateButton;
  VantrelHotspot* CloseButton;
  ClickableLabel* AboutButton;

  // The window's background, painted once.
  const QPixmap& Background() const { return background_; }

  // The close box and Escape: the window goes without cancelling the check.
  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void CreatePages();
  void CreateControls();
  void PaintBackground();
  void Next();
  void CloseWindow();
  void ShowAbout();

  QPixmap background_;
};

}  // namespace vantrel::autoupdate
