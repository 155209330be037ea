/*
 * Tests how the program starts up. Command-line cases cover a puzzle, a word list, a file of
 * another kind, a missing file and the log switch; the first-run greeting is tested separately.
 * Each command-line test builds a WizardHarness, passes Start its arguments, then checks the step
 * shown, the session's file names and words, and every message the scripted prompter recorded. Log
 * tests read back, line by line, the HTML log written beside the test files. First-run tests call
 * GreetFirstRun directly with a registry, a settings object and a scripted prompter.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>

#include "WizardHarness.h"
#include "platform/VantrelRegistry.h"
#include "shell/SettingsKeys.h"
#include "shell/gui/FirstRun.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/gui/pages/PreviewPage.h"
#include "shell/gui/pages/WelcomePage.h"
#include "shell/gui/pages/WordListPage.h"
#include "shell/gui/pages/WordListSourcePage.h"

namespace vantrel::testing {
namespace {

// The data folder comes from the build as a macro and is joined to the file name by string-literal
// concatenation.
const QString kPetsPuzzle = QStringLiteral(VANTREL_TEST_DATA_DIR "/files/pets.vcw");

// Uses EXPECT rather than ASSERT so that it can still return the path, which the caller passes
// straight on. A failed open is still reported. The file is closed when it leaves scope, before
// the caller uses the path.
QString WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return path;
}

// Splits on CRLF only. A file ending in CRLF leaves an empty last piece, which is dropped, so
// "a\r\nb\r\n" gives two lines. An absent or unreadable file gives no lines.
QStringList LogLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

struct OpenedPuzzle {
  const char* Name;
  bool Quoted;
};

class CommandLinePuzzleTest : public ::testing::TestWithParam<OpenedPuzzle> {};

TEST_P(CommandLinePuzzleTest, StartsOnThePuzzle) {
  WizardHarness wizard;
  const QString path = wizard.FilePath(QString::fromUtf8(GetParam().Name));
  ASSERT_TRUE(QFile::copy(kPetsPuzzle, path));
  // The quoted form wraps the path in double quotes, as a shell does for a name containing a
  // space.
  wizard.Start(GetParam().Quoted ? u'"' + path + u'"' : path);
  EXPECT_EQ(wizard.Step(), 8);
  // All three file names produce the same caption, so the caption does not come from the file's
  // name.
  EXPECT_EQ(wizard.Form().Caption(), QStringLiteral("Pets"));
  EXPECT_TRUE(wizard.Form().Pages().Preview->LoadedPuzzleFrame->isVisible());
  EXPECT_TRUE(wizard.Form().Pages().Welcome->OpenCrosswordOption->isChecked());
  EXPECT_EQ(wizard.Session().CrosswordFileName, path);
  EXPECT_EQ(wizard.Session().Puzzle.Words.WordCount(), 4);
  EXPECT_TRUE(wizard.Prompter.Calls.empty());
}

// "PETS.VcW" checks that the extension is recognised whatever its case.
INSTANTIATE_TEST_SUITE_P(Names, CommandLinePuzzleTest,
                         ::testing::Values(OpenedPuzzle{"pets.vcw", false},
                                           OpenedPuzzle{"my pets.vcw", true},
                                           OpenedPuzzle{"PETS.VcW", false}));

TEST(CommandLine, ADamagedPuzzleLeavesTheFirstPage) {
  WizardHarness wizard;
  // A file holding only a width line is refused with the hand-edited message, and the wizard stays
  // at step 0.
  wizard.Start(WriteFile(wizard.FilePath(QStringLiteral("bad.vcw")), "Width:  2\r\n"));
  EXPECT_EQ(wizard.Step(), 0);
  EXPECT_EQ(wizard.LastMessage(),
            QStringLiteral("This crossword file contains invalid data, indicating that it was "
                           "edited by hand.  VantrelCrossword cannot open malformed crosswords."));
  EXPECT_TRUE(wizard.Form().Pages().Welcome->isVisible());
}

TEST(CommandLine, AWordListStartsOnTheWordListPage) {
  WizardHarness wizard;
  const QString path =
      WriteFile(wizard.FilePath(QStringLiteral("pets.vwl")), "CAT:  A pet\r\nDOG:  Barks\r\n");
  wizard.Start(path);
  ASSERT_EQ(wizard.Step(), 2);
  QListWidget* list = wizard.Form().Pages().ListEditing->WordListBox;
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("CAT"));
  // The word list page records that a list was opened rather than newly made, yet the session
  // keeps no file name for it.
  EXPECT_FALSE(wizard.Form().Pages().ListSource->NewWordListOption->isChecked());
  EXPECT_TRUE(wizard.Form().Pages().ListSource->OpenWordListOption->isChecked());
  EXPECT_TRUE(wizard.Session().WordListFileName.isEmpty());
  EXPECT_TRUE(wizard.Session().CrosswordFileName.isEmpty());
}

TEST(CommandLine, AWordListOpensWhateverItsLineEnds) {
  for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
    // The line end is traced as hex because its characters don't print.
    SCOPED_TRACE(QByteArray(lineEnd).toHex().toStdString());
    WizardHarness wizard;
    // Each "|" becomes the line end under test, so every variant holds the same three entries,
    // each ending with that separator.
    const QByteArray list = QByteArray("APPLE: a|PEAR: b|PLUM: c|").replace('|', lineEnd);
    wizard.Start(WriteFile(wizard.FilePath(QStringLiteral("fruit.vwl")), list));
    ASSERT_EQ(wizard.Step(), 2);
    EXPECT_EQ(wizard.Form().Pages().ListEditing->WordListBox->count(), 3);
    EXPECT_TRUE(wizard.Prompter.Calls.empty());
  }
}

TEST(CommandLine, AnotherKindOfFileIsNotRead) {
  WizardHarness wizard;
  // A file with any other extension is left unread, with no message, even though it holds
  // word-list lines.
  wizard.Start(WriteFile(wizard.FilePath(QStringLiteral("notes.doc")), "CAT:  A pet\r\n"));
  EXPECT_EQ(wizard.Step(), 0);
  EXPECT_EQ(wizard.Session().Puzzle.Words.WordCount(), 0);
  EXPECT_TRUE(wizard.Prompter.Calls.empty());
}

TEST(CommandLine, ATextFileOpensAsAWordList) {
  WizardHarness wizard;
  // The ".TXT" extension opens the file as a word list, whatever its case.
  wizard.Start(
      WriteFile(wizard.FilePath(QStringLiteral("Pets.TXT")), "CAT:  A pet\r\nDOG:  Barks\r\n"));
  ASSERT_EQ(wizard.Step(), 2);
  EXPECT_EQ(wizard.Form().Pages().ListEditing->WordListBox->count(), 2);
  EXPECT_TRUE(wizard.Prompter.Calls.empty());
}

TEST(CommandLine, AFileThatIsNotThereIsSaidToBeMissing) {
  // For each kind of file, a missing one gives a single warning that names the full path, and the
  // wizard stays on the first page.
  for (const char* name : {"gone.vcw", "gone.vwl", "gone.txt"}) {
    WizardHarness wizard;
    const QString path = wizard.FilePath(QString::fromLatin1(name));
    wizard.Start(path);
    EXPECT_EQ(wizard.Step(), 0) << name;
    ASSERT_EQ(wizard.Prompter.Calls.size(), 1u) << name;
    EXPECT_EQ(wizard.Prompter.Calls[0].Text,
              QStringLiteral("There is no file named %1.").arg(path));
    EXPECT_EQ(wizard.Prompter.Calls[0].Icon, PromptIcon::Warning);
  }
}

TEST(CommandLine, APathThatStartsLikeTheSwitchOpensAsGivenBesideIt) {
  WizardHarness wizard;
  ASSERT_TRUE(QDir(wizard.FilePath(QString())).mkpath(QStringLiteral("Logic puzzles")));
  const QString path = wizard.FilePath(QStringLiteral("Logic puzzles/logan.vcw"));
  ASSERT_TRUE(QFile::copy(kPetsPuzzle, path));
  // The folder and file names begin with the same letters as the switch, which is passed as a
  // separate argument. The switch still turns the log on, and the path still opens the puzzle.
  wizard.Start(QStringList{QStringLiteral("--LOG"), path});
  EXPECT_EQ(wizard.Step(), 8);
  EXPECT_EQ(wizard.Session().CrosswordFileName, path);
  EXPECT_TRUE(wizard.Form().LogNote().isVisible());
  EXPECT_TRUE(wizard.Prompter.Calls.empty());
}

TEST(CommandLine, TheLogSwitchWritesTheLogUntilTheWindowCloses) {
  WizardHarness wizard;
  // The switch alone leaves the wizard at step 0 with the log note shown. Closing the window then
  // writes the closing lines of the log.
  wizard.Start(QStringLiteral("/LOG"));
  EXPECT_EQ(wizard.Step(), 0);
  EXPECT_TRUE(wizard.Form().LogNote().isVisible());
  EXPECT_EQ(wizard.Form().LogNote().text(), QStringLiteral("Writing log..."));
  wizard.Form().close();
  const QStringList lines = LogLines(wizard.FilePath(QStringLiteral("log.html")));
  // Exactly nine lines: the header, the title, the version, the step-0 entries, a rule, the
  // closing note and the end tags.
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[0],
            QStringLiteral("<html><head><title>VantrelCrossword log</title></head><body>"));
  EXPECT_EQ(lines[1], QStringLiteral("<h1>VantrelCrossword log</h1>"));
  // Only the start of this line is checked, because the version number that follows is not fixed
  // here.
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("VantrelCrossword version ")));
  EXPECT_EQ(lines[3], QStringLiteral("<h2>Displaying step 0</h2>"));
  EXPECT_EQ(lines[4], QStringLiteral("<br><img src=_blank width=40 height=1>Adjusted main window "
                                     "for your current language"));
  EXPECT_EQ(lines[5], QStringLiteral("<br><img src=_blank width=40 height=1><b>Displaying step 0 "
                                     "completed successfully.</b>"));
  EXPECT_EQ(lines[6], QStringLiteral("<hr>"));
  EXPECT_EQ(lines[7], QStringLiteral("<i>VantrelCrossword closed down successfully.</i>"));
  EXPECT_EQ(lines[8], QStringLiteral("</body></html>"));
}

TEST(CommandLine, WithoutTheSwitchNoLogIsWritten) {
  WizardHarness wizard;
  wizard.Start();
  wizard.Next();
  EXPECT_TRUE(wizard.Form().LogNote().isHidden());
  wizard.Form().close();
  EXPECT_FALSE(QFile::exists(wizard.FilePath(QStringLiteral("log.html"))));
}

TEST(Log, AGenerationRunIsTracedInOrder) {
  WizardHarness wizard;
  // Lower-case "/log" works as well as "/LOG".
  wizard.Start(QStringLiteral("/log"));
  wizard.GoToNewWordList();
  wizard.EnterWords({{"cat", "A small pet"}, {"car", "It has four wheels"}});
  wizard.ChooseSize(QStringLiteral("8"), QStringLiteral("8"));
  ASSERT_EQ(wizard.Step(), 8);
  const QString plain = QStringLiteral("<br><img src=_blank width=40 height=1>");
  const QStringList expected = {
      QStringLiteral("<h2>Displaying step 7</h2>"),
      plain + QStringLiteral("Beginning to create the puzzle..."),
      QStringLiteral("<h2>Created a crossword puzzle</h2>"),
      plain + QStringLiteral("...successfully"),
      plain + QStringLiteral("...the puzzle was completed."),
      QStringLiteral("<h2>Displaying step 8</h2>"),
      plain + QStringLiteral("Prepared the crossword preview"),
      plain + QStringLiteral("<b>Displaying step 8 completed successfully.</b>"),
      plain + QStringLiteral("<b>Displaying step 8 completed successfully.</b>")};
  const QStringList lines = LogLines(wizard.FilePath(QStringLiteral("log.html")));
  // The search runs in order: each expected line must come after the line matched before it,
  // though other lines may lie between. The last expected line appears twice in the list, so step
  // 8 must report completing twice.
  qsizetype from = lines.indexOf(expected.front());
  ASSERT_GE(from, 0);
  for (const QString& line : expected) {
    const qsizetype at = lines.indexOf(line, from);
    ASSERT_GE(at, from) << line.toStdString();
    from = at + 1;
  }
}

class FirstRunTest : public ::testing::Test {
 protected:
  // Points the registry directory variable at this test's temporary folder before the registry is
  // given its root key path. TearDown puts the previous value back.
  void SetUp() override {
    previous_ = qgetenv("VANTREL_REGISTRY_DIR");
    qputenv("VANTREL_REGISTRY_DIR", folder_.path().toUtf8());
    registry_.SetRootPath(SettingsKeyPath);
  }
  void TearDown() override { qputenv("VANTREL_REGISTRY_DIR", previous_); }

  QTemporaryDir folder_;
  QByteArray previous_;
  VantrelRegistry registry_;
  Settings settings_;
  ScriptedPrompter prompter_;
};

TEST_F(FirstRunTest, TheFirstStartStoresItsValuesAndOffersTheTutorialOnce) {
  // A value other than -1 is set before the greeting to show that the first run resets it.
  settings_.CodePageSetting = 204;
  // Answering No declines the tutorial, so GreetFirstRun returns false.
  prompter_.Answers = {PromptAnswer::No};
  EXPECT_FALSE(GreetFirstRun(registry_, settings_, prompter_));
  ASSERT_EQ(prompter_.Calls.size(), 1u);
  EXPECT_EQ(prompter_.Calls[0].Text,
            QStringLiteral("Welcome to VantrelCrossword!  A tutorial is available if you would "
                           "like help creating your crossword puzzle.  Would you like to see it?  "
                           "(If you want to see it later, just click the Help link on the program "
                           "window's navigation bar anytime.)"));
  EXPECT_EQ(prompter_.Calls[0].Icon, PromptIcon::Question);
  EXPECT_EQ(prompter_.Calls[0].Buttons, PromptButtons::YesNo);
  EXPECT_EQ(registry_.ValueLong(QStringLiteral("Welcomed")), 1);
  EXPECT_EQ(registry_.ValueLong(QStringLiteral("Timeout")), 15);
  EXPECT_EQ(registry_.ValueLong(QStringLiteral("Code page")), -1);
  EXPECT_EQ(registry_.ValueLong(QStringLiteral("Code page set")), -1);
  EXPECT_EQ(settings_.CodePageSetting, -1);

  // The second call finds Welcomed set to 1 and asks nothing.
  EXPECT_FALSE(GreetFirstRun(registry_, settings_, prompter_));
  EXPECT_EQ(prompter_.Calls.size(), 1u);
}

TEST_F(FirstRunTest, OnlyExactlyOneCountsAsWelcomed) {
  // Any stored value other than 1, here -1 or 2, counts as never welcomed. The question is
  // therefore asked again, and answering Yes makes the call return true.
  for (const int stored : {-1, 2}) {
    registry_.SetValueLong(QStringLiteral("Welcomed"), stored);
    prompter_.Answers = {PromptAnswer::Yes};
    EXPECT_TRUE(GreetFirstRun(registry_, settings_, prompter_)) << stored;
  }
}

}  // namespace
}  // namespace vantrel::testing
