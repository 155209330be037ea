/*
 * Turns a finished crossword into plain text for the terminal: a grid of its trimmed area and the
 * two numbered clue lists. CellText decides what each cell shows, and the grid calls it in two
 * passes, first to find the widest cell and then to pad every cell to that width. The clue lists
 * walk the numbered cells in order and print the across or the down word of each.
 */
#include "cli/PuzzleText.h"

#include "engine/Crossword.h"

namespace vantrel {

namespace {

// The text can be longer than one character, since a letter goes through CombinePairs, which is
// why the grid measures widths.
QString CellText(const Crossword& puzzle, int x, int y) {
  if (!puzzle.Grid.IsLetterCell(x, y)) return QStringLiteral(".");
  const QChar letter(puzzle.Grid.Letter(x, y));
  if (letter == u' ') return QStringLiteral("_");
  return puzzle.Pairs.CombinePairs(QString(letter), true);
}

void AppendClues(QString& text, const Crossword& puzzle, const QString& title, bool across) {
  text += title + u'\n';
  for (int number = 1; number <= puzzle.NumberCount(); ++number) {
    const NumberedCell& cell = puzzle.Number(number);
    const int wordIndex = across ? cell.AcrossWord : cell.DownWord;
    // An index of 0 means this numbered cell starts no word in that direction, so it gets no clue
    // line.
    if (wordIndex == 0) continue;
    // The number is right-aligned in three places, so 7 gives "  7. " and the clues line up.
    text += QStringLiteral("%1. %2\n").arg(number, 3).arg(puzzle.Words.Entry(wordIndex).Clue);
  }
}

}  // namespace

QString PuzzleGridText(const Crossword& puzzle) {
  // First pass: the widest cell text over the whole trimmed area, at least 1.
  qsizetype cellWidth = 1;
  for (int y = puzzle.TrimTop; y <= puzzle.TrimBottom; ++y) {
    for (int x = puzzle.TrimLeft; x <= puzzle.TrimRight; ++x) {
      cellWidth = std::max(cellWidth, CellText(puzzle, x, y).size());
    }
  }
  QString text;
  for (int y = puzzle.TrimTop; y <= puzzle.TrimBottom; ++y) {
    QString row;
    for (int x = puzzle.TrimLeft; x <= puzzle.TrimRight; ++x) {
      if (!row.isEmpty()) row += u' ';
      row += CellText(puzzle, x, y).leftJustified(cellWidth);
    }
    // Trimming drops the blanks that padding the last cell left at the end of the row.
    text += row.trimmed() + u'\n';
  }
  return text;
}

QString PuzzleCluesText(const Crossword& puzzle, const QString& acrossTitle,
                        const QString& downTitle) {
  QString text;
  AppendClues(text, puzzle, acrossTitle, true);
  // A blank line between the across and down lists.
  text += u'\n';
  AppendClues(text, puzzle, downTitle, false);
  return text;
}

QString UnusedWordsText(const Crossword& puzzle) {
  return UnusedWordsText(puzzle, QStringLiteral("\n"));
}

}  // namespace vantrel
