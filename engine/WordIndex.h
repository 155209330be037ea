#pragma once

#include <QStringView>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/WordEntry.h"

namespace vantrel {

// Finds a list's entries by their word. A table of entry positions (0-based), each kept beside
// the hash of its word, so that a lookup reads another entry's word only when the hashes agree
// and the table takes 8 bytes a slot: a list at the file size limit has millions of entries.
// The entries stay with the list, which passes them to every call; a word may be indexed more
// than once.
class WordIndex {
 public:
  // Makes room for count entries, so that adding up to that many grows the table no more.
  void Reserve(std::size_t count);

  // Indexes the entry about to be appended at position, whose word is word. InsertUnique does
  // so only when no entry holds the word yet, and returns whether it did.
  void Insert(QStringView word, int position, std::span<const WordEntry> entries);
  bool InsertUnique(QStringView word, int position, std::span<const WordEntry> entries);

  // The first (lowest) position of an entry whose word is word, -1 when none.
  int FindFirst(QStringView word, std::span<const WordEntry> entries) const;

  // Forgets the entry at position.
  void Remove(int position, std::span<const WordEntry> entries);
  // The entry at from moves to to.
  void Move(int from, int to, std::span<const WordEntry> entries);

  void Clear();

 private:
  std::size_t Mask() const { return slots_.size() - 1; }
  // Where a probe for the hash stops: the first slot that is empty or, with stopAtWord, that
  // indexes word.
  std::size_t Probe(std::uint32_t hash, QStringView word, std::span<const WordEntry> entries,
                    bool stopAtWord) const;
  std::size_t SlotOf(int position, std::span<const WordEntry> entries) const;
  void Grow(std::size_t capacity);
  void EmptySlot(std::size_t slot);

  // Empty slots are 0; others hold the hash in the high half and position + 1 in the low half.
  std::vector<std::uint64_t> slots_;
  std::size_t count_ = 0;
};

}  // namespace vantrel
