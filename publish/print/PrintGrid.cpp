/*
 * Draws the grid of a printed puzzle on the PrintSurface, in twips, placing cells through
 * PrintLayout. PrintGrid chooses the skeleton or filled style, then prints the numbers, then the
 * letters in the answer key. Each step sets its own colour, width and font. Grey fills come first
 * so that lines, numbers and letters print over them. SetPuzzleFontStyle is also used by the rest
 * of the print job.
 */
#include "publish/print/PrintGrid.h"

#include <cmath>

#include "engine/Crossword.h"
#include "platform/AnsiCodePage.h"
#include "platform/PrintSurface.h"
#include "publish/formats/GridSquares.h"
#include "publish/formats/PublishOptions.h"
#include "publish/formats/Skeleton.h"
#include "publish/print/PrintJob.h"

namespace vantrel {
namespace {

constexpr int kLinePixels = 5;
constexpr PrintColor kBlack = PrintRgb(0, 0, 0);
constexpr int kSpaceCode = 32;

// Grid coordinates are moved by the trim corner, so the first used column starts at
// PrintLayout::Left.
int CellLeft(const PrintJob& job, int x) { return job.Layout.CellLeft(x, job.Puzzle.TrimLeft); }
int CellTop(const PrintJob& job, int y) { return job.Layout.CellTop(y, job.Puzzle.TrimTop); }

void CellRectangle(PrintJob& job, int x, int y, bool filled) {
  const int left = CellLeft(job, x);
  const int top = CellTop(job, y);
  job.Surface.Rectangle(left, top, left + job.Layout.Cell, top + job.Layout.Cell, filled);
}

void PrintSkeleton(PrintJob& job) {
  PrintSurface& surface = job.Surface;
  surface.SetForeColor(job.Layout.Grey);
  for (const SkeletonPart& part :
       SkeletonParts(BuildSkeleton(job.Puzzle), job.Layout.Cell, job.Layout.Strip)) {
    const int left = CellLeft(job, part.X) + part.Left;
    const int top = CellTop(job, part.Y) + part.Top;
    surface.Rectangle(left, top, left + part.Width, top + part.Height, true);
  }
  surface.SetDrawWidth(kLinePixels);
  surface.SetForeColor(kBlack);
  ForEachTrimmedCell(job.Puzzle, [&](int x, int y) {
    // Each letter cell is outlined on its own, so an edge shared by two cells is drawn by both.
    if (!IsUnusedSquare(job.Puzzle, x, y)) CellRectangle(job, x, y, false);
  });
}

void PrintFilledGrid(PrintJob& job) {
  PrintSurface& surface = job.Surface;
  const Crossword& puzzle = job.Puzzle;
  const int cell = job.Layout.Cell;
  surface.SetForeColor(job.Layout.Grey);
  ForEachTrimmedCell(puzzle, [&](int x, int y) {
    // Unused squares are filled before the lines, so the black lines cross over the grey.
    if (IsUnusedSquare(puzzle, x, y)) CellRectangle(job, x, y, true);
  });
  surface.SetDrawWidth(kLinePixels);
  surface.SetForeColor(kBlack);
  const int left = PrintLayout::Left;
  const int top = PrintLayout::GridTop;
  // TrimWidth + 1 vertical lines. For example, 15 columns give 16 lines from Left to Left + 15 *
  // Cell.
  for (int i = 0; i <= puzzle.TrimWidth; ++i) {
    surface.Line(left + i * cell, top, left + i * cell, top + puzzle.TrimHeight * cell);
  }
  for (int j = 0; j <= puzzle.TrimHeight; ++j) {
    surface.Line(left, top + j * cell, left + puzzle.TrimWidth * cell, top + j * cell);
  }
  surface.SetDrawWidth(1);
}

// Numbers sit in the top corner where the word starts: left, or right in a right-to-left puzzle.
void PrintNumbers(PrintJob& job) {
  PrintSurface& surface = job.Surface;
  const Crossword& puzzle = job.Puzzle;
  const PrintLayout& layout = job.Layout;
  surface.SetFontSize(layout.NumberFontSize);
  SetPuzzleFontStyle(job);
  // Clue numbers run from 1 to NumberCount, each at its numbered cell.
  for (int v = 1; v <= puzzle.NumberCount(); ++v) {
    const NumberedCell& cell = puzzle.Number(v);
    const QString text = QString::number(v);
    surface.SetCurrentY(CellTop(job, cell.Y) + layout.NumberOffset);
    if (puzzle.PuzzleRightToLeft) {
      // Example: with Cell 600, NumberOffset 30 and a number 100 wide, x is the cell's left plus
      // 440.
      surface.SetCurrentX(CellLeft(job, cell.X) + layout.Cell - 2 * layout.NumberOffset -
                          surface.TextWidth(text));
    } else {
      surface.SetCurrentX(CellLeft(job, cell.X) + layout.NumberOffset);
    }
    surface.Print(text, false);
  }
}

void PrintLetters(PrintJob& job) {
  PrintSurface& surface = job.Surface;
  const Crossword& puzzle = job.Puzzle;
  surface.SetFontSize(job.Layout.LetterFontSize);
  SetPuzzleFontStyle(job);
  ForEachTrimmedCell(puzzle, [&](int x, int y) {
    const QChar letter = puzzle.Grid.Letter(x, y);
    // Skips characters whose code in the code page is 32 or below, and non-letter characters, so
    // only letters are printed.
    if (AnsiCodeOf(letter, job.CodePage) <= kSpaceCode || IsNonLetterCharacter(letter)) return;
    const QString text = puzzle.Pairs.CombinePairs(QString(letter), true);
    const int width = static_cast<int>(std::lrint(surface.TextWidth(text)));
    // Example: text 200 wide in a 600 cell starts 200 in from the cell's left.
    surface.SetCurrentX(CellLeft(job, x) + job.Layout.Cell / 2 - width / 2);
    surface.SetCurrentY(CellTop(job, y) + job.Layout.LetterDrop);
    surface.Print(text, false);
  });
}

}  // namespace

void SetPuzzleFontStyle(PrintJob& job) {
  PrintSurface& surface = job.Surface;
  surface.SetFontName(job.Options.PuzzleFontName);
  surface.SetFontBold(job.Options.PuzzleFontBold);
  surface.SetFontItalic(job.Options.PuzzleFontItalic);
  // The job's character set goes with the font so the puzzle's letters map correctly.
  surface.SetFontCharset(job.Charset);
}

void PrintGrid(PrintJob& job, bool answerKey) {
  // "Print skeleton" draws outlined letter cells in a grey band; otherwise a full ruled grid with
  // grey unused squares is drawn.
  if (job.Options.PrintSkeleton) {
    PrintSkeleton(job);
  } else {
    PrintFilledGrid(job);
  }
  PrintNumbers(job);
  if (answerKey) PrintLetters(job);
}

}  // namespace vantrel
