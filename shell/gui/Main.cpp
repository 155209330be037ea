/*
 * Starts the program. It seeds the random numbers, loads the settings and the branding, and
 * creates the platform services. The first-run greeting is shown before the main window exists.
 * The window is then built with the services, and the prompter, file dialogs and help are given to
 * it as owner. The window loads the command line, is centred and shown, and the event loop runs
 * until the window's Unloaded signal, queued, quits it.
 */
#include "shell/gui/Main.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>

#include "engine/Random.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/QtClipboard.h"
#include "platform/gui/QtFileDialogs.h"
#include "platform/gui/QtPrompter.h"
#include "platform/gui/QtShellOpen.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"
#include "shell/StoredGenerationSettings.h"
#include "shell/about/ComponentUpdateControl.h"
#include "shell/gui/DialogRunner.h"
#include "shell/gui/MainForm.h"
#include "shell/gui/StartUp.h"
#include "shell/help/HelpWindows.h"

namespace vantrel {

namespace {

// Moves the frame, not only the client area, so that the title bar is centred too; a window with
// no screen stays where it is.
void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace

int Main(QApplication& application) {
  // Lets the application handle pending events before any setup begins.
  QCoreApplication::processEvents();
  ProgramRandom().SeedFromClock();

  Settings settings;
  const QString programFolder = ProgramFolder();
  const Branding branding = LoadSettingsAndBranding(settings, programFolder);
  QtClipboard clipboard;
  QtShellOpen shell;
  StoredGenerationSettings generationSettings;
  ExecDialogRunner modalDialogs;
  // The first-run welcome and its tutorial come before the main window exists; the boxes, the
  // dialogs and the help windows are handed to the window once it does.
  QtPrompter prompter(nullptr, ApplicationTitle(branding));
  QtFileDialogs dialogs(nullptr);
  HelpWindows help(prompter);
  // Runs before MainForm is built, so the tutorial can open on its own.
  GreetNewUser(settings, prompter, help);

  // The form keeps these services, which refer to the locals above, so those must outlive the
  // form; they are declared before it in this scope.
  const MainFormServices services{settings,
                                  branding,
                                  prompter,
                                  dialogs,
                                  modalDialogs,
                                  help,
                                  shell,
                                  clipboard,
                                  generationSettings,
                                  ProgramRandom(),
                                  DefaultLogPath(),
                                  programFolder + QStringLiteral("/Template"),
                                  InstalledUpdateControls()};
  MainForm form(services);
  // From here on the prompter, file dialogs and help windows open over the main window.
  prompter.SetOwner(&form);
  dialogs.SetOwner(&form);
  help.SetOwner(&form);
  // mid(1) drops the program's own name, leaving only the user's arguments.
  form.Load(QCoreApplication::arguments().mid(1));
  // -1 asks UpdateFont to choose the character set for itself, in line with the automatic setting
  // stored at first run.
  form.UpdateFont(-1);
  CentreOnScreen(form);
  form.show();
  // Queued, so the quit happens after closeEvent has finished accepting the close, not in the
  // middle of it.
  QObject::connect(&form, &MainForm::Unloaded, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  return application.exec();
}

}  // namespace vantrel
