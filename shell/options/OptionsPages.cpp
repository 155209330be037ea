/*
 * Builds the five pages of the Options dialog. Each Build function takes its page from
 * form.OptionPictureBox and lays headings, texts and controls down it with an OptionsColumn. It
 * then keeps every control it creates in the form's public pointer of that name, which is how
 * loading, saving and font updates reach them later. Every control is created with the page as its
 * parent. The colour swatch and the Browse button are placed by hand from the geometry of the
 * control the column placed just before them, so each must come after that placement.
 */
#include "shell/options/OptionsPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/VantrelSpin.h"
#include "shell/language/CodePageControls.h"
#include "shell/language/RegionList.h"
#include "shell/options/OptionsColumn.h"
#include "shell/options/OptionsForm.h"

namespace vantrel {

namespace {

constexpr int kMargin = 8;
constexpr int kSectionGap = 4;
constexpr int kNoteIndent = 19;  // under a check box's caption
constexpr int kBoxHeight = 20;
constexpr int kListHeight = 21;
constexpr QSize kSpinSize(46, kBoxHeight);
constexpr QSize kTitleBoxSize(150, kBoxHeight);
constexpr int kTitleLabelWidth = 100;
constexpr int kWideControlWidth = 220;
constexpr int kSwatchSize = 18;
constexpr int kSwatchGap = 8;
constexpr int kSampleHeight = 26;
constexpr int kButtonWidth = 75;

// The last argument is the page's width less kMargin on each side, so a 400-pixel page gives 384.
// The page must therefore have its final width before its Build function runs.
OptionsColumn PageColumn(QWidget* page) {
  return OptionsColumn(page, kMargin, kMargin / 2, page->width() - 2 * kMargin);
}

// The spin box is owned by the page, and its bounds are set here once for the life of the dialog.
VantrelSpin* MakeSpin(QWidget* page, int min, int max) {
  auto* spin = new VantrelSpin(page);
  spin->SetMax(max);
  spin->SetMin(min);
  return spin;
}

// The mark is what lets UpdateOptionsFonts find this box and give it the sample's face and the
// chosen region's character set. Every line edit on the Language page is made here, so all of them
// are marked.
QLineEdit* MakeCodePageBox(QWidget* page, const QString& text = {}) {
  auto* box = new QLineEdit(text, page);
  MarkCodePageControl(box);
  return box;
}

}  // namespace

void BuildCrosswordPage(OptionsForm& form) {
  QWidget* page = form.OptionPictureBox[0];
  OptionsColumn column = PageColumn(page);
  column.Heading(QStringLiteral("Crossword puzzle generation options"));
  column.Text(QStringLiteral(
      "If you increase the amount of time that VantrelCrossword can spend creating new puzzles, "
      "you may be able to get better puzzle layouts with more words from your word list used."));
  // The limit runs from 5 seconds to 3600, which is one hour.
  form.TimeoutBox = MakeSpin(page, 5, 3600);
  column.Line(QStringLiteral("Spend up to"), form.TimeoutBox, kSpinSize,
              QStringLiteral("seconds creating puzzles."));
  form.PackMoreWordsCheck = column.Check(QStringLiteral("&Pack in more words"));
  column.Skip(kSectionGap);
  form.FavorLooseCheck = column.Check(QStringLiteral("Do not &favor tighter word intersections"));
  // The note is indented by kNoteIndent so it lines up under the caption of the check box above
  // it, not under the box itself.
  column.Text(
      QStringLiteral("Normally, VantrelCrossword creates smaller, tighter puzzles, but also "
                     "may cause some words not to be placed in the puzzle."),
      kNoteIndent);
  column.Skip(kSectionGap);
  form.RandomPrimaryCheck =
      column.Check(QStringLiteral("&Randomly place the primary word within the crossword"));
  column.Text(QStringLiteral("This option allows for more variety in crosswords, but some of "
                             "these puzzles may have fewer words in them."),
              kNoteIndent);
}

void BuildLanguagePage(OptionsForm& form) {
  QWidget* page = form.OptionPictureBox[1];
  OptionsColumn column = PageColumn(page);
  column.Heading(QStringLiteral("Language settings"));
  column.Text(
      QStringLiteral("Note that some VantrelCrossword features will not work properly "
                     "outside the \"U.S. / Western Europe\" region setting."));
  column.Text(
      QStringLiteral("If puzzles are displaying incorrectly, choose a region from this list:"));
  // The list's items come from FillRegionList. SaveOptions reads the choice back through
  // SelectedRegion, which may find no region selected.
  form.CodePageList = new QComboBox(page);
  FillRegionList(*form.CodePageList);
  column.Place(form.CodePageList, kWideControlWidth, kListHeight);
  column.Text(
      QStringLiteral("Treat these pairs of letters as a single character (in a single box):"));
  // The box starts empty. SaveOptions parses its text into letter pairs, which must have been
  // validated first.
  form.CombinedCharsBox = MakeCodePageBox(page);
  column.Place(form.CombinedCharsBox, kWideControlWidth, kBoxHeight);
  column.Text(QStringLiteral("(Most users should leave this blank.  Example: IJ AE LL SS)"));
  form.RightToLeftCheck = column.Check(QStringLiteral("Words should be read from right to left."));
  column.Skip(kSectionGap);
  column.Heading(QStringLiteral("Across and Down titles"));
  column.Text(QStringLiteral("You can customize these words for your language."));
  // The three title boxes start with the English titles. SaveOptions passes each text through its
  // own title setting function before storing it.
  form.AcrossTitleBox = MakeCodePageBox(page, QStringLiteral("Across"));
  column.Line(QStringLiteral("Horizontal words:"), form.AcrossTitleBox, kTitleBoxSize, {},
              kTitleLabelWidth);
  form.DownTitleBox = MakeCodePageBox(page, QStringLiteral("Down"));
  column.Line(QStringLiteral("Vertical words:"), form.DownTitleBox, kTitleBoxSize, {},
              kTitleLabelWidth);
  form.WordBankTitleBox = MakeCodePageBox(page, QStringLiteral("Word bank"));
  column.Line(QStringLiteral("Word bank:"), form.WordBankTitleBox, kTitleBoxSize, {},
              kTitleLabelWidth);
  // Only the Across and Down boxes get a 3-pixel left text margin; the Word bank box keeps the
  // default margin.
  for (QLineEdit* box : {form.AcrossTitleBox, form.DownTitleBox}) box->setTextMargins(3, 0, 0, 0);
}

void BuildPrintingPage(OptionsForm& form) {
  QWidget* page = form.OptionPictureBox[2];
  OptionsColumn column = PageColumn(page);
  column.Heading(QStringLiteral("Printing options"));
  column.Text(QStringLiteral(
      "For printed puzzles, you can choose how dark the outlines and filled squares will be."));
  // The darkness is a percentage of black from 10 to 100. SquareDarknessColor turns it into the
  // grey that the swatch shows.
  form.SquareDarknessBox = MakeSpin(page, 10, 100);
  // Line returns a label, and that label's geometry is the only place the swatch can take its
  // position from.
  const QLabel* black = column.Line(QStringLiteral("Make the squares"), form.SquareDarknessBox,
                                    kSpinSize, QStringLiteral("% black"));
  form.ColorPreviewBox = new QFrame(page);
  form.ColorPreviewBox->setFrameStyle(QFrame::Box | QFrame::Plain);
  // The swatch is 18 pixels square, kSwatchGap past the label's natural width and centred on its
  // height. For example, a label at x 200 with a hint width of 50 and a centre y of 100 puts the
  // swatch at (258, 91).
  form.ColorPreviewBox->setGeometry(black->x() + black->sizeHint().width() + kSwatchGap,
                                    black->geometry().center().y() - kSwatchSize / 2, kSwatchSize,
                                    kSwatchSize);
  column.Text(QStringLiteral("You can increase the size of the boxes if they're too small."));
  form.BoxSizeBox = MakeSpin(page, 10, 100);
  column.Line(QStringLiteral("Boxes can be up to"), form.BoxSizeBox, kSpinSize,
              QStringLiteral("/ 100 inches square"));
  column.Text(QStringLiteral("The size of the numbers depends on the size of the squares."));
  // The number size is a percentage of the square, from 20 to 70.
  form.NumberSizeBox = MakeSpin(page, 20, 70);
  column.Line(QStringLiteral("Make the numbers"), form.NumberSizeBox, kSpinSize,
              QStringLiteral("% of the size of the squares"));
  column.Skip(kSectionGap);
  form.GridOnSeparatePageCheck =
      column.Check(QStringLiteral("Print the puzzle grid and the clues on separate pages."));
  form.PrintLettersCheck =
      column.Check(QStringLiteral("Print the number of letters in each word on the clues page."));
  form.PrintSkeletonCheck =
      column.Check(QStringLiteral("Print an outline instead of filling in unused squares."));
  column.Skip(kSectionGap);
  column.Text(QStringLiteral("Use this font for the words and clues:"));
  // The label's font is the puzzle font. SaveOptions stores its family, size, bold and italic, so
  // the sample must always carry the font being chosen.
  form.FontSampleLabel = new QLabel(QStringLiteral("13. Sample clue"), page);
  form.FontSampleLabel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  column.Place(form.FontSampleLabel, kWideControlWidth, kSampleHeight);
  form.FontBrowseButton = new QPushButton(QStringLiteral("Browse..."), page);
  // QRect::right() is the last pixel column, left + width - 1. A sample at x 8 with a width of 220
  // ends at 227, so the button starts at 235 and is centred on the sample's height.
  const QRect sample = form.FontSampleLabel->geometry();
  const int buttonHeight = form.FontBrowseButton->sizeHint().height();
  form.FontBrowseButton->setGeometry(sample.right() + kSwatchGap,
                                     sample.center().y() - buttonHeight / 2, kButtonWidth,
                                     buttonHeight);
}

void BuildWebPage(OptionsForm& form) {
  QWidget* page = form.OptionPictureBox[3];
  OptionsColumn column = PageColumn(page);
  column.Heading(QStringLiteral("Web options"));
  column.Text(QStringLiteral(
      "The options on this page apply to crossword puzzles that you save as web pages from "
      "within VantrelCrossword.  They will affect all web pages you save from now on, but not "
      "web pages that you have already saved."));
  column.Skip(kSectionGap);
  form.JavaCheatingCheck = column.Check(QStringLiteral("Do not allow cheating"));
  column.Text(QStringLiteral("This option will remove the \"solve\" button from interactive "
                             "crossword web pages."),
              kNoteIndent);
  column.Skip(kSectionGap);
  form.OnlyCheckOnceCheck =
      column.Check(QStringLiteral("Only allow the user to check the puzzle once (JavaScript)"));
  column.Text(QStringLiteral(
                  "This option affects JavaScript puzzles only.  Once the user clicks the \"check "
                  "puzzle\" button they will not be able to continue filling out the puzzle."),
              kNoteIndent);
  column.Skip(kSectionGap);
  column.Text(
      QStringLiteral("You can change the file extension used for web pages, normally "
                     "\"html\".  For example, you could choose \"htm\" or \"php\"."));
  // The box is editable because any extension may be typed, not only the listed ones.
  form.HtmlFileExtensionBox = new QComboBox(page);
  form.HtmlFileExtensionBox->setEditable(true);
  // A typed extension is only text for the box: never an item of the list, and never
  // completed to one ("asp" must not become "aspx").
  form.HtmlFileExtensionBox->setInsertPolicy(QComboBox::NoInsert);
  form.HtmlFileExtensionBox->setCompleter(nullptr);
  // The first item, html, is what the box shows until another value is set.
  form.HtmlFileExtensionBox->addItems({QStringLiteral("html"), QStringLiteral("htm"),
                                       QStringLiteral("aspx"), QStringLiteral("asp"),
                                       QStringLiteral("php")});
  // The box is 80 pixels wide and as tall as the region list.
  column.Line(QStringLiteral("File extension for web pages"), form.HtmlFileExtensionBox,
              QSize(80, kListHeight));
}

// The Advanced page holds a heading, one note and a single check box.
void BuildAdvancedPage(OptionsForm& form) {
  QWidget* page = form.OptionPictureBox[4];
  OptionsColumn column = PageColumn(page);
  column.Heading(QStringLiteral("Advanced options"));
  column.Text(QStringLiteral(
      "Normally, some steps in the crossword puzzle creation process are hidden from view.  This "
      "option will show all of the steps in the process."));
  column.Skip(kSectionGap);
  form.ShowOptionalStepsCheck =
      column.Check(QStringLiteral("Show all &optional steps in the process"));
}

}  // namespace vantrel
