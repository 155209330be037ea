#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Layout.h"
#include "engine/LineBits.h"
#include "engine/WordList.h"

namespace vantrel {

// A legal position of a word. Order is the position's rank in a scan of the grid column by
// column, each column from the top, which is the order in which the generator lists positions.
struct PlacementCandidate {
  int Order = 0;
  int X = 0;
  int Y = 0;
  int Crossings = 0;  // letters shared with placed words
};

// Knows where the words of a layout under construction may legally go, so that the generator
// finds a word's positions without testing every cell of the grid.
//
// A legal position crosses a placed word, and a word never runs along a cell that already holds
// a letter of its own direction (that would extend or overlap a word, which the end cells
// forbid), except a word as long as the grid exactly covering another. So the positions of a
// word are found from the cells holding a letter of the other direction only (host cells),
// equal to one of the word's letters, within the stretch of the host's line that words of the
// word's direction may cover. Each host knows how far a word crossing it may reach on either
// side, and hosts are kept by letter and by that room, so that a search meets only hosts with
// room for the word and seldom has to look at the cells under it.
class PlacementIndex {
 public:
  // Starts over for the empty layout grid and the words to be placed in it. The index reads
  // grid until the next Reset; its memory is kept for the next layout.
  void Reset(const Layout& grid, const std::vector<WordEntry>& workWords);

  // Brings the index up to date after the layout placed a word.
  void WordPlaced(const PlacedWord& placed);

  // The words (1-based, ascending) holding the letter at offset k of word wordIndex.
  std::span<const int> WordsHoldingLetter(int wordIndex, int k) const {
    return wordsHolding_[LetterId(indexedWords_[wordIndex], k)];
  }

  // Appends the legal positions of word wordIndex (1-based) in direction to out, in no
  // particular order. When the word had no legal position in either direction while only the
  // first checkedUpTo entries of Placed were placed, only positions crossing the later entries
  // can be legal now (placing words never frees a blocked cell or changes a letter), and the
  // search may be limited to those; pass 0 when that is not known.
  void FindPositions(int wordIndex, int direction, int checkedUpTo,
                     std::vector<PlacementCandidate>& out);

 private:
  // A word's letters, their ids from letterIds_[FirstLetterId] on, and its distinct letters:
  // letterGroups_[FirstGroup] to letterGroups_[EndGroup - 1].
  struct IndexedWord {
    const char16_t* Letters = nullptr;
    int Length = 0;
    int FirstLetterId = 0;
    int FirstGroup = 0;
    int EndGroup = 0;
    int FirstOffset = 0;  // the offsets of all its groups: offsets_[FirstOffset] to
    int EndOffset = 0;    // offsets_[EndOffset - 1]
  };

  // A distinct letter of a word and where it occurs: offsets_[FirstOffset] to
  // offsets_[EndOffset - 1].
  struct LetterGroup {
    char16_t Letter = 0;
    int LetterId = 0;
    int FirstOffset = 0;
    int EndOffset = 0;
  };

  // The free stretch of a line around a position: the positions from Free to FreeEnd, between
  // the nearest blocked cells.
  struct Stretch {
    int Free = 0;
    int FreeEnd = 0;
  };

  // A host cell as its buckets keep it, with the room of a word that crosses it and no letter of
  // the line before it: such a word may put up to Before letters before the host and up to Reach
  // after it; with up to Alone letters after it, it crosses the host only and is legal.
  struct Host {
    int Line = 0;
    int Position = 0;
    int Id = 0;
    int Before = 0;
    int Reach = 0;
    int Alone = 0;
  };

  // Where the host with an id is kept; Bucket -1 once the cell is crossed.
  struct HostSlot {
    int Bucket = -1;
    int Slot = 0;
    int LetterId = 0;
  };

  // Everything about one direction of words. A line is a row for across words, a column for
  // down words; a position is the cell's place along its line. Each direction keeps its own copy
  // of the codes and letters, line after line with a margin, so that its words run along
  // consecutive elements: cell (line, position) is element line * LineStride + position.
  struct Direction {
    void Reset(bool across, int width, int height, int letterCount);

