/*
 * Builds the small finished puzzles that the page writer turns into interactive and applet pages.
 * Every one passes through LaidOutPuzzle, which lays out the words with MakeFinishedPuzzle and
 * adds a title and a fixed author name. Between them they cover markup in clues, accented answers
 * with spaces and periods, a grid with only a down word, comparison signs in a clue, and Greek,
 * Cyrillic and Thai letters.
 */
#include "WebPuzzles.h"

namespace vantrel::testing {

Crossword LaidOutPuzzle(const QString& title, int gridWidth, int gridHeight,
                        const std::vector<TestWord>& words) {
  Crossword puzzle = MakeFinishedPuzzle(gridWidth, gridHeight, words);
  puzzle.CrosswordTitle = title;
  puzzle.AuthorName = QStringLiteral("Ann Author");
  return puzzle;
}

Crossword FruitPuzzle() {
  // The clue texts hold quotes, a backslash, an ampersand, tags, </script> and <!--, which are
  // special in HTML and script. PLUM's L at (3, 2) starts LEMON, whose M on row 4 starts MELON,
  // and MELON's O at column 6 starts OAK.
  return LaidOutPuzzle(
      QStringLiteral("Fruit salad"), 8, 7,
      {{QStringLiteral("PLUM"), QStringLiteral("A \"purple\" fruit \\ <b>stone</b> inside"), 2, 2,
        Across},
       {QStringLiteral("LEMON"), QStringLiteral("Sour & yellow"), 3, 2, Down},
       {QStringLiteral("MELON"), QStringLiteral("Summer fruit</script>"), 3, 4, Across},
       {QStringLiteral("OAK"), QStringLiteral("Tree with acorns<!--"), 6, 4, Down}});
}

Crossword TravelPuzzle() {
  // CAFÉ's É at column 4 starts ÉCOLE, whose L on row 4 starts LA PAZ. The P of LA PAZ, at column
  // 7 after the space, starts PH.D, so the answers carry a space and a period.
  return LaidOutPuzzle(
      QStringLiteral("Voyage \u00e0 Paris"), 9, 7,
      {{QStringLiteral("CAF\u00c9"), QStringLiteral("Coffee house"), 1, 1, Across},
       {QStringLiteral("\u00c9COLE"), QStringLiteral("School, in Paris"), 4, 1, Down},
       {QStringLiteral("LA PAZ"), QStringLiteral("Bolivian seat of government"), 4, 4, Across},
       {QStringLiteral("PH.D"), QStringLiteral("Doctor's degree"), 7, 4, Down}});
}

Crossword DownOnlyPuzzle() {
  // A single down word and no across word, so the across list is empty.
  return LaidOutPuzzle(QStringLiteral("Alone"), 4, 6,
                       {{QStringLiteral("SOLO"), QStringLiteral("By oneself"), 2, 2, Down}});
}

Crossword ComparisonPuzzle() {
  // The same grid and word as the down-only puzzle, with only the clue changed to one full of
  // comparison signs and an ampersand.
  return LaidOutPuzzle(QStringLiteral("Compare"), 4, 6,
                       {{QStringLiteral("SOLO"),
                         QStringLiteral("If a < b and c > d then a & c differ"), 2, 2, Down}});
}

Crossword GreekPuzzle() {
  // The across word's Λ at (3, 2) is the second letter of the down word starting at (3, 1).
  return LaidOutPuzzle(QStringLiteral("Ελληνικά"), 5, 4,
                       {{QStringLiteral("ΔΕΛΤΑ"), QStringLiteral("Τέταρτο γράμμα"), 1, 2, Across},
                        {QStringLiteral("ΑΛΦΑ"), QStringLiteral("Πρώτο γράμμα"), 3, 1, Down}});
}

Crossword CyrillicPuzzle() {
  // The across word's fourth letter, at column 4, starts the down word.
  return LaidOutPuzzle(QStringLiteral("Города"), 6, 3,
                       {{QStringLiteral("МОСКВА"), QStringLiteral("Столица России"), 1, 1, Across},
                        {QStringLiteral("КОТ"), QStringLiteral("Домашнее животное"), 4, 1, Down}});
}

Crossword ThaiPuzzle() {
  // Each code point takes one square, so the three-square across word ends in column 3, where the
  // down word starts.
  return LaidOutPuzzle(QStringLiteral("ภาษาไทย"), 3, 3,
                       {{QStringLiteral("ไทย"), QStringLiteral("ประเทศ"), 1, 1, Across},
                        {QStringLiteral("ยาย"), QStringLiteral("แม่ของแม่"), 3, 1, Down}});
}

}  // namespace vantrel::testing
