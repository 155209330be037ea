#pragma once

#include <QString>

namespace vantrel {

struct Crossword;
struct Settings;
class Prompter;
class FileDialogs;
class ShellOpen;
class Clipboard;
class DebugLog;

// What the commands of the final page work with: the puzzle, the settings in force, the
// interfaces to the user and the desktop, and the log. Exports read the puzzle and never
// change it.
struct CommandContext {
  const Crossword& Puzzle;
  const Settings& Options;
  Prompter& Prompts;
  FileDialogs& Dialogs;
  ShellOpen& Shell;
  Clipboard& ClipboardText;
  DebugLog& Log;
  int CodePage;            // the ANSI code page exports are written in
  QString TemplateFolder;  // the "Template" folder beside the program
};

}  // namespace vantrel
