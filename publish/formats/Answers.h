#pragma once

#include <QString>

namespace vantrel {

// Pasted answers reduced so they compare with the puzzle's answer text even after an e-mail
// program wrapped them: soft line breaks ("=" at a line end) and line breaks removed, spaces
// (the spaces of multi-word answers) written as "+", upper case.
QString NormalizeAnswers(const QString& text);

}  // namespace vantrel
