/*
 * Finds the system default printer through QPrinterInfo and phrases the print tab's note about it.
 * When there is no printer, the note gives a platform-specific hint on installing one.
 */
#include "shell/gui/DefaultPrinter.h"

#include <QPrinterInfo>

namespace vantrel {

QString DefaultPrinterName() { return QPrinterInfo::defaultPrinter().printerName(); }

QString PrintingInfoText(const QString& printerName) {
  // An empty name stands for no default printer, as DefaultPrinterName returns for none.
  if (printerName.isEmpty()) {
#ifdef Q_OS_WIN
    return QStringLiteral(
        "No default printer is currently set up on your computer.  Click Start, then Settings, "
        "then Printers to install one.");
#else
    return QStringLiteral(
        "No default printer is currently set up on your computer.  Open the system's printer "
        "settings to install one.");
#endif
  }
  // The full stop goes inside the closing quote.
  return QStringLiteral("Documents will be printed to the system default printer, \"") +
         printerName + QStringLiteral(".\"");
}

}  // namespace vantrel
