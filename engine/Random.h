#pragma once

#include <cstdint>

#include "engine/MersenneTwister64.h"

namespace vantrel {

// The program's single pseudo-random generator. Every random choice among n items draws r
// uniformly from [0, 1) and takes floor(r * n) + 1.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 1) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.Seed(seed); }
  void SeedFromClock();

  // Uniform in [0, 1).
  double NextUniform() { return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0); }

  // A 1-based choice among n items: floor(r * n) + 1.
  int Choose(int n) { return static_cast<int>(NextUniform() * n) + 1; }

 private:
  MersenneTwister64 engine_;
};

// The one generator of the program run; seeded from the clock at start-up, seedable by tests.
RandomGenerator& ProgramRandom();

}  // namespace vantrel
