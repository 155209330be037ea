/*
 * Turns the program's arguments into what to do at start. Help and version requests are answered
 * by matching whole arguments. The remaining arguments are split into the log switch and words
 * that are rejoined into one path. The path's kind is chosen from its last three letters or by the
 * interchange-file check.
 */
#include "shell/gui/CommandLine.h"

#include <algorithm>
#include <initializer_list>

#include "Version.h"
#include "files/InterchangeFileReader.h"
#include "platform/ShellText.h"

namespace vantrel {

namespace {

// Compared case-insensitively, so "/LOG" and "--Log" count too, but only as whole arguments.
bool IsLogSwitch(const QString& argument) {
  return argument.compare(QLatin1StringView("/log"), Qt::CaseInsensitive) == 0 ||
         argument.compare(QLatin1StringView("--log"), Qt::CaseInsensitive) == 0;
}

// An exact, case-sensitive match of whole arguments: "--HELP" or "--help=1" match nothing.
bool IsAnyOf(const QStringList& arguments, std::initializer_list<QLatin1StringView> names) {
  return std::any_of(arguments.begin(), arguments.end(), [&](const QString& argument) {
    return std::find(names.begin(), names.end(), argument) != names.end();
  });
}

}  // namespace

QString CommandLineInformation(const QStringList& arguments) {
  // Help is tested first, so with both flags given only the help is printed.
  if (IsAnyOf(arguments, {QLatin1StringView("--help"), QLatin1StringView("-h")})) {
    return QStringLiteral(
        "Usage: VantrelCrossword [--log] [FILE]\n"
        "\n"
        "Makes crossword puzzles from lists of words and clues, with a wizard that leads from\n"
        "the word list to the printed or published puzzle.\n"
        "\n"
        "FILE is a saved crossword (.vcw), which opens on the finished puzzle, or a word list\n"
        "(.vwl or .txt), which opens on the word list page.\n"
        "\n"
        "Options:\n"
        "  --log       Writes a diagnostic log into $XDG_STATE_HOME/VantrelCrossword/\n"
        "              (~/.local/state/VantrelCrossword/ by default); /log works too.\n"
        "  --help      Shows this help.\n"
        "  --version   Shows the program's version.\n"
        "\n"
        "vantrelcrossword-cli lays out and publishes puzzles without a window.\n");
  }
  if (IsAnyOf(arguments, {QLatin1StringView("--version")})) {
    return QStringLiteral("VantrelCrossword %1\n").arg(QLatin1StringView(VersionText));
  }
  // An empty result tells the caller to go on and open the window.
  return QString();
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine result;
  QStringList fileWords;
  // Every argument that is not the log switch belongs to the path, whatever its position, because
  // a shell may split an unquoted path with spaces into several arguments.
  for (const QString& argument : arguments) {
    if (IsLogSwitch(argument)) {
      result.LogSwitch = true;
    } else {
      fileWords.append(argument);
    }
  }
  // For the arguments "\"My" and "Puzzle.vcw\"", the join gives "\"My Puzzle.vcw\"", which becomes
  // "My Puzzle.vcw" once the quotes are stripped.
  const QString text = StripQuotes(fileWords.join(u' ').trimmed()).trimmed();
  // Only the last three letters are compared, so "notes.TXT" is a word list; longer endings such
  // as ".ipuz" are left to IsInterchangeFile.
  const QString extension = text.right(3).toLower();
  if (extension == QLatin1StringView("vcw") || IsInterchangeFile(text)) {
    result.Kind = CommandLine::FileKind::Crossword;
  } else if (extension == QLatin1StringView("vwl") || extension == QLatin1StringView("txt")) {
    result.Kind = CommandLine::FileKind::WordList;
  } else {
    // An unrecognised or empty path leaves Kind at None and FilePath empty.
    return result;
  }
  result.FilePath = text;
  return result;
}

}  // namespace vantrel
