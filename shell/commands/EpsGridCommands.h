#pragma once

#include <QString>

#include "shell/commands/CommandContext.h"

namespace vantrel {

// ExportEPSButton: refuses puzzles made with letter pairs, asks for a name and writes the empty
// grid there and the answer key beside it under the " (key)" name.
void ExportEpsGrid(CommandContext& context);

// Writes the empty grid or the answer key to path; reports a failure itself.
void WriteEpsGrid(CommandContext& context, const QString& path, bool answerKey);

}  // namespace vantrel
