/*
 * Maps words to the positions of a list's entries, which the caller keeps and passes in, using a
 * linear-probing hash table. Each 64-bit slot packs the word's 32-bit hash with position + 1, so
 * zero marks an empty slot. Reserve doubles a power-of-two capacity before each insert. Probes
 * walk from hash & Mask() to the first empty slot, and removal moves later entries back so that no
 * walk is cut short.
 */
#include "engine/WordIndex.h"

#include <QHashFunctions>
#include <algorithm>
#include <utility>

namespace vantrel {

namespace {

// A quarter of the slots stay empty, so that probes stay short.
constexpr std::size_t kSmallestCapacity = 16;

// Capacity is a power of two of at least 16, so this division is exact: 16 slots hold at most 12
// entries.
std::size_t MaximumCount(std::size_t capacity) { return capacity / 4 * 3; }

std::uint32_t HashOf(QStringView word) { return static_cast<std::uint32_t>(qHash(word, 0)); }

std::uint64_t SlotValue(std::uint32_t hash, int position) {
  // Storing position + 1 keeps position 0 distinct from an empty slot: hash 7 with position 0
  // packs to (7 << 32) | 1.
  return std::uint64_t{hash} << 32 | static_cast<std::uint32_t>(position + 1);
}

std::uint32_t HashIn(std::uint64_t slot) { return static_cast<std::uint32_t>(slot >> 32); }

int PositionIn(std::uint64_t slot) {
  return static_cast<int>(static_cast<std::uint32_t>(slot)) - 1;
}

bool Indexes(std::uint64_t slot, std::uint32_t hash, QStringView word,
             std::span<const WordEntry> entries) {
  return HashIn(slot) == hash && entries[PositionIn(slot)].Word == word;
}

}  // namespace

void WordIndex::Reserve(std::size_t count) {
  std::size_t capacity = std::max(kSmallestCapacity, slots_.size());
  while (MaximumCount(capacity) < count) capacity *= 2;
  if (capacity > slots_.size()) Grow(capacity);
}

void WordIndex::Insert(QStringView word, int position, std::span<const WordEntry> entries) {
  Reserve(count_ + 1);
  const std::uint32_t hash = HashOf(word);
  // With stopAtWord false, a word already present gets a further slot of its own.
  slots_[Probe(hash, word, entries, false)] = SlotValue(hash, position);
  ++count_;
}

bool WordIndex::InsertUnique(QStringView word, int position, std::span<const WordEntry> entries) {
  Reserve(count_ + 1);
  const std::uint32_t hash = HashOf(word);
  const std::size_t slot = Probe(hash, word, entries, true);
  if (slots_[slot] != 0) return false;
  slots_[slot] = SlotValue(hash, position);
  ++count_;
  return true;
}

int WordIndex::FindFirst(QStringView word, std::span<const WordEntry> entries) const {
  if (slots_.empty()) return -1;
  const std::uint32_t hash = HashOf(word);
  int first = -1;
  // Duplicates can sit anywhere along the walk, so the scan runs to an empty slot and keeps the
  // lowest position instead of stopping at the first match.
  for (std::size_t slot = hash & Mask(); slots_[slot] != 0; slot = (slot + 1) & Mask()) {
    if (Indexes(slots_[slot], hash, word, entries) &&
        (first < 0 || PositionIn(slots_[slot]) < first)) {
      first = PositionIn(slots_[slot]);
    }
  }
  return first;
}

void WordIndex::Remove(int position, std::span<const WordEntry> entries) {
  EmptySlot(SlotOf(position, entries));
  --count_;
}

void WordIndex::Move(int from, int to, std::span<const WordEntry> entries) {
  std::uint64_t& slot = slots_[SlotOf(from, entries)];
  slot = SlotValue(HashIn(slot), to);
}

void WordIndex::Clear() {
  slots_ = std::vector<std::uint64_t>();
  count_ = 0;
}

std::size_t WordIndex::Probe(std::uint32_t hash, QStringView word,
                             std::span<const WordEntry> entries, bool stopAtWord) const {
  std::size_t slot = hash & Mask();
  while (slots_[slot] != 0 && !(stopAtWord && Indexes(slots_[slot], hash, word, entries))) {
    slot = (slot + 1) & Mask();
  }
  return slot;
}

std::size_t WordIndex::SlotOf(int position, std::span<const WordEntry> entries) const {
  // Position must be indexed, and entries[position] must still hold the word it was inserted with,
  // because the walk starts from that word's hash.
  std::size_t slot = HashOf(entries[position].Word) & Mask();
  while (PositionIn(slots_[slot]) != position) slot = (slot + 1) & Mask();
  return slot;
}

void WordIndex::Grow(std::size_t capacity) {
  // Rehashing reads only the stored hashes, never the entries' words.
  std::vector<std::uint64_t> old = std::exchange(slots_, std::vector<std::uint64_t>(capacity));
  for (const std::uint64_t value : old) {
    if (value == 0) continue;
    std::size_t slot = HashIn(value) & Mask();
    while (slots_[slot] != 0) slot = (slot + 1) & Mask();
    slots_[slot] = value;
  }
}

// Linear probing finds an entry by walking from its hash's slot to the first empty one, so the
// entries after the emptied slot move back into it where their walk would otherwise be cut.
void WordIndex::EmptySlot(std::size_t slot) {
  for (std::size_t next = (slot + 1) & Mask(); slots_[next] != 0; next = (next + 1) & Mask()) {
    const std::size_t home = HashIn(slots_[next]) & Mask();
    // An entry moves back when the emptied slot lies on its walk from home: with mask 15, home 14,
    // slot 15 and next 1, (1 - 14) & 15 = 3 ≥ (1 - 15) & 15 = 2.
    if (((next - home) & Mask()) >= ((next - slot) & Mask())) {
      slots_[slot] = slots_[next];
      slot = next;
    }
  }
  slots_[slot] = 0;
}

}  // namespace vantrel
