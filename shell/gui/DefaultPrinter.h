#pragma once

#include <QString>

namespace vantrel {

// The name of the system's default printer; empty when there is none or it has no name.
QString DefaultPrinterName();

// What the print tab says about where documents go.
QString PrintingInfoText(const QString& printerName);

}  // namespace vantrel
