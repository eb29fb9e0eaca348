/*
 * Checks the date-time helpers on TDateTime values, which count whole days from 1899-12-30 and
 * hold the time of day as the fraction. The tests cover encoding and decoding, calendar steps,
 * text formatting, digit layouts and parsing text under given format settings. Formatting with
 * "yyyy-mm-dd hh:nn:ss.zzz" serves as the readable check for most results.
 */
#include <gtest/gtest.h>

#include "foundation/korDateTime.h"
#include "foundation/korException.h"

namespace kor {
namespace {

TEST(DateTime, EncodeDecodeAroundTheEpoch) {
  // 1900-01-01 is 2, two days after the zero day, and 1899-12-29 is -1, so whole days run straight
  // through zero.
  EXPECT_DOUBLE_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_DOUBLE_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_DOUBLE_EQ(EncodeDate(2013, 1, 31), 41305);
  EXPECT_DOUBLE_EQ(EncodeDate(1899, 12, 29), -1);
  // Before the epoch the time of day still counts forward: -1.25 is 1899-12-29 06:00.
  int y, m, d, h, n, s, ms;
  // Read as a plain number, -1.25 would be 1899-12-28 18:00; the test instead expects the integer
  // part to pick the day and the .25 to add six hours.
  DecodeDateTime(-1.25, y, m, d, h, n, s, ms);
  // Packs the date into one number so a mismatch shows all three parts at once: 1899, 12 and 29
  // give 18991229.
  EXPECT_EQ(y * 10000 + m * 100 + d, 18991229);
  EXPECT_EQ(h, 6);
  // Years 1 and 9999 are the ends of the range, 1600 and 2000 are century leap years, 1900 is a
  // century non-leap year and 2024 is an ordinary leap year.
  for (int year : {1, 1600, 1900, 2000, 2024, 9999}) {
    DecodeDate(EncodeDate(year, 2, IsLeapYear(year) ? 29 : 28), y, m, d);
    EXPECT_EQ(y, year);
    EXPECT_EQ(m, 2);
  }
  // Invalid fields raise EConvertError rather than rolling over, and hour 24 counts as out of
  // range.
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  // With Friday at 6, the week is numbered from Sunday as 1.
  EXPECT_EQ(DayOfWeek(EncodeDate(2013, 1, 4)), 6);  // a Friday
}

TEST(DateTime, CalendarMoves) {
  TDateTime jan31 = EncodeDateTime(2013, 1, 31, 14, 5, 9, 7);
  // Month steps clamp the day to the target month's length and keep the time, so January 31 plus
  // one month is February 28 in 2013.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", IncMonth(jan31, 1)), "2013-02-28 14:05:09.007");
  // Two months back crosses the year and clamps to November's 30 days.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", IncMonth(jan31, -2)), "2012-11-30");
  // A leap day plus one year lands on February 28.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", IncYear(EncodeDate(2012, 2, 29), 1)), "2013-02-28");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", IncMinute(EncodeDate(2013, 1, 1), -1)), "2012-12-31 23:59");
  // 36000 seconds is ten hours, so 14:05:09 wraps past midnight to 00:05:09.
  EXPECT_EQ(FormatDateTime("hh:nn:ss", IncSecond(jan31, 3600 * 10)), "00:05:09");
}

TEST(DateTime, FormatForms) {
  TDateTime v = EncodeDateTime(2013, 1, 5, 14, 5, 9, 7);
  TFormatSettings dashed;
  dashed.DateSeparator = '-';
  // The cases show that format letters work in either case, that double- or single-quoted text is
  // copied as is, that m right after h means minutes, and that am/pm switches to the 12-hour
  // clock.
  struct Case {
    const char* format;
    const char* expected;
  } cases[] = {
      {"YYYY\"/\"MM\"/\"DD", "2013/01/05"},
      {"YYYY\"/\"MM\"/\"DD HH:NN:SS.ZZZ", "2013/01/05 14:05:09.007"},
      {"mm\"/\"dd\"/\"yyyy hh:nn:ss:zzz", "01/05/2013 14:05:09:007"},
      {"d/m/yy h:m", "5/1/13 14:5"},
      {"ddd dddd mmm mmmm", "Sat Saturday Jan January"},
      {"h:nn am/pm", "2:05 pm"},
      {"'at' hh", "at 14"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, v), c.expected) << c.format;
  // An unquoted slash is replaced by the settings' DateSeparator, so yyyy/mm/dd prints with
  // dashes.
  EXPECT_EQ(FormatDateTime("yyyy/mm/dd", v, dashed), "2013-01-05");
}

// The row writers' digit layouts give what the same format gives.
TEST(DateTime, DigitLayoutsMatchTheirFormats) {
  // The values include a leap day near midnight, the first and last supported dates, 999
  // milliseconds, a negative value and zero.
  const TDateTime values[] = {EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 58, 7), EncodeDate(1, 1, 1),
                              EncodeDate(9999, 12, 31) + EncodeTime(0, 0, 0, 999), EncodeDate(987, 6, 5),
                              -1.25, 0};
  // Layout patterns use mm for minutes after hh and MM for months, while the format strings use nn
  // for minutes.
  const struct {
    const char* pattern;
    const char* format;
  } layouts[] = {{"MM/DD/YYYY hh:mm:ss:zzz", "mm\"/\"dd\"/\"yyyy hh:nn:ss:zzz"},
                 {"YYYYMMDD", "yyyymmdd"},
                 {"Thh:mm:sszzz", "\"T\"hh\":\"nn\":\"sszzz"}};
  for (TDateTime value : values) {
    for (const auto& layout : layouts) {
      // Starting with existing text checks that Append adds to the string instead of replacing it.
      std::string digits = "before ";
      TDateTimeDigits(layout.pattern).Append(digits, value);
      EXPECT_EQ(digits, "before " + FormatDateTime(layout.format, value)) << value << " " << layout.pattern;
    }
  }
}

TEST(DateTime, ReadingTexts) {
  TFormatSettings american;
  // These settings make dates read month first.
  american.ShortDateFormat = "mm/dd/yyyy";
  struct Case {
    const char* text;
    const TFormatSettings* settings;
    bool ok;
    const char* expected;
  } cases[] = {
      {"2013/01/31", &DefaultFormatSettings(), true, "2013-01-31 00:00:00.000"},
      {"2013/01/31 14:05:09.007", &DefaultFormatSettings(), true, "2013-01-31 14:05:09.007"},
      {"14:05", &DefaultFormatSettings(), true, "1899-12-30 14:05:00.000"},
      {"01/31/2013 2:05:09 PM", &american, true, "2013-01-31 14:05:09.000"},
      {"2013/02/30", &DefaultFormatSettings(), false, ""},
      {"NULL", &DefaultFormatSettings(), false, ""},
      {"", &DefaultFormatSettings(), false, ""},
  };
  for (const Case& c : cases) {
    TDateTime v = 0;
    // TryStrToDateTime reports failure through its return value. A text with only a time keeps
    // date part zero, which is 1899-12-30. An impossible date such as February 30, the word NULL
    // and an empty text are all refused.
    EXPECT_EQ(TryStrToDateTime(c.text, v, *c.settings), c.ok) << c.text;
    // Only accepted texts have a value worth comparing.
    if (c.ok) {
      EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", v), c.expected) << c.text;
    }
  }
}

}  // namespace
}  // namespace kor
