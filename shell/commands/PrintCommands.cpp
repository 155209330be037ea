/*
 * Prints the parts checked on the print tab, or saves them as PDF, as up to two jobs: the answer
 * key first and the puzzle second. Both entry points go through RunJobs, which opens one surface
 * per job through a callback. Printers and PDF files therefore share the job logic and differ only
 * in the failure texts they use. For PDF, one chosen name yields a puzzle path and a " (key)"
 * path, and both are checked for refusal before either file is written.
 */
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
// On Windows the printer is set up in the Printers control panel; the other text points to the
// system's printer settings instead.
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
const QString kLineDoesNotFit =
    QStringLiteral("The font size is too large for a line to fit on the page.");

// What a failed job says, and what it adds when the answer key went out before it.
struct JobTexts {
  QString Failed;
  QString KeyOnly;
};

const JobTexts kPrinterTexts{
    QStringLiteral("There was a problem printing the crossword."),
    QStringLiteral("  The answer key was printed, but the puzzle was not.")};
const JobTexts kPdfTexts{
    QStringLiteral("There was a problem saving the PDF file.  You may be out of disk space, or you "
                   "may not be allowed to save things here."),
    QStringLiteral("  The answer key was saved, but the puzzle was not.")};

// A missing printer and a line too wide for the page get fixed texts whatever the job is. Printed
// is listed only to complete the switch, because RunJob returns before calling this.
QString FailureText(PrintResult result, const JobTexts& texts) {
  switch (result) {
    case PrintResult::NoPrinter:
      return kNoPrinter;
    case PrintResult::LineDoesNotFit:
      return kLineDoesNotFit;
    case PrintResult::Printed:
    case PrintResult::Failed:
      break;
  }
  return texts.Failed;
}

CommandResult RunJob(CommandContext& context, const PrintRequest& request, const PrintParts& parts,
                     PrintSurface* surface, const JobTexts& texts, bool afterKey) {
  // PrintCharset picks the puzzle's own character set and otherwise falls back to the one in
  // force.
  const PrintSetup setup{request.Copies, request.ProgramName,
                         PrintCharset(context.Puzzle, request.ActiveCharset), context.CodePage};
  const PrintResult result = PrintPuzzle(surface, parts, setup, context.Puzzle, context.Options);
  if (result == PrintResult::Printed) return CommandResult::Done();
  // After a successful key job, a failed puzzle job adds KeyOnly; for PDF, for example, that reads
  // "There was a problem saving the PDF file. ...  The answer key was saved, but the puzzle was
  // not."
  return CommandResult::Failed(FailureText(result, texts) + (afterKey ? texts.KeyOnly : QString()));
}

PrintParts KeyParts(const PrintRequest& request) {
  // The leading true marks the answer-key job; its word bank is always off.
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
  // The key path is checked first, and a refused key leaves the puzzle path unchecked.
  if (HasKey(request)) refusal = RefusalToReplace(paths.Key);
  if (refusal.isEmpty() && HasPuzzle(request)) refusal = RefusalToReplace(paths.Puzzle);
  return refusal;
}

CommandResult RunJobs(CommandContext& context, const PrintRequest& request,
                      const OpenPrintJob& open, const JobTexts& texts) {
  const bool hasKey = HasKey(request);
  if (hasKey) {
    const CommandResult key =
        RunJob(context, request, KeyParts(request), open(true).get(), texts, false);
    // Any key result other than Done, including a failure, stops before the puzzle job starts.
    if (key.Status != CommandStatus::Done) return key;
  }
  // With no puzzle part checked, the key job alone, or no job at all, counts as Done.
  if (!HasPuzzle(request)) return CommandResult::Done();
  return RunJob(context, request, PuzzleParts(request), open(false).get(), texts, hasKey);
}

}  // namespace

CommandResult PrintSelectedParts(CommandContext& context, const PrintRequest& request,
                                 const OpenPrintJob& openPrinter) {
  return RunJobs(context, request, openPrinter, kPrinterTexts);
}

CommandResult SaveSelectedPartsAsPdf(CommandContext& context, const PrintRequest& request,
                                     const OpenPdfFile& openPdf) {
  // With nothing checked, no dialog is shown and the result is Cancelled; PrintSelectedParts has
  // no such check and returns Done.
  if (!HasKey(request) && !HasPuzzle(request)) return CommandResult::Cancelled();
  const QString chosen = context.Dialogs.ShowSaveDialog(
      QStringLiteral("PDF documents (*.pdf)|*.pdf|All files (*.*)|*.*"),
      QStringLiteral("Save PDF file..."), QStringLiteral("pdf"));
  if (chosen.isEmpty()) return CommandResult::Cancelled();
  // The PDF extension is passed, so both paths end in it.
  const KeyFilePaths paths = MakeKeyFilePaths(chosen, QStringLiteral("pdf"));
  // Both files are refused before either is written, so that nothing changes.
  if (const QString refusal = RefusedPdfFile(request, paths); !refusal.isEmpty()) {
    return CommandResult::Refused(refusal);
  }
  context.Log.DebugWriteLog(QStringLiteral("Saved the crossword as PDF files."));
  // The lambda captures paths by reference; this is fine because paths outlives RunJobs. It picks
  // the key path or the puzzle path for each job.
  return RunJobs(
      context, request,
      [&](bool answerKey) { return openPdf(answerKey ? paths.Key : paths.Puzzle); }, kPdfTexts);
}

}  // namespace vantrel
