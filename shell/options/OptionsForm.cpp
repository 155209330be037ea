/*
 * Builds the Options dialog at a fixed size, with a tab strip across the top, five page widgets
 * stacked in the same place below it, and Help, OK and Cancel along the bottom. ConnectCommands
 * wires controls such as CodePageList and FontBrowseButton, so it runs after the pages are built.
 * LoadOptions runs after it, so the connections are in place when the stored values arrive. OK
 * validates the letter pairs and then saves; if the save fails, the dialog warns the user and
 * closes as cancelled. Help and font browsing go through the functions the caller passed in.
 */
#include "shell/options/OptionsForm.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/VantrelSpin.h"
#include "controls/VantrelTab.h"
#include "engine/LetterPairs.h"
#include "platform/Prompter.h"
#include "shell/language/UpdateFont.h"
#include "shell/options/LoadOptions.h"
#include "shell/options/OptionsPages.h"
#include "shell/options/SaveOptions.h"
#include "shell/options/SquareSwatch.h"

namespace vantrel {

namespace {

// Every position below is derived from this fixed client size.
constexpr QSize kClientSize(354, 366);
constexpr int kMargin = 6;
constexpr int kTabsHeight = 24;
constexpr int kTabSpacing = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
// Tabs are numbered from 1, as ShowPageOfTab expects.
constexpr int kLanguageTab = 2;
// Topic 6 is the help topic for the Options dialog.
constexpr int kOptionsHelpTopic = 6;

const QString kInvalidPairsMessage = QStringLiteral(
    "In the list of letter pairs to treat as a single character, enter each pair of letters "
    "separated by a single space.  For example, you could enter \"IJ AE LL SS\" (without the "
    "quotes).  Only letters (and the single spaces to separate the pairs) are allowed.\r\n\r\n"
    "If you don't know what this is for, or if you're making English puzzles, leave this box "
    "blank.");

const QString kSaveFailedMessage = QStringLiteral(
    "Sorry, but VantrelCrossword was unable to save your settings.  You may not be allowed to "
    "save settings on this computer.");

QFont DialogFont() {
  QFont font;
  // Where Tahoma is missing, a face of Arial's proportions keeps the texts to their places.
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")});
  font.setPointSizeF(8.25);
  return font;
}

}  // namespace

OptionsForm::OptionsForm(Settings& settings, Prompter& prompter, HelpOpener openHelpTopic,
                         QWidget* owner, FontChooser chooseFont)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      settings_(settings),
      prompter_(prompter),
      openHelpTopic_(std::move(openHelpTopic)),
      chooseFont_(std::move(chooseFont)) {
  setWindowTitle(QStringLiteral("Options"));
  if (owner) setWindowIcon(owner->windowIcon());
  setFont(DialogFont());
  setFixedSize(kClientSize);
  BuildFrame();
  BuildCrosswordPage(*this);
  BuildLanguagePage(*this);
  BuildPrintingPage(*this);
  BuildWebPage(*this);
  BuildAdvancedPage(*this);
  ConnectCommands();
  LoadOptions(*this, settings_);
  // Tab 1 shows the first page and hides the other four.
  ShowPageOfTab(1);
}

void OptionsForm::BuildFrame() {
  TabStrip = new VantrelTab(this);
  TabStrip->SetAlignTop(true);
  TabStrip->SetTabSpacing(kTabSpacing);
  TabStrip->SetTabs(QStringLiteral("Crossword|Language|Printing|Web|Advanced"));
  // With a client width of 354, the tabs and pages are 354 - 12 = 342 wide.
  const int width = kClientSize.width() - 2 * kMargin;
  TabStrip->setGeometry(kMargin, kMargin, width, kTabsHeight);

  // buttonsTop is 366 - 6 - 23 = 337 and pagesTop is 30, so each page is 337 - 6 - 30 = 301 high.
  const int buttonsTop = kClientSize.height() - kMargin - kButtonHeight;
  const int pagesTop = kMargin + kTabsHeight;
  for (QWidget*& page : OptionPictureBox) {
    page = new QWidget(this);
    page->setGeometry(kMargin, pagesTop, width, buttonsTop - kMargin - pagesTop);
  }

  HelpButton = new QPushButton(QStringLiteral("Help"), this);
  HelpButton->setGeometry(kMargin, buttonsTop, kButtonWidth, kButtonHeight);
  CancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  // Cancel starts at 354 - 6 - 75 = 273, and OK sits to its left at 273 - 6 - 75 = 192.
  CancelButton->setGeometry(kClientSize.width() - kMargin - kButtonWidth, buttonsTop, kButtonWidth,
                            kButtonHeight);
  OKButton = new QPushButton(QStringLiteral("&OK"), this);
  OKButton->setGeometry(CancelButton->x() - kMargin - kButtonWidth, buttonsTop, kButtonWidth,
                        kButtonHeight);
  // As the default button, OK is triggered by Enter.
  OKButton->setDefault(true);
}

void OptionsForm::ConnectCommands() {
  connect(TabStrip, &VantrelTab::Click, this, &OptionsForm::ShowPageOfTab);
  connect(OKButton, &QPushButton::clicked, this, &OptionsForm::Ok);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpButton, &QPushButton::clicked, this, [this] { openHelpTopic_(kOptionsHelpTopic); });
  connect(FontBrowseButton, &QPushButton::clicked, this, &OptionsForm::BrowseFont);
  // A change of region gives the sample and the other marked controls that region's character set
  // at once.
  connect(CodePageList, &QComboBox::currentIndexChanged, this, &OptionsForm::UpdateOptionsFonts);
  // The spin box passes its new darkness, and the swatch is repainted with it.
  connect(SquareDarknessBox, &VantrelSpin::Click, this,
          [this](int darkness) { PaintSwatch(*ColorPreviewBox, darkness); });
  // Only these two line edits are filtered, which the static_cast in eventFilter relies on.
  AcrossTitleBox->installEventFilter(this);
  DownTitleBox->installEventFilter(this);
}

