/*
 * Tests TDateTimeDataGenerator for each fill type: random ranges, clock-based variable dates,
 * calendar steps, shifts of another column's value, fixed values, lists, and the unsupported
 * stored-routine type. They also cover the zone helpers IsTimeZone and CountryTimeZone, and
 * DatesAsValues, which yields TVarDateTime values in place of text. Each generator is built by
 * Dates, gets its settings, and is prepared before GetValue is called. Text renders results as
 * yyyy/mm/dd, hh:nn:ss.zzz or both, depending on HasDate and HasTime. Rng is seeded where draws
 * are random, so the sets of values seen stay the same from run to run.
 */
#include "filler/generation/korDateTimeDataGen.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/korRandom.h"
#include "korGenerationTestSupport.h"

namespace kor {
namespace {

using test::MessageOf;
using test::Text;

// HasDate and HasTime choose which parts reach the text, and the fill type chooses how values are
// made.
std::unique_ptr<TDateTimeDataGenerator> Dates(TFillType fillType, bool hasDate = true, bool hasTime = false) {
  auto generator = std::make_unique<TDateTimeDataGenerator>(dtDateTime, fillType, igmSequential, "D", nullptr);
  generator->HasDate = hasDate;
  generator->HasTime = hasTime;
  return generator;
}

TDateTime FixedNow() { return EncodeDateTime(2013, 3, 14, 15, 9, 26, 535); }

// DateTo lies at noon on 31 January, yet 3000 draws give exactly 31 distinct days, 1 to 31, and no
// day past the range.
TEST(DateTimeDataGenerator, RandomDatesCoverTheWholeRangeAndNoMore) {
  Rng().SetSeed(2013);
  auto generator = Dates(fltRandomValues);
  generator->DateFrom = EncodeDate(2013, 1, 1);
  generator->DateTo = EncodeDateTime(2013, 1, 31, 12, 0, 0, 0);
  generator->Prepare();
  std::set<std::string> seen;
  for (int i = 0; i < 3000; ++i) seen.insert(Text(generator->GetValue()));
  ASSERT_EQ(seen.size(), 31u);
  EXPECT_EQ(*seen.begin(), "2013/01/01");
  EXPECT_EQ(*seen.rbegin(), "2013/01/31");
}

TEST(DateTimeDataGenerator, RandomDateTimesStayWithinTheirBounds) {
  struct Case {
    bool separate, fixedTime;
    std::string lowest, highest;  // first characters the extremes must have
  };
  // With a fixed time, every value sits at 08:00, so the highest value is the last day at 08:00.
  const Case cases[] = {
      {false, false, "2013/01/01 08", "2013/01/03 1"},  // never beyond 2013/01/03 17:00
      {true, false, "2013/01/01 08", "2013/01/03 1"},
      {false, true, "2013/01/01 08:00:00.000", "2013/01/03 08:00:00.000"},
  };
  Rng().SetSeed(4);
  for (const Case& c : cases) {
    auto generator = Dates(fltRandomValues, true, true);
    generator->DateFrom = EncodeDate(2013, 1, 1);
    generator->DateTo = EncodeDate(2013, 1, 3);
    generator->TimeFrom = EncodeTime(8, 0, 0, 0);
    generator->TimeTo = EncodeTime(17, 0, 0, 0);
    generator->TimeSeparate = c.separate;
    generator->UseFixedTime = c.fixedTime;
    generator->Prepare();
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Text(generator->GetValue()));
    // The set is sorted as text, and this text order is also time order, so begin and rbegin are
    // the lowest and highest values drawn.
    EXPECT_TRUE(seen.begin()->starts_with(c.lowest)) << *seen.begin();
    EXPECT_TRUE(seen.rbegin()->starts_with(c.highest)) << *seen.rbegin();
    EXPECT_LE(*seen.rbegin(), "2013/01/03 17:00:00.000");
    if (c.separate) {  // every day gets times of the whole time range
      // substr(11) skips the "yyyy/mm/dd " prefix, which leaves the time part to be checked
      // against 08 to 17.
      for (const std::string& value : seen) EXPECT_TRUE(value.substr(11) >= "08" && value.substr(11) < "17") << value;
    }
  }
}

TEST(DateTimeDataGenerator, VariableDates) {
  struct Case {
    TVariableType variable;
    TDateTime now;
    std::string expected;
  };
  const Case cases[] = {
      {vdCurrentDate, FixedNow(), "2013/03/14 00:00:00.000"},
      {vdCurrentDateTime, FixedNow(), "2013/03/14 15:09:26.535"},
      {vdJan1stOfThisYear, FixedNow(), "2013/01/01 00:00:00.000"},
      {vdDec31stOfThisYear, FixedNow(), "2013/12/31 23:59:59.999"},
      {vdFirstMondayOfThisYear, FixedNow(), "2013/01/07 00:00:00.000"},
      {vdLastFridayOfThisYear, FixedNow(), "2013/12/27 00:00:00.000"},   // four Fridays
      {vdFirstMondayOfThisMonth, FixedNow(), "2013/03/04 00:00:00.000"},
      {vdLastFridayOfThisMonth, FixedNow(), "2013/03/29 00:00:00.000"},  // the fifth Friday
      {vdLastFridayOfThisMonth, EncodeDate(2013, 2, 10), "2013/02/22 00:00:00.000"},
      {vdFirstMondayOfThisMonth, EncodeDate(2012, 10, 31), "2012/10/01 00:00:00.000"},
  };
  for (const Case& c : cases) {
    auto generator = Dates(fltVariableValue, true, true);
    generator->VariableValue = c.variable;
    // A static lets the Clock lambda read each case's time without a capture.
    static TDateTime now;
    now = c.now;
    generator->Clock = [] { return now; };
    generator->Prepare();
    EXPECT_EQ(Text(generator->GetValue()), c.expected) << int(c.variable);
  }
  // 8 is a value outside the variable types handled, so VariableDate reports it.
  EXPECT_EQ(MessageOf([] { VariableDate(static_cast<TVariableType>(8), 0); }),
            "Unhandled VariableType in TDateTimeDataGenerator.");
}

TEST(DateTimeDataGenerator, IncreasingByCalendarUnits) {
  auto generator = Dates(fltIncreasingValues, true, true);
  generator->DateFrom = EncodeDate(2013, 1, 31);
  generator->TimeFrom = EncodeTime(23, 30, 0, 0);
  // Tracing the three values: 31 Jan 23:30 plus 30 minutes and one month gives 1 Mar 00:00, and
  // doing the same again gives 1 Apr 00:30.
  generator->IncMin = {0, 30, 0, 0, 1, 0};  // 30 minutes, then one month
  generator->Prepare();
  std::vector<std::string> values;
  for (int i = 0; i < 3; ++i) values.push_back(Text(generator->GetValue()));
  EXPECT_EQ(values,
            (std::vector<std::string>{"2013/01/31 23:30:00.000", "2013/03/01 00:00:00.000", "2013/04/01 00:30:00.000"}));
}

TEST(DateTimeDataGenerator, BasedOnShifts) {
  struct Case {
    TDateSteps min, max;
    TVariant source;
    std::set<std::string> expected;
  };
  const TVariant source{TVarDateTime{EncodeDateTime(2013, 1, 31, 10, 0, 0, 0)}};
  const Case cases[] = {
      {{0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0}, source, {"2013/02/01 10:00:00.000"}},
      {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, source, {"2013/01/31 10:00:00.000"}},
      {{0, 0, 0, -5, 0, 0}, {0, 0, 0, 0, 0, 0}, source, {"2013/01/31 10:00:00.000"}},  // no maximum: skipped
      {{0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 0}, source, {"2013/02/28 10:00:00.000"}},
      {{0, 0, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, TVariant("2013/01/31 10:00:00.000"), {"2013/01/31 10:00:00.000", "2013/01/31 11:00:00.000"}},
      {{0, 0, 0, 3, 0, 0}, {0, 0, 0, 1, 0, 0}, source, {"2013/02/01 10:00:00.000", "2013/02/02 10:00:00.000"}},
      {{0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0}, TVariant(), {"NULL"}},
  };
  Rng().SetSeed(8);
  for (const Case& c : cases) {
    auto generator = Dates(fltBasedOnColumn, true, true);
    test::TStubRow row;
    row.Values = {c.source};
    generator->Row = &row;
    generator->BasedOnIndex = 0;
    generator->IncMin = c.min;
    generator->IncMax = c.max;
    generator->Prepare();
    std::set<std::string> seen;
    // Fifty draws are enough to show every value the case allows, and any value outside the
    // expected set fails the test.
    for (int i = 0; i < 50; ++i) seen.insert(Text(generator->GetValue()));
    EXPECT_EQ(seen, c.expected);
  }
}

TEST(DateTimeDataGenerator, TextFormsListsAndMessages) {
  const TDateTime stamp = EncodeDateTime(2013, 1, 5, 8, 30, 0, 0);
  struct Case {
    bool hasDate, hasTime;
    std::string expected;
  };
  for (const Case& c : {Case{true, false, "2013/01/05"}, Case{false, true, "08:30:00.000"},
                        Case{true, true, "2013/01/05 08:30:00.000"}}) {
    auto generator = Dates(fltFixedValue, c.hasDate, c.hasTime);
    generator->DateFrom = stamp;
    generator->TimeFrom = stamp;
    generator->Prepare();
    EXPECT_EQ(Text(generator->GetValue()), c.expected);
  }

  auto list = Dates(fltValuesFromList, true, true);
  // The second entry has no time, so it comes back at midnight; the list is used once, so a third
  // read fails.
  list->SetValues({"2013/01/05 08:30:00.250", "2012/02/29"});
  list->Prepare();
  EXPECT_EQ(Text(list->GetValue()), "2013/01/05 08:30:00.250");
  EXPECT_EQ(Text(list->GetValue()), "2012/02/29 00:00:00.000");
  EXPECT_EQ(MessageOf([&] { list->GetValue(); }), "No more values available, list exhausted.");
  auto empty = Dates(fltValuesFromList);
  empty->Prepare();
  EXPECT_EQ(MessageOf([&] { empty->Validate(); }), "No values available.");
  auto nullText = Dates(fltValuesFromList);
  // Any error message shows that a "NULL" entry is rejected when the list is set.
  EXPECT_NE(MessageOf([&] { nullText->SetValues({"NULL"}); }), "(no error)");
  auto routine = Dates(fltStoredRoutine);
  EXPECT_EQ(MessageOf([&] { routine->GetValue(); }), "Fill type not supported in TDateTimeDataGenerator");
}

TEST(DateTimeDataGenerator, ZonedValuesCarryAZoneOfTheirList) {
  struct Case {
    const char* zone;
    bool valid;
  };
  // Offsets need a sign and a colon, hours below 24 and minutes below 60, and a one-digit hour is
  // accepted; file paths and unknown regions are refused.
  for (const Case& c : {Case{"Europe/Berlin", true}, Case{"UTC", true}, Case{"America/Argentina/Buenos_Aires", true},
                        Case{"+02:00", true}, Case{"-23:59", true}, Case{"+5:30", true}, Case{"+24:00", false},
                        Case{"+02:60", false}, Case{"+0200", false}, Case{"Mars/Olympus", false},
                        Case{"../../etc/passwd", false}, Case{"/etc/passwd", false}, Case{"", false}})
    EXPECT_EQ(IsTimeZone(c.zone), c.valid) << c.zone;
  EXPECT_EQ(CountryTimeZone("DE"), "Europe/Berlin");
  EXPECT_EQ(CountryTimeZone("US"), "America/New_York");
  // Anything but a two-letter code gives an empty zone.
  EXPECT_EQ(CountryTimeZone("D"), "");
  EXPECT_EQ(CountryTimeZone("mixed"), "");

  const TDateTime stamp = EncodeDateTime(2013, 1, 5, 8, 30, 0, 0);
  auto one = Dates(fltFixedValue, true, true);
  one->DateFrom = one->TimeFrom = stamp;
  one->TimeZones = {"Asia/Kolkata"};
  // Even where the writer takes dates as values: the zone has only a text form.
  one->DatesAsValues = true;
  one->Prepare();
  EXPECT_EQ(Text(one->GetValue()), "2013/01/05 08:30:00.000 Asia/Kolkata");

  auto several = Dates(fltFixedValue, false, true);
  several->TimeFrom = stamp;
  // Each value takes one of the listed zones, and fifty draws show both of them.
  several->TimeZones = {"UTC", "+05:30"};
  several->Prepare();
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) seen.insert(Text(several->GetValue()));
  EXPECT_EQ(seen, (std::set<std::string>{"08:30:00.000 UTC", "08:30:00.000 +05:30"}));

  auto wrong = Dates(fltFixedValue, true, true);
  wrong->TimeZones = {"UTC", "Europe/Atlantis"};
  EXPECT_EQ(MessageOf([&] { wrong->Validate(); }),
            "\"Europe/Atlantis\" is neither a zone of the time zone database nor an offset like +02:00.");
}

TEST(DateTimeDataGenerator, DatesAsValuesAreWhatTheirTextsReadBackAs) {
  TFormatSettings run;
  run.ShortDateFormat = "yyyy/mm/dd";
  run.DateSeparator = '/';
  run.ShortTimeFormat = "hh:nn:ss.zzz";
  struct Case {
    bool hasDate, hasTime;
    TDateTime from, to;
  };
  const Case cases[] = {
      {true, false, EncodeDate(1950, 1, 1), EncodeDate(2005, 12, 31)},
      {true, true, EncodeDate(1800, 1, 1), EncodeDate(1950, 1, 1)},  // both sides of day 0
      {false, true, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<TVariant> texts, values;
    for (bool asValues : {false, true}) {
      // The same seed for the text run and the value run makes the i-th value of each come from
      // the same draw, so they can be compared pairwise.
      Rng().SetSeed(77);
      auto generator = Dates(fltRandomValues, c.hasDate, c.hasTime);
      generator->DateFrom = c.from;
      generator->DateTo = c.to;
      generator->TimeFrom = EncodeTime(0, 0, 0, 0);
      generator->TimeTo = EncodeTime(23, 59, 59, 999);
      generator->DatesAsValues = asValues;
      generator->Prepare();
      for (int i = 0; i < 500; ++i) (asValues ? values : texts).push_back(generator->GetValue());
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const auto* date = std::get_if<TVarDateTime>(&values[i]);
      ASSERT_NE(date, nullptr) << Text(texts[i]);
      // Each value must equal its text parsed back with the same yyyy/mm/dd hh:nn:ss.zzz format.
      EXPECT_EQ(date->Value, StrToDateTime(Text(texts[i]), run)) << Text(texts[i]);
    }
  }

  // A date no text can stand for stays text, to fail where it is read.
  auto outOfRange = Dates(fltFixedValue);
  outOfRange->DateFrom = -700000;
  outOfRange->DatesAsValues = true;
  outOfRange->Prepare();
  EXPECT_EQ(outOfRange->GetValue(), TVariant(std::string("0000/00/00")));
}

}  // namespace
}  // namespace kor
