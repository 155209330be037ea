/*
 * Gives each drawn region of a control a real button child that the keyboard and assistive tools
 * can reach, while the mouse still goes to the control. The button paints nothing but the style's
 * focus mark, and only after keyboard navigation in its window. ShowsFocusMark and PaintFocusMark
 * are also used by other controls, such as the link label, and ShowRegionToolTip lets the control
 * answer its own tooltip events from its buttons' texts.
 */
#include "controls/RegionButton.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

namespace vantrel {

RegionButton::RegionButton(const QString& text, QWidget* control) : QAbstractButton(control) {
  // Mouse input falls through to the control beneath, so the control's own pointer handling still
  // sees every press and move over the region.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::TabFocus);
  SetText(text);
}

void RegionButton::SetText(const QString& text) {
  setText(text);
  setAccessibleName(text);
  setToolTip(text);
}

void RegionButton::paintEvent(QPaintEvent*) {
  if (!ShowsFocusMark(this)) return;
  QPainter painter(this);
  // Inset by two pixels so the mark sits inside the region's edges rather than on them.
  PaintFocusMark(painter, this, rect().adjusted(2, 2, -2, -2));
}

void RegionButton::keyPressEvent(QKeyEvent* event) {
  // Space is the button's own key; Enter presses it too, as on a link.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

bool ShowsFocusMark(const QWidget* widget) {
  return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void PaintFocusMark(QPainter& painter, const QWidget* widget, const QRect& around) {
  QStyleOptionFocusRect option;
  option.initFrom(widget);
  option.rect = around;
  // Some styles draw the mark only while the window knows the keyboard moved the focus.
  option.state |= QStyle::State_KeyboardFocusChange;
  widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
}

bool ShowRegionToolTip(QWidget* control, const QHelpEvent* event) {
  for (const RegionButton* region : control->findChildren<RegionButton*>()) {
    // The first visible button whose geometry, in the control's coordinates, holds the pointer
    // wins; hidden buttons are skipped.
    if (region->isVisible() && region->geometry().contains(event->pos())) {
      QToolTip::showText(event->globalPos(), region->toolTip(), control, region->geometry());
      return true;
    }
  }
  // With no region under the pointer, any tooltip left from an earlier region is hidden.
  QToolTip::hideText();
  return false;
}

}  // namespace vantrel
