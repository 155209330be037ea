#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vantrel {

// The 64-bit Mersenne Twister: the same values as std::mt19937_64 from the same seed, so layouts
// made from a seed stay the same. The library's version chooses between two values with a branch
// on a random bit for every value it makes; mispredicted half of the time, that took longer than
// the shuffles using the values. Here the choice is a mask, which also lets the compiler work on
// several values at once.
class MersenneTwister64 {
 public:
  explicit MersenneTwister64(std::uint64_t seed) { Seed(seed); }

  void Seed(std::uint64_t seed) {
    state_[0] = seed;
    for (std::size_t i = 1; i < kStateSize; ++i) {
      const std::uint64_t previous = state_[i - 1];
      state_[i] = 6364136223846793005ULL * (previous ^ (previous >> 62)) + i;
    }
    next_ = kStateSize;
  }

  std::uint64_t operator()() {
    if (next_ == kStateSize) Twist();
    return output_[next_++];
  }

 private:
  static constexpr std::size_t kStateSize = 312;
  static constexpr std::size_t kShift = 156;

  static std::uint64_t Mix(std::uint64_t upper, std::uint64_t lower, std::uint64_t far) {
    constexpr std::uint64_t kUpperMask = ~std::uint64_t{0} << 31;
    constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ULL;
    const std::uint64_t joined = (upper & kUpperMask) | (lower & ~kUpperMask);
    return far ^ (joined >> 1) ^ ((std::uint64_t{0} - (joined & 1)) & kMatrix);
  }

  void Twist() {
    for (std::size_t i = 0; i < kStateSize - kShift; ++i) {
      state_[i] = Mix(state_[i], state_[i + 1], state_[i + kShift]);
    }
    for (std::size_t i = kStateSize - kShift; i < kStateSize - 1; ++i) {
      state_[i] = Mix(state_[i], state_[i + 1], state_[i + kShift - kStateSize]);
    }
    state_[kStateSize - 1] = Mix(state_[kStateSize - 1], state_[0], state_[kShift - 1]);
    // Tempered all at once, the values are made several at a time.
    for (std::size_t i = 0; i < kStateSize; ++i) output_[i] = Temper(state_[i]);
    next_ = 0;
  }

  static std::uint64_t Temper(std::uint64_t value) {
    value ^= (value >> 29) & 0x5555555555555555ULL;
    value ^= (value << 17) & 0x71D67FFFEDA60000ULL;
    value ^= (value << 37) & 0xFFF7EEE000000000ULL;
    return value ^ (value >> 43);
  }

  std::array<std::uint64_t, kStateSize> state_;
  std::array<std::uint64_t, kStateSize> output_;  // the values of the current state, in order
  // Not an int: a shuffle's stores into its list of ints then can not alias the position, which
  // can stay in a register.
  std::size_t next_ = kStateSize;
};

}  // namespace vantrel
