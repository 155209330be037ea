/*
 * Writes the interchange grid as an ipuz JSON object. Rows builds both the puzzle and the solution
 * arrays from the same grid. Clues turns each direction's word list into [number, clue] pairs.
 * BuildIpuzFile puts these together with the puzzle's texts and serialises the result.
 */
#include "publish/formats/IpuzFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "Version.h"
#include "engine/Crossword.h"
#include "engine/RightToLeftNote.h"
#include "publish/formats/InterchangeGrid.h"

namespace vantrel {
namespace {

QJsonArray Rows(const InterchangeGrid& grid, bool solution) {
  QJsonArray rows;
  for (int y = 0; y < grid.Height; ++y) {
    QJsonArray row;
    for (int x = 0; x < grid.Width; ++x) {
      const QString& square = grid.Square(x, y);
      // An empty square text marks an unused square, so it is null in both arrays.
      if (square.isEmpty()) {
        row.append(QJsonValue::Null);
      } else if (solution) {
        row.append(square);
      } else {
        // A used square without a word start gets 0 here, the same value the object declares under
        // "empty".
        row.append(grid.NumberAt(x, y));
      }
    }
    rows.append(row);
  }
  return rows;
}

QJsonArray Clues(const std::vector<InterchangeWord>& words) {
  QJsonArray clues;
  // The interchange grid keeps each direction in number order, so the list comes out in that
  // order.
  for (const InterchangeWord& word : words) clues.append(QJsonArray{word.Number, word.Clue});
  return clues;
}

}  // namespace

QByteArray BuildIpuzFile(const Crossword& puzzle) {
  const InterchangeGrid grid = MakeInterchangeGrid(puzzle);
  QJsonObject file{
      {QStringLiteral("version"), QStringLiteral("http://ipuz.org/v2")},
      {QStringLiteral("kind"), QJsonArray{QStringLiteral("http://ipuz.org/crossword#1")}},
      {QStringLiteral("dimensions"),
       QJsonObject{{QStringLiteral("width"), grid.Width}, {QStringLiteral("height"), grid.Height}}},
      {QStringLiteral("empty"), 0},
      {QStringLiteral("puzzle"), Rows(grid, false)},
      {QStringLiteral("solution"), Rows(grid, true)},
      {QStringLiteral("clues"), QJsonObject{{QStringLiteral("Across"), Clues(grid.Across)},
                                            {QStringLiteral("Down"), Clues(grid.Down)}}},
      {QStringLiteral("title"), puzzle.CrosswordTitle},
      {QStringLiteral("author"), puzzle.AuthorName},
      {QStringLiteral("copyright"), puzzle.CopyrightText},
      {QStringLiteral("origin"),
       QStringLiteral("VantrelCrossword %1").arg(QLatin1String(VersionText))},
  };
  // The "notes" key appears only for a right-to-left puzzle; other puzzles have no notes entry.
  if (puzzle.PuzzleRightToLeft) file.insert(QStringLiteral("notes"), RightToLeftNote());
  // QJsonDocument::toJson writes UTF-8, so any script survives without a code page.
  return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

}  // namespace vantrel
