#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

#include "ScriptedPrompter.h"
#include "engine/Crossword.h"
#include "engine/LetterPairs.h"
#include "platform/CommandResult.h"

// Lets GoogleTest show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace vantrel::testing {

// Everything a reopened puzzle must reproduce, one fact per line, so that a failing comparison
// shows what differs: the texts, the grid row by row, each clue number with its words and clues,
// the used area and the answers, its letter pairs expanded. Word indices are left out: a file
// stores placed words only, in its own order.
QStringList DescribePuzzle(const Crossword& puzzle);

// The messages shown, each as its icon ("information", "warning") and text: "warning: ...".
// Every one must have had a single OK button.
QStringList Shown(const ScriptedPrompter& prompter);
// The same for the messages of a result, as the window shows them.
QStringList Shown(const CommandResult& result);

// The entries of a list as "WORD=clue".
QStringList Entries(const WordList& words);

// A temporary folder for the files a test writes and reads.
class TestFolder {
 public:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString Write(const QString& name, const QByteArray& bytes) const;
  // A FIFO that no process writes to.
  QString MakeFifo(const QString& name) const;
  static QByteArray Read(const QString& path);

 private:
  QTemporaryDir dir_;
};

// The bytes of a fixture in tests/data/files.
QByteArray FixtureBytes(const QString& name);

// A puzzle saved by WriteCrosswordFile as "saved.vcw" in a temporary folder, in code page 1252.
class SavedCrossword {
 public:
  explicit SavedCrossword(const Crossword& puzzle);

  // Whether WriteCrosswordFile reported success.
  bool Written() const { return saved_.Succeeded(); }
  QString Path() const { return folder_.Path(QStringLiteral("saved.vcw")); }
  QByteArray Bytes() const { return TestFolder::Read(Path()); }
  // The messages the save showed, as Shown gives them.
  QStringList Messages() const { return Shown(saved_); }

 private:
  TestFolder folder_;
  CommandResult saved_;
};

}  // namespace vantrel::testing
