#pragma once

#include <QObject>

#include "platform/CommandResult.h"
#include "shell/commands/ExportFormat.h"

namespace vantrel {

class MainForm;
class VantrelLink;
struct CommandContext;

// Gives the links of the final page their commands: saving the puzzle and its word list, the
// web pages, printing, the other files and the answers on the clipboard.
class FinalCommands : public QObject {
 public:
  explicit FinalCommands(MainForm& form);

 private:
  // Runs a command on the puzzle as it stands at the click and shows what came of it.
  template <typename Command>
  void Run(Command command);
  void ConnectExport(VantrelLink* link, ExportKind kind, std::optional<bool> withAnswers = {});
  ExportChoices Choices(std::optional<bool> withAnswers);

  MainForm& form_;
};

}  // namespace vantrel
