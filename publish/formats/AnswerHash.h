#pragma once

#include <QString>
#include <QtGlobal>

namespace vantrel {

// The hash the interactive web page checks a solver's word against, so that the page can check
// answers without holding them. The page's HashWord computes the same value with the same
// constants; change both together or published pages stop matching. Empty words are never hashed.
qint32 HashAnswer(const QString& word);

}  // namespace vantrel
