#pragma once

#include "shell/gui/pages/WizardPage.h"

class QFrame;
class QLabel;

namespace vantrel {

class Crossword;
class PreviewView;
class VantrelLink;

// Page 8: the finished puzzle with its size, the words left out and the ways to make another.
// LoadedPuzzleFrame covers the right half after a saved puzzle was opened.
class PreviewPage : public WizardPage {
 public:
  explicit PreviewPage(QWidget* parent);

  // Draws the puzzle with its size and the count of the words it left out.
  void ShowPuzzle(const Crossword& puzzle);
  // The frame that offers changes to a puzzle opened from a file.
  void ShowLoadedPuzzleFrame(bool shown);

  PreviewView* CrosswordContainer;
  QLabel* WordsUsedLabel;
  VantrelLink* UnusedWordsLabel;
  VantrelLink* RetryButton;

  QFrame* LoadedPuzzleFrame;
  VantrelLink* JumpToWordListLink;
  VantrelLink* RetryButton2;
};

}  // namespace vantrel
