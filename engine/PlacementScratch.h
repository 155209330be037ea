#pragma once

#include <QString>
#include <vector>

#include "engine/Layout.h"
#include "engine/PlacementIndex.h"
#include "engine/WordList.h"

namespace vantrel {

// The working memory of building a layout word by word where a PlacementIndex finds the words
// legal, kept from one layout to the next so that its memory is allocated once.
struct PlacementScratch {
  PlacementIndex Index;
  std::vector<int> CheckedUpTo;  // per word: Placed entries there were when it last had no place
  std::vector<PlacementCandidate> AcrossPositions;
  std::vector<PlacementCandidate> DownPositions;

  // Starts over for the empty layout grid and the words to be placed in it.
  void Start(const Layout& grid, const std::vector<WordEntry>& workWords) {
    Index.Reset(grid, workWords);
    CheckedUpTo.assign(workWords.size() + 1, 0);
  }

  // Lists the legal positions of word wordIndex in AcrossPositions and DownPositions, in no
  // particular order. A word with no place now can only find one crossing the words placed from
  // here on, so its next search looks only there; a word with a place is placed at once.
  void FindPositions(int wordIndex, int placedCount) {
    int& checkedUpTo = CheckedUpTo[wordIndex];
    AcrossPositions.clear();
    DownPositions.clear();
    Index.FindPositions(wordIndex, Across, checkedUpTo, AcrossPositions);
    Index.FindPositions(wordIndex, Down, checkedUpTo, DownPositions);
    checkedUpTo = placedCount;
  }

  bool FoundPositions() const { return !AcrossPositions.empty() || !DownPositions.empty(); }

  // Writes the word into the grid and brings the index up to date.
  void Place(Layout& grid, const QString& word, int wordIndex, int x, int y, int direction) {
    grid.PlaceWord(word, wordIndex, x, y, direction);
    Index.WordPlaced(grid.Placed().back());
  }
};

}  // namespace vantrel
