/*
 * Builds the Across Lite text from section tags, each followed by tab-indented values: one grid
 * row per line over the trimmed area, then each direction's clues in clue-number order. The lines
 * are joined with CRLF and encoded in the code page.
 */
#include "publish/formats/AcrossLiteText.h"

#include <QStringList>

#include "engine/Crossword.h"
#include "engine/PuzzleSize.h"
#include "engine/TextTrim.h"
#include "platform/AnsiCodePage.h"
#include "publish/formats/ClueList.h"

namespace vantrel {
namespace {

// The format has its own copyright sign, so a leading one is dropped.
QString CopyrightLine(const QString& copyright) {
  const QChar copyrightSign(0x00A9);
  // Only a leading sign goes, together with the spaces after it; a sign elsewhere stays.
  if (copyright.startsWith(copyrightSign)) return TrimSpaces(copyright.mid(1));
  return copyright;
}

QString GridLine(const Crossword& puzzle, int y) {
  QString line;
  for (int x = puzzle.TrimLeft; x <= puzzle.TrimRight; ++x) {
    const QChar c(puzzle.Grid.Letter(x, y));
    // Blocks, and letter cells holding a space or a control character (code 32 or below), print as
    // '.', so a row of A, block, B reads "A.B".
    line += puzzle.Grid.IsLetterCell(x, y) && c.unicode() > 32 ? c : QChar(u'.');
  }
  return line;
}

void AppendClues(QStringList& lines, const Crossword& puzzle, WordDirection direction) {
  for (const NumberedClue& clue : CluesInDirection(puzzle, direction)) {
    lines << u'\t' + puzzle.Words.Entry(clue.WordIndex).Clue;
  }
}

}  // namespace

QByteArray BuildAcrossLiteText(const Crossword& puzzle, int codePage) {
  QStringList lines;
  lines << QStringLiteral("<ACROSS PUZZLE>") << QStringLiteral("<TITLE>")
        << u'\t' + puzzle.CrosswordTitle << QStringLiteral("<AUTHOR>") << u'\t' + puzzle.AuthorName
        << QStringLiteral("<COPYRIGHT>") << u'\t' + CopyrightLine(puzzle.CopyrightText)
        << QStringLiteral("<SIZE>")
        << QStringLiteral("\t%1x%2").arg(puzzle.TrimWidth).arg(puzzle.TrimHeight)
        << QStringLiteral("<GRID>");
  for (int y = puzzle.TrimTop; y <= puzzle.TrimBottom; ++y) lines << u'\t' + GridLine(puzzle, y);
  lines << QStringLiteral("<ACROSS>");
  AppendClues(lines, puzzle, Across);
  lines << QStringLiteral("<DOWN>");
  AppendClues(lines, puzzle, Down);
  // The final CRLF ends the last clue line too.
  return EncodeAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), codePage);
}

bool MayBeTooLargeForAcrossLite(const Crossword& puzzle) {
  const bool large =
      puzzle.TrimWidth > kAcrossLiteGridSize || puzzle.TrimHeight > kAcrossLiteGridSize;
  // With a grid 41 wide, a minimum size of 30 gives true and a minimum size of 45 gives false.
  return large && MinimumSize(puzzle.Words) <= kAcrossLiteGridSize;
}

}  // namespace vantrel
