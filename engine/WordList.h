#pragma once

#include <QString>
#include <vector>

#include "engine/LetterPairs.h"
#include "engine/WordEntry.h"
#include "engine/WordIndex.h"

namespace vantrel {

class RandomGenerator;

// The 27 characters that never belong to a word and never count as a letter cell.
bool IsNonLetterCharacter(QChar c);

// Upper case, trimmed, without the non-letter characters; may be empty.
QString CleanWord(const QString& text);

// The caption of the word-count label for a list of count words.
QString WordCountCaption(int count);

// The user's word list. Indices are 1-based (1..WordCount) at every interface.
class WordList {
 public:
  int WordCount() const { return static_cast<int>(words_.size()); }
  const WordEntry& Entry(int index) const { return words_[index - 1]; }

  // Makes room for count entries in all, so that a long list read from a file is stored without
  // moving it as it grows.
  void Reserve(int count);

  // Cleans the word and appends it unless it is shorter than two cells after combining pairs
  // or already present; returns whether it appended.
  bool AddWordEntry(const QString& word, const QString& clue, const LetterPairs& pairs);

  // Appends an entry as given, without any check (the crossword file reader restores saved
  // words this way).
  void AppendEntry(const WordEntry& entry);

  // The index of the first entry whose word equals word exactly, 0 when none.
  int IndexOf(const QString& word) const;

  // Removes entry index; the last entry moves into its slot.
  void RemoveEntry(int index);

  void Clear();

  // Set when the user edits the list; cleared by "Clear word list", by a save and by a
  // non-appending read.
  bool WordListChanged = false;

 private:
  std::vector<WordEntry> words_;
  // So that adding to a long list need not compare the word with every entry.
  WordIndex index_;
};

// Shuffles list[0..n-1] (the 1-based elements 1..n): every position swaps with a uniformly
// chosen position.
void ShuffleLongs(std::vector<int>& list, RandomGenerator& random);

// Recursive quicksort, ascending, of list[low..high] (0-based); -1 means the list's own bound.
template <typename T>
void SortVariants(std::vector<T>& list, int low = -1, int high = -1) {
  if (list.empty()) return;
  if (low == -1) low = 0;
  if (high == -1) high = static_cast<int>(list.size()) - 1;
  if (low >= high) return;
  const T pivot = list[(low + high) / 2];
  int i = low;
  int j = high;
  while (j >= i) {
    while (i < high && list[i] < pivot) ++i;
    while (j > low && pivot < list[j]) --j;
    if (j < i) break;
    std::swap(list[i], list[j]);
    ++i;
    --j;
  }
  if (low < j) SortVariants(list, low, j);
  if (i < high) SortVariants(list, i, high);
}

}  // namespace vantrel
