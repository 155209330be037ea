#pragma once

#include <QString>

namespace vantrel {

// One word of the list: Word is cleaned and upper case; Clue is trimmed, tabs made spaces.
struct WordEntry {
  QString Word;
  QString Clue;
};

}  // namespace vantrel
