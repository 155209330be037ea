#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/MersenneTwister64.h"
#include "engine/Random.h"

namespace vantrel {
namespace {

// Layouts made from a seed must not change with the engine's implementation nor with the
// processor: every instruction set has to give the standard engine's values. Sets this processor
// lacks are skipped; the one it picks is always among those run.
class InstructionSetTest : public testing::TestWithParam<InstructionSet> {
 protected:
  void SetUp() override {
    if (!ProcessorRuns(GetParam())) GTEST_SKIP() << "not on this processor";
  }
};

std::string SetName(const testing::TestParamInfo<InstructionSet>& info) {
  switch (info.param) {
    case InstructionSet::Baseline:
      return "Baseline";
    case InstructionSet::Avx2:
      return "Avx2";
  }
  return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Sets, InstructionSetTest,
                         testing::Values(InstructionSet::Baseline, InstructionSet::Avx2), SetName);

double StandardUniform(std::mt19937_64& reference) {
  return static_cast<double>(reference() >> 11) * (1.0 / 9007199254740992.0);
}

int StandardChoice(std::mt19937_64& reference, int n) {
  return static_cast<int>(StandardUniform(reference) * n) + 1;
}

TEST_P(InstructionSetTest, EngineGivesTheValuesOfTheStandardEngine) {
  MersenneTwister64 engine(1, GetParam());
  for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{5489},
                                   std::uint64_t{1700000000123456789}, ~std::uint64_t{0}}) {
    engine.Seed(seed);
    std::mt19937_64 reference(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(engine(), reference()) << seed << " value " << i;
  }
}

// Values, uniforms and runs of uniforms are taken from one sequence in any order, and a run
// stops at the end of the engine's block rather than skipping values.
TEST_P(InstructionSetTest, EngineInterleavesValuesUniformsAndRuns) {
  MersenneTwister64 engine(20240607, GetParam());
  std::mt19937_64 reference(20240607);
  int taken = 0;
  for (int round = 0; round < 300; ++round) {
    ASSERT_EQ(engine(), reference()) << "round " << round;
    ASSERT_EQ(engine.NextUniform(), StandardUniform(reference)) << "round " << round;
    taken += 2;
    const std::size_t left = 312 - taken % 312;
    const std::span<const double> run = engine.NextUniforms(97);
    ASSERT_EQ(run.size(), std::min<std::size_t>(97, left)) << "round " << round;
    for (const double uniform : run) ASSERT_EQ(uniform, StandardUniform(reference));
    taken += static_cast<int>(run.size());
  }
}

// Choose and ChooseMany give the standard choices, for any count and from any position in the
// engine's block, and leave the generator where as many single draws would.
TEST_P(InstructionSetTest, ChoosesManyAsOneAtATime) {
  for (const int offset : {0, 1, 3, 311, 312, 313}) {
    for (const int count : {0, 1, 2, 3, 4, 5, 311, 312, 313, 1000}) {
      for (const int n : {1, 7, 1000, INT_MAX}) {
        SCOPED_TRACE(testing::Message() << "offset " << offset << " count " << count << " n " << n);
        RandomGenerator random(77, GetParam());
        std::mt19937_64 reference(77);
        for (int i = 0; i < offset; ++i) ASSERT_EQ(random.Choose(n), StandardChoice(reference, n));
        std::vector<int> choices(count);
        random.ChooseMany(n, choices);
        for (int i = 0; i < count; ++i) ASSERT_EQ(choices[i], StandardChoice(reference, n)) << i;
        EXPECT_EQ(random.NextUniform(), StandardUniform(reference));
      }
    }
  }
}

}  // namespace
}  // namespace vantrel
