/*
 * Implements the helpers the file tests share. These are a text description of a whole puzzle, the
 * prompted messages as "icon: text" strings, and word-list entries as strings. There is also a
 * temporary folder with plain file reads and writes, and a crossword saved into such a folder.
 * SavedCrossword declares its folder before its result, so the folder exists when the constructor
 * writes into its path.
 */
#include "FilesTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "files/CrosswordFile.h"

namespace vantrel::testing {

QStringList DescribePuzzle(const Crossword& puzzle) {
  const Layout& grid = puzzle.Grid;
  const LetterPairs& pairs = puzzle.Pairs;
  QStringList facts{
      QStringLiteral("title %1 / author %2 / copyright %3")
          .arg(puzzle.CrosswordTitle, puzzle.AuthorName, puzzle.CopyrightText),
      QStringLiteral("charset %1, right to left %2, pairs '%7', size %3 x %4 (grid %5 x %6)")
          .arg(puzzle.PuzzleCodePage)
          .arg(puzzle.PuzzleRightToLeft)
          .arg(puzzle.GridWidth)
          .arg(puzzle.GridHeight)
          .arg(grid.GridWidth())
          .arg(grid.GridHeight())
          .arg(pairs.CombineSetting())};
  // Grid coordinates run from 1 up to the width and height inclusive.
  for (int y = 1; y <= grid.GridHeight(); ++y) {
    QStringList letters;
    QString codes;
    for (int x = 1; x <= grid.GridWidth(); ++x) {
      const QChar letter(grid.Letter(x, y));
      // A null letter is an empty cell, printed as "."; any other letter is expanded through the
      // letter pairs so a paired cell prints as its letters.
      letters << (letter.isNull() ? QStringLiteral(".") : pairs.CombinePairs(letter, true));
      // One occupancy code per cell, appended with no separator.
      codes += QString::number(grid.Occupancy(x, y));
    }
    facts << QStringLiteral("row %1: %2 / %3").arg(y).arg(letters.join(u' '), codes);
  }
  auto wordAndClue = [&](int index) {
    // Index 0 means no word starts there in that direction and prints "-".
    if (index == 0) return QStringLiteral("-");
    const WordEntry& entry = puzzle.Words.Entry(index);
    return entry.Word + QStringLiteral(" (") + entry.Clue + u')';
  };
  for (int number = 1; number <= puzzle.NumberCount(); ++number) {
    const NumberedCell& cell = puzzle.Number(number);
    facts << QStringLiteral("%1 at %2,%3 number %4: across %5, down %6")
                 .arg(number)
                 .arg(cell.X)
                 .arg(cell.Y)
                 .arg(puzzle.CellStartAt(cell.X, cell.Y).Number)
                 .arg(wordAndClue(cell.AcrossWord), wordAndClue(cell.DownWord));
  }
  // The used area is given as inclusive ranges, then its size; the answer text is expanded the
  // same way as the grid letters.
  facts << QStringLiteral("used %1..%2 x %3..%4 (%5 x %6)")
               .arg(puzzle.TrimLeft)
               .arg(puzzle.TrimRight)
               .arg(puzzle.TrimTop)
               .arg(puzzle.TrimBottom)
               .arg(puzzle.TrimWidth)
               .arg(puzzle.TrimHeight)
        << QStringLiteral("answers ") + pairs.CombinePairs(puzzle.AnswerText, true);
  return facts;
}

QStringList Shown(const ScriptedPrompter& prompter) {
  QStringList shown;
  for (const ScriptedPrompter::Call& call : prompter.Calls) {
    // Every file message must offer only an OK button; any other choice fails the running test and
    // names the text.
    EXPECT_EQ(call.Buttons, PromptButtons::Ok) << call.Text.toStdString();
    // Any icon other than information or warning is labelled "question: ".
    const char* icon = call.Icon == PromptIcon::Information ? "information: "
                       : call.Icon == PromptIcon::Warning   ? "warning: "
                                                            : "question: ";
    shown << QString::fromLatin1(icon) + call.Text;
  }
  return shown;
}

QStringList Shown(const CommandResult& result) {
  // Replays the result's messages into a fresh prompter, as the window would show them, and lists
  // them with the prompter overload.
  ScriptedPrompter prompter;
  ShowMessages(result, prompter);
  return Shown(prompter);
}

QStringList Entries(const WordList& words) {
  QStringList entries;
  for (int i = 1; i <= words.WordCount(); ++i) {
    entries << words.Entry(i).Word + u'=' + words.Entry(i).Clue;
  }
  return entries;
}

QString TestFolder::Write(const QString& name, const QByteArray& bytes) const {
  const QString path = Path(name);
  QFile file(path);
  // An empty path reports a failed open or a short write, and callers assert on that.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
  return path;
}

QString TestFolder::MakeFifo(const QString& name) const {
  const QString path = Path(name);
  // Created with owner-only permissions; a failed mkfifo fails the test, yet the path is still
  // returned.
  EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
  return path;
}

QByteArray TestFolder::Read(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as empty, which callers cannot tell apart from an empty
  // file.
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

QByteArray FixtureBytes(const QString& name) {
  // VANTREL_TEST_DATA_DIR must be a string literal, since the preprocessor joins it with the
  // subfolder.
  return TestFolder::Read(QStringLiteral(VANTREL_TEST_DATA_DIR "/files/") + name);
}

SavedCrossword::SavedCrossword(const Crossword& puzzle)
    : saved_(WriteCrosswordFile(Path(), puzzle, 1252)) {}

}  // namespace vantrel::testing
