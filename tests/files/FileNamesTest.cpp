/*
 * Checks how a chosen save name is adjusted for a word list and for a crossword.
 */
#include <gtest/gtest.h>

#include "files/FileNames.h"

namespace vantrel {
namespace {

struct SaveNameCase {
  QString Chosen;
  QString WordList;
  QString Crossword;
};

// Only a final extension of the other kind is swapped, matched in any case, and the swapped-in
// extension is lower case; other extensions, longer endings and a bare "vcw" pass through
// unchanged.
TEST(SaveNames, NeitherFileTakesTheOthersExtension) {
  const SaveNameCase cases[] = {
      {"puzzle.vcw", "puzzle.vwl", "puzzle.vcw"},
      {"/home/ann/PUZZLE.VcW", "/home/ann/PUZZLE.vwl", "/home/ann/PUZZLE.VcW"},
      {"words.vwl", "words.vwl", "words.vcw"},
      {"Words.VWL", "Words.VWL", "Words.vcw"},
      {"notes.txt", "notes.txt", "notes.txt"},
      {"puzzle.vcw.bak", "puzzle.vcw.bak", "puzzle.vcw.bak"},
      {"vcw", "vcw", "vcw"},
  };
  for (const SaveNameCase& test : cases) {
    SCOPED_TRACE(test.Chosen.toStdString());
    EXPECT_EQ(WordListSaveName(test.Chosen), test.WordList);
    EXPECT_EQ(CrosswordSaveName(test.Chosen), test.Crossword);
  }
}

}  // namespace
}  // namespace vantrel
