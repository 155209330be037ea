/*
 * Tests QtPrompter, which turns a prompt's icon, button set and default answer into a QMessageBox
 * and maps the pressed button back to a PromptAnswer. MakeBox is checked directly for its icon,
 * buttons, default button, caption, text format and parent widget. Ask is driven through
 * ModalDriver, which hands the modal window to a scripted action so the modal loop returns without
 * a person at the keyboard. One prompter serves every case of a test, so a title or owner set
 * earlier also applies to the boxes made after it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "ModalDriver.h"
#include "platform/gui/QtPrompter.h"

namespace vantrel {
namespace {

using testing::ModalDriver;

// The caption a prompter shows until SetTitle changes it; a fresh box is expected to carry exactly
// this string.
const QString ProductName = QStringLiteral("VantrelCrossword");

// One table row: the prompt settings passed to MakeBox and the Qt icon, button flags and default
// button the resulting box must have.
struct BoxCase {
  PromptIcon Icon;
  PromptButtons Buttons;
  PromptAnswer Default;
  QMessageBox::Icon ExpectedIcon;
  QMessageBox::StandardButtons ExpectedButtons;
  QMessageBox::StandardButton ExpectedDefault;
};

TEST(QtPrompterTest, BoxShowsTheIconButtonsAndDefaultAsked) {
  const std::vector<BoxCase> cases = {
      {PromptIcon::Information, PromptButtons::Ok, PromptAnswer::Ok, QMessageBox::Information,
       QMessageBox::Ok, QMessageBox::Ok},
      {PromptIcon::Warning, PromptButtons::Ok, PromptAnswer::Ok, QMessageBox::Warning,
       QMessageBox::Ok, QMessageBox::Ok},
      {PromptIcon::Question, PromptButtons::YesNo, PromptAnswer::Yes, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
      {PromptIcon::Question, PromptButtons::YesNo, PromptAnswer::No, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
      // A question that could lose work defaults to Cancel.
      {PromptIcon::Question, PromptButtons::YesNoCancel, PromptAnswer::Cancel,
       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::Cancel},
      {PromptIcon::Warning, PromptButtons::OkCancel, PromptAnswer::Cancel, QMessageBox::Warning,
       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel},
      {PromptIcon::Information, PromptButtons::OkCancel, PromptAnswer::Ok, QMessageBox::Information,
       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
  };
  // With a null owner the boxes made here have no parent widget, which the ownership test relies
  // on for its first check.
  QtPrompter prompter(nullptr, ProductName);
  for (const BoxCase& c : cases) {
    const std::unique_ptr<QMessageBox> box =
        prompter.MakeBox(QStringLiteral("Message"), c.Icon, c.Buttons, c.Default);
    EXPECT_EQ(box->icon(), c.ExpectedIcon);
    EXPECT_EQ(box->standardButtons(), c.ExpectedButtons);
    // ASSERT returns from the whole test, so a box with no default button ends the run before
    // standardButton is handed a null pointer.
    ASSERT_NE(box->defaultButton(), nullptr);
    // standardButton maps the default QPushButton back to its enum value so it can be compared
    // with the table's expected button.
    EXPECT_EQ(box->standardButton(box->defaultButton()), c.ExpectedDefault);
  }
}

TEST(QtPrompterTest, BoxIsCaptionedWithTheCurrentTitleAndShowsTextAsWritten) {
  QtPrompter prompter(nullptr, ProductName);
  // The text holds markup and two spaces; it must come back unchanged and, with Qt::PlainText,
  // shown literally rather than rendered in bold.
  const QString text = QStringLiteral("Could not open <b>words.vwl</b>.  Try again.");
  // The box here is a temporary that is destroyed at the end of the statement; only its caption is
  // read before that.
  EXPECT_EQ(prompter.MakeBox(text, PromptIcon::Information, PromptButtons::Ok, PromptAnswer::Ok)
                ->windowTitle(),
            ProductName);

  // SetTitle changes the caption of boxes made afterwards, not of boxes already made.
  prompter.SetTitle(QStringLiteral("School Puzzles"));
  const std::unique_ptr<QMessageBox> box =
      prompter.MakeBox(text, PromptIcon::Information, PromptButtons::Ok, PromptAnswer::Ok);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("School Puzzles"));
  EXPECT_EQ(box->text(), text);
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

TEST(QtPrompterTest, BoxesBelongToTheOwnerOnceOneIsSetAndUntilItIsGone) {
  QtPrompter prompter(nullptr, ProductName);
  // Each call makes a fresh box and returns its parent pointer; the box dies with the statement,
  // so the pointer is only compared, never used.
  const auto ownerOfABox = [&prompter] {
    return prompter
        .MakeBox(QStringLiteral("Message"), PromptIcon::Information, PromptButtons::Ok,
                 PromptAnswer::Ok)
        ->parentWidget();
  };
  EXPECT_EQ(ownerOfABox(), nullptr);
  auto owner = std::make_unique<QWidget>();
  prompter.SetOwner(owner.get());
  EXPECT_EQ(ownerOfABox(), owner.get());
  // Once the owner is destroyed, new boxes are expected to get no parent rather than the address
  // of the destroyed widget.
  owner.reset();
  EXPECT_EQ(ownerOfABox(), nullptr);
}

TEST(QtPrompterTest, DefaultNotOfferedByTheButtonsIsIgnored) {
  QtPrompter prompter(nullptr, ProductName);
  const std::unique_ptr<QMessageBox> box = prompter.MakeBox(
      QStringLiteral("Message"), PromptIcon::Question, PromptButtons::YesNo, PromptAnswer::Cancel);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
  // A default of Cancel with Yes/No buttons must not add a Cancel button just to honour the
  // default.
  EXPECT_EQ(box->button(QMessageBox::Cancel), nullptr);
}

TEST(QtPrompterTest, AnswerForButton) {
  // NoButton, a result that names no button at all, is expected to count as Cancel, the same as
  // pressing Cancel.
  const std::vector<std::pair<QMessageBox::StandardButton, PromptAnswer>> cases = {
      {QMessageBox::Ok, PromptAnswer::Ok},           {QMessageBox::Cancel, PromptAnswer::Cancel},
      {QMessageBox::Yes, PromptAnswer::Yes},         {QMessageBox::No, PromptAnswer::No},
      {QMessageBox::NoButton, PromptAnswer::Cancel},
  };
  for (const auto& [button, answer] : cases) EXPECT_EQ(AnswerForButton(button), answer);
}

// One Ask scenario: the buttons and default to prompt with, what to do to the live box, and the
// answer Ask must return.
struct AskCase {
  PromptButtons Buttons;
  PromptAnswer Default;
  std::function<void(QMessageBox&)> Act;
  PromptAnswer Expected;
};

// The action dereferences box.button(button), so a row may only press a button that belongs to its
// button set.
std::function<void(QMessageBox&)> Press(QMessageBox::StandardButton button) {
  return [button](QMessageBox& box) { box.button(button)->click(); };
}

// Sends the key to the box itself: Return activates its default button and Escape its escape
// button.
std::function<void(QMessageBox&)> PressKey(Qt::Key key) {
  return [key](QMessageBox& box) { QTest::keyClick(&box, key); };
}

TEST(QtPrompterTest, AskReturnsTheAnswerGiven) {
  // Return takes the default, so Cancel is the answer when Cancel is the default. Escape gives
  // Cancel even when Yes is the default. On an Ok-only box Escape yields Ok, because the box has
  // no Cancel to map it to.
  const std::vector<AskCase> cases = {
      {PromptButtons::Ok, PromptAnswer::Ok, Press(QMessageBox::Ok), PromptAnswer::Ok},
      {PromptButtons::OkCancel, PromptAnswer::Ok, Press(QMessageBox::Cancel), PromptAnswer::Cancel},
      {PromptButtons::YesNo, PromptAnswer::Yes, Press(QMessageBox::No), PromptAnswer::No},
      {PromptButtons::YesNoCancel, PromptAnswer::Cancel, Press(QMessageBox::Yes),
       PromptAnswer::Yes},
      {PromptButtons::YesNoCancel, PromptAnswer::Cancel, PressKey(Qt::Key_Return),
       PromptAnswer::Cancel},
      {PromptButtons::YesNoCancel, PromptAnswer::Yes, PressKey(Qt::Key_Escape),
       PromptAnswer::Cancel},
      {PromptButtons::Ok, PromptAnswer::Ok, PressKey(Qt::Key_Escape), PromptAnswer::Ok},
  };
  QtPrompter prompter(nullptr, ProductName);
  for (const AskCase& c : cases) {
    // ASSERT inside the lambda returns only from the lambda, so a non-QMessageBox modal skips the
    // action, and the Finished check below still runs.
    ModalDriver driver({[&c](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      c.Act(*box);
    }});
    EXPECT_EQ(
        prompter.Ask(QStringLiteral("Save changes?"), PromptIcon::Question, c.Buttons, c.Default),
        c.Expected);
    // Checked after Ask returns, so a case passes only if the driver reports its scripted step
    // done, not merely because the answer matched.
    EXPECT_TRUE(driver.Finished());
  }
}

}  // namespace
}  // namespace vantrel
