/*
 * Checks how the gradient band control paints and animates. The fixture makes a 200 x 12 control
 * with no border and two known colours. Each test paints it through Render, sometimes at a device
 * pixel ratio of 2, and reads single pixels, mostly on row 5 inside the band. The tests cover the
 * defaults, the band's shape, painting per device pixel, Animate's scroll, how system colours are
 * read, the sunken border and a zero width.
 */
#include <gtest/gtest.h>

#include "ControlHost.h"
#include "controls/VantrelWave.h"

namespace vantrel {
namespace {

class VantrelWaveTest : public ::testing::Test {
 protected:
  VantrelWaveTest() {
    // A width of 200 makes one 0.02 animation step exactly 4 pixels.
    wave.resize(200, 12);
    // With the border off the band fills the whole image, so column 0 holds band colour rather
    // than border colour.
    wave.SetBorderStyle(false);
    wave.SetColor1(OleRgb(20, 40, 60));
    wave.SetColor2(OleRgb(220, 200, 180));
  }

  VantrelWave wave;
};

TEST_F(VantrelWaveTest, NewWave) {
  const VantrelWave fresh;
  EXPECT_EQ(fresh.Color1(), OleRgb(10, 36, 106));
  EXPECT_EQ(fresh.Color2(), OleRgb(166, 202, 240));
  EXPECT_TRUE(fresh.BorderStyle());
  EXPECT_EQ(fresh.Phase(), 0.0);
  EXPECT_FALSE(fresh.isEnabled());
}

TEST_F(VantrelWaveTest, BandRunsFromColor2AtTheEndsToColor1InTheMiddle) {
  for (const qreal ratio : {1.0, 2.0}) {
    // At ratio 2 the image has twice the device pixels, so the checks use image.width() rather
    // than 200 to hold at both ratios.
    const QImage image = Render(wave, ratio);
    const int last = image.width() - 1;
    EXPECT_EQ(QColor(image.pixel(0, 5)), QColor(220, 200, 180)) << ratio;
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, 5)), QColor(20, 40, 60)) << ratio;
    // Columns a step from either end are mirror images.
    EXPECT_EQ(image.pixel(10, 5), image.pixel(image.width() - 10, 5)) << ratio;
    // The last column must be painted and not left black, which shows the band reaches the far
    // edge.
    EXPECT_NE(image.pixel(last, 5), qRgb(0, 0, 0)) << ratio;
  }
}

TEST_F(VantrelWaveTest, BandIsDrawnPerDevicePixelAt200Percent) {
  const QImage image = Render(wave, 2);
  int halves = 0;
  // At ratio 2 the image is 400 pixels wide. If the band were painted per logical pixel, both
  // device columns of each pair would match, so more than 100 of the 200 pairs must differ.
  for (int x = 0; x + 1 < image.width(); x += 2)
    halves += image.pixel(x, 5) != image.pixel(x + 1, 5);
  EXPECT_GT(halves, 100);
}

TEST_F(VantrelWaveTest, EqualColorsGiveAFlatBand) {
  // When both colours are equal, every pixel of the 200 x 12 image must be exactly that colour,
  // with no rounding drift.
  wave.SetColor2(wave.Color1());
  const QImage image = Render(wave);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), qRgb(20, 40, 60));
  }
}

TEST_F(VantrelWaveTest, AnimateScrollsTheBandAStep) {
  const QImage before = Render(wave);
  wave.Animate();
  EXPECT_DOUBLE_EQ(wave.Phase(), 0.02);
  const QImage after = Render(wave);
  // A step is 0.02 of the width: 4 pixels, wrapping round.
  for (int x = 0; x < 200; ++x) {
    // The pixel at x before the step must appear at (x + 4) % 200 after it, so the band is
    // periodic and wraps across the width.
    ASSERT_EQ(after.pixel((x + 4) % 200, 5), before.pixel(x, 5)) << x;
  }
}

TEST_F(VantrelWaveTest, SystemColorsAreResolvedWhenSet) {
  QPalette palette;
  palette.setColor(QPalette::Highlight, QColor(1, 2, 3));
  wave.setPalette(palette);
  wave.SetColor1(OleSystemColor::Highlight);
  wave.SetColor2(OleSystemColor::Highlight);
  // The palette changes after both colours were set, yet the band still shows (1, 2, 3). The
  // system colour is resolved when it is set, not when the control paints.
  palette.setColor(QPalette::Highlight, QColor(9, 9, 9));
  wave.setPalette(palette);
  EXPECT_EQ(QColor(Render(wave).pixel(100, 5)), QColor(1, 2, 3));
}

TEST_F(VantrelWaveTest, SunkenBorder) {
  QPalette palette;
  palette.setColor(QPalette::Dark, QColor(60, 60, 60));
  palette.setColor(QPalette::Light, QColor(250, 250, 250));
  palette.setColor(QPalette::Window, QColor(200, 200, 200));
  wave.setPalette(palette);
  wave.SetBorderStyle(true);
  const QImage image = Render(wave);
  // The border is two pixels deep: Dark on the outer top and left, Light on the outer bottom and
  // right, Window on the inner ring. The band starts at column 2 with Color2.
  const struct {
    int x, y;
    QColor color;
  } cases[] = {{0, 0, QColor(60, 60, 60)},      {0, 5, QColor(60, 60, 60)},
               {199, 0, QColor(250, 250, 250)}, {100, 11, QColor(250, 250, 250)},
               {1, 1, QColor(200, 200, 200)},   {198, 10, QColor(200, 200, 200)},
               {2, 5, QColor(220, 200, 180)}};
  for (const auto& c : cases)
    EXPECT_EQ(QColor(image.pixel(c.x, c.y)), c.color) << c.x << "," << c.y;
}

TEST_F(VantrelWaveTest, WidthZeroDrawsNothing) {
  // At zero width the control paints nothing over the green target, but Animate still advances the
  // phase.
  wave.resize(0, 12);
  QImage image(10, 12, QImage::Format_RGB32);
  image.fill(Qt::green);
  wave.render(&image);
  EXPECT_EQ(image.pixel(0, 0), QColor(Qt::green).rgb());
  wave.Animate();
  EXPECT_EQ(wave.Phase(), 0.02);
}

}  // namespace
}  // namespace vantrel
