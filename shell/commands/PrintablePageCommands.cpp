/*
 * Saves the non-interactive web page, either plain or as the answer key. One entry asks for a
 * path, writes the page there and then opens the path with the shell. The other loads the HTML
 * template, builds the page from the puzzle, the options and the puzzle's code page, and writes
 * the bytes. A missing template and a failed write are both reported through the export helpers
 * with the message below.
 */
#include "shell/commands/PrintablePageCommands.h"

#include "platform/FileDialogs.h"
#include "publish/formats/PrintablePage.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"
#include "shell/commands/ExportFile.h"

namespace vantrel {
namespace {

// Handed to both the template load and the file write, so either failure shows the same text.
const QString kSaveFailed = QStringLiteral(
    "There was a problem saving the web page.  You may be out of disk space, or you may not be "
    "allowed to save things here.");

}  // namespace

void SavePrintablePage(CommandContext& context, bool answerKey) {
  const QString path = AskWebPagePath(context);
  // An empty path ends the command before anything is written or opened.
  if (path.isEmpty()) return;
  WritePrintablePage(context, path, answerKey);
  // Opened even after a failure: the user sees what the path holds now.
  context.Shell.OpenWithShell(path);
}

// Logs first, so the log records the attempt even when the template or the write then fails.
void WritePrintablePage(CommandContext& context, const QString& path, bool answerKey) {
  context.Log.DebugWriteLog(QStringLiteral("Created a non-interactive web page."));
  const std::optional<QByteArray> templateBytes =
      LoadExportTemplate(context, QStringLiteral("HtmlTemplate"), kSaveFailed);
  // Without the template nothing is built or written; LoadExportTemplate was given the message to
  // show.
  if (!templateBytes) return;
  WriteExportFile(context, path,
                  BuildPrintablePage(context.Puzzle, context.Options, *templateBytes, answerKey,
                                     context.CodePage),
                  kSaveFailed);
}

}  // namespace vantrel
