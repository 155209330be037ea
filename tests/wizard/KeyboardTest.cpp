/*
 * Checks the wizard's keyboard use: Tab order and names on the last page, Space and Return acting
 * as clicks on tabs and links, Ctrl+S and Ctrl+P on the last page and on the word-list page, and
 * F1 opening help. Each test builds its own WizardHarness, drives it to a page through the
 * harness's helpers, then sends keys with QTest. Signal spies on links and actions, plus the
 * harness's recorded file dialogs and help windows, show what each key did.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "WizardHarness.h"
#include "controls/RegionButton.h"
#include "controls/VantrelLink.h"
#include "controls/VantrelTab.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/gui/pages/WordListPage.h"
#include "shell/help/HelpWindow.h"

namespace vantrel::testing {
namespace {

// The three words and clues that GoToLastPage lays out in a 10 by 10 grid.
const std::vector<std::pair<QString, QString>> kWords = {
    {"CAT", "A small pet"}, {"DOG", "A loyal pet"}, {"GOAT", "A farm animal"}};

// A puzzle made and the last page shown, as after a user's walk through the wizard.
void GoToLastPage(WizardHarness& wizard) {
  wizard.Start();
  wizard.GoToNewWordList();
  wizard.EnterWords(kWords);
  // Without optional steps, choosing the size makes the puzzle and shows step 8, the preview; the
  // Next after it reaches step 9.
  wizard.ChooseSize(QStringLiteral("10"), QStringLiteral("10"));
  wizard.Next();
  // A failing ASSERT in a void helper returns only from the helper, so the calling test goes on
  // and its later checks fail instead.
  ASSERT_EQ(wizard.Step(), 9);
}

// Sends the key to the focused widget, as a real keypress would reach it, so that window shortcuts
// are found the normal way. When nothing has focus, the form itself takes the key.
void PressOnWindow(WizardHarness& wizard, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* target = QApplication::focusWidget();
  QTest::keyClick(target != nullptr ? target : &wizard.Form(), key, modifiers);
}

QString AccessibleName(QWidget* widget) {
  // The name that assistive tools read out; the tests compare it with captions and tooltips.
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Focus starts on tab 1 and Tab is pressed twenty times, recording each focused widget's name.
// Only membership is checked afterwards, so repeats from going round more than once do no harm.
TEST(Keyboard, TabReachesEveryCommandOfTheLastPageByName) {
  WizardHarness wizard;
  GoToLastPage(wizard);
  FinalPage& page = *wizard.Form().Pages().Final;
  page.FinalTabs->KeyboardTab(1)->setFocus(Qt::TabFocusReason);
  QStringList reached;
  for (int step = 0; step < 20; ++step) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    reached << AccessibleName(focused);
    // Each focused command must carry a tooltip equal to its accessible name.
    EXPECT_EQ(focused->toolTip(), reached.last());
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  for (const char* name : {"Save crossword", "Print crossword", "Save as a web page",
                           "Publish crossword", "Back", "Start over", "Close"}) {
    EXPECT_TRUE(reached.contains(QString::fromLatin1(name))) << name << "\n"
                                                             << reached.join(", ").toStdString();
  }
  // Checked by the button's own caption rather than a fixed string.
  EXPECT_TRUE(reached.contains(page.SaveWordListButton->Caption()));
}

TEST(Keyboard, EnterOnAFocusedTabAndLinkActsAsAClick) {
  WizardHarness wizard;
  GoToLastPage(wizard);
  FinalPage& page = *wizard.Form().Pages().Final;
  // Tabs are numbered from one and panels from zero, so tab 3 shows FinalPanel[2].
  page.FinalTabs->KeyboardTab(3)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(page.FinalTabs->CurrentTab(), 3);
  EXPECT_TRUE(page.FinalPanel[2]->isVisible());

  // Return on tab 1 brings back the first panel, where the save link is.
  page.FinalTabs->KeyboardTab(1)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // The spy is made after the tab switch, so it counts only the Return pressed on the link.
  QSignalSpy saves(page.SaveCrosswordButton, &VantrelLink::Click);
  page.SaveCrosswordButton->setFocus(Qt::TabFocusReason);
  QTest::keyClick(page.SaveCrosswordButton, Qt::Key_Return);
  EXPECT_EQ(saves.count(), 1);
  // The save link's click must open exactly one file dialog, which the harness records with its
  // title.
  ASSERT_EQ(wizard.Dialogs.Calls.size(), 1u);
  EXPECT_EQ(wizard.Dialogs.Calls[0].Title, QStringLiteral("Save crossword..."));
}

TEST(Keyboard, ControlSAndControlPOnTheLastPageSaveAndPrint) {
  WizardHarness wizard;
  GoToLastPage(wizard);
  FinalPage& page = *wizard.Form().Pages().Final;
  QSignalSpy saves(page.SaveCrosswordButton, &VantrelLink::Click);
  QSignalSpy prints(page.PrintSelectedButton, &VantrelLink::Click);
  // Both shortcuts go to the window, not to the links, yet each must fire its link's Click exactly
  // once.
  PressOnWindow(wizard, Qt::Key_S, Qt::ControlModifier);
  PressOnWindow(wizard, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(saves.count(), 1);
  EXPECT_EQ(prints.count(), 1);
}

TEST(Keyboard, ControlSOnTheWordListPageSavesTheList) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  QSignalSpy saves(wizard.Form().Pages().ListEditing->SaveWordListItem, &QAction::triggered);
  // With no words yet, Ctrl+S must not trigger the save action.
  PressOnWindow(wizard, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saves.count(), 0) << "an empty list has nothing to save";
  wizard.AddWord(QStringLiteral("CAT"), QStringLiteral("A pet"));
  PressOnWindow(wizard, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saves.count(), 1);
  PressOnWindow(wizard, Qt::Key_P, Qt::ControlModifier);
  // Ctrl+P has no command on the word-list page, so the wizard stays on step 2.
  EXPECT_EQ(wizard.Step(), 2);
}

TEST(Keyboard, F1OnTheWelcomePageOpensTheContents) {
  WizardHarness wizard;
  wizard.Start();
  PressOnWindow(wizard, Qt::Key_F1);
  // On the welcome page F1 opens the main help window at its contents page.
  ASSERT_NE(wizard.Help.Window(HelpWindowKind::Main), nullptr);
  EXPECT_EQ(wizard.Help.Window(HelpWindowKind::Main)->CurrentPage(), QStringLiteral("index.html"));
}

TEST(Keyboard, F1ElsewhereOpensTheHelpForThePageShown) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  PressOnWindow(wizard, Qt::Key_F1);
  // On any other page F1 opens the small help window at that page's topic, here the word-list
  // step.
  ASSERT_NE(wizard.Help.Window(HelpWindowKind::Mini), nullptr);
  EXPECT_EQ(wizard.Help.Window(HelpWindowKind::Mini)->CurrentPage(),
            QStringLiteral("step2-word-list.html"));
}

}  // namespace
}  // namespace vantrel::testing
