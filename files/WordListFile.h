#pragma once

#include <QString>
#include <functional>

#include "platform/CommandResult.h"

namespace vantrel {

struct Crossword;
class LetterPairs;
class WordList;

// Saves the list as a word-list file in the code page. Cancelled, doing nothing, for an empty
// path. Done, silently, when it saved: then WordListChanged is cleared; otherwise failed with the
// warning why, and the flag and any earlier file stay as they were.
CommandResult WriteWordListFile(const QString& path, WordList& words, int codePage);

// Told now and then while a long list is read: how far it has come, of how far it goes.
using ReadProgress = std::function<void(qsizetype done, qsizetype total)>;

// Reads the words and clues of a word-list or other text file (in the code page), or of a
// crossword file when the path ends in "vcw" (in the code page its header names, codePage when
// none; its title becomes the puzzle's). Without append the puzzle's list is replaced and
// WordListChanged cleared; with append the entries are added. Duplicates and one-letter words
// are dropped. Done when the list holds a word afterwards (a crossword file: when it was read),
// with notices about what the file held; a file that cannot be read leaves the list as it was.
CommandResult ReadWordListFile(const QString& path, bool append, Crossword& puzzle,
                               const LetterPairs& pairs, int codePage,
                               const ReadProgress& progress = nullptr);

}  // namespace vantrel
