#pragma once

#include <QWidget>

namespace vantrel {

class RegionButton;

// The strip of seven picture buttons along the bottom of the wizard window. The buttons are
// regions of one picture of the whole bar; a hidden button shows the empty bar in its place.
// Each shown button can also be reached with Tab and pressed with Enter or Space.
class NavBar : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool ShowAbout READ ShowAbout WRITE SetShowAbout)
  Q_PROPERTY(bool ShowOptions READ ShowOptions WRITE SetShowOptions)
  Q_PROPERTY(bool ShowHelp READ ShowHelp WRITE SetShowHelp)
  Q_PROPERTY(bool ShowStartOver READ ShowStartOver WRITE SetShowStartOver)
  Q_PROPERTY(bool ShowBack READ ShowBack WRITE SetShowBack)
  Q_PROPERTY(bool ShowNext READ ShowNext WRITE SetShowNext)
  Q_PROPERTY(bool ShowClose READ ShowClose WRITE SetShowClose)

 public:
  // Button indices, in the order the bar lays them out from the left.
  enum Button { About = 0, Options, Help, StartOver, Back, Next, Close, ButtonCount };

  // A new bar shows About, Options, Help, Next and Close; it is 500 by 40 pixels.
  explicit NavBar(QWidget* parent = nullptr);

  // Whether each button is shown; a hidden button neither draws nor reacts.
  bool ShowAbout() const { return shown_[About]; }
  void SetShowAbout(bool show) { SetShown(About, show); }
  bool ShowOptions() const { return shown_[Options]; }
  void SetShowOptions(bool show) { SetShown(Options, show); }
  bool ShowHelp() const { return shown_[Help]; }
  void SetShowHelp(bool show) { SetShown(Help, show); }
  bool ShowStartOver() const { return shown_[StartOver]; }
  void SetShowStartOver(bool show) { SetShown(StartOver, show); }
  bool ShowBack() const { return shown_[Back]; }
  void SetShowBack(bool show) { SetShown(Back, show); }
  bool ShowNext() const { return shown_[Next]; }
  void SetShowNext(bool show) { SetShown(Next, show); }
  bool ShowClose() const { return shown_[Close]; }
  void SetShowClose(bool show) { SetShown(Close, show); }

  // Where a button sits on the bar, the same place whether it is shown or not.
  static QRect ButtonRegion(int button);
  // The shown button whose region holds the point, or -1 for none.
  int HitTest(QPoint point) const;
  // The button under the pointer, or -1.
  int HotButton() const { return hotButton_; }
  // The keyboard's stand-in for a button.
  RegionButton* KeyboardButton(int button) const { return regions_[button]; }

  QSize sizeHint() const override;

 signals:
  // Raised on a mouse-button release over the shown button of that name.
  void AboutClicked();
  void HelpClicked();
  void OptionsClicked();
  void StartOverClicked();
  void BackClicked();
  void NextClicked();
  void CloseClicked();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetShown(Button button, bool show);
  void RaiseClicked(int button);

  bool shown_[ButtonCount];
  RegionButton* regions_[ButtonCount];
  int hotButton_ = -1;
};

}  // namespace vantrel
