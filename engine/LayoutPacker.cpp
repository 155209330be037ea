/*
 * Packs words into an empty layout greedily. It places one first word in the middle, then makes
 * passes over the unplaced words, shortest first or roughly so. On each pass, it puts each word at
 * the legal position with the most crossings, nearest the middle, with ties broken at random.
 * Legal positions come from a PlacementScratch, started once per run on the fresh layout. The
 * scratch memory is kept in the LayoutPacker and reused from one Pack call to the next. A run that
 * places fewer than two words leaves the layout empty and reports false.
 */
#include "engine/LayoutPacker.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/PlacementScratch.h"

namespace vantrel {

struct LayoutPacker::Scratch {
  PlacementScratch Placement;
  // Holds the candidates for the first word in OneOfTheLongestWords, then the pass order in
  // OrderWords.
  std::vector<int> Order;
  std::vector<std::pair<double, int>> Keyed;  // words with their place in the order
};

namespace {

// A legal position of a word, ranked for packing: more crossings first, then nearer the middle.
struct Move {
  int WordIndex = 0;
  int X = 0;
  int Y = 0;
  int Direction = Across;
  int Crossings = 0;
  // The word's middle, doubled, is 2 * start + length - 1. In a grid 9 wide (doubled middle 10),
  // an across word of length 3 at x 4 gives 8 + 2 = 10, so its across part is 0.
  int TwiceDistance = 0;  // from the word's middle to the grid's, across plus down, doubled

  // Positive when l ranks above r.
  friend int Compare(const Move& l, const Move& r) {
    if (l.Crossings != r.Crossings) return l.Crossings < r.Crossings ? -1 : 1;
    if (l.TwiceDistance != r.TwiceDistance) return l.TwiceDistance > r.TwiceDistance ? -1 : 1;
    return 0;
  }
};

// The best move offered so far; of equals, each one is kept with the same chance.
class BestMove {
 public:
  explicit BestMove(RandomGenerator& random) : random_(random) {}

  void Offer(const Move& move) {
    // The first offer always wins.
    const int order = equals_ == 0 ? 1 : Compare(move, best_);
    if (order < 0) return;
    // This is reservoir sampling: the k-th equal replaces the kept move with chance 1/k. With
    // three equals, each ends up kept with chance 1/3.
    equals_ = order > 0 ? 1 : equals_ + 1;
    if (equals_ == 1 || random_.Choose(equals_) == 1) best_ = move;
  }

  bool Found() const { return equals_ > 0; }
  const Move& Best() const { return best_; }

 private:
  RandomGenerator& random_;
  Move best_;
  int equals_ = 0;
};

class Packing {
 public:
  Packing(Crossword& puzzle, RandomGenerator& random, const AnimateCallback& animate,
          LayoutPacker::Scratch& scratch)
      : puzzle_(puzzle),
        grid_(puzzle.Grid),
        random_(random),
        animate_(animate),
        s_(scratch),
        placement_(scratch.Placement) {
    placement_.Start(grid_, puzzle.WorkWords);
  }

  bool Run(int primaryWord, PackingStrategy strategy) {
    // Without a primary word, one of the longest unplaced words starts, picked at random.
    PlaceFirstWord(primaryWord != 0 ? primaryWord : OneOfTheLongestWords());
    PlaceInPasses(strategy == PackingStrategy::ShortestFirst ? 0.0 : kRoughLetters);
    Animate();
    // A lone word is no crossword. The layout is emptied, so the pool again holds every word
    // index.
    if (grid_.PlacedCount() >= 2) return true;
    grid_.MakeEmpty(grid_.GridWidth(), grid_.GridHeight(), puzzle_.Words.WordCount());
    return false;
  }

 private:
  // How many letters a word's length may count for more than it is when words go roughly
  // shortest first.
  static constexpr double kRoughLetters = 2.0;

  int Length(int wordIndex) const {
    return static_cast<int>(puzzle_.WorkWord(wordIndex).Word.size());
  }

  int OneOfTheLongestWords() {
    std::vector<int>& longest = s_.Order;
    longest.clear();
    int length = 0;
    for (const int wordIndex : grid_.Unplaced()) {
      // For lengths 4, 6, 6 the list is cleared at the first 6 and ends holding both words of
      // length 6.
      if (Length(wordIndex) > length) longest.clear();
      length = std::max(length, Length(wordIndex));
      if (Length(wordIndex) == length) longest.push_back(wordIndex);
    }
    return longest[random_.Choose(static_cast<int>(longest.size())) - 1];
  }

