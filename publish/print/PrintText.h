#pragma once

#include <QString>

namespace vantrel {

struct PrintJob;

// The title block at the top of a page: the puzzle's name (or "Crossword puzzle") large and bold,
// its author small under it; the text then goes on at 1.5 in. Returns false when the name could
// not be printed.
bool PrintPageHeader(PrintJob& job);

// A section title, large and bold at the current position, followed by an empty line in the
// font in force.
void PrintSectionTitle(PrintJob& job, const QString& text);

// Prints text from the current height down, each line starting at left and holding as many whole
// words as fit in width (a word wider than that takes a line of its own), lines advance line
// heights apart. Stops before a line would reach below bottom and leaves in text what was not
// printed; text is empty when everything was.
void PrintWrapped(PrintJob& job, double left, double width, double bottom, QString& text,
                  double advance);

}  // namespace vantrel
