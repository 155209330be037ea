#pragma once

#include <QString>

#include "platform/CommandResult.h"

namespace vantrel {

struct Crossword;
class LetterPairs;

// Saves the finished puzzle, with the letter pairs it was made with, as a crossword file. The
// text is in the code page of the puzzle's character set, or fallbackCodePage when it records
// none (so the reader, given the same fallback, decodes it alike). Cancelled, doing nothing, for
// an empty path; done with the notice that the crossword was saved; failed with the warning why
// not, leaving any earlier file as it was.
CommandResult WriteCrosswordFile(const QString& path, const Crossword& puzzle,
                                 int fallbackCodePage);

// What reading a crossword file came to.
struct CrosswordRead {
  // Done: the puzzle was replaced by the file's, finished and numbered. Otherwise the puzzle is
  // as it was.
  CommandResult Result;
  // A ".vwl" file instead: a new puzzle was started with its words, and Result is what reading
  // them gave. The caller shows the word list and then OpenedAsWordListNotice().
  bool OpenedAsWordList = false;
};

// The notice that a word list was opened as a crossword and started a new puzzle; it belongs
// over the word list page, so the caller shows that first.
CommandMessage OpenedAsWordListNotice();

// Reads a crossword file into the puzzle. The words are laid out with, and the puzzle keeps, the
// letter pairs the file was saved with (those in force when its line of pairs is not valid); a
// file made with pairs other than those in force is loaded with a notice.
CrosswordRead ReadCrosswordFile(const QString& path, Crossword& puzzle, const LetterPairs& pairs,
                                int fallbackCodePage);

}  // namespace vantrel
