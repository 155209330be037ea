#pragma once

#include "shell/commands/CommandContext.h"

namespace vantrel {

// CopyAnswersLink: puts the puzzle's answer text on the clipboard and shows it.
void CopyAnswers(CommandContext& context);

// VerifyAnswersLink: compares answers someone copied to the clipboard with the puzzle's own.
// Returns whether they are correct.
bool VerifyAnswers(CommandContext& context);

}  // namespace vantrel
