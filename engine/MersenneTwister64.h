#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vantrel {

// The instruction sets the engine's refill is compiled for. They all give the very same values;
// the package is built for the baseline, and a wider set is taken only where the processor has it.
enum class InstructionSet { Baseline, Avx2 };

// Whether this processor, and the system's saving of its registers, runs the set.
bool ProcessorRuns(InstructionSet set);
// The widest set this processor runs.
InstructionSet FastestInstructionSet();

// Everything one refill of the engine makes: the next state and its values, raw and as uniform
// reals. Making all 312 at once lets them be made four at a time.
struct MersenneTwister64Block {
  static constexpr std::size_t kSize = 312;
  // The last word's twist reads the first word's new value; kept one past the end, it lets the
  // second half of the twist read ahead just as the first half does.
  alignas(32) std::array<std::uint64_t, kSize + 1> State;
  alignas(32) std::array<std::uint64_t, kSize> Values;
  // Values[i] >> 11 scaled into [0, 1), exactly as one value at a time would be.
  alignas(32) std::array<double, kSize> Uniforms;
};

// Twists Block.State into the next state and fills Values and Uniforms from it.
using BlockRefill = void (*)(MersenneTwister64Block& block);
BlockRefill BlockRefillFor(InstructionSet set);

// The 64-bit Mersenne Twister: the same values as std::mt19937_64 from the same seed, so layouts
// made from a seed stay the same. The library's version makes one value per call and chooses
// between two words with a branch on a random bit, mispredicted half of the time; here a whole
// block is made at once, branch-free and several values at a time, and callers can take a run
// of it in one go.
class MersenneTwister64 {
 public:
  explicit MersenneTwister64(std::uint64_t seed, InstructionSet set = FastestInstructionSet())
      : refill_(BlockRefillFor(set)) {
    Seed(seed);
  }

  void Seed(std::uint64_t seed) {
    block_.State[0] = seed;
    for (std::size_t i = 1; i < kSize; ++i) {
      const std::uint64_t previous = block_.State[i - 1];
      block_.State[i] = 6364136223846793005ULL * (previous ^ (previous >> 62)) + i;
    }
    next_ = kSize;
  }

  std::uint64_t operator()() {
    if (next_ == kSize) Refill();
    return block_.Values[next_++];
  }

  // The next value as a uniform real in [0, 1): (value >> 11) * 2^-53.
  double NextUniform() {
    if (next_ == kSize) Refill();
    return block_.Uniforms[next_++];
  }

  // The uniforms of the next values, at most `count` of them and never past the end of the
  // current block, so a caller wanting more asks again; what comes after them is the same as if
  // they had been taken one at a time.
  std::span<const double> NextUniforms(std::size_t count) {
    if (next_ == kSize) Refill();
    const std::size_t taken = std::min(count, kSize - next_);
    const std::span<const double> uniforms(block_.Uniforms.data() + next_, taken);
    next_ += taken;
    return uniforms;
  }

 private:
  static constexpr std::size_t kSize = MersenneTwister64Block::kSize;

  void Refill() {
    refill_(block_);
    next_ = 0;
  }

  MersenneTwister64Block block_;
  BlockRefill refill_;
  // Not an int: a shuffle's stores into its list of ints then can not alias the position, which
  // can stay in a register.
  std::size_t next_ = kSize;
};

}  // namespace vantrel
