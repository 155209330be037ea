/*
 * Paints a row of CellSize cells, each showing one frame of the strip that LightFrames builds.
 * lightPosition_ marks the brightest cell, and Cycle moves it one cell left, wrapping round.
 * FrameOfCell gives each cell its wrapped distance to the right of the light, capped at the last
 * frame. resizeEvent keeps the height at CellSize and recounts the cells.
 */
#include "autoupdate/VantrelMarquee.h"

#include <QPainter>
#include <QResizeEvent>

#include "autoupdate/AutoUpdateArtwork.h"

namespace vantrel::autoupdate {

VantrelMarquee::VantrelMarquee(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette colors = palette();
  colors.setColor(QPalette::Window, DialogBackground);
  setPalette(colors);
  lightImages_ = LightFrames(CellSize, FrameCount, devicePixelRatioF());
  lightCount_ = width() / CellSize;
}

int VantrelMarquee::FrameOfCell(int cell) const {
  int distance = cell - lightPosition_;
  // Example with 10 cells and the light at 8: cell 1 gives -7 + 10 = 3, so it shows frame 3.
  if (distance < 0) distance += lightCount_;
  return distance < FrameCount ? distance : FrameCount - 1;
}

void VantrelMarquee::Cycle() {
  // Adding lightCount_ - 1 keeps the operand of % non-negative: with 10 cells, position 0 moves to
  // 9.
  if (lightCount_ > 0) lightPosition_ = (lightPosition_ + lightCount_ - 1) % lightCount_;
  update();
}

void VantrelMarquee::resizeEvent(QResizeEvent* event) {
  if (event->size().height() != CellSize) {
    resize(event->size().width(), CellSize);
    // A hidden widget hears of its new size only when it is shown, so it counts its cells now.
    if (isVisible()) return;
  }
  lightCount_ = width() / CellSize;
  // Keeps the light inside a row that has shrunk.
  if (lightCount_ > 0) lightPosition_ %= lightCount_;
}

void VantrelMarquee::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal ratio = lightImages_.devicePixelRatio();
  for (int cell = 0; cell < lightCount_; ++cell) {
    const QRectF frame(FrameOfCell(cell) * CellSize * ratio, 0, CellSize * ratio, CellSize * ratio);
    painter.drawPixmap(QRectF(cell * CellSize, 0, CellSize, CellSize), lightImages_, frame);
  }
}

}  // namespace vantrel::autoupdate
