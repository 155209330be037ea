#pragma once

#include <QString>

#include "shell/commands/CommandContext.h"

namespace vantrel {

enum class AcrossLiteOutcome {
  Saved,
  Cancelled,       // no file name chosen
  Refused,         // letter pairs or right to left: the language warning was shown
  Failed,          // the file could not be written: the failure was shown
  RegenerateAt39,  // the user wants a smaller puzzle: make a new one at 39 x 39, save nothing
};

// SaveAcrossLiteTextButton. Regenerating is the wizard's part: on RegenerateAt39 it sets the
// grid size and returns to the generation step.
AcrossLiteOutcome SaveAcrossLiteText(CommandContext& context);

// Writes the Across Lite text to path; reports a failure itself.
bool WriteAcrossLiteText(CommandContext& context, const QString& path);

}  // namespace vantrel
