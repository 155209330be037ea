#pragma once

#include <QByteArray>
#include <QString>

class QLocale;

namespace vantrel {

// Text in files is written in a Windows ANSI code page (1252, 1251, 932, ...), so that Windows
// readers of our formats read it. A character the code page cannot hold becomes "?". A code page
// that no character set of CodePageForCharset names is treated as 1252.
QByteArray EncodeAnsi(const QString& text, int codePage);

// Decodes bytes of the code page. Bytes that start with a UTF-8 byte-order mark, or that are
// valid UTF-8 and hold non-ASCII bytes, are taken as UTF-8 instead. A byte the code page does not
// define becomes U+FFFD.
QString DecodeAnsi(const QByteArray& bytes, int codePage);

// The byte value of the character in the code page (for double-byte pages the two bytes as
// lead * 256 + trail); 63 ("?") for a character the page cannot hold.
int AnsiCodeOf(QChar c, int codePage);

// The code page of a character-set number (0 Western, 161 Greek, 204 Cyrillic, ...); 1252 for
// an unknown number.
int CodePageForCharset(int charset);

// The code page customary for the locale's language (and, for Chinese, its script).
int AnsiCodePageForLocale(const QLocale& locale);

// The code page of the user's locale by language, or of VANTREL_ANSI_CODEPAGE when it is set to
// a code page we convert.
int LocaleAnsiCodePage();

// The code page a file of this puzzle or program state is written in: the puzzle's character
// set when it is recorded (not -1), otherwise the one in force (activeCharset, -1 meaning
// the locale).
int FileCodePage(int puzzleCharset, int activeCharset);

}  // namespace vantrel
