#pragma once

#include <QFont>
#include <QFrame>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QRect>

#include "publish/preview/PreviewPainter.h"

namespace vantrel {

struct Crossword;

// The framed preview of a finished puzzle on the "View this crossword" page. A picture larger
// than the frame is panned by dragging with the left button, its top-left corner kept between
// (-PanLimit) and (0, 0) so that it never leaves a gap at its top or left and stops where its
// right or bottom edge meets the frame. Letters are drawn in the widget's font, which the main
// window gives the puzzle font's face.
//
// Only the part of the picture around the frame is painted, however large the puzzle: what the
// frame shows and as much again on every side, ready for the next drags, painted anew when a
// drag goes beyond it.
class PreviewView : public QFrame {
 public:
  explicit PreviewView(QWidget* parent = nullptr);

  // Takes what it shows from the puzzle, puts the picture back at the frame's top-left corner
  // and works out how far it may be dragged.
  void DrawPreview(const Crossword& puzzle);

  // Where the picture's top-left corner sits inside the frame; never positive.
  QPoint PicturePosition() const { return picturePosition_; }
  // How far the picture may be moved left and up; (0, 0) before the first DrawPreview.
  QPoint PanLimit() const { return panLimit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // The part of the picture the frame shows now.
  QRect ShownArea() const;
  void PaintAround(const QRect& shown);

  PreviewCells cells_;
  // The font and colours at the last DrawPreview: what is drawn stays as drawn until the next.
  QFont drawnFont_;
  QPalette drawnPalette_;
  QPixmap painted_;    // the part of the picture painted so far
  QRect paintedArea_;  // where it lies in the picture
  QPoint picturePosition_;
  QPoint panStart_;  // picture position minus the mouse position when the drag began
  QPoint panLimit_;
};

}  // namespace vantrel
