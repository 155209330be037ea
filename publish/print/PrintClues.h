#pragma once

#include <QString>
#include <vector>

namespace vantrel {

struct Crossword;
struct PublishOptions;
struct PrintJob;

// One line of the printed clue lists: a section title (number -1) or a clue with its number.
struct ClueLine {
  static constexpr int Title = -1;
  int Number = 0;
  QString Text;
};

// The across title and clues, then the down title and clues. In the answer key each clue starts
// with its answer and " — "; with "Print letters with clues" it ends with the answer's length.
std::vector<ClueLine> MakeClueLines(const Crossword& puzzle, const PublishOptions& options,
                                    bool answerKey);

// Prints the lines in two columns from the current height down, continuing on new pages under
// the page header; a clue cut at the bottom of a column goes on at the top of the next without
// its number, and a page that starts inside a section repeats its title. Returns false when the
// paper is too small to hold a single line.
bool PrintClueColumns(PrintJob& job, std::vector<ClueLine> lines);

}  // namespace vantrel
