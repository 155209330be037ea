#pragma once

#include <QString>

namespace vantrel {

class Layout;

// Whether a word read from a crossword file can go at (x, y) in direction (Across or Down) as the
// program would have placed it: inside the grid, crossing only perpendicular words on equal
// letters, and neither running through nor touching the end of another word. A file that needs
// anything else was not written by the program and would give a grid whose letters and squares
// disagree.
bool CanPlaceSavedWord(const Layout& grid, const QString& word, int x, int y, int direction);

}  // namespace vantrel
