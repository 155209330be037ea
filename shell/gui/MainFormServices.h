#pragma once

#include <QString>

namespace vantrel {

struct Settings;
class Prompter;
class FileDialogs;
class ShellOpen;
class Clipboard;
class GenerationSettingsSource;
class RandomGenerator;

// What the main window works with besides its own puzzle: the settings in force, the user's
// desktop (messages, dialogs, browser, clipboard), where generation reads its settings and its
// random numbers, and where the log and the user's templates live. The program passes the real
// ones; tests pass scripted fakes.
struct MainFormServices {
  Settings& Options;
  Prompter& Prompts;
  FileDialogs& Dialogs;
  ShellOpen& Shell;
  Clipboard& ClipboardText;
  GenerationSettingsSource& GenerationSettings;
  RandomGenerator& Random;
  QString LogPath;
  QString TemplateFolder;
};

}  // namespace vantrel
