/*
 * Merges command outcomes by keeping the heavier status and appending every message, and shows a
 * result's messages through a prompter.
 */
#include "platform/CommandResult.h"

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
  // Ties keep the current status: adding Cancelled (1) to Refused (2) leaves Refused, while Failed
  // (3) replaces it.
  if (weight(other.Status) > weight(Status)) Status = other.Status;
  Messages.insert(Messages.end(), other.Messages.begin(), other.Messages.end());
}

const CommandResult& ShowMessages(const CommandResult& result, Prompter& prompter) {
  for (const CommandMessage& message : result.Messages) prompter.Tell(message.Text, message.Icon);
  return result;
}

}  // namespace vantrel
