#pragma once

#include <QString>

namespace vantrel {

// The note a crossword interchange file of a right-to-left puzzle carries. Solvers' programs
// read every grid left to right, so such a file holds the layout before the window mirrored it;
// the note tells the solver, and tells this program's reader to mirror it again.
inline QString RightToLeftNote() {
  return QStringLiteral(
      "This puzzle reads from right to left.  Its grid is shown here as it was laid out, so each "
      "across answer reads from left to right.");
}

}  // namespace vantrel
