#pragma once

#include <QString>

#include "shell/commands/CommandContext.h"

namespace vantrel {

class TextMeasurer;

// ExportWMFButton: asks for a name and writes the empty grid there and the answer key beside it
// under the " (key)" name. The texts are set with the character set fontCharset (the one the
// main window shows the puzzle in) and placed with measurer.
void ExportWmfGrid(CommandContext& context, int fontCharset, const TextMeasurer& measurer);

// Writes the empty grid or the answer key to path; reports a failure itself.
void WriteWmfGrid(CommandContext& context, int fontCharset, const TextMeasurer& measurer,
                  const QString& path, bool answerKey);

}  // namespace vantrel
