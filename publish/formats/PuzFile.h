#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vantrel {

struct Crossword;

// Why the puzzle cannot be an Across Lite binary puzzle, which reads left to right, holds
// ISO-8859-1 text only and at most 255 squares each way; nothing when it can be one. Each
// message names the ipuz format as the way out.
std::optional<QString> PuzFileRefusal(const Crossword& puzzle);

// The puzzle as an Across Lite binary puzzle, version 1.3, with its checksums: the used area,
// the format's own numbering (a square starting a run of two or more letters), each clue with
// the squares it belongs to, and letter pairs in the rebus sections with their first letter as
// the plain solution. Squares of spaces and full stops, which the format cannot hold, are
// blocks. Callers refuse what PuzFileRefusal names first.
QByteArray BuildPuzFile(const Crossword& puzzle);

// The format's checksum of bytes, continuing from sum.
quint16 PuzChecksum(const QByteArray& bytes, quint16 sum = 0);

}  // namespace vantrel
