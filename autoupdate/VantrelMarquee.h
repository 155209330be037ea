#pragma once

#include <QPixmap>
#include <QWidget>

namespace vantrel::autoupdate {

// A running light: a row of 20-pixel cells in which a bright light moves one cell to the left
// at each Cycle, trailed on its right by four fading cells. Its height is always 20 pixels.
class VantrelMarquee : public QWidget {
  Q_OBJECT

 public:
  static constexpr int CellSize = 20;
  static constexpr int FrameCount = 6;

  explicit VantrelMarquee(QWidget* parent = nullptr);

  int LightCount() const { return lightCount_; }
  int LightPosition() const { return lightPosition_; }
  // The frame cell i shows: 0 for the brightest, FrameCount - 1 for a dark cell.
  int FrameOfCell(int cell) const;

  void Cycle();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap lightImages_;
  int lightCount_ = 0;
  int lightPosition_ = 0;
};

}  // namespace vantrel::autoupdate
