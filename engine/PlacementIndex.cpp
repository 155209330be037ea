#include "engine/PlacementIndex.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/PuzzleSize.h"

namespace vantrel {

namespace {

// The rooms before and after a host are told apart up to this many letters; larger ones share
// the last class. A letter's buckets then fit the bits of one word.
constexpr int kRoomClasses = 8;
constexpr int kBucketsPerLetter = kRoomClasses * kRoomClasses;
static_assert(kBucketsPerLetter == 64);

static_assert(MaximumPuzzleSize + 2 <= LineBits::kMaximumLength,
              "a line of the largest grid with its margins fits the line bits");

// Search stamps count on from layout to layout and start again from here.
constexpr int kLastSearchStamp = 1 << 30;

int RoomClass(int room) { return std::clamp(room, 0, kRoomClasses - 1); }

// Buckets are numbered by letter, then by the class of the room before the host, then after it.
int BucketOf(int letterId, int before, int reach) {
  return letterId * kBucketsPerLetter + RoomClass(before) * kRoomClasses + RoomClass(reach);
}

// The buckets of a letter, as bits, whose hosts may have room for before letters before them and
// after letters after them.
std::uint64_t BucketsWithRoom(int before, int after) {
  const std::uint64_t rows = ~std::uint64_t{0} << (RoomClass(before) * kRoomClasses);
  const std::uint64_t columns = ((0xFFu << RoomClass(after)) & 0xFFu) * 0x0101010101010101ULL;
  return rows & columns;
}

std::uint64_t BucketBit(int bucket) { return std::uint64_t{1} << (bucket % kBucketsPerLetter); }

}  // namespace

void PlacementIndex::Direction::Reset(bool across, int width, int height, int letterCount) {
  Across = across;
  Own = across ? AcrossCell : DownCell;
  Other = across ? DownCell : AcrossCell;
  LineCount = across ? height : width;
  LineLength = across ? width : height;
  LineStride = LineLength + 2;
  const std::size_t cells = static_cast<std::size_t>(LineCount + 2) * LineStride;
  Codes.assign(cells, EmptyCell);
  Letters.resize(cells);
  Closed.Reset(LineCount + 2, {0, LineLength + 1});
  Blocked.Reset(LineCount + 2, {0, LineLength + 1});
  OwnLetters.Reset(LineCount + 2);
  HostCells.Reset(LineCount + 2);
  // There are many buckets per letter; only those in use need emptying.
  for (std::size_t letterId = 0; letterId < FilledBuckets.size(); ++letterId) {
    for (std::uint64_t filled = FilledBuckets[letterId]; filled != 0; filled &= filled - 1) {
      Buckets[letterId * kBucketsPerLetter + std::countr_zero(filled)].clear();
    }
  }
  Buckets.resize(static_cast<std::size_t>(letterCount) * kBucketsPerLetter);
  FilledBuckets.assign(letterCount, 0);
  HostCounts.assign(letterCount, 0);
  Slots.clear();
  HostAt.resize(cells);
  if (Seen.size() != cells) Seen.assign(cells, 0);
}

void PlacementIndex::Reset(const Layout& grid, const std::vector<WordEntry>& workWords) {
  grid_ = &grid;
  width_ = grid.GridWidth();
  height_ = grid.GridHeight();
  if (!SameWords(workWords)) IndexWords(workWords);
  const int letterCount = static_cast<int>(alphabet_.size());
  across_.Reset(true, width_, height_, letterCount);
  down_.Reset(false, width_, height_, letterCount);
  if (search_ > kLastSearchStamp) {
    search_ = 0;
    std::fill(across_.Seen.begin(), across_.Seen.end(), 0);
    std::fill(down_.Seen.begin(), down_.Seen.end(), 0);
  }
}

bool PlacementIndex::SameWords(const std::vector<WordEntry>& workWords) const {
  if (words_.size() != workWords.size()) return false;
  for (std::size_t i = 0; i < words_.size(); ++i) {
    if (words_[i] != workWords[i].Word) return false;
  }
  return true;
}

void PlacementIndex::IndexWords(const std::vector<WordEntry>& workWords) {
  words_.clear();
  alphabet_.clear();
  for (const WordEntry& entry : workWords) {
    words_.push_back(entry.Word);
    for (const QChar c : entry.Word) alphabet_.push_back(c.unicode());
  }
  std::sort(alphabet_.begin(), alphabet_.end());
  alphabet_.erase(std::unique(alphabet_.begin(), alphabet_.end()), alphabet_.end());

  letterIds_.clear();
  letterGroups_.clear();
  offsets_.clear();
  roomMasks_.clear();
  wordsHolding_.assign(alphabet_.size(), {});
  indexedWords_.assign(1, IndexedWord{});
  for (const QString& text : words_) {
    IndexedWord word{QStringView(text).utf16(), static_cast<int>(text.size()),
                     static_cast<int>(letterIds_.size()), static_cast<int>(letterGroups_.size())};
    word.FirstOffset = static_cast<int>(offsets_.size());
    for (int k = 0; k < word.Length; ++k) {
      const char16_t letter = word.Letters[k];
      const auto id = std::lower_bound(alphabet_.begin(), alphabet_.end(), letter);
      letterIds_.push_back(static_cast<int>(id - alphabet_.begin()));
      if (std::find(word.Letters, word.Letters + k, letter) != word.Letters + k) continue;
      LetterGroup group{letter, letterIds_.back(), static_cast<int>(offsets_.size())};
      wordsHolding_[group.LetterId].push_back(static_cast<int>(indexedWords_.size()));
      for (int j = k; j < word.Length; ++j) {
        if (word.Letters[j] != letter) continue;
        offsets_.push_back(j);
        roomMasks_.push_back(BucketsWithRoom(j, word.Length - 1 - j));
      }
      group.EndOffset = static_cast<int>(offsets_.size());
      letterGroups_.push_back(group);
    }
    word.EndGroup = static_cast<int>(letterGroups_.size());
    word.EndOffset = static_cast<int>(offsets_.size());
    indexedWords_.push_back(word);
  }
}

void PlacementIndex::WordPlaced(const PlacedWord& placed) {
  const bool across = placed.Direction == Across;
  const IndexedWord& word = indexedWords_[placed.WordIndex];
  const int dx = across ? 1 : 0;
  const int dy = 1 - dx;
  const auto x = [&](int k) { return placed.X + k * dx; };
  const auto y = [&](int k) { return placed.Y + k * dy; };
  Direction& own = DirectionOf(placed.Direction);
  Direction& crossing = across ? down_ : across_;
  // Only a letter written into an empty cell makes a new host: a word laid over an equal word
  // of its own direction (possible only when both fill their line) adds none. The hosts are
  // measured below, with the lines that changed where they are.
  for (int k = -1; k <= word.Length; ++k) {
    const bool wasEmpty = CopyCell(x(k), y(k)) == EmptyCell;
    if (wasEmpty && k >= 0 && k < word.Length) AddHost(crossing, LetterId(word, k), x(k), y(k));
  }

  // The word and its end cells lie along one line of its own direction, and across as many
  // lines of the other, at one position. Whether a cell is blocked also depends on lone letters
  // beside it: for the word's own direction the new letters make the cells beside the word
  // change, for the other direction only a lone letter that the word crosses changes, and the
  // cells beside that belong to the word or its ends.
  const int line = own.Line(placed.X, placed.Y);
  const int position = own.Position(placed.X, placed.Y);
  const int first = std::max(position - 1, 1);
  const int last = std::min(position + word.Length, own.LineLength);
  // Each line is refreshed once, after every cell is copied.
  for (int side = -1; side <= 1; ++side) RefreshLine(own, line + side, first, last, side == 0);
  for (int p = first; p <= last; ++p) RefreshLine(crossing, p, line, line, true);
}

// Returns the code the cell had, or that of a blocked cell for one outside the grid.
inline int PlacementIndex::CopyCell(int x, int y) {
  if (x < 1 || x > width_ || y < 1 || y > height_) return BlockedCell;
  const int previous = across_.Codes[across_.Cell(x, y)];
  const int code = grid_->Occupancy(x, y);
  const char16_t letter = grid_->Letter(x, y);
  const auto copy = [&](Direction& d, int line, int position) {
    const int cell = line * d.LineStride + position;
    d.Codes[cell] = static_cast<std::uint8_t>(code);
    d.Letters[cell] = letter;
    d.Closed.Assign(line, position, code != EmptyCell && code != d.Other);
    d.OwnLetters.Assign(line, position, code == d.Own);
  };
  copy(across_, y, x);
  copy(down_, x, y);
  return previous;
}

// Brings cells first to last of a line of the grid up to date: whether they are blocked, worked
// out a word of bits at a time, and the rooms of the hosts near them when one changed; copied
// says that their codes did.
inline void PlacementIndex::RefreshLine(Direction& d, int line, int first, int last, bool copied) {
  if (line < 1 || line > d.LineCount) return;
  int firstChange = copied ? first : d.LineStride;
  int lastChange = copied ? last : -1;
  for (int index = first / 64; index <= last / 64; ++index) {
    const std::uint64_t blocked = d.Closed.Word(line, index) | d.OwnLetters.Word(line - 1, index) |
                                  d.OwnLetters.Word(line + 1, index);
    const std::uint64_t changed = blocked ^ d.Blocked.Word(line, index);
    if (changed == 0) continue;
    d.Blocked.SetWord(line, index, blocked);
    firstChange = std::min(firstChange, index * 64 + std::countr_zero(changed));
    lastChange = std::max(lastChange, index * 64 + 63 - std::countl_zero(changed));
  }
  if (lastChange >= 0) RemeasureHosts(d, line, firstChange, lastChange);
}

// A host's room depends only on the cells of its stretch and the two next to it, so it changes
// only when one of those changed. The blocked cells nearest to the changed positions did not
// change, so such hosts lie between them. A crossed host cell is blocked: it leaves for good.
// The letters of a stretch other than its ends are its hosts, met here in order.
void PlacementIndex::RemeasureHosts(Direction& d, int line, int firstChange, int lastChange) {
  const int from = d.Blocked.PreviousSet(line, firstChange);
  const int to = d.Blocked.NextSet(line, lastChange);
  Stretch stretch{0, -1};
  int previousHost = -1;
  for (int position = d.HostCells.NextSet(line, from); position != -1 && position < to;) {
    const int next = d.HostCells.NextSet(line, position);
    const int cell = line * d.LineStride + position;
    const int id = d.HostAt[cell];
    if (d.Codes[cell] != d.Other) {
      RemoveFromBucket(d, id);
      d.HostCells.Assign(line, position, false);
      --d.HostCounts[d.Slots[id].LetterId];
    } else {
      if (position > stretch.FreeEnd) {
        stretch = StretchAround(d, line, position);
        previousHost = -1;
      }
      Host host{line, position, id};
      MeasureRoom(d, stretch, previousHost, next <= stretch.FreeEnd ? next : -1, host);
      Rebucket(d, host, BucketOf(d.Slots[id].LetterId, host.Before, host.Reach));
      previousHost = position;
    }
    position = next;
  }
}

// Registers the host; its room is measured with the rest of its line.
inline void PlacementIndex::AddHost(Direction& d, int letterId, int x, int y) {
  d.HostAt[d.Cell(x, y)] = static_cast<int>(d.Slots.size());
  d.HostCells.Assign(d.Line(x, y), d.Position(x, y), true);
  d.Slots.push_back(HostSlot{-1, 0, letterId});
  ++d.HostCounts[letterId];
}

inline PlacementIndex::Stretch PlacementIndex::StretchAround(const Direction& d, int line,
                                                             int position) {
  return Stretch{d.Blocked.PreviousSet(line, position) + 1, d.Blocked.NextSet(line, position) - 1};
}

// A word crossing the host first starts after the letter before the host and after the empty
// cell that must follow that letter; it must not start right after a non-empty cell that bounds
// the stretch, nor end right before one. Until the next letter after the host, of which it must
// leave the cell before empty too, it crosses nothing else. Only the letters within the stretch
// matter, -1 standing for none.
inline void PlacementIndex::MeasureRoom(const Direction& d, Stretch stretch, int previousLetter,
                                        int nextLetter, Host& host) {
  const std::uint8_t* codes = d.Codes.data() + host.Line * d.LineStride;
  const int first =
      std::max(stretch.Free + (codes[stretch.Free - 1] != EmptyCell ? 1 : 0), previousLetter + 2);
  const int last = stretch.FreeEnd - (codes[stretch.FreeEnd + 1] != EmptyCell ? 1 : 0);
  host.Before = host.Position - first;
  host.Reach = last - host.Position;
  host.Alone = (nextLetter == -1 ? last : std::min(last, nextLetter - 2)) - host.Position;
}

inline void PlacementIndex::Rebucket(Direction& d, const Host& host, int bucket) {
  HostSlot& slot = d.Slots[host.Id];
  if (slot.Bucket == bucket) {
    d.Buckets[bucket][slot.Slot] = host;
    return;
  }
  if (slot.Bucket >= 0) RemoveFromBucket(d, host.Id);
  slot.Bucket = bucket;
  slot.Slot = static_cast<int>(d.Buckets[bucket].size());
  d.Buckets[bucket].push_back(host);
  d.FilledBuckets[bucket / kBucketsPerLetter] |= BucketBit(bucket);
}

inline void PlacementIndex::RemoveFromBucket(Direction& d, int id) {
  HostSlot& slot = d.Slots[id];
  std::vector<Host>& bucket = d.Buckets[slot.Bucket];
  bucket[slot.Slot] = bucket.back();
  d.Slots[bucket[slot.Slot].Id].Slot = slot.Slot;
  bucket.pop_back();
  if (bucket.empty()) d.FilledBuckets[slot.Bucket / kBucketsPerLetter] &= ~BucketBit(slot.Bucket);
  slot.Bucket = -1;
}

void PlacementIndex::FindPositions(int wordIndex, int direction, int checkedUpTo,
                                   std::vector<PlacementCandidate>& out) {
  const IndexedWord& word = indexedWords_[wordIndex];
  Direction& d = DirectionOf(direction);
  if (word.Length == d.LineLength) {
    SearchFullLength(word, d, out);
  } else if (checkedUpTo > 0 &&
             MayVisitMoreHostsThan(word, d, NewCells(checkedUpTo) * word.Length)) {
    SearchNewWords(word, d, checkedUpTo, out);
  } else {
    SearchHosts(word, d, out);
  }
}

// Whether a search of every host might meet more than limit of them: it meets each host of a
// letter of the word once for every place of the letter in the word, or less often when its room
// is too small.
bool PlacementIndex::MayVisitMoreHostsThan(const IndexedWord& word, const Direction& d,
                                           std::size_t limit) const {
  std::size_t visits = 0;
  for (int g = word.FirstGroup; g < word.EndGroup; ++g) {
    const LetterGroup& group = letterGroups_[g];
    visits += static_cast<std::size_t>(d.HostCounts[group.LetterId]) *
              static_cast<std::size_t>(group.EndOffset - group.FirstOffset);
  }
  return visits > limit;
}

std::size_t PlacementIndex::NewCells(int checkedUpTo) const {
  std::size_t cells = 0;
  const std::vector<PlacedWord>& placed = grid_->Placed();
  for (std::size_t n = checkedUpTo; n < placed.size(); ++n) {
    cells += indexedWords_[placed[n].WordIndex].Length;
  }
  return cells;
}

// For each offset of the word, the hosts of its letter in the buckets with room for the word
// there. Whether a letter has hosts at all is close to a coin toss, which a branch per letter
// would often guess wrong: the offsets with buckets to visit are gathered without one first.
void PlacementIndex::SearchHosts(const IndexedWord& word, Direction& d,
                                 std::vector<PlacementCandidate>& out) {
  struct OffsetBuckets {
    int Offset;
    int FirstBucket;
    std::uint64_t Buckets;  // a bit per bucket from FirstBucket on
  };
  std::array<OffsetBuckets, MaximumPuzzleSize> visits;
  int count = 0;
  for (int o = word.FirstOffset; o < word.EndOffset; ++o) {
    const int offset = offsets_[o];
    const int letterId = LetterId(word, offset);
    const std::uint64_t buckets = d.FilledBuckets[letterId] & roomMasks_[o];
    visits[count] = OffsetBuckets{offset, letterId * kBucketsPerLetter, buckets};
    count += buckets != 0 ? 1 : 0;
  }
  for (int v = 0; v < count; ++v) {
    for (std::uint64_t buckets = visits[v].Buckets; buckets != 0; buckets &= buckets - 1) {
      const std::vector<Host>& hosts = d.Buckets[visits[v].FirstBucket + std::countr_zero(buckets)];
      SearchFirstCrossings(word, visits[v].Offset, d, hosts, out);
    }
  }
}

void PlacementIndex::SearchNewWords(const IndexedWord& word, Direction& d, int checkedUpTo,
                                    std::vector<PlacementCandidate>& out) {
  ++search_;
  const std::vector<PlacedWord>& placed = grid_->Placed();
  for (std::size_t n = checkedUpTo; n < placed.size(); ++n) {
    const PlacedWord& crossed = placed[n];
    const bool crossedAcross = crossed.Direction == Across;
    for (int m = 0; m < indexedWords_[crossed.WordIndex].Length; ++m) {
      const int x = crossedAcross ? crossed.X + m : crossed.X;
      const int y = crossedAcross ? crossed.Y : crossed.Y + m;
      const int cell = d.Cell(x, y);
      if (d.Codes[cell] != d.Other) continue;
      const LetterGroup* group = GroupOf(word, d.Letters[cell]);
      if (group == nullptr) continue;
      const int line = d.Line(x, y);
      const int position = d.Position(x, y);
      SearchAnyCrossing(word, *group, d, line, position, StretchAround(d, line, position), out);
    }
  }
}

const PlacementIndex::LetterGroup* PlacementIndex::GroupOf(const IndexedWord& word,
                                                           char16_t letter) const {
  for (int g = word.FirstGroup; g < word.EndGroup; ++g) {
    if (letterGroups_[g].Letter == letter) return &letterGroups_[g];
  }
  return nullptr;
}

// A word as long as the line may cover a word of its own direction that fills the line too,
// which the blocked cells do not allow for; such words are rare, so every line is tested in
// full.
void PlacementIndex::SearchFullLength(const IndexedWord& word, const Direction& d,
                                      std::vector<PlacementCandidate>& out) const {
  for (int line = 1; line <= d.LineCount; ++line) {
    const int crossings = CrossingsCellByCell(word, d, line * d.LineStride + 1);
    if (crossings > 0) out.push_back(Candidate(d, line, 1, crossings));
  }
}

// The starts that put the word's letter at offset on a host cell, keep the word within the
// host's free stretch, so that only empty cells and host cells lie under it, and make the host
// the first cell it crosses: a position crossing several hosts is met from each of them and kept
// from the first only. The margin of empty cells around the grid stands in for the grid-edge
// tests.
inline void PlacementIndex::SearchFirstCrossings(const IndexedWord& word, int offset,
                                                 const Direction& d, std::span<const Host> hosts,
                                                 std::vector<PlacementCandidate>& out) const {
  const int after = word.Length - 1 - offset;
  for (const Host& host : hosts) {
    // The last room classes hold rooms of every size from theirs on.
    if (host.Before < offset || host.Reach < after) continue;
    const int start = host.Position - offset;
    const int crossings = after <= host.Alone ? 1 : CrossingsInStretch(word, d, host.Line, start);
    if (crossings > 0) out.push_back(Candidate(d, host.Line, start, crossings));
  }
}

// For a host of a word placed since the last search: its starts within the free stretch that
// are legal, whichever host they cross first; a search remembers the starts it found.
void PlacementIndex::SearchAnyCrossing(const IndexedWord& word, const LetterGroup& group,
                                       Direction& d, int line, int position, Stretch stretch,
                                       std::vector<PlacementCandidate>& out) {
  for (int o = group.FirstOffset; o < group.EndOffset; ++o) {
    const int start = position - offsets_[o];
    if (start < stretch.Free || start + word.Length - 1 > stretch.FreeEnd) continue;
    const int crossings = CrossingsInStretch(word, d, line, start);
    const int cell = line * d.LineStride + start;
    if (crossings == 0 || d.Seen[cell] == search_) continue;
    d.Seen[cell] = search_;
    out.push_back(Candidate(d, line, start, crossings));
  }
}

// The letters the word starting at start on a line shares with placed words, or 0 when one of
// them differs or a cell before or after the word is not empty. The caller keeps the word within
// a free stretch, so that only empty cells and host cells lie under it: the letters under it are
// those of its hosts.
inline int PlacementIndex::CrossingsInStretch(const IndexedWord& word, const Direction& d, int line,
                                              int start) const {
  const int lineStart = line * d.LineStride;
  const int end = start + word.Length;
  if (d.Codes[lineStart + start - 1] != EmptyCell || d.Codes[lineStart + end] != EmptyCell) {
    return 0;
  }
  int crossings = 0;
  for (int position = d.HostCells.NextSet(line, start - 1); position != -1 && position < end;
       position = d.HostCells.NextSet(line, position)) {
    if (d.Letters[lineStart + position] != word.Letters[position - start]) return 0;
    ++crossings;
  }
  return crossings;
}

// The full test of a position, cell by cell, for any layout.
int PlacementIndex::CrossingsCellByCell(const IndexedWord& word, const Direction& d,
                                        int start) const {
  const std::uint8_t* codes = d.Codes.data() + start;
  const char16_t* letters = d.Letters.data() + start;
  int crossings = 0;
  for (int k = 0; k < word.Length; ++k) {
    if (codes[k] == BlockedCell) return 0;
    if (codes[k] != EmptyCell) {
      if (letters[k] != word.Letters[k]) return 0;
      ++crossings;
    }
  }
  if (codes[-1] != EmptyCell || codes[word.Length] != EmptyCell) return 0;
  for (int k = 0; k < word.Length; ++k) {
    if (codes[k - d.LineStride] == d.Own || codes[k + d.LineStride] == d.Own) return 0;
  }
  // The neighbour test also looks at the cell of the second letter.
  if (codes[1] == d.Own) return 0;
  return crossings;
}

inline PlacementCandidate PlacementIndex::Candidate(const Direction& d, int line, int position,
                                                    int crossings) const {
  const int x = d.Across ? position : line;
  const int y = d.Across ? line : position;
  return PlacementCandidate{x * (height_ + 2) + y, x, y, crossings};
}

}  // namespace vantrel
