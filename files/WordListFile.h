#pragma once

#include <QString>

namespace vantrel {

struct Crossword;
class LetterPairs;
class Prompter;
class WordList;

// Saves the list as a word-list file in the code page. Does nothing for an empty path. Returns
// whether it saved: then WordListChanged is cleared; otherwise the user is told, and the flag
// and any earlier file stay as they were.
bool WriteWordListFile(const QString& path, WordList& words, int codePage, Prompter& prompter);

// Reads the words and clues of a word-list or other text file (in the code page), or of a
// crossword file when the path ends in "vcw" (in the code page its header names, codePage when
// none; its title becomes the puzzle's). Without append the puzzle's list is replaced and
// WordListChanged cleared; with append the entries are added. Duplicates and one-letter words
// are dropped. Returns whether the list holds a word afterwards (a crossword file: whether it
// was read); a file that cannot be read leaves the list as it was.
bool ReadWordListFile(const QString& path, bool append, Crossword& puzzle, const LetterPairs& pairs,
                      int codePage, Prompter& prompter);

}  // namespace vantrel
