#include "platform/print/PrinterPrintSurface.h"

#include <QLocale>
#include <QPrinterInfo>

#include "platform/print/PrintSystem.h"

namespace vantrel {
namespace {

// Five device pixels make a clearly visible grid line at this resolution.
constexpr int kDotsPerInch = 600;

}  // namespace

PrinterPrintSurface::PrinterPrintSurface(const QPrinterInfo& printer)
    : PainterPrintSurface(printer_), printer_(printer, QPrinter::HighResolution) {
  printer_.setResolution(kDotsPerInch);
  // Qt would lay the page out on A4 whatever paper the printer holds.
  const QPageSize paper = printer.defaultPageSize();
  if (paper.isValid()) printer_.setPageSize(paper);
}

bool PrinterPrintSurface::SetJobName(const QString& name) {
  printer_.setDocName(name);
  return true;
}

bool PrinterPrintSurface::SetJobCopies(int copies) {
  printer_.setCopyCount(copies);
  return printer_.copyCount() == copies;
}

bool PrinterPrintSurface::Deliver(bool whole) {
  // Asked first: the print system's answer holds only until the next request to it.
  const bool refused = PrintSystemRefusedLastJob();
  return whole && !refused && printer_.printerState() != QPrinter::Error &&
         printer_.printerState() != QPrinter::Aborted;
}

std::unique_ptr<PrintSurface> OpenDefaultPrinter() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) return nullptr;
  return std::make_unique<PrinterPrintSurface>(printer);
}

QPageSize DefaultPaperSize() {
  const QPageSize printerPaper = QPrinterInfo::defaultPrinter().defaultPageSize();
  if (printerPaper.isValid()) return printerPaper;
  const QLocale::Territory territory = QLocale::system().territory();
  const bool letter = territory == QLocale::UnitedStates || territory == QLocale::Canada;
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

}  // namespace vantrel
