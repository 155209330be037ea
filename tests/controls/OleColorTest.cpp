/*
 * Tests ResolveOleColor and OleRgb: plain values pack red in the low byte, system colour codes are
 * read from a given QPalette, and unknown system codes resolve to black.
 */
#include <gtest/gtest.h>

#include "controls/OleColor.h"

namespace vantrel {
namespace {

TEST(OleColorTest, RgbValuesKeepRedInTheLowByte) {
  const QPalette palette;
  EXPECT_EQ(ResolveOleColor(OleRgb(49, 106, 197), palette), QColor(49, 106, 197));
  // The main window's wave colours, written as plain numbers.
  EXPECT_EQ(ResolveOleColor(10645054, palette), QColor(62, 110, 162));
  EXPECT_EQ(ResolveOleColor(16572101, palette), QColor(197, 222, 252));
  EXPECT_EQ(OleRgb(255, 0, 255), 0xFF00FFu);
}

TEST(OleColorTest, SystemColorsFollowThePalette) {
  // Each palette role gets a distinct colour, so mapping a system colour to the wrong role fails.
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(1, 2, 3));
  palette.setColor(QPalette::Dark, QColor(4, 5, 6));
  palette.setColor(QPalette::Light, QColor(7, 8, 9));
  palette.setColor(QPalette::Base, QColor(10, 11, 12));
  // Only the Disabled group is set here, so GrayText must be read from that group and not from the
  // active one.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(13, 14, 15));
  palette.setColor(QPalette::ButtonText, QColor(16, 17, 18));

  const struct {
    OleColor color;
    QColor expected;
  } cases[] = {
      {OleSystemColor::ButtonFace, QColor(1, 2, 3)},
      {OleSystemColor::ButtonShadow, QColor(4, 5, 6)},
      {OleSystemColor::Highlight3D, QColor(7, 8, 9)},
      {OleSystemColor::Window, QColor(10, 11, 12)},
      {OleSystemColor::GrayText, QColor(13, 14, 15)},
      {OleSystemColor::ButtonText, QColor(16, 17, 18)},
  };
  for (const auto& c : cases) {
    // On failure the system colour code is printed in hex.
    EXPECT_EQ(ResolveOleColor(c.color, palette), c.expected) << std::hex << c.color;
  }
}

TEST(OleColorTest, UnknownSystemColorsAreBlack) {
  const QPalette palette;
  // Both codes are system colour codes with no palette role, and both must give black.
  EXPECT_EQ(ResolveOleColor(0x80000019, palette), QColor(Qt::black));
  EXPECT_EQ(ResolveOleColor(0x800000FF, palette), QColor(Qt::black));
}

}  // namespace
}  // namespace vantrel
