#include "filler/generation/korDateTimeDataGen.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"

namespace kor {

namespace {

// The day of the first value with the time of day of the second.
TDateTime ReplaceTime(TDateTime date, TDateTime time) {
  double day = std::trunc(date);
  double fraction = std::fabs(time - std::trunc(time));
  return day < 0 ? day - fraction : day + fraction;
}

double TimePart(TDateTime value) { return std::fabs(value - std::trunc(value)); }

// The n-th ISO weekday (Monday 1 ... Sunday 7) of the month, or false when the month has none.
bool NthWeekday(int year, int month, int isoWeekday, int n, TDateTime& result) {
  int first = DayOfWeek(EncodeDate(year, month, 1)) - 1;  // 1 = Sunday -> 0
  int w = first == 0 ? 7 : first;
  int day = isoWeekday + 7 * n + (isoWeekday < w ? 7 : 0) - w - 6;
  return TryEncodeDate(year, month, day, result);
}

TDateTime LastFriday(int year, int month) {
  TDateTime result = 0;
  if (!NthWeekday(year, month, 5, 5, result)) NthWeekday(year, month, 5, 4, result);
  return result;
}

TDateTime FirstMonday(int year, int month) {
  TDateTime result = 0;
  NthWeekday(year, month, 1, 1, result);
  return result;
}

TDateTime MoveBy(TDateTime value, int unit, int amount) {
  switch (unit) {
    case 0: return IncSecond(value, amount);
    case 1: return IncMinute(value, amount);
    case 2: return IncHour(value, amount);
    case 3: return IncDay(value, amount);
    case 4: return IncMonth(value, amount);
    default: return IncYear(value, amount);
  }
}

}  // namespace

bool IsTimeZone(std::string_view zone) {
  // An offset: sign, hours up to 23, two digits of minutes up to 59.
  if (zone.size() >= 5 && (zone[0] == '+' || zone[0] == '-')) {
    std::size_t colon = zone.find(':');
    std::int32_t hours = -1, minutes = -1;
    return colon != std::string_view::npos && colon >= 2 && colon <= 3 && zone.size() == colon + 3 &&
           TryStrToInt(zone.substr(1, colon - 1), hours) && TryStrToInt(zone.substr(colon + 1), minutes) &&
           hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59 &&
           std::isdigit(static_cast<unsigned char>(zone[1]));
  }
  // A name: the system's copy of the database holds a file per zone.
  if (zone.empty() || zone.front() == '/' || zone.find("..") != std::string_view::npos) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path("/usr/share/zoneinfo") / zone, ec);
}

std::string CountryTimeZone(std::string_view countryCode) {
  std::ifstream table("/usr/share/zoneinfo/zone.tab");
  std::string line;
  while (std::getline(table, line)) {
    // Country code, coordinates, zone, comment: separated by tabs.
    if (line.size() <= countryCode.size() || line.compare(0, countryCode.size(), countryCode) != 0 ||
        line[countryCode.size()] != '\t')
      continue;
    std::vector<std::string> fields = SplitString(line, '\t');
    if (fields.size() >= 3) return fields[2];
  }
  return {};
}

TDateTime VariableDate(TVariableType value, TDateTime now) {
  // The day now lies in, never the next one by rounding.
  TDateTime today = std::trunc(now);
  int year = 0, month = 0, day = 0;
  DecodeDate(today, year, month, day);
  switch (value) {
    case vdCurrentDate: return today;
    case vdCurrentDateTime: return now;
    case vdJan1stOfThisYear: return EncodeDate(year, 1, 1);
    case vdDec31stOfThisYear: return EncodeDateTime(year, 12, 31, 23, 59, 59, 999);
    case vdFirstMondayOfThisYear: return FirstMonday(year, 1);
    case vdLastFridayOfThisYear: return LastFriday(year, 12);
    case vdFirstMondayOfThisMonth: return FirstMonday(year, month);
    case vdLastFridayOfThisMonth: return LastFriday(year, month);
    default: throw Exception("Unhandled VariableType in TDateTimeDataGenerator.");
  }
}

