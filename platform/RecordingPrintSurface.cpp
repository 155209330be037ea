/*
 * Records each requested operation with the state in force at that moment, and filters the
 * accepted ones by kind.
 */
#include "platform/RecordingPrintSurface.h"

namespace vantrel {

bool RecordingPrintSurface::Perform(const PrintOperation& operation) {
  const bool refused = Refuse && Refuse(operation);
  Entries.push_back(
      {operation, CurrentX(), CurrentY(), Font(), ForeColor(), DrawWidth(), page_, refused});
  // Only an accepted new page moves the count on, so the new-page entry itself carries the page it
  // ends.
  if (!refused && operation.Op == PrintOperation::NewPage) ++page_;
  return !refused;
}

std::vector<RecordingPrintSurface::Entry> RecordingPrintSurface::Operations(
    PrintOperation::Kind kind) const {
  std::vector<Entry> found;
  for (const Entry& entry : Entries) {
    if (entry.Operation.Op == kind && !entry.Refused) found.push_back(entry);
  }
  return found;
}

}  // namespace vantrel
