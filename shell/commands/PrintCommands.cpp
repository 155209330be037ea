#include "shell/commands/PrintCommands.h"

#include "platform/AtomicFile.h"
#include "platform/FileDialogs.h"
#include "platform/PrintSurface.h"
#include "publish/formats/KeyFileName.h"
#include "publish/print/PrintPuzzle.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"

namespace vantrel {
namespace {

#ifdef Q_OS_WIN
const QString kNoPrinter = QStringLiteral(
    "VantrelCrossword could not find a printer to use.  To set up a printer, open the Printers "
    "control panel.  VantrelCrossword will print to the printer that you choose as the default "
    "printer.");
#else
const QString kNoPrinter = QStringLiteral(
    "VantrelCrossword could not find a printer to use.  To set up a printer, open the system's "
    "printer settings.  VantrelCrossword will print to the printer that you choose as the "
    "default printer.");
#endif
const QString kPrintFailed = QStringLiteral("There was a problem printing the crossword.");
const QString kPdfFailed = QStringLiteral(
    "There was a problem saving the PDF file.  You may be out of disk space, or you may not be "
    "allowed to save things here.");

CommandResult RunJob(CommandContext& context, const PrintRequest& request, const PrintParts& parts,
                     PrintSurface* surface, const QString& failureMessage) {
  const PrintSetup setup{request.Copies, request.ProgramName,
                         PrintCharset(context.Puzzle, request.ActiveCharset), context.CodePage};
  switch (PrintPuzzle(surface, parts, setup, context.Puzzle, context.Options)) {
    case PrintResult::Printed:
      return CommandResult::Done();
    case PrintResult::NoPrinter:
      return CommandResult::Failed(kNoPrinter);
    case PrintResult::Failed:
      break;
  }
  return CommandResult::Failed(failureMessage);
}

PrintParts KeyParts(const PrintRequest& request) {
  return {true, request.KeyGrid, false, request.KeyClues};
}

PrintParts PuzzleParts(const PrintRequest& request) {
  return {false, request.EmptyGrid, request.WordBank, request.Clues};
}

bool HasKey(const PrintRequest& request) { return request.KeyGrid || request.KeyClues; }

bool HasPuzzle(const PrintRequest& request) {
  return request.EmptyGrid || request.WordBank || request.Clues;
}

// The refusal of the first file of the jobs that would replace something that is not a file;
// empty when they may all be saved.
QString RefusedPdfFile(const PrintRequest& request, const KeyFilePaths& paths) {
  QString refusal;
  if (HasKey(request)) refusal = RefusalToReplace(paths.Key);
  if (refusal.isEmpty() && HasPuzzle(request)) refusal = RefusalToReplace(paths.Puzzle);
  return refusal;
}

CommandResult RunJobs(CommandContext& context, const PrintRequest& request,
                      const OpenPrintJob& open, const QString& failureMessage) {
  if (HasKey(request)) {
    const CommandResult key =
        RunJob(context, request, KeyParts(request), open(true).get(), failureMessage);
    if (key.Status != CommandStatus::Done) return key;
  }
  if (!HasPuzzle(request)) return CommandResult::Done();
  return RunJob(context, request, PuzzleParts(request), open(false).get(), failureMessage);
}

}  // namespace

CommandResult PrintSelectedParts(CommandContext& context, const PrintRequest& request,
                                 const OpenPrintJob& openPrinter) {
  return RunJobs(context, request, openPrinter, kPrintFailed);
}

CommandResult SaveSelectedPartsAsPdf(CommandContext& context, const PrintRequest& request,
                                     const OpenPdfFile& openPdf) {
  if (!HasKey(request) && !HasPuzzle(request)) return CommandResult::Cancelled();
  const QString chosen = context.Dialogs.ShowSaveDialog(
      QStringLiteral("PDF documents (*.pdf)|*.pdf|All files (*.*)|*.*"),
      QStringLiteral("Save PDF file..."), QStringLiteral("pdf"));
  if (chosen.isEmpty()) return CommandResult::Cancelled();
  const KeyFilePaths paths = MakeKeyFilePaths(chosen, QStringLiteral("pdf"));
  // Both files are refused before either is written, so that nothing changes.
  if (const QString refusal = RefusedPdfFile(request, paths); !refusal.isEmpty()) {
    return CommandResult::Refused(refusal);
  }
  context.Log.DebugWriteLog(QStringLiteral("Saved the crossword as PDF files."));
  return RunJobs(
      context, request,
      [&](bool answerKey) { return openPdf(answerKey ? paths.Key : paths.Puzzle); }, kPdfFailed);
}

}  // namespace vantrel
