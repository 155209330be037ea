#pragma once

#include <QString>

namespace vantrel {

// The text without one leading and one trailing double quote, as a path arrives on a command
// line. A lone quote counts as both and leaves nothing.
QString StripQuotes(const QString& text);

// The text before its first NUL character, or all of it when it holds none: fixed-size text
// fields handed back by the system keep their unused tail after a NUL.
QString CutAtNul(const QString& text);

}  // namespace vantrel
