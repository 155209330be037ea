#pragma once

namespace vantrel {

struct PrintJob;

// Sets the surface's font to the "Font" face with its bold and italic settings and the job's
// character set, keeping the size.
void SetPuzzleFontStyle(PrintJob& job);

// The grid at the job's grid position: grey unused squares under black grid lines, or with
// "Print skeleton" a grey band around outlined letter cells; the clue numbers; and in the answer
// key the letters, letter pairs written out.
void PrintGrid(PrintJob& job, bool answerKey);

}  // namespace vantrel
