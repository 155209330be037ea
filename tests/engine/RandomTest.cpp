#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "engine/MersenneTwister64.h"

namespace vantrel {
namespace {

// Layouts made from a seed must not change with the engine's implementation: it has to give
// the standard engine's values, across several refills of its state and after reseeding.
TEST(MersenneTwister64Test, GivesTheValuesOfTheStandardEngine) {
  MersenneTwister64 engine(1);
  for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{5489},
                                   std::uint64_t{1700000000123456789}, ~std::uint64_t{0}}) {
    engine.Seed(seed);
    std::mt19937_64 reference(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(engine(), reference()) << seed << " value " << i;
  }
}

}  // namespace
}  // namespace vantrel
