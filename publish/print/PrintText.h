#pragma once

#include <QString>
#include <QStringView>

namespace vantrel {

struct PrintJob;

// The title block at the top of a page: the puzzle's name (or "Crossword puzzle") large and bold,
// its author small under it; the text then goes on at 1.5 in. Returns false when the name could
// not be printed.
bool PrintPageHeader(PrintJob& job);

// Whether a line of text in the puzzle's font fits on a page under the title block and a section
// title. When it does not, the word bank and the clues could never be printed, on any page.
bool TextLineFitsOnAPage(PrintJob& job);

// A section title, large and bold at the current position, followed by an empty line in the
// font in force.
void PrintSectionTitle(PrintJob& job, const QString& text);

// Prints text from the current height down, each line starting at left and holding as many whole
// words as fit in width (a word wider than that takes a line of its own), lines advance line
// heights apart. Stops before a line would reach below bottom and returns how much of text was
// printed: all of it, or where the rest starts. The rest is printed by passing it on its own.
[[nodiscard]] qsizetype PrintWrapped(PrintJob& job, double left, double width, double bottom,
                                     QStringView text, double advance);

}  // namespace vantrel
