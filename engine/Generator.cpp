#include "engine/Generator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/PlacementScratch.h"

namespace vantrel {

struct LayoutGenerator::Scratch {
  PlacementScratch Placement;
  std::vector<int> Partners;                   // words sharing a letter with the first word
  std::vector<std::pair<int, int>> Crossings;  // where the first word and its partner may cross
};

namespace {

// One attempt. The legal positions of a word come from a PlacementIndex instead of a test of
// every grid position, and a word that had none is searched again only around the words placed
// since; the random draws are exactly those of the full scan.
class Attempt {
 public:
  Attempt(Crossword& puzzle, const AttemptOptions& options, RandomGenerator& random,
          const AnimateCallback& animate, LayoutGenerator::Scratch& scratch)
      : puzzle_(puzzle),
        grid_(puzzle.Grid),
        options_(options),
        random_(random),
        animate_(animate),
        placement_(scratch.Placement),
        across_(scratch.Placement.AcrossPositions),
        down_(scratch.Placement.DownPositions),
        partners_(scratch.Partners),
        crossings_(scratch.Crossings) {
    placement_.Start(grid_, puzzle.WorkWords);
  }

  bool Run(int primaryWord) {
    if (!PlaceFirstPair(primaryWord)) return false;
    while (grid_.UnplacedCount() > 0 && PlaceOneMoreWord()) {
    }
    Animate();
    return true;
  }

 private:
  const QString& Word(int index) const { return puzzle_.WorkWord(index).Word; }

  bool PlaceFirstPair(int primaryWord) {
    const QString& primary = Word(primaryWord);
    // Every word sharing a letter with the primary word, once per letter of the primary word.
    partners_.clear();
    for (int k = 0; k < primary.size(); ++k) {
      for (const int j : placement_.Index.WordsHoldingLetter(primaryWord, k)) {
        if (j != primaryWord) partners_.push_back(j);
      }
    }
    if (partners_.empty()) return false;
    ShuffleLongs(partners_, random_);
    const int partnerWord = partners_[random_.Choose(static_cast<int>(partners_.size())) - 1];
    const QString& partner = Word(partnerWord);

    crossings_.clear();
    for (int a = 1; a <= primary.size(); ++a) {
      for (int b = 1; b <= partner.size(); ++b) {
        if (primary[a - 1] == partner[b - 1]) crossings_.emplace_back(a, b);
      }
    }
    const auto [a, b] = crossings_[random_.Choose(static_cast<int>(crossings_.size())) - 1];

    const bool primaryAcross = random_.Choose(2) == 1;
    const int acrossLength = static_cast<int>((primaryAcross ? primary : partner).size());
    const int downLength = static_cast<int>((primaryAcross ? partner : primary).size());
    int x0 = (grid_.GridWidth() - acrossLength) / 2 + 1;
    int y0 = (grid_.GridHeight() - downLength) / 2 + 1;
    if (options_.RandomPrimary) {
      x0 = random_.Choose(grid_.GridWidth() - acrossLength + 1);
      y0 = random_.Choose(grid_.GridHeight() - downLength + 1);
    }
    if (primaryAcross) {
      Place(primaryWord, x0, y0 + b - 1, Across);
      Place(partnerWord, x0 + a - 1, y0, Down);
    } else {
      Place(primaryWord, x0 + b - 1, y0, Down);
      Place(partnerWord, x0, y0 + a - 1, Across);
    }
    return true;
  }

  // One pass over the freshly shuffled pool; places the first word that fits anywhere.
  bool PlaceOneMoreWord() {
    ShuffleLongs(grid_.Unplaced(), random_);
    const int count = grid_.UnplacedCount();
    for (int i = 0; i < count; ++i) {
      Animate();
      const int wordIndex = grid_.Unplaced()[i];
      placement_.FindPositions(wordIndex, grid_.PlacedCount());
      if (placement_.FoundPositions()) {
        PlaceChosenCandidate(wordIndex);
        return true;
      }
    }
    return false;
  }

