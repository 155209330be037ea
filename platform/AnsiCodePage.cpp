#include "platform/AnsiCodePage.h"

#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/CodePageConverter.h"

namespace vantrel {

namespace {

constexpr int kWesternCodePage = 1252;

constexpr int kWesternCharset = 0;

struct CharsetCodePage {
  int Charset;
  int CodePage;
  // Whether a system with this code page reports the character set. Thai and Vietnamese systems
  // report the Western one: their own are reached only by choosing the region.
  bool Detected;
};

// Font character-set numbers and the code page that holds each script; 0, the system's own
// code page, is not among them.
constexpr CharsetCodePage kCharsetCodePages[] = {
    {161, 1253, true}, {162, 1254, true}, {163, 1258, false}, {177, 1255, true}, {178, 1256, true},
    {186, 1257, true}, {204, 1251, true}, {222, 874, false},  {238, 1250, true}, {128, 932, true},
    {129, 949, true},  {134, 936, true},  {136, 950, true},
};

bool IsConvertedCodePage(int codePage) {
  return codePage == kWesternCodePage ||
         std::any_of(
             std::begin(kCharsetCodePages), std::end(kCharsetCodePages),
             [codePage](const CharsetCodePage& entry) { return entry.CodePage == codePage; });
}

int ConvertedCodePage(int codePage) {
  return IsConvertedCodePage(codePage) ? codePage : kWesternCodePage;
}

constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

bool IsAscii(QByteArrayView bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsAscii(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

}  // namespace

QByteArray EncodeAnsi(const QString& text, int codePage) {
  // Every code page we write agrees with ASCII, and most text is ASCII.
  if (IsAscii(QStringView(text))) return text.toLatin1();
  return ConvertToCodePage(text, ConvertedCodePage(codePage));
}

std::optional<QByteArray> EncodeAnsiExactly(const QString& text, int codePage) {
  if (IsAscii(QStringView(text))) return text.toLatin1();
  const int converted = ConvertedCodePage(codePage);
  QByteArray bytes = ConvertToCodePage(text, converted);
  if (ConvertFromCodePage(bytes, converted) != text) return std::nullopt;
  return bytes;
}

std::optional<QByteArray> EncodeAnsiUnambiguously(const QString& text, int codePage) {
  std::optional<QByteArray> bytes = EncodeAnsiExactly(text, codePage);
  if (bytes && DecodeAnsi(*bytes, codePage) != text) return std::nullopt;
  return bytes;
}

void SplitByCodePage(const QString& text, int codePage,
                     const std::function<void(const QByteArray& bytes)>& held,
                     const std::function<void(char32_t codePoint)>& unheld) {
  if (const auto whole = EncodeAnsiExactly(text, codePage)) {
    held(*whole);
    return;
  }
  for (qsizetype i = 0; i < text.size();) {
    const bool pair =
        i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
    const QString character = text.mid(i, pair ? 2 : 1);
    if (const auto bytes = EncodeAnsiExactly(character, codePage)) {
      held(*bytes);
    } else {
      unheld(pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode());
    }
    i += character.size();
  }
}

QByteArray EncodeAnsiEscaping(const QString& text, int codePage, const AnsiEscape& escape) {
  QByteArray encoded;
  SplitByCodePage(
      text, codePage, [&](const QByteArray& bytes) { encoded += bytes; },
      [&](char32_t codePoint) { encoded += escape(codePoint); });
  return encoded;
}

QString DecodeAnsi(const QByteArray& bytes, int codePage) {
  AnsiFormDetector detector;
  detector.Add(bytes);
  return AnsiPieceDecoder(detector.Form(), codePage).Decode(bytes);
}

void AnsiFormDetector::Add(QByteArrayView piece) {
  if (!started_) byteOrderMark_ = piece.startsWith(kUtf8ByteOrderMark);
  started_ = true;
  if (IsAscii(piece)) return;
  ascii_ = false;
  // Word lists saved by today's editors are UTF-8; text in a code page with letters beyond
  // ASCII is practically never valid UTF-8. A line end never falls within a UTF-8 character,
  // so a piece that ends after one is valid exactly when it is valid within the whole.
  if (utf8_) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder runs as its result becomes a string.
    const QString text = utf8.decode(piece);
    utf8_ = !utf8.hasError();
  }
}

AnsiForm AnsiFormDetector::Form() const {
  if (byteOrderMark_) return AnsiForm::Utf8AfterByteOrderMark;
  if (ascii_) return AnsiForm::Ascii;
  return utf8_ ? AnsiForm::Utf8 : AnsiForm::CodePage;
}

QString AnsiPieceDecoder::Decode(QByteArrayView piece) {
  const bool first = std::exchange(first_, false);
  switch (form_) {
    case AnsiForm::Ascii:
      return QString::fromLatin1(piece);
    case AnsiForm::Utf8AfterByteOrderMark:
      // Taking the text's first piece, fromUtf8 also drops a second mark, as it always has.
      if (first) return QString::fromUtf8(piece.sliced(kUtf8ByteOrderMark.size()));
      [[fallthrough]];
    case AnsiForm::Utf8: {
      // A byte-order mark at the start of a later piece is a character within the text.
      QStringDecoder utf8(QStringDecoder::Utf8, first
                                                    ? QStringDecoder::Flag::Stateless
                                                    : QStringDecoder::Flag::Stateless |
                                                          QStringDecoder::Flag::ConvertInitialBom);
      return utf8.decode(piece);
    }
    case AnsiForm::CodePage:
      break;
  }
  return ConvertFromCodePage(piece, ConvertedCodePage(codePage_));
}

int AnsiCodeOf(QChar c, int codePage) {
  constexpr int kQuestionMark = 63;
  const QByteArray bytes = EncodeAnsi(QString(c), codePage);
  if (bytes.size() == 1) return static_cast<unsigned char>(bytes[0]);
  if (bytes.size() == 2) {
    return static_cast<unsigned char>(bytes[0]) * 256 + static_cast<unsigned char>(bytes[1]);
  }
  return kQuestionMark;
}

int CodePageForCharset(int charset) {
  if (charset == kWesternCharset) return LocaleAnsiCodePage();
  const auto* found =
      std::find_if(std::begin(kCharsetCodePages), std::end(kCharsetCodePages),
                   [charset](const CharsetCodePage& entry) { return entry.Charset == charset; });
  return found == std::end(kCharsetCodePages) ? kWesternCodePage : found->CodePage;
}

int CharsetForCodePage(int codePage) {
  const auto* found =
      std::find_if(std::begin(kCharsetCodePages), std::end(kCharsetCodePages),
                   [codePage](const CharsetCodePage& entry) { return entry.CodePage == codePage; });
  return found == std::end(kCharsetCodePages) || !found->Detected ? kWesternCharset
                                                                  : found->Charset;
}

int AnsiCodePageForLocale(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::Russian:
    case QLocale::Ukrainian:
    case QLocale::Bulgarian:
    case QLocale::Belarusian:
    case QLocale::Serbian:
    case QLocale::Macedonian:
      return 1251;
    case QLocale::Greek:
      return 1253;
    case QLocale::Turkish:
    case QLocale::Azerbaijani:
      return 1254;
    case QLocale::Hebrew:
      return 1255;
    case QLocale::Arabic:
    case QLocale::Persian:
    case QLocale::Urdu:
      return 1256;
    case QLocale::Lithuanian:
    case QLocale::Latvian:
    case QLocale::Estonian:
      return 1257;
    case QLocale::Polish:
    case QLocale::Czech:
    case QLocale::Slovak:
    case QLocale::Hungarian:
    case QLocale::Slovenian:
    case QLocale::Croatian:
    case QLocale::Romanian:
    case QLocale::Albanian:
    case QLocale::Bosnian:
      return 1250;
    case QLocale::Thai:
      return 874;
    case QLocale::Vietnamese:
      return 1258;
    case QLocale::Japanese:
      return 932;
    case QLocale::Korean:
      return 949;
    case QLocale::Chinese:
      // Taiwan, Hong Kong and Macau write traditional characters, the rest simplified ones.
      return locale.script() == QLocale::TraditionalHanScript ? 950 : 936;
    default:
      return kWesternCodePage;
  }
}

int LocaleAnsiCodePage() {
  bool isNumber = false;
  const int forced = qEnvironmentVariableIntValue("VANTREL_ANSI_CODEPAGE", &isNumber);
  if (isNumber && IsConvertedCodePage(forced)) return forced;
  return AnsiCodePageForLocale(QLocale::system());
}

int FileCodePage(int puzzleCharset, int activeCharset) {
  if (puzzleCharset != -1) return CodePageForCharset(puzzleCharset);
  if (activeCharset != -1) return CodePageForCharset(activeCharset);
  return LocaleAnsiCodePage();
}

}  // namespace vantrel
