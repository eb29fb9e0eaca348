/*
 * Checks Format, a printf-like formatter with its own forms, and FloatToStr. Format must produce
 * the placeholders used in messages, including %n with thousands separators, indexed arguments,
 * and uppercase hex and exponents. It must throw EConvertError when an argument is missing or has
 * the wrong kind. FloatToStr must give the general form rounded to 15 significant digits, checked
 * against %.15g over many random values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "foundation/korException.h"
#include "foundation/korFormat.h"

namespace kor {
namespace {

// %n and %f default to two decimals. In "%1:s-%0:s-%s" the plain %s takes the argument after the
// last indexed one, so it prints b again. %u prints -1 as 4294967295, its 32-bit unsigned value.
TEST(Format, PlaceholdersAsTheMessagesUseThem) {
  struct Case {
    std::string got;
    const char* expected;
  } cases[] = {
      {Format("Attribute \"%s\" not found in node \"%s\".", "ID", "ITEM"), "Attribute \"ID\" not found in node \"ITEM\"."},
      {Format("%d rows, %u failed", -5, 7u), "-5 rows, 7 failed"},
      {Format("%.3d|%5d|%-5d|", 7, 42, 42), "007|   42|42   |"},
      {Format("%n rows/s", 1234567.891), "1,234,567.89 rows/s"},
      {Format("%.0n", 999.5), "1,000"},
      {Format("%n", -1234.5), "-1,234.50"},
      {Format("%f %.1f %.0f", 2.5, -0.04, 3.0), "2.50 0.0 3"},
      {Format("%g|%g|%g", 0.1, 1e20, 123456.0), "0.1|1E20|123456"},
      {Format("%e", 1500.0), "1.50000000000000E+003"},
      {Format("%x|%.4x", 255, 10), "FF|000A"},
      {Format("%1:s-%0:s-%s", "a", "b"), "b-a-b"},
      {Format("%.3s|%s", "abcdef", std::string("xyz")), "abc|xyz"},
      {Format("100%% done"), "100% done"},
      {Format("%d", INT64_MIN), "-9223372036854775808"},
      {Format("%u", -1), "4294967295"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Format, MismatchRaisesConvertError) {
  // A wrong argument kind, too few arguments or a lone trailing percent sign each raise
  // EConvertError.
  EXPECT_THROW(Format("%d", "text"), EConvertError);
  EXPECT_THROW(Format("%s", 3), EConvertError);
  EXPECT_THROW(Format("%s %s", "one"), EConvertError);
  EXPECT_THROW(Format("tail %"), EConvertError);
}

// Integers print whole up to 15 digits, so 123456789012345 stays plain while 1E15 switches to
// exponent form; small values switch between 0.0001 and 1E-6.
TEST(Format, FloatToStrGeneralForm) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {{0, "0"},         {1.5, "1.5"},       {-2.25, "-2.25"},      {1e15, "1E15"},
               {123456789012345.0, "123456789012345"}, {0.0001, "0.0001"}, {0.000001, "1E-6"},
               {1.0 / 3, "0.333333333333333"},         {9223372036854775807.0, "9.22337203685478E18"}};
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.expected) << c.value;
}

// The digits are those of the value rounded to 15 significant digits as printf rounds, for
// values with few digits (integers, money, rounded grids) and with all of them, over many
// magnitudes.
TEST(Format, FloatToStrRoundsToFifteenDigits) {
  // A fixed seed makes all 200000 values the same on every run.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 200000; ++i) {
    // random() % 40 - 20 picks a power of ten from 1e-20 to 1e19 as the scale.
    double value = unit(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20);
    // Integers and values of one to five decimals.
    if (i % 2) value = std::round(value * std::pow(10.0, i % 6)) / std::pow(10.0, i % 6);
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.15g", value);
    // Numbers are compared after parsing, so the exponent letter and layout may differ from
    // printf's text; ASSERT stops at the first mismatch.
    ASSERT_EQ(std::stod(FloatToStr(value)), std::stod(rounded)) << rounded << " " << FloatToStr(value);
  }
}

}  // namespace
}  // namespace kor
