#include "engine/Random.h"

#include <chrono>

namespace vantrel {

void RandomGenerator::SeedFromClock() {
  Seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

RandomGenerator& ProgramRandom() {
  // Seeded here as well as at start-up so that tools without the start-up routine never lay out
  // the same "random" puzzles on every run.
  static RandomGenerator generator = [] {
    RandomGenerator seeded;
    seeded.SeedFromClock();
    return seeded;
  }();
  return generator;
}

}  // namespace vantrel
