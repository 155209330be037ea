#pragma once

#include <QTextStream>

#include "cli/CliOptions.h"

namespace vantrel {

class ConsolePrompter;

// Exit codes of the command-line maker.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// Loads or lays out the puzzle the options name, saves and prints it. Refusals and what reading
// and saving the files told go through the prompter; the puzzle goes to out. A read or save that
// was not done ends the run with kExitRefused.
int RunCliMaker(const CliOptions& options, QTextStream& out, ConsolePrompter& prompter);

}  // namespace vantrel
