#include "engine/Random.h"

#include <bit>
#include <chrono>

namespace vantrel {

namespace {

// The vector helpers below are always inlined into functions compiled for one instruction set, so
// no vector is ever passed across a call and the ABI note about wide vectors does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

// Four words at a time: two SSE2 registers on the baseline, one register with AVX2.
constexpr std::size_t kLanes = 4;
using Words = std::uint64_t __attribute__((vector_size(kLanes * sizeof(std::uint64_t))));
using Reals = double __attribute__((vector_size(kLanes * sizeof(double))));
using Ints = int __attribute__((vector_size(kLanes * sizeof(int))));

constexpr double kTwoToMinus53 = 1.0 / 9007199254740992.0;

// Vectors read from and written to arrays of their elements, at any element's position.
template <typename Lanes>
using Unaligned [[gnu::aligned(alignof(decltype(Lanes{}[0]))), gnu::may_alias]] = Lanes;

template <typename Lanes, typename T>
[[gnu::always_inline]] inline Lanes LoadLanes(const T* from) {
  return *reinterpret_cast<const Unaligned<Lanes>*>(from);
}

template <typename Lanes, typename T>
[[gnu::always_inline]] inline void StoreLanes(T* to, Lanes lanes) {
  *reinterpret_cast<Unaligned<Lanes>*>(to) = lanes;
}

// One word of the twist, from the word itself, the next one and the one half a state away. The
// choice of adding the matrix is a mask, not a branch on a random bit.
[[gnu::always_inline]] inline Words Mix(Words upper, Words lower, Words far) {
  constexpr std::uint64_t kUpperMask = ~std::uint64_t{0} << 31;
  constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ULL;
  const Words joined = (upper & kUpperMask) | (lower & ~kUpperMask);
  return far ^ (joined >> 1) ^ ((Words{} - (joined & 1)) & kMatrix);
}

[[gnu::always_inline]] inline Words Temper(Words value) {
  value ^= (value >> 29) & 0x5555555555555555ULL;
  value ^= (value << 17) & 0x71D67FFFEDA60000ULL;
  value ^= (value << 37) & 0xFFF7EEE000000000ULL;
  return value ^ (value >> 43);
}

// (value >> 11) * 2^-53. Neither set converts 64-bit integers to reals, so the 53-bit integer
// is split in halves that each become the low bits of a real of known exponent; taking the
// exponents' values off and adding the halves is exact below 2^53.
[[gnu::always_inline]] inline Reals Uniform(Words value) {
  constexpr std::uint64_t kTwoTo52Bits = 0x4330000000000000ULL;
  constexpr std::uint64_t kTwoTo84Bits = 0x4530000000000000ULL;
  constexpr double kTwoTo52 = 4503599627370496.0;
  constexpr double kTwoTo84 = 19342813113834066795298816.0;
  const Words low = ((value >> 11) & 0xFFFFFFFFULL) | kTwoTo52Bits;  // 2^52 + low half
  const Words high = (value >> 43) | kTwoTo84Bits;                   // 2^84 + high half * 2^32
  const Reals whole =
      (std::bit_cast<Reals>(high) - (kTwoTo84 + kTwoTo52)) + std::bit_cast<Reals>(low);
  return whole * kTwoToMinus53;
}

// The twist one word at a time reads, for each word, the next word before it is rewritten and the
// word half a state away: still old in the first half, already new in the second. Four at a
// time read the same, the last word's next being the first word's new value kept past the end.
[[gnu::always_inline]] inline void RefillBlock(MersenneTwister64Block& block) {
  constexpr std::size_t kSize = MersenneTwister64Block::kSize;
  constexpr std::size_t kHalf = kSize / 2;
  static_assert(kHalf % kLanes == 0, "each half of the twist is whole vectors");
  std::uint64_t* const state = block.State.data();
  const auto words = [](const std::uint64_t* from) { return LoadLanes<Words>(from); };
  for (std::size_t i = 0; i < kHalf; i += kLanes) {
    StoreLanes(state + i, Mix(words(state + i), words(state + i + 1), words(state + i + kHalf)));
  }
  state[kSize] = state[0];
  for (std::size_t i = kHalf; i < kSize; i += kLanes) {
    StoreLanes(state + i, Mix(words(state + i), words(state + i + 1), words(state + i - kHalf)));
  }
  for (std::size_t i = 0; i < kSize; i += kLanes) {
    const Words values = Temper(words(state + i));
    StoreLanes(block.Values.data() + i, values);
    StoreLanes(block.Uniforms.data() + i, Uniform(values));
  }
}

[[gnu::always_inline]] inline void FillChoices(std::span<const double> uniforms, int n,
                                               int* choices) {
  const double items = n;
  std::size_t i = 0;
  for (; i + kLanes <= uniforms.size(); i += kLanes) {
    // ChoiceFromUniform, four at a time.
    const Reals scaled = LoadLanes<Reals>(uniforms.data() + i) * items;
    StoreLanes(choices + i, __builtin_convertvector(scaled, Ints) + 1);
  }
  for (; i < uniforms.size(); ++i) choices[i] = ChoiceFromUniform(uniforms[i], n);
}

// Each kernel is compiled from the same source once per instruction set; the compiler lowers the
// vectors to what the set has. The wider set is that of x86-64; elsewhere only the baseline is
// built.
void RefillBaseline(MersenneTwister64Block& block) { RefillBlock(block); }

void FillChoicesBaseline(std::span<const double> uniforms, int n, int* choices) {
  FillChoices(uniforms, n, choices);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] void RefillAvx2(MersenneTwister64Block& block) { RefillBlock(block); }

[[gnu::target("avx2")]] void FillChoicesAvx2(std::span<const double> uniforms, int n,
                                             int* choices) {
  FillChoices(uniforms, n, choices);
}
#endif

}  // namespace

bool ProcessorRuns(InstructionSet set) {
#if defined(__x86_64__)
  // Engines may be made before the run-time's own start-up code has looked at the processor.
  __builtin_cpu_init();
  switch (set) {
    case InstructionSet::Baseline:
      return true;
    case InstructionSet::Avx2:
      return __builtin_cpu_supports("avx2");
  }
  return false;
#else
  return set == InstructionSet::Baseline;
#endif
}

InstructionSet FastestInstructionSet() {
  return ProcessorRuns(InstructionSet::Avx2) ? InstructionSet::Avx2 : InstructionSet::Baseline;
}

BlockRefill BlockRefillFor(InstructionSet set) {
#if defined(__x86_64__)
  if (set == InstructionSet::Avx2) return RefillAvx2;
#endif
  return RefillBaseline;
}

ChoiceFill ChoiceFillFor(InstructionSet set) {
#if defined(__x86_64__)
  if (set == InstructionSet::Avx2) return FillChoicesAvx2;
#endif
  return FillChoicesBaseline;
}

void RandomGenerator::ChooseMany(int n, std::span<int> choices) {
  while (!choices.empty()) {
    const std::span<const double> uniforms = engine_.NextUniforms(choices.size());
    fillChoices_(uniforms, n, choices.data());
    choices = choices.subspan(uniforms.size());
  }
}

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
