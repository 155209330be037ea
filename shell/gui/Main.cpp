#include "shell/gui/Main.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>

#include "engine/Random.h"
#include "platform/VantrelRegistry.h"
#include "platform/gui/QtClipboard.h"
#include "platform/gui/QtFileDialogs.h"
#include "platform/gui/QtPrompter.h"
#include "platform/gui/QtShellOpen.h"
#include "shell/DebugLog.h"
#include "shell/LoadSettings.h"
#include "shell/Settings.h"
#include "shell/StoredGenerationSettings.h"
#include "shell/gui/FirstRun.h"
#include "shell/gui/MainForm.h"

namespace vantrel {

namespace {

void LoadSettingsAndGreet(Settings& settings, Prompter& prompter) {
  VantrelRegistry registry;
  LoadSettings(settings, registry);
  // The tutorial is offered; the help pages that hold it are not part of the program yet.
  GreetFirstRun(registry, settings, prompter);
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace

int Main(QApplication& application) {
  QCoreApplication::processEvents();
  ProgramRandom().SeedFromClock();

  Settings settings;
  QtClipboard clipboard;
  QtShellOpen shell;
  StoredGenerationSettings generationSettings;
  const QString title = QStringLiteral("VantrelCrossword");
  // Created before the window they serve, so they are modal on the application rather than
  // owned by the window.
  QtPrompter prompter(nullptr, title);
  QtFileDialogs dialogs(nullptr);
  const MainFormServices services{
      settings,
      prompter,
      dialogs,
      shell,
      clipboard,
      generationSettings,
      ProgramRandom(),
      DefaultLogPath(),
      QCoreApplication::applicationDirPath() + QStringLiteral("/Template")};
  LoadSettingsAndGreet(settings, prompter);

  MainForm form(services);
  form.Load(QCoreApplication::arguments().mid(1).join(u' '));
  form.UpdateFont(-1);
  CentreOnScreen(form);
  form.show();
  QObject::connect(&form, &MainForm::Unloaded, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  return application.exec();
}

}  // namespace vantrel
