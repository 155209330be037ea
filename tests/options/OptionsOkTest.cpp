/*
 * Tests what the Options dialog does when it is left. Ok checks the letter pairs, puts the
 * controls' values into the Settings in force and writes each value to the store in a fixed order;
 * Cancel, Esc and the close box leave both untouched. Each test fills the harness's store or
 * Settings, opens the form and drives its controls, then reads the store back through Stored and
 * StoredNames. Describe turns the Settings into lines, so a whole-settings comparison names the
 * line that differs. Closed checks both that the form is hidden and how it ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "OptionsHarness.h"
#include "controls/VantrelSpin.h"
#include "controls/VantrelTab.h"
#include "platform/VantrelRegistry.h"
#include "shell/LoadSettings.h"
#include "shell/language/CodePageControls.h"
#include "shell/options/OptionsForm.h"
#include "tests/support/ForcedCodePage.h"

namespace vantrel {

// Lets gtest print a RegistryData in failure messages: text is shown in quotes, anything else as
// the number.
void PrintTo(const RegistryData& value, std::ostream* os) {
  if (const auto* text = std::get_if<QString>(&value)) {
    *os << '"' << text->toStdString() << '"';
  } else {
    *os << std::get<qint32>(value);
  }
}

namespace {

using ::testing::ElementsAre;
using ::testing::Optional;
using testing::OptionsHarness;

// The settings as one line each, so that a difference shows what it is.
QStringList Describe(const Settings& s) {
  return {
      QStringLiteral("optional steps %1").arg(s.ShowOptionalSteps),
      QStringLiteral("check once %1").arg(s.OnlyCheckOnce),
      QStringLiteral("grid apart %1").arg(s.GridOnSeparatePage),
      QStringLiteral("titles %1|%2|%3").arg(s.AcrossTitle, s.DownTitle, s.WordBankTitle),
      QStringLiteral("font %1 %2 %3 %4")
          .arg(s.PuzzleFontName)
          .arg(s.PuzzleFontSize)
          .arg(s.PuzzleFontBold)
          .arg(s.PuzzleFontItalic),
      QStringLiteral("sizes %1 %2 %3").arg(s.BoxSize).arg(s.NumberSize).arg(s.SquareDarkness),
      QStringLiteral("skeleton %1 letters %2").arg(s.PrintSkeleton).arg(s.PrintLettersWithClues),
      QStringLiteral("extension %1").arg(s.HtmlFileExtension),
      QStringLiteral("code page %1 rtl %2").arg(s.CodePageSetting).arg(s.RightToLeftSetting),
      QStringLiteral("pairs %1").arg(s.Pairs.CombineSetting())};
}

// A dialog that is still shown, or one that ended the other way, both count as not closed.
bool Closed(OptionsForm& form, QDialog::DialogCode result) {
  return !form.isVisible() && form.result() == result;
}

// Every stored value here is one that Ok would write back, so the test shows that Ok neither
// changes nor drops any of them.
TEST(OptionsFormOk, ConfirmingWithoutChangesRewritesEveryValueWithTheSameContent) {
  OptionsHarness h;
  const std::vector<std::pair<QString, RegistryData>> values = {
      {QStringLiteral("Timeout"), 45},
      {QStringLiteral("Favor loose"), -1},
      {QStringLiteral("Random primary"), 0},
      {QStringLiteral("Show optional steps"), -1},
      {QStringLiteral("Only allow checking once"), -1},
      {QStringLiteral("Java disable cheating"), -1},
      {QStringLiteral("Print grid on separate page"), -1},
      {QStringLiteral("Across title"), QStringLiteral("Horizontaal")},
      {QStringLiteral("Down title"), QStringLiteral("Verticaal")},
      {QStringLiteral("Word bank title"), QStringLiteral("Woordenbank")},
      {QStringLiteral("Font"), QStringLiteral("Arial")},
      {QStringLiteral("Font size"), 11},
      {QStringLiteral("Font bold"), -1},
      {QStringLiteral("Font italic"), 0},
      {QStringLiteral("Box size"), 40},
      {QStringLiteral("Number size"), 35},
      {QStringLiteral("Square darkness"), 60},
      {QStringLiteral("Print skeleton"), 0},
      {QStringLiteral("Print letters with clues"), -1},
      {QStringLiteral("Code page"), 204},
      {QStringLiteral("Right to left"), -1},
      {QStringLiteral("Combine characters"), QStringLiteral("IJ LL")},
      {QStringLiteral("HTML file extension"), QStringLiteral("php")},
  };
  // Loading through a registry of its own, destroyed at the end of the block, puts the stored
  // values in force before Open. The form therefore starts with the same values in the store and
  // in the Settings.
  for (const auto& [name, value] : values) h.Store(name, value);
  {
    VantrelRegistry registry;
    LoadSettings(h.Options, registry);
  }
  const QStringList before = Describe(h.Options);

  h.Open();
  h.Ok();

  EXPECT_TRUE(Closed(h.Form(), QDialog::Accepted));
  for (const auto& [name, value] : values)
    EXPECT_THAT(h.Stored(name), Optional(value)) << name.toStdString();
  // Ok also writes "Code page set" as -1, although it was not among the stored values.
  EXPECT_THAT(h.Stored(QStringLiteral("Code page set")), Optional(RegistryData(-1)));
  EXPECT_EQ(Describe(h.Options), before);
  // Ok with no changes must leave the Settings as they were and ask the user nothing.
  EXPECT_TRUE(h.Prompts.Calls.empty());
}

// The store starts empty, so this shows that Ok writes all of these names from the defaults, in
// exactly this order.
TEST(OptionsFormOk, StoresTheValuesInTheirFixedOrder) {
  OptionsHarness h;
  h.Open();
  h.Ok();
  EXPECT_THAT(
      h.StoredNames(),
      ElementsAre("Across title", "Down title", "Word bank title", "Square darkness",
                  "Print skeleton", "Java disable cheating", "Print grid on separate page",
                  "Favor loose", "Print letters with clues", "Timeout", "Random primary",
                  "Show optional steps", "Only allow checking once", "Box size", "Number size",
                  "Code page", "Code page set", "Font", "Font size", "Font bold", "Font italic",
                  "Combine characters", "Right to left", "HTML file extension"));
}

// Each click toggles a check away from its default, so the expected values show the defaults:
// print skeleton starts ticked and the other checks clear.
TEST(OptionsFormOk, PutsEveryChangeInForceAndInTheStore) {
  OptionsHarness h;
  OptionsForm& form = h.Open();
  h.Retype(form.TimeoutBox, 90);
  h.Click(form.FavorLooseCheck);
  h.Click(form.RandomPrimaryCheck);
  // The controls sit on different pages, so the matching tab is clicked before each group.
  h.ClickTab(2);
  h.Click(form.RightToLeftCheck);
  h.ClickTab(3);
  h.Retype(form.SquareDarknessBox, 70);
  h.Retype(form.BoxSizeBox, 30);
  h.Retype(form.NumberSizeBox, 45);
  h.Click(form.GridOnSeparatePageCheck);
  h.Click(form.PrintLettersCheck);
  h.Click(form.PrintSkeletonCheck);
  h.ClickTab(4);
  h.Click(form.JavaCheatingCheck);
  h.Click(form.OnlyCheckOnceCheck);
  h.ClickTab(5);
  h.Click(form.ShowOptionalStepsCheck);
  h.Ok();

  ASSERT_TRUE(Closed(form, QDialog::Accepted));
  const Settings& s = h.Options;
  EXPECT_TRUE(s.RightToLeftSetting);
  EXPECT_EQ(s.SquareDarkness, 70);
  EXPECT_EQ(s.BoxSize, 30);
  EXPECT_EQ(s.NumberSize, 45);
  EXPECT_TRUE(s.GridOnSeparatePage);
  EXPECT_TRUE(s.PrintLettersWithClues);
  EXPECT_FALSE(s.PrintSkeleton);
  EXPECT_TRUE(s.OnlyCheckOnce);
  EXPECT_TRUE(s.ShowOptionalSteps);
  // Ticked boxes are stored as -1 and cleared ones as 0.
  const std::vector<std::pair<const char*, qint32>> numbers = {{"Timeout", 90},
                                                               {"Favor loose", -1},
                                                               {"Random primary", -1},
                                                               {"Right to left", -1},
                                                               {"Square darkness", 70},
                                                               {"Box size", 30},
                                                               {"Number size", 45},
                                                               {"Print grid on separate page", -1},
                                                               {"Print letters with clues", -1},
                                                               {"Print skeleton", 0},
                                                               {"Java disable cheating", -1},
                                                               {"Only allow checking once", -1},
                                                               {"Show optional steps", -1}};
  for (const auto& [name, number] : numbers) {
    EXPECT_THAT(h.Stored(QString::fromLatin1(name)), Optional(RegistryData(number))) << name;
  }
}

TEST(OptionsFormOk, StoresAnEmptyTitleAsItsDefault) {
  struct Case {
    // A member pointer lets one list of cases reach any of the three title boxes.
    QLineEdit* OptionsForm::*Box;
    const char* Typed;
    const char* Name;
    const char* Expected;
  };
  // A blank or spaces-only title stores the default name. Other text is stored with its outer
  // spaces trimmed, so "  Senkrecht " becomes "Senkrecht".
  for (const Case& c :
       {Case{&OptionsForm::AcrossTitleBox, "", "Across title", "Across"},
        Case{&OptionsForm::AcrossTitleBox, "   ", "Across title", "Across"},
        Case{&OptionsForm::DownTitleBox, "", "Down title", "Down"},
        Case{&OptionsForm::WordBankTitleBox, "", "Word bank title", "Word bank"},
        Case{&OptionsForm::DownTitleBox, "  Senkrecht ", "Down title", "Senkrecht"}}) {
    OptionsHarness h;
    OptionsForm& form = h.Open();
    h.ClickTab(2);
    h.Retype(form.*c.Box, QString::fromLatin1(c.Typed));
    h.Ok();
    const QString expected = QString::fromLatin1(c.Expected);
    EXPECT_THAT(h.Stored(QString::fromLatin1(c.Name)), Optional(RegistryData(expected)))
        << c.Name << " '" << c.Typed << "'";
  }
}

TEST(OptionsFormOk, StoresTheWebPageExtensionWithoutItsDot) {
  struct Case {
    const char* Typed;
    const char* Stored;
  };
  // Outer spaces are trimmed first, then one leading dot is dropped: " .aspx" gives "aspx", while
  // "..x" keeps its second dot as ".x". An empty box stores "html".
  for (const Case& c : {Case{".php", "php"}, Case{"", "html"}, Case{"asp", "asp"},
                        Case{" htm ", "htm"}, Case{"..x", ".x"}, Case{" .aspx", "aspx"}}) {
    OptionsHarness h;
    OptionsForm& form = h.Open();
    h.ClickTab(4);
    h.Retype(form.HtmlFileExtensionBox->lineEdit(), QString::fromLatin1(c.Typed));
    h.Ok();
    const QString stored = QString::fromLatin1(c.Stored);
    EXPECT_THAT(h.Stored(QStringLiteral("HTML file extension")), Optional(RegistryData(stored)))
        << "'" << c.Typed << "'";
    // The same text is put in force as well as stored.
    EXPECT_EQ(h.Options.HtmlFileExtension, stored);
  }
}

TEST(OptionsFormOk, StoresLetterPairsInCapitals) {
  struct Case {
    const char* Typed;
    const char* Stored;
    int Pairs;
  };
  // The pairs start as "SS", so each case shows that the typed list replaces them. Letters are
  // raised to capitals, outer spaces are trimmed, and an empty box clears every pair.
  for (const Case& c : {Case{"ij", "IJ", 1}, Case{" ae ll ", "AE LL", 2}, Case{"", "", 0}}) {
    OptionsHarness h;
    h.Options.Pairs.ParseCombineSetting(QStringLiteral("SS"));
    OptionsForm& form = h.Open();
    h.ClickTab(2);
    h.Retype(form.CombinedCharsBox, QString::fromLatin1(c.Typed));
    h.Ok();
    EXPECT_TRUE(Closed(form, QDialog::Accepted)) << c.Typed;
    const QString stored = QString::fromLatin1(c.Stored);
    EXPECT_THAT(h.Stored(QStringLiteral("Combine characters")), Optional(RegistryData(stored)))
        << c.Typed;
    EXPECT_EQ(h.Options.Pairs.CombineSetting(), stored);
    // PairCount counts the pairs parsed from the stored text.
    EXPECT_EQ(h.Options.Pairs.PairCount(), c.Pairs);
  }
}

TEST(OptionsFormOk, RefusesAMalformedLetterPairListWithTheLanguagePageInFront) {
  // Each list breaks the rule of two letters per pair with one space between them: three letters,
  // a comma, single letters, a digit and a double space.
  for (const char* typed : {"IJL", "IJ,LL", "I J", "1J", "IJ  LL"}) {
    OptionsHarness h;
    OptionsForm& form = h.Open();
    h.ClickTab(2);
    h.Retype(form.CombinedCharsBox, QString::fromLatin1(typed));
    h.Retype(form.AcrossTitleBox, QStringLiteral("Changed"));
    // The user moves to another page before Ok, so the test sees Ok bring the Language page back
    // to the front.
    h.ClickTab(5);
    h.Ok();

    ASSERT_EQ(h.Prompts.Calls.size(), 1u) << typed;
    EXPECT_EQ(h.Prompts.Calls[0].Icon, PromptIcon::Information);
    EXPECT_EQ(h.Prompts.Calls[0].Text,
              QStringLiteral("In the list of letter pairs to treat as a single character, enter "
                             "each pair of letters separated by a single space.  For example, you "
                             "could enter \"IJ AE LL SS\" (without the quotes).  Only letters (and "
                             "the single spaces to separate the pairs) are allowed.\r\n\r\nIf you "
                             "don't know what this is for, or if you're making English puzzles, "
                             "leave this box blank."));
    EXPECT_TRUE(form.isVisible());
    // Tab 2 is page index 1; the Advanced page, index 4, is hidden again, and the pairs box has
    // the focus.
    EXPECT_EQ(form.TabStrip->CurrentTab(), 2);
    EXPECT_FALSE(form.OptionPictureBox[1]->isHidden());
    EXPECT_TRUE(form.OptionPictureBox[4]->isHidden());
    EXPECT_EQ(form.focusWidget(), form.CombinedCharsBox);
    // Nothing is stored, and the title typed beforehand is not yet in force, so the pairs are
    // checked before Ok takes any value.
    EXPECT_THAT(h.StoredNames(), ::testing::IsEmpty()) << typed;
    EXPECT_EQ(h.Options.AcrossTitle, QStringLiteral("Across"));

    // Corrected, the same dialog is accepted.
    h.Retype(form.CombinedCharsBox, QStringLiteral("IJ LL"));
    h.Ok();
    EXPECT_TRUE(Closed(form, QDialog::Accepted)) << typed;
    // The title typed before the refusal stays in its box and is now put in force.
    EXPECT_EQ(h.Options.AcrossTitle, QStringLiteral("Changed"));
  }
}

TEST(OptionsFormOk, StoresTheChosenFontSizeInWholePointsHalvesToEven) {
  struct Case {
    double Chosen;
    int Stored;
  };
  // Whole sizes pass unchanged, and other sizes round to the nearest point, with an exact half
  // going to the even neighbour. So 10.5 becomes 10 and 11.5 becomes 12, while 9.25 and 8.75 both
  // become 9.
  for (const Case& c :
       {Case{10.5, 10}, Case{11.5, 12}, Case{12, 12}, Case{9.25, 9}, Case{8.75, 9}}) {
    OptionsHarness h;
    // FontEdit sets the size that the font chooser returns.
    h.FontEdit = [&](FontChoice& font) { font.Size = c.Chosen; };
    OptionsForm& form = h.Open();
    h.ClickTab(3);
    h.Click(form.FontBrowseButton);
    // The sample shows the size as chosen, fraction and all.
    EXPECT_EQ(form.FontSampleLabel->font().pointSizeF(), c.Chosen);
    h.Ok();
    EXPECT_THAT(h.Stored(QStringLiteral("Font size")), Optional(RegistryData(c.Stored)))
        << c.Chosen;
    EXPECT_EQ(h.Options.PuzzleFontSize, c.Stored);
  }
}

// Browse offers the chooser the font in force, which OfferedFonts records. The face and styles it
// returns are stored under "Font" and as -1 flags.
TEST(OptionsFormOk, StoresTheFaceAndStylesChosenWithBrowse) {
  OptionsHarness h;
  h.Options.PuzzleFontName = QStringLiteral("Arial");
  h.Options.PuzzleFontSize = 12;
  h.FontEdit = [](FontChoice& font) {
    font.Name = QStringLiteral("DejaVu Serif");
    font.Bold = true;
    font.Weight = QFont::Bold;
    font.Italic = true;
  };
  OptionsForm& form = h.Open();
  h.ClickTab(3);
  h.Click(form.FontBrowseButton);

  // Exactly one chooser call is made, and it is given the font in force, not bold.
  ASSERT_EQ(h.OfferedFonts.size(), 1u);
  EXPECT_EQ(h.OfferedFonts[0].Name, QStringLiteral("Arial"));
  EXPECT_EQ(h.OfferedFonts[0].Size, 12);
  EXPECT_FALSE(h.OfferedFonts[0].Bold);
  // The boxes for puzzle text take the new face at once.
  EXPECT_EQ(form.WordBankTitleBox->font().family(), QStringLiteral("DejaVu Serif"));
  h.Ok();

  EXPECT_THAT(h.Stored(QStringLiteral("Font")),
              Optional(RegistryData(QStringLiteral("DejaVu Serif"))));
  EXPECT_THAT(h.Stored(QStringLiteral("Font bold")), Optional(RegistryData(-1)));
  EXPECT_THAT(h.Stored(QStringLiteral("Font italic")), Optional(RegistryData(-1)));
  EXPECT_EQ(h.Options.PuzzleFontName, QStringLiteral("DejaVu Serif"));
  EXPECT_TRUE(h.Options.PuzzleFontBold);
  EXPECT_TRUE(h.Options.PuzzleFontItalic);
}

// With no FontEdit the chooser is cancelled. It is still offered the font once, but the sample
// must keep the face it opened with.
TEST(OptionsFormOk, KeepsTheSampleFontWhenBrowseIsCancelled) {
  OptionsHarness h;
  h.Options.PuzzleFontName = QStringLiteral("DejaVu Serif");
  OptionsForm& form = h.Open();
  const QFont before = form.FontSampleLabel->font();
  h.ClickTab(3);
  h.Click(form.FontBrowseButton);
  EXPECT_EQ(h.OfferedFonts.size(), 1u);
  EXPECT_EQ(form.FontSampleLabel->font(), before);
}

// Return in a title box confirms the dialog as Ok would, and the typed title goes into force.
TEST(OptionsFormOk, ConfirmsWithEnterInATextBox) {
  OptionsHarness h;
  OptionsForm& form = h.Open();
  h.ClickTab(2);
  h.Retype(form.AcrossTitleBox, QStringLiteral("Waagerecht"));
  QTest::keyClick(form.AcrossTitleBox, Qt::Key_Return);
  EXPECT_TRUE(Closed(form, QDialog::Accepted));
  EXPECT_EQ(h.Options.AcrossTitle, QStringLiteral("Waagerecht"));
}

TEST(OptionsFormCancel, DiscardsEveryChangeWhicheverWayTheDialogIsLeft) {
  // Each way of leaving runs on a fresh harness after a title, a check, the region and the font
  // have been changed. None of these changes may reach the store or the Settings.
  const std::vector<std::pair<const char*, std::function<void(OptionsHarness&)>>> ways = {
      {"Cancel", [](OptionsHarness& h) { h.Click(h.Form().CancelButton); }},
      {"Esc", [](OptionsHarness& h) { QTest::keyClick(h.Form().AcrossTitleBox, Qt::Key_Escape); }},
      {"close box", [](OptionsHarness& h) { h.Form().close(); }},
  };
  for (const auto& [way, leave] : ways) {
    OptionsHarness h;
    // Makes Browse return a changed size, so the font is among the changes that must be discarded.
    h.FontEdit = [](FontChoice& font) { font.Size = 20; };
    const QStringList before = Describe(h.Options);
    OptionsForm& form = h.Open();
    h.ClickTab(2);
    h.Retype(form.AcrossTitleBox, QStringLiteral("Changed"));
    h.Click(form.RightToLeftCheck);
    h.ChooseRegion(QStringLiteral("Greek"));
    h.ClickTab(3);
    h.Click(form.FontBrowseButton);
    leave(h);
    EXPECT_TRUE(Closed(form, QDialog::Rejected)) << way;
    EXPECT_THAT(h.StoredNames(), ::testing::IsEmpty()) << way;
    EXPECT_EQ(Describe(h.Options), before) << way;
  }
}

TEST(OptionsFormRegion, TheChosenRegionsScriptIsShownAtOnceAndPutInForceByOk) {
  struct Case {
    const char* Region;
    QByteArray LocaleCodePage;
    int Stored;
    int Shown;
  };
  // ForcedCodePage makes the machine report the given code page while it lives. Each listed region
  // stores its own value. Automatic detection stores -1 but shows the charset the locale implies:
  // 204 under "1251" and 0 under "1252".
  for (const Case& c :
       {Case{"Greek", "1252", 161, 161}, Case{"Cyrillic", "1253", 204, 204},
        Case{"U.S. / Western Europe", "1251", 0, 0},
        Case{"(Automatically detect my region)", "1251", -1, 204},
        Case{"(Automatically detect my region)", "1252", -1, 0}, Case{"Thai", "1252", 222, 222}}) {
    testing::ForcedCodePage locale(c.LocaleCodePage);
    OptionsHarness h;
    h.Options.CodePageSetting = 238;
    OptionsForm& form = h.Open();
    h.ClickTab(2);
    // The boxes start in the charset in force, 238, before any region is chosen.
    EXPECT_EQ(CodePageCharsetOf(form.DownTitleBox), 238);
    h.ChooseRegion(QString::fromLatin1(c.Region));
    // All four puzzle-text boxes switch at once, before Ok is pressed.
    for (QLineEdit* box :
         {form.CombinedCharsBox, form.AcrossTitleBox, form.DownTitleBox, form.WordBankTitleBox}) {
      EXPECT_EQ(CodePageCharsetOf(box), c.Shown) << c.Region;
    }
    h.Ok();
    EXPECT_THAT(h.Stored(QStringLiteral("Code page")), Optional(RegistryData(c.Stored)))
        << c.Region;
    // "Code page set" is written as -1 whichever region is chosen.
    EXPECT_THAT(h.Stored(QStringLiteral("Code page set")), Optional(RegistryData(-1)));
    EXPECT_EQ(h.Options.CodePageSetting, c.Stored) << c.Region;
  }
}

// Only detection gives the East Asian character sets, so no region in the list stands for them.
TEST(OptionsFormRegion, AStoredChoiceNoRegionStandsForIsKeptAndEverythingElseStored) {
  OptionsHarness h;
  h.Options.CodePageSetting = 128;
  OptionsForm& form = h.Open();
  // 128 matches no entry, so the region list has no selection.
  EXPECT_EQ(form.CodePageList->currentIndex(), -1);
  EXPECT_EQ(CodePageCharsetOf(form.AcrossTitleBox), 0);  // the locale's, Western here
  h.ClickTab(5);
  h.Click(form.ShowOptionalStepsCheck);
  h.Ok();

  EXPECT_TRUE(Closed(form, QDialog::Accepted));
  // Ok must not prompt or replace 128 with a region's value, and it stores the other settings as
  // usual, here the default extension "html".
  EXPECT_TRUE(h.Prompts.Calls.empty());
  EXPECT_THAT(h.Stored(QStringLiteral("Code page")), Optional(RegistryData(128)));
  EXPECT_EQ(h.Options.CodePageSetting, 128);
  EXPECT_TRUE(h.Options.ShowOptionalSteps);
  EXPECT_THAT(h.Stored(QStringLiteral("HTML file extension")),
              Optional(RegistryData(QStringLiteral("html"))));
}

TEST(OptionsFormFailure, SaysSoWhenTheStoreCannotBeOpenedAndKeepsTheUnstoredSettings) {
  OptionsHarness h;
  OptionsForm& form = h.Open();
  // A title and a check are changed before the store is made unusable, so the test can see which
  // of them reach the Settings.
  h.ClickTab(2);
  h.Retype(form.AcrossTitleBox, QStringLiteral("Horizontal"));
  h.ClickTab(5);
  h.Click(form.ShowOptionalStepsCheck);
  // The settings folder turns out to be below a file, where no folder can be made.
  QTemporaryDir elsewhere;
  const QString blocker = elsewhere.filePath(QStringLiteral("file"));
  QFile(blocker).open(QIODevice::WriteOnly);
  // VANTREL_REGISTRY_DIR is pointed below the plain file just created, where no settings folder
  // can be made.
  qputenv("VANTREL_REGISTRY_DIR", QFile::encodeName(blocker + QStringLiteral("/settings")));
  h.Ok();

  ASSERT_EQ(h.Prompts.Calls.size(), 1u);
  EXPECT_EQ(h.Prompts.Calls[0].Icon, PromptIcon::Warning);
  EXPECT_EQ(h.Prompts.Calls[0].Text,
            QStringLiteral("Sorry, but VantrelCrossword was unable to save your settings.  You "
                           "may not be allowed to save settings on this computer."));
  // A save that fails shows the warning prompt and ends the dialog as rejected.
  EXPECT_TRUE(Closed(form, QDialog::Rejected));
  // The titles and printing settings are taken before the store is opened; the rest not.
  EXPECT_EQ(h.Options.AcrossTitle, QStringLiteral("Horizontal"));
  EXPECT_FALSE(h.Options.ShowOptionalSteps);
}

}  // namespace
}  // namespace vantrel