  void PlaceFirstWord(int wordIndex) {
    const int length = Length(wordIndex);
    if (random_.Choose(2) == 1) {
      // The word is centred: in a grid 9 wide, a word of length 5 starts at x 3 and fills columns
      // 3 to 7.
      Place(
          {wordIndex, (grid_.GridWidth() - length) / 2 + 1, (grid_.GridHeight() + 1) / 2, Across});
    } else {
      Place({wordIndex, (grid_.GridWidth() + 1) / 2, (grid_.GridHeight() - length) / 2 + 1, Down});
    }
  }

  // The unplaced words shortest first, each length counting for up to spread letters more at
  // random; equals in random order.
  void OrderWords(double spread) {
    std::vector<std::pair<double, int>>& keyed = s_.Keyed;
    keyed.clear();
    std::vector<int>& order = s_.Order;
    order = grid_.Unplaced();
    // The shuffle comes before the stable sort, so words with equal keys keep a random order.
    ShuffleLongs(order, random_);
    for (const int wordIndex : order) {
      // With a spread of 0 the key is the length alone. With the rough spread of 2, a 5-letter
      // word can get a key above a 6-letter word's.
      keyed.emplace_back(Length(wordIndex) + spread * random_.NextUniform(), wordIndex);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) order[i] = keyed[i].second;
  }

  // Pass after pass over the words in a new order each time, until a pass places none.
  void PlaceInPasses(double spread) {
    for (bool placedAny = true; placedAny && grid_.UnplacedCount() > 0;) {
      placedAny = false;
      OrderWords(spread);
      // Placing a word removes it from the grid's pool but not from this copy. Each word placed in
      // a pass becomes a possible crossing for the words after it.
      for (const int wordIndex : s_.Order) {
        BestMove best(random_);
        OfferPositions(wordIndex, best);
        if (!best.Found()) continue;
        Place(best.Best());
        placedAny = true;
      }
    }
  }

  void OfferPositions(int wordIndex, BestMove& best) {
    placement_.FindPositions(wordIndex, grid_.PlacedCount());
    const int length = Length(wordIndex);
    const int twiceMiddleX = grid_.GridWidth() + 1;
    const int twiceMiddleY = grid_.GridHeight() + 1;
    for (const PlacementCandidate& c : placement_.AcrossPositions) {
      const int distance =
          std::abs(2 * c.X + length - 1 - twiceMiddleX) + std::abs(2 * c.Y - twiceMiddleY);
      best.Offer({wordIndex, c.X, c.Y, Across, c.Crossings, distance});
    }
    for (const PlacementCandidate& c : placement_.DownPositions) {
      const int distance =
          std::abs(2 * c.X - twiceMiddleX) + std::abs(2 * c.Y + length - 1 - twiceMiddleY);
      best.Offer({wordIndex, c.X, c.Y, Down, c.Crossings, distance});
    }
  }

  void Place(const Move& move) {
    Animate();
    placement_.Place(grid_, puzzle_.WorkWord(move.WordIndex).Word, move.WordIndex, move.X, move.Y,
                     move.Direction);
  }

  void Animate() {
    if (animate_) animate_();
  }

  Crossword& puzzle_;
  Layout& grid_;
  RandomGenerator& random_;
  const AnimateCallback& animate_;
  LayoutPacker::Scratch& s_;
  PlacementScratch& placement_;
};

}  // namespace

LayoutPacker::LayoutPacker() : scratch_(std::make_unique<Scratch>()) {}

LayoutPacker::~LayoutPacker() = default;

bool LayoutPacker::Pack(Crossword& puzzle, int primaryWord, PackingStrategy strategy,
                        const LetterPairs& pairs, const PuzzleLanguage& language,
                        RandomGenerator& random, const AnimateCallback& animate) {
  // WorkWords must be rebuilt before Packing starts its placement index on them.
  StartEmptyLayout(puzzle, pairs, language);
  return Packing(puzzle, random, animate, *scratch_).Run(primaryWord, strategy);
}

}  // namespace vantrel
