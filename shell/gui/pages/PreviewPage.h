#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace vantrel {

class PreviewView;
class VantrelLink;

// Page 8: the finished puzzle with its size, the words left out and the ways to make another.
// LoadedPuzzleFrame covers the right half after a saved puzzle was opened.
class PreviewPage : public QWidget {
 public:
  explicit PreviewPage(QWidget* parent);

  PreviewView* CrosswordContainer;
  QLabel* WordsUsedLabel;
  VantrelLink* UnusedWordsLabel;
  VantrelLink* RetryButton;

  QFrame* LoadedPuzzleFrame;
  VantrelLink* JumpToWordListLink;
  VantrelLink* RetryButton2;
};

}  // namespace vantrel
