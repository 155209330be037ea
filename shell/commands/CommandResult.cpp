/*
 * Combines the outcomes of several writes into one result and shows its messages as warnings.
 */
#include "shell/commands/CommandResult.h"

#include "platform/Prompter.h"

namespace vantrel {

void CommandResult::Add(const CommandResult& other) {
  // A failure outweighs a refusal, which outweighs a cancel or success.
  const auto weight = [](CommandStatus status) {
    switch (status) {
      case CommandStatus::Failed:
        return 3;
      case CommandStatus::Refused:
        return 2;
      case CommandStatus::Cancelled:
        return 1;
      case CommandStatus::Done:
        break;
    }
    return 0;
  };
  // Example: Done with Refused gives Refused, Refused with Failed gives Failed, and Cancelled with
  // Done stays Cancelled. On a tie the current status is kept.
  if (weight(other.Status) > weight(Status)) Status = other.Status;
  // Messages are appended in order, including those of a result whose status lost.
  Messages += other.Messages;
}

const CommandResult& ShowCommandResult(Prompter& prompter, const CommandResult& result) {
  // Each message is a warning box of its own, shown one after another. An empty list shows
  // nothing.
  for (const QString& message : result.Messages) prompter.Tell(message, PromptIcon::Warning);
  return result;
}

}  // namespace vantrel
