#pragma once

#include <QString>

namespace vantrel {

// The settings that shape published output: titles, the puzzle font, the grid's squares and
// what the clue lists show. The program's settings carry them; the builders read only these.
struct PublishOptions {
  bool OnlyCheckOnce = false;
  bool GridOnSeparatePage = false;
  QString AcrossTitle = QStringLiteral("Across");
  QString DownTitle = QStringLiteral("Down");
  QString WordBankTitle = QStringLiteral("Word bank");
  QString PuzzleFontName = QStringLiteral("Arial");
  int PuzzleFontSize = 9;
  bool PuzzleFontBold = false;
  bool PuzzleFontItalic = false;
  int BoxSize = 25;         // 1/100 inch
  int NumberSize = 30;      // percent of the box
  int SquareDarkness = 25;  // percent black
  bool PrintSkeleton = true;
  bool PrintLettersWithClues = false;
};

}  // namespace vantrel
