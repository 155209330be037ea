#pragma once

#include <QString>

namespace vantrel {

// What the program was asked to open at start: a crossword file, a word list or nothing, and
// whether the "/log" switch was given.
struct CommandLine {
  enum class FileKind { None, Crossword, WordList };

  bool LogSwitch = false;
  FileKind Kind = FileKind::None;
  // The text that names the file; the switch is cut out of it without trimming again, so the
  // spaces beside it stay.
  QString FilePath;
};

// Reads the program's argument text: trimmed, one pair of surrounding quotes removed, trimmed
// again; "/log" in any case switches the log on; a text ending in "vcw" or "vwl" (any case) names
// a crossword or a word list.
CommandLine ParseCommandLine(const QString& argumentText);

}  // namespace vantrel
