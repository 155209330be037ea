#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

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

// The bytes of the file as ReadFileBytes reads them, in blocks of at most blockSize bytes: a
// long file need not be held twice while it becomes something else.
struct FileBlocks {
  FileBytes::Outcome Result = FileBytes::Outcome::Unreadable;
  std::vector<QByteArray> Blocks;  // when Read
  qsizetype Size = 0;              // of all the blocks
};
FileBlocks ReadFileBlocks(const QString& path, qsizetype blockSize);

// Goes through a text read in blocks a piece at a time, each piece ending after a line end (the
// last at the end of the text), so that no line and no character is cut. A block is let go as
// soon as the pieces have passed it, when release is set.
class LinePieces {
 public:
  LinePieces(std::vector<QByteArray>& blocks, bool release) : blocks_(blocks), release_(release) {}
  bool AtEnd() const { return next_ == blocks_.size() && carried_.isEmpty(); }
  // How many bytes of the text come before the next piece.
  qsizetype Position() const { return position_; }
  // Valid until the next call.
  QByteArrayView Next();

 private:
  std::vector<QByteArray>& blocks_;
  bool release_;
  std::size_t next_ = 0;  // the next block
  QByteArray carried_;    // the start of a line that goes on in the next block
  QByteArray piece_;
  qsizetype position_ = 0;
};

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
