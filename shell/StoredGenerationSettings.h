#pragma once

#include "engine/GenerationDriver.h"
#include "platform/RegistryChangeWatch.h"
#include "shell/SettingsKeys.h"

namespace vantrel {

// Reads the generation settings from the settings store at the moment they are used, so a
// change made in the Options dialog takes effect with the next attempt.
class StoredGenerationSettings : public GenerationSettingsSource {
 public:
  int TimeoutSeconds() override;
  AttemptOptions ReadAttemptOptions() override;
  bool PackInMoreWords() override;

 private:
  // The attempt options are read before every attempt, so they are read again only when the
  // settings files changed.
  RegistryChangeWatch watch_{SettingsKeyPath};
  AttemptOptions attemptOptions_;
};

}  // namespace vantrel
