/*
 * Handles the two clipboard commands for the puzzle's answer text: copying it out and checking
 * pasted answers against it. Both read Puzzle.AnswerText and report to the user through Prompts.
 */
#include "shell/commands/AnswerCommands.h"

#include "engine/Crossword.h"
#include "platform/FileDialogs.h"
#include "platform/Prompter.h"
#include "publish/formats/Answers.h"

namespace vantrel {

void CopyAnswers(CommandContext& context) {
  const QString& answers = context.Puzzle.AnswerText;
  // The text is placed on the clipboard before the message is shown, so it is already there while
  // the box is open.
  context.ClipboardText.SetText(answers);
  context.Prompts.Tell(
      QStringLiteral("The answers to the puzzle have been placed on the clipboard:\r\n\r\n") +
          answers,
      PromptIcon::Information);
}

bool VerifyAnswers(CommandContext& context) {
  const QString pasted = context.ClipboardText.Text();
  // An empty clipboard gives a warning and false without any comparison, so it is never reported
  // as wrong answers.
  if (pasted.isEmpty()) {
    context.Prompts.Tell(
        QStringLiteral("There is no text on the clipboard to verify.  Locate the email or other "
                       "document that contains the answers you want to verify, highlight them, "
                       "and press Control-C to copy them to the clipboard."),
        PromptIcon::Warning);
    return false;
  }
  // Only the pasted text is normalized. AnswerText is compared as it is, so correct answers match
  // only when the stored text is already in the form that NormalizeAnswers produces.
  const QString answers = NormalizeAnswers(pasted);
  const QString& correct = context.Puzzle.AnswerText;
  if (answers == correct) {
    context.Prompts.Tell(QStringLiteral("The answers on the clipboard are correct."),
                         PromptIcon::Information);
    return true;
  }
  // On a mismatch, the normalized pasted answers and the correct ones are both shown, still with
  // the information icon.
  context.Prompts.Tell(
      QStringLiteral("The answers on the clipboard are NOT correct.\r\n\r\n\r\nThese answers "
                     "were found on the clipboard:\r\n\r\n") +
          answers + QStringLiteral("\r\n\r\nThese are the correct answers:\r\n\r\n") + correct,
      PromptIcon::Information);
  return false;
}

}  // namespace vantrel
