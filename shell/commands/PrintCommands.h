#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/CommandResult.h"
#include "shell/commands/CommandContext.h"

namespace vantrel {

class PrintSurface;

// What the print tab asks for: the parts of the answer key and of the puzzle, and the copies.
struct PrintRequest {
  bool KeyGrid = true;
  bool KeyClues = false;
  bool EmptyGrid = true;
  bool WordBank = false;
  bool Clues = true;
  int Copies = 1;
  QString ProgramName;    // names the jobs of a puzzle without a title
  int ActiveCharset = 0;  // the character set in force, for a puzzle without its own
};

// A surface for the next job, the answer key's or the puzzle's; none when there is no printer.
using OpenPrintJob = std::function<std::unique_ptr<PrintSurface>(bool answerKey)>;
// A surface that prints into the PDF file at path.
using OpenPdfFile = std::function<std::unique_ptr<PrintSurface>(const QString& path)>;

// PrintSelectedButton: the answer-key job, then, unless it failed, the puzzle job; jobs with
// nothing checked are left out. The caller shows the message of a failure.
CommandResult PrintSelectedParts(CommandContext& context, const PrintRequest& request,
                                 const OpenPrintJob& openPrinter);

// "Save as PDF...": asks for a name and writes the same two jobs as files, the puzzle under the
// name chosen and the answer key beside it under the " (key)" name.
CommandResult SaveSelectedPartsAsPdf(CommandContext& context, const PrintRequest& request,
                                     const OpenPdfFile& openPdf);

}  // namespace vantrel
