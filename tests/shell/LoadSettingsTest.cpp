/*
 * Checks that LoadSettings fills a Settings object from the per-user settings store: it clamps
 * numbers into ranges, trims text, turns old values into new ones and writes those back. Each test
 * stores values through its own VantrelRegistry into the TemporaryRegistry the fixture holds for
 * the test's life. It then runs LoadSettings with a fresh registry and checks both the returned
 * Settings and the parsed settings file. The parameterised suites share the fixture's Store,
 * Stored and Load helpers, and their PrintTo overloads give each case a readable label in gtest
 * output. A case that stores nothing checks the default for a missing value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "platform/RegistryDocument.h"
#include "platform/VantrelRegistry.h"
#include "shell/LoadSettings.h"
#include "shell/Settings.h"
#include "shell/SettingsKeys.h"
#include "tests/platform/TemporaryRegistry.h"

namespace vantrel {
namespace {

using StoredValue = RegistryData;

// gtest finds this overload by name lookup and uses it in failure messages: "missing" when absent,
// text in quotes, and otherwise the value read as a qint32.
void PrintTo(const std::optional<StoredValue>& value, std::ostream* os) {
  if (!value) {
    *os << "missing";
  } else if (const auto* text = std::get_if<QString>(&*value)) {
    *os << '"' << text->toStdString() << '"';
  } else {
    *os << std::get<qint32>(*value);
  }
}

class LoadSettingsTest : public ::testing::Test {
 protected:
  // Picks SetValue for text and SetValueLong for numbers, so the stored kind follows the variant;
  // some cases rely on this to store a number where text is expected, or text where a number is
  // expected.
  void Store(const QString& name, const StoredValue& value, const QString& key = SettingsKeyPath) {
    VantrelRegistry registry;
    registry.SetRootPath(key);
    if (const auto* text = std::get_if<QString>(&value)) {
      registry.SetValue(name, *text);
    } else {
      registry.SetValueLong(name, std::get<qint32>(value));
    }
  }

  // What the settings file holds now; nothing when the value is missing.
  std::optional<StoredValue> Stored(const QString& name) const {
    // Parses the file's raw contents instead of reading through a VantrelRegistry, so the check
    // does not go through the reading path under test.
    const RegistryDocument document = RegistryDocument::Parse(store_.Contents(store_.UserFile()));
    const RegistryKey* key = document.FindKey(SettingsKeyPath);
    // A missing key and a missing value both give nullopt.
    const RegistryValue* value = key ? key->FindValue(name) : nullptr;
    return value ? std::optional(value->Data) : std::nullopt;
  }

  // Starts from a default Settings, so fields LoadSettings leaves alone keep their Settings
  // defaults; calling it twice in one test stands for a second start.
  Settings Load() {
    Settings settings;
    VantrelRegistry registry;
    LoadSettings(settings, registry);
    return settings;
  }

  // Created before each test and kept for its whole run; the fresh-user test relies on it holding
  // no settings at the start.
  testing::TemporaryRegistry store_;
};

// PrintSkeleton false and CodePageSetting 0 are set beforehand so the checks show that
// LoadSettings assigns these fields instead of keeping what it was given.
TEST_F(LoadSettingsTest, AFreshUserGetsTheDefaultsAndTheMigratedValuesAreStored) {
  Settings settings;
  settings.PrintSkeleton = false;
  settings.CodePageSetting = 0;
  VantrelRegistry registry;
  LoadSettings(settings, registry);

  EXPECT_FALSE(settings.ShowOptionalSteps);
  EXPECT_FALSE(settings.OnlyCheckOnce);
  EXPECT_FALSE(settings.GridOnSeparatePage);
  EXPECT_EQ(settings.AcrossTitle, QStringLiteral("Across"));
  EXPECT_EQ(settings.DownTitle, QStringLiteral("Down"));
  EXPECT_EQ(settings.WordBankTitle, QStringLiteral("Word bank"));
  EXPECT_EQ(settings.PuzzleFontName, QStringLiteral("Arial"));
  EXPECT_EQ(settings.PuzzleFontSize, 9);
  EXPECT_EQ(settings.BoxSize, 25);
  EXPECT_EQ(settings.NumberSize, 30);
  EXPECT_EQ(settings.SquareDarkness, 25);
  EXPECT_TRUE(settings.PrintSkeleton);
  EXPECT_FALSE(settings.PrintLettersWithClues);
  EXPECT_EQ(settings.HtmlFileExtension, QStringLiteral("html"));
  EXPECT_EQ(settings.CodePageSetting, -1);
  EXPECT_FALSE(settings.RightToLeftSetting);
  EXPECT_EQ(settings.Pairs.PairCount(), 0);
  EXPECT_EQ(settings.CustomizationFile, QString());

  // Only some values are written back: darkness 25 and both code page values as -1, while Combine
  // IJ, with nothing to turn into pairs, stays absent.
  EXPECT_EQ(Stored(QStringLiteral("Square darkness")), StoredValue(25));
  EXPECT_EQ(Stored(QStringLiteral("Code page")), StoredValue(-1));
  EXPECT_EQ(Stored(QStringLiteral("Code page set")), StoredValue(-1));
  EXPECT_EQ(Stored(QStringLiteral("Combine IJ")), std::nullopt);

  // Start-up goes on with the same object for the first-run step.
  EXPECT_TRUE(registry.IsOpen());
  // LoadSettings leaves the registry it was given open at the settings key.
  EXPECT_EQ(registry.RootPath(), SettingsKeyPath);
}

// One numeric setting: the value name, what to store (nullopt stores nothing), the Settings int
// field it loads into, and the value expected there.
struct NumberCase {
  const char* Name;
  std::optional<StoredValue> Stored;
  int Settings::*Field;
  int Expected;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.Name << ' ';
  PrintTo(c.Stored, os);
}

class NumberSettings : public LoadSettingsTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberSettings, AreKeptInRange) {
  const NumberCase& c = GetParam();
  // Name is also the name of the stored value.
  if (c.Stored) Store(QString::fromLatin1(c.Name), *c.Stored);
  EXPECT_EQ(Load().*c.Field, c.Expected);
}

// Box size below 10 becomes 10 (5 and -4 both give 10) and above 100 becomes 100 (250 gives 100).
// A stored 0 counts as unset and gives the default 25, and so does the text "50", which is of the
// wrong kind. Number size is clamped to 20..70, with 0 giving 30. A font size of 0 or below gives
// 9.
INSTANTIATE_TEST_SUITE_P(
    Ranges, NumberSettings,
    ::testing::Values(NumberCase{"Box size", 5, &Settings::BoxSize, 10},
                      NumberCase{"Box size", 0, &Settings::BoxSize, 25},
                      NumberCase{"Box size", 250, &Settings::BoxSize, 100},
                      NumberCase{"Box size", -4, &Settings::BoxSize, 10},
                      NumberCase{"Box size", 10, &Settings::BoxSize, 10},
                      NumberCase{"Box size", 100, &Settings::BoxSize, 100},
                      NumberCase{"Box size", QStringLiteral("50"), &Settings::BoxSize, 25},
                      NumberCase{"Number size", 10, &Settings::NumberSize, 20},
                      NumberCase{"Number size", 90, &Settings::NumberSize, 70},
                      NumberCase{"Number size", 0, &Settings::NumberSize, 30},
                      NumberCase{"Number size", 45, &Settings::NumberSize, 45},
                      NumberCase{"Font size", -3, &Settings::PuzzleFontSize, 9},
                      NumberCase{"Font size", 0, &Settings::PuzzleFontSize, 9},
                      NumberCase{"Font size", 14, &Settings::PuzzleFontSize, 14}));

// The stored darkness (nullopt stores none), the old Black squares number, the darkness expected
// after loading, and the darkness the file must hold afterwards.
struct DarknessCase {
  std::optional<qint32> Darkness;
  qint32 BlackSquares;
  int Loaded;
  qint32 StoredAfter;
};

void PrintTo(const DarknessCase& c, std::ostream* os) {
  *os << "darkness ";
  PrintTo(c.Darkness ? std::optional<StoredValue>(*c.Darkness) : std::nullopt, os);
  *os << ", black squares " << c.BlackSquares;
}

class SquareDarkness : public LoadSettingsTest,
                       public ::testing::WithParamInterface<DarknessCase> {};

TEST_P(SquareDarkness, ReplacesTheOldBlackSquaresSwitch) {
  const DarknessCase& c = GetParam();
  // Black squares is always stored; darkness only when the case gives one.
  if (c.Darkness) Store(QStringLiteral("Square darkness"), *c.Darkness);
  Store(QStringLiteral("Black squares"), c.BlackSquares);
  EXPECT_EQ(Load().SquareDarkness, c.Loaded);
  EXPECT_EQ(Stored(QStringLiteral("Square darkness")), StoredValue(c.StoredAfter));
}

// With no darkness, Black squares 1 gives 100 and 0 gives the default 25, and both are written
// back. Darkness 9 with the switch at -1 loads as 100 and is rewritten. Darkness 150 with the
// switch at 0 loads as 100 but the file keeps 150, so clamping on load does not always rewrite.
// Darkness 10 and 60 are kept even with the switch on.
INSTANTIATE_TEST_SUITE_P(Migration, SquareDarkness,
                         ::testing::Values(DarknessCase{std::nullopt, 1, 100, 100},
                                           DarknessCase{std::nullopt, 0, 25, 25},
                                           DarknessCase{9, -1, 100, 100},
                                           DarknessCase{150, 0, 100, 150},
                                           DarknessCase{10, 1, 10, 10},
                                           DarknessCase{60, 1, 60, 60}));

// Like NumberCase, but for a QString field; Expected is UTF-8 text.
struct TextCase {
  const char* Name;
  std::optional<StoredValue> Stored;
  QString Settings::*Field;
  const char* Expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.Name << ' ';
  PrintTo(c.Stored, os);
}

class TextSettings : public LoadSettingsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextSettings, AreTrimmedAndNeverEmpty) {
  const TextCase& c = GetParam();
  if (c.Stored) Store(QString::fromLatin1(c.Name), *c.Stored);
  // Expected is decoded as UTF-8 so that the Greek case compares correctly.
  EXPECT_EQ(Load().*c.Field, QString::fromUtf8(c.Expected));
}

// Whitespace-only text, empty text and a number stored in place of text all give the default.
// Other text loses its surrounding spaces, and non-Latin text passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Titles, TextSettings,
    ::testing::Values(
        TextCase{"Font", QStringLiteral("   "), &Settings::PuzzleFontName, "Arial"},
        TextCase{"Font", QStringLiteral(" Garamond "), &Settings::PuzzleFontName, "Garamond"},
        TextCase{"Font", 7, &Settings::PuzzleFontName, "Arial"},
        TextCase{"Across title", QStringLiteral(" Horizontal "), &Settings::AcrossTitle,
                 "Horizontal"},
        TextCase{"Down title", QString(), &Settings::DownTitle, "Down"},
        TextCase{"Word bank title", QStringLiteral("Λέξεις"), &Settings::WordBankTitle, "Λέξεις"}));

// Only one leading dot is dropped (".htm" gives "htm", "..htm" gives ".htm"), spaces are trimmed,
// and a missing or blank value gives "html".
INSTANTIATE_TEST_SUITE_P(HtmlFileExtension, TextSettings,
                         ::testing::Values(TextCase{"HTML file extension", std::nullopt,
                                                    &Settings::HtmlFileExtension, "html"},
                                           TextCase{"HTML file extension", QStringLiteral(".htm"),
                                                    &Settings::HtmlFileExtension, "htm"},
                                           TextCase{"HTML file extension", QStringLiteral("..htm"),
                                                    &Settings::HtmlFileExtension, ".htm"},
                                           TextCase{"HTML file extension",
                                                    QStringLiteral(" shtml "),
                                                    &Settings::HtmlFileExtension, "shtml"},
                                           TextCase{"HTML file extension", QStringLiteral("  "),
                                                    &Settings::HtmlFileExtension, "html"}));

// The switches are stored as -1 to show that any nonzero number turns them on. Print skeleton is
// on by default, so it is stored as 0 to show it can be turned off.
TEST_F(LoadSettingsTest, SwitchesAreOnWhenNotZero) {
  const QString names[] = {
      QStringLiteral("Show optional steps"),
      QStringLiteral("Only allow checking once"),
      QStringLiteral("Print grid on separate page"),
      QStringLiteral("Font bold"),
      QStringLiteral("Font italic"),
      QStringLiteral("Print letters with clues"),
      QStringLiteral("Right to left"),
  };
  for (const QString& name : names) Store(name, -1);
  Store(QStringLiteral("Print skeleton"), 0);
  const Settings settings = Load();
  EXPECT_TRUE(settings.ShowOptionalSteps);
  EXPECT_TRUE(settings.OnlyCheckOnce);
  EXPECT_TRUE(settings.GridOnSeparatePage);
  EXPECT_TRUE(settings.PuzzleFontBold);
  EXPECT_TRUE(settings.PuzzleFontItalic);
  EXPECT_TRUE(settings.PrintLettersWithClues);
  EXPECT_TRUE(settings.RightToLeftSetting);
  EXPECT_FALSE(settings.PrintSkeleton);
}

// The text "0" is not a number, so the switch keeps its default of on.
TEST_F(LoadSettingsTest, ASkeletonSwitchStoredAsTextCountsAsMissing) {
  Store(QStringLiteral("Print skeleton"), QStringLiteral("0"));
  EXPECT_TRUE(Load().PrintSkeleton);
}

// The stored "Code page" and "Code page set" (nullopt stores nothing), the loaded setting, and
// what each value must be in the file afterwards.
struct CodePageCase {
  std::optional<qint32> CodePage;
  std::optional<qint32> CodePageSet;
  int Loaded;
  std::optional<StoredValue> CodePageAfter;
  std::optional<StoredValue> CodePageSetAfter;
};

void PrintTo(const CodePageCase& c, std::ostream* os) {
  *os << "code page ";
  PrintTo(c.CodePage ? std::optional<StoredValue>(*c.CodePage) : std::nullopt, os);
  *os << ", set ";
  PrintTo(c.CodePageSet ? std::optional<StoredValue>(*c.CodePageSet) : std::nullopt, os);
}

class CodePage : public LoadSettingsTest, public ::testing::WithParamInterface<CodePageCase> {};

TEST_P(CodePage, ZeroFromOlderVersionsBecomesAutomatic) {
  const CodePageCase& c = GetParam();
  if (c.CodePage) Store(QStringLiteral("Code page"), *c.CodePage);
  if (c.CodePageSet) Store(QStringLiteral("Code page set"), *c.CodePageSet);
  EXPECT_EQ(Load().CodePageSetting, c.Loaded);
  EXPECT_EQ(Stored(QStringLiteral("Code page")), c.CodePageAfter);
  EXPECT_EQ(Stored(QStringLiteral("Code page set")), c.CodePageSetAfter);
}

// Code page 0 without "Code page set" loads as automatic (-1), and both values are written as -1.
// With "Code page set" present, 0 is kept as a chosen value. Code page 204 without the marker
// loads as 204, and no marker is added. The pair -1 and -1 stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Migration, CodePage,
    ::testing::Values(CodePageCase{0, std::nullopt, -1, StoredValue(-1), StoredValue(-1)},
                      CodePageCase{0, -1, 0, StoredValue(0), StoredValue(-1)},
                      CodePageCase{204, std::nullopt, 204, StoredValue(204), std::nullopt},
                      CodePageCase{-1, -1, -1, StoredValue(-1), StoredValue(-1)}));

// The case label, the stored pairs text, the old IJ switch, the pairs expected after loading, and
// what "Combine characters" must hold afterwards.
struct CombineCase {
  const char* Name;
  std::optional<QString> Pairs;
  std::optional<qint32> CombineIJ;
  const char* Loaded;
  std::optional<StoredValue> PairsAfter;
};

// Name also labels the case through the name generator given to the suite.
void PrintTo(const CombineCase& c, std::ostream* os) { *os << c.Name; }

class CombineCharacters : public LoadSettingsTest,
                          public ::testing::WithParamInterface<CombineCase> {};

// Once the IJ switch has been applied it must be stored as 0; the second Load checks that the
// stored result gives the same pairs and does not add IJ again.
TEST_P(CombineCharacters, AreValidatedAndTakeOverTheOldIJSwitch) {
  const CombineCase& c = GetParam();
  if (c.Pairs) Store(QStringLiteral("Combine characters"), *c.Pairs);
  if (c.CombineIJ) Store(QStringLiteral("Combine IJ"), *c.CombineIJ);
  EXPECT_EQ(Load().Pairs.CombineSetting(), QString::fromLatin1(c.Loaded));
  EXPECT_EQ(Stored(QStringLiteral("Combine characters")), c.PairsAfter);
  if (c.CombineIJ) {
    EXPECT_EQ(Stored(QStringLiteral("Combine IJ")), StoredValue(0));
  }
  // The next start must come to the same pairs.
  EXPECT_EQ(Load().Pairs.CombineSetting(), QString::fromLatin1(c.Loaded));
}

// "ll ij" loads as "LL IJ" while the file keeps the lowercase text, and "LL,IJ" is invalid, so it
// loads as no pairs and stays stored unchanged. With the IJ switch on, IJ is appended ("LL" gives
// "LL IJ"), used alone when no pairs are stored, put in place of invalid pairs, and not repeated
// when already there. Switch 0 leaves the pairs as they were.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CombineCharacters,
    ::testing::Values(
        CombineCase{"ValidPairs", QStringLiteral("ll ij"), std::nullopt, "LL IJ",
                    StoredValue(QStringLiteral("ll ij"))},
        CombineCase{"CommaIsInvalid", QStringLiteral("LL,IJ"), std::nullopt, "",
                    StoredValue(QStringLiteral("LL,IJ"))},
        CombineCase{"IJAddedToPairs", QStringLiteral("LL"), 1, "LL IJ",
                    StoredValue(QStringLiteral("LL IJ"))},
        CombineCase{"IJAlone", std::nullopt, -1, "IJ", StoredValue(QStringLiteral("IJ"))},
        CombineCase{"IJReplacesInvalidPairs", QStringLiteral("L,L"), 1, "IJ",
                    StoredValue(QStringLiteral("IJ"))},
        CombineCase{"IJAlreadyThere", QStringLiteral("IJ LL"), 1, "IJ LL",
                    StoredValue(QStringLiteral("IJ LL"))},
        CombineCase{"SwitchOff", QStringLiteral("LL"), 0, "LL", StoredValue(QStringLiteral("LL"))}),
    [](const auto& info) { return std::string(info.param.Name); });

// The value is stored under both keys; only the machine key's value is used, trimmed of spaces.
TEST_F(LoadSettingsTest, TheBrandingFileComesFromTheMachineKey) {
  Store(QStringLiteral("Customization"), QStringLiteral("  /opt/brand/brand.ini "), MachineKeyPath);
  Store(QStringLiteral("Customization"), QStringLiteral("/home/user/ignored.ini"));
  EXPECT_EQ(Load().CustomizationFile, QStringLiteral("/opt/brand/brand.ini"));
}

}  // namespace
}  // namespace vantrel
