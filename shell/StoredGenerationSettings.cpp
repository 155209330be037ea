#include "shell/StoredGenerationSettings.h"

#include "platform/VantrelRegistry.h"
#include "shell/SettingsKeys.h"

namespace vantrel {

int StoredGenerationSettings::TimeoutSeconds() {
  VantrelRegistry registry;
  registry.SetRootPath(SettingsKeyPath);
  return registry.ValueLong(QStringLiteral("Timeout"));
}

AttemptOptions StoredGenerationSettings::ReadAttemptOptions() {
  VantrelRegistry registry;
  registry.SetRootPath(SettingsKeyPath);
  AttemptOptions options;
  options.FavorLoose = registry.ValueLong(QStringLiteral("Favor Loose")) != 0;
  options.RandomPrimary = registry.ValueLong(QStringLiteral("Random primary")) != 0;
  return options;
}

bool StoredGenerationSettings::PackInMoreWords() {
  VantrelRegistry registry;
  registry.SetRootPath(SettingsKeyPath);
  return registry.ValueLong(PackInMoreWordsSetting) != 0;
}

}  // namespace vantrel
