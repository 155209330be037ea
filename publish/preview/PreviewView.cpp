/*
 * Shows the preview picture in a fixed sunken frame and pans it by dragging. DrawPreview takes a
 * snapshot of the cells, font and palette and drops the cached pixmap. paintEvent works out the
 * part of the picture the frame shows. It repaints the cache around that part only when the cache
 * does not cover it, then draws the pixmap at the pan offset. Mouse presses and moves change
 * picturePosition_ within panLimit_ and ask for a repaint.
 */
#include "publish/preview/PreviewView.h"

#include <QMouseEvent>
#include <QPainter>

namespace vantrel {

namespace {

// 243 pixels square with a two-pixel sunken border leaves 239 inside: 20 cells exactly.
constexpr int FrameSide = 243;

// Event positions are real numbers; rounding keeps pan offsets whole pixels.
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
  cells_ = PreviewCells(puzzle);
  drawnFont_ = font();
  drawnPalette_ = palette();
  // An empty paintedArea_ contains no shown area, so the next paint repaints the cache.
  painted_ = QPixmap();
  paintedArea_ = QRect();
  picturePosition_ = QPoint(0, 0);
  const QSize size = PreviewPictureSize(cells_);
  const QSize inner = contentsRect().size();
  // Example: 30 columns make 359 pixels, and with 239 inside the limit is 120. A picture no larger
  // than the frame gets 0, so it cannot be dragged.
  panLimit_ =
      QPoint(qMax(0, size.width() - inner.width()), qMax(0, size.height() - inner.height()));
  update();
}

QRect PreviewView::ShownArea() const {
  // Negating the position gives the picture point at the frame's top-left corner.
  return QRect(-picturePosition_, contentsRect().size()) &
         QRect(QPoint(0, 0), PreviewPictureSize(cells_));
}

void PreviewView::PaintAround(const QRect& shown) {
  const QSize margin = contentsRect().size();
  // Adds one frame's size on every side, cut to the picture. For example, shown (100,0) 239 by 239
  // in a 400 by 400 picture caches the whole picture.
  paintedArea_ =
      shown.adjusted(-margin.width(), -margin.height(), margin.width(), margin.height()) &
      QRect(QPoint(0, 0), PreviewPictureSize(cells_));
  const qreal pixelRatio = devicePixelRatioF();
  // The pixmap has physical pixels for the screen's ratio, so it stays sharp. The translation maps
  // picture coordinates onto it.
  painted_ = QPixmap(paintedArea_.size() * pixelRatio);
  painted_.setDevicePixelRatio(pixelRatio);
  QPainter painter(&painted_);
  painter.translate(-paintedArea_.topLeft());
  PaintPreview(painter, cells_, drawnFont_, drawnPalette_, paintedArea_);
}

void PreviewView::paintEvent(QPaintEvent*) {
  const QRect shown = ShownArea();
  if (!shown.isEmpty() && !paintedArea_.contains(shown)) PaintAround(shown);
  QPainter painter(this);
  const QRect inner = contentsRect();
  painter.fillRect(inner, Qt::white);
  painter.setClipRect(inner);
  if (!shown.isEmpty()) {
    // The pixmap's top-left is its own offset in the picture moved by the pan offset, inside the
    // frame's contents.
    painter.drawPixmap(inner.topLeft() + picturePosition_ + paintedArea_.topLeft(), painted_);
  }
  painter.setClipping(false);
  // The frame is drawn last and unclipped, over the picture's edge.
  drawFrame(&painter);
}

void PreviewView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) panStart_ = picturePosition_ - RoundedPosition(*event);
}

void PreviewView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint wanted = panStart_ + RoundedPosition(*event);
  // Clamped to the range from -panLimit_ to 0, so a drag past the edge stops there.
  const QPoint position(qBound(-panLimit_.x(), wanted.x(), 0),
                        qBound(-panLimit_.y(), wanted.y(), 0));
  // At a limit, further drags change nothing and cause no repaint.
  if (position == picturePosition_) return;
  picturePosition_ = position;
  update();
}

}  // namespace vantrel
