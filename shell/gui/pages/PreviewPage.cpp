/*
 * Builds the preview page. A PreviewView at the top left draws the puzzle, and two lines beneath
 * it give the puzzle's size and how many words were left out. A column of texts on the right
 * explains the view and offers another puzzle or Next. A framed panel with its own texts and links
 * lies over that column. It stays hidden until ShowLoadedPuzzleFrame shows it. ShowPuzzle
 * refreshes the drawing and both lines below it each time a puzzle is shown.
 */
#include "shell/gui/pages/PreviewPage.h"

#include <QFrame>
#include <QLabel>

#include "controls/VantrelLink.h"
#include "engine/Crossword.h"
#include "publish/preview/PreviewView.h"
#include "shell/LayoutReport.h"
#include "shell/gui/Twips.h"
#include "shell/gui/pages/PageColumn.h"
#include "shell/language/CodePageControls.h"

namespace vantrel {

namespace {

// The texts stand where the loaded-puzzle frame covers them.
constexpr int kRightLeft = Twips(3960);
// The right column runs from kRightLeft to 8 pixels short of the page's right edge.
constexpr int kRightWidth = PageWidth - 8 - kRightLeft;
constexpr int kTextGap = 3;
constexpr int kSectionGap = 4;

// Gives an empty caption for zero or a negative count. For example, 1 gives "1 word not used" and
// 3 gives "3 words not used". ShowPuzzle hides the link whenever the count is 0.
QString UnusedWordsCaption(int unplacedCount) {
  if (unplacedCount == 1) return QStringLiteral("1 word not used");
  if (unplacedCount > 1) return QStringLiteral("%1 words not used").arg(unplacedCount);
  return {};
}

void BuildLoadedPuzzleTexts(PreviewPage& page) {
  QFrame* frame = page.LoadedPuzzleFrame;
  // The column starts 6 pixels down and is 8 pixels narrower than the frame, so the texts stay
  // inside it. This reads the frame's width, so the frame must already have its geometry before
  // this is called.
  PageColumn column(frame, 0, 6, frame->width() - 8, kTextGap);
  column.Heading(QStringLiteral("Your puzzle has been loaded"));
  column.Text(QStringLiteral(
      "If you'd like to make changes to your puzzle, you can use the Back button below to visit "
      "earlier pages.  Or, you can use the following link to quickly jump back to your word "
      "list."));
  // Both links are kept on the page as public members. RetryButton2 carries the same caption as
  // the main column's RetryButton.
  page.JumpToWordListLink = column.Link(QStringLiteral("I want to make changes to my word list"));
  column.Text(QStringLiteral(
      "Once you've made any changes that you may want, you can click the Next button below to "
      "save, print, and export the puzzle."));
  column.Text(QStringLiteral(
      "If you want VantrelCrossword to rearrange the same words to form a new puzzle, click the "
      "following link."));
  page.RetryButton2 = column.Link(QStringLiteral("Make another puzzle like this one"));
}

}  // namespace

PreviewPage::PreviewPage(QWidget* parent) : WizardPage(parent) {
  CrosswordContainer = new PreviewView(this);
  CrosswordContainer->move(Twips(60), Twips(60));
  MarkCodePageControl(CrosswordContainer);

  const int underTop = Twips(3720);
  WordsUsedLabel = new QLabel(QStringLiteral("##x##, ### words"), this);
  WordsUsedLabel->setGeometry(Twips(60), underTop, 110, 16);
  // The size label is 110 wide and this link starts 114 to the right of it, which leaves a 4 pixel
  // gap on the same row.
  UnusedWordsLabel = MakePageLink(this, QStringLiteral("### words not used"));
  UnusedWordsLabel->setGeometry(Twips(60) + 114, underTop, 129, 16);

  PageColumn column(this, kRightLeft, PageTextTop - 2, kRightWidth, kTextGap);
  column.Heading(QStringLiteral("View this crossword"));
  column.Text(QStringLiteral(
      "The crossword puzzle is displayed to the left.  If you cannot see all of it, click and "
      "hold the mouse button, and move it to pan the display."));
  column.Skip(kSectionGap);
  column.Heading(QStringLiteral("Keep this crossword?"));
  column.Text(QStringLiteral(
      "You do not have to keep this crossword.  You may click the \"make another\" link below to "
      "create new puzzles until you find one you like."));
  RetryButton = column.Link(QStringLiteral("Make another puzzle like this one"));
  column.Skip(kSectionGap);
  column.Heading(QStringLiteral("When you are ready to continue..."));
  column.Text(QStringLiteral(
      "If you like this one, click \"next\" to continue to the next page, which contains options "
      "for you to save and print this crossword."));

  LoadedPuzzleFrame = new QFrame(this);
  // The frame's left edge, 3960 twips, equals kRightLeft. Auto-fill paints its background, so the
  // right column's texts beneath it do not show through.
  LoadedPuzzleFrame->setGeometry(TwipsRect(3960, 60, 3435, 3855));
  LoadedPuzzleFrame->setAutoFillBackground(true);
  // Runs only after setGeometry, because the frame's texts are sized from its width.
  BuildLoadedPuzzleTexts(*this);
  LoadedPuzzleFrame->hide();
}

void PreviewPage::ShowPuzzle(const Crossword& puzzle) {
  const int unplacedCount = puzzle.Grid.UnplacedCount();
  UnusedWordsLabel->SetCaption(UnusedWordsCaption(unplacedCount));
  // The link is hidden exactly when the caption is empty for a zero count.
  UnusedWordsLabel->setVisible(unplacedCount != 0);
  WordsUsedLabel->setText(PuzzleSizeText(puzzle));
  CrosswordContainer->DrawPreview(puzzle);
}

void PreviewPage::ShowLoadedPuzzleFrame(bool shown) { LoadedPuzzleFrame->setVisible(shown); }

}  // namespace vantrel
