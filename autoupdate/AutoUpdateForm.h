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

// The pages of the update dialog. They lie on top of each other, and one shows at a time.
enum class UpdatePanel { Welcome, Checking, NotListed, Downloading, Unavailable };

// Every page, in the order their object names number them: "ContentPanel(0)" is the welcome.
inline constexpr std::array kUpdatePanels{UpdatePanel::Welcome, UpdatePanel::Checking,
                                          UpdatePanel::NotListed, UpdatePanel::Downloading,
                                          UpdatePanel::Unavailable};

// The update dialog: the pages in one place, a running light while the control works, and the
// Next and Close picture buttons. Next starts the owning control's check; Close cancels it. Closing
// the window any other way leaves a running download to finish and be handed off.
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
  QLabel* WelcomeLabel;
  QLabel* CurrentVersionLabel;
  QLabel* LatestVersionLabel;
  VantrelMarquee* ProgressBar;
  QTimer* MarqueeTimer;
  VantrelHotspot* UpdateButton;
  VantrelHotspot* CloseButton;
  ClickableLabel* AboutButton;

  // The widget that holds the page.
  QWidget* Panel(UpdatePanel page) const { return panels_[static_cast<std::size_t>(page)]; }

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

  std::array<QWidget*, kUpdatePanels.size()> panels_;
  QPixmap background_;
};

}  // namespace vantrel::autoupdate
