/*
 * Exports the clues as rich text: one dialog picks a name, MakeKeyFilePaths derives the clue file
 * and the key file from it, and each is written in turn. Each write loads the RTF template, builds
 * the text from the puzzle, the options and the code page, and reports its own failure.
 */
#include "shell/commands/RtfCluesCommands.h"

#include "platform/FileDialogs.h"
#include "publish/formats/KeyFileName.h"
#include "publish/formats/RtfClues.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"
#include "shell/commands/ExportFile.h"

namespace vantrel {
namespace {

const QString kSaveFailed = QStringLiteral(
    "There was a problem saving the crossword clues.  You may be out of disk space, or you may "
    "not be allowed to save things here.");

}  // namespace

void ExportRtfClues(CommandContext& context) {
  const QString chosen = context.Dialogs.ShowSaveDialog(
      QStringLiteral("Rich text files (*.rtf)|*.rtf|All files (*.*)|*.*"),
      QStringLiteral("Save rich text file..."), QStringLiteral("rtf"));
  // An empty name ends the export with neither file written.
  if (chosen.isEmpty()) return;
  const KeyFilePaths paths = MakeKeyFilePaths(chosen, QStringLiteral("rtf"));
  // The clue list comes first, then the key; WriteRtfClues returns nothing, so the key is
  // attempted even when the first write failed.
  WriteRtfClues(context, paths.Puzzle, false);
  WriteRtfClues(context, paths.Key, true);
}

void WriteRtfClues(CommandContext& context, const QString& path, bool answerKey) {
  context.Log.DebugWriteLog(
      QStringLiteral("Created a rich text file containing all of the clues."));
  const std::optional<QByteArray> templateBytes =
      LoadExportTemplate(context, QStringLiteral("RtfTemplate"), kSaveFailed);
  // A missing template skips this one file only; the other call still runs.
  if (!templateBytes) return;
  WriteExportFile(
      context, path,
      BuildRtfClues(context.Puzzle, context.Options, *templateBytes, answerKey, context.CodePage),
      kSaveFailed);
}

}  // namespace vantrel
