/*
 * Tests what the Options dialog shows when it opens and how its pages behave before it is
 * confirmed. Each test builds an OptionsHarness and fills its store and its Settings in force. It
 * then calls Open, which creates the form from both, and drives the form as a user would through
 * the harness's ClickTab, Retype and Click. VisiblePage checks that the tab strip and the hidden
 * picture-box pages move together, and the layout test walks the direct children of each page.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "OptionsHarness.h"
#include "controls/VantrelSpin.h"
#include "controls/VantrelTab.h"
#include "shell/language/CodePageControls.h"
#include "shell/options/OptionsForm.h"

namespace vantrel {
namespace {

using testing::OptionsHarness;

// Gives the index of the only page that is not hidden. It gives -1 when every page is hidden and
// -2 when more than one shows, so a tab that fails to hide the old page is caught.
int VisiblePage(OptionsForm& form) {
  int shown = -1;
  for (int i = 0; i < static_cast<int>(form.OptionPictureBox.size()); ++i) {
    if (!form.OptionPictureBox[i]->isHidden()) {
      if (shown != -1) return -2;  // more than one
      shown = i;
    }
  }
  return shown;
}

TEST(OptionsFormLoad, ShowsTheSettingsInForceAndReadsTheOthersFromTheStore) {
  OptionsHarness h;
  h.Store(QStringLiteral("Timeout"), 120);
  // A stored -1 stands for a ticked box and 0 for a clear one.
  h.Store(QStringLiteral("Pack in more words"), -1);
  // The generator writes this name with a capital L; it is the same setting.
  h.Store(QStringLiteral("Favor Loose"), -1);
  h.Store(QStringLiteral("Random primary"), 1);
  h.Store(QStringLiteral("Java disable cheating"), -1);
  // ShowOptionalSteps is set false in force below, yet its check is expected ticked, so this
  // control follows the stored -1 rather than the Settings field.
  h.Store(QStringLiteral("Show optional steps"), -1);
  // Values in force win over these stale ones.
  h.Store(QStringLiteral("Print letters with clues"), 0);
  h.Store(QStringLiteral("Across title"), QStringLiteral("Stale"));
  Settings& s = h.Options;
  s.ShowOptionalSteps = false;
  s.PrintLettersWithClues = true;
  s.OnlyCheckOnce = true;
  s.GridOnSeparatePage = true;
  s.AcrossTitle = QStringLiteral("Horizontaal");
  s.DownTitle = QStringLiteral("Verticaal");
  s.WordBankTitle = QStringLiteral("Woordenbank");
  s.PuzzleFontName = QStringLiteral("DejaVu Serif");
  s.PuzzleFontSize = 14;
  s.PuzzleFontBold = true;
  s.PuzzleFontItalic = true;
  s.BoxSize = 40;
  s.NumberSize = 55;
  s.SquareDarkness = 60;
  s.PrintSkeleton = false;
  s.RightToLeftSetting = true;
  s.Pairs.ParseCombineSetting(QStringLiteral("IJ LL"));
  s.HtmlFileExtension = QStringLiteral("php");
  // The region list is expected to show 204 as Cyrillic, and the puzzle-text boxes to carry it as
  // their charset.
  s.CodePageSetting = 204;

  OptionsForm& form = h.Open();

  EXPECT_EQ(form.TimeoutBox->Value(), 120);
  EXPECT_TRUE(form.PackMoreWordsCheck->isChecked());
  EXPECT_TRUE(form.FavorLooseCheck->isChecked());
  EXPECT_TRUE(form.RandomPrimaryCheck->isChecked());
  EXPECT_TRUE(form.JavaCheatingCheck->isChecked());
  EXPECT_TRUE(form.ShowOptionalStepsCheck->isChecked());
  EXPECT_TRUE(form.PrintLettersCheck->isChecked());
  EXPECT_TRUE(form.OnlyCheckOnceCheck->isChecked());
  EXPECT_TRUE(form.GridOnSeparatePageCheck->isChecked());
  EXPECT_FALSE(form.PrintSkeletonCheck->isChecked());
  EXPECT_TRUE(form.RightToLeftCheck->isChecked());
  EXPECT_EQ(form.AcrossTitleBox->text(), QStringLiteral("Horizontaal"));
  EXPECT_EQ(form.DownTitleBox->text(), QStringLiteral("Verticaal"));
  EXPECT_EQ(form.WordBankTitleBox->text(), QStringLiteral("Woordenbank"));
  EXPECT_EQ(form.CombinedCharsBox->text(), QStringLiteral("IJ LL"));
  EXPECT_EQ(form.HtmlFileExtensionBox->currentText(), QStringLiteral("php"));
  EXPECT_EQ(form.BoxSizeBox->Value(), 40);
  EXPECT_EQ(form.NumberSizeBox->Value(), 55);
  EXPECT_EQ(form.SquareDarknessBox->Value(), 60);
  // The swatch grey follows from darkness 60: 255 × (100 − 60) / 100 = 102.
  EXPECT_EQ(form.ColorPreviewBox->palette().color(QPalette::Window), QColor(102, 102, 102));
  EXPECT_EQ(form.CodePageList->currentText(), QStringLiteral("Cyrillic"));
  const QFont sample = form.FontSampleLabel->font();
  EXPECT_EQ(sample.family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(sample.pointSizeF(), 14);
  EXPECT_TRUE(sample.bold());
  EXPECT_TRUE(sample.italic());
  // The boxes for puzzle text are in the chosen script's face at once.
  EXPECT_EQ(form.AcrossTitleBox->font().family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(CodePageCharsetOf(form.AcrossTitleBox), 204);
}

// A stored timeout is clamped to the box's range of 5 to 3600, and a missing value also shows 5.
// The failure message prints -1 for the missing case.
TEST(OptionsFormLoad, KeepsStoredNumbersWithinTheRangesOfTheirBoxes) {
  struct Case {
    std::optional<qint32> Stored;
    int Shown;
  };
  for (const Case& c : {Case{std::nullopt, 5}, Case{0, 5}, Case{4, 5}, Case{30, 30},
                        Case{3600, 3600}, Case{86400, 3600}}) {
    OptionsHarness h;
    if (c.Stored) h.Store(QStringLiteral("Timeout"), *c.Stored);
    EXPECT_EQ(h.Open().TimeoutBox->Value(), c.Shown) << c.Stored.value_or(-1);
  }
}

// Builds the form directly rather than through Open, so that it can be given an owner; the help
// callback ignores its topic. Equal minimum and maximum sizes mean the window cannot be resized,
// and equal icon cache keys show that the form uses the owner's icon itself.
TEST(OptionsFormLoad, IsAFixedWindowThatTakesItsOwnersIcon) {
  OptionsHarness h;
  QWidget owner;
  QPixmap picture(16, 16);
  picture.fill(Qt::red);
  owner.setWindowIcon(QIcon(picture));
  OptionsForm form(
      h.Options, h.Prompts, [](int) {}, &owner);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Options"));
  EXPECT_EQ(form.windowIcon().cacheKey(), owner.windowIcon().cacheKey());
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMinMaxButtonsHint);
  EXPECT_EQ(form.parentWidget(), &owner);
}

// Tabs are numbered from 1 and pages from 0, so tab t shows page t − 1. The order jumps both ways,
// so each click must hide whichever page was shown before.
TEST(OptionsFormPages, OpenOnTheCrosswordPageAndFollowTheTabs) {
  OptionsHarness h;
  OptionsForm& form = h.Open();
  EXPECT_EQ(form.TabStrip->Tabs(), QStringLiteral("Crossword|Language|Printing|Web|Advanced"));
  EXPECT_EQ(VisiblePage(form), 0);
  for (int tab : {3, 2, 5, 4, 1}) {
    h.ClickTab(tab);
    EXPECT_EQ(VisiblePage(form), tab - 1) << "tab " << tab;
  }
}

// Whatever faces the machine has, no text or control may be cut off by its page.
TEST(OptionsFormPages, HoldEveryTextAndControlWithinThePage) {
  // Only the direct children of each page are checked, each against the page's own rectangle.
  OptionsHarness h;
  OptionsForm& form = h.Open();
  for (QWidget* page : form.OptionPictureBox) {
    const QRect area(QPoint(0, 0), page->size());
    for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      EXPECT_TRUE(area.contains(control->geometry())) << control->metaObject()->className();
      // A wrapping label must be tall enough for its text at its width. Check boxes and
      // non-wrapping text labels must be at least as wide as their size hint, and labels holding a
      // picture fall through every branch.
      if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap()) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width()))
            << label->text().toStdString();
      } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        EXPECT_GE(check->width(), check->sizeHint().width()) << check->text().toStdString();
      } else if (auto* plain = qobject_cast<QLabel*>(control); plain && plain->pixmap().isNull()) {
        // The font sample is left out, since it shows whatever face and size were chosen.
        if (plain != form.FontSampleLabel) {
          EXPECT_GE(plain->width(), plain->sizeHint().width()) << plain->text().toStdString();
        }
      }
    }
  }
}

TEST(OptionsFormPages, MarkOnlyTheBoxesThatHoldPuzzleText) {
  OptionsHarness h;
  OptionsForm& form = h.Open();
  std::vector<QWidget*> marked;
  for (QWidget* control : form.findChildren<QWidget*>()) {
    // CodePageCharsetOf gives -1 for a control not marked for puzzle text, so exactly these four
    // boxes may carry a mark.
    if (CodePageCharsetOf(control) != -1) marked.push_back(control);
  }
  EXPECT_THAT(marked, ::testing::UnorderedElementsAre(form.CombinedCharsBox, form.AcrossTitleBox,
                                                      form.DownTitleBox, form.WordBankTitleBox));
}

TEST(OptionsFormPages, PaintTheSwatchInTheGreyOfTheDarkness) {
  struct Case {
    int Darkness;
    int Grey;
  };
  OptionsHarness h;
  OptionsForm& form = h.Open();
  // The darkness box is on the printing page, tab 3.
  h.ClickTab(3);
  // Each grey is 255 × (100 − darkness) / 100 with the fraction dropped. For example, 25 gives
  // 191.25, so 191; 10 gives 229.5, so 229; and 99 gives 2.55, so 2.
  for (const Case& c : {Case{25, 191}, Case{100, 0}, Case{10, 229}, Case{50, 127}, Case{99, 2}}) {
    h.Retype(form.SquareDarknessBox, c.Darkness);
    // The box takes what was typed when the user moves on.
    form.BoxSizeBox->findChild<QLineEdit*>(QStringLiteral("MainBox"))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form.ColorPreviewBox->palette().color(QPalette::Window),
              QColor(c.Grey, c.Grey, c.Grey))
        << c.Darkness;
  }
}

TEST(OptionsFormPages, SelectTheWholeTitleWhenTheAcrossOrDownBoxGetsTheFocus) {
  OptionsHarness h;
  OptionsForm& form = h.Open();
  h.ClickTab(2);
  for (QLineEdit* box : {form.AcrossTitleBox, form.DownTitleBox}) {
    // Focus goes to another box first, so the title box gets a fresh focus-in each round. The
    // cursor is moved to the start so that a leftover selection cannot pass the check.
    form.CombinedCharsBox->setFocus(Qt::TabFocusReason);
    box->setCursorPosition(0);
    box->setFocus(Qt::MouseFocusReason);
    // Lets the events queued by the focus change run before the selection is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(box->selectedText(), box->text());
  }
}

TEST(OptionsFormPages, HelpOpensTheOptionsTopicAndKeepsTheDialogOpen) {
  OptionsHarness h;
  OptionsForm& form = h.Open();
  // Help passes topic 6 to the harness's help callback, which records it in HelpTopics, and the
  // dialog must stay open.
  h.Click(form.HelpButton);
  EXPECT_EQ(h.HelpTopics, std::vector<int>{6});
  EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace vantrel
