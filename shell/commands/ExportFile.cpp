/*
 * Helpers for commands that write an export themselves instead of going through the export table.
 * Each helper shows its own warning through the prompter and returns only whether the caller
 * should go on. Callers use them in this order: RefuseLanguageOptions, AskWebPagePath,
 * LoadExportTemplate, then WriteExportFile.
 */
#include "shell/commands/ExportFile.h"

#include "engine/Crossword.h"
#include "platform/AtomicFile.h"
#include "platform/FileDialogs.h"
#include "platform/Prompter.h"
#include "publish/formats/LanguageWarning.h"
#include "publish/formats/Template.h"
#include "shell/Settings.h"

namespace vantrel {

std::optional<QByteArray> LoadExportTemplate(CommandContext& context, const QString& name,
                                             const QString& failureMessage) {
  std::optional<QByteArray> bytes = LoadTemplate(name, context.TemplateFolder);
  // The warning is shown here, so a caller that gets nothing only needs to return.
  if (!bytes) context.Prompts.Tell(failureMessage, PromptIcon::Warning);
  return bytes;
}

bool WriteExportFile(CommandContext& context, const QString& path, const QByteArray& bytes,
                     const QString& failureMessage) {
  const SaveResult saved = WriteFileAtomically(path, bytes);
  // SaveResult converts to true on success.
  if (saved) return true;
  context.Prompts.Tell(saved.FailureMessage(failureMessage), PromptIcon::Warning);
  return false;
}

QString AskWebPagePath(CommandContext& context) {
  const QString& extension = context.Options.HtmlFileExtension;
  const QString filter = QStringLiteral("Web pages (*.") + extension + QStringLiteral(")|*.") +
                         extension + QStringLiteral(";*.html;*.htm|All files (*.*)|*.*");
  return context.Dialogs.ShowSaveDialog(filter, QStringLiteral("Save web page..."), extension);
}

bool RefuseLanguageOptions(CommandContext& context, bool rightToLeftToo) {
  // A pair count above zero means the puzzle uses letter pairs, which always refuses.
  const bool usesPairs = context.Puzzle.Pairs.PairCount() > 0;
  // A right-to-left puzzle is refused only when the caller passes rightToLeftToo.
  if (!usesPairs && !(rightToLeftToo && context.Puzzle.PuzzleRightToLeft)) return false;
  context.Prompts.Tell(LanguageOptionsWarningText(), PromptIcon::Warning);
  return true;
}

}  // namespace vantrel
