/*
 * Tests the EPS and WMF grid export commands through CommandFixture, using scripted save-dialog
 * answers, recorded prompts, the files written and the log lines. A successful export writes the
 * picture and a "(key)" picture beside it, and each must equal the bytes of a direct BuildEpsGrid
 * or BuildWmfGrid call with the fixture's puzzle and options. Grids that are too wide and letter
 * pairs are refused before any dialog opens. Failures are reported once per picture after its log
 * line, with nothing left behind. The EPS template is loaded from the template folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "CommandFixture.h"
#include "GridImagePuzzles.h"
#include "PuzzleBuilder.h"
#include "TestPuzzles.h"
#include "publish/formats/EpsGrid.h"
#include "publish/formats/LanguageWarning.h"
#include "publish/formats/Template.h"
#include "publish/formats/TextMeasurer.h"
#include "publish/formats/WmfGrid.h"
#include "shell/commands/ExportCommand.h"

namespace vantrel {
namespace {

const QString kEpsFailed = QStringLiteral(
    "There was an error saving the PostScript (EPS) file.  You may be out of disk space, or you "
    "may not be allowed to save things here.");
const QString kWmfFailed = QStringLiteral(
    "There was a problem saving the crossword puzzle image.  You may be out of disk space, or "
    "you may not be allowed to save things here.");
const QString kEpsLogLine = QStringLiteral("Created an EPS file.");
const QString kWmfLogLine = QStringLiteral("Created a metafile.");
// Passed as the font charset both to the command and to the direct BuildWmfGrid call, so the two
// outputs can be compared byte for byte.
constexpr int kCyrillic = 204;

class GridImageCommands : public testing::CommandFixture {
 protected:
  GridImageCommands() : CommandFixture(testing::FramePuzzle()) {}

  void ExportEps() { Export(ExportKind::EpsGrid); }

  // The command and ExpectedWmf measure text with the same Measurer, so the metafiles they produce
  // can be equal.
  void ExportWmf() {
    ExportChoices choices;
    choices.FontCharset = kCyrillic;
    choices.Measurer = &Measurer;
    Export(ExportKind::WmfGrid, choices);
  }

  // Uses the built-in template with code page 1252. The folder-template test below therefore
  // checks only the start of the file, not a full match.
  QByteArray ExpectedEps(bool answerKey) const {
    return BuildEpsGrid(Puzzle, Options, *LoadTemplate(QStringLiteral("EpsTemplate"), {}),
                        answerKey, 1252);
  }

  QByteArray ExpectedWmf(bool answerKey) const {
    // Dereferencing assumes the grid fits in a metafile; for the too-wide widths below
    // BuildWmfGrid returns nothing.
    return *BuildWmfGrid(Puzzle, Options, answerKey, kCyrillic, 1252, Measurer);
  }

  EstimatedTextMeasurer Measurer;
};

// A loaded crossword may be far wider than a new one; its metafile coordinates would wrap.
TEST_F(GridImageCommands, WmfRefusesAGridTooWideForAMetafile) {
  for (const int width : {328, 1000}) {
    SCOPED_TRACE(width);
    // One across word fills the whole width; the short down word from its first letter makes a
    // second word.
    Puzzle = testing::MakeFinishedPuzzle(
        width, 5, {{QString(width, u'A'), 1, 2, Across}, {QStringLiteral("AB"), 1, 2, Down}});
    ASSERT_EQ(Puzzle.TrimWidth, width);
    // The prompts are cleared on each pass, because ExpectOnlyWarnings counts every prompt
    // recorded so far.
    Prompts.Calls.clear();
    // An answer is queued, but the refusal must come before the dialog, so it is never used.
    Dialogs.Answers = {PathOf(QStringLiteral("grid.wmf"))};

    ExportWmf();

    ExpectOnlyWarnings(WmfGridTooBigText(), 1);
    EXPECT_TRUE(Dialogs.Calls.empty());
    EXPECT_TRUE(WrittenFiles().isEmpty());
    EXPECT_FALSE(BuildWmfGrid(Puzzle, Options, false, kCyrillic, 1252, Measurer).has_value());
  }
}

TEST_F(GridImageCommands, EpsWritesTheGridAndTheKeyBesideIt) {
  // Choosing the key's own name still gives both files: the key mark is removed for the puzzle and
  // put back for the key.
  Dialogs.Answers = {PathOf(QStringLiteral("grid (key).eps"))};
  ExportEps();

  ASSERT_EQ(Dialogs.Calls.size(), 1u);
  EXPECT_EQ(Dialogs.Calls[0].Filter,
            QStringLiteral("Encapsulated PostScript files (*.eps)|*.eps|All files (*.*)|*.*"));
  EXPECT_EQ(Dialogs.Calls[0].Title, QStringLiteral("Save PostScript file..."));
  EXPECT_EQ(Dialogs.Calls[0].DefaultExtension, QStringLiteral("eps"));
  EXPECT_EQ(WrittenFiles(),
            QStringList({QStringLiteral("grid (key).eps"), QStringLiteral("grid.eps")}));
  EXPECT_EQ(Read(PathOf(QStringLiteral("grid.eps"))), ExpectedEps(false));
  EXPECT_EQ(Read(PathOf(QStringLiteral("grid (key).eps"))), ExpectedEps(true));
  EXPECT_TRUE(Prompts.Calls.empty());
  // One log line for each picture written.
  EXPECT_EQ(LogLines(), QStringList({kEpsLogLine, kEpsLogLine}));
}

TEST_F(GridImageCommands, WmfWritesTheGridAndTheKeyBesideIt) {
  // The chosen .emf extension is kept for the puzzle, while the key takes the command's default
  // .wmf.
  Dialogs.Answers = {PathOf(QStringLiteral("grid.emf"))};
  ExportWmf();

  ASSERT_EQ(Dialogs.Calls.size(), 1u);
  EXPECT_EQ(Dialogs.Calls[0].Filter,
            QStringLiteral("Windows metafiles (*.wmf)|*.wmf|All files (*.*)|*.*"));
  EXPECT_EQ(Dialogs.Calls[0].Title, QStringLiteral("Save metafile..."));
  EXPECT_EQ(Dialogs.Calls[0].DefaultExtension, QStringLiteral("wmf"));
  EXPECT_EQ(WrittenFiles(),
            QStringList({QStringLiteral("grid (key).wmf"), QStringLiteral("grid.emf")}));
  EXPECT_EQ(Read(PathOf(QStringLiteral("grid.emf"))), ExpectedWmf(false));
  EXPECT_EQ(Read(PathOf(QStringLiteral("grid (key).wmf"))), ExpectedWmf(true));
  EXPECT_TRUE(Prompts.Calls.empty());
  EXPECT_EQ(LogLines(), QStringList({kWmfLogLine, kWmfLogLine}));
}

TEST_F(GridImageCommands, NameWithoutADotGetsTheKeyMarkOnly) {
  // The answers are used in order: the first by the EPS export, the second by the WMF export.
  Dialogs.Answers = {PathOf(QStringLiteral("grid")), PathOf(QStringLiteral("picture"))};
  ExportEps();
  ExportWmf();
  EXPECT_EQ(WrittenFiles(),
            QStringList({QStringLiteral("grid"), QStringLiteral("grid (key)"),
                         QStringLiteral("picture"), QStringLiteral("picture (key)")}));
  EXPECT_EQ(Read(PathOf(QStringLiteral("picture (key)"))), ExpectedWmf(true));
}

TEST_F(GridImageCommands, SavingOverEarlierPicturesReplacesThemCompletely) {
  // Old files far longer than any picture: if the bytes match, the files must have been cut to the
  // new length, not overwritten in place.
  const QByteArray longer(100000, 'x');
  for (const char* name : {"old.eps", "old (key).eps", "old.wmf", "old (key).wmf"}) {
    QFile file(PathOf(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(longer);
  }
  Dialogs.Answers = {PathOf(QStringLiteral("old.eps")), PathOf(QStringLiteral("old.wmf"))};
  ExportEps();
  ExportWmf();
  EXPECT_EQ(Read(PathOf(QStringLiteral("old.eps"))), ExpectedEps(false));
  EXPECT_EQ(Read(PathOf(QStringLiteral("old (key).eps"))), ExpectedEps(true));
  EXPECT_EQ(Read(PathOf(QStringLiteral("old.wmf"))), ExpectedWmf(false));
  EXPECT_EQ(Read(PathOf(QStringLiteral("old (key).wmf"))), ExpectedWmf(true));
}

// Each picture reports on its own, after its log line, and nothing half-written is left.
TEST_F(GridImageCommands, EachPictureThatCannotBeSavedIsReported) {
  const struct {
    const char* Name;
    std::function<void()> Export;
    QString Message;
    QString LogLine;
  } cases[] = {
      {"eps", [this] { ExportEps(); }, kEpsFailed, kEpsLogLine},
      {"wmf", [this] { ExportWmf(); }, kWmfFailed, kWmfLogLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompts.Calls.clear();
    // The folder does not exist, so both the picture and its key fail to save; that gives two
    // warnings per format.
    Dialogs.Answers = {PathOf(QStringLiteral("missing folder/grid.") + QLatin1String(c.Name))};
    c.Export();
    ExpectOnlyWarnings(c.Message, 2);
  }
  EXPECT_TRUE(WrittenFiles().isEmpty());
  // A failed save must not create the missing folder.
  EXPECT_FALSE(QDir(PathOf(QStringLiteral("missing folder"))).exists());
  EXPECT_EQ(LogLines(), QStringList({kEpsLogLine, kEpsLogLine, kWmfLogLine, kWmfLogLine}));
}

TEST_F(GridImageCommands, EpsTakesTheTemplateFromTheTemplateFolder) {
  // A template in the folder replaces the built-in one. Its tokens are filled in: "Grid picture"
  // is FramePuzzle's title, and 477 is the 5 × 5 banded size worked out in the EPS sizing test.
  AddTemplate(QStringLiteral("EpsTemplate.ps"), "%!PS CrosswordName PageWidth x PageHeight\r\n");
  Dialogs.Answers = {PathOf(QStringLiteral("grid.eps"))};
  ExportEps();
  EXPECT_TRUE(Read(PathOf(QStringLiteral("grid.eps")))
                  .startsWith("%!PS Grid picture 477 x 477\r\n.8 setgray\r\n"));
  EXPECT_TRUE(Prompts.Calls.empty());
}

// The template is read after the log line; when it cannot be read nothing is written.
TEST_F(GridImageCommands, EpsReportsAnUnreadableTemplate) {
  AddUnreadableTemplate(QStringLiteral("EpsTemplate.eps"));
  Dialogs.Answers = {PathOf(QStringLiteral("grid.eps"))};
  ExportEps();
  // One failure for each of the two pictures, after their log lines.
  ExpectOnlyWarnings(kEpsFailed, 2);
  EXPECT_TRUE(WrittenFiles().isEmpty());
  EXPECT_EQ(LogLines(), QStringList({kEpsLogLine, kEpsLogLine}));
}

TEST_F(GridImageCommands, CancelledDialogWritesNothing) {
  // No dialog answers are queued, so both dialogs come back empty as if cancelled.
  ExportEps();
  ExportWmf();
  EXPECT_EQ(Dialogs.Calls.size(), 2u);
  EXPECT_TRUE(WrittenFiles().isEmpty());
  EXPECT_TRUE(Prompts.Calls.empty());
  EXPECT_TRUE(LogLines().isEmpty());
}

// PostScript's Times-Roman cannot show a letter pair as one square; the metafile writes the pair
// in full. Right-to-left puzzles are fine in both.
TEST_F(GridImageCommands, EpsRefusesLetterPairsWhileWmfDrawsThem) {
  Puzzle = testing::LetterPairPuzzle();
  ExportEps();
  // EPS refuses the letter-pair puzzle once, before any dialog and before any log line.
  ExpectOnlyWarnings(LanguageOptionsWarningText(), 1);
  EXPECT_TRUE(Dialogs.Calls.empty());
  EXPECT_TRUE(LogLines().isEmpty());

  // Cleared so that the WMF export's prompts are checked on their own.
  Prompts.Calls.clear();
  Dialogs.Answers = {PathOf(QStringLiteral("pairs.wmf"))};
  ExportWmf();
  EXPECT_TRUE(Prompts.Calls.empty());
  EXPECT_EQ(Read(PathOf(QStringLiteral("pairs (key).wmf"))), ExpectedWmf(true));

  Puzzle = testing::RightToLeftPuzzle();
  Dialogs.Answers = {PathOf(QStringLiteral("rtl.eps"))};
  ExportEps();
  EXPECT_TRUE(Prompts.Calls.empty());
  EXPECT_EQ(Read(PathOf(QStringLiteral("rtl (key).eps"))), ExpectedEps(true));
}

}  // namespace
}  // namespace vantrel
