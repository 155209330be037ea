#include <gtest/gtest.h>

#include <QPalette>

#include "controls/Contrast.h"

namespace vantrel {
namespace {

QPalette PaletteOf(const QColor& window, const QColor& text) {
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  return palette;
}

const QPalette kLight = PaletteOf(QColor(239, 239, 239), Qt::black);
const QPalette kDark = PaletteOf(QColor(53, 53, 53), Qt::white);

TEST(Contrast, RatiosRunFromOneToTwentyOne) {
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(QColor(49, 106, 197), QColor(49, 106, 197)), 1.0);
  EXPECT_NEAR(ContrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
}

TEST(Contrast, APaletteIsDarkWhenItsTextIsLighterThanItsWindows) {
  EXPECT_FALSE(IsDarkPalette(kLight));
  EXPECT_TRUE(IsDarkPalette(kDark));
}

TEST(Contrast, LightThemesKeepEveryColorAsDesigned) {
  // Even the faint ones: the light grey of "Writing log..." on the light header.
  const QColor cases[][2] = {{QColor(192, 192, 192), QColor(236, 243, 252)},
                             {QColor(255, 128, 0), QColor(239, 239, 239)},
                             {Qt::white, Qt::white}};
  for (const auto& c : cases)
    EXPECT_EQ(ReadableOn(c[0], c[1], kLight), c[0]) << c[0].name().toStdString();
}

TEST(Contrast, DarkThemesMakeFaintColorsReadableAndKeepTheOthers) {
  const struct {
    QColor Color;
    QColor Background;
    bool Kept;
  } cases[] = {
      {QColor(49, 106, 197), QColor(53, 53, 53), false},  // a link on a dark page
      {Qt::white, QColor(236, 243, 252), false},          // the caption on the light header
      {QColor(192, 192, 192), QColor(236, 243, 252), false},
      {QColor(255, 128, 0), QColor(53, 53, 53), true},
      {QColor(49, 106, 197), Qt::white, true},  // a link on the About window
  };
  for (const auto& c : cases) {
    const QColor readable = ReadableOn(c.Color, c.Background, kDark);
    EXPECT_GE(ContrastRatio(readable, c.Background), kReadableContrast)
        << c.Color.name().toStdString();
    EXPECT_EQ(readable == c.Color, c.Kept) << c.Color.name().toStdString();
  }
  // Moved only as far as needed: a link stays blue rather than turning white.
  const QColor link = ReadableOn(QColor(49, 106, 197), QColor(53, 53, 53), kDark);
  EXPECT_GT(link.blue(), link.red());
}

}  // namespace
}  // namespace vantrel
