/*
 * Tests the word-list reader and writer through real files in temporary folders. The writer puts a
 * fixed comment banner before one "WORD:  clue" line per entry. It encodes in the given code page
 * or, when that page cannot hold every letter, writes the whole file in UTF-8 with a byte order
 * mark. It clears the list's changed flag only on success. The reader takes word lists and
 * crossword files with any line ends, reads them in blocks with progress reports, and replaces or
 * appends to the puzzle's list. Several tests write a list and read it back to prove it survives
 * the round trip.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "FileMessages.h"
#include "FilesTestSupport.h"
#include "engine/Crossword.h"
#include "files/FileText.h"
#include "files/WordListFile.h"
#include "platform/AnsiCodePage.h"
#include "tests/support/ForcedCodePage.h"

namespace vantrel {
namespace {

using testing::Entries;
using testing::Shown;
using testing::TestFolder;
using namespace testing::messages;

// Every written list starts with these comment lines and a blank line, so expected contents are
// built as Banner plus the entry lines.
const QByteArray Banner =
    "; VantrelCrossword word list\r\n"
    "; Get VantrelCrossword free at:\r\n"
    "; https://vantrelcrossword.example/\r\n"
    "\r\n";

// Splits each "WORD=clue" at its first '=', so any later '=' stays in the clue.
WordList ListOf(const QStringList& wordsAndClues) {
  WordList words;
  for (const QString& entry : wordsAndClues) {
    const qsizetype equals = entry.indexOf(u'=');
    words.AppendEntry({entry.left(equals), entry.mid(equals + 1)});
  }
  return words;
}

TEST(WordListFileWriter, WritesTheBannerAndOneLinePerEntry) {
  TestFolder folder;
  WordList words = ListOf({"CAT=A pet", "ICE CREAM=Cold: and sweet"});
  // Set beforehand so a successful save can be seen to clear it.
  words.WordListChanged = true;

  const CommandResult saved = WriteWordListFile(folder.Path("pets.vwl"), words, 1252);

  EXPECT_TRUE(saved.Succeeded());
  // Two spaces follow the word's colon, and a colon inside a clue is written as it is, since the
  // reader splits at the first colon.
  EXPECT_EQ(TestFolder::Read(folder.Path("pets.vwl")),
            Banner + "CAT:  A pet\r\nICE CREAM:  Cold: and sweet\r\n");
  EXPECT_FALSE(words.WordListChanged);
  // A successful word-list save shows no message, unlike a crossword save.
  EXPECT_TRUE(saved.Messages.empty());
}

TEST(WordListFileWriter, EncodesInTheGivenCodePageOrWhollyInUtf8) {
  const struct {
    const char* Name;
    QStringList Entries;
    int CodePage;
    QByteArray Bytes;
  } cases[] = {
      {"Greek in the Greek code page",
       {QStringLiteral("ΓΑΤΑ=γάτα"), QStringLiteral("CAT=Pet")},
       1253,
       Banner + "\xC3\xC1\xD4\xC1:  \xE3\xDC\xF4\xE1\r\nCAT:  Pet\r\n"},
      {"Western in the Western code page",
       {QStringLiteral("CAFÉ=Coffee")},
       1252,
       Banner + "CAF\xC9:  Coffee\r\n"},
      // No code page holds both, and no letter may turn into "?".
      {"Greek and Western",
       {QStringLiteral("ΓΑΤΑ=γάτα"), QStringLiteral("CAFÉ=Coffee")},
       1253,
       "\xEF\xBB\xBF" + Banner + "ΓΑΤΑ:  γάτα\r\nCAFÉ:  Coffee\r\n"},
      {"Greek in the Western code page",
       {QStringLiteral("ΓΑΤΑ=γάτα")},
       1252,
       "\xEF\xBB\xBF" + Banner + "ΓΑΤΑ:  γάτα\r\n"},
      {"Thai on a Thai system",
       {QStringLiteral("แมว=สัตว์"), QStringLiteral("มด=แมลง")},
       874,
       Banner + "\xE1\xC1\xC7:  \xCA\xD1\xB5\xC7\xEC\r\n\xC1\xB4:  \xE1\xC1\xC5\xA7\r\n"},
      {"Vietnamese on a Vietnamese system",
       {QStringLiteral("TIẾNG=Ngôn ngữ")},
       1258,
       Banner + "TI\xCA\xEC"
                "NG:  Ng\xF4n ng\xFD\xDE\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The list is written in the code page of the system's own character set.
    const testing::ForcedCodePage system(QByteArray::number(c.CodePage));
    // Writer and reader get the same derived code page, so each case also proves the encoding
    // chosen is one the reader recognises.
    const int codePage = FileCodePage(-1, 0);
    TestFolder folder;
    WordList words = ListOf(c.Entries);

    ASSERT_TRUE(WriteWordListFile(folder.Path("list.vwl"), words, codePage).Succeeded());

    // Compared byte for byte, banner and line ends included.
    EXPECT_EQ(TestFolder::Read(folder.Path("list.vwl")), c.Bytes);
    Crossword reopened;
    ASSERT_TRUE(ReadWordListFile(folder.Path("list.vwl"), false, reopened, LetterPairs(), codePage)
                    .Succeeded());
    // The entries read back must match the written ones in order, letter for letter.
    EXPECT_EQ(Entries(reopened.Words), Entries(words));
  }
}

TEST(WordListFileWriter, DoesNothingWithoutAPath) {
  WordList words = ListOf({"CAT=A pet"});
  words.WordListChanged = true;

  // Without a path nothing is written or shown, and the flag stays set, so the list still counts
  // as unsaved.
  const CommandResult saved = WriteWordListFile(QString(), words, 1252);

  EXPECT_FALSE(saved.Succeeded());
  EXPECT_TRUE(words.WordListChanged);
  EXPECT_TRUE(saved.Messages.empty());
}

TEST(WordListFileWriter, AFailedSaveWarnsAndKeepsTheFlagAndTheEarlierFile) {
  TestFolder folder;
  // A name at the file system's length limit leaves no room for the temporary file beside it.
  const QString earlier = folder.Write(QString(250, u'w') + QStringLiteral(".vwl"), "earlier");
  ASSERT_FALSE(earlier.isEmpty());
  // The missing folder and the too-long name each fail the save for a different reason.
  for (const QString& path : {folder.Path("missing/pets.vwl"), earlier}) {
    SCOPED_TRACE(path.toStdString());
    WordList words = ListOf({"CAT=A pet", "DOG=Barks"});
    words.WordListChanged = true;

    const CommandResult saved = WriteWordListFile(path, words, 1252);

    EXPECT_FALSE(saved.Succeeded());
    EXPECT_EQ(Shown(saved), QStringList{WordListSaveFailed});
    // A failed save leaves the flag set, so the list is still marked unsaved.
    EXPECT_TRUE(words.WordListChanged);
  }
  EXPECT_EQ(TestFolder::Read(earlier), "earlier");
  // Only the earlier file remains, so no temporary file is left behind.
  EXPECT_EQ(QDir(folder.Path(".")).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);
}

// One reader case: the file's bytes, the entries expected afterwards as "WORD=clue", the messages
// shown and whether the read succeeds.
struct WordListCase {
  const char* Name;
  QByteArray Bytes;
  QStringList Entries;
  QStringList Messages;
  bool Result;
};

TEST(WordListFileReader, ReadsTheLinesOfAWordList) {
  // Words are kept as written, but their length and duplicates are judged after cleaning, in any
  // case. "cat" repeats CAT, "?!" cleans to nothing and "A" to one letter, so all three are
  // dropped. A word with a colon and nothing after keeps an empty clue, a line with no colon is a
  // word without a clue, and spaces and tabs around word and clue are trimmed.
  const WordListCase cases[] = {
      {"a duplicate after cleaning is dropped",
       "CAT:  A pet\r\ncat: another\r\n",
       {"CAT=A pet"},
       {OnlyOneWord},
       true},
      {"word and clue forms",
       "DOG:\r\n:clue\r\nDOG\r\nTIME: 10:30 daily\r\n",
       {"DOG=", "TIME=10:30 daily"},
       {WordsWithoutClues(1)},
       true},
      {"comments, also indented, and tabs",
       "  ; indented: comment\r\n\t; tabbed: comment\r\n;CAT: x\r\n\r\n  CAT :\tA pet\r\n"
       "DOG:\tBarks\t\r\n",
       {"CAT=A pet", "DOG=Barks"},
       {},
       true},
      {"words that clean to nothing or to one letter are dropped",
       "?!: clue\r\nA: one\r\nAB: two\r\nC.D: three",
       {"AB=two", "C.D=three"},
       {},
       true},
      {"an empty file", "", {}, {NoValidWords}, false},
      {"only words without clues",
       "CAT\r\nDOG\r\nEMU\r\n",
       {},
       {WordsWithoutClues(3), NoValidWords},
       false},
  };
  for (const WordListCase& test : cases) {
    SCOPED_TRACE(test.Name);
    TestFolder folder;
    Crossword puzzle;
    // Reading replaces the list: this OLD entry is gone from every expected result, even the
    // failing ones.
    puzzle.Words.AppendEntry({"OLD", "Replaced"});
    puzzle.Words.WordListChanged = true;

    const CommandResult read =
        ReadWordListFile(folder.Write("list.vwl", test.Bytes), false, puzzle, LetterPairs(), 1252);

    EXPECT_EQ(read.Succeeded(), test.Result);
    EXPECT_EQ(Entries(puzzle.Words), test.Entries);
    EXPECT_EQ(Shown(read), test.Messages);
    // A replacing read clears the flag in every case, failed or not.
    EXPECT_FALSE(puzzle.Words.WordListChanged);
  }
}

TEST(WordListFileReader, TakesEveryKindOfLineEnd) {
  // Every style must give the same three entries, with the comment and blank lines skipped; the
  // mixed text ends without a line end, and its last line is still read.
  const std::pair<const char*, QByteArray> cases[] = {
      {"CR LF", "; list\r\nAPPLE: a\r\n\r\nPEAR: b\r\nPLUM: c\r\n"},
      {"LF", "; list\nAPPLE: a\n\nPEAR: b\nPLUM: c\n"},
      {"CR", "; list\rAPPLE: a\r\rPEAR: b\rPLUM: c\r"},
      {"mixed, without a last line end", "; list\rAPPLE: a\n\r\nPEAR: b\n\rPLUM: c"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    TestFolder folder;
    Crossword puzzle;

    const CommandResult read =
        ReadWordListFile(folder.Write("list.vwl", bytes), false, puzzle, LetterPairs(), 1252);

    EXPECT_TRUE(read.Succeeded());
    EXPECT_EQ(Shown(read), QStringList());
    EXPECT_EQ(Entries(puzzle.Words), (QStringList{"APPLE=a", "PEAR=b", "PLUM=c"}));
  }
}

// Bytes that Windows-1252 leaves undefined are kept, each as itself, in words and clues alike.
TEST(WordListFile, BytesTheCodePageDoesNotDefineAreSavedBackAsTheyWere) {
  // The literal is split after \x8D because a following 'e' would otherwise be read into the hex
  // escape; undefined bytes sit in both words and clues.
  const QByteArray list = Banner +
                          "CAF\x81:  Cr\x8D"
                          "eme\r\n\x8F\x90X:  \x9D\r\n";
  TestFolder folder;
  Crossword puzzle;
  ASSERT_TRUE(ReadWordListFile(folder.Write("odd.vwl", list), false, puzzle, LetterPairs(), 1252)
                  .Succeeded());
  // The banner lines are comments, so only the two entries are read.
  ASSERT_EQ(puzzle.Words.WordCount(), 2);

  ASSERT_TRUE(WriteWordListFile(folder.Path("again.vwl"), puzzle.Words, 1252).Succeeded());

  // The written file must equal the original, banner included; spaced hex makes a failure show
  // which byte differs.
  EXPECT_EQ(TestFolder::Read(folder.Path("again.vwl")).toHex(' '), list.toHex(' '));
}

TEST(WordListFileWriter, ALineBreakWithinAClueCannotEndItsLine) {
  TestFolder folder;
  WordList words = ListOf({"CAT=A pet\r\nthat purrs\rand\nsleeps", "DOG=Barks"});

  ASSERT_TRUE(WriteWordListFile(folder.Path("list.vwl"), words, 1252).Succeeded());

  // Each CR, LF or CR LF inside a clue becomes one space, so an entry always stays on one line.
  EXPECT_EQ(TestFolder::Read(folder.Path("list.vwl")),
            Banner + "CAT:  A pet that purrs and sleeps\r\nDOG:  Barks\r\n");
}

TEST(WordListFileReader, CountsWordsAfterCombiningLetterPairs) {
  TestFolder folder;
  LetterPairs pairs;
  pairs.ParseCombineSetting("IJ");
  Crossword puzzle;

  EXPECT_TRUE(ReadWordListFile(folder.Write("dutch.txt", "IJ: one cell\r\nIJS: two cells\r\n"),
                               false, puzzle, pairs, 1252)
                  .Succeeded());

  // With IJ as a pair, "IJ" fills one cell and is dropped like any one-letter word, while IJS
  // counts as two letters and stays.
  EXPECT_EQ(Entries(puzzle.Words), QStringList{"IJS=two cells"});
}

TEST(WordListFileReader, AppendingKeepsTheListAndItsFlag) {
  TestFolder folder;
  Crossword puzzle;
  puzzle.Words.AppendEntry({"CAT", "A pet"});
  puzzle.Words.WordListChanged = true;

  const CommandResult read =
      ReadWordListFile(folder.Write("more.vwl", "DOG: Barks\r\nCAT: Another\r\n"), true, puzzle,
                       LetterPairs(), 1252);

  EXPECT_TRUE(read.Succeeded());
  // The earlier entries stay first, and the new CAT is dropped as a duplicate, so the earlier clue
  // wins; the flag is left as it was.
  EXPECT_EQ(Entries(puzzle.Words), (QStringList{"CAT=A pet", "DOG=Barks"}));
  EXPECT_TRUE(puzzle.Words.WordListChanged);
  EXPECT_TRUE(read.Messages.empty());
}

TEST(WordListFileReader, AFileThatCannotBeReadLeavesTheListAsItWas) {
  TestFolder folder;
  ASSERT_TRUE(QDir(folder.Path(".")).mkdir("folder.vwl"));
  const QByteArray line = "CAT: A pet\r\n";
  // sizeof counts the terminating NUL, hence the -1; the QByteArray built from pointer and size
  // keeps the embedded NUL that a plain C string would end at.
  const char binary[] = "CAT: A pet\r\nDOG: \0\x01\x02\r\n";
  const QString files[] = {
      folder.Path("missing.vwl"),
      folder.Path("folder.vwl"),
      folder.Write("binary.vwl", QByteArray(binary, sizeof binary - 1)),
      folder.Write("huge.vwl", line.repeated(MaximumFileSize / line.size() + 1)),
      // Never waited for: no other process will ever write to it.
      folder.MakeFifo("fifo.vwl"),
  };
  for (const QString& path : files) {
    // Every path must fail both when replacing and when appending, leaving the list and its flag
    // untouched.
    for (const bool append : {false, true}) {
      SCOPED_TRACE(path.toStdString() + (append ? " appending" : ""));
      Crossword puzzle;
      puzzle.Words.AppendEntry({"OLD", "Kept"});
      puzzle.Words.WordListChanged = true;

      const CommandResult read = ReadWordListFile(path, append, puzzle, LetterPairs(), 1252);

      EXPECT_EQ(read.Status, CommandStatus::Failed);
      // Only the oversized file gets its own message; every other failure shows the cannot-open
      // warning.
      EXPECT_EQ(Shown(read),
                QStringList{path.endsWith("huge.vwl") ? FileTooLarge : WordListCannotOpen});
      EXPECT_EQ(Entries(puzzle.Words), QStringList{"OLD=Kept"});
      EXPECT_TRUE(puzzle.Words.WordListChanged);
    }
  }
}

TEST(WordListFileReader, ReadsALargeListWhole) {
  TestFolder folder;
  QByteArray text;
  constexpr int kWords = 50000;
  for (int i = 0; i < kWords; ++i) {
    // Numbers in base 26, upper-cased, give each word a different tail of digits and the letters A
    // to P.
    text += "WORD" + QByteArray::number(i, 26).toUpper() + ":  Clue number " +
            QByteArray::number(i) + "\r\n";
  }
  // The text is kept over 1 MB, and the progress checks below need at least two reports.
  ASSERT_GT(text.size(), 1024 * 1024);
  Crossword puzzle;
  std::vector<std::pair<qsizetype, qsizetype>> progress;

  const CommandResult read = ReadWordListFile(
      folder.Write("large.vwl", text), false, puzzle, LetterPairs(), 1252,
      [&](qsizetype done, qsizetype count) { progress.emplace_back(done, count); });

  EXPECT_TRUE(read.Succeeded());
  EXPECT_TRUE(read.Messages.empty());
  // Now and then, from the start towards the end of the text.
  ASSERT_GE(progress.size(), 2u);
  // The first report is (0, total size); each later one has a larger done count, stays below the
  // total and carries the total as its second value.
  EXPECT_EQ(progress.front(), std::make_pair(qsizetype(0), text.size()));
  for (std::size_t i = 1; i < progress.size(); ++i) {
    EXPECT_GT(progress[i].first, progress[i - 1].first);
    EXPECT_LT(progress[i].first, text.size());
    EXPECT_EQ(progress[i].second, text.size());
  }
  ASSERT_EQ(puzzle.Words.WordCount(), kWords);
  // The last entry's full clue shows the final line was read whole rather than cut at a block's
  // end.
  EXPECT_EQ(puzzle.Words.Entry(kWords).Clue, QStringLiteral("Clue number 49999"));
}

// A long list is read a block at a time, yet in the form of the whole file: lines of UTF-8
// that a byte near the end shows to be in the code page are read in the code page.
TEST(WordListFileReader, ReadsEveryPartOfALongListInTheFormOfTheWholeFile) {
  constexpr int kWords = 70000;
  QByteArray utf8;
  // Each word has the same two-byte sequence; the second case adds one last line that is not valid
  // UTF-8.
  for (int i = 0; i < kWords; ++i) utf8 += "CAF\xC3\x89" + QByteArray::number(i) + ": clue\r\n";
  ASSERT_GT(utf8.size(), 1024 * 1024);
  const struct {
    const char* Name;
    QByteArray Bytes;
    QString FirstWord;
  } cases[] = {
      {"UTF-8", utf8, QStringLiteral("CAF\u00C90")},
      {"Windows-1252", utf8 + "NA\xEFVE: y\r\n", QStringLiteral("CAF\u00C3\u2030") + "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TestFolder folder;
    Crossword puzzle;

    // The code page 1252 passed here only applies when the file is not taken as UTF-8.
    const CommandResult read =
        ReadWordListFile(folder.Write("list.vwl", c.Bytes), false, puzzle, LetterPairs(), 1252);

    EXPECT_TRUE(read.Succeeded());
    // At least kWords, since the second case adds one more word at the end.
    ASSERT_GE(puzzle.Words.WordCount(), kWords);
    // In the second case even the first line, far from the invalid byte, must read its two bytes
    // as two 1252 characters.
    EXPECT_EQ(puzzle.Words.Entry(1).Word, c.FirstWord);
    // chopped(1) drops the trailing "0", so the last word is checked as number 69999 in the same
    // decoding.
    EXPECT_EQ(puzzle.Words.Entry(kWords).Word, c.FirstWord.chopped(1) + "69999");
  }
}

TEST(WordListFileReader, ReadsTheWordsAndTitleOfACrosswordFile) {
  const QByteArray crossword =
      "; VantrelCrossword (1.2.0) crossword puzzle\r\n"
      "\r\n"
      "title:  Pets and times \r\n"
      "Width:  12\r\n"
      "Author: Ann\r\n"
      "\r\n"
      "; ----\r\n"
      "* Across words\r\n"
      "; ----\r\n"
      "CAT:  3, 5:  A pet\r\n"
      "  EMU:  1, 1:  Indented lines are not words\r\n"
      "TIME:  1, 2:  Ends at 10:30\r\n"
      "\r\n"
      "* Down words\r\n"
      "DOG: no position\r\n"
      "TITLE:  4, 4:  Late titles are words\r\n";
  TestFolder folder;
  Crossword puzzle;

  const CommandResult read =
      ReadWordListFile(folder.Write("pets.VCW", crossword), false, puzzle, LetterPairs(), 1252);

  EXPECT_TRUE(read.Succeeded());
  // Only unindented lines with a position count as words, and the position is dropped. A line
  // without a position keeps its whole text as its clue. TITLE after the word headers is a word,
  // not the title.
  EXPECT_EQ(Entries(puzzle.Words),
            (QStringList{"CAT=A pet", "TIME=Ends at 10:30", "DOG=DOG: no position",
                         "TITLE=Late titles are words"}));
  // The title comes from a lower-case "title:" header and is trimmed of its trailing space.
  EXPECT_EQ(puzzle.CrosswordTitle, "Pets and times");
  EXPECT_TRUE(read.Messages.empty());
}

TEST(WordListFileReader, ReadsACrosswordFileInTheCodePageItNames) {
  TestFolder folder;
  Crossword puzzle;

  EXPECT_TRUE(ReadWordListFile(
                  folder.Write("greek.vcw",
                               "Title:  \xD4\xDF\xF4\xEB\xEF\xF2\r\nCodePage:  161\r\n"
                               "* Across words\r\n\xC3\xC1\xD4\xC1:  2, 2:  \xE3\xDC\xF4\xE1\r\n"),
                  false, puzzle, LetterPairs(), 1252)
                  .Succeeded());

  // The CodePage line overrides the 1252 given by the caller, even for the title line that comes
  // before it.
  EXPECT_EQ(puzzle.CrosswordTitle, QStringLiteral("Τίτλος"));
  EXPECT_EQ(Entries(puzzle.Words), QStringList{QStringLiteral("ΓΑΤΑ=γάτα")});
}

TEST(WordListFileReader, TakesUtf8ForWhatItIs) {
  TestFolder folder;
  // The file is read the same with and without the UTF-8 byte order mark.
  for (const QByteArray& start : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
    Crossword puzzle;

    EXPECT_TRUE(
        ReadWordListFile(
            folder.Write("utf8.vwl", start + QStringLiteral("ΓΑΤΑ: γάτα\r\nКОТ: кот\r\n").toUtf8()),
            false, puzzle, LetterPairs(), 1252)
            .Succeeded());

    // Text valid as UTF-8 is read as UTF-8, despite the 1252 passed in.
    EXPECT_EQ(Entries(puzzle.Words),
              (QStringList{QStringLiteral("ΓΑΤΑ=γάτα"), QStringLiteral("КОТ=кот")}));
  }
}

TEST(WordListFile, ASavedListReadsBackUnchanged) {
  TestFolder folder;
  // Each entry tests one part of the format: a space in the word, a colon in a clue, a letter
  // outside ASCII, a trailing hyphen and an empty clue.
  const QStringList entries{"ICE CREAM=Cold: and sweet", "CAFÉ=Coffee house", "A-=Ends in a hyphen",
                            "DOG="};
  WordList words = ListOf(entries);
  const CommandResult saved = WriteWordListFile(folder.Path("list.vwl"), words, 1252);
  ASSERT_TRUE(saved.Succeeded());
  Crossword puzzle;

  const CommandResult read =
      ReadWordListFile(folder.Path("list.vwl"), false, puzzle, LetterPairs(), 1252);

  EXPECT_TRUE(read.Succeeded());
  EXPECT_EQ(Entries(puzzle.Words), entries);
  // Neither the save nor the read shows any message, so an empty clue written with its colon is
  // not taken as a word without a clue.
  EXPECT_TRUE(saved.Messages.empty());
  EXPECT_TRUE(read.Messages.empty());
}

}  // namespace
}  // namespace vantrel
