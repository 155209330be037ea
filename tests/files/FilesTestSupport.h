#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

#include "ScriptedPrompter.h"
#include "engine/Crossword.h"
#include "engine/LetterPairs.h"

// Lets GoogleTest show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace vantrel::testing {

// A word of a hand-made puzzle at the cell the generator would have put it, before a
// right-to-left puzzle is mirrored; X 0 leaves it unplaced.
struct TestWord {
  QString Word;
  QString Clue;
  int X = 0;
  int Y = 0;
  int Direction = Across;
};

// A finished puzzle laid out by hand, as the generator and FinishCrossword leave it.
Crossword MakeFinishedPuzzle(int width, int height, const std::vector<TestWord>& words,
                             const LetterPairs& pairs, bool rightToLeft = false);

// Everything a reopened puzzle must reproduce, one fact per line, so that a failing comparison
// shows what differs: the texts, the grid row by row, each clue number with its words and clues,
// the used area and the answers. Word indices are left out: a file stores placed words only, in
// its own order.
QStringList DescribePuzzle(const Crossword& puzzle, const LetterPairs& pairs);

// The messages shown, each as its icon ("information", "warning") and text: "warning: ...".
// Every one must have had a single OK button.
QStringList Shown(const ScriptedPrompter& prompter);

// The entries of a list as "WORD=clue".
QStringList Entries(const WordList& words);

// A temporary folder for the files a test writes and reads.
class TestFolder {
 public:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString Write(const QString& name, const QByteArray& bytes) const;
  static QByteArray Read(const QString& path);

 private:
  QTemporaryDir dir_;
};

// The bytes of a fixture in tests/data/files.
QByteArray FixtureBytes(const QString& name);

}  // namespace vantrel::testing
