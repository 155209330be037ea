/*
 * Draws a progress band with no percentage: a single period of a colour gradient, cached in
 * waveBox_, painted twice side by side at an offset taken from WavePhase so that the edges wrap
 * without a seam. Animate steps the phase from an elapsed-time clock and repaints only when a step
 * was taken. Colour, border and size changes clear the cache through Rebuild, and the next paint
 * builds it again at the painter's device pixel ratio, then draws the optional sunken border over
 * the band.
 */
#include "controls/VantrelWave.h"

#include <QPaintEngine>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace vantrel {

namespace {

constexpr int kBorder = 2;

// f = 0 gives middle and f = 1 gives end: Mix(10, 166, 0.5) = 88.
int Mix(int middle, int end, double f) { return int(std::lround((1 - f) * middle + f * end)); }

}  // namespace

VantrelWave::VantrelWave(QWidget* parent)
    : QWidget(parent), color1_(OleRgb(10, 36, 106)), color2_(OleRgb(166, 202, 240)) {
  rgb1_ = ResolveOleColor(color1_, palette());
  rgb2_ = ResolveOleColor(color2_, palette());
  // The wave only shows progress; it takes neither mouse nor keyboard.
  setEnabled(false);
  // Animate measures time from this start.
  clock_.start();
}

QSize VantrelWave::sizeHint() const { return QSize(263, 12); }

void VantrelWave::SetColor1(OleColor color) {
  color1_ = color;
  rgb1_ = ResolveOleColor(color, palette());
  Rebuild();
}

void VantrelWave::SetColor2(OleColor color) {
  color2_ = color;
  rgb2_ = ResolveOleColor(color, palette());
  Rebuild();
}

void VantrelWave::SetBorderStyle(bool border) {
  if (borderStyle_ == border) return;
  borderStyle_ = border;
  Rebuild();
}

void VantrelWave::Animate() {
  // Elapsed time rather than the time of day, so the band keeps moving across midnight.
  if (phase_.Advance(clock_.elapsed())) update();
}

void VantrelWave::Rebuild() {
  waveBox_ = QImage();
  update();
}

void VantrelWave::resizeEvent(QResizeEvent*) { Rebuild(); }

const QImage& VantrelWave::WaveBox(qreal devicePixelRatio) {
  // The cache is reused only at the same ratio, so moving to a screen with another ratio rebuilds
  // it.
  if (!waveBox_.isNull() && waveBox_.devicePixelRatio() == devicePixelRatio) return waveBox_;
  const int w = width();
  const int h = borderStyle_ ? height() - kBorder : height();
  // One column per device pixel: the band is as smooth at 200 % as at 100 %.
  const int columns = qCeil(w * devicePixelRatio);
  // At least one row, so a strip no taller than its border still gets a valid image.
  waveBox_ = QImage(columns, std::max(1, qCeil(h * devicePixelRatio)), QImage::Format_RGB32);
  waveBox_.setDevicePixelRatio(devicePixelRatio);
  for (int column = 0; column < columns; ++column) {
    const double x = column / devicePixelRatio;
    // f is 1 at both ends (Color2) and 0 at the middle (Color1); with w = 200, x = 50 gives f =
    // 0.5.
    const double f = std::cos(2 * M_PI * x / w) * 0.5 + 0.5;
    const QRgb color = qRgb(Mix(rgb1_.red(), rgb2_.red(), f), Mix(rgb1_.green(), rgb2_.green(), f),
                            Mix(rgb1_.blue(), rgb2_.blue(), f));
    for (int row = 0; row < waveBox_.height(); ++row) {
      reinterpret_cast<QRgb*>(waveBox_.scanLine(row))[column] = color;
    }
  }
  return waveBox_;
}

void VantrelWave::paintEvent(QPaintEvent*) {
  const int w = width();
  const int h = height();
  if (w <= 0 || h <= 0) return;
  QPainter painter(this);
  const QImage& band = WaveBox(painter.paintEngine()->paintDevice()->devicePixelRatioF());
  // A second copy one width to the left fills the gap the shift leaves: with w = 200 and phase
  // 0.3, the copies start at 60 and at -140. The band's period is the width, so the two copies
  // meet without a seam.
  const int a = qRound(Phase() * w);
  const int top = borderStyle_ ? kBorder : 0;
  painter.drawImage(QPoint(a, top), band);
  painter.drawImage(QPoint(a - w, top), band);
  if (!borderStyle_) return;

  const QPalette& pal = palette();
  const QColor shadow = ResolveOleColor(OleSystemColor::ButtonShadow, pal);
  const QColor highlight = ResolveOleColor(OleSystemColor::Highlight3D, pal);
  const QColor face = ResolveOleColor(OleSystemColor::ButtonFace, pal);
  auto outline = [&painter](const QRect& box, const QColor& color) {
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), color);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), color);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), color);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), color);
  };
  // A shadow ring, then the right column and bottom row painted over in highlight, make the edge
  // look sunken; the inner ring is button face.
  outline(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)), shadow);
  painter.fillRect(QRect(w - 1, 0, 1, h), highlight);
  painter.fillRect(QRect(0, h - 1, w, 1), highlight);
  outline(QRect(QPoint(1, 1), QPoint(w - 2, h - 2)), face);
}

}  // namespace vantrel
