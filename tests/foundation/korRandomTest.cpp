#include <gtest/gtest.h>

#include "foundation/korRandom.h"

namespace kor {
namespace {

// Recorded once; a change here breaks every seeded run users have repeated.
TEST(RandomGenerator, KnownSeedGivesKnownDraws) {
  TRandomGenerator g;
  g.SetSeed(12345);
  EXPECT_EQ(g.Random(100), 38u);
  EXPECT_EQ(g.Random(100), 28u);
  EXPECT_EQ(g.Random(1000), 79u);
  EXPECT_EQ(g.Random(0), 0u);
  EXPECT_EQ(g.Random(4294967295u), 2721613529u);
  EXPECT_DOUBLE_EQ(g.RandomFloat(), 1467157059.0 / 4294967296.0);
  EXPECT_EQ(g.Seed(), 1467157059u);
}

TEST(RandomGenerator, DrawsStayInRange) {
  TRandomGenerator g;
  g.SetSeed(7);
  for (int i = 0; i < 10000; ++i) {
    EXPECT_LT(g.Random(3), 3u);
    double f = g.RandomFloat();
    EXPECT_GE(f, 0.0);
    EXPECT_LT(f, 1.0);
  }
}

// A jump lands where as many draws land: picks fetch their items ahead from it.
TEST(RandomGenerator, AJumpLandsWhereTheDrawsLand) {
  for (std::uint64_t draws : {0, 1, 2, 3, 17, 64, 1000, 65537}) {
    TRandomGenerator g;
    g.SetSeed(12345);
    const std::uint64_t before = g.Draws();
    for (std::uint64_t k = 0; k < draws; ++k) g.Next();
    EXPECT_EQ(g.Draws() - before, draws);
    EXPECT_EQ(TSeedJump(draws)(12345), g.Seed()) << draws << " draws";
  }
}

}  // namespace
}  // namespace kor
