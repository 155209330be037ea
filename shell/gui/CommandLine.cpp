#include "shell/gui/CommandLine.h"

#include "platform/ShellText.h"

namespace vantrel {

CommandLine ParseCommandLine(const QString& argumentText) {
  CommandLine result;
  QString text = StripQuotes(argumentText.trimmed()).trimmed();
  if (text.isEmpty()) return result;
  const QString logSwitch = QStringLiteral("/log");
  if (text.contains(logSwitch, Qt::CaseInsensitive)) {
    text.remove(logSwitch, Qt::CaseInsensitive);
    result.LogSwitch = true;
  }
  const QString extension = text.right(3).toLower();
  if (extension == QLatin1StringView("vcw")) {
    result.Kind = CommandLine::FileKind::Crossword;
  } else if (extension == QLatin1StringView("vwl")) {
    result.Kind = CommandLine::FileKind::WordList;
  } else {
    return result;
  }
  result.FilePath = text;
  return result;
}

}  // namespace vantrel
