#include "publish/preview/PreviewView.h"

#include <QMouseEvent>
#include <QPainter>

#include "publish/preview/PreviewPainter.h"

namespace vantrel {

namespace {

// 243 pixels square with a two-pixel sunken border leaves 239 inside: 20 cells exactly.
constexpr int FrameSide = 243;

QPoint RoundedPosition(const QMouseEvent& event) {
  return {qRound(event.position().x()), qRound(event.position().y())};
}

}  // namespace

PreviewView::PreviewView(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setFixedSize(FrameSide, FrameSide);
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(8.25);
  setFont(font);
  setCursor(Qt::SizeAllCursor);
  setToolTip(QStringLiteral("Click and drag the mouse in this area to pan (move) the crossword."));
}

void PreviewView::DrawPreview(const Crossword& puzzle) {
  const QSize size = PreviewPictureSize(puzzle);
  const qreal pixelRatio = devicePixelRatioF();
  picture_ = QPixmap(size * pixelRatio);
  picture_.setDevicePixelRatio(pixelRatio);
  if (!picture_.isNull()) {
    QPainter painter(&picture_);
    PaintPreview(painter, puzzle, font(), palette());
  }
  picturePosition_ = QPoint(0, 0);
  const QSize inner = contentsRect().size();
  panLimit_ =
      QPoint(qMax(0, size.width() - inner.width()), qMax(0, size.height() - inner.height()));
  update();
}

void PreviewView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect inner = contentsRect();
  painter.fillRect(inner, Qt::white);
  painter.setClipRect(inner);
  painter.drawPixmap(inner.topLeft() + picturePosition_, picture_);
  painter.setClipping(false);
  drawFrame(&painter);
}

void PreviewView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) panStart_ = picturePosition_ - RoundedPosition(*event);
}

void PreviewView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint wanted = panStart_ + RoundedPosition(*event);
  const QPoint position(qBound(-panLimit_.x(), wanted.x(), 0),
                        qBound(-panLimit_.y(), wanted.y(), 0));
  if (position == picturePosition_) return;
  picturePosition_ = position;
  update();
}

}  // namespace vantrel
