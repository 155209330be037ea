/*
 * Writes the Across Lite binary puzzle format from the interchange grid. PuzFileRefusal screens
 * out what the format cannot hold: right-to-left puzzles, sides over 255 and non-Latin-1 text.
 * MakeBody derives the solution grid, the blank player grid, the clue order and the rebus data.
 * BuildPuzFile writes a 0x34-byte header with checksums, then the two grids, NUL-ended Latin-1
 * strings and, when pairs exist, the GRBS and RTBL sections. BuildPuzFile does no checking of its
 * own: width and height each go into one byte and texts go through toLatin1, which are the limits
 * PuzFileRefusal tests.
 */
#include "publish/formats/PuzFile.h"

#include <QStringList>
#include <QtEndian>
#include <vector>

#include "engine/Crossword.h"
#include "publish/formats/InterchangeGrid.h"

namespace vantrel {
namespace {

// A side length must fit the single header byte it is written to.
constexpr int kLargestSide = 255;
constexpr char kBlock = '.';

const QString kWayOut = QStringLiteral(
    "  Save it as an ipuz puzzle (.ipuz) instead: crossword apps open that format too.");

// A square the format can hold as a letter; spaces and full stops of answers are blocks there.
bool IsOpen(const QString& square) {
  // An answer's spaces and full stops are written as blocks, because the format cannot hold them
  // as letters.
  return !square.isEmpty() && square != QStringLiteral(" ") && square != QStringLiteral(".");
}

std::optional<QChar> FirstBeyondLatin1(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() > 0xFF) return c;
  }
  return std::nullopt;
}

// The clue of the word of the given direction through every square.
std::vector<QString> CluesBySquare(const InterchangeGrid& grid,
                                   const std::vector<InterchangeWord>& words) {
  std::vector<QString> clues(grid.Squares.size());
  for (const InterchangeWord& word : words) {
    for (int i = 0; i < word.Length; ++i) {
      const int x = word.X + (word.Direction == Across ? i : 0);
      const int y = word.Y + (word.Direction == Down ? i : 0);
      // The bounds test keeps a word's squares inside the grid before indexing.
      if (x < grid.Width && y < grid.Height) clues[grid.Index(x, y)] = word.Clue;
    }
  }
  return clues;
}

struct PuzBody {
  QByteArray Solution;
  QByteArray Player;
  QStringList Clues;
  QByteArray RebusSquares;  // GRBS: 0, or 1 + the index of the square's pair in RebusTable
  QStringList RebusTable;
};

PuzBody MakeBody(const InterchangeGrid& grid) {
  PuzBody body;
  // Squares outside the grid count as closed, so the grid edges act as blocks in the word-start
  // tests below.
  const auto open = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < grid.Width && y < grid.Height && IsOpen(grid.Square(x, y));
  };
  const std::vector<QString> acrossClues = CluesBySquare(grid, grid.Across);
  const std::vector<QString> downClues = CluesBySquare(grid, grid.Down);
  for (int y = 0; y < grid.Height; ++y) {
    for (int x = 0; x < grid.Width; ++x) {
      const QString& square = grid.Square(x, y);
      if (!open(x, y)) {
        body.Solution += kBlock;
        body.Player += kBlock;
        body.RebusSquares += '\0';
        continue;
      }
      // The solution holds only the first character of a square; a letter pair's full text goes to
      // the rebus table.
      body.Solution += square.front().toLatin1();
      body.Player += '-';
      char rebus = 0;
      if (square.size() > 1) {
        if (!body.RebusTable.contains(square)) body.RebusTable << square;
        // Each distinct pair is stored once and squares refer to it by index + 1, so the first
        // pair seen is 1 and 0 means none.
        rebus = static_cast<char>(body.RebusTable.indexOf(square) + 1);
      }
      body.RebusSquares += rebus;
      // The clues come in the format's order: square by square in rows, across before down, taking
      // the clue of the word that runs through a square closed on the left (or above) and open on
      // the right (or below).
      if (!open(x - 1, y) && open(x + 1, y)) body.Clues << acrossClues[grid.Index(x, y)];
      if (!open(x, y - 1) && open(x, y + 1)) body.Clues << downClues[grid.Index(x, y)];
    }
  }
  return body;
}

QByteArray Latin1WithNul(const QString& text) { return text.toLatin1() + '\0'; }

// Title, author, copyright, the clues and the notes, as the file holds them.
QByteArray Strings(const Crossword& puzzle, const QStringList& clues) {
  QByteArray strings = Latin1WithNul(puzzle.CrosswordTitle) + Latin1WithNul(puzzle.AuthorName) +
                       Latin1WithNul(puzzle.CopyrightText);
  for (const QString& clue : clues) strings += Latin1WithNul(clue);
  // The extra NUL stands for the empty notes string.
  return strings + '\0';  // no notes
}

// The strings' part of the checksums: the texts with their NUL when not empty, clues without.
quint16 StringsChecksum(const Crossword& puzzle, const QStringList& clues, quint16 sum) {
  for (const QString* text : {&puzzle.CrosswordTitle, &puzzle.AuthorName, &puzzle.CopyrightText}) {
    if (!text->isEmpty()) sum = PuzChecksum(Latin1WithNul(*text), sum);
  }
  for (const QString& clue : clues) sum = PuzChecksum(clue.toLatin1(), sum);
  return sum;
}

