/*
 * Checks that CloneFont keeps a font's family, fractional point size, weight, bold flag, italic,
 * underline and strike-out, and that a font sized in pixels keeps its pixel size.
 */
#include <gtest/gtest.h>

#include "publish/preview/CloneFont.h"

namespace vantrel {
namespace {

// Sets every attribute explicitly, so each case differs from the others in more than one of them.
QFont MakeFont(const QString& family, qreal points, QFont::Weight weight, bool italic,
               bool underline, bool strikeOut) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setWeight(weight);
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStrikeOut(strikeOut);
  return font;
}

TEST(CloneFontTest, CarriesFaceSizeAndStyle) {
  const std::vector<QFont> fonts = {
      MakeFont(QStringLiteral("Arial"), 8.25, QFont::Normal, false, false, false),
      MakeFont(QStringLiteral("Times New Roman"), 10.5, QFont::Bold, true, false, false),
      MakeFont(QStringLiteral("Courier New"), 12, QFont::DemiBold, false, true, true),
      MakeFont(QStringLiteral("Tahoma"), 9, QFont::Light, true, true, false),
  };
  // Each attribute is compared on its own, so a failure names the one that was lost; the weight
  // check also prints the family to tell the cases apart.
  for (const QFont& font : fonts) {
    const QFont clone = CloneFont(font);
    EXPECT_EQ(clone.family(), font.family());
    EXPECT_DOUBLE_EQ(clone.pointSizeF(), font.pointSizeF());
    EXPECT_EQ(clone.weight(), font.weight()) << font.family().toStdString();
    EXPECT_EQ(clone.bold(), font.bold());
    EXPECT_EQ(clone.italic(), font.italic());
    EXPECT_EQ(clone.underline(), font.underline());
    EXPECT_EQ(clone.strikeOut(), font.strikeOut());
  }
}

TEST(CloneFontTest, KeepsAPixelSize) {
  QFont font(QStringLiteral("Arial"));
  // Pixel size and point size are separate ways of sizing a QFont, so the first test alone would
  // not show that a pixel size survives.
  font.setPixelSize(15);
  EXPECT_EQ(CloneFont(font).pixelSize(), 15);
}

}  // namespace
}  // namespace vantrel
