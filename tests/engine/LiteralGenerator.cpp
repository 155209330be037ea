/*
 * Lays out one attempt: the primary word is crossed with a randomly drawn partner that shares a
 * letter, then pool words are placed at randomly drawn legal positions until a pass over the
 * shuffled pool places none. TestAcross and TestDown test a position cell by cell, and
 * ListCandidates lists the legal ones, across before down, each across position once per unit of
 * weight. All draws come from one generator in a fixed order, so one seed gives one layout.
 */
#include "LiteralGenerator.h"

#include <utility>
#include <vector>

namespace vantrel {

namespace {

struct Cell {
  int X = 0;
  int Y = 0;
};

struct Position {
  int X = 0;
  int Y = 0;
  int Direction = Across;
};

bool InsideGrid(const Layout& grid, const Cell& cell) {
  return cell.X >= 1 && cell.X <= grid.GridWidth() && cell.Y >= 1 && cell.Y <= grid.GridHeight();
}

// The weight of the across position, 0 when it is rejected.
int TestAcross(const Layout& grid, const QString& word, int x, int y, bool favorLoose) {
  const int length = static_cast<int>(word.size());
  int crossings = 0;
  for (int k = 1; k <= length; ++k) {
    const int code = grid.Occupancy(x + k - 1, y);
    // A blocked cell lies just past another word's end; a filled cell must hold the same letter
    // and then counts as a crossing.
    if (code == BlockedCell) return 0;
    if (code != EmptyCell) {
      if (grid.Letter(x + k - 1, y) != word[k - 1].unicode()) return 0;
      crossings = crossings + 1;
    }
  }
  // A filled cell just before the start or just after the end would lengthen the word, so it
  // rejects the position; the check after the end is skipped when the word ends on the last
  // column.
  if (x > 1 && grid.Occupancy(x - 1, y) != 0) crossings = 0;
  if (x < grid.GridWidth() - length + 1 && grid.Occupancy(x + length, y) != 0) crossings = 0;
  // A position that crosses no letter is rejected, so every later word joins the layout.
  if (crossings == 0) return 0;
  std::vector<Cell> neighbours;
  for (int k = 1; k <= length; ++k) neighbours.push_back(Cell{x + k - 1, y - 1});
  for (int k = 1; k <= length; ++k) neighbours.push_back(Cell{x + k - 1, y + 1});
  neighbours.push_back(Cell{x - 1, y});
  neighbours.push_back(Cell{x + 1, y});
  for (const Cell& cell : neighbours) {
    if (InsideGrid(grid, cell) && grid.Occupancy(cell.X, cell.Y) == AcrossCell) return 0;
  }
  // Without favorLoose a position crossing two letters weighs 2 and is listed twice.
  return favorLoose ? 1 : crossings;
}

bool TestDown(const Layout& grid, const QString& word, int x, int y) {
  const int length = static_cast<int>(word.size());
  int crossings = 0;
  for (int k = 1; k <= length; ++k) {
    const int code = grid.Occupancy(x, y + k - 1);
    if (code == BlockedCell) return false;
    if (code != EmptyCell) {
      if (grid.Letter(x, y + k - 1) != word[k - 1].unicode()) return false;
      // The count stays at 1, so a down position always weighs 1.
      crossings = 1;
    }
  }
  if (y > 1 && grid.Occupancy(x, y - 1) != 0) crossings = 0;
  if (y < grid.GridHeight() - length + 1 && grid.Occupancy(x, y + length) != 0) crossings = 0;
  if (crossings == 0) return false;
  std::vector<Cell> neighbours;
  for (int k = 1; k <= length; ++k) neighbours.push_back(Cell{x - 1, y + k - 1});
  for (int k = 1; k <= length; ++k) neighbours.push_back(Cell{x + 1, y + k - 1});
  neighbours.push_back(Cell{x, y - 1});
  neighbours.push_back(Cell{x, y + 1});
  for (const Cell& cell : neighbours) {
    if (InsideGrid(grid, cell) && grid.Occupancy(cell.X, cell.Y) == DownCell) return false;
  }
  return true;
}

std::vector<Position> ListCandidates(const Layout& grid, const QString& word, bool favorLoose) {
  const int length = static_cast<int>(word.size());
  std::vector<Position> candidates;
  for (int x = 1; x <= grid.GridWidth() - length + 1; ++x) {
    for (int y = 1; y <= grid.GridHeight(); ++y) {
      const int weight = TestAcross(grid, word, x, y, favorLoose);
      // Order matters: the drawn candidate is picked by its place in this list.
      for (int n = 0; n < weight; ++n) candidates.push_back(Position{x, y, Across});
    }
  }
  for (int x = 1; x <= grid.GridWidth(); ++x) {
    for (int y = 1; y <= grid.GridHeight() - length + 1; ++y) {
      if (TestDown(grid, word, x, y)) candidates.push_back(Position{x, y, Down});
    }
  }
  return candidates;
}

}  // namespace

bool LiteralGenerateAttempt(Crossword& puzzle, int primaryWord, const LetterPairs& pairs,
                            const AttemptOptions& options, const PuzzleLanguage& language,
                            RandomGenerator& random, const AnimateCallback& animate) {
  Layout& grid = puzzle.Grid;
  const int wordCount = puzzle.Words.WordCount();
  grid.MakeEmpty(puzzle.GridWidth, puzzle.GridHeight, wordCount);
  puzzle.PuzzleCodePage = language.CodePage;
  puzzle.PuzzleRightToLeft = language.RightToLeft;
  RebuildWorkWords(puzzle, pairs);
  const auto place = [&](int index, int x, int y, int direction) {
    grid.PlaceWord(puzzle.WorkWord(index).Word, index, x, y, direction);
  };

  const QString primary = puzzle.WorkWord(primaryWord).Word;
  std::vector<int> partners;
  for (int s = 1; s <= primary.size(); ++s) {
    for (int j = 1; j <= wordCount; ++j) {
      // A word is listed once for each primary letter it holds, repeats included: with primary
      // CAT, ACT is listed three times and is likelier to be drawn.
      if (j != primaryWord && puzzle.WorkWord(j).Word.contains(primary[s - 1])) {
        partners.push_back(j);
      }
    }
  }
  // Returns before any draw, with the grid empty and every word in the pool.
  if (partners.empty()) return false;
  ShuffleLongs(partners, random);
  // Choose(n) gives 1 to n, hence the - 1.
  const int partnerWord = partners[random.Choose(static_cast<int>(partners.size())) - 1];
  const QString partner = puzzle.WorkWord(partnerWord).Word;

  std::vector<std::pair<int, int>> crossings;
  for (int a = 1; a <= primary.size(); ++a) {
    for (int b = 1; b <= partner.size(); ++b) {
      if (primary[a - 1] == partner[b - 1]) crossings.emplace_back(a, b);
    }
  }
  // Never empty, since the partner holds at least one letter of the primary word.
  const auto [a, b] = crossings[random.Choose(static_cast<int>(crossings.size())) - 1];

  const int orientation = random.Choose(2);
  const int acrossLength = static_cast<int>(orientation == 1 ? primary.size() : partner.size());
  const int downLength = static_cast<int>(orientation == 1 ? partner.size() : primary.size());
  int x0 = 0;
  int y0 = 0;
  if (options.RandomPrimary) {
    x0 = random.Choose(puzzle.GridWidth - acrossLength + 1);
    y0 = random.Choose(puzzle.GridHeight - downLength + 1);
  } else {
    // Centres the two words' bounding box: width 15 and across length 5 give X 6 to 10.
    x0 = (puzzle.GridWidth - acrossLength) / 2 + 1;
    y0 = (puzzle.GridHeight - downLength) / 2 + 1;
  }
  if (orientation == 1) {
    // Primary letter a meets partner letter b at (x0 + a - 1, y0 + b - 1): with a = 2 and b = 3
    // the primary lies on row y0 + 2 and the partner on column x0 + 1.
    place(primaryWord, x0, y0 + b - 1, Across);
    place(partnerWord, x0 + a - 1, y0, Down);
  } else {
    place(primaryWord, x0 + b - 1, y0, Down);
    place(partnerWord, x0, y0 + a - 1, Across);
  }

  while (grid.UnplacedCount() > 0) {
    ShuffleLongs(grid.Unplaced(), random);
    bool placedOne = false;
    const int count = grid.UnplacedCount();
    for (int i = 1; i <= count && !placedOne; ++i) {
      if (animate) animate();
      const int index = grid.Unplaced()[i - 1];
      const std::vector<Position> candidates =
          ListCandidates(grid, puzzle.WorkWord(index).Word, options.FavorLoose);
      if (candidates.empty()) continue;
      const Position chosen = candidates[random.Choose(static_cast<int>(candidates.size())) - 1];
      place(index, chosen.X, chosen.Y, chosen.Direction);
      placedOne = true;
    }
    // A pass that places nothing ends the attempt; words left in the pool stay unplaced and true
    // is still returned.
    if (!placedOne) break;
  }
  if (animate) animate();
  return true;
}

}  // namespace vantrel
