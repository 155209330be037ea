#pragma once

#include <QString>

class QWidget;

namespace vantrel {

// Controls that show puzzle text carry the tag "cp" (the dynamic property "tag"), so that a
// window can give them the puzzle face and the character set of the puzzle's script.
void MarkCodePageControl(QWidget* control);

// Gives every marked control below window the face and records the character set on it; each
// keeps its own size and style. Qt fonts cover every script, so the character set is kept as
// a value (read with CodePageCharsetOf) rather than applied to the font.
void ApplyCodePageFont(QWidget* window, const QString& face, int charset);

// The character set last applied to a marked control; -1 when none was.
int CodePageCharsetOf(const QWidget* control);

}  // namespace vantrel
