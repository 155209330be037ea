#pragma once

#include <QString>
#include <vector>

#include "platform/Prompter.h"

namespace vantrel {

enum class CommandStatus {
  Done,       // did what was asked
  Refused,    // the input or the request was not acceptable; the last message says why
  Failed,     // a file could not be read or written, or a job not printed; a message says so
  Cancelled,  // the user chose nothing, or chose to do something else; there is nothing to tell
};

// What the user is to be told: a message box's text and icon.
struct CommandMessage {
  QString Text;
  PromptIcon Icon;

  friend bool operator==(const CommandMessage&, const CommandMessage&) = default;
};

// What reading, saving, exporting or printing came to. The command shows nothing itself: the
// window shows the messages in message boxes, the command-line maker prints them, and each
// chooses what to do next from the status. A command that succeeds may still have notices; one
// that writes several files has a message for each that failed.
struct CommandResult {
  CommandStatus Status = CommandStatus::Done;
  std::vector<CommandMessage> Messages;  // in the order the user is to see them

  static CommandResult Done() { return {}; }
  static CommandResult Cancelled() { return {CommandStatus::Cancelled, {}}; }
  static CommandResult Refused(const QString& warning) {
    return {CommandStatus::Refused, {{warning, PromptIcon::Warning}}};
  }
  static CommandResult Failed(const QString& warning) {
    return {CommandStatus::Failed, {{warning, PromptIcon::Warning}}};
  }

  bool Succeeded() const { return Status == CommandStatus::Done; }

  // Adds a message; the status stays.
  void Tell(const QString& text, PromptIcon icon) { Messages.push_back({text, icon}); }

  // Sets the status and adds the warning that explains it.
  void End(CommandStatus status, const QString& warning) {
    Status = status;
    Tell(warning, PromptIcon::Warning);
  }

  // Keeps the worse of the two outcomes and the messages of both.
  void Add(const CommandResult& other);
};

// Shows each message, in order, with a single OK button. Returns the result.
const CommandResult& ShowMessages(const CommandResult& result, Prompter& prompter);

}  // namespace vantrel
