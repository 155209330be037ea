#pragma once

#include <QString>
#include <vector>

#include "platform/Prompter.h"

namespace vantrel {

enum class FileStatus {
  Done,       // did what was asked
  Refused,    // the input was not acceptable; the last message says why
  Failed,     // the file could not be read or written; the last message says so
  Cancelled,  // the user cancelled; there is nothing to tell
};

// What the user is to be told: a message box's text and icon.
struct FileMessage {
  QString Text;
  PromptIcon Icon;

  friend bool operator==(const FileMessage&, const FileMessage&) = default;
};

// What a command that reads, saves or exports a file came to. The command shows nothing itself:
// the window shows the messages in message boxes, the command-line maker prints them, and each
// chooses what to do next from the status. A command that succeeds may still have notices.
struct FileResult {
  FileStatus Status = FileStatus::Done;
  std::vector<FileMessage> Messages;  // in the order the user is to see them

  static FileResult Ending(FileStatus status, const QString& warning) {
    FileResult result;
    result.End(status, warning);
    return result;
  }

  bool Succeeded() const { return Status == FileStatus::Done; }

  // Adds a message; the status stays.
  void Tell(const QString& text, PromptIcon icon) { Messages.push_back({text, icon}); }

  // Sets the status and adds the warning that explains it.
  void End(FileStatus status, const QString& warning) {
    Status = status;
    Tell(warning, PromptIcon::Warning);
  }
};

// Shows each message, in order, with a single OK button.
inline void ShowMessages(const FileResult& result, Prompter& prompter) {
  for (const FileMessage& message : result.Messages) prompter.Tell(message.Text, message.Icon);
}

}  // namespace vantrel