TDateTimeDataGenerator::TDateTimeDataGenerator(TDataType dataType, TFillType fillType, TItemGetMode itemGetMode,
                                               std::string columnName, IFillableItem* owner)
    : TCustomDataGenerator(dataType, fillType, itemGetMode, std::move(columnName), owner) {
  KOR_ASSERT(dataType == dtDateTime, "TDateTimeDataGenerator: not a date-time data type");
}

void TDateTimeDataGenerator::SetValues(const std::vector<std::string>& values) {
  ListValues.clear();
  UniqueValues.clear();
  if (GetItemGetMode() == igmUnique && GetFillType() == fltValuesFromList) {
    UniqueValues = values;
  } else {
    ListValues.reserve(values.size());
    for (const std::string& text : values) ListValues.push_back(StrToDateTime(text));
  }
  ItemCount = static_cast<int>(values.size());
}

void TDateTimeDataGenerator::Prepare() {
  TCustomDataGenerator::Prepare();
  StampCurrent = ReplaceTime(DateFrom, TimeFrom);
  FixedStamp = HasDate ? DateFrom : Clock();
  if (HasTime) FixedStamp = ReplaceTime(FixedStamp, TimeFrom);
  DateTo = std::trunc(DateTo);
  StampTo = ReplaceTime(DateTo, TimeTo);
  StampFrom = ReplaceTime(DateFrom, TimeFrom);
  switch (GetFillType()) {
    case fltRandomValues:
      if (StampFrom > StampTo) std::swap(StampFrom, StampTo);
      if (DateFrom > DateTo) std::swap(DateFrom, DateTo);
      if (TimePart(TimeFrom) > TimePart(TimeTo)) std::swap(TimeFrom, TimeTo);
      // Whole days: truncating a draw then reaches the last day.
      if (DateFrom < 0) DateFrom -= 1;
      if (DateTo > 0) DateTo += 1;
      // A combined date and time keeps its bounds, except that bounds without a time of day
      // name whole days: the last one is covered up to its last millisecond, never beyond.
      if (HasTime && StampTo >= 0 && TimePart(StampFrom) == 0 && TimePart(StampTo) == 0)
        StampTo += 1 - 1.0 / MSecsPerDay;
      break;
    case fltVariableValue:
      FixedStamp = VariableDate(VariableValue, Clock());
      break;
    case fltIncreasingValues:
      if (IncStartAtVariable == 1) StampCurrent = VariableDate(VariableValue, Clock());
      break;
    case fltBasedOnColumn:
      for (std::size_t unit = 0; unit < IncMin.size(); ++unit)
        if (IncMin[unit] > IncMax[unit]) std::swap(IncMin[unit], IncMax[unit]);
      break;
    default:
      break;
  }
}

void TDateTimeDataGenerator::Validate() {
  TCustomDataGenerator::Validate();
  if (GetFillType() == fltValuesFromList && ItemCount == 0) throw Exception("No values available.");
  if (GetFillType() == fltRandomValues) CheckDistribution(0, false, true);
  for (const std::string& zone : TimeZones)
    if (!IsTimeZone(zone))
      throw Exception(Format("\"%s\" is neither a zone of the time zone database nor an offset like +02:00.", zone));
}

TDateTime TDateTimeDataGenerator::ListValue() {
  if (GetItemGetMode() == igmUnique) {
    return StrToDateTime(TakeUniqueItem(UniqueValues));
  }
  int index = NextItemIndex("Used ItemGetMode not implemented.");
  if (index >= static_cast<int>(ListValues.size())) throw ERangeError();
  return ListValues[static_cast<std::size_t>(index)];
}

TDateTime TDateTimeDataGenerator::RandomValue() {
  // A shape spreads the days after the range's start; the time of a separate time stays even.
  auto spread = [this](double span) {
    return Distribution.IsUniform() ? Rng().RandomFloat() * span
                                    : (span < 0 ? -1 : 1) * Distribution.DrawValue(0, std::fabs(span));
  };
  TDateTime value = 0;
  if (HasDate && HasTime && TimeSeparate) {
    TDateTime date = DateFrom + spread(DateTo - DateFrom);
    double from = TimePart(TimeFrom);
    value = ReplaceTime(date, from + Rng().RandomFloat() * (TimePart(TimeTo) - from));
  } else if (HasDate && HasTime) {
    value = StampFrom + spread(std::fabs(StampTo - StampFrom));
  } else if (HasDate) {
    value = DateFrom + spread(DateTo - DateFrom);
  } else if (HasTime) {
    double from = TimePart(TimeFrom);
    value = ReplaceTime(Clock(), from + spread(TimePart(TimeTo) - from));
  } else {
    value = Clock();
  }
  if (UseFixedTime) value = ReplaceTime(value, TimeFrom);
  return value;
}

