/*
 * Reads an ipuz crossword from JSON into InterchangeContent. The document must name a crossword
 * kind, and its dimensions bound the grid. The "puzzle" and "solution" grids are flattened row by
 * row into two lists with one entry per square, and the clue lists are parsed last. Any shape
 * mismatch or bad clue yields nothing rather than partial content.
 */
#include "files/IpuzFileReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/RightToLeftNote.h"

namespace vantrel {
namespace {

// Sides beyond this are no crossword anyone solves; refusing them keeps a hostile size from
// allocating the grid.
constexpr int kLargestSide = 1000;

// True when any entry of the "kind" array starts with the ipuz crossword kind. A missing or
// non-array "kind" gives an empty loop and false, as do bytes that are not JSON, since they give
// an empty object.
bool IsCrossword(const QJsonObject& file) {
  for (const QJsonValue& kind : file.value(QStringLiteral("kind")).toArray()) {
    if (kind.toString().startsWith(QStringLiteral("http://ipuz.org/crossword"))) return true;
  }
  return false;
}

// A cell is a value or an object holding it under key, as styled cells are.
QJsonValue CellValue(const QJsonValue& cell, const QString& key) {
  return cell.isObject() ? cell.toObject().value(key) : cell;
}

bool IsBlock(const QJsonValue& value) {
  // A numeric cell turns into an empty string here, so only null, missing or "#" count as blocks;
  // a cell numbered 0 is an open, unnumbered square.
  return value.isNull() || value.isUndefined() || value.toString() == QStringLiteral("#");
}

// The rows of a grid part, each exactly width cells; nothing when the shape differs.
std::optional<std::vector<QJsonValue>> Cells(const QJsonValue& part, int width, int height,
                                             const QString& key) {
  const QJsonArray rows = part.toArray();
  // Both grids must have exactly height rows of width cells, so index i names the same square in
  // each.
  if (rows.size() != height) return std::nullopt;
  std::vector<QJsonValue> cells;
  for (const QJsonValue& row : rows) {
    const QJsonArray values = row.toArray();
    if (values.size() != width) return std::nullopt;
    for (const QJsonValue& value : values) cells.push_back(CellValue(value, key));
  }
  return cells;
}

std::optional<InterchangeClue> ParseClue(const QJsonValue& value, WordDirection direction) {
  QJsonValue number;
  QJsonValue clue;
  if (value.isArray() && value.toArray().size() >= 2) {
    number = value.toArray().at(0);
    clue = value.toArray().at(1);
  } else if (value.isObject()) {
    number = value.toObject().value(QStringLiteral("number"));
    clue = value.toObject().value(QStringLiteral("clue"));
  }
  // A number may be a JSON string or an integer; a string that is not a number gives 0, and the
  // clue is refused.
  const int n = number.isString() ? number.toString().toInt() : number.toInt();
  if (n <= 0 || !clue.isString()) return std::nullopt;
  return InterchangeClue{n, direction, clue.toString()};
}

bool AppendClues(const QJsonObject& clues, const QString& name, WordDirection direction,
                 std::vector<InterchangeClue>& into) {
  // A missing direction gives an empty array and no clues, but one malformed clue refuses the
  // whole file.
  for (const QJsonValue& value : clues.value(name).toArray()) {
    const std::optional<InterchangeClue> clue = ParseClue(value, direction);
    if (!clue) return false;
    into.push_back(*clue);
  }
  return true;
}

}  // namespace

std::optional<InterchangeContent> ParseIpuzFile(const QByteArray& bytes) {
  const QJsonObject file = QJsonDocument::fromJson(bytes).object();
  if (!IsCrossword(file)) return std::nullopt;
  InterchangeContent content;
  const QJsonObject dimensions = file.value(QStringLiteral("dimensions")).toObject();
  content.Width = dimensions.value(QStringLiteral("width")).toInt();
  content.Height = dimensions.value(QStringLiteral("height")).toInt();
  if (content.Width < 1 || content.Height < 1 || content.Width > kLargestSide ||
      content.Height > kLargestSide) {
    return std::nullopt;
  }
  const auto puzzle = Cells(file.value(QStringLiteral("puzzle")), content.Width, content.Height,
                            QStringLiteral("cell"));
  const auto solution = Cells(file.value(QStringLiteral("solution")), content.Width, content.Height,
                              QStringLiteral("value"));
  if (!puzzle || !solution) return std::nullopt;
  for (std::size_t i = 0; i < puzzle->size(); ++i) {
    const QJsonValue& number = (*puzzle)[i];
    const QJsonValue& letters = (*solution)[i];
    // A square is blocked when either grid marks it so, and a blocked square keeps no number, so
    // no clue can start there.
    const bool block = IsBlock(number) || IsBlock(letters);
    content.Squares.push_back(block ? QString() : letters.toString());
    content.Numbers.push_back(
        block ? 0 : (number.isString() ? number.toString().toInt() : number.toInt()));
  }
  const QJsonObject clues = file.value(QStringLiteral("clues")).toObject();
  if (!AppendClues(clues, QStringLiteral("Across"), Across, content.Clues) ||
      !AppendClues(clues, QStringLiteral("Down"), Down, content.Clues)) {
    return std::nullopt;
  }
  content.Title = file.value(QStringLiteral("title")).toString();
  content.Author = file.value(QStringLiteral("author")).toString();
  content.Copyright = file.value(QStringLiteral("copyright")).toString();
  content.RightToLeft = file.value(QStringLiteral("notes")).toString() == RightToLeftNote();
  return content;
}

}  // namespace vantrel
