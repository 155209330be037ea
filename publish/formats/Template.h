#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace vantrel {

// The bytes of a template: a file in templateFolder named name with any extension or none
// (the first one in name order), else the built-in resource of that name (compared without
// regard to case). Empty when neither can be read. The applet class is fetched this way too.
// Templates stay bytes: whatever character set a user's template is written in, its own text
// reaches the output unchanged.
std::optional<QByteArray> LoadTemplate(const QString& name, const QString& templateFolder);

// A token (ASCII) and the bytes that replace it, already in the output's encoding.
struct TemplateValue {
  QByteArray Token;
  QByteArray Value;
};

// Replaces every occurrence of each token in the template's bytes, one token after the other.
// Only the template's own bytes are searched: a value that happens to contain a later token
// (a clue mentioning "DownClues") is inserted as it is.
QByteArray FillTemplate(const QByteArray& templateBytes, const std::vector<TemplateValue>& values);

}  // namespace vantrel