  // The full scan lists across positions before down ones, each column by column from the top,
  // an across position once per crossing unless loose crossings are favoured; one draw over the
  // cumulative weights in that order takes the entry a draw over that list would take. Only the
  // direction the draw falls in needs its order, and where every weight is one, only the rank.
  void PlaceChosenCandidate(int wordIndex) {
    const auto acrossWeight = [&](const PlacementCandidate& c) {
      return options_.FavorLoose ? 1 : c.Crossings;
    };
    int acrossTotal = 0;
    for (const PlacementCandidate& candidate : across_) acrossTotal += acrossWeight(candidate);
    int pick = random_.Choose(acrossTotal + static_cast<int>(down_.size())) - 1;
    if (pick >= acrossTotal) {
      const PlacementCandidate& chosen = NthInScanOrder(down_, pick - acrossTotal);
      Place(wordIndex, chosen.X, chosen.Y, Down);
      return;
    }
    if (options_.FavorLoose) {
      const PlacementCandidate& chosen = NthInScanOrder(across_, pick);
      Place(wordIndex, chosen.X, chosen.Y, Across);
      return;
    }
    std::sort(across_.begin(), across_.end(), ByScanOrder);
    for (const PlacementCandidate& candidate : across_) {
      if (pick < candidate.Crossings) {
        Place(wordIndex, candidate.X, candidate.Y, Across);
        return;
      }
      pick -= candidate.Crossings;
    }
  }

  // A function object rather than a function pointer, so that the sorts inline the comparison.
  static constexpr auto ByScanOrder = [](const PlacementCandidate& l, const PlacementCandidate& r) {
    return l.Order < r.Order;
  };

  static const PlacementCandidate& NthInScanOrder(std::vector<PlacementCandidate>& candidates,
                                                  int n) {
    std::nth_element(candidates.begin(), candidates.begin() + n, candidates.end(), ByScanOrder);
    return candidates[n];
  }

  void Place(int wordIndex, int x, int y, int direction) {
    placement_.Place(grid_, Word(wordIndex), wordIndex, x, y, direction);
  }

  void Animate() {
    if (animate_) animate_();
  }

  Crossword& puzzle_;
  Layout& grid_;
  const AttemptOptions& options_;
  RandomGenerator& random_;
  const AnimateCallback& animate_;
  PlacementScratch& placement_;
  std::vector<PlacementCandidate>& across_;
  std::vector<PlacementCandidate>& down_;
  std::vector<int>& partners_;
  std::vector<std::pair<int, int>>& crossings_;
};

}  // namespace

void StartEmptyLayout(Crossword& puzzle, const LetterPairs& pairs, const PuzzleLanguage& language) {
  puzzle.Grid.MakeEmpty(puzzle.GridWidth, puzzle.GridHeight, puzzle.Words.WordCount());
  puzzle.PuzzleCodePage = language.CodePage;
  puzzle.PuzzleRightToLeft = language.RightToLeft;
  puzzle.Pairs = pairs;
  RebuildWorkWords(puzzle, pairs);
}

LayoutGenerator::LayoutGenerator() : scratch_(std::make_unique<Scratch>()) {}

LayoutGenerator::~LayoutGenerator() = default;

bool LayoutGenerator::GenerateAttempt(Crossword& puzzle, int primaryWord, const LetterPairs& pairs,
                                      const AttemptOptions& options, const PuzzleLanguage& language,
                                      RandomGenerator& random, const AnimateCallback& animate) {
  StartEmptyLayout(puzzle, pairs, language);
  Attempt attempt(puzzle, options, random, animate, *scratch_);
  return attempt.Run(primaryWord);
}

bool GenerateAttempt(Crossword& puzzle, int primaryWord, const LetterPairs& pairs,
                     const AttemptOptions& options, const PuzzleLanguage& language,
                     RandomGenerator& random, const AnimateCallback& animate) {
  return LayoutGenerator().GenerateAttempt(puzzle, primaryWord, pairs, options, language, random,
                                           animate);
}

}  // namespace vantrel
