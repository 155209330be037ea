/*
 * Serves the generation driver's settings from the settings store under SettingsKeyPath, opening a
 * fresh registry reader for each read. The timeout and the pack-more-words flag are read on every
 * call, while the attempt options are kept and read again only when the change watch reports a
 * change.
 */
#include "shell/StoredGenerationSettings.h"

#include "platform/VantrelRegistry.h"

namespace vantrel {

int StoredGenerationSettings::TimeoutSeconds() {
  VantrelRegistry registry;
  registry.SetRootPath(SettingsKeyPath);
  return registry.ValueLong(QStringLiteral("Timeout"));
}

AttemptOptions StoredGenerationSettings::ReadAttemptOptions() {
  if (!watch_.Changed()) return attemptOptions_;
  VantrelRegistry registry;
  registry.SetRootPath(SettingsKeyPath);
  // Any nonzero stored value counts as on.
  attemptOptions_.FavorLoose = registry.ValueLong(QStringLiteral("Favor Loose")) != 0;
  attemptOptions_.RandomPrimary = registry.ValueLong(QStringLiteral("Random primary")) != 0;
  return attemptOptions_;
}

bool StoredGenerationSettings::PackInMoreWords() {
  VantrelRegistry registry;
  registry.SetRootPath(SettingsKeyPath);
  return registry.ValueLong(PackInMoreWordsSetting) != 0;
}

}  // namespace vantrel
