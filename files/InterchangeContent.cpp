#include "files/InterchangeContent.h"

#include <QStringList>
#include <algorithm>
#include <map>

#include "engine/Crossword.h"
#include "engine/LetterPairs.h"
#include "files/SavedWordPlacement.h"

namespace vantrel {
namespace {

// A grid smaller than this is not read back from a crossword file; the used area is placed in
// one at least this large, so that a puzzle opened here can be saved and opened again.
constexpr int kSmallestGrid = 5;

struct ReadWord {
  WordEntry Entry;
  int X = 0;  // from 0
  int Y = 0;
  WordDirection Direction = Across;
  int Length = 0;
};

bool IsPairLetter(QChar c) { return c >= u'A' && c <= u'Z'; }

QString UpperCased(const QString& text) {
  QString upper = text;
  for (QChar& c : upper) c = c.toUpper();
  return upper;
}

// The letter pairs the grid's squares hold, as a "Combine characters" setting; nothing when a
// square holds more than a pair of the letters A to Z.
std::optional<QString> PairsOf(const InterchangeContent& content) {
  QStringList pairs;
  for (const QString& square : content.Squares) {
    const QString upper = UpperCased(square);
    if (upper.size() <= 1) continue;
    if (upper.size() > 2 || !IsPairLetter(upper[0]) || !IsPairLetter(upper[1])) {
      return std::nullopt;
    }
    if (!pairs.contains(upper)) pairs << upper;
  }
  pairs.sort();
  return pairs.join(u' ');
}

std::optional<ReadWord> WordOfClue(const InterchangeContent& content,
                                   const std::map<int, std::size_t>& squareOfNumber,
                                   const InterchangeClue& clue) {
  const auto start = squareOfNumber.find(clue.Number);
  if (start == squareOfNumber.end()) return std::nullopt;
  ReadWord word;
  word.X = static_cast<int>(start->second) % content.Width;
  word.Y = static_cast<int>(start->second) / content.Width;
  word.Direction = clue.Direction;
  // An empty clue would look like a missing one to the rest of the program.
  word.Entry.Clue = clue.Clue.trimmed().isEmpty() ? QStringLiteral(" ") : clue.Clue;
  int x = word.X;
  int y = word.Y;
  while (x < content.Width && y < content.Height) {
    const QString& square = content.Squares[static_cast<std::size_t>(y) * content.Width + x];
    if (square.isEmpty()) break;
    word.Entry.Word += UpperCased(square);
    ++word.Length;
    (clue.Direction == Across ? x : y) += 1;
  }
  if (word.Length == 0) return std::nullopt;
  return word;
}

// This program lays out words that never touch side by side: every square is in a word, two
// squares next to each other belong to one word running their way, and no four squares form a
// block.
bool FollowsLayoutRules(const InterchangeContent& content, const Layout& grid) {
  const auto code = [&](int x, int y) { return grid.Occupancy(x + 1, y + 1); };
  const auto used = [&](int x, int y) {
    return code(x, y) != EmptyCell && code(x, y) != BlockedCell;
  };
  for (int y = 0; y < content.Height; ++y) {
    for (int x = 0; x < content.Width; ++x) {
      if (used(x, y) ==
          content.Squares[static_cast<std::size_t>(y) * content.Width + x].isEmpty()) {
        return false;
      }
      if (!used(x, y)) continue;
      if (used(x + 1, y) && ((code(x, y) & Across) == 0 || (code(x + 1, y) & Across) == 0)) {
        return false;
      }
      if (used(x, y + 1) && ((code(x, y) & Down) == 0 || (code(x, y + 1) & Down) == 0)) {
        return false;
      }
      if (used(x + 1, y) && used(x, y + 1) && used(x + 1, y + 1)) return false;
    }
  }
  return true;
}

}  // namespace

QString ForeignLayoutText() {
  return QStringLiteral(
      "VantrelCrossword cannot open this puzzle: its grid does not follow the way VantrelCrossword "
      "lays out crosswords (words that touch side by side, letters outside every word, or more "
      "than two letters in one square).  The file was not changed.");
}

std::optional<QString> PuzzleFromInterchange(const InterchangeContent& content, Crossword& puzzle) {
  const std::optional<QString> combine = PairsOf(content);
  if (!combine) return ForeignLayoutText();
  std::map<int, std::size_t> squareOfNumber;
  for (std::size_t i = 0; i < content.Numbers.size(); ++i) {
    if (content.Numbers[i] > 0) squareOfNumber.emplace(content.Numbers[i], i);
  }
  std::vector<ReadWord> words;
  for (const InterchangeClue& clue : content.Clues) {
    const std::optional<ReadWord> word = WordOfClue(content, squareOfNumber, clue);
    if (!word) return ForeignLayoutText();
    words.push_back(*word);
  }

  Crossword loaded;
  loaded.CrosswordTitle = content.Title;
  loaded.AuthorName = content.Author;
  loaded.CopyrightText = content.Copyright;
  loaded.PuzzleRightToLeft = content.RightToLeft;
  loaded.GridWidth = std::max(content.Width, kSmallestGrid);
  loaded.GridHeight = std::max(content.Height, kSmallestGrid);
  loaded.Pairs.ParseCombineSetting(*combine);
  for (const ReadWord& word : words) loaded.Words.AppendEntry(word.Entry);
  RebuildWorkWords(loaded, loaded.Pairs);
  loaded.Grid.MakeEmpty(loaded.GridWidth, loaded.GridHeight, 0);
  for (int index = 1; index <= static_cast<int>(words.size()); ++index) {
    const ReadWord& word = words[index - 1];
    const QString& cells = loaded.WorkWord(index).Word;
    if (cells.size() != word.Length ||
        !CanPlaceSavedWord(loaded.Grid, cells, word.X + 1, word.Y + 1, word.Direction)) {
      return ForeignLayoutText();
    }
    loaded.Grid.AddWordSlot();
    loaded.Grid.PlaceWord(cells, index, word.X + 1, word.Y + 1, word.Direction);
  }
  if (words.size() < 2 || !FollowsLayoutRules(content, loaded.Grid)) return ForeignLayoutText();
  FinishCrossword(loaded);
  puzzle = std::move(loaded);
  return std::nullopt;
}

}  // namespace vantrel
