#pragma once

#include <QString>

namespace vantrel {

// How a text setting is kept, whether it comes from the store or from the Options dialog.

// The text without white space at either end, or fallback when nothing is left.
QString TrimmedOr(const QString& text, const QString& fallback);

// The titles over the clue lists: trimmed, and "Across", "Down" or "Word bank" when empty.
QString AcrossTitleSetting(const QString& text);
QString DownTitleSetting(const QString& text);
QString WordBankTitleSetting(const QString& text);

// The extension of saved web pages: trimmed, "html" when empty, one leading dot removed.
QString HtmlFileExtensionSetting(const QString& text);

}  // namespace vantrel
