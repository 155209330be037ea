/*
 * Tests BuildRtfClues and EscapeRtfText, the code that writes a puzzle's clues, or its answer key,
 * into an RTF template in a given Windows code page. The same table of documents is checked twice:
 * byte for byte against hand-checked fixtures, and through the unrtf reader, which must show the
 * expected pieces of text in order. Further tests cover how markup characters and letters outside
 * the code page are escaped, and that clues full of braces still give a document with balanced
 * groups. unrtf must be installed, since these tests run it as a separate process.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "Fixtures.h"
#include "TestPuzzles.h"
#include "publish/formats/RtfClues.h"
#include "publish/formats/Template.h"
#include "shell/Settings.h"

namespace vantrel {
namespace {

// A template that cannot be loaded gives an empty template instead of stopping the test.
QByteArray BuiltInRtfTemplate() {
  return LoadTemplate(QStringLiteral("RtfTemplate"), QString()).value_or(QByteArray());
}

Settings WithLetterCounts() {
  Settings settings;
  settings.PrintLettersWithClues = true;
  return settings;
}

// The plain text unrtf reads from the document (its em dashes dropped).
QString ReadWithUnrtf(const QByteArray& document) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("clues.rtf"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size()) return {};
  // Closing flushes the bytes to disk before unrtf opens the file.
  file.close();
  QProcess unrtf;
  unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
  EXPECT_TRUE(unrtf.waitForStarted()) << "unrtf is needed: " << unrtf.errorString().toStdString();
  unrtf.waitForFinished(-1);
  EXPECT_EQ(unrtf.exitCode(), 0) << unrtf.readAllStandardError().toStdString();
  // The output is decoded as Latin-1, so the expected texts use Latin-1 letters such as \xe9.
  return QString::fromLatin1(unrtf.readAllStandardOutput());
}

// Searches for each part after the end of the previous match, so the parts must appear in this
// order; a missing part records a failure and leaves the search position unchanged, so later parts
// are still checked.
void ExpectInOrder(const QString& text, const QStringList& parts) {
  qsizetype from = 0;
  for (const QString& part : parts) {
    const qsizetype at = text.indexOf(part, from);
    EXPECT_GE(at, 0) << "missing or out of order: " << part.toStdString() << "\nin:\n"
                     << text.toStdString();
    if (at >= 0) from = at + part.size();
  }
}

struct DocumentCase {
  const char* Fixture;
  std::function<Crossword()> Puzzle;
  Settings Options;
  bool AnswerKey;
  QStringList Readable;  // what a reader must show, in order (unrtf joins runs of spaces)
};

// Each case gives the fixture, puzzle, settings and key flag for one document and what unrtf must
// show; the key cases list each answer before its clue.
std::vector<DocumentCase> DocumentCases() {
  return {
      {"small-clues.rtf",
       testing::SmallPuzzle,
       WithLetterCounts(),
       false,
       {"Across", "Pets that purr", "(4)", "What a bird flies with", "(4)", "Down", "Milk giver",
        "(3)", "Two fives", "(3)"}},
      {"small-rtl-key.rtf",
       testing::RightToLeftPuzzle,
       Settings(),
       true,
       {"CATS", "Pets that purr", "WING", "What a bird flies with", "TEN", "Two fives", "COW",
        "Milk giver"}},
      {"icecream-key.rtf",
       testing::IceCreamPuzzle,
       WithLetterCounts(),
       true,
       {"ICE CREAM", "Cold dessert", "PLATE", "Dinner dish", "SCOOP", "Ladle out", "MELT",
        "Turn to liquid"}},
      {"pairs-clues.rtf",
       testing::LetterPairPuzzle,
       WithLetterCounts(),
       false,
       {"Metaal", "(4)", "Veel water", "(3)"}},
      {"pairs-key.rtf",
       testing::LetterPairPuzzle,
       WithLetterCounts(),
       true,
       {"IJZER", "Metaal", "ZEE", "Veel water"}},
  };
}

TEST(RtfClues, MatchesHandCheckedDocuments) {
  for (const DocumentCase& c : DocumentCases()) {
    EXPECT_EQ(BuildRtfClues(c.Puzzle(), c.Options, BuiltInRtfTemplate(), c.AnswerKey, 1252),
              testing::PublishFixture(c.Fixture))
        << c.Fixture;
  }
}

// Reading through unrtf checks that the builder's output is real RTF a reader accepts, which the
// fixture comparison alone cannot show.
TEST(RtfClues, UnrtfReadsEveryClueInOrder) {
  for (const DocumentCase& c : DocumentCases()) {
    SCOPED_TRACE(c.Fixture);
    ExpectInOrder(ReadWithUnrtf(BuildRtfClues(c.Puzzle(), c.Options, BuiltInRtfTemplate(),
                                              c.AnswerKey, 1252)),
                  c.Readable);
  }
}

TEST(RtfClues, EscapesWhatRtfWouldReadAsMarkup) {
  struct Case {
    QString Text;
    int CodePage;
    QString Expected;
  };
  const Case cases[] = {
      {"plain text 42.", 1252, "plain text 42."},
      {"{see 4}", 1252, "\\{see 4\\}"},
      {"back\\slash", 1252, "back\\\\slash"},
      {"unbalanced }", 1252, "unbalanced \\}"},
      {"caf\u00e9 \u20ac", 1252, "caf\\'e9 \\'80"},
      {"\u0434\u0430", 1251, "\\'e4\\'e0"},
      {"\u65e5", 932, "\\'93\\'fa"},
      // What the code page cannot hold is written as RTF's Unicode escape, "?" for old readers.
      {"\u0434", 1252, "\\u1076?"},
      {"\u0434\u00e9", 1252, "\\u1076?\\'e9"},
      {"\U0001F600", 1252, "\\u-10179?\\u-8704?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeRtfText(c.Text, c.CodePage), c.Expected) << c.Text.toStdString();
  }
}

// Letters the code page lacks reach a reader that knows RTF's Unicode escapes as themselves.
TEST(RtfClues, UnrtfReadsLettersTheCodePageCannotHold) {
  Crossword puzzle = testing::SmallPuzzle();
  puzzle.Words = WordList();
  puzzle.Words.AppendEntry(
      {QStringLiteral("CATS"), QStringLiteral("\u0434\u043e\u043c caf\u00e9")});
  puzzle.Words.AppendEntry({QStringLiteral("COW"), QStringLiteral("Cow")});
  puzzle.Words.AppendEntry({QStringLiteral("TEN"), QStringLiteral("Ten")});
  puzzle.Words.AppendEntry({QStringLiteral("WING"), QStringLiteral("Wing")});
  const QByteArray document = BuildRtfClues(puzzle, Settings(), BuiltInRtfTemplate(), false, 1252);
  // "\'3f" would be a question mark written as a code-page byte, meaning a letter was replaced
  // instead of escaped.
  ASSERT_FALSE(document.contains("\\'3f"));

  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("clues.rtf")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(document) == document.size());
  file.close();
  QProcess unrtf;
  // The HTML output writes letters beyond Latin-1 as numeric references, so the Cyrillic letters
  // can be matched exactly.
  unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), file.fileName()});
  // waitForFinished also returns false when unrtf never started, so a missing unrtf fails here.
  ASSERT_TRUE(unrtf.waitForFinished(-1));
  EXPECT_TRUE(unrtf.readAllStandardOutput().contains("&#1076;&#1086;&#1084; caf&eacute;"));
}

TEST(RtfClues, ClueWithBracesStillGivesADocumentReadersOpen) {
  Crossword puzzle = testing::SmallPuzzle();
  puzzle.Words = WordList();
  puzzle.Words.AppendEntry({QStringLiteral("CATS"), QStringLiteral("Pets {that} purr")});
  puzzle.Words.AppendEntry({QStringLiteral("COW"), QStringLiteral("Milk giver \\par }")});
  puzzle.Words.AppendEntry({QStringLiteral("TEN"), QStringLiteral("{Two fives")});
  puzzle.Words.AppendEntry({QStringLiteral("WING"), QStringLiteral("Caf\u00e9 wing")});
  Settings settings;
  settings.AcrossTitle = QStringLiteral("{Across}");
  settings.DownTitle = QStringLiteral("D\u00f6wn");
  for (const bool answerKey : {false, true}) {
    const QByteArray document =
        BuildRtfClues(puzzle, settings, BuiltInRtfTemplate(), answerKey, 1252);
    // Braces that are not escaped must balance, so the clues' braces cannot close or open a group.
    EXPECT_EQ(document.count('{') - document.count("\\{"),
              document.count('}') - document.count("\\}"));
    // The titles and clues must come through with their braces and backslash as typed, in the
    // order: across title, across clues, down title, down clues.
    ExpectInOrder(ReadWithUnrtf(document),
                  {"{Across}", "Pets {that} purr", QString::fromLatin1("Caf\xe9 wing"),
                   QString::fromLatin1("D\xf6wn"), "Milk giver \\par }", "{Two fives"});
  }
}

}  // namespace
}  // namespace vantrel
