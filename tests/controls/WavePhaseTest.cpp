/*
 * Checks WavePhase.Advance, which takes a step of 0.02 only if at least 10 ms have passed since
 * the last step it accepted. After 50 steps the phase wraps to exactly zero.
 */
#include <gtest/gtest.h>

#include "controls/WavePhase.h"

namespace vantrel {
namespace {

TEST(WavePhaseTest, StepsCloserThanTenMillisecondsAreDropped) {
  WavePhase phase;
  const struct {
    qint64 nowMs;
    bool steps;
  } calls[] = {{5000, true}, {5009, false}, {5010, true}, {5011, false}, {6000, true}};
  int taken = 0;
  for (const auto& call : calls) {
    EXPECT_EQ(phase.Advance(call.nowMs), call.steps) << call.nowMs;
    taken += call.steps ? 1 : 0;
    EXPECT_DOUBLE_EQ(phase.Phase(), taken * 0.02) << call.nowMs;
  }
}

TEST(WavePhaseTest, FiftyStepsMakeAFullCycle) {
  WavePhase phase;
  for (int step = 1; step < 50; ++step) {
    phase.Advance(step * 10);
    EXPECT_LT(phase.Phase(), 1.0);
  }
  // The 50th accepted step would bring the phase to 50 x 0.02 = 1.0. It must wrap to exactly 0.0,
  // which is why this check is exact and not near.
  phase.Advance(500);
  EXPECT_EQ(phase.Phase(), 0.0);
}

}  // namespace
}  // namespace vantrel
