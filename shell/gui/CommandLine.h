#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// What the program was asked to open at start: a crossword file, a word list or nothing, and
// whether the "/log" switch was given.
struct CommandLine {
  enum class FileKind { None, Crossword, WordList };

  bool LogSwitch = false;
  FileKind Kind = FileKind::None;
  QString FilePath;
};

// What --help or --version (wherever they stand) asks to print instead of opening the window;
// empty for any other arguments.
QString CommandLineInformation(const QStringList& arguments);

// Reads the program's arguments. An argument that is "/log" or "--log" in any case switches the
// log on and is set aside; the others, joined by spaces, are trimmed, freed of one pair of
// surrounding quotes and trimmed again, and name a crossword or a word list when they end in
// "vcw", ".ipuz", ".puz", "vwl" or "txt" (any case). A path is never cut: folders and files may
// well start with "log".
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace vantrel
