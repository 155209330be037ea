/*
 * Builds the messages about a finished layout: its used area and count of placed words, the words
 * it left out, and why a primary word blocks any layout.
 */
#include "shell/LayoutReport.h"

#include <QStringList>

#include "engine/Crossword.h"

namespace vantrel {

QString PuzzleSizeText(const Crossword& puzzle) {
  return QStringLiteral("%1x%2, %3 words")
      .arg(puzzle.TrimWidth)
      .arg(puzzle.TrimHeight)
      .arg(puzzle.Grid.PlacedCount());
}

QString UnusedWordsText(const Crossword& puzzle, const QString& lineBreak) {
  // Unplaced holds word-list indexes, which Entry turns back into the words shown.
  const std::vector<int>& unplaced = puzzle.Grid.Unplaced();
  if (unplaced.empty()) return {};
  // One word gets a sentence of its own; more are counted and listed, e.g. three give "3 words
  // were not used…", two lineBreaks, then "A, B, C.".
  if (unplaced.size() == 1) {
    return QStringLiteral("The word %1 was not used in this puzzle.")
        .arg(puzzle.Words.Entry(unplaced.front()).Word);
  }
  QStringList words;
  for (const int index : unplaced) words.append(puzzle.Words.Entry(index).Word);
  return QString::number(unplaced.size()) +
         QStringLiteral(
             " words were not used in this puzzle.  The words that were not used in "
             "this puzzle were:") +
         lineBreak + lineBreak + words.join(QStringLiteral(", ")) + u'.';
}

QString PrimaryWordCannotCrossText() {
  return QStringLiteral(
      "The primary word does not share a letter with any other word, so no other word can cross "
      "it.  Choose another primary word.");
}

}  // namespace vantrel
