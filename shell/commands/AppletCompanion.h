#pragma once

#include <QString>

#include "platform/CommandResult.h"
#include "shell/commands/CommandContext.h"
#include "shell/commands/ExportFormat.h"

namespace vantrel {

// The warning when a page that plays in the browser could not be saved; the applet page shares it.
QString InteractivePageSaveFailedText();

// After an applet page was written: the applet into its folder when none is there, and the
// first time ever (and only with a help opener, someone there to answer) the reminder that the
// applet must go onto the web server too, with the offer of help on it.
CommandResult WriteAppletBeside(CommandContext& context, const ExportChoices& choices,
                                const QString& pagePath);

}  // namespace vantrel
