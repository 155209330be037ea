/*
 * Runs one export row from the table through the steps every format shares: refusal, optional
 * question, save dialog, then the write. RunExport is the interactive path and WriteExport the
 * direct one, and both end in WriteFile. WriteFile logs, loads the row's template if it names one,
 * builds the bytes, saves them atomically and then runs the row's after-write step. For a
 * key-companion row, one chosen name yields two paths and WriteFile runs twice, once for the
 * puzzle and once for the answer key. Every outcome is returned as a CommandResult rather than
 * shown.
 */
#include "shell/commands/ExportCommand.h"

#include <optional>

#include "platform/AtomicFile.h"
#include "platform/FileDialogs.h"
#include "publish/formats/KeyFileName.h"
#include "publish/formats/Template.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"

namespace vantrel {
namespace {

// The web pages share one dialog: their extension setting first, html and htm too.
SaveDialogText DialogOf(const ExportFormat& format, const Settings& options) {
  // A row with its own filter keeps it; only the web page rows leave the filter empty. Their
  // extension setting is then placed first, so the dialog's first pattern matches it.
  if (!format.Dialog.Filter.isEmpty()) return format.Dialog;
  const QString& extension = options.HtmlFileExtension;
  return {QStringLiteral("Web pages (*.") + extension + QStringLiteral(")|*.") + extension +
              QStringLiteral(";*.html;*.htm|All files (*.*)|*.*"),
          QStringLiteral("Save web page..."), extension};
}

bool WithAnswers(const ExportFormat& format, const ExportChoices& choices) {
  // An explicit choice wins either way. When it is unset, the row's AnswersByDefault decides, and
  // a row without one means no answers.
  if (choices.WithAnswers) return *choices.WithAnswers;
  // The emptiness check comes first because calling an empty std::function throws
  // std::bad_function_call.
  return format.AnswersByDefault && format.AnswersByDefault();
}

// The log line comes first, so the log shows the attempt even when the template is missing.
CommandResult WriteFile(CommandContext& context, const ExportFormat& format,
                        const ExportChoices& choices, const QString& path, bool answerKey) {
  if (!format.LogLine.isEmpty()) context.Log.DebugWriteLog(format.LogLine);
  QByteArray templateBytes;
  if (!format.TemplateName.isEmpty()) {
    const std::optional<QByteArray> loaded =
        LoadTemplate(format.TemplateName, context.TemplateFolder);
    // A template that cannot be read fails with the save message, since no file is written.
    if (!loaded) return CommandResult::Failed(format.SaveFailure);
    templateBytes = *loaded;
  }
  const std::optional<QByteArray> bytes =
      format.Build(ExportInput{context, choices, templateBytes, answerKey});
  if (!bytes) return CommandResult::Failed(format.BuildFailure);
  const SaveResult saved = WriteFileAtomically(path, *bytes);
  // The result supplies its own text for a refused target; otherwise the format's save message is
  // used.
  if (!saved) return CommandResult::Failed(saved.FailureMessage(format.SaveFailure));
  // The after-write step's result replaces Done, so its failure reaches the caller even though the
  // file itself was saved.
  if (format.AfterWrite) return format.AfterWrite(context, choices, path);
  return CommandResult::Done();
}

}  // namespace

CommandResult RunExport(CommandContext& context, ExportKind kind, const ExportChoices& choices) {
  const ExportFormat& format = ExportFormatOf(kind);
  // Refusals come before the question and the dialog, so a refused puzzle never asks for a name.
  if (format.Refusal) {
    if (const std::optional<QString> refusal = format.Refusal(context, choices)) {
      return CommandResult::Refused(*refusal);
    }
  }
  // A false answer returns Cancelled rather than Refused, so the caller has no message to show.
  if (format.Proceed && !format.Proceed(context, choices)) return CommandResult::Cancelled();
  const SaveDialogText dialog = DialogOf(format, context.Options);
  const QString chosen =
      context.Dialogs.ShowSaveDialog(dialog.Filter, dialog.Title, dialog.Extension);
  // An empty path means the user dismissed the dialog.
  if (chosen.isEmpty()) return CommandResult::Cancelled();
  if (format.KeyCompanion) {
    const KeyFilePaths paths = MakeKeyFilePaths(chosen, dialog.Extension);
    // Both files are tried, and each failure is reported.
    CommandResult result = WriteFile(context, format, choices, paths.Puzzle, false);
    // The key is written even when the puzzle file failed, and Add merges the key's result into
    // the puzzle's.
    result.Add(WriteFile(context, format, choices, paths.Key, true));
    return result;
  }
  const CommandResult result =
      WriteFile(context, format, choices, chosen, WithAnswers(format, choices));
  // Only rows without a key companion reach this line; in the table, the web pages are the only
  // rows that open in the browser.
  if (format.OpensInBrowser) context.Shell.OpenWithShell(chosen);
  return result;
}

CommandResult WriteExport(CommandContext& context, ExportKind kind, const QString& path,
                          const ExportChoices& choices) {
  const ExportFormat& format = ExportFormatOf(kind);
  // This skips the refusal, the question, the dialog, the companion and the browser, and writes
  // exactly one file.
  return WriteFile(context, format, choices, path, WithAnswers(format, choices));
}

}  // namespace vantrel
