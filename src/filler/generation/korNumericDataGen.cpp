#include "filler/generation/korNumericDataGen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"

namespace kor {

TNumericDataGenerator::TNumericDataGenerator(TDataType dataType, TFillType fillType, TItemGetMode itemGetMode,
                                             std::string columnName, IFillableItem* owner)
    : TCustomDataGenerator(dataType, fillType, itemGetMode, std::move(columnName), owner) {
  KOR_ASSERT(dataType == dtInteger || dataType == dtNumber || dataType == dtBoolean,
             "TNumericDataGenerator: not a numeric data type");
}

TVariant TNumericDataGenerator::ParseListText(const std::string& text) const {
  if (SameText(text, "NULL")) return {};
  switch (GetDataType()) {
    case dtInteger:
      return StrToInt64(text);
    case dtNumber:
      return StrToFloat(text, FormatSettings ? FormatSettings->DecimalSeparator : '.');
    default: {
      if (SameText(text, "True")) return true;
      if (SameText(text, "False")) return false;
      double number = 0;
      if (!TryStrToFloat(text, number)) throw EConvertError(Format("'%s' is not a valid boolean value", text));
      return number != 0;
    }
  }
}

void TNumericDataGenerator::SetValues(const std::vector<std::string>& values) {
  ListValues.clear();
  UniqueValues.clear();
  if (GetItemGetMode() == igmUnique &&
      (GetFillType() == fltValuesFromList || GetFillType() == fltReferentialLink)) {
    UniqueValues = values;
  } else {
    ListValues.reserve(values.size());
    for (const std::string& text : values) ListValues.push_back(ParseListText(text));
  }
  ItemCount = static_cast<int>(values.size());
}

void TNumericDataGenerator::Prepare() {
  TCustomDataGenerator::Prepare();
  if (GetFillType() == fltRandomValues) {
    if (IntFrom > IntTo) std::swap(IntFrom, IntTo);
    if (FloatFrom > FloatTo) std::swap(FloatFrom, FloatTo);
  }
  IntCurrent = IntFrom;
  FloatCurrent = FloatFrom;
  // The grid of rounded numbers is the same for every value: found once, not per row.
  if (GetFillType() == fltRandomValues && GetDataType() == dtNumber && (TruncateFloat || FloatRoundTo != 0)) {
    long double last = 0;
    // An empty grid is refused by Validate before any value is asked for.
    gridCount_ = FloatGrid(gridFirst_, last, gridStep_)
                     ? static_cast<unsigned __int128>(std::min(last - gridFirst_ + 1, 18446744073709551615.0L))
                     : 0;
  }
}

namespace {

// floor(r * count) for one float draw r, computed exactly from the draw's 32 bits so that a
// seeded run gives the same values on every machine: each of the count indexes equally likely.
std::uint64_t DrawIndex(unsigned __int128 count) {
  const auto bits = static_cast<std::uint32_t>(Rng().RandomFloat() * 4294967296.0);
  return static_cast<std::uint64_t>((bits * count) >> 32);
}

}  // namespace

unsigned __int128 TNumericDataGenerator::IntRandomCount() const {
  return static_cast<unsigned __int128>(static_cast<__int128>(IntTo) - IntFrom + 1);
}

unsigned __int128 TNumericDataGenerator::IntRoundedCount(__int128& first, __int128& step) const {
  step = IntRoundTo < 0 ? -static_cast<__int128>(IntRoundTo) : IntRoundTo;
  auto floorDiv = [&](__int128 n) { return n / step - (n % step < 0 ? 1 : 0); };
  first = -floorDiv(-static_cast<__int128>(IntFrom));
  __int128 last = floorDiv(IntTo);
  return first <= last ? static_cast<unsigned __int128>(last - first + 1) : 0;
}

bool TNumericDataGenerator::FloatGrid(long double& first, long double& last, long double& step) const {
  step = std::fabs(FloatRoundTo);
  long double low = FloatFrom, high = FloatTo;
  if (TruncateFloat) {
    // Whole numbers only; truncating a number below the upper bound never gives the bound.
    if (high > low) high = std::ceil(high) - 1;
    step = std::max(1.0L, std::round(step));
  }
  // The tolerance keeps a bound like 1.1 with step 0.1 from losing its own multiple to
  // binary fractions.
  constexpr long double Tolerance = 1e-9L;
  first = std::ceil(low / step - Tolerance);
  last = std::floor(high / step + Tolerance);
  return first <= last;
}

void TNumericDataGenerator::Validate() {
  TCustomDataGenerator::Validate();
  if ((GetDataType() == dtInteger || GetDataType() == dtNumber) &&
      (GetFillType() == fltValuesFromList || GetFillType() == fltReferentialLink) && ItemCount == 0)
    throw Exception("No values available for \"from list\" or \"referential\" filling type.");
  if (GetFillType() != fltRandomValues) return;
  if (SpecialPercentage < 0 || SpecialPercentage > 100)
    throw Exception(
        Format("Column/parameter \"%s\": the share of special values is a percentage from 0 to 100, not %d.",
               GetColumnName(), SpecialPercentage));
  __int128 first = 0, step = 0;
  if (GetDataType() == dtInteger && IntRoundTo != 0 && IntRoundedCount(first, step) == 0)
    throw Exception(Format("Column/parameter \"%s\": no multiple of %d lies between %d and %d.", GetColumnName(),
                           IntRoundTo, IntFrom, IntTo));
  long double firstFactor = 0, lastFactor = 0, grid = 0;
  if (GetDataType() == dtNumber && (TruncateFloat || FloatRoundTo != 0) && !FloatGrid(firstFactor, lastFactor, grid))
    throw Exception(Format("Column/parameter \"%s\": no %s lies between %s and %s.", GetColumnName(),
                           TruncateFloat ? std::string("whole number") : "multiple of " + FloatToStr(static_cast<double>(grid)),
                           FloatToStr(static_cast<double>(FloatFrom)), FloatToStr(static_cast<double>(FloatTo))));
}

TVariant TNumericDataGenerator::ListValue() {
  if (GetItemGetMode() == igmUnique) {
    return ParseListText(TakeUniqueItem(UniqueValues));
  }
  int index = NextItemIndex("Used ItemGetMode not implemented.");
  if (index >= static_cast<int>(ListValues.size())) throw ERangeError();
  return ListValues[static_cast<std::size_t>(index)];
}

TVariant TNumericDataGenerator::GetValue() {
  TVariant value;
  GetValueInto(value);
  return value;
}

void TNumericDataGenerator::GetValueInto(TVariant& value) {
  if (GetFillType() == fltValueFromLookup) {
    value = LookupValue("Used ItemGetMode not implemented.");
    return;
  }
  if (GetFillType() == fltStoredRoutine) {
    value = RoutineValue();
    return;
  }
  switch (GetDataType()) {
    case dtInteger:
      IntegerValueInto(value);
      break;
    case dtNumber:
      NumberValueInto(value);
      break;
    case dtBoolean:
      BooleanValueInto(value);
      break;
    default:
      throw Exception("Unsupported datatype in " + ClassName());
  }
}

void TNumericDataGenerator::IntegerValueInto(TVariant& value) {
  switch (GetFillType()) {
    case fltFixedValue:
      value = IntFrom;
      break;
    case fltValuesFromList:
    case fltReferentialLink:
      value = ListValue();
      break;
    case fltRandomValues: {
      if (IntRoundTo == 0) {
        value = static_cast<std::int64_t>(IntFrom + static_cast<__int128>(DrawIndex(IntRandomCount())));
        break;
      }
      // Multiples of the rounding unit inside the range, each equally likely.
      __int128 first = 0, step = 0;
      unsigned __int128 count = IntRoundedCount(first, step);
      value = static_cast<std::int64_t>((first + static_cast<__int128>(DrawIndex(count))) * step);
      break;
    }
    case fltIncreasingValues:
      // A value past the 64-bit range is an error, never a wrap to the other end.
      if (intPastEnd_)
        throw Exception(Format("Increasing values went past %d.", IntTo < 0
                                                                      ? std::numeric_limits<std::int64_t>::min()
                                                                      : std::numeric_limits<std::int64_t>::max()));
      value = IntCurrent;
      intPastEnd_ = __builtin_add_overflow(IntCurrent, IntTo, &IntCurrent);
      break;
    case fltValueFromMaster:
      value = MasterValue();
      break;
    case fltBasedOnBinaryColumn:
      value = BinaryAttributeValue();
      break;
    default:
      FillTypeNotSupported();
  }
}

void TNumericDataGenerator::NumberValueInto(TVariant& value) {
  switch (GetFillType()) {
    case fltFixedValue:
      value = static_cast<double>(FloatFrom);
      break;
    case fltValuesFromList:
    case fltReferentialLink:
      value = ListValue();
      break;
    case fltRandomValues: {
      // Drawn only when asked for: the sequence of every other project stays as it was.
      if (SpecialPercentage > 0 && static_cast<std::int32_t>(Rng().Random(100)) < SpecialPercentage) {
        static const char* const specials[] = {"NaN", "Infinity", "-Infinity"};
        value = std::string(specials[Rng().Random(3)]);
        break;
      }
      if (!TruncateFloat && FloatRoundTo == 0) {
        value = static_cast<double>(Rng().RandomFloat() * (FloatTo - FloatFrom) + FloatFrom);
        break;
      }
      value = static_cast<double>((gridFirst_ + static_cast<long double>(DrawIndex(gridCount_))) * gridStep_);
      break;
    }
    case fltIncreasingValues:
      value = static_cast<double>(FloatCurrent);
      FloatCurrent += FloatTo;
      break;
    case fltValueFromMaster:
      value = MasterValue();
      break;
    default:
      FillTypeNotSupported();
  }
}

void TNumericDataGenerator::BooleanValueInto(TVariant& value) {
  switch (GetFillType()) {
    case fltFixedValue:
      value = FixedBoolean;
      break;
    case fltValuesFromList:
      value = ListValue();
      break;
    case fltRandomValues:
      value = Rng().Random(2) == 1;
      break;
    default:
      FillTypeNotSupported();
  }
}

void TNumericDataGenerator::MasterHasAdvanced() {
  TCustomDataGenerator::MasterHasAdvanced();
  if (!ResetForEachMaster) return;
  if (GetFillType() == fltIncreasingValues) {
    IntCurrent = IntFrom;
    intPastEnd_ = false;
    FloatCurrent = FloatFrom;
  }
  if (GetFillType() == fltValuesFromList && GetItemGetMode() == igmSequential) ItemIndex = 0;
}

bool TNumericDataGenerator::HearsOfAdvances() const {
  return TCustomDataGenerator::HearsOfAdvances() ||
         (ResetForEachMaster && (GetFillType() == fltIncreasingValues ||
                                 (GetFillType() == fltValuesFromList && GetItemGetMode() == igmSequential)));
}

}  // namespace kor
