#pragma once

#include "engine/GenerationDriver.h"

namespace vantrel {

// Reads the generation settings from the settings store at the moment they are used, so a
// change made in the Options dialog takes effect with the next attempt.
class StoredGenerationSettings : public GenerationSettingsSource {
 public:
  int TimeoutSeconds() override;
  AttemptOptions ReadAttemptOptions() override;
  bool PackInMoreWords() override;
};

}  // namespace vantrel
