#pragma once

#include <QString>

#include "engine/Crossword.h"
#include "engine/GenerationDriver.h"
#include "platform/AnsiCodePage.h"
#include "shell/language/CodePageState.h"

namespace vantrel {

// The puzzle the main window works on, with what the wizard remembers about it between pages.
struct PuzzleSession {
  Crossword Puzzle;
  // The word every layout starts from; 0 lets the generator choose.
  int PrimaryWord = 0;
  // The file the word list came from or was last saved to; empty for a new or merged list.
  QString WordListFileName;
  QString CrosswordFileName;
  // The smallest grid side the word list allows.
  int MinimumSize = 5;
  GenerationFlags Flags;
  // The character set in force for new puzzles and the one the window shows puzzle text in.
  CodePageState CodePages;

  // The code page word lists are read and written in, and words compared in.
  int ListCodePage() const { return FileCodePage(-1, CodePages.ActiveCodePage); }
  // The code page the puzzle's own files and exports are written in.
  int PuzzleCodePage() const {
    return FileCodePage(Puzzle.PuzzleCodePage, CodePages.ActiveCodePage);
  }
};

}  // namespace vantrel
