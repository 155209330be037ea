#pragma once

#include <map>
#include <string>

namespace vantrel {

// Runs the generation driver's whole search, as the generation page does, on word lists of
// growing size, and prints one line per workload: "search <workload> <seconds> <attempts>".
// Then the search again as the program runs it, reading its settings from a settings file
// before every attempt: "search <workload> stored-settings <seconds> <attempts> <ratio>", where
// ratio is the processor time per attempt over the bare generator's, given per workload name
// in generatorSecondsPerAttempt.
void PrintSearchTimes(const std::map<std::string, double>& generatorSecondsPerAttempt);

}  // namespace vantrel
