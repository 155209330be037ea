#pragma once

#include <QString>

namespace vantrel {

struct Crossword;
class LetterPairs;
class Prompter;

// Saves the finished puzzle as a crossword file and tells the user how it went. The text is in
// the code page of the puzzle's character set, or fallbackCodePage when it records none (so the
// reader, given the same fallback, decodes it alike). Does nothing for an empty path. Returns
// whether it saved; a failed save leaves any earlier file as it was.
bool WriteCrosswordFile(const QString& path, const Crossword& puzzle, const LetterPairs& pairs,
                        int fallbackCodePage, Prompter& prompter);

enum class CrosswordReadResult {
  Loaded,            // the puzzle was replaced by the file's, finished and numbered
  Failed,            // the user was told why; the puzzle is as it was
  OpenedAsWordList,  // a ".vwl" file: a new puzzle was started with its words
};

// Reads a crossword file into the puzzle. The letter pairs in force combine the words; a file
// made with other pairs is loaded with a warning. Messages go to the prompter.
CrosswordReadResult ReadCrosswordFile(const QString& path, Crossword& puzzle,
                                      const LetterPairs& pairs, int fallbackCodePage,
                                      Prompter& prompter);

}  // namespace vantrel
