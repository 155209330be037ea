/*
 * Exports the grid as a Windows metafile, as an empty grid and as the answer key. The size check
 * runs before the dialog, and BuildWmfGrid can still decline at build time. Either refusal shows
 * the same too-big warning. Each of the two writes logs, builds and writes independently, so a
 * failure of one does not stop the other.
 */
#include "shell/commands/WmfGridCommands.h"

#include "platform/FileDialogs.h"
#include "platform/Prompter.h"
#include "publish/formats/KeyFileName.h"
#include "publish/formats/WmfGrid.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"
#include "shell/commands/ExportFile.h"

namespace vantrel {
namespace {

const QString kSaveFailed = QStringLiteral(
    "There was a problem saving the crossword puzzle image.  You may be out of disk space, or "
    "you may not be allowed to save things here.");

}  // namespace

void ExportWmfGrid(CommandContext& context, int fontCharset, const TextMeasurer& measurer) {
  // Checked before the dialog, so the user is never asked to name a file that cannot be produced.
  if (!WmfGridFits(context.Puzzle)) {
    context.Prompts.Tell(WmfGridTooBigText(), PromptIcon::Warning);
    return;
  }
  const QString chosen = context.Dialogs.ShowSaveDialog(
      QStringLiteral("Windows metafiles (*.wmf)|*.wmf|All files (*.*)|*.*"),
      QStringLiteral("Save metafile..."), QStringLiteral("wmf"));
  // Cancelled dialog: nothing is written.
  if (chosen.isEmpty()) return;
  // Both names come from the single chosen one, with "wmf" as the extension.
  const KeyFilePaths paths = MakeKeyFilePaths(chosen, QStringLiteral("wmf"));
  WriteWmfGrid(context, fontCharset, measurer, paths.Puzzle, false);
  // Written regardless of the first write's outcome, since each call reports its own failure.
  WriteWmfGrid(context, fontCharset, measurer, paths.Key, true);
}

void WriteWmfGrid(CommandContext& context, int fontCharset, const TextMeasurer& measurer,
                  const QString& path, bool answerKey) {
  context.Log.DebugWriteLog(QStringLiteral("Created a metafile."));
  // The font character set and the measurer decide how the letters and numbers are set and placed
  // in the metafile.
  const std::optional<QByteArray> bytes = BuildWmfGrid(context.Puzzle, context.Options, answerKey,
                                                       fontCharset, context.CodePage, measurer);
  // No bytes means the grid could not be drawn at this size; the warning replaces a write, and no
  // file is created.
  if (!bytes) {
    context.Prompts.Tell(WmfGridTooBigText(), PromptIcon::Warning);
    return;
  }
  WriteExportFile(context, path, *bytes, kSaveFailed);
}

}  // namespace vantrel
