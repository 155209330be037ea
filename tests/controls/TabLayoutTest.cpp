/*
 * Tests TabLayout::Build, which splits a caption string at bars and works out each tab's natural
 * width, width, span and hit area from a text-measuring function. Measuring six pixels per
 * character makes every expected number a small sum. A tab's width is its natural width plus the
 * spacing, and each tab spans its width plus one more spacing. The first tab starts at x = 2 and
 * each later one starts where the one before ends. When the tabs don't fit, every width is cut by
 * the same amount.
 */
#include <gtest/gtest.h>

#include "controls/TabLayout.h"

namespace vantrel {
namespace {

// Six pixels a character keeps the expected numbers easy to check by hand.
int SixPerCharacter(const QString& text) { return 6 * int(text.size()); }

// Wraps Build with a spacing of 10 and no inline icons unless a test asks for them.
TabLayout Build(const QString& tabs, int stripWidth, int spacing = 10, int inlineIconSize = 0) {
  return TabLayout::Build(tabs, stripWidth, spacing, inlineIconSize, SixPerCharacter);
}

TEST(TabLayoutTest, SplitsCaptionsAtBars) {
  const TabLayout layout = Build("Save||Print", 400);
  ASSERT_EQ(layout.Count(), 3);
  EXPECT_EQ(layout.Caption(1), "Save");
  EXPECT_EQ(layout.Caption(2), "");
  EXPECT_EQ(layout.Caption(3), "Print");
  // An empty string gives no tabs, while a lone bar gives two empty ones.
  EXPECT_EQ(Build("", 400).Count(), 0);
  EXPECT_EQ(Build("|", 400).Count(), 2);
}

TEST(TabLayoutTest, TabsThatFitKeepTheirNaturalWidth) {
  const TabLayout layout = Build("Ab|Cde", 200);
  const struct {
    int tab, natural, width, left, right;
  } expected[] = {{1, 12, 22, 2, 34}, {2, 18, 28, 34, 72}};
  for (const auto& e : expected) {
    EXPECT_EQ(layout.NaturalWidth(e.tab), e.natural) << e.tab;
    EXPECT_EQ(layout.TabWidth(e.tab), e.width) << e.tab;
    EXPECT_EQ(layout.TabLeft(e.tab), e.left) << e.tab;
    EXPECT_EQ(layout.TabRight(e.tab), e.right) << e.tab;
  }
}

TEST(TabLayoutTest, TooWideCaptionsAreAllShortenedByTheSameAmount) {
  // The tabs need 60 + 48 + 2 × 2 × 10 = 148 pixels; a strip offers its width less 4.
  const struct {
    int stripWidth;
    int cut;
  } cases[] = {{152, 0}, {150, 1}, {149, 2}, {120, 16}};
  for (const auto& c : cases) {
    const TabLayout layout = Build("AAAAAAAAAA|BBBBBBBB", c.stripWidth);
    EXPECT_EQ(layout.TabWidth(1), 60 + 10 - c.cut) << c.stripWidth;
    EXPECT_EQ(layout.TabWidth(2), 48 + 10 - c.cut) << c.stripWidth;
    EXPECT_LE(layout.TabRight(2), c.stripWidth - 2) << c.stripWidth;
  }
}

TEST(TabLayoutTest, InlineIconsWidenEveryTab) {
  const TabLayout layout = Build("Ab||Cde", 400, 10, 16);
  // A caption with an icon adds 1 + 16 + 5 to its text width. An empty caption is only 1 + 16
  // wide.
  EXPECT_EQ(layout.NaturalWidth(1), 12 + 1 + 16 + 5);
  EXPECT_EQ(layout.NaturalWidth(2), 1 + 16);
  EXPECT_EQ(layout.NaturalWidth(3), 18 + 1 + 16 + 5);
}

TEST(TabLayoutTest, TheFirstThreePixelsOfATabHitNothing) {
  const TabLayout layout = Build("Ab|Cde", 200);  // tabs span 2..34 and 34..72
  const struct {
    int x;
    int tab;
  } cases[] = {{0, 0},  {4, 0},  {5, 1},  {33, 1}, {34, 0},
               {36, 0}, {37, 2}, {71, 2}, {72, 0}, {150, 0}};
  // 0 means no tab. The pixels at 2–4 and at 34–36, the first three of each tab, hit nothing.
  for (const auto& c : cases) EXPECT_EQ(layout.TabAt(c.x), c.tab) << "x = " << c.x;
}

}  // namespace
}  // namespace vantrel
