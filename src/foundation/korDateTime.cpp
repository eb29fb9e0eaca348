/*
 * Converts between TDateTime values, calendar parts and text. A TDateTime is a count of days whose
 * fraction is the time of day; DateDelta is the day number that value 0 maps to. For a negative
 * value, the fraction counts forward from the day part, so the time is subtracted rather than
 * added. Every decode first goes through ToTimeStamp, which rounds to the millisecond and splits
 * the value into a day number and milliseconds since midnight. Encoding works the other way
 * through DayNumber or FromTimeStamp. Now can be pinned through the generation context so that
 * output can be repeated.
 */
#include "foundation/korDateTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

#include "foundation/korException.h"
#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"

namespace kor {
namespace {

// Indexed as [leap][month]. Slot 0 is unused, so months index from 1 to 12.
constexpr int MonthDays[2][13] = {{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                  {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
constexpr const char* ShortMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* LongMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
// Starts on Sunday because FormatDateTime indexes these names with DayOfWeek minus 1.
constexpr const char* ShortDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* LongDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

// Days since 0001-01-01 (day 1) for a valid date.
std::int64_t DayNumber(int year, int month, int day) {
  const int* days = MonthDays[IsLeapYear(year) ? 1 : 0];
  for (int m = 1; m < month; ++m) day += days[m];
  // Example: 0001-03-01 adds 31 + 28 to day 1, giving 60. 0002-01-01 has y = 1, giving 365 + 1 =
  // 366.
  std::int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + day;
}

void SplitDays(std::int64_t dayNumber, int& year, int& month, int& day) {
  // Without loops or branches (H. Hinnant's days-to-civil): the years counted from March, so
  // that the leap day ends a year. Day 1 = 0001-01-01 is day 306 after 0000-03-01.
  const std::int64_t z = dayNumber - 1 + 306;
  // Subtracting 146096 before dividing makes the division round down for negative z. 146097 is the
  // number of days in 400 Gregorian years.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto dayOfEra = static_cast<unsigned>(z - era * 146097);
  // Trace for day 1: z = 306, era 0, yearOfEra 0, dayOfYear 306, monthFromMarch 10. That gives day
  // 1, month 1, and year 0 + 1, because January ends the March-based year 0.
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned monthFromMarch = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  year = static_cast<int>(static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0));
}

struct TimeStamp {
  std::int64_t Date;  // days since 0001-01-01, day 1 being that date
  std::int64_t Time;  // milliseconds since midnight
};

// Example: -1.25 gives Date one below DateDelta and Time a quarter day. FromTimeStamp reverses
// this by subtracting the fraction from -1.
TimeStamp ToTimeStamp(TDateTime value) {
  // Rounding to the millisecond before splitting means 0.9999999999 lands on the next day at Time
  // 0, not at 23:59:59.999.
  std::int64_t ms = std::llround(value * MSecsPerDay);
  std::int64_t whole = ms / MSecsPerDay;  // truncates toward zero like the day part of the value
  TimeStamp stamp;
  stamp.Date = DateDelta + whole;
  stamp.Time = std::llabs(ms) % MSecsPerDay;
  return stamp;
}

TDateTime FromTimeStamp(std::int64_t date, std::int64_t time) {
  double days = static_cast<double>(date - DateDelta);
  double fraction = static_cast<double>(time) / MSecsPerDay;
  // A date below DateDelta gives negative days, so the time is subtracted to mirror how
  // ToTimeStamp reads negative values.
  return days < 0 ? days - fraction : days + fraction;
}

}  // namespace

// A single shared instance with default settings, built on first use.
const TFormatSettings& DefaultFormatSettings() {
  static const TFormatSettings settings;
  return settings;
}

// Gregorian rule: 1900 is not a leap year, 2000 is.
bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInAMonth(int year, int month) { return MonthDays[IsLeapYear(year) ? 1 : 0][month]; }

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  // Only years 1 through 9999 are accepted, and the day must exist in that month, so 2023-02-29
  // fails.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month))
    return false;
  result = static_cast<double>(DayNumber(year, month, day) - DateDelta);
  return true;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
    return false;
  // The result is a fraction of a day; 06:00:00.000 gives a quarter.
  result = static_cast<double>(((hour * 60 + minute) * 60 + second) * 1000LL + msec) / MSecsPerDay;
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime result;
  // Invalid parts raise EConvertError instead of returning false.
  if (!TryEncodeDate(year, month, day, result)) throw EConvertError("Invalid argument to date encode");
  return result;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
  TDateTime result;
  if (!TryEncodeTime(hour, minute, second, msec, result)) throw EConvertError("Invalid argument to time encode");
  return result;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec) {
  TDateTime date = EncodeDate(year, month, day);
  TDateTime time = EncodeTime(hour, minute, second, msec);
  // Combines date and time the same way FromTimeStamp does, so negative dates carry their time as
  // a subtracted fraction.
  return date < 0 ? date - time : date + time;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  TimeStamp stamp = ToTimeStamp(value);
  // Values before day 1, that is before 0001-01-01, decode to year, month and day all 0.
  if (stamp.Date <= 0) {
    year = month = day = 0;
    return;
  }
  SplitDays(stamp.Date, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec) {
  std::int64_t t = ToTimeStamp(value).Time;
  // Time is below one day's milliseconds, so hour stays within 0 to 23.
  hour = static_cast<int>(t / 3600000);
  minute = static_cast<int>(t / 60000 % 60);
  second = static_cast<int>(t / 1000 % 60);
  msec = static_cast<int>(t % 1000);
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute, int& second,
                    int& msec) {
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, msec);
}

// Drops the time. For negative values the day part is truncated toward zero, as in ToTimeStamp.
TDateTime DateOf(TDateTime value) { return static_cast<double>(ToTimeStamp(value).Date - DateDelta); }

TDateTime TimeOf(TDateTime value) { return static_cast<double>(ToTimeStamp(value).Time) / MSecsPerDay; }

int DayOfWeek(TDateTime value) {
  // 0001-01-01 was a Monday
  std::int64_t date = ToTimeStamp(value).Date;
  // Returns 1 for Sunday through 7 for Saturday; day 1 gives 1 % 7 + 1 = 2. The double modulo
  // keeps negative day numbers in range.
  return static_cast<int>(((date % 7) + 7) % 7) + 1;
}

TDateTime IncMonth(TDateTime value, int months) {
  int year, month, day;
  DecodeDate(value, year, month, day);
  // Months are counted on one scale from year 0. Example: 2024-01-31 plus 1 month gives 2024 * 12
  // + 1, which is February 2024, and day 31 is clamped to 29. The time of day is kept from the
  // original value.
  std::int64_t total = static_cast<std::int64_t>(year) * 12 + (month - 1) + months;
  year = static_cast<int>(total / 12);
  month = static_cast<int>(total % 12) + 1;
  if (day > DaysInAMonth(year, month)) day = DaysInAMonth(year, month);
  TimeStamp stamp = ToTimeStamp(value);
  return FromTimeStamp(DayNumber(year, month, day), stamp.Time);
}

TDateTime IncYear(TDateTime value, int years) { return IncMonth(value, years * 12); }

std::int64_t DateTimeToMSecs(TDateTime value) {
  TimeStamp stamp = ToTimeStamp(value);
  // Milliseconds on one linear scale, so adding crosses midnight and month ends without special
  // cases.
  return stamp.Date * MSecsPerDay + stamp.Time;
}

TDateTime MSecsToDateTime(std::int64_t msecs) {
  // Division truncates toward zero, so a negative remainder is moved into the previous day. For
  // example, -1 ms becomes day -1 at the day's last millisecond.
  std::int64_t date = msecs / MSecsPerDay;
  std::int64_t time = msecs % MSecsPerDay;
  if (time < 0) {
    time += MSecsPerDay;
    --date;
  }
  return FromTimeStamp(date, time);
}

TDateTime IncMilliSecond(TDateTime value, std::int64_t msecs) {
  // The Inc functions below all go through this linear millisecond scale.
  return MSecsToDateTime(DateTimeToMSecs(value) + msecs);
}
TDateTime IncSecond(TDateTime value, std::int64_t seconds) { return IncMilliSecond(value, seconds * 1000); }
TDateTime IncMinute(TDateTime value, std::int64_t minutes) { return IncMilliSecond(value, minutes * 60000); }
TDateTime IncHour(TDateTime value, std::int64_t hours) { return IncMilliSecond(value, hours * 3600000); }
TDateTime IncDay(TDateTime value, std::int64_t days) { return IncMilliSecond(value, days * MSecsPerDay); }

void SetFixedNow(const TDateTime* moment) {
  std::optional<TDateTime>& fixed = GenerationContext().FixedNow;
  // A null pointer clears the fixed moment, and Now then returns to the wall clock.
  if (moment) fixed = *moment;
  else fixed.reset();
}

TDateTime Now() {
  // A fixed moment, when set, is returned unchanged. Otherwise the local wall-clock time is used,
  // with milliseconds taken from the epoch count because std::tm has none.
  if (const std::optional<TDateTime>& fixed = GenerationContext().FixedNow) return *fixed;
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec, ms);
}

// Walks the format once, matching letters regardless of case. A run of the same letter is a single
// token whose length chooses the form. Quoted text is copied, and '/' and ':' become the
// separators from the settings. The 'd' (five or more), 't' and 'c' tokens recurse with the
// setting formats.
std::string FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& settings) {
  int year, month, day, hour, minute, second, msec;
  DecodeDateTime(value, year, month, day, hour, minute, second, msec);
  int weekDay = DayOfWeek(value) - 1;

  // Case-blind look at the format from a position.
  auto at = [&](std::size_t pos, std::string_view word) {
    return pos + word.size() <= format.size() && SameText(format.substr(pos, word.size()), word);
  };
  // Is there an am/pm marker anywhere? Then hours are 12-hour.
  bool twelve = false;
  // Checks every 'a' or 'A' in the format, not just the first, so "hh:nn AM/PM" switches to
  // 12-hour display wherever the marker stands.
  for (std::size_t pos = format.find_first_of("aA"); pos != std::string_view::npos && !twelve;
       pos = format.find_first_of("aA", pos + 1))
    twelve = at(pos, "am/pm") || at(pos, "a/p") || at(pos, "ampm");

  std::string out;
  bool lastWasHour = false;
  std::size_t i = 0;
  auto count = [&](char c) {
    std::size_t n = 0;
    while (i + n < format.size() && (format[i + n] | 0x20) == c) ++n;
    return n;
  };
  auto two = [](int v) {
    std::string digits;
    // Keeps only the last two digits, so year 2024 under "yy" prints 24.
    AppendZeroPadded(digits, v % 100, 2);
    return digits;
  };
  auto number = [](int v, int width) {
    std::string digits;
    AppendZeroPadded(digits, v, width);
    return digits;
  };
  while (i < format.size()) {
    char c = format[i];
    char l = static_cast<char>(c | 0x20);
    if (c == '"' || c == '\'') {
      // An unclosed quote copies the rest of the format as literal text.
      std::size_t end = format.find(c, i + 1);
      if (end == std::string_view::npos) end = format.size();
      out.append(format.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    if (c == '/') {
      out.push_back(settings.DateSeparator);
      ++i;
      continue;
    }
    if (c == ':') {
      out.push_back(settings.TimeSeparator);
      ++i;
      continue;
    }
    if (l == 'a' && at(i, "am/pm")) {
      // Prints the format's own letters in their own case: at 15:00, "AM/PM" prints "PM" and
      // "am/pm" prints "pm".
      out.append(hour < 12 ? std::string_view(format.substr(i, 2)) : std::string_view(format.substr(i + 3, 2)));
      i += 5;
      continue;
    }
    if (l == 'a' && at(i, "a/p")) {
      out.append(hour < 12 ? format.substr(i, 1) : format.substr(i + 2, 1));
      i += 3;
      continue;
    }
    if (l == 'a' && at(i, "ampm")) {
      out.append(hour < 12 ? settings.TimeAMString : settings.TimePMString);
      i += 4;
      continue;
    }
    std::size_t n;
    switch (l) {
      case 'y':
        n = count('y');
        // "y" and "yy" give two digits; three or more give four.
        out.append(n <= 2 ? two(year % 100) : number(year, 4));
        i += n;
        lastWasHour = false;
        break;
      case 'm':
        n = count('m');
        // An 'm' run of one or two right after an hour token means minutes. The ':' branch does
        // not reset lastWasHour, so "hh:mm" prints minutes. The z, t, c and literal branches leave
        // the flag as it is.
        if (lastWasHour && n <= 2) {
          out.append(n == 1 ? std::to_string(minute) : two(minute));
        } else if (n == 1) {
          out.append(std::to_string(month));
        } else if (n == 2) {
          out.append(two(month));
        } else if (n == 3) {
          out.append(ShortMonthNames[month - 1]);
        } else {
          out.append(LongMonthNames[month - 1]);
        }
        i += n;
        lastWasHour = false;
        break;
      case 'd':
        n = count('d');
        if (n == 1) out.append(std::to_string(day));
        else if (n == 2) out.append(two(day));
        else if (n == 3) out.append(ShortDayNames[weekDay]);
        else if (n == 4) out.append(LongDayNames[weekDay]);
        else out.append(FormatDateTime(settings.ShortDateFormat, value, settings));
        i += n;
        lastWasHour = false;
        break;
      case 'h': {
        n = count('h');
        int h = hour;
        if (twelve) {
          h %= 12;
          if (h == 0) h = 12;
        }
        out.append(n == 1 ? std::to_string(h) : two(h));
        i += n;
        lastWasHour = true;
        break;
      }
      case 'n':
        n = count('n');
        out.append(n == 1 ? std::to_string(minute) : two(minute));
        i += n;
        lastWasHour = false;
        break;
      case 's':
        n = count('s');
        out.append(n == 1 ? std::to_string(second) : two(second));
        i += n;
        lastWasHour = false;
        break;
      case 'z':
        n = count('z');
        out.append(n == 1 ? std::to_string(msec) : number(msec, 3));
        i += n;
        break;
      case 't':
        n = count('t');
        // "t" prints the short time format and "tt" or longer prints the long time format.
        out.append(FormatDateTime(n == 1 ? settings.ShortTimeFormat : settings.LongTimeFormat, value, settings));
        i += n;
        break;
      case 'c':
        out.append(FormatDateTime(settings.ShortDateFormat, value, settings));
        // 'c' appends the long time only when the value has a time of day, so a bare date prints
        // as a date alone.
        if (TimeOf(value) != 0) {
          out.push_back(' ');
          out.append(FormatDateTime(settings.LongTimeFormat, value, settings));
        }
        ++i;
        break;
      default:
        out.push_back(c);
        ++i;
        break;
    }
  }
  return out;
}

// The letters are case-sensitive: 'M' is month and 'm' is minute. Each run becomes zeros in the
// template and is stored as its end, its length, and the index of its part in Append's parts
// array.
TDateTimeDigits::TDateTimeDigits(std::string_view pattern) : zeros_(pattern) {
  static constexpr std::string_view letters = "YMDhmsz";
  for (std::size_t i = 0; i < pattern.size();) {
    std::size_t part = letters.find(pattern[i]);
    if (part == std::string_view::npos) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < pattern.size() && pattern[end] == pattern[i]) zeros_[end++] = '0';
    runs_.push_back({end, static_cast<int>(end - i), static_cast<int>(part)});
    i = end;
  }
}

void TDateTimeDigits::Append(std::string& out, TDateTime value) const {
  const TimeStamp stamp = ToTimeStamp(value);
  int parts[7] = {};
  // Parts stay 0 for dates before day 1 and for midnight, so those runs print as zeros.
  if (stamp.Date > 0) SplitDays(stamp.Date, parts[0], parts[1], parts[2]);
  if (stamp.Time != 0) {
    const std::int64_t t = stamp.Time;
    parts[3] = static_cast<int>(t / 3600000);
    parts[4] = static_cast<int>(t / 60000 % 60);
    parts[5] = static_cast<int>(t / 1000 % 60);
    parts[6] = static_cast<int>(t % 1000);
  }
  const std::size_t start = out.size();
  out.append(zeros_);
  char* text = out.data() + start;
  // The two-digit pairs 00 to 99; pair k starts at offset 2k.
  static constexpr char pairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445464748495051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
  for (const TRun& run : runs_) {
    auto v = static_cast<unsigned>(parts[run.Part]);
    // From the run's last digit back, two at a time.
    char* digit = text + run.End;
    int left = run.Length;
    // Digits beyond the run's length are dropped: year 2024 under "YY" writes 24.
    for (; left >= 2; left -= 2, v /= 100) std::memcpy(digit -= 2, pairs + 2 * (v % 100), 2);
    if (left != 0) *--digit = static_cast<char>('0' + v % 10);
  }
}

void AppendClockTime(std::string& out, int hour, int minute, int second, int msec, char msecSeparator) {
  // Fixed widths: 9, 5, 3, 7 with '.' give "09:05:03.007".
  AppendZeroPadded(out, hour, 2);
  out.push_back(':');
  AppendZeroPadded(out, minute, 2);
  out.push_back(':');
  AppendZeroPadded(out, second, 2);
  out.push_back(msecSeparator);
  AppendZeroPadded(out, msec, 3);
}

bool TryStrToDateTime(std::string_view text, TDateTime& result, const TFormatSettings& settings) {
  // Accepts a date, a time, or a date then blanks then a time. On false, result is left unchanged.
  std::string s = Trim(text);
  std::size_t pos = 0;
  auto readNumber = [&](int& value, int maxDigits) {
    std::size_t start = pos;
    value = 0;
    // The digit cap makes "20241" read as year 2024, after which the missing separator fails the
    // parse.
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && static_cast<int>(pos - start) < maxDigits) {
      value = value * 10 + (s[pos] - '0');
      ++pos;
    }
    return pos > start;
  };
  auto skipBlanks = [&] {
    while (pos < s.size() && s[pos] == ' ') ++pos;
  };

  TDateTime date = 0;
  bool haveDate = false;
  // A date is there when the separator follows the first number.
  {
    std::size_t probe = 0;
    while (probe < s.size() && s[probe] >= '0' && s[probe] <= '9') ++probe;
    haveDate = probe < s.size() && s[probe] == settings.DateSeparator;
  }
  if (haveDate) {
    // Order of year, month and day as in the short date format.
    std::string order;
    for (char c : LowerCase(settings.ShortDateFormat))
      if ((c == 'y' || c == 'm' || c == 'd') && order.find(c) == std::string::npos) order.push_back(c);
    // If the short date format lacks one of the three letters, the order falls back to year,
    // month, day.
    if (order.size() != 3) order = "ymd";
    int parts[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
      if (k > 0) {
        if (pos >= s.size() || s[pos] != settings.DateSeparator) return false;
        ++pos;
      }
      if (!readNumber(parts[k], order[k] == 'y' ? 4 : 2)) return false;
    }
    int year = 0, month = 0, day = 0;
    for (int k = 0; k < 3; ++k) {
      if (order[k] == 'y') year = parts[k];
      if (order[k] == 'm') month = parts[k];
      if (order[k] == 'd') day = parts[k];
    }
    if (!TryEncodeDate(year, month, day, date)) return false;
    skipBlanks();
  }
  TDateTime time = 0;
  if (pos < s.size()) {
    int hour = 0, minute = 0, second = 0, msec = 0;
    if (!readNumber(hour, 2)) return false;
    if (pos >= s.size() || s[pos] != settings.TimeSeparator) return false;
    ++pos;
    if (!readNumber(minute, 2)) return false;
    if (pos < s.size() && s[pos] == settings.TimeSeparator) {
      ++pos;
      if (!readNumber(second, 2)) return false;
      // Milliseconds may follow either the decimal separator or a third time separator.
      if (pos < s.size() && (s[pos] == settings.DecimalSeparator || s[pos] == settings.TimeSeparator)) {
        ++pos;
        std::size_t start = pos;
        if (!readNumber(msec, 3)) return false;
        // Scales the fraction to milliseconds: ".5" gives 500 and ".05" gives 50.
        for (std::size_t d = pos - start; d < 3; ++d) msec *= 10;
      }
    }
    skipBlanks();
    std::string rest = UpperCase(s.substr(pos));
    if (!rest.empty()) {
      // An AM or PM suffix is only allowed with hours up to 12. 12 AM becomes 0 and 3 PM becomes
      // 15; any other suffix fails.
      if (hour > 12) return false;
      if (rest == UpperCase(settings.TimeAMString) || rest == "AM") {
        if (hour == 12) hour = 0;
      } else if (rest == UpperCase(settings.TimePMString) || rest == "PM") {
        if (hour < 12) hour += 12;
      } else {
        return false;
      }
    }
    if (!TryEncodeTime(hour, minute, second, msec, time)) return false;
  } else if (!haveDate) {
    return false;
  }
  // Joined the same way EncodeDateTime does, so a time-only text yields just the fraction.
  result = date < 0 ? date - time : date + time;
  return true;
}

TDateTime StrToDateTime(std::string_view text, const TFormatSettings& settings) {
  TDateTime result;
  // Failure raises EConvertError with the text quoted in the message.
  if (!TryStrToDateTime(text, result, settings))
    throw EConvertError(Format("'%s' is not a valid date and time", text));
  return result;
}

}  // namespace kor
