/*
 * Tests TabIcons::On, which lays an icon strip over a background colour: pixels in the mask colour
 * and fully transparent pixels take the background, and a null strip gives a null image.
 */
#include <gtest/gtest.h>

#include "controls/TabIcons.h"

namespace vantrel {
namespace {

TEST(TabIconsTest, MaskAndTransparencyShowTheBackground) {
  // Three pixels: the magenta used as mask colour, an opaque colour that must survive, and a fully
  // transparent one.
  QImage strip(3, 1, QImage::Format_ARGB32);
  strip.setPixel(0, 0, qRgb(255, 0, 255));
  strip.setPixel(1, 0, qRgb(200, 10, 10));
  strip.setPixel(2, 0, qRgba(0, 0, 0, 0));
  TabIcons icons;

  const QImage onGrey = icons.On(strip, QColor(255, 0, 255), QColor(90, 90, 90));
  EXPECT_EQ(onGrey.pixel(0, 0), qRgb(90, 90, 90));
  EXPECT_EQ(onGrey.pixel(1, 0), qRgb(200, 10, 10));
  EXPECT_EQ(onGrey.pixel(2, 0), qRgb(90, 90, 90));

  // A new background gives a new copy, not the one kept from before.
  const QImage onWhite = icons.On(strip, QColor(255, 0, 255), QColor(Qt::white));
  // The mask pixel now shows white, so On is not reusing the grey result.
  EXPECT_EQ(onWhite.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(TabIconsTest, NoStripGivesNoIcons) {
  TabIcons icons;
  // A null strip yields a null image whatever the colours.
  EXPECT_TRUE(icons.On(QImage(), QColor(255, 0, 255), QColor(Qt::white)).isNull());
}

}  // namespace
}  // namespace vantrel
