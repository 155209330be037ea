#pragma once

#include <QString>

#include "shell/commands/CommandContext.h"

namespace vantrel {

// SaveDHTMLButton: refuses puzzles the page cannot show (right to left, letter pairs), asks for
// a name, writes the page, with the answers unless the user forbade revealing them, and opens
// it in the browser.
void SaveInteractivePage(CommandContext& context);

// The warning when a page that plays in the browser could not be saved; the applet page shares it.
QString InteractivePageSaveFailedText();

// Writes the interactive page to path; reports a failure itself.
void WriteInteractivePage(CommandContext& context, const QString& path, bool includeAnswers);

}  // namespace vantrel
