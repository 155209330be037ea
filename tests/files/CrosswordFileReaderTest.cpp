/*
 * Tests for ReadCrosswordFile on puzzle files made of key lines, then "*" section lines, then word
 * lines that give the word, column, row and clue. Read turns each call into a ReadOutcome with one
 * of three endings, the puzzle the read left behind, and the messages the user would see;
 * ReadBytes first writes the bytes to a temporary folder. ExpectRefused passes in a marked puzzle
 * and checks that a refusal leaves every part of it as it was; most of the error tests rely on it.
 * The test support headers provide saved fixture puzzles and text descriptions used for
 * comparison.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "CrosswordTestPuzzles.h"
#include "FileMessages.h"
#include "FilesTestSupport.h"
#include "PuzzleBuilder.h"
#include "engine/Generator.h"
#include "files/CrosswordFile.h"
#include "files/FileText.h"

namespace vantrel {
namespace {

using testing::DescribePuzzle;
using testing::Entries;
using testing::Shown;
using testing::TestFolder;
using namespace testing::messages;

// Each line ends in CR LF, as the saved fixture does; WithLineEnds can change the endings
// afterwards.
QByteArray Lines(std::initializer_list<const char*> lines) {
  QByteArray bytes;
  for (const char* line : lines) bytes += QByteArray(line) + "\r\n";
  return bytes;
}

// A valid two-word puzzle after the given header lines.
QByteArray WithHeader(std::initializer_list<const char*> header) {
  // CAT across and CAR down both start at 2, 2 and share the C.
  return Lines(header) +
         Lines({"* Across words", "CAT:  2, 2:  A pet", "* Down words", "CAR:  2, 2:  Drives"});
}

// A valid header and CAT across at 2, 2 before the given word lines.
QByteArray WithWords(std::initializer_list<const char*> words) {
  // The across section stays open, so added lines count as across words until a "* Down words"
  // line.
  return Lines({"Width:  8", "Height:  6", "* Across words", "CAT:  2, 2:  A pet"}) + Lines(words);
}

// The three ways a read ends for the window.
enum class Ending { Loaded, NotLoaded, OpenedAsWordList };

// Puzzle is the caller's puzzle as the read left it, whether changed or not.
struct ReadOutcome {
  Ending Result;
  Crossword Puzzle;
  QStringList Messages;
};

// The puzzle is taken by value and moved into the outcome. 1252 is passed as the locale code page.
ReadOutcome Read(const QString& path, Crossword puzzle, const LetterPairs& pairs = LetterPairs()) {
  const CrosswordRead read = ReadCrosswordFile(path, puzzle, pairs, 1252);
  // Opening as a word list is tested first, because that ending can also carry a message, as the
  // empty word list shows.
  const Ending ending = read.OpenedAsWordList     ? Ending::OpenedAsWordList
                        : read.Result.Succeeded() ? Ending::Loaded
                                                  : Ending::NotLoaded;
  return {ending, std::move(puzzle), Shown(read.Result)};
}

ReadOutcome ReadBytes(const QByteArray& bytes, const LetterPairs& pairs = LetterPairs(),
                      const QString& fileName = QStringLiteral("puzzle.vcw")) {
  TestFolder folder;
  return Read(folder.Write(fileName, bytes), Crossword(), pairs);
}

// The file must be refused with exactly these messages, leaving the caller's puzzle as it was.
void ExpectRefused(const QString& path, const QStringList& messages) {
  // The puzzle is marked in ways a read would overwrite: a distinct author and WordListChanged
  // set. Any partial update then shows in the comparisons below.
  Crossword before = testing::PetsPuzzle();
  before.AuthorName = QStringLiteral("Kept");
  before.Words.WordListChanged = true;

  const ReadOutcome outcome = Read(path, before);

  EXPECT_EQ(outcome.Result, Ending::NotLoaded);
  EXPECT_EQ(outcome.Messages, messages);
  EXPECT_EQ(DescribePuzzle(outcome.Puzzle), DescribePuzzle(before));
  EXPECT_EQ(Entries(outcome.Puzzle.Words), Entries(before.Words));
  EXPECT_EQ(outcome.Puzzle.PuzzleSignature, before.PuzzleSignature);
  EXPECT_TRUE(outcome.Puzzle.Words.WordListChanged);
}

void ExpectRefused(const QByteArray& bytes, const QStringList& messages,
                   const QString& fileName = QStringLiteral("puzzle.vcw")) {
  TestFolder folder;
  ExpectRefused(folder.Write(fileName, bytes), messages);
}

TEST(CrosswordFileReader, ASavedPuzzleOpensAsItWasSaved) {
  const testing::PuzzleCase cases[] = {
      {"plain", testing::PetsPuzzle(), LetterPairs()},
      {"right to left with letter pairs", testing::DutchPuzzle(), testing::DutchPairs()},
      {"Greek", testing::GreekPuzzle(), LetterPairs()},
      {"Cyrillic", testing::CyrillicPuzzle(), LetterPairs()},
  };
  for (const testing::PuzzleCase& test : cases) {
    SCOPED_TRACE(test.Name);
    // The code page of the user's locale (1252 in the tests) must not decide how the Greek and
    // Cyrillic texts are written and read back.
    const testing::SavedCrossword saved(test.Puzzle);
    ASSERT_TRUE(saved.Written());

    // The pairs given to the read are the ones the puzzle was made with.
    const ReadOutcome outcome = Read(saved.Path(), Crossword(), test.Pairs);

    EXPECT_EQ(outcome.Result, Ending::Loaded);
    EXPECT_TRUE(outcome.Messages.isEmpty());
    const Crossword& loaded = outcome.Puzzle;
    QStringList expected = DescribePuzzle(test.Puzzle);
    // A saved empty clue comes back as one space.
    expected.replaceInStrings(QStringLiteral("TOE ()"), QStringLiteral("TOE ( )"));
    EXPECT_EQ(DescribePuzzle(loaded), expected);
    // Every word is placed, and the stored signature equals one built afresh from the loaded
    // puzzle.
    EXPECT_EQ(loaded.Grid.PlacedCount(), loaded.Words.WordCount());
    EXPECT_EQ(loaded.Grid.UnplacedCount(), 0);
    EXPECT_EQ(loaded.PuzzleSignature, MakePuzzleSignature(loaded));
    for (int i = 1; i <= loaded.Words.WordCount(); ++i) {
      // WorkWord holds the entry's word after CombinePairs with this case's pairs.
      EXPECT_EQ(loaded.WorkWord(i).Word,
                test.Pairs.CombinePairs(loaded.Words.Entry(i).Word, false));
      EXPECT_TRUE(loaded.Grid.WordUsed(i));
    }
  }
}

TEST(CrosswordFileReader, LineBreaksWithinAClueComeBackAsSpaces) {
  // Clues holding LF, CR LF and trailing breaks are saved. Each inner break comes back as one
  // space, and trailing ones are gone.
  const testing::SavedCrossword saved(testing::MakeFinishedPuzzle(
      6, 5, {{"CAT", "Line\nfeeds\n", 1, 1, Across}, {"CAR", "Carriage\r\nreturns\r", 1, 1, Down}},
      LetterPairs()));
  ASSERT_TRUE(saved.Written());

  const ReadOutcome outcome = Read(saved.Path(), Crossword());

  ASSERT_EQ(outcome.Result, Ending::Loaded);
  EXPECT_EQ(Entries(outcome.Puzzle.Words), (QStringList{"CAT=Line feeds", "CAR=Carriage returns"}));
}

// The file with its lines ended otherwise: by LF, by CR, or by each of the three in turn.
QByteArray WithLineEnds(const QByteArray& crLfFile, const QList<QByteArray>& lineEnds) {
  // Splitting on LF leaves a trailing CR on each CR LF line. Only such lines get a new ending,
  // picked in turn by line index, so "mixed" cycles LF, CR, CR LF. The piece after the final LF
  // has no CR and is kept as it is.
  const QList<QByteArray> lines = crLfFile.split('\n');
  QByteArray file;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    file +=
        lines[i].endsWith('\r') ? lines[i].chopped(1) + lineEnds[i % lineEnds.size()] : lines[i];
  }
  return file;
}

const std::pair<const char*, QList<QByteArray>> kOtherLineEnds[] = {
    {"LF", {"\n"}},
    {"CR", {"\r"}},
    {"mixed", {"\n", "\r", "\r\n"}},
};

// The CR LF file is read first as the reference. Each rewritten file must load with no message and
// give the same puzzle and entries.
TEST(CrosswordFileReader, AFileWithOtherLineEndsReadsLikeItsCrLfTwin) {
  const QByteArray crLf = testing::FixtureBytes("pets.vcw");
  ASSERT_TRUE(crLf.contains("\r\n"));
  const ReadOutcome twin = ReadBytes(crLf);
  ASSERT_EQ(twin.Result, Ending::Loaded);
  for (const auto& [name, lineEnds] : kOtherLineEnds) {
    SCOPED_TRACE(name);
    const ReadOutcome outcome = ReadBytes(WithLineEnds(crLf, lineEnds));

    EXPECT_EQ(outcome.Result, Ending::Loaded);
    EXPECT_EQ(outcome.Messages, QStringList());
    EXPECT_EQ(DescribePuzzle(outcome.Puzzle), DescribePuzzle(twin.Puzzle));
    EXPECT_EQ(Entries(outcome.Puzzle.Words), Entries(twin.Puzzle.Words));
  }
}

TEST(CrosswordFileReader, ADamagedFileIsRefusedWhateverItsLineEnds) {
  // One damaged file for each refusal message, so every refusal path meets every kind of line
  // ending.
  const std::pair<QByteArray, QString> damaged[] = {
      {WithHeader({"Width:  4", "Height:  6"}), InvalidData},
      {WithWords({"DOG:  7, 4:  Runs to column 9"}), InvalidData},
      {WithHeader({"Width:  8", "Height:  6", "CodePage:  Greek"}), LoadProblem},
      {Lines({"Width:  8", "Height:  6", "* Across words", "CAT:  2, 2:  Alone"}), NotEnoughWords},
  };
  for (const auto& [name, lineEnds] : kOtherLineEnds) {
    for (const auto& [bytes, message] : damaged) {
      SCOPED_TRACE(std::string(name) + ": " + message.toStdString());
      ExpectRefused(WithLineEnds(bytes, lineEnds), {message});
    }
  }
}

// The entries keep file order, and TOE's empty clue comes back as one space. The signature gives
// number and word for each entry, then width and height: 1CAT2RYE3CAR4TOE;8;6.
TEST(CrosswordFileReader, LeavesOutUnplacedWordsAndKeepsFileOrder) {
  const ReadOutcome outcome =
      Read(QStringLiteral(VANTREL_TEST_DATA_DIR "/files/pets.vcw"), Crossword());

  ASSERT_EQ(outcome.Result, Ending::Loaded);
  EXPECT_EQ(Entries(outcome.Puzzle.Words),
            (QStringList{"CAT=A small pet", "RYE=A grain", "CAR=Drives on roads", "TOE= "}));
  EXPECT_EQ(outcome.Puzzle.PuzzleSignature, "1CAT2RYE3CAR4TOE;8;6");
}

// Keys match case-blind at the start of a line. A later key wins, so Width 5 and then 8 gives 8.
// Values are trimmed, an empty Author value gives an empty author, and comments and unknown keys
// are passed over.
TEST(CrosswordFileReader, ReadsHeaderKeysAtTheStartOfTheLineInAnyCase) {
  const ReadOutcome outcome =
      ReadBytes(WithHeader({"; a comment", "title:  Lower case", "WIDTH:  5", "hEiGhT:  6",
                            "Width:  8", "Author:", "cOpYrIgHt:   (c) Ann  ", "CodePage:  0",
                            "Unknown:  ignored", "rightToLeft:  false"}));

  ASSERT_EQ(outcome.Result, Ending::Loaded);
  EXPECT_EQ(outcome.Puzzle.CrosswordTitle, "Lower case");
  EXPECT_EQ(outcome.Puzzle.GridWidth, 8);
  EXPECT_EQ(outcome.Puzzle.GridHeight, 6);
  EXPECT_EQ(outcome.Puzzle.AuthorName, "");
  EXPECT_EQ(outcome.Puzzle.CopyrightText, "(c) Ann");
  EXPECT_EQ(outcome.Puzzle.PuzzleCodePage, 0);
  EXPECT_FALSE(outcome.Puzzle.PuzzleRightToLeft);
}

// A leading space stops the line counting as the Width key, and the file is then refused as
// invalid data.
TEST(CrosswordFileReader, AKeyAfterASpaceIsNoKey) {
  ExpectRefused(WithHeader({" Width:  8", "Height:  6"}), {InvalidData});
}

TEST(CrosswordFileReader, KeepsAuthorAndCopyrightUnlessTheFileHasThem) {
  Crossword current;
  current.AuthorName = QStringLiteral("Current author");
  current.CopyrightText = QStringLiteral("Current copyright");
  TestFolder folder;

  const ReadOutcome without =
      Read(folder.Write("without.vcw", WithHeader({"Width:  8", "Height:  6"})), current);
  const ReadOutcome with = Read(
      folder.Write("with.vcw",
                   WithHeader({"Width:  8", "Height:  6", "Author:  Ann", "Copyright:  Ann's"})),
      current);

  EXPECT_EQ(without.Puzzle.AuthorName, "Current author");
  EXPECT_EQ(without.Puzzle.CopyrightText, "Current copyright");
  EXPECT_EQ(with.Puzzle.AuthorName, "Ann");
  EXPECT_EQ(with.Puzzle.CopyrightText, "Ann's");
}

TEST(CrosswordFileReader, ReadsTruthValuesForRightToLeft) {
  // Truth words are read case-blind, and any nonzero number reads as true, so -1 counts as well as
  // 1.
  const std::pair<const char*, bool> cases[] = {
      {"RightToLeft:  True", true}, {"RightToLeft:  FALSE", false}, {"RightToLeft:  1", true},
      {"RightToLeft:  -1", true},   {"RightToLeft:  0", false},
  };
  for (const auto& [line, rightToLeft] : cases) {
    SCOPED_TRACE(line);
    // Across words run left from X in a right-to-left file; these fit either way.
    const ReadOutcome outcome =
        ReadBytes(Lines({"Width:  8", "Height:  6", line, "* Across words", "CAT:  4, 2:  A pet",
                         "* Down words", "CAR:  4, 2:  Drives"}));

    ASSERT_EQ(outcome.Result, Ending::Loaded);
    EXPECT_EQ(outcome.Puzzle.PuzzleRightToLeft, rightToLeft);
  }
}

TEST(CrosswordFileReader, ReadsTheWordLines) {
  // Blank lines and indented comments are skipped. Word lines are trimmed around each part, a tab
  // inside a clue becomes a space, and a clue may hold more colons. A repeated "*" line keeps the
  // down direction, and an empty clue comes back as one space. The final line, which lacks a
  // second colon, adds no word.
  const ReadOutcome outcome = ReadBytes(WithWords(
      {"", "   ; indented comment", "  RYE:  2, 4  :\tA\tgrain\t ", "* Down words", "* Still down",
       "CAR: 2 ,2:  Drives: on roads", "TOE:  4, 2:", "", "too late:  9, 9"}));

  ASSERT_EQ(outcome.Result, Ending::Loaded);
  EXPECT_EQ(Entries(outcome.Puzzle.Words),
            (QStringList{"CAT=A pet", "RYE=A grain", "CAR=Drives: on roads", "TOE= "}));
  // Placed lists column, row, direction and entry number, in file order.
  EXPECT_EQ(outcome.Puzzle.Grid.Placed(),
            (std::vector<PlacedWord>{
                {2, 2, Across, 1}, {2, 4, Across, 2}, {2, 2, Down, 3}, {4, 2, Down, 4}}));
}

// Each bad line is skipped rather than refusing the file. With only CAT left, the file lacks
// words, so NotEnoughWords is the only message.
TEST(CrosswordFileReader, SkipsUnusableWordLinesAndThenLacksWords) {
  const char* unusable[] = {
      "DOG:  0, 1:  X is 0",           "DOG:  1, 0:  Y is 0",
      "DOG:  1 1:  no comma",          "DOG:  1, 1  no second colon",
      "DOG:  a, 1:  X not a number",   "DOG:  1, 1.5:  Y not whole",
      "DOG:  -3, 1:  X below 1",       "DOG:  99999999999, 1:  X beyond any number",
      "?!:  1, 1:  cleans to nothing", "DOG",
  };
  for (const char* line : unusable) {
    SCOPED_TRACE(line);
    ExpectRefused(WithWords({line}), {NotEnoughWords});
  }
}

// The warning appears whenever the file's Combine line, matched case-blind, differs from the
// user's setting, including when only one side has pairs. The user's setting itself is never
// changed by the read.
TEST(CrosswordFileReader, WarnsWhenTheLetterPairsDiffer) {
  struct Case {
    const char* CombineLine;
    const char* Setting;
    bool Warns;
  };
  const Case cases[] = {
      {nullptr, "", false},          {nullptr, "IJ", true},      {"Combine:  IJ", "IJ", false},
      {"combine:  ij", "IJ", false}, {"Combine:  IJ", "", true}, {"Combine:  IJ LL", "IJ", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.CombineLine ? test.CombineLine : "no Combine line") + " with " +
                 test.Setting);
    LetterPairs pairs;
    pairs.ParseCombineSetting(test.Setting);
    const QByteArray bytes = test.CombineLine
                                 ? WithHeader({"Width:  8", "Height:  6", test.CombineLine})
                                 : WithHeader({"Width:  8", "Height:  6"});

    const ReadOutcome outcome = ReadBytes(bytes, pairs);

    EXPECT_EQ(outcome.Result, Ending::Loaded);
    EXPECT_EQ(outcome.Messages, test.Warns ? QStringList{OtherLanguageSettings} : QStringList());
    EXPECT_EQ(pairs.CombineSetting(), test.Setting);
  }
}

TEST(CrosswordFileReader, LaysWordsOutWithThePairsTheFileWasSavedWith) {
  // BIJ crosses JAS on the J; with the pair IJ in force, IJ would be a single cell and BIJ would
  // end on the A of JAS.
  const QByteArray withoutPairs = WithHeader({"Width:  8", "Height:  6"})
                                      .replace("CAT:  2, 2:  A pet", "BIJ:  1, 1:  By")
                                      .replace("CAR:  2, 2:  Drives", "JAS:  3, 1:  Coat");
  // Opened with Dutch pairs in force, the file is still laid out letter by letter, so BIJ and JAS
  // share one J cell.
  const ReadOutcome opened = ReadBytes(withoutPairs, testing::DutchPairs());

  ASSERT_EQ(opened.Result, Ending::Loaded);
  EXPECT_EQ(opened.Messages, QStringList{OtherLanguageSettings});
  EXPECT_EQ(opened.Puzzle.AnswerText, "BIJAS");

  // This is the reverse case: a puzzle saved with Dutch pairs and read with none keeps its layout
  // and warns.
  TestFolder folder;
  ASSERT_TRUE(
      WriteCrosswordFile(folder.Path("dutch.vcw"), testing::DutchPuzzle(), 1252).Succeeded());
  const ReadOutcome dutch = Read(folder.Path("dutch.vcw"), Crossword(), LetterPairs());

  ASSERT_EQ(dutch.Result, Ending::Loaded);
  EXPECT_EQ(dutch.Messages, QStringList{OtherLanguageSettings});
  EXPECT_EQ(DescribePuzzle(dutch.Puzzle), DescribePuzzle(testing::DutchPuzzle()));
}

TEST(CrosswordFileReader, APuzzleMadeWithPairsReopensAfterTheSettingIsCleared) {
  // Generated while IJ is combined: IJS takes two cells.
  Crossword puzzle;
  puzzle.GridWidth = 7;
  puzzle.GridHeight = 7;
  puzzle.Words.AppendEntry({"IJS", "Frozen water"});
  puzzle.Words.AppendEntry({"SEA", "Salt water"});
  RandomGenerator random(3);
  // Generating with the IJ pair makes IJS take two cells.
  ASSERT_TRUE(
      GenerateAttempt(puzzle, 1, testing::DutchPairs(), {}, PuzzleLanguage{1252, false}, random));
  FinishCrossword(puzzle);
  ASSERT_EQ(puzzle.Grid.PlacedCount(), 2);

  // The user then clears the pairs before saving and reopening.
  const testing::SavedCrossword saved(puzzle);
  ASSERT_TRUE(saved.Written());
  // The saved file records the pairs it was made with.
  EXPECT_TRUE(saved.Bytes().contains("\r\nCombine:  IJ\r\n"));
  const ReadOutcome reopened = Read(saved.Path(), Crossword(), LetterPairs());

  ASSERT_EQ(reopened.Result, Ending::Loaded);
  EXPECT_EQ(reopened.Messages, QStringList{OtherLanguageSettings});
  EXPECT_EQ(reopened.Puzzle.AnswerText, puzzle.AnswerText);
  EXPECT_EQ(DescribePuzzle(reopened.Puzzle), DescribePuzzle(puzzle));
  // The read puts the file's pair setting into the loaded puzzle, so the layout still makes sense.
  EXPECT_EQ(reopened.Puzzle.Pairs.CombineSetting(), "IJ");
}

// A file with a .VWL extension, in upper case here, opens as the word list of a new puzzle instead
// of failing. Words, title, code page, grid, numbering and answer start fresh, while the author is
// kept.
TEST(CrosswordFileReader, TakesAWordListForANewPuzzle) {
  TestFolder folder;
  Crossword current = testing::PetsPuzzle();
  current.AuthorName = QStringLiteral("Kept");
  current.Words.WordListChanged = true;

  const ReadOutcome outcome =
      Read(folder.Write("words.VWL", "; A word list\r\nEMU:  Bird\r\nELK: Deer\r\n"), current);

  EXPECT_EQ(outcome.Result, Ending::OpenedAsWordList);
  // The caller tells the user once the word list page is up.
  EXPECT_EQ(outcome.Messages, QStringList());
  const Crossword& puzzle = outcome.Puzzle;
  EXPECT_EQ(Entries(puzzle.Words), (QStringList{"EMU=Bird", "ELK=Deer"}));
  EXPECT_FALSE(puzzle.Words.WordListChanged);
  EXPECT_EQ(puzzle.CrosswordTitle, "");
  EXPECT_EQ(puzzle.AuthorName, "Kept");
  EXPECT_EQ(puzzle.PuzzleCodePage, -1);
  EXPECT_EQ(puzzle.GridWidth, 0);
  EXPECT_EQ(puzzle.Grid.PlacedCount(), 0);
  EXPECT_EQ(puzzle.NumberCount(), 0);
  EXPECT_EQ(puzzle.AnswerText, "");
  // The earlier puzzle's signature would let the wizard skip generating the new one.
  EXPECT_EQ(puzzle.PuzzleSignature, "");
}

// Even with no valid words the ending is a word-list opening, and NoValidWords is returned as the
// message.
TEST(CrosswordFileReader, AnEmptyWordListStillStartsANewPuzzle) {
  TestFolder folder;

  const ReadOutcome outcome =
      Read(folder.Write("empty.vwl", "; nothing\r\n"), testing::PetsPuzzle());

  EXPECT_EQ(outcome.Result, Ending::OpenedAsWordList);
  EXPECT_EQ(outcome.Messages, QStringList{NoValidWords});
  EXPECT_EQ(outcome.Puzzle.Words.WordCount(), 0);
}

TEST(CrosswordFileReader, TellsThatAWordListStartedANewPuzzle) {
  CommandResult shown;
  shown.Tell(OpenedAsWordListNotice().Text, OpenedAsWordListNotice().Icon);
  EXPECT_EQ(Shown(shown), QStringList{OpenedWordList});
}

// A .txt file of word lines is refused rather than taken as a word list. So are the 4-wide and
// 4-high grids, and files with fewer than two words.
TEST(CrosswordFileReader, RefusesFilesThatAreNoCrosswords) {
  ExpectRefused(QByteArray("EMU:  Bird\r\nELK:  Deer\r\n"), {InvalidData},
                QStringLiteral("words.txt"));
  ExpectRefused(WithHeader({"Width:  4", "Height:  6"}), {InvalidData});
  ExpectRefused(WithHeader({"Width:  8", "Height:  4"}), {InvalidData});
  ExpectRefused(Lines({"Width:  8", "Height:  6", "* Across words", "CAT:  2, 2:  Alone"}),
                {NotEnoughWords});
  ExpectRefused(Lines({"Width:  8", "Height:  6"}), {NotEnoughWords});
}

// A header value that should be a number or a truth value but is not gives LoadProblem; layout
// faults give InvalidData instead.
TEST(CrosswordFileReader, RefusesHeaderValuesThatAreNotNumbers) {
  const char* lines[] = {
      "Width:  twelve",      "Height:  6.5",     "Width:",
      "Width:  99999999999", "CodePage:  Greek", "RightToLeft:  maybe",
      "RightToLeft:  nan",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    ExpectRefused(WithHeader({"Width:  8", "Height:  6", line}), {LoadProblem});
  }
}

// The 1000 by 1000 grid loads, while a width of 1001 or a height at the largest int is refused.
TEST(CrosswordFileReader, RefusesGridsFarBeyondAnyPuzzle) {
  ExpectRefused(WithHeader({"Width:  1001", "Height:  6"}), {InvalidData});
  ExpectRefused(WithHeader({"Width:  8", "Height:  2147483647"}), {InvalidData});
  EXPECT_EQ(ReadBytes(WithHeader({"Width:  1000", "Height:  1000"})).Result, Ending::Loaded);
}

// Against CAT at 2, 2 across (C, A, T in columns 2 to 4), each word breaks the layout. It goes
// past an edge, or its end overflows an int. It lies over a different letter or over a word of the
// same direction. It touches another word end to end, or starts in the cell after T or right under
// A.
TEST(CrosswordFileReader, RefusesWordsThatCannotBeWhereTheFileSays) {
  const std::pair<const char*, QByteArray> cases[] = {
      {"beyond the right edge", WithWords({"DOG:  7, 4:  Runs to column 9"})},
      {"beyond the bottom", WithWords({"* Down words", "DOG:  7, 5:  Runs to row 7"})},
      {"far beyond", WithWords({"DOG:  2000000000, 1:  Ends beyond any number"})},
      {"on another letter", WithWords({"* Down words", "DOG:  3, 1:  D over A"})},
      {"through a word of its own direction", WithWords({"ATE:  3, 2:  Same letters"})},
      {"running on from another word", WithWords({"DOG:  5, 2:  Starts after CAT"})},
      {"ending where a later word begins", WithWords({"DOG:  1, 3:  x", "ELK:  4, 3:  x"})},
      {"ending where an earlier word begins", WithWords({"ELK:  4, 3:  x", "DOG:  1, 3:  x"})},
      {"down onto the cell after a word", WithWords({"* Down words", "SO:  5, 1:  Touches T"})},
      {"down from right under a letter", WithWords({"* Down words", "SO:  3, 3:  Under A"})},
      {"right to left beyond the left edge",
       Lines({"Width:  8", "Height:  6", "RightToLeft:  True", "* Across words", "CAT:  9, 2:  x",
              "DOG:  4, 4:  x"})},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    ExpectRefused(bytes, {InvalidData});
  }
}

TEST(CrosswordFileReader, RefusesFilesItCannotRead) {
  TestFolder folder;
  ASSERT_TRUE(QDir(folder.Path(".")).mkdir("folder.vcw"));
  // Building the array with sizeof binary - 1 keeps the embedded NUL, which a plain C string would
  // cut off, and drops only the final terminator.
  const char binary[] = "Width:  8\r\nHeight:  6\r\n\0\x01\x02\x03* Across words\r\n";
  const QByteArray line = "CAT:  2, 2:  A pet\r\n";
  const QString files[] = {
      folder.Path("missing.vcw"),
      folder.Path("folder.vcw"),
      folder.Write("binary.vcw", QByteArray(binary, sizeof binary - 1)),
      folder.Write("huge.vcw", WithHeader({"Width:  8", "Height:  6"}) +
                                   line.repeated(MaximumFileSize / line.size() + 1)),
  };
  for (const QString& path : files) {
    SCOPED_TRACE(path.toStdString());
    // A missing file, a folder and a file with control bytes all give LoadProblem; only the
    // oversized file gets FileTooLarge.
    ExpectRefused(path, {path.endsWith("huge.vcw") ? FileTooLarge : LoadProblem});
  }
}

// Every prefix of a valid file either loads cleanly with at least two words or fails with one
// known message. A failure leaves the caller's puzzle untouched, so nothing is ever half read.
TEST(CrosswordFileReader, ATruncatedFileNeverHalfReplacesThePuzzle) {
  const QByteArray whole = testing::FixtureBytes("pets.vcw");
  const QStringList knownFailures{LoadProblem, InvalidData, NotEnoughWords};
  TestFolder folder;
  for (qsizetype size = 0; size < whole.size(); ++size) {
    SCOPED_TRACE(size);
    Crossword before = testing::PetsPuzzle();
    before.CrosswordTitle = QStringLiteral("Before");
    const ReadOutcome outcome = Read(folder.Write("cut.vcw", whole.left(size)), before);
    if (outcome.Result == Ending::Loaded) {
      EXPECT_TRUE(outcome.Messages.isEmpty());
      EXPECT_GE(outcome.Puzzle.Words.WordCount(), 2);
    } else {
      ASSERT_EQ(outcome.Result, Ending::NotLoaded);
      ASSERT_EQ(outcome.Messages.size(), 1);
      EXPECT_TRUE(knownFailures.contains(outcome.Messages.front()));
      EXPECT_EQ(DescribePuzzle(outcome.Puzzle), DescribePuzzle(before));
    }
  }
}

// Greek text in UTF-8 bytes comes through unchanged even though 1252 is the locale code page, and
// "* Across" and "* Down" are enough as section lines.
TEST(CrosswordFileReader, TakesUtf8ForWhatItIs) {
  const ReadOutcome outcome = ReadBytes(
      QStringLiteral("Title:  Ζώα\r\nWidth:  6\r\nHeight:  5\r\nCodePage:  0\r\n* Across\r\n"
                     "ΓΑΤΑ:  1, 2:  γάτα\r\n* Down\r\nΤΟΣΟ:  3, 2:  Τόσο\r\n")
          .toUtf8());

  ASSERT_EQ(outcome.Result, Ending::Loaded);
  EXPECT_EQ(outcome.Puzzle.CrosswordTitle, QStringLiteral("Ζώα"));
  EXPECT_EQ(Entries(outcome.Puzzle.Words),
            (QStringList{QStringLiteral("ΓΑΤΑ=γάτα"), QStringLiteral("ΤΟΣΟ=Τόσο")}));
}

}  // namespace
}  // namespace vantrel
