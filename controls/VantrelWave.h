#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include "controls/OleColor.h"
#include "controls/WavePhase.h"

namespace vantrel {

// A busy indicator without a percentage: a band whose colour runs from Color2 at its ends to
// Color1 in its middle, scrolled sideways a step each time the host calls Animate. It takes no
// input.
class VantrelWave : public QWidget {
  Q_OBJECT
  Q_PROPERTY(OleColor Color1 READ Color1 WRITE SetColor1)
  Q_PROPERTY(OleColor Color2 READ Color2 WRITE SetColor2)
  Q_PROPERTY(bool BorderStyle READ BorderStyle WRITE SetBorderStyle)

 public:
  // A new wave runs from RGB(10,36,106) to RGB(166,202,240) inside a sunken border.
  explicit VantrelWave(QWidget* parent = nullptr);

  // Colour at the middle of the band; a system colour is resolved when set.
  OleColor Color1() const { return color1_; }
  void SetColor1(OleColor color);
  // Colour at both ends of the band.
  OleColor Color2() const { return color2_; }
  void SetColor2(OleColor color);
  // Draw a sunken two-pixel border.
  bool BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(bool border);

  // Moves the band one step on, unless the last step was less than 0.01 seconds ago.
  void Animate();
  // How far the band has moved: 0 up to but not including 1 of the control's width.
  double Phase() const { return phase_.Phase(); }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Rebuild();
  const QImage& WaveBox(qreal devicePixelRatio);

  OleColor color1_;
  OleColor color2_;
  QColor rgb1_;
  QColor rgb2_;
  bool borderStyle_ = true;
  WavePhase phase_;
  QElapsedTimer clock_;
  // One period of the band at the resolution it was last drawn; null when it must be rebuilt.
  QImage waveBox_;
};

}  // namespace vantrel
