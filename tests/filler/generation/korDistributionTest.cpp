/*
 * Tests TDistribution: how text forms parse into canonical text or into refusal messages, and how
 * parsed shapes draw bounded values, ranks and whole numbers. It also covers learning histograms
 * from sorted samples and which shapes a field accepts. Each drawing test seeds the shared Rng()
 * first, so the same draws repeat and the fixed tolerances hold from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "filler/generation/korDistribution.h"
#include "foundation/korException.h"
#include "foundation/korRandom.h"
#include "korGenerationTestSupport.h"

namespace kor {
namespace {

using test::MessageOf;

// Sample size for every drawing case. A quantile at q is read from sorted index q*Draws, for
// example 0.25 gives values[25000].
constexpr int Draws = 100000;

// Empty text and "uniform" both give the default shape, whose text is empty. Accepted forms come
// back lowercased and trimmed, with parameters joined by ", ".
TEST(Distribution, TextFormsAndTheirMistakes) {
  struct Case {
    const char* text;
    const char* canonical;  // nullptr: refused with message
    const char* message;
  };
  const Case cases[] = {
      {"", "", nullptr},
      {"uniform", "", nullptr},
      {" Normal( 50 , 10 ) ", "normal(50, 10)", nullptr},
      {"lognormal(49.5, 1.2)", "lognormal(49.5, 1.2)", nullptr},
      {"exponential(-30)", "exponential(-30)", nullptr},
      {"zipf(1.1)", "zipf(1.1)", nullptr},
      {"weighted(70,20,10)", "weighted(70, 20, 10)", nullptr},
      {"gauss(1, 2)", nullptr,
       "\"gauss(1, 2)\" is no distribution: uniform, normal, lognormal, exponential, poisson, histogram, zipf or "
       "weighted."},
      {"normal(50)", nullptr, "\"normal(50)\": normal takes a mean and a standard deviation, e.g. normal(50, 10)."},
      {"normal(50, 0)", nullptr, "\"normal(50, 0)\": the standard deviation is above 0."},
      {"lognormal(-1, 1)", nullptr, "\"lognormal(-1, 1)\": the median and sigma are above 0."},
      {"zipf(x)", nullptr, "\"zipf(x)\": \"x\" is not a number."},
      {"weighted()", nullptr, "\"weighted()\": weighted takes a weight per entry, e.g. weighted(70, 20, 10)."},
      {"weighted(0, -1)", nullptr, "\"weighted(0, -1)\": the weights are 0 or more, and one is above 0."},
      {"normal(1, 2", nullptr, "\"normal(1, 2\": the parameters end with \")\"."},
      {"poisson(2.5)", "poisson(2.5)", nullptr},
      {"poisson(0)", nullptr, "\"poisson(0)\": the mean is above 0."},
      {"histogram(0,10,100:30,70)", "histogram(0, 10, 100: 30, 70)", nullptr},
      {"histogram(0, 10: 1, 2)", nullptr,
       "\"histogram(0, 10: 1, 2)\": histogram takes rising bin edges, a colon and a weight per bin, e.g. "
       "histogram(0, 10, 100: 30, 70)."},
      {"histogram(0, 10, 100)", nullptr,
       "\"histogram(0, 10, 100)\": histogram takes rising bin edges, a colon and a weight per bin, e.g. "
       "histogram(0, 10, 100: 30, 70)."},
      {"histogram(10, 0: 1)", nullptr, "\"histogram(10, 0: 1)\": the bin edges rise."},
      {"histogram(0, 1: 0)", nullptr, "\"histogram(0, 1: 0)\": the weights are 0 or more, and one is above 0."},
      {"weighted(1: 2)", nullptr, "\"weighted(1: 2)\": only a histogram takes a colon."},
  };
  for (const Case& c : cases) {
    if (c.canonical) {
      EXPECT_EQ(TDistribution::Parse(c.text).Text(), c.canonical) << c.text;
      // Parsing the canonical text again must give an equal distribution, so Text() keeps
      // everything that equality compares.
      EXPECT_EQ(TDistribution::Parse(TDistribution::Parse(c.text).Text()), TDistribution::Parse(c.text)) << c.text;
    } else {
      // Each refusal quotes the input exactly as given, including a missing ")".
      EXPECT_EQ(MessageOf([&] { TDistribution::Parse(c.text); }), c.message) << c.text;
    }
  }
}

TEST(Distribution, ValuesFollowTheirQuantiles) {
  struct Quantile {
    double at, expected, tolerance;
  };
  struct Case {
    const char* shape;
    double low, high;
    std::vector<Quantile> quantiles;
  };
  // z75 is the standard normal's 0.75 quantile, so normal(50, 10) has quartiles 50 ± 6.74.
  // Lognormal quartiles are the median times exp(±z75). Exponential(30) has median 30*ln2 ≈ 20.8
  // and 0.9 quantile 30*ln10 ≈ 69.1.
  const double ln2 = std::log(2.0), ln10 = std::log(10.0), z75 = 0.6744897501960817;
  // Poisson tolerances are 0 because each target falls strictly inside one step of the CDF. For
  // example, P(X <= 1) = 5e^-4 ≈ 0.092 < 0.2 < 0.238, so the 0.2 quantile is exactly 2. In the
  // histogram, 0.65 lies 0.35 into the 70 % bin, which is half of [10, 100), giving 55.
  const Case cases[] = {
      {"normal(50, 10)", -1e9, 1e9, {{0.25, 50 - 10 * z75, 0.3}, {0.5, 50, 0.2}, {0.75, 50 + 10 * z75, 0.3}}},
      {"lognormal(50, 1)", 0, 1e9, {{0.25, 50 * std::exp(-z75), 0.8}, {0.5, 50, 1}, {0.75, 50 * std::exp(z75), 2}}},
      {"exponential(30)", 0, 1e9, {{0.5, 30 * ln2, 0.5}, {0.9, 30 * ln10, 1.5}}},
      // A negative mean counts back from the upper bound: most values near it.
      {"exponential(-30)", 0, 1000, {{0.5, 1000 - 30 * ln2, 0.5}, {0.1, 1000 - 30 * ln10, 1.5}}},
      // Drawn again outside the bounds: the lower half of a normal cut at its mean.
      {"normal(50, 10)", 50, 1e9, {{0.5, 50 + 10 * z75, 0.3}}},
      // Poisson(4): P(X <= 2) = 0.238, P(X <= 4) = 0.629, P(X <= 6) = 0.889.
      {"poisson(4)", 0, 1e9, {{0.2, 2, 0}, {0.6, 4, 0}, {0.88, 6, 0}}},
      // Bins [0, 10) with 30 %, [10, 100) with 70 %, even within each.
      {"histogram(0, 10, 100: 30, 70)", 0, 100, {{0.15, 5, 0.15}, {0.3, 10, 0.15}, {0.65, 55, 0.6}}},
  };
  Rng().SetSeed(17);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    const TDistribution shape = TDistribution::Parse(c.shape);
    std::vector<double> values;
    for (int i = 0; i < Draws; ++i) values.push_back(shape.DrawValue(c.low, c.high));
    // Every draw must stay within [low, high], including shapes like exponential(-30) that are
    // anchored at the upper bound.
    EXPECT_GE(*std::ranges::min_element(values), c.low);
    EXPECT_LE(*std::ranges::max_element(values), c.high);
    std::ranges::sort(values);
    // After sorting, the element at q.at*Draws estimates the q.at quantile.
    for (const Quantile& q : c.quantiles)
      EXPECT_NEAR(values[static_cast<std::size_t>(q.at * Draws)], q.expected, q.tolerance) << q.at;
  }
}

TEST(Distribution, RanksFollowTheirShares) {
  struct Share {
    std::uint64_t rank;
    double expected;
  };
  struct Case {
    const char* shape;
    std::uint64_t count;
    std::vector<Share> shares;
  };
  // Zipf's share of rank k is k^-s over the sum of all of them.
  auto zipf = [](double s, std::uint64_t count, std::uint64_t rank) {
    double sum = 0;
    // The sum runs over all count ranks. For zipf(1, 100) it is the harmonic number H100 ≈ 5.19,
    // so rank 0 should take about 0.193 of the draws.
    for (std::uint64_t k = 1; k <= count; ++k) sum += std::pow(static_cast<double>(k), -s);
    // Ranks are zero-based, so rank r has weight (r + 1)^-s.
    return std::pow(static_cast<double>(rank + 1), -s) / sum;
  };
  const Case cases[] = {
      {"weighted(70, 20, 10)", 3, {{0, 0.7}, {1, 0.2}, {2, 0.1}}},
      {"weighted(0, 1)", 2, {{0, 0}, {1, 1}}},
      {"zipf(1)", 100, {{0, zipf(1, 100, 0)}, {1, zipf(1, 100, 1)}, {9, zipf(1, 100, 9)}, {99, zipf(1, 100, 99)}}},
      {"zipf(1.5)", 1000, {{0, zipf(1.5, 1000, 0)}, {2, zipf(1.5, 1000, 2)}}},
      // Constant time whatever the count: 1/zeta(2) of the draws are the first.
      {"zipf(2)", 1000000000000, {{0, 6 / (M_PI * M_PI)}, {1, 6 / (M_PI * M_PI) / 4}}},
  };
  Rng().SetSeed(23);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    const TDistribution shape = TDistribution::Parse(c.shape);
    // Only the first 1000 ranks are tallied, so the 10^12-rank zipf case needs no huge array.
    // Larger ranks are still checked against the count but not counted.
    std::vector<int> counts(static_cast<std::size_t>(std::min<std::uint64_t>(c.count, 1000)));
    for (int i = 0; i < Draws; ++i) {
      const std::uint64_t rank = shape.DrawRank(c.count);
      ASSERT_LT(rank, c.count);
      if (rank < counts.size()) ++counts[rank];
    }
    for (const Share& s : c.shares)
      EXPECT_NEAR(counts[s.rank] / static_cast<double>(Draws), s.expected, 0.006) << s.rank;
  }
}

TEST(Distribution, WholeNumbersAndLearnedHistograms) {
  Rng().SetSeed(29);
  // Whole numbers: a rank from the low end, or the nearest whole number to a drawn value.
  struct Whole {
    const char* shape;
    std::int64_t low, high, value;
    double share;
  };
  // The empty shape on 1..4 is uniform at 0.25 each, and poisson(2) gives 0 with chance e^-2 ≈
  // 0.135. The histogram bin [1.5, 2.5) holds 80 % of the weight and rounds to 2.
  const Whole wholes[] = {
      {"", 1, 4, 4, 0.25},
      {"weighted(10, 0, 90)", 1, 3, 3, 0.9},
      {"poisson(2)", 0, 100, 0, std::exp(-2.0)},
      {"histogram(-0.5, 0.5, 1.5, 2.5: 20, 0, 80)", 0, 5, 2, 0.8},
  };
  for (const Whole& w : wholes) {
    SCOPED_TRACE(w.shape);
    const TDistribution shape = TDistribution::Parse(w.shape);
    int hits = 0;
    for (int i = 0; i < Draws; ++i) {
      const std::int64_t drawn = shape.DrawWhole(w.low, w.high);
      ASSERT_GE(drawn, w.low);
      ASSERT_LE(drawn, w.high);
      // The comparison adds 1 for each hit.
      hits += drawn == w.value;
    }
    EXPECT_NEAR(hits / static_cast<double>(Draws), w.share, 0.006);
  }

  // Whole weights are dealt as a deck: each round of 4 draws holds three 0s and one 9, however
  // the draws fall; weights that are not whole are drawn by weight.
  const TDistribution deck = TDistribution::Parse("histogram(-0.5, 0.5, 8.5, 9.5: 3, 0, 1)");
  // Each round takes exactly four draws, one deck of three 0s and one 9, so each sum must be 9.
  for (int round = 0; round < 1000; ++round) {
    std::int64_t sum = 0;
    for (int i = 0; i < 4; ++i) sum += deck.DrawWhole(0, 9);
    ASSERT_EQ(sum, 9) << round;
  }
  const TDistribution notWhole = TDistribution::Parse("histogram(-0.5, 0.5, 8.5, 9.5: 0.75, 0, 0.25)");
  int unevenRounds = 0;
  for (int round = 0; round < 1000; ++round) {
    std::int64_t sum = 0;
    for (int i = 0; i < 4; ++i) sum += notWhole.DrawWhole(0, 9);
    unevenRounds += sum != 9;
  }
  // Drawn by weight, a round sums to 9 only when exactly one of the four draws is 9: 4*0.25*0.75^3
  // ≈ 0.42. That leaves about 580 uneven rounds out of 1000, well above 400.
  EXPECT_GT(unevenRounds, 400);

  // Learned from a sample: few values keep their shares in bins of a unit around each; many
  // get bins of about equal shares, narrower where the values lie far apart.
  struct Learned {
    std::vector<double> sorted;
    double unit;
    const char* text;
  };
  std::vector<double> many;
  for (int i = 0; i < 20; ++i) many.push_back(i * i);
  // With unit 1, the sample {1, 1, 1, 2, 4} gets unit-wide bins centred on 1 to 4 with counts 3,
  // 1, 0, 1. With unit 0, the sample {7, 7, 7} gets one very narrow bin at 7.
  const Learned learned[] = {
      {{1, 1, 1, 2, 4}, 1, "histogram(0.5, 1.5, 2.5, 3.5, 4.5: 3, 1, 0, 1)"},
      {{0.25, 0.25, 0.5}, 0.25, "histogram(0.125, 0.375, 0.625: 2, 1)"},
      {{7, 7, 7}, 0, "histogram(7, 7.000000007: 3)"},
      // Squares: bins no wider than a quarter of their distance from 0, gaps between them empty.
      {many, 1,
       "histogram(-0.5, 1.5, 3.5, 4.5, 8.5, 9.5, 15.5, 16.5, 24.5, 25.5, 35.5, 36.5, 48.5, 49.5, 63.5, 64.5, 80.5, "
       "100.5, 120.5, 144.5, 168.5, 196.5, 224.5, 256.5, 288.5, 361.5: 2, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, "
       "2, 0, 2, 0, 2, 0, 2, 0, 3)"},
  };
  // The learned histogram is compared through its canonical text.
  for (const Learned& l : learned) EXPECT_EQ(TDistribution::HistogramOf(l.sorted, l.unit, 4).Text(), l.text);
}

// With the second flag true and the third false, only rank shapes (zipf, weighted) pass. With
// false and true, only value shapes pass. With both true, a weighted shape must give exactly one
// weight per value of the first argument. An empty answer means suitable, and the default shape
// suits any field.
TEST(Distribution, AFieldTakesTheShapesItCanDraw) {
  EXPECT_EQ(TDistribution::Parse("normal(1, 2)").Unsuitable(3, true, false),
            "normal(1, 2) draws values; this field takes zipf or weighted");
  EXPECT_EQ(TDistribution::Parse("zipf(1)").Unsuitable(0, false, true),
            "zipf(1) draws ranks; this field takes normal, lognormal, exponential, poisson or histogram");
  EXPECT_EQ(TDistribution::Parse("weighted(1, 2)").Unsuitable(3, true, true),
            "weighted(1, 2) gives 2 weights for 3 values");
  EXPECT_EQ(TDistribution::Parse("weighted(1, 2)").Unsuitable(2, true, false), "");
  EXPECT_EQ(TDistribution().Unsuitable(5, true, false), "");
}

}  // namespace
}  // namespace kor