    int Line(int x, int y) const { return Across ? y : x; }
    int Position(int x, int y) const { return Across ? x : y; }
    int Cell(int x, int y) const { return Line(x, y) * LineStride + Position(x, y); }

    bool Across = true;
    int Own = AcrossCell;  // the code of a cell holding a letter of this direction only
    int Other = DownCell;
    int LineCount = 0;
    int LineLength = 0;
    int LineStride = 0;
    std::vector<std::uint8_t> Codes;
    std::vector<char16_t> Letters;  // read only where a cell holds a letter, so never cleared
    // A cell is closed when it holds anything but nothing or a letter of the other direction
    // alone; the margins are closed. A word of this direction can not cover a blocked cell: one
    // that is closed or lies beside a letter of this direction alone in the next line either side.
    LineBits Closed;
    LineBits OwnLetters;  // the cells holding a letter of this direction alone
    LineBits Blocked;
    LineBits HostCells;  // within a free stretch, these are the cells holding a letter
    std::vector<std::vector<Host>> Buckets;    // per letter id and classes of room before and after
    std::vector<std::uint64_t> FilledBuckets;  // per letter id: a bit per non-empty bucket
    std::vector<int> HostCounts;               // per letter id: its hosts
    std::vector<HostSlot> Slots;               // per host id
    std::vector<int> HostAt;                   // per host cell: the id of its host
    std::vector<int> Seen;                     // per start cell: the search that found it
  };

  Direction& DirectionOf(int direction) { return direction == Across ? across_ : down_; }
  int LetterId(const IndexedWord& word, int k) const { return letterIds_[word.FirstLetterId + k]; }
  bool SameWords(const std::vector<WordEntry>& workWords) const;
  void IndexWords(const std::vector<WordEntry>& workWords);
  int CopyCell(int x, int y);
  void RefreshLine(Direction& d, int line, int first, int last, bool copied);
  void RemeasureHosts(Direction& d, int line, int firstChange, int lastChange);
  void AddHost(Direction& d, int letterId, int x, int y);
  static Stretch StretchAround(const Direction& d, int line, int position);
  static void MeasureRoom(const Direction& d, Stretch stretch, int previousLetter, int nextLetter,
                          Host& host);
  void Rebucket(Direction& d, const Host& host, int bucket);
  void RemoveFromBucket(Direction& d, int id);
  bool MayVisitMoreHostsThan(const IndexedWord& word, const Direction& d, std::size_t limit) const;
  std::size_t NewCells(int checkedUpTo) const;
  void SearchHosts(const IndexedWord& word, Direction& d, std::vector<PlacementCandidate>& out);
  void SearchNewWords(const IndexedWord& word, Direction& d, int checkedUpTo,
                      std::vector<PlacementCandidate>& out);
  const LetterGroup* GroupOf(const IndexedWord& word, char16_t letter) const;
  void SearchFullLength(const IndexedWord& word, const Direction& d,
                        std::vector<PlacementCandidate>& out) const;
  void SearchFirstCrossings(const IndexedWord& word, int offset, const Direction& d,
                            std::span<const Host> hosts,
                            std::vector<PlacementCandidate>& out) const;
  void SearchAnyCrossing(const IndexedWord& word, const LetterGroup& group, Direction& d, int line,
                         int position, Stretch stretch, std::vector<PlacementCandidate>& out);
  int CrossingsInStretch(const IndexedWord& word, const Direction& d, int line, int start) const;
  int CrossingsCellByCell(const IndexedWord& word, const Direction& d, int start) const;
  PlacementCandidate Candidate(const Direction& d, int line, int position, int crossings) const;

  const Layout* grid_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::vector<QString> words_;             // the words indexed, kept while they do not change
  std::vector<char16_t> alphabet_;         // their distinct letters, sorted
  std::vector<int> letterIds_;             // each word's letters as indices into alphabet_
  std::vector<IndexedWord> indexedWords_;  // index 0 unused
  std::vector<LetterGroup> letterGroups_;
  std::vector<int> offsets_;
  std::vector<std::uint64_t> roomMasks_;  // per offset: the buckets with room for the word there
  std::vector<std::vector<int>> wordsHolding_;  // per letter id: the words holding it, ascending
  Direction across_;
  Direction down_;
  int search_ = 0;
};

}  // namespace vantrel
