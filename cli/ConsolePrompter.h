#pragma once

#include <QTextStream>

#include "platform/Prompter.h"

namespace vantrel {

// Messages of the command-line maker go to standard error, one line each; questions take their
// default answer, since nobody is there to answer them.
class ConsolePrompter : public Prompter {
 public:
  PromptAnswer Ask(const QString& text, PromptIcon, PromptButtons,
                   PromptAnswer defaultAnswer) override {
    QTextStream err(stderr);
    QString line = text;
    line.replace(QStringLiteral("\r\n\r\n"), QStringLiteral("  "));
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    err << line.trimmed() << Qt::endl;
    return defaultAnswer;
  }
};

}  // namespace vantrel
