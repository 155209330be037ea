#pragma once

#include <QWidget>

class QLineEdit;
class QScrollBar;

namespace vantrel {

// A whole-number entry field with up and down arrows. The value stays between Min and Max; typed
// text is taken when the box loses the focus or the value is read, and every change raises
// Click(new, old). The font of the text box is the widget's font.
class VantrelSpin : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int Min READ Min WRITE SetMin)
  Q_PROPERTY(int Max READ Max WRITE SetMax)
  Q_PROPERTY(int Value READ Value WRITE SetValue)

 public:
  // A new box runs from 0 to 100 and holds 0. It is always 20 pixels high and at least 30 wide.
  explicit VantrelSpin(QWidget* parent = nullptr);

  // Smallest value; raising it above Max raises Max with it.
  int Min() const { return min_; }
  void SetMin(int min);
  // Largest value; a value below Min is taken as Min.
  int Max() const { return max_; }
  void SetMax(int max);
  // The current value; reading it first takes what was typed into the box.
  int Value();
  // Clamps to Min..Max, shows the value and raises Click(new, old), even when unchanged.
  void SetValue(int value);

  // Selects the whole text of the box.
  void SelectAll();

  QSize sizeHint() const override;

 signals:
  // The value changed (or was set): the value after and before.
  void Click(int newValue, int oldValue);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void CommitText();
  void ShowValue(int value);
  void SyncArrows();
  void OnArrows(int position);

  QLineEdit* mainBox_;
  QScrollBar* valueScroll_;
  int min_ = 0;
  int max_ = 100;
  int value_ = 0;
  // Stops the box and the arrows from feeding their changes back into each other.
  bool updating_ = false;
};

}  // namespace vantrel
