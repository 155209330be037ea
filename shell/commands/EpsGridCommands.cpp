/*
 * Exports the puzzle as two EPS files, a blank grid and its answer key, filled in from the
 * EpsTemplate template. ExportEpsGrid asks for one name and derives both paths with
 * MakeKeyFilePaths. WriteEpsGrid then fills the template for one path at a time.
 */
#include "shell/commands/EpsGridCommands.h"

#include "platform/FileDialogs.h"
#include "platform/Prompter.h"
#include "publish/formats/EpsGrid.h"
#include "publish/formats/KeyFileName.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"
#include "shell/commands/ExportFile.h"

namespace vantrel {
namespace {

const QString kSaveFailed = QStringLiteral(
    "There was an error saving the PostScript (EPS) file.  You may be out of disk space, or you "
    "may not be allowed to save things here.");

}  // namespace

void ExportEpsGrid(CommandContext& context) {
  // Called with rightToLeftToo false, unlike the Across Lite and applet saves.
  if (RefuseLanguageOptions(context, /*rightToLeftToo=*/false)) return;
  const QString chosen = context.Dialogs.ShowSaveDialog(
      QStringLiteral("Encapsulated PostScript files (*.eps)|*.eps|All files (*.*)|*.*"),
      QStringLiteral("Save PostScript file..."), QStringLiteral("eps"));
  if (chosen.isEmpty()) return;
  const KeyFilePaths paths = MakeKeyFilePaths(chosen, QStringLiteral("eps"));
  // The key is written even when the puzzle file failed. Each failure shows its own warning, and
  // the template is loaded once for each file.
  WriteEpsGrid(context, paths.Puzzle, false);
  WriteEpsGrid(context, paths.Key, true);
}

void WriteEpsGrid(CommandContext& context, const QString& path, bool answerKey) {
  context.Log.DebugWriteLog(QStringLiteral("Created an EPS file."));
  const std::optional<QByteArray> templateBytes =
      LoadExportTemplate(context, QStringLiteral("EpsTemplate"), kSaveFailed);
  // Without the template nothing is written to this path. The warning comes from
  // LoadExportTemplate.
  if (!templateBytes) return;
  WriteExportFile(
      context, path,
      BuildEpsGrid(context.Puzzle, context.Options, *templateBytes, answerKey, context.CodePage),
      kSaveFailed);
}

}  // namespace vantrel
