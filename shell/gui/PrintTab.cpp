/*
 * Builds a print request from the Final page's boxes and hands it to the print commands with a
 * factory for the output: the default printer for printing, a PDF file for each path asked for
 * when saving. The request is read at each click, so a change to the boxes counts from the next
 * job on.
 */
#include "shell/gui/PrintTab.h"

#include <QCheckBox>

#include "controls/VantrelSpin.h"
#include "platform/print/PdfPrintSurface.h"
#include "platform/print/PrinterPrintSurface.h"
#include "shell/branding/LoadBranding.h"
#include "shell/commands/PrintCommands.h"
#include "shell/gui/MainForm.h"
#include "shell/gui/pages/FinalPage.h"

namespace vantrel {
namespace {

// Besides the five part boxes and the copies count, it takes the program title from the branding
// and the character set in force from the session.
PrintRequest ReadPrintTab(MainForm& form) {
  const FinalPage& page = *form.Pages().Final;
  PrintRequest request;
  request.KeyGrid = page.PrintKeyGridCheck->isChecked();
  request.KeyClues = page.PrintKeyCluesCheck->isChecked();
  request.EmptyGrid = page.PrintEmptyGridCheck->isChecked();
  request.WordBank = page.PrintWordBankCheck->isChecked();
  request.Clues = page.PrintCluesCheck->isChecked();
  request.Copies = page.PrintCopiesBox->Value();
  request.ProgramName = ApplicationTitle(form.Services().Brand);
  request.ActiveCharset = form.Session().CodePages.ActiveCodePage;
  return request;
}

}  // namespace

CommandResult PrintFromTab(MainForm& form, CommandContext& context) {
  // The lambda ignores its bool argument and opens the default printer whenever it is called.
  return PrintSelectedParts(context, ReadPrintTab(form), [](bool) { return OpenDefaultPrinter(); });
}

CommandResult SavePdfFromTab(MainForm& form, CommandContext& context) {
  // Read once here so that every PDF file of one save takes the same paper.
  const QPageSize paper = DefaultPaperSize();
  return SaveSelectedPartsAsPdf(context, ReadPrintTab(form), [&](const QString& path) {
    return std::make_unique<PdfPrintSurface>(path, paper);
  });
}

}  // namespace vantrel
