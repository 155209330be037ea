/*
 * Tests PreviewView, the framed widget that shows a crossword's preview picture and lets the left
 * button drag it when it is larger than the frame. DrawPreview sets the picture and puts it back
 * at the origin. PanLimit is how far the picture can move left and up, and PicturePosition is its
 * top-left, held between minus the limit and zero. The helpers compare what the widget shows with
 * pictures painted by PaintPreview in the view's own font and palette, whole or one area at a
 * time.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include "PreviewPuzzles.h"
#include "publish/preview/PreviewPainter.h"
#include "publish/preview/PreviewView.h"

namespace vantrel {
namespace {

using testing::CornerPuzzle;
using testing::LargePuzzle;
using testing::RingPuzzle;
using testing::SamplerPuzzle;

// Reference pictures live under the test data directory the build defines.
const QString kSavedPictures = QStringLiteral(VANTREL_TEST_DATA_DIR "/preview/");

class PreviewViewTest : public ::testing::Test {
 protected:
  void Draw(const Crossword& puzzle) { view_.DrawPreview(puzzle); }

  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(&view_, Qt::LeftButton, {}, from);
    QTest::mouseMove(&view_, to);
    QTest::mouseRelease(&view_, Qt::LeftButton, {}, to);
  }

  // What the frame shows inside its border.
  QImage Inside() {
    // contentsRect leaves out the frame's border, so this is only the area the picture can appear
    // in.
    return view_.grab().toImage().copy(view_.contentsRect()).convertToFormat(QImage::Format_RGB32);
  }

  QImage Picture(const Crossword& puzzle) {
    const PreviewCells cells(puzzle);
    QImage image(PreviewPictureSize(cells), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintPreview(painter, cells, view_.font(), view_.palette());
    return image;
  }

  // The part of the picture within area, painted alone.
  QImage PictureArea(const Crossword& puzzle, const QRect& area) {
    QImage image(area.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    // Shifting by minus the area's corner puts the area, given in picture coordinates, at the
    // image's origin.
    painter.translate(-area.topLeft());
    PaintPreview(painter, PreviewCells(puzzle), view_.font(), view_.palette(), area);
    return image;
  }

  QImage Whole() { return view_.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  PreviewView view_;
};

TEST_F(PreviewViewTest, TwentyCellsFillTheFrameExactly) {
  // The inside of the frame is 239 pixels square, a 20-cell picture exactly: 21 cells give 251 −
  // 239 = 12, and 30 x 40 give 120 x 240.
  const std::vector<std::tuple<int, int, QPoint>> cases = {
      {5, 5, {0, 0}}, {20, 20, {0, 0}}, {21, 5, {12, 0}}, {5, 21, {0, 12}}, {30, 40, {120, 240}},
  };
  for (const auto& [across, down, limit] : cases) {
    Draw(CornerPuzzle(across, down));
    EXPECT_EQ(view_.PanLimit(), limit) << across << " x " << down;
  }
}

TEST_F(PreviewViewTest, DraggingIsKeptWithinThePanLimits) {
  // Each drag starts at (100, 100) on a fresh drawing, and each axis is clamped on its own.
  // Dragging to (200, 20) tries to move right, which is held at 0, and moves up by 80.
  const std::vector<std::pair<QPoint, QPoint>> cases = {
      {{60, 70}, {-40, -30}},        // within the limits
      {{-900, -900}, {-120, -240}},  // far left and up: right and bottom edges meet the frame
      {{300, 300}, {0, 0}},          // far right and down: never past the top-left corner
      {{100, 100}, {0, 0}},         {{200, 20}, {0, -80}},
  };
  for (const auto& [to, expected] : cases) {
    Draw(CornerPuzzle(30, 40));
    Drag({100, 100}, to);
    EXPECT_EQ(view_.PicturePosition(), expected) << to.x() << "," << to.y();
  }
}

TEST_F(PreviewViewTest, DragsContinueFromWhereThePictureWasLeft) {
  Draw(CornerPuzzle(30, 40));
  Drag({100, 100}, {60, 70});
  // The second drag adds (-10, -10) to the (-40, -30) left by the first.
  Drag({20, 20}, {10, 10});
  EXPECT_EQ(view_.PicturePosition(), QPoint(-50, -40));
}

TEST_F(PreviewViewTest, PictureThatFitsDoesNotMove) {
  Draw(RingPuzzle(5, 5, 1, 1));
  Drag({100, 100}, {10, 10});
  EXPECT_EQ(view_.PicturePosition(), QPoint(0, 0));
}

TEST_F(PreviewViewTest, NothingMovesBeforeTheFirstDrawing) {
  // Without a picture the limit is zero, so a drag has nothing to move.
  EXPECT_EQ(view_.PanLimit(), QPoint(0, 0));
  Drag({100, 100}, {10, 10});
  EXPECT_EQ(view_.PicturePosition(), QPoint(0, 0));
}

TEST_F(PreviewViewTest, OnlyTheLeftButtonPans) {
  Draw(CornerPuzzle(30, 40));
  QTest::mousePress(&view_, Qt::LeftButton, {}, {100, 100});
  QTest::mouseMove(&view_, {90, 100});
  EXPECT_EQ(view_.PicturePosition(), QPoint(-10, 0));
  // Another button going down does not restart the drag...
  QTest::mousePress(&view_, Qt::RightButton, {}, {5, 5});
  QTest::mouseRelease(&view_, Qt::RightButton, {}, {5, 5});
  QTest::mouseMove(&view_, {80, 100});
  EXPECT_EQ(view_.PicturePosition(), QPoint(-20, 0));
  QTest::mouseRelease(&view_, Qt::LeftButton, {}, {80, 100});
  // ...and moving without the left button does nothing.
  QMouseEvent hover(QEvent::MouseMove, QPointF(5, 5), view_.mapToGlobal(QPointF(5, 5)),
                    Qt::NoButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(&view_, &hover);
  EXPECT_EQ(view_.PicturePosition(), QPoint(-20, 0));
}

TEST_F(PreviewViewTest, DrawingAgainPutsThePictureBack) {
  Draw(CornerPuzzle(30, 40));
  Drag({100, 100}, {50, 50});
  ASSERT_NE(view_.PicturePosition(), QPoint(0, 0));
  Draw(CornerPuzzle(30, 40));
  EXPECT_EQ(view_.PicturePosition(), QPoint(0, 0));
}

TEST_F(PreviewViewTest, ShowsThePictureOnWhiteAtItsPosition) {
  const Crossword puzzle = RingPuzzle(5, 5, 1, 1);
  Draw(puzzle);
  const QImage inside = Inside();
  // The 60-pixel picture sits at the inside's top-left, and everything to its right is white.
  EXPECT_EQ(inside.copy(0, 0, 60, 60), Picture(puzzle));
  QImage white(inside.width() - 60, inside.height(), QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_EQ(inside.copy(60, 0, white.width(), white.height()), white);
}

TEST_F(PreviewViewTest, ShowsThePannedPartOfALargePicture) {
  const Crossword puzzle = CornerPuzzle(30, 40);
  Draw(puzzle);
  Drag({100, 100}, {88, 76});
  // The picture is shown from one cell to the right and two down.
  ASSERT_EQ(view_.PicturePosition(), QPoint(-12, -24));
  const QImage inside = Inside();
  EXPECT_EQ(inside, Picture(puzzle).copy(QRect(QPoint(12, 24), inside.size())));
}

// The frame as it looked when the whole picture was painted at once, saved from that program.
TEST_F(PreviewViewTest, LooksAsWhenTheWholePictureWasPainted) {
  Draw(SamplerPuzzle());
  EXPECT_EQ(Whole(),
            QImage(kSavedPictures + "sampler-at-origin.png").convertToFormat(QImage::Format_RGB32));
  // An offset of (-37, -20) is not a multiple of the pitch, so the frame's edges cut through
  // cells.
  Drag({150, 150}, {113, 130});
  ASSERT_EQ(view_.PicturePosition(), QPoint(-37, -20));
  EXPECT_EQ(Whole(),
            QImage(kSavedPictures + "sampler-panned.png").convertToFormat(QImage::Format_RGB32));
}

TEST_F(PreviewViewTest, AnyPartLooksAsInTheWholePicture) {
  const Crossword puzzle = SamplerPuzzle();
  const QImage whole = Picture(puzzle);
  // Areas that start and end mid-cell, down to one pixel, must match the same pixels of the whole
  // picture.
  for (const QRect& area : {QRect(0, 0, 50, 40), QRect(113, 7, 61, 80), QRect(17, 150, 200, 113),
                            QRect(250, 200, 49, 63), QRect(119, 35, 1, 1)}) {
    EXPECT_EQ(PictureArea(puzzle, area), whole.copy(area))
        << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
  }
}

TEST_F(PreviewViewTest, PansFarAcrossAPuzzleOfAThousandSquares) {
  // The picture is about 12,000 pixels square, far beyond the frame.
  const Crossword puzzle = LargePuzzle(1000, 5000);
  Draw(puzzle);
  const QSize inner = view_.contentsRect().size();
  const QSize picture = PreviewPictureSize(PreviewCells(puzzle));
  ASSERT_EQ(view_.PanLimit(),
            QPoint(picture.width() - inner.width(), picture.height() - inner.height()));
  EXPECT_EQ(Inside(), PictureArea(puzzle, QRect(QPoint(0, 0), inner)));
  // Beyond what was painted around the first view, in steps no larger than the frame.
  for (int step = 1; step <= 3; ++step) {
    // Each drag moves by (-180, -170), less than the 239-pixel frame, so three reach (540, 510).
    Drag({200, 200}, {20, 30});
  }
  const QPoint shown = -view_.PicturePosition();
  ASSERT_EQ(shown, QPoint(3 * 180, 3 * 170));
  EXPECT_EQ(Inside(), PictureArea(puzzle, QRect(shown, inner)));
  // A drag far past the end is clamped to the limit, showing the picture's bottom-right corner.
  Drag({0, 0}, {-20000, -20000});
  EXPECT_EQ(-view_.PicturePosition(), view_.PanLimit());
  EXPECT_EQ(Inside(), PictureArea(puzzle, QRect(view_.PanLimit(), inner)));
}

}  // namespace
}  // namespace vantrel
