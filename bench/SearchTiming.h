#pragma once

namespace vantrel {

// Runs the generation driver's whole search, as the generation page does, on word lists of
// growing size, and prints one line per workload: "search <workload> <seconds> <attempts>".
// Then the search again as the program runs it, reading its settings from a settings file
// before every attempt: "search <workload> stored-settings <seconds> <attempts> <ratio>", where
// ratio is its processor time over that of the bare generator making the same layouts.
void PrintSearchTimes();

}  // namespace vantrel
