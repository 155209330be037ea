#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include "engine/Crossword.h"

namespace vantrel {

// The first count entries of a word list file ("WORD:  clue" lines, ";" comments), added as the
// word-list page adds them, in a size x size puzzle ready for generation. The file
// tests/data/engine/everyday-words.vwl holds 1,000 everyday English answers with clues.
inline Crossword WordListPuzzle(const QString& path, int count, int size) {
  Crossword puzzle;
  puzzle.GridWidth = size;
  puzzle.GridHeight = size;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return puzzle;
  const LetterPairs pairs;
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
  for (const QString& line : lines) {
    const qsizetype colon = line.indexOf(u':');
    if (line.startsWith(u';') || colon < 0 || puzzle.Words.WordCount() == count) continue;
    puzzle.Words.AddWordEntry(line.first(colon), line.sliced(colon + 1).trimmed(), pairs);
  }
  return puzzle;
}

}  // namespace vantrel
