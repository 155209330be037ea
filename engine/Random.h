#pragma once

#include <cstdint>
#include <span>

#include "engine/MersenneTwister64.h"

namespace vantrel {

// The 1-based choice among n items that a uniform r in [0, 1) stands for: floor(r * n) + 1.
inline int ChoiceFromUniform(double uniform, int n) { return static_cast<int>(uniform * n) + 1; }

// Writes ChoiceFromUniform(uniforms[i], n) to choices[i] for every uniform.
using ChoiceFill = void (*)(std::span<const double> uniforms, int n, int* choices);
ChoiceFill ChoiceFillFor(InstructionSet set);

// The program's single pseudo-random generator. Every random choice among n items draws r
// uniformly from [0, 1) and takes floor(r * n) + 1.
class RandomGenerator {
 public:
  // Any instruction set gives the same numbers; tests pick one to check it on this processor.
  explicit RandomGenerator(std::uint64_t seed = 1, InstructionSet set = FastestInstructionSet())
      : engine_(seed, set), fillChoices_(ChoiceFillFor(set)) {}

  void Seed(std::uint64_t seed) { engine_.Seed(seed); }
  void SeedFromClock();

  // Uniform in [0, 1).
  double NextUniform() { return engine_.NextUniform(); }

  // A 1-based choice among n items.
  int Choose(int n) { return ChoiceFromUniform(engine_.NextUniform(), n); }

  // Fills `choices` with what as many calls of Choose(n) would give, and leaves the generator
  // where they would, but makes the choices several at a time.
  void ChooseMany(int n, std::span<int> choices);

 private:
  MersenneTwister64 engine_;
  ChoiceFill fillChoices_;
};

// The one generator of the program run; seeded from the clock at start-up, seedable by tests.
RandomGenerator& ProgramRandom();

}  // namespace vantrel
