#pragma once

#include <QString>

#include "platform/CommandResult.h"
#include "shell/commands/CommandContext.h"
#include "shell/commands/ExportFormat.h"

namespace vantrel {

// An export as its link on the final page runs it: the format's refusals and question, the save
// dialog, then the file, with its " (key)" companion when the format has one, and a web page
// opened in the browser (even after a failure, so the user sees what the path holds now). The
// messages are the caller's to show.
CommandResult RunExport(CommandContext& context, ExportKind kind,
                        const ExportChoices& choices = {});

// Writes one file of the format to path, without refusals or dialog: with the answers when the
// choices ask for them (or, for a playable page left open, when the stored setting allows).
CommandResult WriteExport(CommandContext& context, ExportKind kind, const QString& path,
                          const ExportChoices& choices = {});

}  // namespace vantrel
