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

void VantrelHotspot::resizeEvent(QResizeEvent*) {
  cachedWidth_ = width();
  cachedHeight_ = height();
  update();
}

void VantrelHotspot::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  const int top = pictureY_ + (hovering_ ? cachedHeight_ : 0);
  const qreal ratio = picture_.devicePixelRatio();
  QPainter painter(this);
  painter.drawPixmap(
      rect(), picture_,
      QRectF(pictureX_ * ratio, top * ratio, cachedWidth_ * ratio, cachedHeight_ * ratio));
}

bool VantrelHotspot::IsInside(QPoint point) const {
  return point.x() >= 0 && point.y() >= 0 && point.x() < cachedWidth_ && point.y() < cachedHeight_;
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
  } else if (!IsInside(event->position().toPoint())) {
    SetHovering(false);
  }
}

void VantrelHotspot::mouseReleaseEvent(QMouseEvent* event) {
  SetHovering(false);
  if (IsInside(event->position().toPoint())) emit Click();
}

}  // namespace vantrel::autoupdate
