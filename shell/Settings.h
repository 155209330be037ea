#pragma once

#include <QString>

#include "engine/LetterPairs.h"

namespace vantrel {

// The settings held in memory for the whole run: filled at start-up and replaced when the
// Options dialog is accepted. A few settings are instead read from the store when used
// ("Timeout", "Favor Loose", "Random primary", "Java disable cheating", "Saved applet").
struct Settings {
  bool ShowOptionalSteps = false;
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
  QString HtmlFileExtension = QStringLiteral("html");
  int CodePageSetting = -1;  // character-set number, -1 automatic
  bool RightToLeftSetting = false;
  LetterPairs Pairs;         // "Combine characters"
  QString CustomizationFile;
};

}  // namespace vantrel
