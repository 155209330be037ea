/*
 * Startup steps that run before the main window exists, each opening its own registry handle.
 */
#include "shell/gui/StartUp.h"

#include "platform/VantrelRegistry.h"
#include "shell/LoadSettings.h"
#include "shell/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/gui/FirstRun.h"
#include "shell/help/HelpWindows.h"

namespace vantrel {

namespace {

constexpr int kTutorialTopic = 2;

}  // namespace

Branding LoadSettingsAndBranding(Settings& settings, const QString& programFolder) {
  VantrelRegistry registry;
  LoadSettings(settings, registry);
  return LoadBranding(settings.CustomizationFile, programFolder);
}

void GreetNewUser(Settings& settings, Prompter& prompter, HelpWindows& help) {
  VantrelRegistry registry;
  // This handle is rooted at SettingsKeyPath before the first-run check reads and writes it;
  // LoadSettings gets one with no root set.
  registry.SetRootPath(SettingsKeyPath);
  if (GreetFirstRun(registry, settings, prompter)) help.OpenHelpTopic(kTutorialTopic, QString());
}

}  // namespace vantrel
