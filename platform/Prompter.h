#pragma once

#include <QString>

namespace vantrel {

// The icon of a message box. Information is for refused input and notices, Warning (shown as an
// exclamation mark) for warnings and failures, Question for questions.
enum class PromptIcon { Information, Warning, Question };

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class PromptAnswer { Ok, Cancel, Yes, No };

// Every message the program shows goes through a Prompter: the program gets modal message boxes
// captioned with the application title, tests get a scripted fake that records each call.
class Prompter {
 public:
  virtual ~Prompter() = default;

  // Shows the text and waits for an answer. defaultAnswer is the button that Enter presses;
  // questions that could lose work pass Cancel.
  virtual PromptAnswer Ask(const QString& text, PromptIcon icon, PromptButtons buttons,
                           PromptAnswer defaultAnswer) = 0;

  // A message with a single OK button.
  void Tell(const QString& text, PromptIcon icon) {
    Ask(text, icon, PromptButtons::Ok, PromptAnswer::Ok);
  }
};

}  // namespace vantrel
