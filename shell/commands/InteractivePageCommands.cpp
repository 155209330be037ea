/*
 * The window's own path for the interactive page, written with the ExportFile helpers instead of
 * the export table. It uses the same template name, log line and save message as the table's
 * InteractivePage row. SaveInteractivePage refuses the puzzle, asks for a name, writes the page
 * and opens it. WriteInteractivePage logs, loads the template, builds the page and saves it.
 * Failures are shown as warnings here, so neither function returns anything.
 */
#include "shell/commands/InteractivePageCommands.h"

#include "engine/Crossword.h"
#include "platform/FileDialogs.h"
#include "platform/Prompter.h"
#include "publish/formats/InteractivePage.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"
#include "shell/commands/ExportFile.h"
#include "shell/commands/SolvingAllowed.h"

namespace vantrel {
QString InteractivePageSaveFailedText() {
  return QStringLiteral(
      "There was a problem saving the interactive web page.  You may be out of disk space, or you "
      "may not be allowed to save things here.");
}

void SaveInteractivePage(CommandContext& context) {
  // The refusal comes before the dialog, so a refused puzzle never asks for a name.
  if (RefuseLanguageOptions(context, /*rightToLeftToo=*/true)) return;
  const QString path = AskWebPagePath(context);
  if (path.isEmpty()) return;
  // The current SolvingAllowed value decides whether the answers go into the page.
  WriteInteractivePage(context, path, SolvingAllowed());
  // Opened even after a failure: the user sees what the path holds now.
  context.Shell.OpenWithShell(path);
}

void WriteInteractivePage(CommandContext& context, const QString& path, bool includeAnswers) {
  // The log line is written before the template loads, so the attempt is logged even when the
  // template is missing.
  context.Log.DebugWriteLog(QStringLiteral("Created an interactive dHTML web page."));
  const std::optional<QByteArray> templateBytes = LoadExportTemplate(
      context, QStringLiteral("HtmlTemplateDhtml"), InteractivePageSaveFailedText());
  // LoadExportTemplate has already shown the warning.
  if (!templateBytes) return;
  WriteExportFile(context, path,
                  BuildInteractivePage(context.Puzzle, context.Options, *templateBytes,
                                       includeAnswers, context.CodePage),
                  InteractivePageSaveFailedText());
}

}  // namespace vantrel
