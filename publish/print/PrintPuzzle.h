#pragma once

#include <QString>

namespace vantrel {

struct Crossword;
struct PublishOptions;
class PrintSurface;

// What one job prints: the answer key or the puzzle, and which of its sections.
struct PrintParts {
  bool AnswerKey = false;
  bool Grid = false;
  bool WordBank = false;
  bool Clues = false;
};

// How a job is set up besides the puzzle and the settings.
struct PrintSetup {
  int Copies = 1;
  QString ProgramName;  // names the job of a puzzle without a title
  int Charset = 0;      // of the printed font
  int CodePage = 1252;  // decides which grid characters are letters
};

// LineDoesNotFit: a line of the word bank or the clues is too high for an empty page, so
// printing could never finish.
enum class PrintResult { Printed, NoPrinter, Failed, LineDoesNotFit };

// One print job: the grid, the word bank and the clues, in that order, starting new pages as
// needed under a title block at the top of each. No printer (a null surface) prints nothing, nor
// does a job whose text could not fit a line on a page. A printer that refuses to set up the job,
// to print the first title block or to end the document fails the job; every other refusal is
// skipped. A failed job is ended as failed: a printer gets what was printed so far, a file is
// not written.
PrintResult PrintPuzzle(PrintSurface* printer, const PrintParts& parts, const PrintSetup& setup,
                        const Crossword& puzzle, const PublishOptions& options);

// The character set printed text is set in: the puzzle's own when it has one, else the one in
// force.
int PrintCharset(const Crossword& puzzle, int activeCharset);

}  // namespace vantrel
