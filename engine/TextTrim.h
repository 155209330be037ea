#pragma once

#include <QString>

namespace vantrel {

// Removes leading and trailing spaces, and nothing else: tabs and line breaks at either end are
// part of what the user typed or pasted (a pasted answer's soft line break must survive until it
// is recognised).
inline QString TrimSpaces(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

}  // namespace vantrel
