/*
 * Trims pasted answer text, strips soft and plain line breaks, trims again, then writes spaces as
 * "+" in upper case.
 */
#include "publish/formats/Answers.h"

#include "engine/TextTrim.h"

namespace vantrel {

QString NormalizeAnswers(const QString& text) {
  QString answers = TrimSpaces(text);
  // Soft breaks go first, so the "=" of "=\r\n" is still found.
  answers.remove(QStringLiteral("=\r"));
  answers.remove(QStringLiteral("=\n"));
  answers.remove(u'\r');
  answers.remove(u'\n');
  return TrimSpaces(answers).replace(u' ', u'+').toUpper();
}

}  // namespace vantrel
