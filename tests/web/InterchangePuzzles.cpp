#include "InterchangePuzzles.h"

#include "PuzzleBuilder.h"

namespace vantrel::testing {
namespace {

// Takes the laid-out puzzle by value, sets its three texts and returns it, so each builder below
// can wrap MakeFinishedPuzzle in a single expression.
Crossword Titled(Crossword puzzle, const QString& title, const QString& author,
                 const QString& copyright) {
  puzzle.CrosswordTitle = title;
  puzzle.AuthorName = author;
  puzzle.CopyrightText = copyright;
  return puzzle;
}

// CAFÉ across, ÉCOLE down from its É, ÉLAN across through the L of ÉCOLE.
Crossword AccentedPuzzle() {
  // CAFÉ fills columns 2 to 5 of row 2, so ÉCOLE runs down from (5, 2) and its L lands on row 5,
  // the square ÉLAN reaches from column 4. The used columns run 2 to 7, six wide, and the refusal
  // test's ragged case depends on that width.
  return Titled(
      MakeFinishedPuzzle(
          8, 7,
          {{QStringLiteral("CAF\u00c9"), QStringLiteral("Caf\u00e9"), 2, 2, Across},
           {QStringLiteral("\u00c9COLE"), QStringLiteral("\u00c9cole"), 5, 2, Down},
           {QStringLiteral("\u00c9LAN"), QStringLiteral("Flair, \"panache\""), 4, 5, Across}}),
      QStringLiteral("Caf\u00e9 cr\u00e8me"), QStringLiteral("Zo\u00eb Bront\u00eb"),
      QStringLiteral("\u00a9 2026 \u00c8ve"));
}

// IJZER across, its IJ one square, and ZEE down from its Z.
Crossword LetterPairPuzzle() {
  LetterPairs pairs;
  // The pair setting is parsed before layout and handed to MakeFinishedPuzzle, so IJ takes one
  // square: IJZER fills columns 1 to 4 and its Z, in column 2, starts ZEE.
  pairs.ParseCombineSetting(QStringLiteral("IJ"));
  return Titled(
      MakeFinishedPuzzle(6, 6,
                         {{QStringLiteral("IJZER"), QStringLiteral("Metaal"), 1, 1, Across},
                          {QStringLiteral("ZEE"), QStringLiteral("Veel water"), 2, 1, Down}},
                         pairs),
      QStringLiteral("Nederlands"), QStringLiteral("Jan"), QStringLiteral("2026"));
}

// Four words around the edge of the largest grid.
Crossword LargestPuzzle() {
  // Every word is side letters long, and the four words share their corner letters: A at (1, 1), C
  // at (120, 1), E at (1, 120) and G at (120, 120). The used area is therefore the whole 120 x 120
  // grid.
  const int side = 120;
  const QString top = u'A' + QString(side - 2, u'B') + u'C';
  const QString left = u'A' + QString(side - 2, u'D') + u'E';
  const QString bottom = u'E' + QString(side - 2, u'F') + u'G';
  const QString right = u'C' + QString(side - 2, u'H') + u'G';
  return Titled(MakeFinishedPuzzle(side, side,
                                   {{top, QStringLiteral("Top"), 1, 1, Across},
                                    {left, QStringLiteral("Left"), 1, 1, Down},
                                    {bottom, QStringLiteral("Bottom"), 1, side, Across},
                                    {right, QStringLiteral("Right"), side, 1, Down}}),
                QStringLiteral("Frame"), QStringLiteral("Ann Author"), QStringLiteral("2026"));
}

// SHALOM across (read from the right) and LECHEM down from its second letter.
Crossword RightToLeftPuzzle() {
  // Letter pairs stay empty, and this is the only puzzle here given the trailing true. The
  // four-letter across word puts its second letter in column 3, where the down word starts.
  return Titled(MakeFinishedPuzzle(6, 6,
                                   {{QStringLiteral("\u05e9\u05dc\u05d5\u05dd"),
                                     QStringLiteral("\u05d1\u05e8\u05db\u05d4"), 2, 2, Across},
                                    {QStringLiteral("\u05dc\u05d7\u05dd"),
                                     QStringLiteral("\u05de\u05d0\u05e4\u05d4"), 3, 2, Down}},
                                   {}, true),
                QStringLiteral("\u05e9\u05d1\u05e5"), QStringLiteral("Ann Author"),
                QStringLiteral("2026"));
}

// ATHENA across and HELIOS down from its eta.
Crossword GreekPuzzle() {
  // The across word's third letter, in column 3, starts the down word. The title and the clues are
  // Greek as well.
  return Titled(
      MakeFinishedPuzzle(
          7, 7,
          {{QStringLiteral("\u0391\u0398\u0397\u039d\u0391"),
            QStringLiteral("\u03a0\u03c1\u03c9\u03c4\u03b5\u03cd\u03bf\u03c5\u03c3\u03b1"), 1, 1,
            Across},
           {QStringLiteral("\u0397\u039b\u0399\u039f\u03a3"),
            QStringLiteral("\u0386\u03c3\u03c4\u03c1\u03bf"), 3, 1, Down}}),
      QStringLiteral("\u0395\u03bb\u03bb\u03ac\u03b4\u03b1"), QStringLiteral("Ann Author"),
      QStringLiteral("2026"));
}

}  // namespace

std::vector<InterchangePuzzle> InterchangePuzzles() {
  // The order is fixed, and the refusal test finds entries by these names.
  return {{QStringLiteral("accented"), AccentedPuzzle()},
          {QStringLiteral("letter-pairs"), LetterPairPuzzle()},
          {QStringLiteral("largest"), LargestPuzzle()},
          {QStringLiteral("right-to-left"), RightToLeftPuzzle()},
          {QStringLiteral("greek"), GreekPuzzle()}};
}

}  // namespace vantrel::testing
