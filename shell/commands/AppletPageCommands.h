#pragma once

#include <QString>
#include <functional>

#include "shell/commands/CommandContext.h"

namespace vantrel {

// Shows a page of the program's help by its topic number.
using HelpTopicOpener = std::function<void(int topic)>;

// SaveAppletHTMLButton: refuses puzzles the applet cannot show (right to left, letter pairs),
// asks for a name, writes the page with the applet beside it, solvable unless the user forbade
// revealing answers, and opens it in the browser.
void SaveAppletPage(CommandContext& context, const HelpTopicOpener& openHelpTopic);

// Writes the applet page to path and the applet into its folder when none is there; reports a
// failure itself. The first time a user saves an applet page it says that the applet must go
// onto the web server too and offers the help on it; without a help opener (nobody there to
// answer) it asks nothing.
void WriteAppletPage(CommandContext& context, const QString& path, bool solvingAllowed,
                     const HelpTopicOpener& openHelpTopic);

}  // namespace vantrel
