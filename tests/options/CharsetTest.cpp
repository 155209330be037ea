/*
 * Tests DetectCharset under a forced locale code page, and how CodePageState.Update combines a
 * loaded puzzle's character set with the user's setting. Also tests filling the region combo box,
 * selecting an entry in it and reading the selection back.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "shell/ActiveCharset.h"
#include "shell/language/CodePageState.h"
#include "shell/language/RegionList.h"
#include "tests/support/ForcedCodePage.h"

namespace vantrel {
namespace {

using testing::ForcedCodePage;

TEST(DetectCharset, GivesTheCharacterSetOfTheLocalesCodePage) {
  struct Case {
    const char* CodePage;
    int Charset;
  };
  // Code page paired with expected character set; 874 and 1258 yield 0, the same as 1252.
  for (const Case& c : {Case{"1252", 0}, Case{"1250", 238}, Case{"1251", 204}, Case{"1253", 161},
                        Case{"1254", 162}, Case{"1255", 177}, Case{"1256", 178}, Case{"1257", 186},
                        Case{"932", 128}, Case{"936", 134}, Case{"949", 129}, Case{"950", 136},
                        // Thai and Vietnamese are in the region list, but never detected.
                        Case{"874", 0}, Case{"1258", 0}}) {
    // The forced code page is scoped to a single iteration.
    ForcedCodePage locale(c.CodePage);
    EXPECT_EQ(DetectCharset(), c.Charset) << "code page " << c.CodePage;
  }
}

TEST(CodePageState, PutsTheChoiceInForceAndShowsALoadedPuzzlesScriptUntilTheNextUpdate) {
  ForcedCodePage western("1252");
  CodePageState state;
  // -1 in both fields means Update has not yet run.
  EXPECT_EQ(state.ActiveCodePage, -1);
  EXPECT_EQ(state.FontCharset, -1);

  // With both arguments -1, the locale is detected: code page 1252 gives 0 for both fields.
  state.Update(-1, -1);  // automatic, on a Western system
  EXPECT_EQ(state.ActiveCodePage, 0);
  EXPECT_EQ(state.FontCharset, 0);

  // A puzzle's character set changes only FontCharset; ActiveCodePage keeps the choice in force.
  state.Update(204, -1);  // a Cyrillic puzzle was read
  EXPECT_EQ(state.ActiveCodePage, 0);
  EXPECT_EQ(state.FontCharset, 204);

  // A setting other than -1 sets both fields at once.
  state.Update(-1, 161);  // the user chose Greek
  EXPECT_EQ(state.ActiveCodePage, 161);
  EXPECT_EQ(state.FontCharset, 161);
}

TEST(CodePageState, DetectsTheLocalesScriptOnlyWhenTheChoiceIsAutomatic) {
  ForcedCodePage cyrillic("1251");
  struct Case {
    int Setting;
    int Active;
  };
  // Only a setting of -1 consults the locale (204 under 1251); an explicit 0 stays 0 even on a
  // Cyrillic system.
  for (const Case& c : {Case{-1, 204}, Case{0, 0}, Case{161, 161}, Case{128, 128}}) {
    CodePageState state;
    state.Update(-1, c.Setting);
    EXPECT_EQ(state.ActiveCodePage, c.Active) << c.Setting;
  }
}

TEST(RegionList, OffersTheRegionsWithTheirCharacterSets) {
  QComboBox list;
  FillRegionList(list);
  // Automatic detection comes first; the other entries follow in ascending character-set order,
  // each holding its number as item data.
  const std::vector<std::pair<QString, int>> expected = {
      {QStringLiteral("(Automatically detect my region)"), -1},
      {QStringLiteral("U.S. / Western Europe"), 0},
      {QStringLiteral("Greek"), 161},
      {QStringLiteral("Turkish"), 162},
      {QStringLiteral("Vietnamese"), 163},
      {QStringLiteral("Hebrew"), 177},
      {QStringLiteral("Arabic"), 178},
      {QStringLiteral("Baltic"), 186},
      {QStringLiteral("Cyrillic"), 204},
      {QStringLiteral("Thai"), 222},
      {QStringLiteral("Central European"), 238},
  };
  std::vector<std::pair<QString, int>> offered;
  for (int i = 0; i < list.count(); ++i) {
    offered.emplace_back(list.itemText(i), list.itemData(i).toInt());
  }
  EXPECT_EQ(offered, expected);
  // A non-editable list allows only the regions offered.
  EXPECT_FALSE(list.isEditable());
}

TEST(RegionList, SelectsTheRegionOfACharacterSetAndNoneForAnother) {
  QComboBox list;
  FillRegionList(list);
  // Values with an entry round-trip; 128, 1 and 1253 have no entry, so the selection is cleared
  // and reads back as nullopt.
  for (int charset : {-1, 0, 163, 238}) {
    SelectRegion(list, charset);
    EXPECT_EQ(SelectedRegion(list), charset);
  }
  for (int charset : {128, 1, 1253}) {
    SelectRegion(list, charset);
    EXPECT_EQ(SelectedRegion(list), std::nullopt) << charset;
  }
}

}  // namespace
}  // namespace vantrel
