#include <vector>

#include "engine/Crossword.h"
#include "engine/LetterPairs.h"
#include "engine/TextTrim.h"
#include "files/CrosswordFile.h"
#include "files/CrosswordHeader.h"
#include "files/FileText.h"
#include "files/InterchangeFileReader.h"
#include "files/SavedWordPlacement.h"
#include "files/WordListFile.h"

namespace vantrel {

namespace {

// Below this a file is not a crossword the program made; above the other, no sensible one (the
// program makes at most 120), and refusing it keeps a hostile size from allocating the grid.
constexpr int MinimumGridSide = 5;
constexpr int MaximumGridSide = 1000;

struct SavedWord {
  QString Word;
  QString Clue;
  int X = 0;
  int Y = 0;
  int Direction = Across;
};

// The notices given so far, then the warning why the file was not loaded.
CrosswordRead NotLoaded(CommandStatus status, const QString& warning, CommandResult notices = {}) {
  notices.End(status, warning);
  return {std::move(notices)};
}

// Failed when the file could not be read, refused when a header value is no number.
CrosswordRead LoadProblem(CommandStatus status) {
  return NotLoaded(status, QStringLiteral("There was a problem loading the crossword.  This could "
                                          "be due to a corrupted file."));
}

CrosswordRead InvalidData(CommandResult notices = {}) {
  return NotLoaded(CommandStatus::Refused,
                   QStringLiteral("This crossword file contains invalid data, indicating that it "
                                  "was edited by hand.  VantrelCrossword cannot open malformed "
                                  "crosswords."),
                   std::move(notices));
}

// "WORD:  x, y:  clue". Nothing for a line the format skips: an answer that cleans to nothing,
// no second colon or comma, or a position that is not a whole number from 1 up.
std::optional<SavedWord> ParseWordLine(const QString& line, int direction) {
  const qsizetype colon = line.indexOf(u':');
  const qsizetype secondColon = colon < 0 ? -1 : line.indexOf(u':', colon + 1);
  if (secondColon < 0) return std::nullopt;
  const QString word = CleanWord(line.left(colon));
  const QString position = line.mid(colon + 1, secondColon - colon - 1);
  const qsizetype comma = position.indexOf(u',');
  if (word.isEmpty() || comma < 0) return std::nullopt;
  const std::optional<int> x = ParseWholeNumber(TrimSpaces(position.left(comma)));
  const std::optional<int> y = ParseWholeNumber(TrimSpaces(position.mid(comma + 1)));
  if (!x || !y || *x < 1 || *y < 1) return std::nullopt;
  QString clue = line.mid(secondColon + 1);
  clue.replace(u'\t', u' ');
  clue = TrimSpaces(clue);
  // An empty clue would look like a missing one to the rest of the program.
  if (clue.isEmpty()) clue = QStringLiteral(" ");
  return SavedWord{word, clue, *x, *y, direction};
}

// The word lines after the header; a line starting with "*" turns the following ones down.
std::vector<SavedWord> ParseBody(const QList<QStringView>& lines, qsizetype bodyStart) {
  std::vector<SavedWord> words;
  int direction = Across;
  for (qsizetype i = bodyStart; i < lines.size(); ++i) {
    const QString line = TrimSpaces(lines[i].toString());
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'*')) {
      direction = Down;
    } else if (std::optional<SavedWord> word = ParseWordLine(line, direction)) {
      words.push_back(std::move(*word));
    }
  }
  return words;
}

// The puzzle as the header describes it, before any word is placed. Author and copyright are
// the caller's unless the file names them.
Crossword PuzzleFromHeader(const CrosswordHeader& header, const Crossword& current) {
  Crossword puzzle;
  puzzle.CrosswordTitle = header.Title;
  puzzle.AuthorName = header.Author.value_or(current.AuthorName);
  puzzle.CopyrightText = header.Copyright.value_or(current.CopyrightText);
  puzzle.PuzzleCodePage = header.CodePage;
  puzzle.PuzzleRightToLeft = header.RightToLeft;
  puzzle.GridWidth = header.Width;
  puzzle.GridHeight = header.Height;
  puzzle.Words.WordListChanged = current.Words.WordListChanged;
  return puzzle;
}

