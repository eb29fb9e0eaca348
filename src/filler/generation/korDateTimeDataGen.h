#pragma once
// Date and time values. They leave the generator as text in the run's fixed forms:
// "YYYY/MM/DD", "YYYY/MM/DD HH:NN:SS.ZZZ" or "HH:NN:SS.ZZZ" by the parts the field has, or,
// for a writer that would read such a text back as a date, as that date.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "filler/generation/korDataGen.h"
#include "foundation/korDateTime.h"

namespace kor {

// The date of a variable value as seen at the moment now.
TDateTime VariableDate(TVariableType value, TDateTime now);
// A zone name of the system's time zone database ("Europe/Berlin", "UTC") or an offset from
// -23:59 to +23:59 ("+02:00").
bool IsTimeZone(std::string_view zone);
// The zone of most of a country ("DE" → "Europe/Berlin") as the system's time zone database
// lists it first; empty when it lists none.
std::string CountryTimeZone(std::string_view countryCode);

// Seconds, minutes, hours, days, months, years.
using TDateSteps = std::array<int, 6>;

class TDateTimeDataGenerator : public TCustomDataGenerator {
public:
  TDateTimeDataGenerator(TDataType dataType, TFillType fillType, TItemGetMode itemGetMode, std::string columnName,
                         IFillableItem* owner);
  std::string ClassName() const override { return "TDateTimeDataGenerator"; }

  void SetValues(const std::vector<std::string>& values) override;
  void Prepare() override;
  void ClearValues() override { ListValues.clear(); }
  void Validate() override;
  TVariant GetValue() override;
  bool DatabaseReadsTexts() const override { return !TimeZones.empty(); }

  TDateTime DateFrom = 0;
  TDateTime DateTo = 0;
  TDateTime TimeFrom = 0;
  TDateTime TimeTo = 0;
  // Steps of increasing values; lower bounds of based-on values.
  TDateSteps IncMin{};
  // Upper bounds of based-on values.
  TDateSteps IncMax{};
  bool HasDate = true;
  bool HasTime = true;
  bool TimeSeparate = false;
  bool UseFixedTime = false;
  // Zones of the time zone database ("Europe/Berlin") or offsets ("+02:00"), one drawn per
  // value and written after it; none: the values are in the session's zone.
  std::vector<std::string> TimeZones;
  TVariableType VariableValue = vdCurrentDate;
  std::uint8_t IncStartAtVariable = 0;
  // The clock the variable dates and the random values start from; tests fix it.
  TDateTime (*Clock)() = &Now;

private:
  TDateTime ListValue();
  TDateTime RandomValue();
  TVariant BasedOnValue();
  // The value in the text form, or as the date that text stands for.
  TVariant Result(TDateTime value) const;

  TDateTime StampFrom = 0;
  TDateTime StampTo = 0;
  TDateTime FixedStamp = 0;
  TDateTime StampCurrent = 0;
  std::vector<TDateTime> ListValues;
  std::vector<std::string> UniqueValues;
};

}  // namespace kor
