/*
 * Builds the sample puzzles shared by the file tests. Each one comes from MakeFinishedPuzzle and
 * then gets its title, texts and character set. The header draws the grids they form.
 */
#include "CrosswordTestPuzzles.h"

#include "PuzzleBuilder.h"

namespace vantrel::testing {

Crossword PetsPuzzle() {
  // DOG at 0,0 is the word left out of the grid and TOE has an empty clue, so the saved fixture
  // covers both cases.
  Crossword puzzle = MakeFinishedPuzzle(8, 6,
                                        {{"CAT", "A small pet", 2, 2, Across},
                                         {"DOG", "Barks", 0, 0, Across},
                                         {"CAR", "Drives on roads", 2, 2, Down},
                                         {"TOE", "", 4, 2, Down},
                                         {"RYE", "A grain", 2, 4, Across}},
                                        LetterPairs());
  puzzle.CrosswordTitle = QStringLiteral("Pets");
  // Character set 0 means the system's, so the file's encoding comes from the code page the saver
  // is given, 1252 in SavedCrossword.
  puzzle.PuzzleCodePage = 0;
  return puzzle;
}

LetterPairs DutchPairs() {
  LetterPairs pairs;
  // With IJ as the only pair, IJ fills a single cell, so IJS takes two cells.
  pairs.ParseCombineSetting(QStringLiteral("IJ"));
  return pairs;
}

Crossword DutchPuzzle() {
  Crossword puzzle = MakeFinishedPuzzle(
      7, 5,
      {{"IJS", "Frozen water", 2, 2, Across}, {"SEA", QStringLiteral("Eau salée"), 3, 2, Down}},
      DutchPairs(), true);
  puzzle.CrosswordTitle = QStringLiteral("Café IJs");
  puzzle.AuthorName = QStringLiteral("Ann Author");
  puzzle.CopyrightText = QStringLiteral("© 2026 Ann");
  return puzzle;
}

Crossword GreekPuzzle() {
  Crossword puzzle = MakeFinishedPuzzle(
      6, 5,
      {{QStringLiteral("ΓΑΤΑ"), QStringLiteral("γάτα, κατοικίδιο"), 1, 2, Across},
       {QStringLiteral("ΤΟΣΟ"), QStringLiteral("Τόσο πολύ"), 3, 2, Down}},
      LetterPairs());
  puzzle.CrosswordTitle = QStringLiteral("Ζώα");
  // Set after building, so the writer takes its code page from this character set rather than from
  // the system.
  puzzle.PuzzleCodePage = 161;
  return puzzle;
}

Crossword CyrillicPuzzle() {
  Crossword puzzle = MakeFinishedPuzzle(
      6, 5,
      {{QStringLiteral("КОТ"), QStringLiteral("домашнее животное"), 2, 2, Across},
       {QStringLiteral("ТОК"), QStringLiteral("электричество"), 4, 2, Down}},
      LetterPairs());
  puzzle.CrosswordTitle = QStringLiteral("Животные");
  puzzle.PuzzleCodePage = 204;
  return puzzle;
}

}  // namespace vantrel::testing
