#include "controls/VantrelLink.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace vantrel {

VantrelLink::VantrelLink(QWidget* parent)
    : QWidget(parent),
      caption_(QStringLiteral("Link")),
      foreColor_(OleRgb(49, 106, 197)),
      backColor_(OleSystemColor::ButtonFace),
      hoverColor_(OleRgb(255, 128, 0)) {
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
  PlaceText();
}

QSize VantrelLink::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  return QSize(metrics.horizontalAdvance(caption_), metrics.height());
}

void VantrelLink::SetCaption(const QString& caption) {
  caption_ = caption;
  PlaceText();
}

void VantrelLink::SetForeColor(OleColor color) {
  foreColor_ = color;
  if (isEnabled()) update();
}

void VantrelLink::SetBackColor(OleColor color) {
  backColor_ = color;
  update();
}

void VantrelLink::SetHoverColor(OleColor color) {
  hoverColor_ = color;
  if (hovering_) update();
}

void VantrelLink::SetCenter(bool center) {
  center_ = center;
  PlaceText();
}

void VantrelLink::PlaceText() {
  if (center_) {
    const QFontMetrics metrics = fontMetrics();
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
  painter.fillRect(rect(), ResolveOleColor(backColor_, pal));
  QFont captionFont = font();
  QColor color;
  if (hovering_) {
    captionFont.setUnderline(true);
    color = ResolveOleColor(hoverColor_, pal);
  } else {
    color = isEnabled() ? ResolveOleColor(foreColor_, pal)
                        : ResolveOleColor(OleSystemColor::GrayText, pal);
  }
  painter.setFont(captionFont);
  painter.setPen(color);
  const QFontMetrics metrics(captionFont);
  painter.drawText(textPosition_ + QPoint(0, metrics.ascent()), caption_);
}

void VantrelLink::mousePressEvent(QMouseEvent*) { pressed_ = true; }

void VantrelLink::mouseMoveEvent(QMouseEvent* event) {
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
  SetHovering(false);
  if (wasPressed && rect().contains(event->position().toPoint())) emit Click();
}

}  // namespace vantrel
