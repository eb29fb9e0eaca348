#pragma once
// Integer, number and boolean values.

#include <cstdint>
#include <string>
#include <vector>

#include "filler/generation/korDataGen.h"

namespace kor {

class TNumericDataGenerator : public TCustomDataGenerator {
public:
  TNumericDataGenerator(TDataType dataType, TFillType fillType, TItemGetMode itemGetMode, std::string columnName,
                        IFillableItem* owner);
  std::string ClassName() const override { return "TNumericDataGenerator"; }

  void SetValues(const std::vector<std::string>& values) override;
  void Prepare() override;
  void ClearValues() override { ListValues.clear(); }
  void Validate() override;
  TVariant GetValue() override;
  // Straight into the row's value: no value in between.
  void GetValueInto(TVariant& value) override;
  void MasterHasAdvanced() override;
  bool HearsOfAdvances() const override;
  // Decimal float specials and numbers beyond 64 bits go as text.
  bool DatabaseReadsTexts() const override { return SpecialPercentage > 0 || Wide || ExactDecimals >= 0; }

  // Lower bound, fixed value, or start of increasing values.
  long double FloatFrom = 0;
  // Upper bound, or step of increasing values.
  long double FloatTo = 0;
  long double FloatRoundTo = 0;
  __int128 IntFrom = 0;
  __int128 IntTo = 0;
  __int128 IntRoundTo = 0;
  // Integers: the column holds 128 bits. Values beyond 64 bits are made as their exact text.
  bool Wide = false;
  // Numbers: the column is an exact numeric of more than 18 digits, with this many decimals
  // (-1: any other number). Its values are made as exact text of every digit it holds.
  int ExactDecimals = -1;
  int ExactDigits = 0;
  bool FixedBoolean = false;
  bool TruncateFloat = false;
  // Random decimal floats: the share in percent of NaN, Infinity and -Infinity, in equal parts.
  std::int32_t SpecialPercentage = 0;
  // Used by the statement text, not here.
  std::string SequenceName;

private:
  TVariant ParseListText(const std::string& text) const;
  TVariant ListValue();
  void IntegerValueInto(TVariant& value);
  void NumberValueInto(TVariant& value);
  void BooleanValueInto(TVariant& value);
  void ExactValueInto(TVariant& value);
  // Increasing values from their start again.
  void RestartIncreasing();
  // An index of [0, count) of the grid first, first + step, ... by the shape: a rank, or the
  // grid point nearest a drawn value.
  unsigned __int128 ShapedIndex(unsigned __int128 count, long double first, long double step) const;
  // The exact numbers' grid in units of their last decimal: the multiples first * step to
  // (first + count - 1) * step; count 0 when none lies inside the range.
  void ExactGrid(__int128& first, __int128& step, unsigned __int128& count) const;
  // A number in units of the last decimal, within the column's digits: rounded up (direction
  // 1), down (-1) or to the nearest (0).
  __int128 ExactUnits(long double number, int direction) const;
  // Random integers: how many values the range holds; with rounding, the first multiple (as
  // a factor of step) and how many multiples lie inside the range (0: none).
  unsigned __int128 IntRandomCount() const;
  unsigned __int128 IntRoundedCount(__int128& first, __int128& step) const;
  // Rounded or truncated random numbers are first * step to last * step; false when no such
  // value lies inside the range.
  bool FloatGrid(long double& first, long double& last, long double& step) const;

  // The rounded or truncated numbers' grid, set by Prepare.
  long double gridFirst_ = 0;
  long double gridStep_ = 0;
  unsigned __int128 gridCount_ = 0;
  long double FloatCurrent = 0;
  __int128 IntCurrent = 0;
  __int128 exactFirst_ = 0;
  __int128 exactStep_ = 0;
  unsigned __int128 exactCount_ = 0;
  // The column's largest exact number, in units of its last decimal.
  __int128 exactLimit_ = 0;
  // Random integers: the multiples intFirst_ * intStep_ on, intCount_ of them (0: all 2^128).
  __int128 intFirst_ = 0;
  __int128 intStep_ = 1;
  unsigned __int128 intCount_ = 0;
  bool intPastEnd_ = false;
  std::vector<TVariant> ListValues;
  std::vector<std::string> UniqueValues;
};

}  // namespace kor
