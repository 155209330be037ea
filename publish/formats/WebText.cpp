/*
 * Encodes web page and script text. EncodeHtmlText and EncodeScriptText hand EncodeAnsiEscaping a
 * function that writes the characters the code page lacks. EncodeHtmlAscii skips the code page
 * entirely.
 */
#include "publish/formats/WebText.h"

#include <QChar>
#include <QList>

#include "platform/AnsiCodePage.h"

namespace vantrel {

namespace {

QByteArray CharacterReference(char32_t codePoint) {
  // The reference is decimal: code point 955 gives "&#955;".
  return "&#" + QByteArray::number(static_cast<quint32>(codePoint)) + ';';
}

QByteArray ScriptEscape(char32_t codePoint) {
  QByteArray escaped;
  const auto units = QChar::fromUcs4(codePoint);  // one or two UTF-16 units
  for (const QChar unit : QStringView(units)) {
    escaped += "\\u" + QByteArray::number(unit.unicode(), 16).rightJustified(4, '0');
  }
  return escaped;
}

}  // namespace

QByteArray EncodeHtmlText(const QString& text, int codePage) {
  return EncodeAnsiEscaping(text, codePage, CharacterReference);
}

QByteArray EncodeHtmlAscii(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  // toUcs4 joins surrogate pairs, so a character beyond U+FFFF becomes one reference, not two.
  for (const char32_t codePoint : text.toUcs4()) {
    if (codePoint < 0x80) {
      bytes += static_cast<char>(codePoint);
    } else {
      bytes += CharacterReference(codePoint);
    }
  }
  return bytes;
}

QByteArray EncodeScriptText(const QString& text, int codePage) {
  return EncodeAnsiEscaping(text, codePage, ScriptEscape);
}

}  // namespace vantrel
