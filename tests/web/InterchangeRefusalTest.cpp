/*
 * Checks what the export and open commands turn away. Across Lite export refuses puzzles it cannot
 * hold before any file dialog appears, while ipuz export accepts every table puzzle. A PNG of the
 * 120 x 120 frame at 1200 dots per inch is refused, and damaged or foreign files fail to open with
 * a single warning while the puzzle in use keeps its answers and title. One test also pins the
 * dialog filter, title, default extension, written files and log lines of the four export kinds.
 * The fixture starts from the accented puzzle, and each case swaps in its own puzzle and queued
 * dialog answer.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "CommandFixture.h"
#include "InterchangePuzzles.h"
#include "PuzzleBuilder.h"
#include "files/CrosswordFile.h"
#include "files/InterchangeContent.h"
#include "publish/formats/IpuzFile.h"
#include "publish/formats/PuzFile.h"
#include "publish/picture/GridPicture.h"

namespace vantrel {
namespace {

// Appended to every Across Lite refusal; the leading two spaces separate it from the sentence
// before it.
const QString kWayOut = QStringLiteral(
    "  Save it as an ipuz puzzle (.ipuz) instead: crossword apps open that format too.");
// The single warning expected for every file below that is not a crossword layout the program can
// read.
const QString kUnreadable = QStringLiteral(
    "VantrelCrossword cannot read this file as an ipuz or Across Lite crossword puzzle.  It may "
    "be damaged, or hold another kind of puzzle.");

// Searches a freshly built table, including the 120 x 120 frame, on every call. An unknown name
// yields a default Crossword rather than failing.
Crossword Named(const QString& name) {
  for (const testing::InterchangePuzzle& entry : testing::InterchangePuzzles()) {
    if (entry.Name == name) return entry.Puzzle;
  }
  return {};
}

// A newspaper's blocked grid, which this program never lays out: CAT over ORE, three down words.
Crossword BlockedGrid() {
  // The three across and down words fill a 3 x 2 block, so every square belongs to both an across
  // word and a down word.
  return testing::MakeFinishedPuzzle(5, 5,
                                     {{QStringLiteral("CAT"), QStringLiteral("Pet"), 1, 1, Across},
                                      {QStringLiteral("ORE"), QStringLiteral("Rock"), 1, 2, Across},
                                      {QStringLiteral("CO"), QStringLiteral("Firm"), 1, 1, Down},
                                      {QStringLiteral("AR"), QStringLiteral("Argon"), 2, 1, Down},
                                      {QStringLiteral("TE"), QStringLiteral("Note"), 3, 1, Down}});
}

class InterchangeRefusals : public testing::CommandFixture {
 protected:
  // The accented puzzle is the starting puzzle, and the refusal cases replace it one at a time.
  InterchangeRefusals() : CommandFixture(Named(QStringLiteral("accented"))) {}
};

TEST_F(InterchangeRefusals, AcrossLiteRefusesWhatItCannotHoldBeforeTheDialog) {
  // Each case names the first offending thing it expects to be quoted. In the Cyrillic case only a
  // clue holds other letters, so clues must be checked as well as answers.
  const struct {
    const char* Name;
    Crossword Puzzle;
    QString Message;
  } cases[] = {
      {"right to left", Named(QStringLiteral("right-to-left")),
       QStringLiteral("Across Lite puzzles read from left to right only, and this puzzle reads "
                      "from right to left.") +
           kWayOut},
      {"greek", Named(QStringLiteral("greek")),
       QStringLiteral("Across Lite puzzles hold Western European letters only, and this puzzle "
                      "uses others, such as \"\u0395\".") +
           kWayOut},
      {"a clue in cyrillic",
       testing::MakeFinishedPuzzle(
           5, 5,
           {{QStringLiteral("CAT"), QStringLiteral("\u043a\u043e\u0442"), 1, 1, Across},
            {QStringLiteral("TEA"), QStringLiteral("Drink"), 3, 1, Down}}),
       QStringLiteral("Across Lite puzzles hold Western European letters only, and this puzzle "
                      "uses others, such as \"\u043a\".") +
           kWayOut},
      {"wider than 255",
       testing::MakeFinishedPuzzle(300, 3,
                                   {{QString(300, u'A'), QStringLiteral("Long"), 1, 1, Across},
                                    {QStringLiteral("AB"), QStringLiteral("Short"), 1, 1, Down}}),
       QStringLiteral("Across Lite puzzles hold at most 255 squares each way, and this puzzle is "
                      "larger.") +
           kWayOut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompts.Calls.clear();
    Puzzle = c.Puzzle;
    // A path is queued anyway: the empty Dialogs.Calls below shows the refusal came before the
    // save dialog would have used it.
    Dialogs.Answers = {PathOf(QStringLiteral("refused.puz"))};
    EXPECT_EQ(Export(ExportKind::AcrossLitePuz).Status, CommandStatus::Refused);
    ExpectOnlyWarnings(c.Message, 1);
    EXPECT_TRUE(Dialogs.Calls.empty());
  }
  // After all the cases, nothing may have been written or logged.
  EXPECT_TRUE(WrittenFiles().isEmpty());
  EXPECT_TRUE(LogLines().isEmpty());
}

// Each puzzle is saved under its bare table name, and not one of them may raise a prompt.
TEST_F(InterchangeRefusals, IpuzRefusesNothing) {
  for (const testing::InterchangePuzzle& entry : testing::InterchangePuzzles()) {
    Puzzle = entry.Puzzle;
    Dialogs.Answers = {PathOf(entry.Name)};
    EXPECT_EQ(Export(ExportKind::Ipuz).Status, CommandStatus::Done) << entry.Name.toStdString();
  }
  EXPECT_TRUE(Prompts.Calls.empty());
}

TEST_F(InterchangeRefusals, APngTooLargeForAnImageIsRefused) {
  // At 1200 dots per inch the full-grid frame is too large for a PNG. The test pins the exact
  // message text and checks that no file is left behind.
  Puzzle = Named(QStringLiteral("largest"));
  ExportChoices choices;
  choices.PictureDotsPerInch = 1200;
  Dialogs.Answers = {PathOf(QStringLiteral("frame.png"))};
  EXPECT_EQ(Export(ExportKind::PngGrid, choices).Status, CommandStatus::Refused);
  ExpectOnlyWarnings(PngGridTooLargeText(1200), 1);
  EXPECT_EQ(PngGridTooLargeText(1200),
            "This puzzle's grid is too large for a PNG picture at 1200 dots per inch.  Choose a "
            "smaller box size in the Options dialog box, or save the grid as an SVG picture "
            "instead.");
  EXPECT_TRUE(WrittenFiles().isEmpty());
}

// The rows of the new formats: dialog, log line and the " (key)" companion of the pictures.
TEST_F(InterchangeRefusals, TheNewFormatsSaveThroughTheirDialogs) {
  const struct {
    ExportKind Kind;
    QString Filter;
    QString Title;
    QString Extension;
    QString LogLine;
    QStringList Files;
  } cases[] = {
      {ExportKind::SvgGrid,
       "SVG pictures (*.svg)|*.svg|All files (*.*)|*.*",
       "Save SVG picture...",
       "svg",
       "Created an SVG picture.",
       {"grid (key).svg", "grid.svg"}},
      {ExportKind::PngGrid,
       "PNG pictures (*.png)|*.png|All files (*.*)|*.*",
       "Save PNG picture...",
       "png",
       "Created a PNG picture.",
       {"grid (key).png", "grid.png"}},
      {ExportKind::AcrossLitePuz,
       "Across Lite puzzles (*.puz)|*.puz|All files (*.*)|*.*",
       "Save Across Lite puzzle...",
       "puz",
       "Created an Across Lite puzzle file.",
       {"grid.puz"}},
      {ExportKind::Ipuz,
       "ipuz puzzles (*.ipuz)|*.ipuz|All files (*.*)|*.*",
       "Save ipuz puzzle...",
       "ipuz",
       "Created an ipuz puzzle file.",
       {"grid.ipuz"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Extension.toStdString());
    // A new temporary folder for each kind keeps the folder listing limited to that kind's files.
    QTemporaryDir folder;
    Dialogs.Calls.clear();
    Dialogs.Answers = {folder.filePath("grid." + c.Extension)};
    // Only the log lines added by this export are compared, since earlier cases have already
    // logged.
    const QStringList logBefore = LogLines();
    EXPECT_EQ(Export(c.Kind).Status, CommandStatus::Done);
    ASSERT_EQ(Dialogs.Calls.size(), 1u);
    EXPECT_EQ(Dialogs.Calls[0].Filter, c.Filter);
    EXPECT_EQ(Dialogs.Calls[0].Title, c.Title);
    EXPECT_EQ(Dialogs.Calls[0].DefaultExtension, c.Extension);
    // Sorted by name, "grid (key).svg" comes before "grid.svg" because a space sorts before a
    // period. The picture kinds therefore list the key first.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), c.Files);
    // Each file written adds one log line, so the two picture kinds log their line twice.
    EXPECT_EQ(LogLines().mid(logBefore.size()), QStringList(c.Files.size(), c.LogLine));
  }
  EXPECT_TRUE(Prompts.Calls.empty());
  EXPECT_TRUE(Shell.Opened.empty());
}

TEST_F(InterchangeRefusals, FilesThatCannotBeOpenedAreRefusedAndThePuzzleStays) {
  QByteArray tooManyClues = BuildPuzFile(Named(QStringLiteral("accented")));
  // Raises one byte of an otherwise valid .puz by one, and the case expects the altered file to be
  // rejected as unreadable.
  tooManyClues[0x2E] = static_cast<char>(tooManyClues[0x2E] + 1);
  // Three cases are valid files with a foreign layout: a filled block, and a square holding three
  // letters. The rest are broken JSON, another puzzle kind, a width that no longer matches the
  // rows, a file cut to 60 bytes, the altered byte, and an empty file.
  const struct {
    const char* Name;
    QByteArray Bytes;
    QString Message;
  } cases[] = {
      {"blocked.ipuz", BuildIpuzFile(BlockedGrid()), ForeignLayoutText()},
      {"blocked.puz", BuildPuzFile(BlockedGrid()), ForeignLayoutText()},
      {"three letters.ipuz",
       BuildIpuzFile(Named(QStringLiteral("accented"))).replace("\"\u00c9\"", "\"ABC\""),
       ForeignLayoutText()},
      {"not json.ipuz", "{\"version\": ", kUnreadable},
      {"sudoku.ipuz", R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/sudoku#1"]})",
       kUnreadable},
      {"ragged.ipuz",
       BuildIpuzFile(Named(QStringLiteral("accented"))).replace("\"width\":6", "\"width\":7"),
       kUnreadable},
      {"cut short.puz", BuildPuzFile(Named(QStringLiteral("accented"))).left(60), kUnreadable},
      {"too many clues.puz", tooManyClues, kUnreadable},
      {"empty.puz", QByteArray(), kUnreadable},
  };
  // Kept so each failed read can be shown to leave the open puzzle's answers and title as they
  // were.
  const Crossword before = Puzzle;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompts.Calls.clear();
    QFile file(PathOf(c.Name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.Bytes);
    file.close();
    // The read targets the fixture's own Puzzle, so a failure must not disturb it. ShowMessages
    // then routes the result's messages to Prompts for the warning count.
    const CrosswordRead read = ReadCrosswordFile(PathOf(c.Name), Puzzle, LetterPairs(), 1252);
    ShowMessages(read.Result, Prompts);
    EXPECT_FALSE(read.Result.Succeeded());
    // A failed file must not be opened as a word list instead.
    EXPECT_FALSE(read.OpenedAsWordList);
    ExpectOnlyWarnings(c.Message, 1);
    EXPECT_EQ(Puzzle.AnswerText, before.AnswerText);
    EXPECT_EQ(Puzzle.CrosswordTitle, before.CrosswordTitle);
  }
}

}  // namespace
}  // namespace vantrel
