#pragma once

#include "platform/CommandResult.h"

namespace vantrel {

class MainForm;
struct CommandContext;

// The print tab's commands, with the check boxes and copies as they stand at the click: the
// jobs on the system's default printer, or into PDF files on the paper that printer takes (the
// locale's without one).
CommandResult PrintFromTab(MainForm& form, CommandContext& context);
CommandResult SavePdfFromTab(MainForm& form, CommandContext& context);

}  // namespace vantrel
