/*
 * Tests the grid-size step of the wizard, which each test reaches after entering a four-word list.
 * Each test acts through WizardHarness: it types into or clicks the SizePage's boxes, then reads
 * the step number, the session's puzzle size and the messages the scripted prompter recorded.
 * Refused sizes come from a table in which each row pairs two box texts with the one information
 * message they must produce. An accepted size moves the wizard on to step 8.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "WizardHarness.h"
#include "shell/gui/pages/SizePage.h"

namespace vantrel::testing {
namespace {

// The longest word, "parrot", has six letters, which gives the minimum size of 6 checked below.
const std::vector<std::pair<QString, QString>> kPets = {{"cat", "A small pet"},
                                                        {"car", "It has four wheels"},
                                                        {"arc", "Part of a circle"},
                                                        {"parrot", "A talking bird"}};

class SizePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wizard_.Start();
    wizard_.GoToNewWordList();
    wizard_.EnterWords(kPets);
    ASSERT_EQ(wizard_.Step(), 5);
    // Cleared so that each test counts only the messages shown by the size page, not any shown
    // while the words were entered.
    wizard_.Prompter.Calls.clear();
  }

  SizePage& Page() { return *wizard_.Form().Pages().Sizing; }

  WizardHarness wizard_;
};

TEST_F(SizePageTest, ShowsTheMinimumAndSuggestsASize) {
  EXPECT_EQ(Page().MinimumSizeLabel->text(),
            QStringLiteral("This crossword puzzle must be at least 6 letters square."));
  // Four words, the longest of six letters: 2 x 3 + 6 = 12, down to a multiple of 5.
  EXPECT_EQ(Page().WidthBox->text(), QStringLiteral("10"));
  EXPECT_EQ(Page().HeightBox->text(), QStringLiteral("10"));
  EXPECT_EQ(wizard_.Session().MinimumSize, 6);
}

struct RefusedSize {
  const char* Width;
  const char* Height;
  const char* Message;
};

class RefusedSizeTest : public SizePageTest, public ::testing::WithParamInterface<RefusedSize> {};

TEST_P(RefusedSizeTest, KeepsTheSizePage) {
  wizard_.ChooseSize(QString::fromUtf8(GetParam().Width), QString::fromUtf8(GetParam().Height));
  EXPECT_EQ(wizard_.Step(), 5);
  ASSERT_EQ(wizard_.Prompter.Calls.size(), 1u);
  EXPECT_EQ(wizard_.Prompter.Calls[0].Text, QString::fromUtf8(GetParam().Message));
  EXPECT_EQ(wizard_.Prompter.Calls[0].Icon, PromptIcon::Information);
  // Once a size is refused, no attempt is made to build a puzzle.
  EXPECT_EQ(wizard_.Generation.Attempts, 0);
}

const char kNumbers[] = "Please enter only numbers in the width and height boxes.";
const char kTooBig[] =
    "This crossword is too big.  The maximum size of crossword that VantrelCrossword allows is "
    "120 by 120.";
const char kTooSmall[] =
    "The dimensions you have entered are too small.  This crossword puzzle must be at least 6 "
    "letters square.";

// "1e3" is refused as not a number, so exponent form is not read. "120.5001" lies above 120.5 and
// so cannot round down to 120. "5.4" rounds to 5, which is below the minimum of 6. A huge negative
// width counts as too big, while a small negative one counts as too small.
INSTANTIATE_TEST_SUITE_P(
    Sizes, RefusedSizeTest,
    ::testing::Values(RefusedSize{"ten", "10", kNumbers}, RefusedSize{"", "", kNumbers},
                      RefusedSize{"10", "1e3", kNumbers}, RefusedSize{"121", "10", kTooBig},
                      RefusedSize{"10", "120.5001", kTooBig},
                      RefusedSize{"99999999999", "10", kTooBig},
                      RefusedSize{"-99999999999", "10", kTooBig}, RefusedSize{"5", "10", kTooSmall},
                      RefusedSize{"10", "5.4", kTooSmall}, RefusedSize{"-7", "10", kTooSmall}));

TEST_F(SizePageTest, SizesAreMadeWholeWithHalvesToTheEvenNeighbour) {
  // 12.5 lies exactly halfway and goes to the even neighbour, 12. The spaces around 13 are
  // ignored.
  wizard_.ChooseSize(QStringLiteral("12.5"), QStringLiteral(" 13 "));
  EXPECT_EQ(wizard_.Step(), 8);
  EXPECT_EQ(wizard_.Session().Puzzle.GridWidth, 12);
  EXPECT_EQ(wizard_.Session().Puzzle.GridHeight, 13);
}

TEST_F(SizePageTest, ARefusedSizeIsShownAgainWhenThePageComesBack) {
  wizard_.ChooseSize(QStringLiteral("121"), QStringLiteral("10"));
  // Going back and then forward again keeps the refused text instead of a fresh suggestion of 10
  // by 10.
  wizard_.Back();
  wizard_.Next();
  ASSERT_EQ(wizard_.Step(), 5);
  EXPECT_EQ(Page().WidthBox->text(), QStringLiteral("121"));
  EXPECT_EQ(Page().HeightBox->text(), QStringLiteral("10"));
}

TEST_F(SizePageTest, EnterInTheWidthGoesToTheHeightAndEnterThereGoesOn) {
  Page().WidthBox->setFocus();
  // The first Enter only moves focus and leaves the step unchanged. The second acts as Next and
  // accepts the suggested 10 by 10.
  QTest::keyClick(Page().WidthBox, Qt::Key_Return);
  EXPECT_TRUE(Page().HeightBox->hasFocus());
  EXPECT_EQ(wizard_.Step(), 5);
  QTest::keyClick(Page().HeightBox, Qt::Key_Return);
  EXPECT_EQ(wizard_.Step(), 8);
}

TEST_F(SizePageTest, TheSizeBoxesSelectTheirTextWhenFocused) {
  Page().HeightBox->setFocus();
  // Focus arrives as an event, so the event queue is run before the selection is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(Page().HeightBox->selectedText(), Page().HeightBox->text());
}

}  // namespace
}  // namespace vantrel::testing
