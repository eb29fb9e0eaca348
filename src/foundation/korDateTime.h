#pragma once
// Date-times as days since 1899-12-30, the fraction being the time of day.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kor {

using TDateTime = double;

constexpr std::int64_t MSecsPerDay = 24LL * 60 * 60 * 1000;
constexpr int DateDelta = 693594;  // days from 0001-01-01 to 1899-12-30

// The text forms a run or a writer works with; never taken from the process locale.
struct TFormatSettings {
  char DateSeparator = '/';
  char TimeSeparator = ':';
  char DecimalSeparator = '.';
  std::string ShortDateFormat = "yyyy/mm/dd";
  std::string LongTimeFormat = "hh:nn:ss";
  std::string ShortTimeFormat = "hh:nn";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
};

const TFormatSettings& DefaultFormatSettings();

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);

bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result);
// Raise EConvertError on an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec);

void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute, int& second,
                    int& msec);

TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);

// Calendar moves keep the time of day; a day past the end of the target month becomes its last day.
TDateTime IncMonth(TDateTime value, int months);
TDateTime IncYear(TDateTime value, int years);
TDateTime IncDay(TDateTime value, std::int64_t days);
TDateTime IncHour(TDateTime value, std::int64_t hours);
TDateTime IncMinute(TDateTime value, std::int64_t minutes);
TDateTime IncSecond(TDateTime value, std::int64_t seconds);
TDateTime IncMilliSecond(TDateTime value, std::int64_t msecs);

// Whole milliseconds since 0001-01-01 and back; the exact form for comparing and stepping.
std::int64_t DateTimeToMSecs(TDateTime value);
TDateTime MSecsToDateTime(std::int64_t msecs);

// The local date and time, or the fixed moment a reproducible run was given.
TDateTime Now();
// For this thread's generation context; nullptr goes back to the clock.
void SetFixedNow(const TDateTime* moment);

// Format letters: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm a/p ampm,
// "/" and ":" for the separators, quoted text as it is; "m" right after an hour means minutes.
std::string FormatDateTime(std::string_view format, TDateTime value,
                           const TFormatSettings& settings = DefaultFormatSettings());

// Dates and times as digits laid out by a pattern: each run of Y, M, D, h, m, s or z is the
// year, month, day, hour, minute, second or millisecond in that many digits, zero padded; any
// other character stands as it is. For forms written for every row: the pattern is read once,
// not parsed as a format, and a part that is zero (a date's time) costs nothing.
class TDateTimeDigits {
public:
  explicit TDateTimeDigits(std::string_view pattern);
  void Append(std::string& out, TDateTime value) const;

private:
  struct TRun {
    std::size_t End;  // one past the run's last digit
    int Length;
    int Part;  // 0..6: Y M D h m s z
  };
  std::string zeros_;  // the pattern with a zero for each digit
  std::vector<TRun> runs_;
};

// "hh:nn:ss" followed by msecSeparator and the three millisecond digits, appended.
void AppendClockTime(std::string& out, int hour, int minute, int second, int msec, char msecSeparator);

// Reads a date, a time or both in the order of the settings' short date format.
bool TryStrToDateTime(std::string_view text, TDateTime& result,
                      const TFormatSettings& settings = DefaultFormatSettings());
TDateTime StrToDateTime(std::string_view text, const TFormatSettings& settings = DefaultFormatSettings());

}  // namespace kor
