/*
 * Checks a puzzle's layout against the layout rules and collects one readable line per fault.
 * Three checks share one fault list in a fixed order: placed letters and the pool, then the letter
 * runs in each direction, then whether the placed words connect through shared cells. Runs are
 * found by scanning the grid itself and are keyed by their first cell, so they can be matched
 * against the placed words' start cells and lengths. Coordinates are 1-based, with X across and Y
 * down.
 */
#include "LayoutRules.h"

#include <QSet>
#include <map>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

using Run = std::pair<int, int>;  // the first cell's X and Y

// The cells of a placed word, first letter first.
std::vector<std::pair<int, int>> CellsOf(const PlacedWord& word, int length) {
  // Cells step along X for Across and along Y otherwise, so a length-3 Across word at (X, Y)
  // covers (X, Y), (X+1, Y) and (X+2, Y).
  std::vector<std::pair<int, int>> cells;
  for (int k = 0; k < length; ++k) {
    cells.emplace_back(word.X + (word.Direction == Across ? k : 0),
                       word.Y + (word.Direction == Across ? 0 : k));
  }
  return cells;
}

// Every run of two or more letters in one direction, by its first cell, with its length.
std::map<Run, int> RunsOf(const Layout& grid, int direction) {
  std::map<Run, int> runs;
  // For Across a line is a row and a position is a column; for Down the roles swap, and letterAt
  // maps back to Letter(x, y).
  const int lines = direction == Across ? grid.GridHeight() : grid.GridWidth();
  const int length = direction == Across ? grid.GridWidth() : grid.GridHeight();
  const auto letterAt = [&](int line, int position) {
    return direction == Across ? grid.Letter(position, line) : grid.Letter(line, position);
  };
  for (int line = 1; line <= lines; ++line) {
    for (int start = 1; start <= length;) {
      int end = start;
      while (end <= length && letterAt(line, end) != 0) ++end;
      if (end - start >= 2) {
        runs[direction == Across ? Run{start, line} : Run{line, start}] = end - start;
      }
      start = end + 1;
    }
  }
  return runs;
}

void CheckPlacedLetters(const Crossword& puzzle, QStringList& faults) {
  const Layout& grid = puzzle.Grid;
  QSet<int> placed;
  for (const PlacedWord& word : grid.Placed()) {
    const QString& text = puzzle.WorkWord(word.WordIndex).Word;
    // The set holds each index once, so a word placed three times gives two faults.
    if (placed.contains(word.WordIndex)) faults << QStringLiteral("%1 placed twice").arg(text);
    placed.insert(word.WordIndex);
    const auto cells = CellsOf(word, static_cast<int>(text.size()));
    for (int k = 0; k < text.size(); ++k) {
      const auto [x, y] = cells[k];
      if (x < 1 || y < 1 || x > grid.GridWidth() || y > grid.GridHeight()) {
        faults << QStringLiteral("%1 leaves the grid").arg(text);
        // Stops at the first cell outside the grid, so a leaving word is reported once and its
        // later letters are not compared.
        break;
      }
      if (grid.Letter(x, y) != text[k]) faults << QStringLiteral("%1 misspelt").arg(text);
    }
  }
  QSet<int> unplaced(grid.Unplaced().begin(), grid.Unplaced().end());
  // Both sides are sets, so repeated pool entries count once.
  if (unplaced.intersects(placed) || unplaced.size() + placed.size() != puzzle.Words.WordCount()) {
    faults << QStringLiteral("the pool does not hold exactly the unplaced words");
  }
}

void CheckRuns(const Crossword& puzzle, QStringList& faults) {
  // A run must start where a placed word of that direction starts and have its length, and the
  // other way round, so both maps are keyed by first cell.
  for (const int direction : {Across, Down}) {
    std::map<Run, int> runs = RunsOf(puzzle.Grid, direction);
    std::map<Run, int> words;
    for (const PlacedWord& word : puzzle.Grid.Placed()) {
      if (word.Direction != direction) continue;
      const int length = static_cast<int>(puzzle.WorkWord(word.WordIndex).Word.size());
      words[{word.X, word.Y}] = length;
      const auto run = runs.find({word.X, word.Y});
      if (run == runs.end() || run->second != length) {
        faults << QStringLiteral("%1 touches another word along its line")
                      .arg(puzzle.WorkWord(word.WordIndex).Word);
      }
    }
    for (const auto& [start, length] : runs) {
      const auto word = words.find(start);
      if (word == words.end() || word->second != length) {
        faults << QStringLiteral("accidental word of %1 letters at %2,%3")
                      .arg(length)
                      .arg(start.first)
                      .arg(start.second);
      }
    }
  }
}

// Every placed word is reached from the first through words that share a cell with it.
void CheckConnected(const Crossword& puzzle, QStringList& faults) {
  const std::vector<PlacedWord>& placed = puzzle.Grid.Placed();
  std::map<std::pair<int, int>, std::vector<int>> wordsAt;
  for (int i = 0; i < static_cast<int>(placed.size()); ++i) {
    const int length = static_cast<int>(puzzle.WorkWord(placed[i].WordIndex).Word.size());
    for (const auto& cell : CellsOf(placed[i], length)) wordsAt[cell].push_back(i);
  }
  std::vector<bool> reached(placed.size(), false);
  std::vector<int> todo = {0};
  if (!placed.empty()) reached[0] = true;
  while (!placed.empty() && !todo.empty()) {
    const int i = todo.back();
    todo.pop_back();
    const int length = static_cast<int>(puzzle.WorkWord(placed[i].WordIndex).Word.size());
    for (const auto& cell : CellsOf(placed[i], length)) {
      for (const int j : wordsAt[cell]) {
        if (!reached[j]) todo.push_back(j);
        // Marking on push keeps any word from being queued twice; word i's own cells list it too,
        // but it is already marked.
        reached[j] = true;
      }
    }
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (!reached[i]) {
      faults << QStringLiteral("%1 crosses nothing that leads to the first word")
                    .arg(puzzle.WorkWord(placed[i].WordIndex).Word);
    }
  }
}

}  // namespace

QStringList LayoutRuleFaults(const Crossword& puzzle) {
  QStringList faults;
  CheckPlacedLetters(puzzle, faults);
  // Run faults are looked for only when every word lies in the grid with its letters and the pool
  // is right; connection is checked either way.
  if (faults.isEmpty()) CheckRuns(puzzle, faults);
  CheckConnected(puzzle, faults);
  return faults;
}

}  // namespace vantrel
