#pragma once

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

namespace vantrel {

// A shown top-level window holding one control at (offset, offset), so that the pointer can also
// be moved and released outside the control.
class ControlHost {
 public:
  static constexpr int kOffset = 50;

  template <typename Control>
  Control* Place(Control* control, QSize size) {
    control->setParent(&window_);
    control->setGeometry(QRect(QPoint(kOffset, kOffset), size));
    window_.resize(size.width() + 2 * kOffset, size.height() + 2 * kOffset);
    window_.show();
    window_.activateWindow();
    (void)QTest::qWaitForWindowExposed(&window_);
    // A move to where the pointer already is counts as no move at all, so start each test from a
    // corner no test points at.
    QTest::mouseMove(&window_, QPoint(window_.width() - 1, window_.height() - 1));
    return control;
  }

  QWidget* Window() { return &window_; }

 private:
  QWidget window_;
};

// The control as it paints itself, at the given device pixel ratio.
inline QImage Render(QWidget& control, qreal devicePixelRatio = 1) {
  QImage image(control.size() * devicePixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::black);
  control.render(&image);
  return image;
}

}  // namespace vantrel
