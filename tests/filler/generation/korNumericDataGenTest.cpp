/*
 * Tests TNumericDataGenerator across its fill types. It covers random values within bounds with
 * rounding and truncation, increasing values with reset per master and refusal past the last
 * value, integers wider than 64 bits, and exact numerics wider than a double. It also covers list
 * values, special floating values and the generator's error messages. Each test builds a generator
 * with Numbers or ExactNumbers, sets its public bound fields, calls Prepare and, where bounds are
 * checked, Validate, then draws with GetValue. Values are compared through test::Text, so the
 * expected tables hold texts: Histogram counts draws per text, and Keys reduces those counts to
 * the set of values seen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <set>

#include "filler/generation/korNumericDataGen.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"
#include "korGenerationTestSupport.h"

namespace kor {
namespace {

using test::MessageOf;
using test::Text;

std::unique_ptr<TNumericDataGenerator> Numbers(TDataType type, TFillType fillType, TItemGetMode mode = igmRandom) {
  // The column name "N" appears in every message as Column/parameter "N".
  return std::make_unique<TNumericDataGenerator>(type, fillType, mode, "N", nullptr);
}

// Numbers of an exact numeric column of that many digits and decimals.
std::unique_ptr<TNumericDataGenerator> ExactNumbers(TFillType fillType, int digits, int decimals,
                                                    TItemGetMode mode = igmRandom) {
  // ExactDigits and ExactDecimals give the precision and scale of the exact column, and the case
  // names read them as numeric(digits, decimals).
  auto generator = Numbers(dtNumber, fillType, mode);
  generator->ExactDigits = digits;
  generator->ExactDecimals = decimals;
  return generator;
}

// How often each value came out of count draws.
// A prepared random generator over from..to; the bounds serve integers and numbers alike.
std::unique_ptr<TNumericDataGenerator> RandomRange(TDataType type, long double from, long double to,
                                                   long double roundTo, bool truncate) {
  auto generator = Numbers(type, fltRandomValues);
  // The integer fields take the long double bounds cast to int64, so 0.5 becomes 0 and a roundTo
  // of 0.5 leaves IntRoundTo at 0. The float fields keep the bounds unchanged.
  generator->IntFrom = static_cast<std::int64_t>(from);
  generator->IntTo = static_cast<std::int64_t>(to);
  generator->IntRoundTo = static_cast<std::int64_t>(roundTo);
  generator->FloatFrom = from;
  generator->FloatTo = to;
  generator->FloatRoundTo = roundTo;
  generator->TruncateFloat = truncate;
  // Prepare runs without Validate, so refusal tests can call Validate themselves and read its
  // message.
  generator->Prepare();
  return generator;
}

std::map<std::string, int> Histogram(TNumericDataGenerator& generator, int count) {
  std::map<std::string, int> seen;
  // Values are keyed by their Text, so integers, numbers, booleans and NULL share one map.
  for (int i = 0; i < count; ++i) ++seen[Text(generator.GetValue())];
  return seen;
}

std::set<std::string> Keys(const std::map<std::string, int>& histogram) {
  std::set<std::string> keys;
  for (const auto& [key, count] : histogram) keys.insert(key);
  return keys;
}

TEST(NumericDataGenerator, RandomIntegersCoverTheirBoundsOnly) {
  struct Case {
    std::int64_t from, to, roundTo;
    std::set<std::string> values;
  };
  const Case cases[] = {
      {1, 10, 0, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {10, 1, 0, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},  // bounds swapped
      {-5, 5, 0, {"-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"}},
      {-10, -8, 0, {"-10", "-9", "-8"}},
      {0, 100, 5, {"0",  "5",  "10", "15", "20", "25", "30", "35", "40", "45", "50",
                   "55", "60", "65", "70", "75", "80", "85", "90", "95", "100"}},
  };
  Rng().SetSeed(42);
  // Swapped bounds give the same values, and roundTo 5 keeps only multiples of 5 with both ends
  // included.
  for (const Case& c : cases) {
    auto generator = Numbers(dtInteger, fltRandomValues);
    generator->IntFrom = c.from;
    generator->IntTo = c.to;
    generator->IntRoundTo = c.roundTo;
    generator->Prepare();
    // 10,000 draws over at most 21 values give every value a chance to appear, and any value
    // outside the set fails the comparison.
    EXPECT_EQ(Keys(Histogram(*generator, 10000)), c.values) << c.from << ".." << c.to;
  }
}

TEST(NumericDataGenerator, EveryRandomValueIsEquallyLikely) {
  // 4,000 draws per value: a doubled value or one drawn half as often is far outside the
  // tolerance, the spread of a fair count (about 1.6 % here) far inside it.
  struct Case {
    TDataType type;
    long double from, to, roundTo;
    bool truncate;
    std::set<std::string> values;
  };
  const Case cases[] = {
      {dtInteger, -5, 5, 0, false, {"-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"}},
      {dtInteger, -3, -1, 0, false, {"-3", "-2", "-1"}},
      {dtInteger, 1, 4, 0, false, {"1", "2", "3", "4"}},
      {dtInteger, 0, 20, 5, false, {"0", "5", "10", "15", "20"}},
      {dtInteger, -7, 7, 5, false, {"-5", "0", "5"}},
      {dtInteger, 1, 23, 5, false, {"5", "10", "15", "20"}},
      {dtNumber, 1, 2, 0.5L, false, {"1", "1.5", "2"}},
      {dtNumber, -1, 1, 0.5L, false, {"-1", "-0.5", "0", "0.5", "1"}},
      {dtNumber, 1, 5, 0, true, {"1", "2", "3", "4"}},
      {dtNumber, -2, 2, 0, true, {"-2", "-1", "0", "1"}},
      {dtNumber, 0.5L, 3.5L, 0, true, {"1", "2", "3"}},
  };
  Rng().SetSeed(7);
  // -7..7 rounded to 5 gives only -5, 0 and 5, because multiples beyond the bounds are never
  // produced. With truncation the upper bound is excluded, so 1..5 gives 1 to 4 and 0.5..3.5 gives
  // 1 to 3.
  for (const Case& c : cases) {
    auto generator = RandomRange(c.type, c.from, c.to, c.roundTo, c.truncate);
    generator->Validate();
    // 4000 draws per expected value, so each count is compared with 4000 whatever the range.
    const int draws = 4000 * static_cast<int>(c.values.size());
    std::map<std::string, int> seen = Histogram(*generator, draws);
    EXPECT_EQ(Keys(seen), c.values) << static_cast<double>(c.from) << ".." << static_cast<double>(c.to);
    for (const auto& [value, count] : seen) {
      // Plus or minus 8 % of 4000 allows counts from 3680 to 4320.
      EXPECT_GT(count, 4000 * 0.92) << value << " in " << static_cast<double>(c.from) << ".." << static_cast<double>(c.to);
      EXPECT_LT(count, 4000 * 1.08) << value << " in " << static_cast<double>(c.from) << ".." << static_cast<double>(c.to);
    }
  }
}

TEST(NumericDataGenerator, ARoundedOrTruncatedRangeWithoutAValueIsRefused) {
  struct Case {
    TDataType type;
    long double from, to, roundTo;
    bool truncate;
    const char* message;
  };
  const Case cases[] = {
      {dtInteger, 1, 4, 5, false, "Column/parameter \"N\": no multiple of 5 lies between 1 and 4."},
      {dtNumber, 1.2L, 1.8L, 0, true, "Column/parameter \"N\": no whole number lies between 1.2 and 1.8."},
      {dtNumber, 1.1L, 1.4L, 0.5L, false, "Column/parameter \"N\": no multiple of 0.5 lies between 1.1 and 1.4."},
  };
  for (const Case& c : cases) {
    auto generator = RandomRange(c.type, c.from, c.to, c.roundTo, c.truncate);
    // Validate finds each range empty: no multiple of 5 lies between 1 and 4, and no whole number
    // lies between 1.2 and 1.8.
    EXPECT_EQ(MessageOf([&] { generator->Validate(); }), c.message);
  }
}

TEST(NumericDataGenerator, SeededIntegersOfAPositiveRangeRepeat) {
  // Only ranges that span 0 changed when their 0 stopped being twice as likely.
  Rng().SetSeed(20130101);
  auto generator = Numbers(dtInteger, fltRandomValues);
  generator->IntFrom = 1;
  generator->IntTo = 1000;
  generator->Prepare();
  std::vector<std::string> values;
  for (int i = 0; i < 6; ++i) values.push_back(Text(generator->GetValue()));
  // 1 + the high 32 bits of seed * 1000, seed by seed: what every seeded run gave before.
  EXPECT_EQ(values, (std::vector<std::string>{"348", "291", "539", "588", "883", "865"}));
}

TEST(NumericDataGenerator, ADrawOnTheWidenedLowerBoundStaysInRange) {
  // The next seed of this one is 0: the float draw is exactly 0.
  Rng().SetSeed(649090867);
  auto generator = Numbers(dtInteger, fltRandomValues);
  generator->IntFrom = -5;
  generator->IntTo = 5;
  generator->Prepare();
  // -5, the lower bound, is what a zero draw must give.
  EXPECT_EQ(Text(generator->GetValue()), "-5");
}

TEST(NumericDataGenerator, RandomNumbersStayInsideTheirBounds) {
  struct Case {
    long double from, to;
    bool truncate;
    double low, high;  // expected: low <= v < high, both approached
  };
  const Case cases[] = {{1.0L, 2.0L, false, 1.0, 2.0}, {-1.0L, 1.0L, false, -1.0, 1.0}, {1, 100, true, 1, 100}};
  Rng().SetSeed(11);
  for (const Case& c : cases) {
    auto generator = Numbers(dtNumber, fltRandomValues);
    generator->FloatFrom = c.from;
    generator->FloatTo = c.to;
    generator->TruncateFloat = c.truncate;
    generator->Prepare();
    // The extremes start outside any bound so the first value replaces both.
    double lowest = 1e9, highest = -1e9;
    for (int i = 0; i < 20000; ++i) {
      double v = std::get<double>(generator->GetValue());
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
    EXPECT_GE(lowest, c.low);
    // The lowest value must fall within 0.001 above the lower bound, so the range is reached and
    // not just respected.
    EXPECT_LT(lowest, c.low + 0.001);
    EXPECT_LT(highest, c.high);
    // With truncation the values are whole and below 100, so the highest is 99 and the slack is 1.
    EXPECT_GE(highest, c.high - (c.truncate ? 1 : 0.001));
  }
}

// NaN and ±Infinity come only when asked for, in about the share asked for, as texts.
TEST(NumericDataGenerator, SpecialValuesOfDecimalFloats) {
  for (int percentage : {0, 30, 100}) {
    // Reseeding for each percentage makes each run repeat regardless of the run before it.
    Rng().SetSeed(5);
    auto generator = Numbers(dtNumber, fltRandomValues);
    generator->FloatFrom = 1;
    generator->FloatTo = 2;
    generator->SpecialPercentage = percentage;
    generator->Prepare();
    generator->Validate();
    std::map<std::string, int> specials;
    int numbers = 0;
    for (int i = 0; i < 3000; ++i) {
      TVariant value = generator->GetValue();
      if (auto* text = std::get_if<std::string>(&value))
        ++specials[*text];
      else if (std::holds_alternative<double>(value))
        ++numbers;
    }
    // Special values come as strings, so the database reads texts exactly when the share is above
    // 0.
    EXPECT_EQ(generator->DatabaseReadsTexts(), percentage > 0);
    if (percentage == 0) {
      EXPECT_TRUE(specials.empty());
      continue;
    }
    EXPECT_EQ(specials.size(), 3u) << percentage;
    for (const auto& [text, count] : specials) {
      EXPECT_TRUE(text == "NaN" || text == "Infinity" || text == "-Infinity") << text;
      // 3000 draws at p % split over three kinds give 10·p of each, written here as 30 * p / 3.
      // For p = 30 that is 300, with a tolerance of 10*30/3/3+10 = 43 in integer arithmetic.
      EXPECT_NEAR(count, 30 * percentage / 3, 10 * percentage / 3 / 3 + 10) << text;
    }
    // The remaining draws are doubles: about 2100 for p = 30, none for p = 100.
    EXPECT_NEAR(numbers, 30 * (100 - percentage), 60) << percentage;
  }
  auto wrong = Numbers(dtNumber, fltRandomValues);
  wrong->FloatFrom = 1;
  wrong->FloatTo = 2;
  wrong->SpecialPercentage = 101;
  // Validate refuses a share over 100 and names the value.
  EXPECT_EQ(MessageOf([&] { wrong->Validate(); }),
            "Column/parameter \"N\": the share of special values is a percentage from 0 to 100, not 101.");
}

TEST(NumericDataGenerator, IncreasingValuesAndTheirResetPerMaster) {
  auto integers = Numbers(dtInteger, fltIncreasingValues);
  integers->IntFrom = 10;
  integers->IntTo = -3;
  // IntFrom is the start and IntTo the step, so 10 with -3 gives 10, 7, 4, 1, -2.
  integers->Prepare();
  std::vector<std::string> values;
  for (int i = 0; i < 5; ++i) values.push_back(Text(integers->GetValue()));
  EXPECT_EQ(values, (std::vector<std::string>{"10", "7", "4", "1", "-2"}));
  integers->ResetForEachMaster = true;
  // With ResetForEachMaster set, a new master row restarts at the start value.
  integers->MasterHasAdvanced();
  EXPECT_EQ(Text(integers->GetValue()), "10");

  // The last value of the range is given, the next one refused: no wrap to the other end.
  for (bool down : {false, true}) {
    auto edge = Numbers(dtInteger, fltIncreasingValues);
    // Going down starts one above the int64 minimum with step -1, and going up starts one below
    // the maximum with step 1. The first draw is the start, the second is the limit itself, and
    // the third is refused.
    edge->IntFrom = down ? -9223372036854775807 : 9223372036854775806;
    edge->IntTo = down ? -1 : 1;
    edge->Prepare();
    edge->GetValue();
    EXPECT_EQ(Text(edge->GetValue()), down ? "-9223372036854775808" : "9223372036854775807");
    EXPECT_EQ(MessageOf([&] { edge->GetValue(); }), down ? "Increasing values went past -9223372036854775808."
                                                         : "Increasing values went past 9223372036854775807.");
  }

  auto numbers = Numbers(dtNumber, fltIncreasingValues);
  numbers->FloatFrom = 0.5L;
  // Step 0.25 from 0.5 gives 0.5, then 0.75.
  numbers->FloatTo = 0.25L;
  numbers->Prepare();
  EXPECT_EQ(Text(numbers->GetValue()), "0.5");
  EXPECT_EQ(Text(numbers->GetValue()), "0.75");
}

// The value's text as an integer of its last decimal's units: "-12.50" is -1250.
__int128 Units(const std::string& text) {
  // std::erase removes every dot. If TryStrToInt128 fails, units stays 0 and the expectation
  // fails.
  std::string digits = text;
  std::erase(digits, '.');
  __int128 units = 0;
  EXPECT_TRUE(TryStrToInt128(digits, units)) << text;
  return units;
}

__int128 Power10(int exponent) {
  // There is no overflow check; the exponents used here are at most 34, well within __int128,
  // whose maximum is about 1.7e38.
  __int128 power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

TEST(NumericDataGenerator, IntegersOfMoreThan64Bits) {
  // Shifting the all-ones unsigned value right by one clears the top bit, giving 2^127 - 1.
  const __int128 max128 = static_cast<__int128>(~static_cast<unsigned __int128>(0) >> 1);
  const __int128 max64 = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* what;
    __int128 from, to, roundTo;
    std::size_t distinct;  // at least, of 500 draws
  };
  // Rounding 10^30..2·10^30 to 10^20 leaves 10^10 + 1 multiples, so 490 distinct values of 500 are
  // expected. Across the 64-bit edge only max64 - 1, max64 and max64 + 1 exist, and all three must
  // appear.
  const Case cases[] = {
      {"every INT128", -max128 - 1, max128, 0, 500},
      {"rounded to 10^20", Power10(30), 2 * Power10(30), Power10(20), 490},
      {"across the 64-bit edge", max64 - 1, max64 + 1, 0, 3},
  };
  Rng().SetSeed(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto generator = Numbers(dtInteger, fltRandomValues);
    // Wide lets the generator go beyond 64 bits.
    generator->Wide = true;
    generator->IntFrom = c.from;
    generator->IntTo = c.to;
    generator->IntRoundTo = c.roundTo;
    generator->Prepare();
    generator->Validate();
    // Wide columns are read as texts even though some of their values come as integers.
    EXPECT_TRUE(generator->DatabaseReadsTexts());
    std::set<std::string> seen;
    int beyond64 = 0;
    for (int i = 0; i < 500; ++i) {
      const TVariant value = generator->GetValue();
      // 64-bit values stay integers; only wider ones are texts.
      const __int128 number = Units(Text(value));
      EXPECT_EQ(std::holds_alternative<std::string>(value), number > max64 || number < -max64 - 1);
      EXPECT_TRUE(number >= c.from && number <= c.to) << Text(value);
      if (c.roundTo != 0) {
        EXPECT_EQ(number % c.roundTo, 0) << Text(value);
      }
      beyond64 += std::holds_alternative<std::string>(value);
      seen.insert(Text(value));
    }
    EXPECT_GE(seen.size(), c.distinct);
    // Each case must reach past 64 bits at least once, even the three-value one, where that means
    // max64 + 1.
    EXPECT_GT(beyond64, 0);
  }

  // Increasing values cross the 64-bit edge and stop at the 128-bit one.
  auto increasing = Numbers(dtInteger, fltIncreasingValues);
  increasing->Wide = true;
  // With step 1 from max64, the second value needs 65 bits and comes as text.
  increasing->IntFrom = max64;
  increasing->IntTo = 1;
  increasing->Prepare();
  EXPECT_EQ(Text(increasing->GetValue()), "9223372036854775807");
  EXPECT_EQ(Text(increasing->GetValue()), "9223372036854775808");
  increasing->IntFrom = max128;
  // Preparing again restarts from the new IntFrom, and from the 128-bit maximum the next step is
  // refused.
  increasing->Prepare();
  EXPECT_EQ(Text(increasing->GetValue()), "170141183460469231731687303715884105727");
  EXPECT_EQ(MessageOf([&] { increasing->GetValue(); }),
            "Increasing values went past 170141183460469231731687303715884105727.");

  // A column of 64 bits refuses what it cannot hold, naming the bound.
  auto narrow = Numbers(dtInteger, fltRandomValues);
  narrow->IntFrom = 1;
  narrow->IntTo = max64 + 1;
  // Without Wide, Validate refuses the upper bound max64 + 1.
  narrow->Prepare();
  EXPECT_EQ(MessageOf([&] { narrow->Validate(); }),
            "Column/parameter \"N\": 9223372036854775808 lies beyond the 64-bit integers its column holds.");

  // Lists and links keep every digit.
  auto list = Numbers(dtInteger, fltValuesFromList, igmSequential);
  list->Wide = true;
  // The first text needs more than 64 bits and stays text, while "5" comes back as an int64.
  list->SetValues({"-123456789012345678901234567890", "5"});
  list->Prepare();
  EXPECT_EQ(Text(list->GetValue()), "-123456789012345678901234567890");
  EXPECT_EQ(list->GetValue(), TVariant(std::int64_t{5}));
}

TEST(NumericDataGenerator, ExactNumbersOfMoreThan18Digits) {
  struct Case {
    const char* what;
    int digits, decimals;
    long double from, to, roundTo;
    bool truncate;
    __int128 lowest, highest, step;  // in units of the last decimal
    int fractions;                   // at least this many of 500 values have a fraction
  };
  const Case cases[] = {
      {"numeric(38, 4)", 38, 4, 0, 1e30L, 0, false, 0, Power10(34), 1, 450},
      {"rounded to cents", 38, 4, -1e30L, 1e30L, 0.01L, false, -Power10(34), Power10(34), 100, 450},
      {"bounds beyond the column", 20, 4, -1e30L, 1e30L, 0, false, 1 - Power10(20), Power10(20) - 1, 1, 450},
      {"whole numbers", 38, 2, 1, 1e25L, 0, true, 100, Power10(27) - 100, 100, 0},
  };
  Rng().SetSeed(5);
  // numeric(38, 4) from 0 to 1e30 spans 0 to 10^34 units. Rounding to 0.01 at 4 decimals makes
  // every value a multiple of 100 units. 20 digits with 4 decimals caps the bounds at ±(10^20 - 1)
  // units, that is 9999999999999999.9999. Whole numbers at 2 decimals step by 100 units, from 1.00
  // up to just below 1e25, since truncation excludes the upper bound.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto generator = ExactNumbers(fltRandomValues, c.digits, c.decimals);
    generator->FloatFrom = c.from;
    generator->FloatTo = c.to;
    generator->FloatRoundTo = c.roundTo;
    generator->TruncateFloat = c.truncate;
    generator->Prepare();
    generator->Validate();
    std::set<std::string> seen;
    int fractions = 0;
    // The regex demands exactly the scale's digits after the point, so trailing zeros must be
    // written out.
    const std::regex form("-?[0-9]+\\.[0-9]{" + std::to_string(c.decimals) + "}");
    for (int i = 0; i < 500; ++i) {
      const std::string text = Text(generator->GetValue());
      EXPECT_TRUE(std::regex_match(text, form)) << text;
      const __int128 units = Units(text);
      EXPECT_TRUE(units >= c.lowest && units <= c.highest) << text;
      EXPECT_EQ(units % c.step, 0) << text;
      // A value has a fraction when its units are not a multiple of 10^decimals.
      fractions += units % Power10(c.decimals) != 0;
      seen.insert(text);
    }
    // A double would have given every value of 10^25 and more without a fraction.
    EXPECT_GE(fractions, c.fractions);
    // At least 495 of the 500 draws must be distinct.
    EXPECT_GE(seen.size(), 495u);
  }

  auto fixed = ExactNumbers(fltFixedValue, 38, 4);
  fixed->FloatFrom = 0.1L;
  fixed->Prepare();
  // 0.1 must come out as exactly 0.1000 at scale 4.
  EXPECT_EQ(Text(fixed->GetValue()), "0.1000");

  // Steps far below what a double of the start keeps, and the column's last value.
  auto increasing = ExactNumbers(fltIncreasingValues, 38, 4);
  increasing->FloatFrom = 1e25L;
  // FloatTo is the step, here one unit of the fourth decimal.
  increasing->FloatTo = 0.0001L;
  increasing->Prepare();
  EXPECT_EQ(Text(increasing->GetValue()), "10000000000000000000000000.0000");
  EXPECT_EQ(Text(increasing->GetValue()), "10000000000000000000000000.0001");
  increasing->ResetForEachMaster = true;
  // The reset restarts at 1e25.
  increasing->MasterHasAdvanced();
  EXPECT_EQ(Text(increasing->GetValue()), "10000000000000000000000000.0000");
  increasing->ResetForEachMaster = false;
  // The scale stays 4 with 20 digits, so the column's largest value is 9999999999999999.9999. Step
  // 5e15 from 0 gives 0 and then 5000000000000000.0000, and the next value, 1e16, is refused.
  increasing->ExactDigits = 20;
  increasing->FloatFrom = 0;
  increasing->FloatTo = 5e15L;
  increasing->Prepare();
  EXPECT_EQ(Text(increasing->GetValue()), "0.0000");
  EXPECT_EQ(Text(increasing->GetValue()), "5000000000000000.0000");
  EXPECT_EQ(MessageOf([&] { increasing->GetValue(); }), "Increasing values went past 9999999999999999.9999.");

  auto empty = ExactNumbers(fltRandomValues, 38, 2);
  empty->FloatFrom = 0.001L;
  empty->FloatTo = 0.009L;
  empty->Prepare();
  // At 2 decimals the neighbours 0.00 and 0.01 lie outside 0.001..0.009, so no value exists.
  EXPECT_EQ(MessageOf([&] { empty->Validate(); }),
            "Column/parameter \"N\": no number of 2 decimals lies between 0.001 and 0.009.");

  auto list = ExactNumbers(fltValuesFromList, 38, 4, igmSequential);
  list->SetValues({"1234567890123456789012345678.1234"});
  list->Prepare();
  EXPECT_EQ(Text(list->GetValue()), "1234567890123456789012345678.1234");
}

TEST(NumericDataGenerator, ListTextsByDataType) {
  struct Case {
    TDataType type;
    TItemGetMode mode;
    std::vector<std::string> list;
    std::vector<std::string> expected;  // sequential order; unique mode compares as sets
  };
  const Case cases[] = {
      {dtInteger, igmSequential, {"5", "null", "-7"}, {"5", "NULL", "-7"}},
      {dtInteger, igmUnique, {"5", "NULL", "-7"}, {"-7", "5", "NULL"}},
      {dtNumber, igmSequential, {"1.25", "NULL"}, {"1.25", "NULL"}},
      {dtBoolean, igmSequential, {"True", "false", "0", "2"}, {"True", "False", "False", "True"}},
  };
  Rng().SetSeed(1);
  // List texts are converted per data type: "null" in any case becomes NULL, and for booleans
  // "false" and "0" give False while "2" gives True.
  for (const Case& c : cases) {
    auto generator = Numbers(c.type, fltValuesFromList, c.mode);
    generator->SetValues(c.list);
    generator->Prepare();
    std::vector<std::string> values;
    for (std::size_t i = 0; i < c.expected.size(); ++i) values.push_back(Text(generator->GetValue()));
    // Unique mode hands out values in random order, so they are sorted before comparing, and the
    // expected list is written in sorted order.
    if (c.mode == igmUnique) std::sort(values.begin(), values.end());
    EXPECT_EQ(values, c.expected) << int(c.type);
    // Once each list is used up, the next draw is refused.
    EXPECT_EQ(MessageOf([&] { generator->GetValue(); }), "No more values available, list exhausted.");
  }
  auto broken = Numbers(dtInteger, fltValuesFromList, igmSequential);
  // SetValues checks each text, so a non-integer fails there, before Prepare.
  EXPECT_EQ(MessageOf([&] { broken->SetValues({"12", "twelve"}); }), "'twelve' is not a valid integer value");
}

TEST(NumericDataGenerator, MessagesAndBooleans) {
  auto empty = Numbers(dtNumber, fltReferentialLink);
  empty->Prepare();
  // Validate refuses a referential link that has no values.
  EXPECT_EQ(MessageOf([&] { empty->Validate(); }),
            "No values available for \"from list\" or \"referential\" filling type.");
  auto sequence = Numbers(dtInteger, fltLinkToSequence);
  // This generator does not serve fltLinkToSequence, so GetValue throws.
  EXPECT_EQ(MessageOf([&] { sequence->GetValue(); }), "Fill type not supported in TNumericDataGenerator");
  auto lookupMode = Numbers(dtInteger, fltValueFromLookup, igmUnique);
  test::TStubLookup lookup("L", {{TVariant(std::int64_t{1})}}, {"A=1"});
  lookupMode->SetLookup(&lookup);
  // A lookup with igmUnique is refused on the first draw.
  EXPECT_EQ(MessageOf([&] { lookupMode->GetValue(); }), "Used ItemGetMode not implemented.");

  Rng().SetSeed(2);
  auto coin = Numbers(dtBoolean, fltRandomValues);
  coin->Prepare();
  std::map<std::string, int> seen = Histogram(*coin, 2000);
  // 2000 coin flips must show both values.
  EXPECT_EQ(Keys(seen), (std::set<std::string>{"False", "True"}));
  auto fixed = Numbers(dtBoolean, fltFixedValue);
  fixed->FixedBoolean = true;
  // A fixed boolean answers FixedBoolean even without Prepare.
  EXPECT_EQ(Text(fixed->GetValue()), "True");
}

}  // namespace
}  // namespace kor
