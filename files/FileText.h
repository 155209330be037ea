#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/AtomicFile.h"

namespace vantrel {

// The text layer shared by the word-list and crossword files: every line is written with CR LF,
// text is in an ANSI code page, and "trimmed" means trimmed of spaces.

// Far more than any word list or crossword a person makes (a million words and clues fit); a
// larger file is refused with FileTooLargeText rather than read, so that a huge file named by
// mistake never makes the program run out of memory.
inline constexpr qsizetype MaximumFileSize = 64 * 1024 * 1024;

// Shown (warning) for a word-list or crossword file larger than MaximumFileSize.
QString FileTooLargeText();

struct FileBytes {
  enum class Outcome { Read, Unreadable, TooLarge };
  Outcome Result = Outcome::Unreadable;
  QByteArray Bytes;  // when Read
};

// The bytes of the file. Unreadable also for a file that holds NUL bytes (a binary file; no code
// page we write produces them) and for anything but a regular file, which is never waited for.
FileBytes ReadFileBytes(const QString& path);
// The same for a binary file, NUL bytes and all.
FileBytes ReadBinaryFileBytes(const QString& path);

// Goes through the lines of a text, which may end with CR LF, LF or a lone CR, mixed in one file:
// lists typed in any editor on any system read alike. The lines point into the text; after a
// final line end comes an empty line.
class LineReader {
 public:
  explicit LineReader(QStringView text) : text_(text) {}
  bool AtEnd() const { return position_ > text_.size(); }
  // Where the next line starts.
  qsizetype Position() const { return position_; }
  QStringView Next();

 private:
  QStringView text_;
  qsizetype position_ = 0;
};

// All the lines LineReader gives.
QList<QStringView> SplitLines(QStringView text);

// A whole number in the 32-bit range ("12", "-1", "+3"), or nothing.
std::optional<int> ParseWholeNumber(const QString& text);

// The four lines every file the program saves starts with: firstLine, where to get the program
// and an empty line.
QStringList FileBanner(const QString& firstLine);

// Saves the lines, each ended by CR LF, in the code page (a line break within a line becomes a
// space, as it would end the line for every reader); or, when the code page cannot hold
// every character, in UTF-8 after a byte-order mark (which the readers take), so that no letter
// is ever lost to a "?". An earlier file stays as it was when this fails.
SaveResult SaveTextLines(const QString& path, const QStringList& lines, int codePage);

}  // namespace vantrel
