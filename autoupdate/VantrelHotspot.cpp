/*
 * Shows one region of a sprite picture and turns pointer moves and releases into a hover state and
 * a Click signal. Each setter stores its value, schedules a repaint and names the changed
 * property. paintEvent picks the region from PictureX and PictureY, shifted down while hovering.
 * Both mouse handlers go through SetHovering, which grabs the mouse when hovering begins so that
 * moves outside still arrive, and releases the grab when hovering ends.
 */
#include "autoupdate/VantrelHotspot.h"

#include <QMouseEvent>
#include <QPainter>

namespace vantrel::autoupdate {

VantrelHotspot::VantrelHotspot(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
}

void VantrelHotspot::SetPictureX(int x) {
  pictureX_ = x;
  update();
  emit PropertyChanged(QStringLiteral("PictureX"));
}

void VantrelHotspot::SetPictureY(int y) {
  pictureY_ = y;
  update();
  emit PropertyChanged(QStringLiteral("PictureY"));
}

void VantrelHotspot::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
  emit PropertyChanged(QStringLiteral("Picture"));
}

void VantrelHotspot::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  // While hovering, the region starts one widget height lower: with PictureY 0 and a 20-pixel-high
  // button, rows 20 to 39 are drawn.
  const int top = pictureY_ + (hovering_ ? height() : 0);
  // The source rectangle is in the pixmap's device pixels, so a ratio of 2 turns PictureX 10 into
  // source x 20.
  const qreal ratio = picture_.devicePixelRatio();
  QPainter painter(this);
  painter.drawPixmap(rect(), picture_,
                     QRectF(pictureX_ * ratio, top * ratio, width() * ratio, height() * ratio));
}

void VantrelHotspot::SetHovering(bool hovering) {
  hovering_ = hovering;
  if (hovering && isVisible()) {
    grabMouse();
  } else if (!hovering && mouseGrabber() == this) {
    releaseMouse();
  }
  update();
}

void VantrelHotspot::mouseMoveEvent(QMouseEvent* event) {
  if (!hovering_) {
    SetHovering(true);
  } else if (!rect().contains(event->position().toPoint())) {
    SetHovering(false);
  }
}

void VantrelHotspot::mouseReleaseEvent(QMouseEvent* event) {
  SetHovering(false);
  // Because the mouse is grabbed, the release arrives even outside the widget; only a release
  // inside clicks.
  if (rect().contains(event->position().toPoint())) emit Click();
}

}  // namespace vantrel::autoupdate
