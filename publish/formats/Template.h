#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace vantrel {

// The bytes of a template: a file in templateFolder named name with any extension or none
// (the first one in name order), else the built-in resource of that name (compared without
// regard to case). Empty when neither can be read. The applet class is fetched this way too.
std::optional<QByteArray> LoadTemplateBytes(const QString& name, const QString& templateFolder);

// The template's text, decoded from the ANSI code page the exports write it back in, so that
// the template reaches the output byte for byte.
std::optional<QString> LoadTemplate(const QString& name, const QString& templateFolder,
                                    int codePage);

struct TemplateValue {
  QString Token;
  QString Value;
};

// Replaces every occurrence of each token in the template text, one token after the other.
// Only the template's own text is searched: a value that happens to contain a later token
// (a clue mentioning "DownClues") is inserted as it is.
QString FillTemplate(const QString& templateText, const std::vector<TemplateValue>& values);

}  // namespace vantrel
