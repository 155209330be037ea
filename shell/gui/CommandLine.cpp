#include "shell/gui/CommandLine.h"

#include "files/InterchangeFileReader.h"
#include "platform/ShellText.h"

namespace vantrel {

namespace {

bool IsLogSwitch(const QString& argument) {
  return argument.compare(QLatin1StringView("/log"), Qt::CaseInsensitive) == 0 ||
         argument.compare(QLatin1StringView("--log"), Qt::CaseInsensitive) == 0;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine result;
  QStringList fileWords;
  for (const QString& argument : arguments) {
    if (IsLogSwitch(argument)) {
      result.LogSwitch = true;
    } else {
      fileWords.append(argument);
    }
  }
  const QString text = StripQuotes(fileWords.join(u' ').trimmed()).trimmed();
  const QString extension = text.right(3).toLower();
  if (extension == QLatin1StringView("vcw") || IsInterchangeFile(text)) {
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
