#pragma once

namespace vantrel {

// Runs the generation driver's whole search, as the generation page does, on word lists of
// growing size, and prints one line per workload: "search <workload> <seconds> <attempts>".
void PrintSearchTimes();

}  // namespace vantrel
