#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace vantrel {

// The header of a crossword file: the lines before the first line that starts with "*".
struct CrosswordHeader {
  QString Title;
  std::optional<QString> Author;  // absent: the puzzle keeps the author it had
  std::optional<QString> Copyright;
  int Width = 0;
  int Height = 0;
  int CodePage = -1;  // character-set number, -1 when not recorded
  bool RightToLeft = false;
  QString Combine;          // upper case, empty when absent
  qsizetype BodyStart = 0;  // the line after the "*" line; the line count when there is none
};

// Reads the keys at the very start of each header line, in any case; a later key overrides an
// earlier one. Nothing when a number or truth value cannot be converted.
std::optional<CrosswordHeader> ParseCrosswordHeader(const QList<QStringView>& lines);

// The code page a crossword's text is in: that of its character set, or fallbackCodePage when
// it records none (-1).
int CrosswordCodePage(int charset, int fallbackCodePage);

// The text of a crossword file, decoded with the code page its "CodePage:" line names.
QString DecodeCrosswordFile(const QByteArray& bytes, int fallbackCodePage);

}  // namespace vantrel