void OptionsForm::ShowPageOfTab(int tab) {
  for (int i = 0; i < static_cast<int>(OptionPictureBox.size()); ++i) {
    // Tab n shows page n - 1; a number outside 1 to 5 hides every page.
    OptionPictureBox[i]->setVisible(i == tab - 1);
  }
}

void OptionsForm::UpdateOptionsFonts() {
  vantrel::UpdateOptionsFonts(this, *CodePageList, FontSampleLabel->font().family());
}

bool OptionsForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Queued, so that a click that brought the focus does not place the cursor over the
    // selection afterwards.
    QMetaObject::invokeMethod(static_cast<QLineEdit*>(watched), &QLineEdit::selectAll,
                              Qt::QueuedConnection);
  }
  // The event is passed on, so the line edit still gets its focus.
  return QDialog::eventFilter(watched, event);
}

void OptionsForm::Ok() {
  // For invalid pairs, both the strip and the page are switched to Language and the box gets the
  // focus before the message appears. The dialog stays open.
  if (!LetterPairs::ValidateCombineSetting(CombinedCharsBox->text())) {
    TabStrip->SetCurrentTab(kLanguageTab);
    ShowPageOfTab(kLanguageTab);
    CombinedCharsBox->setFocus();
    prompter_.Tell(kInvalidPairsMessage, PromptIcon::Information);
    return;
  }
  if (SaveOptions(*this, settings_)) {
    accept();
    return;
  }
  prompter_.Tell(kSaveFailedMessage, PromptIcon::Warning);
  // After a failed save the dialog ends as rejected, so the caller treats it like Cancel.
  reject();
}

void OptionsForm::BrowseFont() {
  // The choice is taken from the sample label's font, which leaves its character set at the
  // default 0.
  FontChoice choice = FontChoiceOf(FontSampleLabel->font());
  // If the user cancels the chooser, the sample keeps its font.
  if (!chooseFont_(this, choice)) return;
  FontSampleLabel->setFont(ToFont(choice));
  // UpdateOptionsFonts reads the face from the sample label, so it must follow setFont.
  UpdateOptionsFonts();
}

}  // namespace vantrel
