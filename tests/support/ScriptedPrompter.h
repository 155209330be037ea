#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/Prompter.h"

namespace vantrel::testing {

// A Prompter that records every message and answers from a script. With the script empty it
// gives the default answer, so a test only scripts the questions it cares about.
class ScriptedPrompter : public Prompter {
 public:
  struct Call {
    QString Text;
    PromptIcon Icon;
    PromptButtons Buttons;
    PromptAnswer DefaultAnswer;
  };

  PromptAnswer Ask(const QString& text, PromptIcon icon, PromptButtons buttons,
                   PromptAnswer defaultAnswer) override {
    Calls.push_back({text, icon, buttons, defaultAnswer});
    if (WhenAsked) WhenAsked();
    if (Answers.empty()) return defaultAnswer;
    const PromptAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }

  // The texts shown so far, in order.
  std::vector<QString> Texts() const {
    std::vector<QString> texts;
    for (const Call& call : Calls) texts.push_back(call.Text);
    return texts;
  }

  std::deque<PromptAnswer> Answers;
  std::vector<Call> Calls;
  // Runs at every message, while it would be on screen.
  std::function<void()> WhenAsked;
};

}  // namespace vantrel::testing
