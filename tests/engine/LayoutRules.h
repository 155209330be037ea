#pragma once

#include <QStringList>

#include "engine/Crossword.h"

namespace vantrel {

// What breaks the layout rules in the puzzle's layout, one line per fault; empty when it obeys
// them: every placed word lies in the grid with its letters, each word is placed once and the
// pool holds exactly the others, every run of two or more letters along a row or column is a
// placed word of that direction and every placed word such a whole run (so no words touch side
// by side or end to end, and no accidental words form), and the words hang together by
// crossings.
QStringList LayoutRuleFaults(const Crossword& puzzle);

}  // namespace vantrel
