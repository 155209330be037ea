#pragma once

#include <QAbstractButton>

class QHelpEvent;
class QPainter;

namespace vantrel {

// The keyboard's and assistive technology's way to a button that is only a region of a drawn
// control (a button of the navigation bar, a tab of a tab strip): it lies over the region, takes
// the focus with Tab, draws the focus mark and is pressed with Enter or Space. Its text is its
// accessible name and tooltip. The mouse passes through it to the control, which keeps its own
// pointer handling; the control shows the tooltip with ShowRegionToolTip.
class RegionButton : public QAbstractButton {
  Q_OBJECT

 public:
  RegionButton(const QString& text, QWidget* control);

  void SetText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// Whether a widget shows the focus mark: it has the focus, and the user has moved the focus with
// the keyboard in its window. A window used with the mouse thus looks as it always has, also
// when the focus passes on from a page that was hidden.
bool ShowsFocusMark(const QWidget* widget);

// Draws the style's focus mark around a rectangle of a widget.
void PaintFocusMark(QPainter& painter, const QWidget* widget, const QRect& around);

// Shows the tooltip of the shown region button under the pointer; false when there is none.
bool ShowRegionToolTip(QWidget* control, const QHelpEvent* event);

}  // namespace vantrel
