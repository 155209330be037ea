#include <optional>
#include <vector>

#include "engine/Crossword.h"
#include "engine/TextTrim.h"
#include "files/CrosswordHeader.h"
#include "files/FileText.h"
#include "files/WordListFile.h"
#include "platform/AnsiCodePage.h"

namespace vantrel {

namespace {

// A list is read this many bytes at a time: each block goes once its lines are entries. Often
// enough for a smooth progress bar, and rarely enough to cost nothing.
constexpr qsizetype kBlockSize = 256 * 1024;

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
// word without a clue. Each line is copied only as far as it becomes a word and a clue. A text
// that ends with a line end gives an empty line after it, skipped as every blank line is.
int ReadWordListLines(QStringView text, WordList& words, const LetterPairs& pairs) {
  int wordsWithoutClues = 0;
  for (LineReader reader(text); !reader.AtEnd();) {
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

// How many lines of the piece hold a colon: no more entries can come from them. A colon byte is
// a colon in every code page: the second bytes of double-byte characters are above it.
int LinesWithAColon(QByteArrayView piece) {
  int lines = 0;
  bool colon = false;
  for (const char c : piece) {
    if (c == ':') {
      colon = true;
    } else if (c == '\n' || c == '\r') {
      lines += colon ? 1 : 0;
      colon = false;
    }
  }
  return lines + (colon ? 1 : 0);
}

// Reads the entries of a plain word list a piece at a time, letting each block of the file go
// once its lines are entries: a list at the size limit never lies in memory as bytes, text and
// entries all at once. Returns how many lines held a word without a clue.
int ReadWordListBlocks(std::vector<QByteArray>& blocks, qsizetype size, WordList& words,
                       const LetterPairs& pairs, int codePage, const ReadProgress& progress) {
  AnsiFormDetector detector;
  int entryLines = 0;
  for (LinePieces pieces(blocks, false); !pieces.AtEnd();) {
    const QByteArrayView piece = pieces.Next();
    detector.Add(piece);
    entryLines += LinesWithAColon(piece);
  }
  words.Reserve(words.WordCount() + entryLines);
  AnsiPieceDecoder decoder(detector.Form(), codePage);
  int wordsWithoutClues = 0;
  for (LinePieces pieces(blocks, true); !pieces.AtEnd();) {
    if (progress) progress(pieces.Position(), size);
    wordsWithoutClues += ReadWordListLines(decoder.Decode(pieces.Next()), words, pairs);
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

// What the user is told when the file was not read; nothing when it was.
std::optional<CommandResult> NotRead(FileBytes::Outcome outcome) {
  switch (outcome) {
    case FileBytes::Outcome::Read:
      return std::nullopt;
    case FileBytes::Outcome::TooLarge:
      return CommandResult::Failed(FileTooLargeText());
    case FileBytes::Outcome::Unreadable:
      break;
  }
  return CommandResult::Failed(
      QStringLiteral("There was a problem accessing the specified file, "
                     "and the word list could not be opened."));
}

// Once the file is read: without append, the entries read replace the list.
void StartReading(WordList& words, bool append) {
  if (append) return;
  words.Clear();
  words.WordListChanged = false;
}

CommandResult ReadCrosswordAsWordList(const QString& path, bool append, Crossword& puzzle,
                                      const LetterPairs& pairs, int codePage) {
  QString text;
  {
    const FileBytes file = ReadFileBytes(path);
    if (std::optional<CommandResult> failure = NotRead(file.Result)) return *failure;
    // The bytes go as soon as they are text.
    text = DecodeCrosswordFile(file.Bytes, codePage);
  }
  StartReading(puzzle.Words, append);
  ReadCrosswordLines(SplitLines(text), puzzle, pairs);
  return {};
}

}  // namespace

CommandResult ReadWordListFile(const QString& path, bool append, Crossword& puzzle,
                               const LetterPairs& pairs, int codePage,
                               const ReadProgress& progress) {
  if (IsCrosswordPath(path)) return ReadCrosswordAsWordList(path, append, puzzle, pairs, codePage);
  FileBlocks file = ReadFileBlocks(path, kBlockSize);
  if (std::optional<CommandResult> failure = NotRead(file.Result)) return *failure;
  WordList& words = puzzle.Words;
  StartReading(words, append);
  const int wordsWithoutClues =
      ReadWordListBlocks(file.Blocks, file.Size, words, pairs, codePage, progress);
  return WordListReadResult(words.WordCount(), wordsWithoutClues);
}

}  // namespace vantrel
