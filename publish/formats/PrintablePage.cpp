/*
 * Fills the printable template's placeholders. GridRows writes two table rows per grid row, a
 * number row followed by a letter row. ClueItems writes ordered-list items for one direction.
 * Every text passes through EncodeHtmlText in the code page. Squares that IsBox rejects become
 * empty cells, so both rows keep one cell per column of the used area.
 */
#include "publish/formats/PrintablePage.h"

#include "engine/Crossword.h"
#include "platform/AnsiCodePage.h"
#include "publish/formats/ClueList.h"
#include "publish/formats/PublishOptions.h"
#include "publish/formats/Template.h"
#include "publish/formats/WebText.h"

namespace vantrel {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kNoBreakSpace = QStringLiteral("&nbsp;");

// A cell holding a space is a box too; control characters and empty cells are gaps.
bool IsBox(const Layout& grid, int x, int y, int codePage) {
  // The character is measured in the output code page, so whether a cell counts as a box depends
  // on codePage.
  return grid.IsLetterCell(x, y) && AnsiCodeOf(QChar(grid.Letter(x, y)), codePage) >= 32;
}

QString NumberRow(const Crossword& puzzle, int y, int codePage) {
  QString row = QStringLiteral("<tr>");
  for (int x = puzzle.TrimLeft; x <= puzzle.TrimRight; ++x) {
    if (!IsBox(puzzle.Grid, x, y, codePage)) {
      row += QStringLiteral("<td></td>");
      continue;
    }
    // CellStartAt gives 0 where no word starts; such a box still gets a number cell holding a
    // no-break space, so every box has one.
    const int number = puzzle.CellStartAt(x, y).Number;
    if (number != 0) {
      row += QStringLiteral("<td class=\"number\">%1</td>").arg(number);
    } else {
      row += QStringLiteral("<td class=\"number\">&nbsp;</td> ");
    }
  }
  return row + QStringLiteral("</tr>") + kCrLf;
}

QString LetterRow(const Crossword& puzzle, int y, bool answerKey, int codePage) {
  QString row = QStringLiteral("<tr>");
  for (int x = puzzle.TrimLeft; x <= puzzle.TrimRight; ++x) {
    if (!IsBox(puzzle.Grid, x, y, codePage)) {
      row += QStringLiteral("<td></td>");
      continue;
    }
    // CombinePairs shows both letters of a letter pair in the one box.
    const QString letters =
        puzzle.Pairs.CombinePairs(QString(QChar(puzzle.Grid.Letter(x, y))), true);
    // Outside the key every box is blank, and in the key a space from the answer still shows as a
    // no-break space.
    const bool showLetters = answerKey && letters != QStringLiteral(" ");
    row += QStringLiteral("<td class=\"letter\">") + (showLetters ? letters : kNoBreakSpace) +
           QStringLiteral("</td> ");
  }
  return row + QStringLiteral("</tr>") + kCrLf + kCrLf;
}

QString GridRows(const Crossword& puzzle, bool answerKey, int codePage) {
  QString rows;
  for (int y = puzzle.TrimTop; y <= puzzle.TrimBottom; ++y) {
    rows += NumberRow(puzzle, y, codePage);
    rows += LetterRow(puzzle, y, answerKey, codePage);
  }
  return rows;
}

QString ClueItems(const Crossword& puzzle, const PublishOptions& settings,
                  WordDirection direction) {
  QString items;
  for (const NumberedClue& clue : CluesInDirection(puzzle, direction)) {
    const WordEntry& entry = puzzle.Words.Entry(clue.WordIndex);
    // The value attribute carries the clue number, and the clue text goes in as typed.
    items += QStringLiteral("<li value=\"%1\">").arg(clue.Number) + entry.Clue;
    if (settings.PrintLettersWithClues) {
      // The length is the word's square count from SquareCount with the puzzle's letter pairs, not
      // its character count.
      items += QStringLiteral(" (%1)").arg(SquareCount(entry.Word, puzzle.Pairs));
    }
    items += QStringLiteral("</li>");
  }
  return items;
}

}  // namespace

QByteArray BuildPrintablePage(const Crossword& puzzle, const PublishOptions& settings,
                              const QByteArray& templateBytes, bool answerKey, int codePage) {
  // "by " is added only when a name is present, so an empty author leaves the placeholder empty.
  const QString authorInfo =
      puzzle.AuthorName.isEmpty() ? QString() : QStringLiteral("by ") + puzzle.AuthorName;
  const auto html = [codePage](const QString& text) { return EncodeHtmlText(text, codePage); };
  // All inserted texts are HTML-encoded first, and FillTemplate leaves the template's bytes as
  // they are.
  const QByteArray page =
      FillTemplate(templateBytes, {{"(CrosswordName)", html(puzzle.CrosswordTitle)},
                                   {"(AuthorInfo)", html(authorInfo)},
                                   {"(AcrossWord)", html(settings.AcrossTitle)},
                                   {"(DownWord)", html(settings.DownTitle)},
                                   {"(InsertTable)", html(GridRows(puzzle, answerKey, codePage))},
                                   {"(AcrossClues)", html(ClueItems(puzzle, settings, Across))},
                                   {"(DownClues)", html(ClueItems(puzzle, settings, Down))}});
  return page + "\r\n";
}

}  // namespace vantrel
