#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "TestPuzzles.h"
#include "engine/Crossword.h"
#include "platform/RecordingPrintSurface.h"
#include "publish/formats/PublishOptions.h"
#include "publish/print/PrintPuzzle.h"

namespace vantrel::testing {

using Entry = RecordingPrintSurface::Entry;

constexpr PrintParts kKeyGrid{true, true, false, false};
constexpr PrintParts kKeyClues{true, false, false, true};
constexpr PrintParts kEmptyGrid{false, true, false, false};
constexpr PrintParts kCluesOnly{false, false, false, true};
constexpr PrintParts kGridAndClues{false, true, false, true};
constexpr PrintParts kEverything{false, true, true, true};

// Letter-wide paper only 4580 twips high: the bottom limit at 3500 leaves room for three clue
// lines under the first title and six in a column.
constexpr double kShortPageWidth = 12240;
constexpr double kShortPageHeight = 4580;

// The small puzzle with a first clue of 44 nine-letter words, four to a line of a column.
inline Crossword LongCluePuzzle() {
  Crossword puzzle = SmallPuzzle();
  QStringList words;
  for (int i = 1; i <= 44; ++i) words << QStringLiteral("part%1").arg(i, 5, 10, QChar(u'0'));
  puzzle.Words = {};
  puzzle.Words.AppendEntry({QStringLiteral("CATS"), words.join(u' ')});
  for (const char* word : {"COW", "TEN", "WING"}) {
    puzzle.Words.AppendEntry({QString::fromLatin1(word), QStringLiteral("Short")});
  }
  return puzzle;
}

inline PrintResult PrintOn(RecordingPrintSurface& surface, const PrintParts& parts,
                           const Crossword& puzzle, const PublishOptions& options = {}) {
  return PrintPuzzle(&surface, parts, {1, QStringLiteral("VantrelCrossword"), 0, 1252}, puzzle,
                     options);
}

// The texts printed, in order.
inline std::vector<Entry> Texts(const RecordingPrintSurface& surface) {
  return surface.Operations(PrintOperation::Print);
}

// The first print of text; a test that expects it asserts it was found.
inline const Entry* FindText(const RecordingPrintSurface& surface, const QString& text) {
  for (const Entry& entry : surface.Entries) {
    if (entry.Operation.Op == PrintOperation::Print && !entry.Refused &&
        entry.Operation.Text == text) {
      return &entry;
    }
  }
  return nullptr;
}

inline int CountTexts(const RecordingPrintSurface& surface, const QString& text) {
  int count = 0;
  for (const Entry& entry : Texts(surface)) count += entry.Operation.Text == text;
  return count;
}

}  // namespace vantrel::testing
