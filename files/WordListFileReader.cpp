#include "engine/Crossword.h"
#include "engine/TextTrim.h"
#include "files/CrosswordHeader.h"
#include "files/FileText.h"
#include "files/WordListFile.h"
#include "platform/AnsiCodePage.h"
#include "platform/Prompter.h"

namespace vantrel {

namespace {

// Entries are "word: clue"; the clue may hold further colons. Returns how many lines held a
// word without a clue.
int ReadWordListLines(const QString& text, WordList& words, const LetterPairs& pairs) {
  int wordsWithoutClues = 0;
  QString untabbed = text;
  untabbed.replace(u'\t', u' ');
  for (const QString& piece : SplitLines(untabbed)) {
    const QString line = TrimSpaces(piece);
    if (line.isEmpty() || line.startsWith(u';')) continue;
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) {
      ++wordsWithoutClues;
      continue;
    }
    words.AddWordEntry(line.left(colon), TrimSpaces(line.mid(colon + 1)), pairs);
  }
  return wordsWithoutClues;
}

// The text after the first colon, or the whole line when it has none.
QString AfterFirstColon(const QString& line) { return line.mid(line.indexOf(u':') + 1); }

// A crossword file's word lines are "word:  x, y:  clue"; its header may name the title.
void ReadCrosswordLines(const QStringList& lines, Crossword& puzzle, const LetterPairs& pairs) {
  qsizetype i = 0;
  for (; i < lines.size() && !lines[i].startsWith(u'*'); ++i) {
    if (lines[i].left(5).compare(QLatin1StringView("TITLE"), Qt::CaseInsensitive) == 0) {
      puzzle.CrosswordTitle = TrimSpaces(AfterFirstColon(lines[i]));
    }
  }
  for (; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (CleanWord(line.left(2)).isEmpty() || line.startsWith(u';') || line.startsWith(u'*')) {
      continue;
    }
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) continue;
    const qsizetype secondColon = line.indexOf(u':', colon + 1);
    const QString clue = secondColon < 0 ? line : line.mid(secondColon + 1);
    puzzle.Words.AddWordEntry(line.left(colon), TrimSpaces(clue), pairs);
  }
}

bool IsCrosswordPath(const QString& path) {
  return path.right(3).compare(QLatin1StringView("vcw"), Qt::CaseInsensitive) == 0;
}

// Tells the user what a plain word list yielded; returns whether it holds a word.
bool ReportWordListRead(int wordCount, int wordsWithoutClues, Prompter& prompter) {
  if (wordsWithoutClues != 0) {
    prompter.Tell(QStringLiteral("This word list contained %1 words that did not have clues "
                                 "associated with them.  A word list must contain one clue for "
                                 "each word in the list.  The words without associated clues "
                                 "will not be included in the puzzle.")
                      .arg(wordsWithoutClues),
                  PromptIcon::Information);
  }
  if (wordCount == 0) {
    prompter.Tell(QStringLiteral("This file did not contain any valid words.  Please select a "
                                 "valid word list, or create one from scratch."),
                  PromptIcon::Warning);
    return false;
  }
  if (wordCount == 1) {
    prompter.Tell(QStringLiteral("This file contained only one valid word.  Please note that you "
                                 "will need to add at least one more word to make a crossword "
                                 "puzzle."),
                  PromptIcon::Information);
  }
  return true;
}

}  // namespace

bool ReadWordListFile(const QString& path, bool append, Crossword& puzzle, const LetterPairs& pairs,
                      int codePage, Prompter& prompter) {
  const FileBytes file = ReadFileBytes(path);
  if (file.Result == FileBytes::Outcome::TooLarge) {
    prompter.Tell(FileTooLargeText(), PromptIcon::Warning);
    return false;
  }
  if (file.Result != FileBytes::Outcome::Read) {
    prompter.Tell(QStringLiteral("There was a problem accessing the specified file, and the word "
                                 "list could not be opened."),
                  PromptIcon::Warning);
    return false;
  }
  const QByteArray& bytes = file.Bytes;
  WordList& words = puzzle.Words;
  if (!append) {
    words.Clear();
    words.WordListChanged = false;
  }
  if (IsCrosswordPath(path)) {
    ReadCrosswordLines(SplitLines(DecodeCrosswordFile(bytes, codePage)), puzzle, pairs);
    return true;
  }
  const int wordsWithoutClues = ReadWordListLines(DecodeAnsi(bytes, codePage), words, pairs);
  return ReportWordListRead(words.WordCount(), wordsWithoutClues, prompter);
}

}  // namespace vantrel
