#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace vantrel {

class VantrelLink;
class VantrelWave;

// The notice behind the pages that shows while a puzzle is made, when no page covers it. Its
// controls are children of the window itself, at the window's coordinates.
class GenerationNotice {
 public:
  GenerationNotice(QWidget* window, const QIcon& logo);

  QFrame* NoticeRectangle;
  QLabel* PleaseWaitLabel;
  QLabel* LogoImage;
  QFrame* NoticeLine;
  VantrelWave* ProgressWave;
  QLabel* TryHardLabel;
  VantrelLink* TryHardCancelButton;
};

}  // namespace vantrel
