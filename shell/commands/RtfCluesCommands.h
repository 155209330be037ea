#pragma once

#include <QString>

#include "shell/commands/CommandContext.h"

namespace vantrel {

// ExportRTFButton: asks for a name and writes the clue list there and the answer key beside it
// under the " (key)" name.
void ExportRtfClues(CommandContext& context);

// Writes the clue list or the answer key to path; reports a failure itself.
void WriteRtfClues(CommandContext& context, const QString& path, bool answerKey);

}  // namespace vantrel
