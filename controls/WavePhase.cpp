#include "controls/WavePhase.h"

namespace vantrel {

bool WavePhase::Advance(qint64 nowMs) {
  if (lastTick_ && nowMs - *lastTick_ < MinimumIntervalMs) return false;
  lastTick_ = nowMs;
  // Counting whole steps keeps the cycle exact: 50 steps of 0.02 summed in floating point need
  // not come back to 1.
  step_ = (step_ + 1) % StepsPerCycle;
  return true;
}

}  // namespace vantrel
