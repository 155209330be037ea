#pragma once

#include "engine/GenerationDriver.h"

namespace vantrel {

// Generation settings held in memory: a stored time limit, the attempt options off, packing on
// or off.
class FixedGenerationSettings : public GenerationSettingsSource {
 public:
  FixedGenerationSettings(int timeoutSeconds, bool pack)
      : timeoutSeconds_(timeoutSeconds), pack_(pack) {}
  int TimeoutSeconds() override { return timeoutSeconds_; }
  AttemptOptions ReadAttemptOptions() override { return {}; }
  bool PackInMoreWords() override { return pack_; }

 private:
  int timeoutSeconds_;
  bool pack_;
};

}  // namespace vantrel
