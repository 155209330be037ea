/*
 * Builds the text of a crossword file and saves it. HeaderLines gives the banner and the key
 * lines, then AppendWordSection adds the across words and then the down words, and
 * WriteCrosswordFile encodes and saves the lines through SaveTextLines. The order matters to the
 * reader: its header ends at the first line starting with "*" (the across heading), and the next
 * such line turns the words after it down.
 */
#include "Version.h"
#include "engine/Crossword.h"
#include "files/CrosswordFile.h"
#include "files/CrosswordHeader.h"
#include "files/FileText.h"

namespace vantrel {

namespace {

const QString Separator = QStringLiteral("; ") + QString(60, u'-');

QStringList HeaderLines(const Crossword& puzzle) {
  QStringList lines = FileBanner(QStringLiteral("; VantrelCrossword (%1.%2.%3) crossword puzzle")
                                     .arg(VersionMajor)
                                     .arg(VersionMinor)
                                     .arg(VersionRevision));
  lines << QStringLiteral("Title:  ") + puzzle.CrosswordTitle
        << QStringLiteral("Width:  ") + QString::number(puzzle.Grid.GridWidth())
        << QStringLiteral("Height:  ") + QString::number(puzzle.Grid.GridHeight())
        << QStringLiteral("CodePage:  ") + QString::number(puzzle.PuzzleCodePage);
  // With no pairs the line is left out, so the reader finds no Combine key and keeps its header
  // value empty.
  if (puzzle.Pairs.PairCount() > 0) {
    lines << QStringLiteral("Combine:  ") + puzzle.Pairs.CombineSetting();
  }
  // Written only when set; a reader that finds no such line takes the puzzle as left-to-right.
  if (puzzle.PuzzleRightToLeft) lines << QStringLiteral("RightToLeft:  True");
  if (!puzzle.AuthorName.isEmpty()) lines << QStringLiteral("Author:  ") + puzzle.AuthorName;
  if (!puzzle.CopyrightText.isEmpty()) {
    lines << QStringLiteral("Copyright:  ") + puzzle.CopyrightText;
  }
  return lines;
}

// A heading of the body followed by the word lines of one direction, in placement order.
void AppendWordSection(QStringList& lines, const Crossword& puzzle, const QString& heading,
                       bool across) {
  // The separator lines start with ";" and the empty lines are blank, so the body reader skips
  // both; only the heading starting with "*" counts.
  lines << QString() << Separator << heading << Separator << QString();
  for (const PlacedWord& placed : puzzle.Grid.Placed()) {
    if ((placed.Direction == Across) != across) continue;
    const WordEntry& entry = puzzle.Words.Entry(placed.WordIndex);
    lines << entry.Word + QStringLiteral(":  ") + QString::number(placed.X) + QStringLiteral(", ") +
                 QString::number(placed.Y) + QStringLiteral(":  ") + entry.Clue;
  }
}

}  // namespace

CommandResult WriteCrosswordFile(const QString& path, const Crossword& puzzle,
                                 int fallbackCodePage) {
  if (path.isEmpty()) return CommandResult::Cancelled();
  QStringList lines = HeaderLines(puzzle);
  AppendWordSection(lines, puzzle, QStringLiteral("* Across words"), true);
  AppendWordSection(lines, puzzle, QStringLiteral("* Down words"), false);
  lines << QString();
  // A puzzle whose character set is -1 is saved in fallbackCodePage, the same page the reader
  // falls back on.
  const int codePage = CrosswordCodePage(puzzle.PuzzleCodePage, fallbackCodePage);
  if (const SaveResult saved = SaveTextLines(path, lines, codePage); !saved) {
    return CommandResult::Failed(saved.FailureMessage(
        QStringLiteral("There was a problem saving the crossword.  You may be out of disk space, "
                       "or you may not have permission to save in that location.")));
  }
  CommandResult result;
  result.Tell(QStringLiteral("The crossword was saved."), PromptIcon::Information);
  return result;
}

}  // namespace vantrel
