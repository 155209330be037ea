/*
 * Builds the summary in one QString, sentence by sentence, each followed by two spaces.
 */
#include "shell/gui/PuzzleSummary.h"

#include "engine/Crossword.h"

namespace vantrel {

QString PuzzleSummaryText(const Crossword& puzzle, int primaryWord) {
  QString text = puzzle.CrosswordTitle.isEmpty()
                     ? QStringLiteral("This crossword does not have a name.  ")
                     : QStringLiteral("This crossword is named '%1'.  ").arg(puzzle.CrosswordTitle);
  text += QStringLiteral("It will have up to %1 words").arg(puzzle.Words.WordCount());
  // The primary word is named only when it indexes an entry, 1 to WordCount; 0 falls outside. With
  // 12 words, 3 names the third entry and 13 names none.
  if (primaryWord >= 1 && primaryWord <= puzzle.Words.WordCount()) {
    text += QStringLiteral(", including the primary word, '%1'")
                .arg(puzzle.Words.Entry(primaryWord).Word);
  }
  text += QStringLiteral(".  It will measure %1 letters wide, by %2 letters high.")
              .arg(puzzle.GridWidth)
              .arg(puzzle.GridHeight);
  return text;
}

}  // namespace vantrel
