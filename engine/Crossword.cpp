/*
 * Finishes a generated crossword and prepares its word list. FinishCrossword mirrors a
 * right-to-left grid first, because numbering, trimming and the answer text all read the grid as
 * it will be shown; it then builds the signature. RebuildWorkWords copies the words with their
 * letter pairs combined, together with the clues, into WorkWords. Grid coordinates start at 1, and
 * per-cell vectors are indexed (y - 1) × width + (x - 1).
 */
#include "engine/Crossword.h"

#include "engine/LetterPairs.h"

namespace vantrel {

namespace {

void NumberWordStarts(Crossword& puzzle) {
  const Layout& grid = puzzle.Grid;
  const int width = grid.GridWidth();
  // Reassigned in full, so no start from an earlier layout survives.
  puzzle.CellStarts.assign(static_cast<std::size_t>(width) * grid.GridHeight(), CellStart{});
  puzzle.Numbers.clear();
  auto cellAt = [&](int x, int y) -> CellStart& {
    return puzzle.CellStarts[(y - 1) * width + (x - 1)];
  };
  // Each placed word marks its first cell; a cell can hold one across start and one down start,
  // and a later word of the same direction overwrites an earlier one.
  for (const PlacedWord& word : grid.Placed()) {
    CellStart& cell = cellAt(word.X, word.Y);
    (word.Direction == Across ? cell.AcrossWord : cell.DownWord) = word.WordIndex;
  }
  // Reading order even for right-to-left puzzles, which are already mirrored here.
  for (int y = 1; y <= grid.GridHeight(); ++y) {
    for (int x = 1; x <= width; ++x) {
      CellStart& cell = cellAt(x, y);
      if (cell.AcrossWord == 0 && cell.DownWord == 0) continue;
      puzzle.Numbers.push_back(NumberedCell{cell.AcrossWord, cell.DownWord, x, y});
      // Numbers follow from the count so far, running 1, 2, 3... in row-major order; a cell that
      // starts both an across and a down word gets a single number.
      cell.Number = puzzle.NumberCount();
    }
  }
}

bool RowHasLetterCell(const Layout& grid, int y) {
  for (int x = 1; x <= grid.GridWidth(); ++x) {
    if (grid.IsLetterCell(x, y)) return true;
  }
  return false;
}

bool ColumnHasLetterCell(const Layout& grid, int x) {
  for (int y = 1; y <= grid.GridHeight(); ++y) {
    if (grid.IsLetterCell(x, y)) return true;
  }
  return false;
}

// Without any letter cell the searches run off the far end, leaving an inverted (empty) area.
void FindUsedArea(Crossword& puzzle) {
  const Layout& grid = puzzle.Grid;
  int top = 1;
  while (top <= grid.GridHeight() && !RowHasLetterCell(grid, top)) ++top;
  int bottom = grid.GridHeight();
  while (bottom >= 1 && !RowHasLetterCell(grid, bottom)) --bottom;
  int left = 1;
  while (left <= grid.GridWidth() && !ColumnHasLetterCell(grid, left)) ++left;
  int right = grid.GridWidth();
  while (right >= 1 && !ColumnHasLetterCell(grid, right)) --right;
  puzzle.TrimTop = top;
  puzzle.TrimBottom = bottom;
  puzzle.TrimLeft = left;
  puzzle.TrimRight = right;
  // With letters only in rows 3 to 6 and columns 2 to 9, this gives a width of 8 and a height of
  // 4.
  puzzle.TrimWidth = right - left + 1;
  puzzle.TrimHeight = bottom - top + 1;
}

QString MakeAnswerText(const Layout& grid) {
  QString answers;
  for (int y = 1; y <= grid.GridHeight(); ++y) {
    for (int x = 1; x <= grid.GridWidth(); ++x) {
      const char16_t c = grid.Letter(x, y);
      // Spaces become '+' and zero cells are skipped, so the text holds one character per
      // non-empty cell in row order, with no separators.
      if (c == u' ') {
        answers.append(u'+');
      } else if (c != 0) {
        answers.append(QChar(c));
      }
    }
  }
  return answers;
}

}  // namespace

void RebuildWorkWords(Crossword& puzzle, const LetterPairs& pairs) {
  const WordList& words = puzzle.Words;
  // Resizing keeps the existing entries, so assignChanged compares against the strings from the
  // last run.
  puzzle.WorkWords.resize(words.WordCount());
  // The generator rebuilds the same list for every layout: a string is only assigned when it
  // changed, which spares the atomic reference counts that sharing its text costs.
  const auto assignChanged = [](QString& target, const QString& value) {
    if (target != value) target = value;
  };
  for (int i = 1; i <= words.WordCount(); ++i) {
    const WordEntry& entry = words.Entry(i);
    WordEntry& work = puzzle.WorkWords[i - 1];
    // Without pairs the word is copied as it stands.
    if (pairs.PairCount() == 0) {
      assignChanged(work.Word, entry.Word);
    } else {
      assignChanged(work.Word, pairs.CombinePairs(entry.Word, false));
    }
    assignChanged(work.Clue, entry.Clue);
  }
}

void FinishCrossword(Crossword& puzzle) {
  if (puzzle.PuzzleRightToLeft) puzzle.Grid.MirrorLeftToRight();
  NumberWordStarts(puzzle);
  FindUsedArea(puzzle);
  puzzle.AnswerText = MakeAnswerText(puzzle.Grid);
  // Built from Words rather than WorkWords, and from the requested size rather than the layout's,
  // so letter pairs and the layout do not change it.
  puzzle.PuzzleSignature = MakePuzzleSignature(puzzle);
}

QString MakePuzzleSignature(const Crossword& puzzle) {
  QString signature;
  for (int i = 1; i <= puzzle.Words.WordCount(); ++i) {
    signature += QString::number(i) + puzzle.Words.Entry(i).Word;
  }
  return signature + u';' + QString::number(puzzle.GridWidth) + u';' +
         QString::number(puzzle.GridHeight);
}

}  // namespace vantrel
