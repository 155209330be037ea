#pragma once

#include <QFont>

namespace vantrel {

// A new font with the face, size and style of the given one: bold, italic, strike-out,
// underline and weight. Fonts here are Unicode, so there is no character set to carry over.
QFont CloneFont(const QFont& font);

}  // namespace vantrel
