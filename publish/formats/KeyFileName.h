#pragma once

#include <QString>

namespace vantrel {

// The two files an export with an answer key writes: the puzzle file and its " (key)" companion.
struct KeyFilePaths {
  QString Puzzle;
  QString Key;
};

// The chosen path without any " (key)" is the puzzle file; the key file replaces its last
// extension by " (key)." + keyExtension, or appends " (key)" when the path has no dot at all
// (a dot in a folder name counts).
KeyFilePaths MakeKeyFilePaths(const QString& chosenPath, const QString& keyExtension);

}  // namespace vantrel