// Rebuilds the saved layout; false when a word cannot be where the file puts it.
bool PlaceSavedWords(Crossword& puzzle, const std::vector<SavedWord>& saved) {
  for (const SavedWord& word : saved) puzzle.Words.AppendEntry({word.Word, word.Clue});
  RebuildWorkWords(puzzle, puzzle.Pairs);
  puzzle.Grid.MakeEmpty(puzzle.GridWidth, puzzle.GridHeight, 0);
  for (int index = 1; index <= static_cast<int>(saved.size()); ++index) {
    const SavedWord& word = saved[index - 1];
    // The file holds the mirrored layout of a right-to-left puzzle; unmirrored here, it comes
    // back exactly as saved when the puzzle is finished.
    const int x = puzzle.PuzzleRightToLeft ? puzzle.GridWidth - word.X + 1 : word.X;
    const QString& cells = puzzle.WorkWord(index).Word;
    if (!CanPlaceSavedWord(puzzle.Grid, cells, x, word.Y, word.Direction)) return false;
    puzzle.Grid.AddWordSlot();
    puzzle.Grid.PlaceWord(cells, index, x, word.Y, word.Direction);
  }
  return true;
}

// The letter pairs the file was saved with, which alone give every word the cells it had; the
// pairs in force would cut a word into other cells wherever the two settings differ, and its
// letters would collide with the words crossing it. The setting in force stays as it is.
LetterPairs PairsOfFile(const QString& combine, const LetterPairs& inForce) {
  LetterPairs filePairs;
  filePairs.ParseCombineSetting(
      LetterPairs::ValidateCombineSetting(combine) ? combine : inForce.CombineSetting());
  return filePairs;
}

bool EndsWithWordListExtension(const QString& path) {
  return path.endsWith(QLatin1StringView(".vwl"), Qt::CaseInsensitive);
}

}  // namespace

CommandMessage OpenedAsWordListNotice() {
  return {QStringLiteral("The file you have opened is a word list, not a completed puzzle.  "
                         "VantrelCrossword has started a new puzzle for you using this word "
                         "list."),
          PromptIcon::Information};
}

CrosswordRead ReadCrosswordFile(const QString& path, Crossword& puzzle, const LetterPairs& pairs,
                                int fallbackCodePage) {
  if (IsInterchangeFile(path)) return ReadInterchangeFile(path, puzzle);
  const FileBytes file = ReadFileBytes(path);
  if (file.Result == FileBytes::Outcome::TooLarge) {
    return NotLoaded(CommandStatus::Failed, FileTooLargeText());
  }
  if (file.Result != FileBytes::Outcome::Read) return LoadProblem(CommandStatus::Failed);
  const QString text = DecodeCrosswordFile(file.Bytes, fallbackCodePage);
  const QList<QStringView> lines = SplitLines(text);
  const std::optional<CrosswordHeader> header = ParseCrosswordHeader(lines);
  if (!header) return LoadProblem(CommandStatus::Refused);
  Crossword loaded = PuzzleFromHeader(*header, puzzle);

  if (header->Width < MinimumGridSide || header->Height < MinimumGridSide) {
    if (!EndsWithWordListExtension(path)) return InvalidData();
    // Whatever the word list yields, the user now has a new puzzle made from it.
    puzzle = std::move(loaded);
    return {ReadWordListFile(path, false, puzzle, pairs, fallbackCodePage), true};
  }
  if (header->Width > MaximumGridSide || header->Height > MaximumGridSide) return InvalidData();
  CommandResult notices;
  if (header->Combine != pairs.CombineSetting()) {
    notices.Tell(QStringLiteral("This crossword was created on a system with different language "
                                "settings than your computer, and may not display properly."),
                 PromptIcon::Information);
  }
  const std::vector<SavedWord> saved = ParseBody(lines, header->BodyStart);
  loaded.Pairs = PairsOfFile(header->Combine, pairs);
  if (!PlaceSavedWords(loaded, saved)) return InvalidData(std::move(notices));
  if (loaded.Words.WordCount() < 2) {
    return NotLoaded(CommandStatus::Refused,
                     QStringLiteral("This crossword file does not contain enough words to make a "
                                    "puzzle, indicating that it was edited by hand.  "
                                    "VantrelCrossword cannot open malformed crosswords."),
                     std::move(notices));
  }
  FinishCrossword(loaded);
  puzzle = std::move(loaded);
  return {std::move(notices)};
}

}  // namespace vantrel
