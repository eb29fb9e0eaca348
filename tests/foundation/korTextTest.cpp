/*
 * Tests the text helpers. These cover ASCII-only case folding and comparison, and trimming of
 * control characters. They also cover integer parsing with sign, $ and 0x hex forms, checked at
 * the exact 64-bit and 128-bit limits. The rest covers scaled decimal formatting, float parsing
 * that ignores the locale but takes an optional separator, and path handling for both slash and
 * backslash conventions.
 */
#include <gtest/gtest.h>

#include "foundation/korException.h"
#include "foundation/korText.h"

namespace kor {
namespace {

TEST(Text, CaseAndTrimRules) {
  EXPECT_EQ(UpperCase("abcÿé"), "ABCÿé");  // only ASCII letters fold
  EXPECT_TRUE(SameText("Order_Lines", "ORDER_LINES"));
  EXPECT_FALSE(SameText("abc", "abcd"));
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  // Trim strips spaces and control characters such as \x01 from both ends but keeps the inner
  // space.
  EXPECT_EQ(Trim("\t \r\n x y \x01"), "x y");
  EXPECT_TRUE(IsEmptyText(" \t"));
  // With its second argument false, a lone space does not count as empty.
  EXPECT_FALSE(IsEmptyText(" ", false));
}

TEST(Text, IntegerConversions) {
  struct Case {
    const char* text;
    bool ok;
    std::int64_t value;
  } cases[] = {{"0", true, 0},      {"-12", true, -12}, {"+7", true, 7},         {"$FF", true, 255},
               {"0x10", true, 16},  {"", false, 0},     {" 1", false, 0},        {"1.5", false, 0},
               {"9223372036854775807", true, INT64_MAX}, {"-9223372036854775808", true, INT64_MIN},
               {"9223372036854775808", false, 0}};
  for (const Case& c : cases) {
    std::int64_t v = 0;
    EXPECT_EQ(TryStrToInt64(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  // 2147483648 is one past the 32-bit maximum, so StrToIntDef returns the default instead of
  // wrapping.
  EXPECT_EQ(StrToIntDef("2147483648", -1), -1);
  EXPECT_THROW(StrToInt("x"), EConvertError);
}

TEST(Text, IntegersOf128BitsAndScaledDecimals) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {{"170141183460469231731687303715884105727", true},
               {"-170141183460469231731687303715884105728", true},
               {"170141183460469231731687303715884105728", false},
               {"-170141183460469231731687303715884105729", false},
               {"+12", true},
               {"0", true},
               {"", false},
               {"-", false},
               {"$FF", false},
               {"1 ", false}};
  for (const Case& c : cases) {
    __int128 value = 0;
    EXPECT_EQ(TryStrToInt128(c.text, value), c.ok) << c.text;
    // Formatting drops a leading plus sign, so +12 must read back as 12.
    if (c.ok) EXPECT_EQ(Int128ToStr(value), c.text[0] == '+' ? c.text + 1 : c.text);
  }
  EXPECT_EQ(ScaledDecimalText(-12345, 2), "-123.45");
  // Scale 3 pads with zeros ahead of the digits: -5 becomes -0.005.
  EXPECT_EQ(ScaledDecimalText(-5, 3), "-0.005");
  EXPECT_EQ(ScaledDecimalText(7, 0), "7");
  for (const char* number : {"1", "-0.5", "+.5", "12."}) EXPECT_TRUE(IsPlainDecimal(number)) << number;
  for (const char* other : {"", "-", ".", "1e5", "NaN", "1.2.3", "1,5"}) EXPECT_FALSE(IsPlainDecimal(other)) << other;
}

TEST(Text, FloatConversionIgnoresLocale) {
  EXPECT_DOUBLE_EQ(StrToFloat("1.25"), 1.25);
  EXPECT_DOUBLE_EQ(StrToFloat("-3e2"), -300);
  // The second argument names the decimal separator. TryStrToFloat without it rejects the comma.
  EXPECT_DOUBLE_EQ(StrToFloat("1,5", ','), 1.5);
  double v;
  EXPECT_FALSE(TryStrToFloat("1,5", v));
  EXPECT_FALSE(TryStrToFloat("abc", v));
}

TEST(Text, PathsOfBothSystems) {
  for (const char* absolute : {"/tmp/x", "C:\\Data\\x.txt", "d:/x", "\\\\server\\share\\x"})
    EXPECT_TRUE(IsAbsolutePath(absolute)) << absolute;
  // C:x is drive-relative and the empty string has no root, so neither counts as absolute.
  for (const char* relative : {"x.txt", "sub/x", "..\\x", "C:x", ""}) EXPECT_FALSE(IsAbsolutePath(relative)) << relative;
  EXPECT_EQ(ExtractFilePath("C:\\Data\\x.txt"), "C:\\Data\\");
  EXPECT_EQ(ExtractFileName("/a/b/c.csv"), "c.csv");
  EXPECT_EQ(ExtractFileExt("/a/b.c/d"), "");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a/"), "/a/");
}

}  // namespace
}  // namespace kor
