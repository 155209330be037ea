#pragma once

namespace vantrel {

// Whether the interactive pages let the solver reveal answers: the store's "Java disable
// cheating" is off or missing. Read at each save rather than kept in memory, so the Options
// dialog's "Do not allow cheating" applies to the very next page.
bool SolvingAllowed();

}  // namespace vantrel
