/*
 * Normalizes text settings: trimmed, and replaced by a default when nothing is left.
 */
#include "shell/SettingsNormalization.h"

namespace vantrel {

QString TrimmedOr(const QString& text, const QString& fallback) {
  const QString trimmed = text.trimmed();
  return trimmed.isEmpty() ? fallback : trimmed;
}

QString AcrossTitleSetting(const QString& text) {
  return TrimmedOr(text, QStringLiteral("Across"));
}

QString DownTitleSetting(const QString& text) { return TrimmedOr(text, QStringLiteral("Down")); }

QString WordBankTitleSetting(const QString& text) {
  return TrimmedOr(text, QStringLiteral("Word bank"));
}

QString HtmlFileExtensionSetting(const QString& text) {
  const QString extension = TrimmedOr(text, QStringLiteral("html"));
  // Only one dot goes: " ..htm " is trimmed to "..htm" and kept as ".htm", while a lone "."
  // becomes empty.
  return extension.startsWith(u'.') ? extension.sliced(1) : extension;
}

}  // namespace vantrel
