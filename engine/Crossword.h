#pragma once

#include <QString>
#include <vector>

#include "engine/Layout.h"
#include "engine/LetterPairs.h"
#include "engine/WordList.h"

namespace vantrel {

// Per cell: the across and down word whose first letter is here (0 none) and its clue number.
struct CellStart {
  int AcrossWord = 0;
  int DownWord = 0;
  int Number = 0;
};

// Per clue number: the words that start in its cell (0 none) and the cell.
struct NumberedCell {
  int AcrossWord = 0;
  int DownWord = 0;
  int X = 0;
  int Y = 0;
};

// The puzzle held by the main window: its texts, the word list and its generation copy, the
// layout and, once finished, the numbering, the used area, the answers and the signature.
struct Crossword {
  QString CrosswordTitle;
  QString AuthorName;
  QString CopyrightText;
  int PuzzleCodePage = -1;  // character-set number, -1 when not recorded
  bool PuzzleRightToLeft = false;
  // The letter pairs the layout was made with: each pair is one substitute character in the
  // grid, so saving, showing and exporting the puzzle must expand with these, whatever the
  // setting is by then.
  LetterPairs Pairs;

  int GridWidth = 0;  // the requested size
  int GridHeight = 0;

  WordList Words;
  std::vector<WordEntry> WorkWords;  // entry i at [i - 1], pairs combined
  Layout Grid;

  std::vector<CellStart> CellStarts;  // see CellStartAt
  std::vector<NumberedCell> Numbers;  // number n at [n - 1]
  int NumberCount() const { return static_cast<int>(Numbers.size()); }

  int TrimLeft = 0;
  int TrimTop = 0;
  int TrimRight = 0;
  int TrimBottom = 0;
  int TrimWidth = 0;
  int TrimHeight = 0;

  QString AnswerText;
  QString PuzzleSignature;

  const WordEntry& WorkWord(int index) const { return WorkWords[index - 1]; }
  const NumberedCell& Number(int number) const { return Numbers[number - 1]; }
  const CellStart& CellStartAt(int x, int y) const {
    return CellStarts[(y - 1) * Grid.GridWidth() + (x - 1)];
  }
};

// WorkWords := the words with their letter pairs combined, clues copied.
void RebuildWorkWords(Crossword& puzzle, const LetterPairs& pairs);

// Mirrors a right-to-left puzzle, numbers the word starts, finds the used area and builds
// AnswerText and PuzzleSignature.
void FinishCrossword(Crossword& puzzle);

// "1CAT2DOG;12;10": each index and word, then the size.
QString MakePuzzleSignature(const Crossword& puzzle);

}  // namespace vantrel
