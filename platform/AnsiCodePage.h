#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QLocale;

namespace vantrel {

// Text in files is written in a Windows ANSI code page (1252, 1251, 932, ...), so that Windows
// readers of our formats read it. A character the code page cannot hold becomes "?". A code page
// that no character set of CodePageForCharset names is treated as 1252.
QByteArray EncodeAnsi(const QString& text, int codePage);

// The text in the code page, or nothing when the code page cannot hold all of it: when the bytes
// would not read back as this very text.
std::optional<QByteArray> EncodeAnsiExactly(const QString& text, int codePage);

// As EncodeAnsiExactly, and also nothing when DecodeAnsi would take the bytes for UTF-8: the
// code page's bytes of a text such as "Ã©" happen to be valid UTF-8. Files our programs read
// back with DecodeAnsi are written this way, in UTF-8 when this gives nothing.
std::optional<QByteArray> EncodeAnsiUnambiguously(const QString& text, int codePage);

// Goes through the text in order: held gets the code page's bytes of the characters it holds
// (all at once when it holds the whole text, as EncodeAnsi gives them), unheld the code point of
// each character it cannot hold.
void SplitByCodePage(const QString& text, int codePage,
                     const std::function<void(const QByteArray& bytes)>& held,
                     const std::function<void(char32_t codePoint)>& unheld);

// The text in the code page, with each character the code page cannot hold written as
// escape(its code point) gives it, so that no letter turns into "?".
using AnsiEscape = std::function<QByteArray(char32_t codePoint)>;
QByteArray EncodeAnsiEscaping(const QString& text, int codePage, const AnsiEscape& escape);

// Decodes bytes of the code page. Bytes that start with a UTF-8 byte-order mark, or that are
// valid UTF-8 and hold non-ASCII bytes, are taken as UTF-8 instead. A byte the code page does not
// define becomes a character that EncodeAnsi turns back into that byte (ConvertFromCodePage).
QString DecodeAnsi(const QByteArray& bytes, int codePage);

// How DecodeAnsi takes a text's bytes.
enum class AnsiForm { Ascii, Utf8, Utf8AfterByteOrderMark, CodePage };

// Learns the form of a text from its bytes, given in order in pieces that each end after a line
// end (CR or LF) or at the end of the text, so that a long file need not be decoded whole.
class AnsiFormDetector {
 public:
  void Add(QByteArrayView piece);
  AnsiForm Form() const;

 private:
  bool started_ = false;
  bool byteOrderMark_ = false;
  bool ascii_ = true;
  bool utf8_ = true;
};

// Decodes the bytes of a text in the form (that of DecodeAnsi for codePage) in the pieces that
// AnsiFormDetector took: the pieces' texts, one after the other, are the text of the whole.
class AnsiPieceDecoder {
 public:
  AnsiPieceDecoder(AnsiForm form, int codePage) : form_(form), codePage_(codePage) {}
  QString Decode(QByteArrayView piece);

 private:
  AnsiForm form_;
  int codePage_;
  bool first_ = true;
};

// The byte value of the character in the code page (for double-byte pages the two bytes as
// lead * 256 + trail); 63 ("?") for a character the page cannot hold.
int AnsiCodeOf(QChar c, int codePage);

// The code page of a character-set number (161 Greek, 204 Cyrillic, ...); 1252 for an unknown
// number. Character set 0 stands for the system's own code page (LocaleAnsiCodePage), as a
// narrow-character program on Windows writes in it: 1252 on a Western system, but 874 or 1258 on
// a Thai or Vietnamese one, whose detected character set is 0 too.
int CodePageForCharset(int charset);

// The character set a system whose ANSI code page this is reports (932 gives 128, 1251 gives
// 204, ...): the other way round from CodePageForCharset, except that Western, Thai, Vietnamese
// and every code page without a set of its own give 0.
int CharsetForCodePage(int codePage);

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
