/*
 * Fills the five panels of the final page with headings, texts, links and check boxes, storing
 * each control in the page's public members, through which other code reacts to them. Each builder
 * lays out its panel with a PageColumn inset 8 pixels from the panel's top left and spanning the
 * panel width less both margins, so every text is as high as the font needs. The builders read the
 * panels' sizes, so the panels must already exist at their final size. The publish panel lays its
 * column on scrolling content instead of on the panel itself.
 */
#include "shell/gui/pages/FinalPanels.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <tuple>

#include "controls/VantrelLink.h"
#include "controls/VantrelSpin.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/gui/pages/PageColumn.h"

namespace vantrel {

namespace {

constexpr int kColumnLeft = 8;
constexpr int kColumnTop = 8;
// The gap under each text in these panels is 4, tighter than the PageColumn default of 6.
constexpr int kTextGap = 4;
constexpr int kSectionGap = 4;
constexpr int kInfoBoxHeight = 30;

// For a 484-wide panel the column starts at x 8 and is 468 wide.
PageColumn PanelColumn(QWidget* panel) {
  return PageColumn(panel, kColumnLeft, kColumnTop, panel->width() - 2 * kColumnLeft, kTextGap);
}

// Places a check box 200 wide and as high as it asks to be, then moves top down by that height
// plus 2, so consecutive calls with the same top stack the boxes.
QCheckBox* AddCheck(QWidget* panel, const QString& caption, bool checked, int left, int& top) {
  auto* check = new QCheckBox(caption, panel);
  const int height = check->sizeHint().height();
  check->setGeometry(left, top, 200, height);
  check->setChecked(checked);
  top += height + 2;
  return check;
}

// A framed note with the information icon, along the bottom of the panel.
void AddInformationBox(QWidget* panel, const QString& text) {
  auto* box = new QFrame(panel);
  box->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
  // Anchored to the panel's bottom rather than to the column: for a 235-high panel the box starts
  // at 235 - 30 - 8 = 197, as wide as the column.
  box->setGeometry(kColumnLeft, panel->height() - kInfoBoxHeight - 8,
                   panel->width() - 2 * kColumnLeft, kInfoBoxHeight);
  auto* icon = new QLabel(box);
  icon->setPixmap(box->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
  // Centres the 16-pixel icon in the 30-pixel box: (30 - 16) / 2 = 7 from the top.
  icon->setGeometry(7, (kInfoBoxHeight - 16) / 2, 16, 16);
  auto* label = new QLabel(text, box);
  // The text starts at 30, past the icon's 7 + 16 and a 7-pixel gap, and stops 6 short of the
  // box's right edge.
  label->setGeometry(30, 0, box->width() - 36, kInfoBoxHeight);
}

}  // namespace

void BuildSavePanel(FinalPage& page) {
  QWidget* panel = page.FinalPanel[0];
  PageColumn column = PanelColumn(panel);
  column.Heading(QStringLiteral("Save this crossword puzzle"));
  column.Text(QStringLiteral(
      "If you would like to print, modify, or export this crossword puzzle in the future, you "
      "can save it to your computer or a disk now.  If you do not save it, it will be lost when "
      "you close this program."));
  page.SaveCrosswordButton = column.LinkWithDescription(
      QStringLiteral("Save crossword"),
      QStringLiteral("Saves this crossword puzzle to your computer or a disk."));
  column.Skip(kSectionGap);
  column.Heading(QStringLiteral("Save the word list that you used"));
  column.Text(QStringLiteral(
      "If you did not save this word list before, you can still do it now.  You can also use a "
      "crossword puzzle you save with the above option as a word list in the future, if you "
      "prefer."));
  page.SaveWordListButton = column.LinkWithDescription(
      QStringLiteral("Save word list"),
      QStringLiteral("Saves the word list you created (or used) for this crossword puzzle."));
  // The box sits at a fixed place at the bottom, so the column above it has to end before the
  // box's top.
  AddInformationBox(panel, QStringLiteral("Click the tabs at the top when you are ready to print "
                                          "or export your crossword puzzle."));
}

void BuildPrintPanel(FinalPage& page) {
  QWidget* panel = page.FinalPanel[1];
  PageColumn column = PanelColumn(panel);
  column.Heading(QStringLiteral("Print this crossword puzzle"));
  // Both sub-columns start at this height, directly under the panel heading.
  const int sectionsTop = column.Top();
  // The second sub-column starts halfway across: 8 + 468 / 2 = 242.
  const int secondColumnLeft = kColumnLeft + column.Width() / 2;

  PageColumn keyColumn(panel, kColumnLeft, sectionsTop, column.Width() / 2);
  keyColumn.Heading(QStringLiteral("Answer key"));
  // A local copy of the column's top; AddCheck moves this copy, not the column, which is not used
  // again after its heading.
  int top = keyColumn.Top();
  // The checks are indented 16 under their heading; the key grid, the empty grid and the clues
  // start checked, the others unchecked.
  page.PrintKeyGridCheck =
      AddCheck(panel, QStringLiteral("Puzzle grid with answers"), true, kColumnLeft + 16, top);
  page.PrintKeyCluesCheck =
      AddCheck(panel, QStringLiteral("List of clues with answers"), false, kColumnLeft + 16, top);

  PageColumn emptyColumn(panel, secondColumnLeft, sectionsTop, column.Width() / 2);
  emptyColumn.Heading(QStringLiteral("Empty puzzle"));
  int emptyTop = emptyColumn.Top();
  page.PrintEmptyGridCheck =
      AddCheck(panel, QStringLiteral("Empty puzzle grid"), true, secondColumnLeft + 16, emptyTop);
  page.PrintWordBankCheck =
      AddCheck(panel, QStringLiteral("Word bank"), false, secondColumnLeft + 16, emptyTop);
  page.PrintCluesCheck =
      AddCheck(panel, QStringLiteral("Clues"), true, secondColumnLeft + 16, emptyTop);

  // The copies row goes under the second sub-column, which holds three checks against the first's
  // two.
  int copiesTop = emptyTop + 8;
  auto* copiesLabel = new QLabel(QStringLiteral("Copies:"), panel);
  // The label sits 3 pixels lower than the spin box so that its text lines up with the box's.
  copiesLabel->setGeometry(kColumnLeft + 16, copiesTop + 3, 50, 16);
  page.PrintCopiesBox = new VantrelSpin(panel);
  page.PrintCopiesBox->setGeometry(kColumnLeft + 70, copiesTop, 60, 20);
  // The copy count ranges from 1 to 250 and starts at 1.
  page.PrintCopiesBox->SetMin(1);
  page.PrintCopiesBox->SetMax(250);
  page.PrintCopiesBox->SetValue(1);

  // The closing column starts 30 under the copies row, 10 below the 20-high spin box, and spans
  // the full width.
  PageColumn closing(panel, kColumnLeft, copiesTop + 30, column.Width());
  page.PrintSelectedButton = closing.Link(QStringLiteral("Print everything checked above"));
  // closing.Link has already moved the column down, so the PDF link is placed by hand on the print
  // link's line, 24 pixels to its right and with the same top and height.
  const QRect printGeometry = page.PrintSelectedButton->geometry();
  page.SavePdfButton = MakePageLink(panel, QStringLiteral("Save as PDF..."));
  page.SavePdfButton->setGeometry(printGeometry.right() + 24, printGeometry.top(),
                                  page.SavePdfButton->sizeHint().width() + 2,
                                  printGeometry.height());
  closing.Skip(kSectionGap);
  // The label starts empty; a fixed height of two font lines leaves room for the printer text that
  // ShowPrintingInfo sets later.
  page.PrintingInfoLabel = closing.Text(QString());
  page.PrintingInfoLabel->setFixedHeight(2 * page.PrintingInfoLabel->fontMetrics().height());
}

void BuildWebPanel(FinalPage& page) {
  PageColumn column = PanelColumn(page.FinalPanel[2]);
  column.Heading(QStringLiteral("Save this puzzle as a web page"));
  column.Skip(kSectionGap);
  column.Heading(QStringLiteral("Interactive web pages"));
  page.SaveDHTMLButton = column.LinkWithDescription(
      QStringLiteral("Interactive with JavaScript"),
      QStringLiteral("A puzzle that visitors fill in and check right in their web browser."));
  page.SaveAppletHTMLButton = column.LinkWithDescription(
      QStringLiteral("Interactive with Java applet"),
      QStringLiteral("An interactive puzzle that works in older browsers but requires an extra "
                     "file (the \"Java applet\") to also be on the web server."));
  column.Skip(kSectionGap);
  column.Heading(QStringLiteral("Printable web pages"));
  page.SaveHTMLButton = column.LinkWithDescription(
      QStringLiteral("Empty grid and clues"),
      QStringLiteral("A web page that visitors can print out and solve with a pencil."));
  page.SaveHTMLKeyButton = column.LinkWithDescription(
      QStringLiteral("Answer key grid"),
      QStringLiteral("A printable web page that contains the answers to the puzzle."));
}

// The publish tab holds more links than the page has room for in some fonts: its column scrolls
// inside the panel, so every link and description stays whole.
QWidget* ScrollingContent(QWidget* panel) {
  // The scroll area covers the whole panel; with the horizontal bar off, the content is made
  // narrower by the vertical bar's width so that nothing needs to scroll sideways.
  auto* scroll = new QScrollArea(panel);
  scroll->setGeometry(panel->rect());
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Created without a parent; setWidget makes the scroll area its owner.
  auto* content = new QWidget;
  content->resize(panel->width() - scroll->verticalScrollBar()->sizeHint().width(),
                  panel->height());
  scroll->setWidget(content);
  return content;
}

void BuildPublishPanel(FinalPage& page) {
  QWidget* content = ScrollingContent(page.FinalPanel[3]);
  // The column is laid on the content, so it is narrower than on the other panels by the scroll
  // bar's width.
  PageColumn column = PanelColumn(content);
  column.Heading(QStringLiteral("Create files to publish this crossword puzzle"));
  column.Skip(kSectionGap);
  column.Heading(QStringLiteral("Exporting the clues"));
  page.ExportRTFButton = column.LinkWithDescription(
      QStringLiteral("Rich text format (RTF)"),
      QStringLiteral("Saves the clues in rich text format (Microsoft Word, most software)"));
  column.Skip(kSectionGap);
  column.Heading(QStringLiteral("Exporting the puzzle grid"));
  page.ExportWMFButton = column.LinkWithDescription(
      QStringLiteral("Windows metafile (WMF)"),
      QStringLiteral("Saves the empty puzzle grid in metafile format (Microsoft Word)"));
  page.ExportEPSButton = column.LinkWithDescription(
      QStringLiteral("PostScript (EPS)"),
      QStringLiteral("Saves the empty puzzle grid in PostScript format (Microsoft Word, most "
                     "software)"));
  // std::tie stores both links of the returned pair in the page's members.
  std::tie(page.ExportSVGButton, page.ExportPNGButton) =
      column.LinkPair(QStringLiteral("SVG picture"), QStringLiteral("For web pages and documents"),
                      QStringLiteral("PNG picture"), QStringLiteral("An image at 300 dpi"));
  column.Skip(kSectionGap);
  column.Heading(QStringLiteral("Exporting the whole puzzle"));
  page.SaveAcrossLiteTextButton = column.LinkWithDescription(
      QStringLiteral("Across Lite TEXT format"),
      QStringLiteral("Saves the puzzle for the Across Lite crossword program."));
  std::tie(page.SaveAcrossLitePuzButton, page.SaveIpuzButton) = column.LinkPair(
      QStringLiteral("Across Lite (.puz)"), QStringLiteral("For most crossword apps"),
      QStringLiteral("ipuz (.ipuz)"), QStringLiteral("For crossword apps, any script"));
  // column.Top() is the bottom of the last row plus its gap; the content grows to that height, and
  // so scrolls only when the column is taller than the panel, and never gets shorter than the
  // panel.
  content->resize(content->width(), std::max(content->height(), column.Top()));
}

void BuildAdvancedPanel(FinalPage& page) {
  // This panel is built with the others; it can be reached only after AddAdvancedTab has added the
  // fifth tab.
  PageColumn column = PanelColumn(page.FinalPanel[4]);
  column.Heading(QStringLiteral("Advanced options"));
  column.Skip(kSectionGap);
  page.CopyAnswersLink = column.LinkWithDescription(
      QStringLiteral("Copy answers to clipboard"),
      QStringLiteral("Puts the answers on the clipboard in THIS++FORMAT++++"));
  page.VerifyAnswersLink = column.LinkWithDescription(
      QStringLiteral("Verify answers on clipboard"),
      QStringLiteral("Compares the text on the clipboard with the correct answers"));
}

}  // namespace vantrel
