#pragma once

#include <QObject>

namespace vantrel {

class MainForm;
struct CommandContext;

// Gives the links of the final page their commands: saving the puzzle and its word list, the
// web pages, printing, the other files and the answers on the clipboard.
class FinalCommands : public QObject {
 public:
  explicit FinalCommands(MainForm& form);

 private:
  // Runs a command on the puzzle as it stands at the click.
  template <typename Command>
  void Run(Command command);
  void SaveAcrossLiteText(CommandContext& context);

  MainForm& form_;
};

}  // namespace vantrel
