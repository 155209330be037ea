/*
 * Draws a caption as a clickable link and tracks hovering through mouse capture: a move over the
 * label starts hovering and grabs the mouse, and the move that leaves it, any release, or
 * disabling ends hovering and releases the grab. PlaceText stores the caption's drawing position
 * and runs whenever the caption, font, size or centring changes; paintEvent only reads it. Colours
 * are kept as OLE colours and resolved against the palette at each paint, with ReadableOn
 * adjusting the link and hover colours to the background.
 */
#include "controls/VantrelLink.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/Contrast.h"
#include "controls/RegionButton.h"

namespace vantrel {

VantrelLink::VantrelLink(QWidget* parent)
    : QWidget(parent),
      caption_(QStringLiteral("Link")),
      foreColor_(OleRgb(49, 106, 197)),
      backColor_(OleSystemColor::ButtonFace),
      hoverColor_(OleRgb(255, 128, 0)) {
  // Tracking lets moves with no button held reach mouseMoveEvent, which is how hovering starts.
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  // Runs the setter once so the default caption also becomes the accessible name and tooltip and
  // gets placed.
  SetCaption(caption_);
}

QSize VantrelLink::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  return QSize(metrics.horizontalAdvance(caption_), metrics.height());
}

void VantrelLink::SetCaption(const QString& caption) {
  caption_ = caption;
  setAccessibleName(caption);
  setToolTip(caption);
  PlaceText();
}

void VantrelLink::Activate() {
  if (isEnabled()) emit Click();
}

void VantrelLink::SetForeColor(OleColor color) {
  foreColor_ = color;
  // A disabled label draws grey, so a new fore colour needs no repaint until it is enabled again,
  // which repaints anyway.
  if (isEnabled()) update();
}

void VantrelLink::SetBackColor(OleColor color) {
  backColor_ = color;
  update();
}

void VantrelLink::SetHoverColor(OleColor color) {
  hoverColor_ = color;
  // The hover colour shows only while hovering.
  if (hovering_) update();
}

void VantrelLink::SetCenter(bool center) {
  center_ = center;
  PlaceText();
}

void VantrelLink::PlaceText() {
  if (center_) {
    const QFontMetrics metrics = fontMetrics();
    // E.g. a 40-pixel caption in a 100-pixel label starts at x = 30; a caption wider than the
    // label gets a negative x and is cut on both sides.
    textPosition_ = QPoint((width() - metrics.horizontalAdvance(caption_)) / 2,
                           (height() - metrics.height()) / 2);
  } else {
    textPosition_ = QPoint(0, 0);
  }
  update();
}

void VantrelLink::SetHovering(bool hovering) {
  hovering_ = hovering;
  if (hovering) {
    // Captured so that the move that leaves the label still reaches us and ends the hover.
    grabMouse();
  } else {
    releaseMouse();
  }
  update();
}

void VantrelLink::resizeEvent(QResizeEvent*) { PlaceText(); }

void VantrelLink::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
      // A new font changes the caption's size, so a centred caption must move with it.
      PlaceText();
      break;
    case QEvent::PaletteChange:
      update();
      break;
    case QEvent::EnabledChange:
      if (isEnabled()) {
        setCursor(Qt::PointingHandCursor);
      } else {
        unsetCursor();
        // A disabled label gets no more mouse input, so it must not keep the pointer captured.
        pressed_ = false;
        if (hovering_) SetHovering(false);
      }
      update();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

void VantrelLink::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  const QColor background = ResolveOleColor(backColor_, pal);
  painter.fillRect(rect(), background);
  QFont captionFont = font();
  QColor color;
  if (hovering_) {
    captionFont.setUnderline(true);
    color = ReadableOn(ResolveOleColor(hoverColor_, pal), background, pal);
  } else {
    color = isEnabled() ? ReadableOn(ResolveOleColor(foreColor_, pal), background, pal)
                        : ResolveOleColor(OleSystemColor::GrayText, pal);
  }
  painter.setFont(captionFont);
  painter.setPen(color);
  const QFontMetrics metrics(captionFont);
  // drawText places the baseline, so adding the ascent puts the caption's top at textPosition_.
  painter.drawText(textPosition_ + QPoint(0, metrics.ascent()), caption_);
  if (ShowsFocusMark(this)) {
    const QRect caption(textPosition_,
                        QSize(metrics.horizontalAdvance(caption_), metrics.height()));
    // One pixel wider on each side, then clipped to the label so a caption at its edge keeps the
    // mark inside.
    PaintFocusMark(painter, this, caption.adjusted(-1, 0, 1, 0) & rect());
  }
}

void VantrelLink::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      Activate();
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void VantrelLink::focusInEvent(QFocusEvent* event) {
  // Repaints so the focus mark appears.
  update();
  QWidget::focusInEvent(event);
}

void VantrelLink::focusOutEvent(QFocusEvent* event) {
  // Repaints so the focus mark disappears.
  update();
  QWidget::focusOutEvent(event);
}

// Only records the press; whether it was a click is decided on release.
void VantrelLink::mousePressEvent(QMouseEvent*) { pressed_ = true; }

void VantrelLink::mouseMoveEvent(QMouseEvent* event) {
  // With the mouse grabbed, moves arrive even outside the label, and such a move ends the hover.
  const bool inside = rect().contains(event->position().toPoint());
  if (!inside) {
    SetHovering(false);
  } else if (!hovering_) {
    SetHovering(true);
  }
}

void VantrelLink::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  // Any release ends hovering and frees the grab; the next move over the label starts it again.
  SetHovering(false);
  // A click needs a press recorded here and the release inside the label.
  if (wasPressed && rect().contains(event->position().toPoint())) emit Click();
}

}  // namespace vantrel
