#include "platform/print/PrintSystem.h"

#if VANTREL_WITH_CUPS
#include <cups/cups.h>
#endif

namespace vantrel {

bool PrintSystemRefusedLastJob() {
#if VANTREL_WITH_CUPS
  // Qt's print engine submits the document through this thread's CUPS connection, whose status
  // stays readable until the next request.
  return cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST;
#else
  // Elsewhere the printer's own state is all there is to ask.
  return false;
#endif
}

}  // namespace vantrel