TVariant TDateTimeDataGenerator::BasedOnValue() {
  TVariant source = Row ? Row->GetColumnValue(BasedOnIndex) : TVariant();
  TDateTime value = 0;
  if (auto* date = std::get_if<TVarDateTime>(&source)) value = date->Value;
  else if (auto* text = std::get_if<std::string>(&source))
    value = StrToDateTime(*text, FormatSettings ? *FormatSettings : DefaultFormatSettings());
  else if (auto* number = std::get_if<double>(&source)) value = *number;
  else return {};
  for (std::size_t unit = 0; unit < IncMax.size(); ++unit) {
    if (IncMax[unit] == 0) continue;
    auto span = static_cast<std::uint32_t>(std::int64_t{IncMax[unit]} - IncMin[unit]);
    value = MoveBy(value, static_cast<int>(unit), IncMin[unit] + static_cast<int>(Rng().Random(span)));
  }
  return Result(value);
}

TVariant TDateTimeDataGenerator::Result(TDateTime value) const {
  // A zoned value has no form but its text.
  const bool asValue = DatesAsValues && TimeZones.empty();
  if (asValue && !HasTime) {
    // The day the value lies in is what its text reads back as, for any day with a
    // four-digit year: no text in between.
    static const TDateTime FirstDay = EncodeDate(1, 1, 1);
    static const TDateTime LastDay = EncodeDate(9999, 12, 31);
    TDateTime day = std::trunc(value) + 0.0;  // + 0.0: no negative zero
    if (day >= FirstDay && day <= LastDay) return TVarDateTime{day};
  }
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
  if (!HasTime) {
    // The day the value lies in, never the next one by rounding.
    DecodeDate(std::trunc(value), year, month, day);
  } else {
    DecodeDateTime(value, year, month, day, hour, minute, second, msec);
  }
  if (asValue) {
    // What reading the text back gives; a text that cannot be read goes as text, to fail there.
    TDateTime date = 0, time = 0;
    bool valid = (HasTime && !HasDate) || TryEncodeDate(year, month, day, date);
    if (valid && HasTime) valid = TryEncodeTime(hour, minute, second, msec, time);
    if (valid) return TVarDateTime{date < 0 ? date - time : date + time};
  }
  // Digits written straight in: this runs for every value of every row.
  std::string text;
  if (!HasTime || HasDate) {
    AppendZeroPadded(text, year, 4);
    text.push_back('/');
    AppendZeroPadded(text, month, 2);
    text.push_back('/');
    AppendZeroPadded(text, day, 2);
    if (HasTime) text.push_back(' ');
  }
  if (HasTime) AppendClockTime(text, hour, minute, second, msec, '.');
  if (!TimeZones.empty()) {
    text.push_back(' ');
    text += TimeZones.size() == 1 ? TimeZones.front()
                                  : TimeZones[Rng().Random(static_cast<std::uint32_t>(TimeZones.size()))];
  }
  return text;
}

TVariant TDateTimeDataGenerator::GetValue() {
  switch (GetFillType()) {
    case fltFixedValue:
    case fltVariableValue:
      return Result(FixedStamp);
    case fltValuesFromList:
      return Result(ListValue());
    case fltRandomValues:
      return Result(RandomValue());
    case fltIncreasingValues: {
      TDateTime value = StampCurrent;
      for (std::size_t unit = 0; unit < IncMin.size(); ++unit)
        if (IncMin[unit] != 0) StampCurrent = MoveBy(StampCurrent, static_cast<int>(unit), IncMin[unit]);
      return Result(value);
    }
    case fltValueFromLookup: {
      TVariant value = LookupValue("Used ItemGetMode not implemented.");
      if (auto* date = std::get_if<TVarDateTime>(&value)) return Result(date->Value);
      return value;
    }
    case fltBasedOnColumn:
      return BasedOnValue();
    default:
      FillTypeNotSupported();
  }
}

}  // namespace kor