void PutWord(QByteArray& bytes, int offset, quint16 value) {
  qToLittleEndian<quint16>(value, bytes.data() + offset);
}

QByteArray Section(const char* name, const QByteArray& data) {
  QByteArray section(name, 4);
  section.resize(8);
  // The length counts the data only; the NUL appended after it is outside both the length and the
  // checksum.
  PutWord(section, 4, static_cast<quint16>(data.size()));
  PutWord(section, 6, PuzChecksum(data));
  return section + data + '\0';
}

QByteArray RebusSections(const PuzBody& body) {
  if (body.RebusTable.isEmpty()) return {};
  QString table;
  for (qsizetype i = 0; i < body.RebusTable.size(); ++i) {
    // Entries have the form "%2d:letters;" with the index padded to two characters, such as "
    // 0:TH;"; GRBS refers to entry i as i + 1.
    table += QStringLiteral("%1:%2;").arg(i, 2, 10, QLatin1Char(' ')).arg(body.RebusTable[i]);
  }
  return Section("GRBS", body.RebusSquares) + Section("RTBL", table.toLatin1());
}

}  // namespace

quint16 PuzChecksum(const QByteArray& bytes, quint16 sum) {
  for (const char byte : bytes) {
    // Rotates the 16-bit sum right by one bit and adds the unsigned byte, wrapping at 16 bits: a
    // sum of 1 with byte 0 becomes 0x8000.
    sum = static_cast<quint16>(((sum >> 1) | ((sum & 1) << 15)) + static_cast<quint8>(byte));
  }
  return sum;
}

std::optional<QString> PuzFileRefusal(const Crossword& puzzle) {
  if (puzzle.PuzzleRightToLeft) {
    return QStringLiteral(
               "Across Lite puzzles read from left to right only, and this puzzle "
               "reads from right to left.") +
           kWayOut;
  }
  if (puzzle.TrimWidth > kLargestSide || puzzle.TrimHeight > kLargestSide) {
    return QStringLiteral(
               "Across Lite puzzles hold at most 255 squares each way, and this "
               "puzzle is larger.") +
           kWayOut;
  }
  QStringList texts{puzzle.CrosswordTitle, puzzle.AuthorName, puzzle.CopyrightText};
  const InterchangeGrid grid = MakeInterchangeGrid(puzzle);
  for (const QString& square : grid.Squares) texts << square;
  for (const auto* words : {&grid.Across, &grid.Down}) {
    for (const InterchangeWord& word : *words) texts << word.Clue;
  }
  for (const QString& text : texts) {
    if (const std::optional<QChar> c = FirstBeyondLatin1(text)) {
      return QStringLiteral(
                 "Across Lite puzzles hold Western European letters only, and this "
                 "puzzle uses others, such as \"%1\".")
                 .arg(*c) +
             kWayOut;
    }
  }
  return std::nullopt;
}

QByteArray BuildPuzFile(const Crossword& puzzle) {
  const InterchangeGrid grid = MakeInterchangeGrid(puzzle);
  const PuzBody body = MakeBody(grid);
  // Bytes not set below stay zero.
  QByteArray header(0x34, '\0');
  header.replace(0x02, 12, QByteArray("ACROSS&DOWN\0", 12));
  header.replace(0x18, 4, QByteArray("1.3\0", 4));
  header[0x2C] = static_cast<char>(grid.Width);
  header[0x2D] = static_cast<char>(grid.Height);
  PutWord(header, 0x2E, static_cast<quint16>(body.Clues.size()));
  PutWord(header, 0x30, 1);  // the bitmask every file carries
  // The CIB checksum covers the 8 bytes from 0x2C: width, height, clue count, the bitmask and the
  // two zero bytes at 0x32.
  const quint16 cib = PuzChecksum(header.mid(0x2C, 8));
  const quint16 solution = PuzChecksum(body.Solution);
  const quint16 player = PuzChecksum(body.Player);
  const quint16 strings = StringsChecksum(puzzle, body.Clues, 0);
  // The whole-file checksum chains CIB, solution, player and then the strings, each part seeded
  // with the sum so far.
  const quint16 whole = StringsChecksum(puzzle, body.Clues,
                                        PuzChecksum(body.Player, PuzChecksum(body.Solution, cib)));
  PutWord(header, 0x00, whole);
  PutWord(header, 0x0E, cib);
  const quint16 parts[] = {cib, solution, player, strings};
  const char* lowMask = "ICHE";
  const char* highMask = "ATED";
  // The four part checksums are written masked: their low bytes XOR "ICHE" at 0x10 and their high
  // bytes XOR "ATED" at 0x14.
  for (int i = 0; i < 4; ++i) {
    header[0x10 + i] = static_cast<char>(lowMask[i] ^ (parts[i] & 0xFF));
    header[0x14 + i] = static_cast<char>(highMask[i] ^ (parts[i] >> 8));
  }
  // The rebus sections come last and are absent when the puzzle has no letter pairs.
  return header + body.Solution + body.Player + Strings(puzzle, body.Clues) + RebusSections(body);
}

}  // namespace vantrel
