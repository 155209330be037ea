#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

class Prompter;

enum class CommandStatus {
  Done,
  Refused,    // the puzzle or the request cannot be served; nothing was written
  Failed,     // something could not be written or read
  Cancelled,  // the user chose nothing, or chose to do something else
};

// What a save, export or print command did, and the messages the user must read about it: one
// per file that failed, so an export that writes a puzzle and its answer key reports both.
struct CommandResult {
  CommandStatus Status = CommandStatus::Done;
  QStringList Messages;

  static CommandResult Done() { return {}; }
  static CommandResult Cancelled() { return {CommandStatus::Cancelled, {}}; }
  static CommandResult Refused(const QString& message) {
    return {CommandStatus::Refused, {message}};
  }
  static CommandResult Failed(const QString& message) { return {CommandStatus::Failed, {message}}; }

  // Keeps the worse of the two outcomes and the messages of both.
  void Add(const CommandResult& other);
};

// Every message of the result as a warning with an OK button. Returns the result.
const CommandResult& ShowCommandResult(Prompter& prompter, const CommandResult& result);

}  // namespace vantrel
