#pragma once

#include <QPageSize>
#include <QPrinter>
#include <memory>

#include "platform/print/PainterPrintSurface.h"

class QPrinterInfo;

namespace vantrel {

// Prints on a printer of the system, on the paper it takes by default.
class PrinterPrintSurface : public PainterPrintSurface {
 public:
  explicit PrinterPrintSurface(const QPrinterInfo& printer);
  ~PrinterPrintSurface() override { StopPainting(); }

 protected:
  bool SetJobName(const QString& name) override;
  bool SetJobCopies(int copies) override;
  bool Deliver(bool whole) override;

 private:
  QPrinter printer_;
};

// A surface for the next job on the system's default printer; none when there is no printer, no
// default printer or no print system to ask.
std::unique_ptr<PrintSurface> OpenDefaultPrinter();

// The paper documents are laid out on: the default printer's, or without one the locale's
// (Letter in the United States and Canada, A4 elsewhere).
QPageSize DefaultPaperSize();

}  // namespace vantrel
