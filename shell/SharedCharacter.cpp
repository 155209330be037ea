/*
 * Decides whether two words of the list could cross by comparing each word's code-page characters
 * with those of all earlier words.
 */
#include "shell/SharedCharacter.h"

#include <unordered_set>

#include "platform/AnsiCodePage.h"

namespace vantrel {

bool WordsShareCharacter(const WordList& words, const LetterPairs& pairs, int codePage) {
  constexpr int kUnrepresentable = '?';
  std::unordered_set<int> seen;
  for (int i = 1; i <= words.WordCount(); ++i) {
    const QString word = pairs.CombinePairs(words.Entry(i).Word, false);
    std::vector<int> codes;
    codes.reserve(word.size());
    for (const QChar c : word) codes.push_back(AnsiCodeOf(c, codePage));
    for (const int code : codes) {
      // A letter repeated inside one word alone never counts, since seen is filled only after this
      // check.
      if (code != kUnrepresentable && seen.contains(code)) return true;
    }
    seen.insert(codes.begin(), codes.end());
  }
  return false;
}

}  // namespace vantrel
