/*
 * Two small text helpers for paths and strings that arrive from command lines and from the system.
 */
#include "platform/ShellText.h"

namespace vantrel {

QString StripQuotes(const QString& text) {
  // This is tested before the leading quote is removed, so a lone quote counts as both.
  const bool trailingQuote = text.endsWith(u'"');
  QString result = text;
  if (result.startsWith(u'"')) result.remove(0, 1);
  if (trailingQuote) result.chop(1);
  return result;
}

QString CutAtNul(const QString& text) {
  const qsizetype nul = text.indexOf(QChar(u'\0'));
  return nul < 0 ? text : text.left(nul);
}

}  // namespace vantrel
