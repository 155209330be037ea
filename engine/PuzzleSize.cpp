#include "engine/PuzzleSize.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

int MinimumSize(const WordList& words) {
  int longest = 5;
  for (int i = 1; i <= words.WordCount(); ++i) {
    longest = std::max(longest, static_cast<int>(words.Entry(i).Word.size()));
  }
  return longest;
}

int SuggestedPuzzleSize(const WordList& words) {
  const int minimum = MinimumSize(words);
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  const int rounded = static_cast<int>(std::nearbyint(std::sqrt(words.WordCount()) * 3 + minimum));
  const int suggested = std::min(rounded / 5 * 5, 80);
  return std::max(suggested, minimum);
}

}  // namespace vantrel
