#include "engine/Crossword.h"
#include "engine/TextTrim.h"
#include "files/CrosswordHeader.h"
#include "files/FileText.h"
#include "files/WordListFile.h"
#include "platform/AnsiCodePage.h"

namespace vantrel {

namespace {

// How many lines go by between two reports of progress: often enough for a smooth bar, rarely
// enough to cost nothing.
constexpr int kLinesPerProgressReport = 1 << 14;

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// A word list's tabs are spaces, so they are trimmed with them.
QStringView TrimBlanks(QStringView text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.sliced(first, last - first);
}

QString Untabbed(QStringView text) {
  QString untabbed = text.toString();
  untabbed.replace(u'\t', u' ');
  return untabbed;
}

// Entries are "word: clue"; the clue may hold further colons. Returns how many lines held a
// word without a clue. Each line is copied only as far as it becomes a word and a clue.
int ReadWordListLines(QStringView text, WordList& words, const LetterPairs& pairs,
                      const ReadProgress& progress) {
  int wordsWithoutClues = 0;
  LineReader reader(text);
  for (int count = 0; !reader.AtEnd(); ++count) {
    if (progress && count % kLinesPerProgressReport == 0) progress(reader.Position(), text.size());
    const QStringView line = TrimBlanks(reader.Next());
    if (line.isEmpty() || line.startsWith(u';')) continue;
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) {
      ++wordsWithoutClues;
      continue;
    }
    words.AddWordEntry(Untabbed(line.left(colon)), Untabbed(TrimBlanks(line.sliced(colon + 1))),
                       pairs);
  }
  return wordsWithoutClues;
}

// The text after the first colon, or the whole line when it has none.
QStringView AfterFirstColon(QStringView line) { return line.sliced(line.indexOf(u':') + 1); }

// A crossword file's word lines are "word:  x, y:  clue"; its header may name the title.
void ReadCrosswordLines(const QList<QStringView>& lines, Crossword& puzzle,
                        const LetterPairs& pairs) {
  qsizetype i = 0;
  for (; i < lines.size() && !lines[i].startsWith(u'*'); ++i) {
    if (lines[i].left(5).compare(QLatin1StringView("TITLE"), Qt::CaseInsensitive) == 0) {
      puzzle.CrosswordTitle = TrimSpaces(AfterFirstColon(lines[i]).toString());
    }
  }
  for (; i < lines.size(); ++i) {
    const QStringView line = lines[i];
    if (CleanWord(line.left(2).toString()).isEmpty() || line.startsWith(u';') ||
        line.startsWith(u'*')) {
      continue;
    }
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) continue;
    const qsizetype secondColon = line.indexOf(u':', colon + 1);
    const QStringView clue = secondColon < 0 ? line : line.sliced(secondColon + 1);
    puzzle.Words.AddWordEntry(line.left(colon).toString(), clue.toString(), pairs);
  }
}

bool IsCrosswordPath(const QString& path) {
  return path.right(3).compare(QLatin1StringView("vcw"), Qt::CaseInsensitive) == 0;
}

// What a plain word list yielded: done when it holds a word.
CommandResult WordListReadResult(int wordCount, int wordsWithoutClues) {
  CommandResult result;
  if (wordsWithoutClues != 0) {
    result.Tell(QStringLiteral("This word list contained %1 words that did not have clues "
                               "associated with them.  A word list must contain one clue for "
                               "each word in the list.  The words without associated clues "
                               "will not be included in the puzzle.")
                    .arg(wordsWithoutClues),
                PromptIcon::Information);
  }
  if (wordCount == 0) {
    result.End(CommandStatus::Refused,
               QStringLiteral("This file did not contain any valid words.  Please select a "
                              "valid word list, or create one from scratch."));
  } else if (wordCount == 1) {
    result.Tell(QStringLiteral("This file contained only one valid word.  Please note that you "
                               "will need to add at least one more word to make a crossword "
                               "puzzle."),
                PromptIcon::Information);
  }
  return result;
}

}  // namespace

CommandResult ReadWordListFile(const QString& path, bool append, Crossword& puzzle,
                               const LetterPairs& pairs, int codePage,
                               const ReadProgress& progress) {
  QString text;
  {
    const FileBytes file = ReadFileBytes(path);
    if (file.Result == FileBytes::Outcome::TooLarge) {
      return CommandResult::Failed(FileTooLargeText());
    }
    if (file.Result != FileBytes::Outcome::Read) {
      return CommandResult::Failed(
          QStringLiteral("There was a problem accessing the specified file, "
                         "and the word list could not be opened."));
    }
    // The bytes go as soon as they are text: a list at the size limit is large.
    text = IsCrosswordPath(path) ? DecodeCrosswordFile(file.Bytes, codePage)
                                 : DecodeAnsi(file.Bytes, codePage);
  }
  WordList& words = puzzle.Words;
  if (!append) {
    words.Clear();
    words.WordListChanged = false;
  }
  if (IsCrosswordPath(path)) {
    ReadCrosswordLines(SplitLines(text), puzzle, pairs);
    return {};
  }
  const int wordsWithoutClues = ReadWordListLines(text, words, pairs, progress);
  return WordListReadResult(words.WordCount(), wordsWithoutClues);
}

}  // namespace vantrel
