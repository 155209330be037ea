#pragma once

#include <QtGlobal>
#include <optional>

namespace vantrel {

// How far the progress band has scrolled. Steps closer together than the minimum interval are
// dropped, so a host that calls very often does not spin the band faster.
class WavePhase {
 public:
  static constexpr int StepsPerCycle = 50;
  static constexpr qint64 MinimumIntervalMs = 10;

  // Takes one step when at least the minimum interval has passed since the last step taken (the
  // first call always steps); returns whether it stepped. Times are in milliseconds from any
  // fixed start.
  bool Advance(qint64 nowMs);

  // 0 up to but not including 1.
  double Phase() const { return double(step_) / StepsPerCycle; }

 private:
  std::optional<qint64> lastTick_;
  int step_ = 0;
};

}  // namespace vantrel
