#include <gtest/gtest.h>

#include "shell/branding/BrandingDigest.h"

namespace vantrel {
namespace {

// Distributors' files carry numbers made by this function: these values were computed
// independently of the program, and a change here refuses every branding file in use.
TEST(BrandingDigestTest, KeepsTheValuesThatFilesInUseCarry) {
  struct Case {
    BrandingTexts Texts;
    bool AllowUpdates;
    qint32 Expected;
  };
  const Case cases[] = {
      {{}, true, -1504557404},
      {{.Title = QStringLiteral("Puzzle Club"),
        .Website = QStringLiteral("www.puzzleclub.example"),
        .Welcome1 = QStringLiteral("Welcome!"),
        .AboutText = QStringLiteral("Made for the club.")},
       false,
       930966528},
      // Characters count as their UTF-8 bytes.
      {{.Title = QStringLiteral("Caf\u00e9 Crosswords")}, true, 944748687},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BrandingDigest(c.Texts, c.AllowUpdates), c.Expected) << c.Texts.Title.toStdString();
  }
}

TEST(BrandingDigestTest, EveryTextAndTheFlagCount) {
  const BrandingTexts base{QStringLiteral("T"), QStringLiteral("W"), QStringLiteral("A"),
                           QStringLiteral("B"), QStringLiteral("X")};
  const qint32 digest = BrandingDigest(base, true);
  EXPECT_NE(BrandingDigest(base, false), digest);
  for (QString BrandingTexts::*text :
       {&BrandingTexts::Title, &BrandingTexts::Website, &BrandingTexts::Welcome1,
        &BrandingTexts::Welcome2, &BrandingTexts::AboutText}) {
    BrandingTexts edited = base;
    edited.*text += u'!';
    EXPECT_NE(BrandingDigest(edited, true), digest);
  }
}

TEST(BrandingDigestTest, TextMovedIntoTheNextValueChangesIt) {
  const BrandingTexts together{.Title = QStringLiteral("AB")};
  const BrandingTexts split{.Title = QStringLiteral("A"), .Website = QStringLiteral("B")};
  EXPECT_NE(BrandingDigest(together, true), BrandingDigest(split, true));
}

}  // namespace
}  // namespace vantrel
