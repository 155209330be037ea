#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// The text layer shared by the word-list and crossword files: every line ends with CR LF, text
// is in an ANSI code page, and "trimmed" means trimmed of spaces.

// Far more than any word list or crossword the program makes. A larger file is refused rather
// than read: adding a word checks the whole list for duplicates, so a list of hundreds of
// thousands of tiny entries would keep the program busy for minutes.
inline constexpr qsizetype MaximumFileSize = 1024 * 1024;

// The bytes of the file, or nothing when it cannot be read, is larger than MaximumFileSize or
// holds NUL bytes (a binary file; no code page we write produces them).
std::optional<QByteArray> ReadFileBytes(const QString& path);

// Splits at CR LF only: a lone CR or LF stays part of its line, so any text the program stores
// comes back as it was written.
QStringList SplitLines(const QString& text);

// A whole number in the 32-bit range ("12", "-1", "+3"), or nothing.
std::optional<int> ParseWholeNumber(const QString& text);

// The four lines every file the program saves starts with: firstLine, where to get the program
// and an empty line.
QStringList FileBanner(const QString& firstLine);

// Saves the lines, each ended by CR LF, encoded in the code page; an earlier file stays as it was
// when this fails.
bool SaveTextLines(const QString& path, const QStringList& lines, int codePage);

}  // namespace vantrel
