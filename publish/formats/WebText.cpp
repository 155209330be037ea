#include "publish/formats/WebText.h"

#include <QChar>

#include "platform/AnsiCodePage.h"

namespace vantrel {

namespace {

QByteArray CharacterReference(char32_t codePoint) {
  return "&#" + QByteArray::number(static_cast<quint32>(codePoint)) + ';';
}

QByteArray ScriptEscape(char32_t codePoint) {
  const auto unit = [](char16_t u) {
    return "\\u" + QByteArray::number(u, 16).rightJustified(4, '0');
  };
  if (!QChar::requiresSurrogates(codePoint)) return unit(static_cast<char16_t>(codePoint));
  return unit(QChar::highSurrogate(codePoint)) + unit(QChar::lowSurrogate(codePoint));
}

}  // namespace

QByteArray EncodeHtmlText(const QString& text, int codePage) {
  return EncodeAnsiEscaping(text, codePage, CharacterReference);
}

QByteArray EncodeScriptText(const QString& text, int codePage) {
  return EncodeAnsiEscaping(text, codePage, ScriptEscape);
}

}  // namespace vantrel
