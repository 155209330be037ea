#pragma once

#include <QString>

#include "shell/commands/CommandContext.h"

namespace vantrel {

// SaveHTMLButton (answerKey false) and SaveHTMLKeyButton (answerKey true): asks for a name,
// writes the page and opens it in the browser.
void SavePrintablePage(CommandContext& context, bool answerKey);

// Writes the printable page or the answer-key page to path; reports a failure itself.
void WritePrintablePage(CommandContext& context, const QString& path, bool answerKey);

}  // namespace vantrel
