#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "shell/commands/CommandContext.h"

namespace vantrel {

// The template of an export, or, when it cannot be read, nothing after the export's own failure
// message: the user learns that nothing was saved either way.
std::optional<QByteArray> LoadExportTemplate(CommandContext& context, const QString& name,
                                             const QString& failureMessage);

// Saves the whole file or nothing (an earlier file stays as it was); a failure shows the
// export's message as a warning, a refused target the refusal. Returns whether the file was
// saved.
bool WriteExportFile(CommandContext& context, const QString& path, const QByteArray& bytes,
                     const QString& failureMessage);

// Exports that cannot show letter pairs (nor, with rightToLeftToo, right-to-left words) show the
// language options warning for a puzzle that uses them. Returns whether the export is refused.
bool RefuseLanguageOptions(CommandContext& context, bool rightToLeftToo);

// The save dialog shared by the web pages: their extension setting first, html and htm too.
QString AskWebPagePath(CommandContext& context);

}  // namespace vantrel
