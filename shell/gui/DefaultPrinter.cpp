#include "shell/gui/DefaultPrinter.h"

#include <QPrinterInfo>

namespace vantrel {

QString DefaultPrinterName() { return QPrinterInfo::defaultPrinter().printerName(); }

QString PrintingInfoText(const QString& printerName) {
  if (printerName.isEmpty()) {
    return QStringLiteral(
        "No default printer is currently set up on your computer.  Click Start, then Settings, "
        "then Printers to install one.");
  }
  return QStringLiteral("Documents will be printed to the system default printer, \"") +
         printerName + QStringLiteral(".\"");
}

}  // namespace vantrel
