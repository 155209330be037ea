// Saves a picture of the Options dialog with each of its pages in front, as a new user sees it:
//   vantrel-options-screenshots <folder>
// writes options-1-crossword.png ... options-5-advanced.png there.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include "controls/VantrelTab.h"
#include "platform/gui/QtPrompter.h"
#include "shell/Settings.h"
#include "shell/options/OptionsForm.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A store of its own: the pictures show the defaults and the user's settings stay untouched.
  const QTemporaryDir store;
  qputenv("VANTREL_REGISTRY_DIR", QFile::encodeName(store.path()));
  QApplication application(argc, argv);
  QTextStream errors(stderr);
  if (argc != 2) {
    errors << "usage: vantrel-options-screenshots <folder>\n";
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    errors << "cannot create " << folder.path() << '\n';
    return 1;
  }

  vantrel::Settings settings;
  vantrel::QtPrompter prompter(nullptr, QStringLiteral("VantrelCrossword"));
  vantrel::OptionsForm form(settings, prompter, [](int) {});
  const QStringList tabs = form.TabStrip->Tabs().split(u'|');
  for (int tab = 1; tab <= tabs.size(); ++tab) {
    form.TabStrip->SetCurrentTab(tab);
    form.ShowPageOfTab(tab);
    const QString name = QStringLiteral("options-%1-%2.png").arg(tab).arg(tabs[tab - 1].toLower());
    if (!form.grab().save(folder.filePath(name))) {
      errors << "cannot write " << folder.filePath(name) << '\n';
      return 1;
    }
  }
  return 0;
}
