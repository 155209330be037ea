#pragma once

#include <QTextStream>

#include "platform/Prompter.h"

namespace vantrel {

// Messages of the command-line maker go to standard error, one line each; questions take their
// default answer, since nobody is there to answer them.
class ConsolePrompter : public Prompter {
 public:
  PromptAnswer Ask(const QString& text, PromptIcon icon, PromptButtons buttons,
                   PromptAnswer defaultAnswer) override {
    QTextStream err(stderr);
    QString line = text;
    line.replace(QStringLiteral("\r\n\r\n"), QStringLiteral("  "));
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    err << line.trimmed() << Qt::endl;
    // A warning with a question (such as whether to save a large puzzle all the same) is
    // answered by its default and is no failure; a warning with OK alone reports one.
    if (icon == PromptIcon::Warning && buttons == PromptButtons::Ok) ++WarningCount;
    return defaultAnswer;
  }

  // Warnings that reported a refusal or a failure.
  int WarningCount = 0;
};

}  // namespace vantrel
