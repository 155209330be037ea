#pragma once

#include <QString>

#include "shell/about/UpdateControl.h"

namespace vantrel {

struct Settings;
struct Branding;
class Prompter;
class FileDialogs;
class ShellOpen;
class Clipboard;
class DialogRunner;
class HelpWindows;
class GenerationSettingsSource;
class RandomGenerator;

// What the main window works with besides its own puzzle: the settings and the branding in force,
// the user's desktop (messages, dialogs, the window's own dialogs, help, browser, clipboard),
// where generation reads its settings and its random numbers, where the log and the user's
// templates live, and the update controls the About window offers (none when empty). The program
// passes the real ones; tests pass scripted fakes.
struct MainFormServices {
  Settings& Options;
  const Branding& Brand;
  Prompter& Prompts;
  FileDialogs& Dialogs;
  DialogRunner& ModalDialogs;
  HelpWindows& Help;
  ShellOpen& Shell;
  Clipboard& ClipboardText;
  GenerationSettingsSource& GenerationSettings;
  RandomGenerator& Random;
  QString LogPath;
  QString TemplateFolder;
  UpdateControlFactory UpdateControls;
};

}  // namespace vantrel
