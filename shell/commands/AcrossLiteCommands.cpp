/*
 * Saves the puzzle as an Across Lite text file, first checking the language options and possibly
 * offering to make a smaller puzzle instead. SaveAcrossLiteText goes through refusal, the size
 * question, the save dialog and the write, in that order, and maps each exit to an
 * AcrossLiteOutcome for the caller. WriteAcrossLiteText is the write step alone, with no dialog.
 */
#include "shell/commands/AcrossLiteCommands.h"

#include "engine/Crossword.h"
#include "platform/FileDialogs.h"
#include "platform/Prompter.h"
#include "publish/formats/AcrossLiteText.h"
#include "shell/Settings.h"
#include "shell/commands/ExportFile.h"

namespace vantrel {
namespace {

const QString kSaveFailed = QStringLiteral(
    "There was a problem saving the Across Lite puzzle.  You may be out of disk space, or you "
    "may not be allowed to save things here.");

const QString kTooLargeQuestion = QStringLiteral(
    "Your puzzle may be too large for Across Lite to read.  Do you want to try to create a "
    "smaller puzzle instead?\r\n\r\n[Yes] - go back and make a smaller puzzle\r\n[No] - continue "
    "saving in Across Lite format");

}  // namespace

AcrossLiteOutcome SaveAcrossLiteText(CommandContext& context) {
  // This check comes before any question or dialog, so a refused puzzle never reaches the size
  // question.
  if (RefuseLanguageOptions(context, /*rightToLeftToo=*/true)) return AcrossLiteOutcome::Refused;
  // No is the default: Yes throws the current puzzle away.
  if (MayBeTooLargeForAcrossLite(context.Puzzle) &&
      context.Prompts.Ask(kTooLargeQuestion, PromptIcon::Warning, PromptButtons::YesNo,
                          PromptAnswer::No) == PromptAnswer::Yes) {
    return AcrossLiteOutcome::RegenerateAt39;
  }
  const QString path = context.Dialogs.ShowSaveDialog(
      QStringLiteral("Across Lite TEXT puzzles (*.txt)|*.txt;*.puz|All files (*.*)|*.*"),
      QStringLiteral("Save Across Lite TEXT puzzle..."), QStringLiteral("txt"));
  // An empty path means the dialog was closed without a name. Nothing is written.
  if (path.isEmpty()) return AcrossLiteOutcome::Cancelled;
  return WriteAcrossLiteText(context, path) ? AcrossLiteOutcome::Saved : AcrossLiteOutcome::Failed;
}

bool WriteAcrossLiteText(CommandContext& context, const QString& path) {
  // The text is built in the context's code page. A failed write shows kSaveFailed through
  // WriteExportFile and gives false.
  return WriteExportFile(context, path, BuildAcrossLiteText(context.Puzzle, context.CodePage),
                         kSaveFailed);
}

}  // namespace vantrel
