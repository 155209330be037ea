#include "files/PuzFileReader.h"

#include <QMap>
#include <QStringList>
#include <QtEndian>

namespace vantrel {
namespace {

constexpr int kHeaderSize = 0x34;
const QByteArray kMagic("ACROSS&DOWN\0", 12);

quint16 WordAt(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// Reads the NUL-terminated strings and sections after the grids.
class Cursor {
 public:
  Cursor(const QByteArray& bytes, qsizetype position) : bytes_(bytes), position_(position) {}

  std::optional<QString> NextString() {
    const qsizetype end = bytes_.indexOf('\0', position_);
    if (end < 0) return std::nullopt;
    const QString text = QString::fromLatin1(bytes_.mid(position_, end - position_));
    position_ = end + 1;
    return text;
  }

  // The extra sections by name; a section cut short ends the list.
  QMap<QByteArray, QByteArray> Sections() {
    QMap<QByteArray, QByteArray> sections;
    while (position_ + 8 <= bytes_.size()) {
      const QByteArray name = bytes_.mid(position_, 4);
      // Each section is a four-byte name, a two-byte length, two more bytes skipped here, the data
      // and a NUL, which the step below passes over.
      const int length = WordAt(bytes_, static_cast<int>(position_ + 4));
      if (position_ + 8 + length > bytes_.size()) break;
      sections.insert(name, bytes_.mid(position_ + 8, length));
      position_ += 8 + length + 1;
    }
    return sections;
  }

 private:
  const QByteArray& bytes_;
  qsizetype position_;
};

// " 0:LL; 1:RR;" as key to text.
QMap<int, QString> RebusTable(const QByteArray& table) {
  QMap<int, QString> entries;
  for (const QString& entry : QString::fromLatin1(table).split(u';', Qt::SkipEmptyParts)) {
    const qsizetype colon = entry.indexOf(u':');
    if (colon > 0) entries.insert(entry.left(colon).trimmed().toInt(), entry.mid(colon + 1));
  }
  return entries;
}

void ApplyRebus(InterchangeContent& content, const QMap<QByteArray, QByteArray>& sections) {
  const QByteArray squares = sections.value("GRBS");
  // The rebus grid must cover every square, or the rebus is ignored.
  if (squares.size() != static_cast<qsizetype>(content.Squares.size())) return;
  const QMap<int, QString> table = RebusTable(sections.value("RTBL"));
  for (std::size_t i = 0; i < content.Squares.size(); ++i) {
    // A GRBS byte of 0 gives key -1, an ordinary square; a byte of 1 names RTBL key 0.
    const int key = static_cast<quint8>(squares[static_cast<qsizetype>(i)]) - 1;
    if (key >= 0 && table.contains(key) && !content.Squares[i].isEmpty()) {
      content.Squares[i] = table.value(key);
    }
  }
}

// The format's numbering, with each run's clue taken in the file's order; false when the file
// has fewer or more clues than runs.
bool NumberRuns(InterchangeContent& content, const QStringList& clues) {
  const auto open = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < content.Width && y < content.Height &&
           !content.Squares[static_cast<std::size_t>(y) * content.Width + x].isEmpty();
  };
  content.Numbers.assign(content.Squares.size(), 0);
  int number = 0;
  qsizetype next = 0;
  for (int y = 0; y < content.Height; ++y) {
    for (int x = 0; x < content.Width; ++x) {
      if (!open(x, y)) continue;
      // A square takes a number when it starts a run of two or more open squares: its left (or
      // upper) neighbour is a block or off the grid, and its right (or lower) one is open. In a
      // row of three open squares, only the first starts an across run.
      const bool across = !open(x - 1, y) && open(x + 1, y);
      const bool down = !open(x, y - 1) && open(x, y + 1);
      if (!across && !down) continue;
      content.Numbers[static_cast<std::size_t>(y) * content.Width + x] = ++number;
      // Across is taken before Down at the same square, so the file's clues must come in number
      // order, with the across clue first at each number.
      for (const auto& [starts, direction] : {std::pair{across, Across}, std::pair{down, Down}}) {
        if (!starts) continue;
        if (next >= clues.size()) return false;
        content.Clues.push_back({number, direction, clues[next++]});
      }
    }
  }
  return next == clues.size();
}

}  // namespace

std::optional<InterchangeContent> ParsePuzFile(const QByteArray& bytes) {
  if (bytes.size() < kHeaderSize || bytes.mid(2, kMagic.size()) != kMagic) return std::nullopt;
  InterchangeContent content;
  content.Width = static_cast<quint8>(bytes[0x2C]);
  content.Height = static_cast<quint8>(bytes[0x2D]);
  const int clueCount = WordAt(bytes, 0x2E);
  const qsizetype area = qsizetype(content.Width) * content.Height;
  // Two grids of area bytes each follow the header; the first is read as the solution, and the
  // cursor starts past both.
  if (area == 0 || bytes.size() < kHeaderSize + 2 * area) return std::nullopt;
  for (qsizetype i = 0; i < area; ++i) {
    const char square = bytes[kHeaderSize + i];
    const bool block = square == '.' || square == ':';
    content.Squares.push_back(block ? QString() : QString(QChar::fromLatin1(square)));
  }
  Cursor cursor(bytes, kHeaderSize + 2 * area);
  const std::optional<QString> title = cursor.NextString();
  const std::optional<QString> author = cursor.NextString();
  const std::optional<QString> copyright = cursor.NextString();
  if (!copyright) return std::nullopt;
  content.Title = *title;
  content.Author = *author;
  content.Copyright = *copyright;
  QStringList clues;
  for (int i = 0; i < clueCount; ++i) {
    const std::optional<QString> clue = cursor.NextString();
    if (!clue) return std::nullopt;
    clues << *clue;
  }
  if (!cursor.NextString()) return std::nullopt;  // the notes
  ApplyRebus(content, cursor.Sections());
  if (!NumberRuns(content, clues)) return std::nullopt;
  return content;
}

}  // namespace vantrel
