/*
 * Produces integer, number and boolean values for one column according to its fill type: a fixed
 * value, a list, random values, increasing values, or values taken from a master, lookup, routine
 * or binary column. Prepare puts reversed random bounds in order and computes, once, the grids
 * that random values are drawn from: multiples of the integer rounding unit, exact decimals
 * counted in units of their last decimal, or multiples of the float rounding unit. Validate reads
 * those counts, so Prepare must run before it and before any value is asked for. GetValueInto then
 * dispatches by data type to the per-type methods. Increasing values keep their running position
 * in IntCurrent, FloatCurrent and intPastEnd_, which RestartIncreasing resets.
 */
#include "filler/generation/korNumericDataGen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"

namespace kor {

TNumericDataGenerator::TNumericDataGenerator(TDataType dataType, TFillType fillType, TItemGetMode itemGetMode,
                                             std::string columnName, IFillableItem* owner)
    : TCustomDataGenerator(dataType, fillType, itemGetMode, std::move(columnName), owner) {
  // Only these three data types reach the per-type methods; any other would fall into the
  // unsupported branch of GetValueInto.
  KOR_ASSERT(dataType == dtInteger || dataType == dtNumber || dataType == dtBoolean,
             "TNumericDataGenerator: not a numeric data type");
}

namespace {

// Shifting an all-ones unsigned value right by one leaves 2^127 - 1, the largest signed 128-bit
// value.
constexpr __int128 Int128Max = static_cast<__int128>(~static_cast<unsigned __int128>(0) >> 1);
constexpr __int128 Int128Min = -Int128Max - 1;

bool FitsInt64(__int128 value) {
  return value >= std::numeric_limits<std::int64_t>::min() && value <= std::numeric_limits<std::int64_t>::max();
}

// 64 bits where the value fits, so that such values are what they always were; else its text.
void SetInteger(TVariant& value, __int128 integer) {
  // Non-wide integer columns always take this branch, because Validate rejects bounds beyond 64
  // bits when Wide is off.
  if (FitsInt64(integer))
    value = static_cast<std::int64_t>(integer);
  else
    value = Int128ToStr(integer);
}

// Repeated multiplication; an exponent of zero or below gives 1.
__int128 Pow10(int exponent) {
  __int128 power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// Quotients rounded down and up, for any signs.
__int128 FloorDiv(__int128 n, __int128 d) {
  // C++ division truncates towards zero, so one is subtracted when a remainder exists and the
  // signs differ: -7 / 2 gives -3 with remainder -1, so the result is -4.
  return n / d - (n % d != 0 && (n < 0) != (d < 0) ? 1 : 0);
}
__int128 CeilDiv(__int128 n, __int128 d) {
  // One is added when a remainder exists and the signs agree: 7 / 2 gives 4, while -7 / 2 stays at
  // -3.
  return n / d + (n % d != 0 && (n < 0) == (d < 0) ? 1 : 0);
}

}  // namespace

TVariant TNumericDataGenerator::ParseListText(const std::string& text) const {
  // NULL in any letter case gives an empty variant rather than a number.
  if (SameText(text, "NULL")) return {};
  const char separator = FormatSettings ? FormatSettings->DecimalSeparator : '.';
  switch (GetDataType()) {
    case dtInteger: {
      std::int64_t integer = 0;
      __int128 wide = 0;
      // The text form is used only when the value overflows 64 bits but still fits 128, so every
      // 64-bit value stays a 64-bit integer.
      if (Wide && !TryStrToInt64(text, integer) && TryStrToInt128(text, wide)) return Int128ToStr(wide);
      return StrToInt64(text);
    }
    case dtNumber:
      if (ExactDecimals >= 0) {
        // Every digit kept: a double holds fifteen.
        std::string dotted = text;
        // Exact decimals are kept as text with a '.' separator, so a list in a locale that writes
        // "1,25" yields "1.25".
        std::replace(dotted.begin(), dotted.end(), separator, '.');
        if (IsPlainDecimal(dotted)) return dotted;
      }
      return StrToFloat(text, separator);
    default: {
      // True and False are matched in any letter case; any other number counts as true unless it
      // is zero, so "0.0" gives false.
      if (SameText(text, "True")) return true;
      if (SameText(text, "False")) return false;
      double number = 0;
      if (!TryStrToFloat(text, number)) throw EConvertError(Format("'%s' is not a valid boolean value", text));
      return number != 0;
    }
  }
}

// In unique mode, list and referential values are kept as raw text and parsed only when taken, so
// a parse error surfaces at that row; otherwise every entry is parsed here, and the first bad one
// throws from this call.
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
  // ItemCount counts the entries in both storage forms, which the empty-list check in Validate
  // relies on.
  ItemCount = static_cast<int>(values.size());
}

void TNumericDataGenerator::Prepare() {
  TCustomDataGenerator::Prepare();
  if (GetFillType() == fltRandomValues) {
    if (IntFrom > IntTo) std::swap(IntFrom, IntTo);
    if (FloatFrom > FloatTo) std::swap(FloatFrom, FloatTo);
  }
  // The grids are the same for every value: found once, not per row. A unit of 1 rounds
  // nothing: the same draw as without one.
  if (GetFillType() == fltRandomValues && GetDataType() == dtInteger) {
    // Without rounding, intFirst_ is the lowest value itself with a step of 1. With rounding,
    // IntRoundedCount replaces both: for 3..20 rounded to -5, the step is 5, the first index is 1
    // and the count is 4, giving 5, 10, 15 and 20.
    intFirst_ = IntFrom;
    intStep_ = 1;
    intCount_ = IntRoundTo == 0 || IntRoundTo == 1 || IntRoundTo == -1 ? IntRandomCount()
                                                                       : IntRoundedCount(intFirst_, intStep_);
  }
  if (ExactDecimals >= 0) {
    // The largest number of units that ExactDigits digits can hold: with ExactDigits 5, this is
    // 99999.
    exactLimit_ = Pow10(ExactDigits) - 1;
    if (GetFillType() == fltRandomValues) ExactGrid(exactFirst_, exactStep_, exactCount_);
    if (GetFillType() == fltFixedValue) exactFirst_ = ExactUnits(FloatFrom, 0);
    // For increasing values, FloatTo is the increment, not an upper bound, so it becomes the step
    // in units.
    if (GetFillType() == fltIncreasingValues) exactStep_ = ExactUnits(FloatTo, 0);
  }
  RestartIncreasing();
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
  // Scales the float draw back to its 32 bits; with count 10 and bits equal to 2^31, the index is
  // 5.
  const auto bits = static_cast<std::uint32_t>(Rng().RandomFloat() * 4294967296.0);
  // Callers pass count at most 2^64, so the product of two values below 2^32 and 2^64 fits in 128
  // bits.
  return static_cast<std::uint64_t>((bits * count) >> 32);
}

// The high half of a * b.
unsigned __int128 MultiplyHigh(unsigned __int128 a, unsigned __int128 b) {
  // Schoolbook multiplication on 64-bit halves: middle gathers the carry of the low product plus
  // the low halves of both cross products, and at most 3 * (2^64 - 1) fits in 128 bits.
  const auto a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
  const auto b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
  const unsigned __int128 low = static_cast<unsigned __int128>(a0) * b0;
  const unsigned __int128 cross1 = static_cast<unsigned __int128>(a0) * b1;
  const unsigned __int128 cross2 = static_cast<unsigned __int128>(a1) * b0;
  const unsigned __int128 middle =
      (low >> 64) + static_cast<std::uint64_t>(cross1) + static_cast<std::uint64_t>(cross2);
  return static_cast<unsigned __int128>(a1) * b1 + (cross1 >> 64) + (cross2 >> 64) + (middle >> 64);
}

// An index below count (0: all 2^128 values) from four draws of 32 bits, for ranges that one
// draw would cover with gaps.
unsigned __int128 DrawWideIndex(unsigned __int128 count) {
  unsigned __int128 bits = 0;
  for (int i = 0; i < 4; ++i) bits = bits << 32 | static_cast<std::uint32_t>(Rng().RandomFloat() * 4294967296.0);
  // MultiplyHigh(bits, count) is floor(bits * count / 2^128), which is always below count.
  return count == 0 ? bits : MultiplyHigh(bits, count);
}

// Ranges of 64 bits as they always were drawn, wider ones with every bit.
unsigned __int128 DrawIntegerIndex(unsigned __int128 count) {
  constexpr unsigned __int128 Bits64 = static_cast<unsigned __int128>(1) << 64;
  // A count of 0 means 2^128, the whole range, and so goes to the wide draw.
  return count != 0 && count <= Bits64 ? DrawIndex(count) : DrawWideIndex(count);
}

}  // namespace

unsigned __int128 TNumericDataGenerator::IntRandomCount() const {
  // Unsigned arithmetic wraps: with From -2 and To 3 the count is 6, while the full 128-bit range
  // wraps to 0, which the draws read as 2^128.
  return static_cast<unsigned __int128>(IntTo) - static_cast<unsigned __int128>(IntFrom) + 1;
}

unsigned __int128 TNumericDataGenerator::IntRoundedCount(__int128& first, __int128& step) const {
  // first and last are indexes of multiples, not values; the caller multiplies them back by step.
  // IntRoundTo must be nonzero here.
  step = IntRoundTo < 0 ? -IntRoundTo : IntRoundTo;
  first = CeilDiv(IntFrom, step);
  const __int128 last = FloorDiv(IntTo, step);
  return first <= last ? static_cast<unsigned __int128>(last) - static_cast<unsigned __int128>(first) + 1 : 0;
}

// Converts a number into units of 10^-ExactDecimals, saturating at the digit limit. A positive
// direction rounds towards plus infinity, a negative one towards minus infinity, and zero rounds
// half away from zero.
__int128 TNumericDataGenerator::ExactUnits(long double number, int direction) const {
  // The shortest text that reads back as the same double is the decimal the user wrote: 0.1,
  // not the binary fraction next to it; 1e25, not a neighbour of 10^29 units.
  char text[32];
  const char* end = std::to_chars(std::begin(text), std::end(text), static_cast<double>(number)).ptr;
  const char* at = text;
  const bool negative = *at == '-';
  if (negative) ++at;
  __int128 digits = 0;
  int shift = ExactDecimals, count = 0;
  for (; at != end && *at != 'e'; ++at) {
    if (*at == '.') {
      // Subtracts the number of fraction digits, which lie between the '.' and the exponent or the
      // end.
      shift -= static_cast<int>(std::find(at, end, 'e') - at) - 1;
      continue;
    }
    digits = digits * 10 + (*at - '0');
    // Counts significant digits from the first nonzero one, so that a shifted value exceeding
    // ExactDigits can be saturated before multiplying.
    if (digits != 0) ++count;
  }
  if (at != end) {
    int exponent = 0;
    // Skips the 'e' and an optional '+'; from_chars itself reads a '-' exponent.
    std::from_chars(at + (at[1] == '+' ? 2 : 1), end, exponent);
    shift += exponent;
  }
  const __int128 limit = Pow10(ExactDigits) - 1;
  __int128 units = 0;
  if (shift >= 0) {
    // Trace: 1e25 has one digit and a shift of 25 plus ExactDecimals, so with ExactDigits 18 the
    // value saturates to the limit.
    units = count + shift > ExactDigits ? limit : std::min(limit, digits * Pow10(shift));
  } else if (-shift <= 38) {
    // Digits below the last decimal: rounded as asked, towards the sign's direction.
    const __int128 unit = Pow10(-shift);
    units = digits / unit;
    const __int128 rest = digits % unit;
    const int away = negative ? -direction : direction;
    // Trace: 0.125 with two decimals gives digits 125 and a unit of 10, so 12 remains with rest 5;
    // direction 0 rounds up to 13.
    if (rest != 0 && (away > 0 || (away == 0 && rest * 2 >= unit))) ++units;
  } else if (digits != 0 && (negative ? -direction : direction) > 0) {
    // Every digit lies beyond 38 decimals, so the magnitude is below one unit; only rounding away
    // from zero gives 1.
    units = 1;
  }
  units = std::min(units, limit);
  return negative ? -units : units;
}

void TNumericDataGenerator::ExactGrid(__int128& first, __int128& step, unsigned __int128& count) const {
  long double high = FloatTo;
  step = 1;
  if (TruncateFloat) {
    // Whole numbers, as for other numbers.
    if (high > FloatFrom) high = std::ceil(high) - 1;
    // Truncation steps by whole numbers: a rounding unit of 0 or 0.3 still becomes 1.0, which is
    // 10^ExactDecimals units.
    step = ExactUnits(std::max(1.0L, std::round(std::fabs(FloatRoundTo))), 0);
  } else if (FloatRoundTo != 0) {
    step = std::max<__int128>(1, ExactUnits(std::fabs(FloatRoundTo), 0));
  }
  // The lower bound rounds up and the upper one rounds down, so no value falls outside the range.
  // Example with two decimals, 0.015 to 0.1 and a unit of 0.05: the step is 5 units, first is
  // CeilDiv(2, 5) = 1 and last is FloorDiv(10, 5) = 2, so the values are 0.05 and 0.10.
  first = CeilDiv(ExactUnits(FloatFrom, 1), step);
  const __int128 last = FloorDiv(ExactUnits(high, -1), step);
  count = first <= last ? static_cast<unsigned __int128>(last - first) + 1 : 0;
}

bool TNumericDataGenerator::FloatGrid(long double& first, long double& last, long double& step) const {
  // Callers run this only when TruncateFloat is on or FloatRoundTo is nonzero, so with truncation
  // the step becomes at least 1 and never stays 0.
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
  // first and last are indexes of multiples: 0.25 to 1.1 with step 0.1 gives 3 and 11, nine
  // values.
  first = std::ceil(low / step - Tolerance);
  last = std::floor(high / step + Tolerance);
  return first <= last;
}

void TNumericDataGenerator::Validate() {
  TCustomDataGenerator::Validate();
  // The empty-list check covers only integers and numbers; boolean lists are not checked here.
  if ((GetDataType() == dtInteger || GetDataType() == dtNumber) &&
      (GetFillType() == fltValuesFromList || GetFillType() == fltReferentialLink) && ItemCount == 0)
    throw Exception("No values available for \"from list\" or \"referential\" filling type.");
  const TFillType fillType = GetFillType();
  // Without Wide, even a bound that only the 128-bit fields can hold is refused, because the
  // column stores 64-bit integers.
  if (GetDataType() == dtInteger && !Wide &&
      (fillType == fltFixedValue || fillType == fltRandomValues || fillType == fltIncreasingValues))
    for (__int128 bound : {IntFrom, IntTo, IntRoundTo})
      if (!FitsInt64(bound))
        throw Exception(Format("Column/parameter \"%s\": %s lies beyond the 64-bit integers its column holds.",
                               GetColumnName(), Int128ToStr(bound)));
  if (fillType != fltRandomValues) return;
  // Integers and numbers on a grid take ranks (a weight per value); numbers take values.
  if (GetDataType() == dtInteger || GetDataType() == dtNumber) {
    const bool grid = GetDataType() == dtInteger || TruncateFloat || FloatRoundTo != 0 || ExactDecimals >= 0;
    const unsigned __int128 count =
        GetDataType() == dtNumber ? (ExactDecimals >= 0 ? exactCount_ : gridCount_) : intCount_;
    // A count beyond 64 bits is passed on as 0.
    CheckDistribution(count > std::numeric_limits<std::uint64_t>::max() ? 0 : static_cast<std::uint64_t>(count), grid,
                      true);
  }
  if (SpecialPercentage < 0 || SpecialPercentage > 100)
    throw Exception(
        Format("Column/parameter \"%s\": the share of special values is a percentage from 0 to 100, not %d.",
               GetColumnName(), SpecialPercentage));
  __int128 first = 0, step = 0;
  // IntRoundedCount would divide by zero for a rounding unit of 0, hence the guard.
  if (GetDataType() == dtInteger && IntRoundTo != 0 && IntRoundedCount(first, step) == 0)
    throw Exception(Format("Column/parameter \"%s\": no multiple of %s lies between %s and %s.", GetColumnName(),
                           Int128ToStr(IntRoundTo), Int128ToStr(IntFrom), Int128ToStr(IntTo)));
  if (GetDataType() != dtNumber) return;
  const bool gridded = TruncateFloat || FloatRoundTo != 0;
  long double firstFactor = 0, lastFactor = 0, grid = 0;
  unsigned __int128 exactCount = 0;
  if (ExactDecimals >= 0) ExactGrid(first, step, exactCount);
  // Returns when the relevant grid holds at least one value; unrounded floats without exact
  // decimals always return here.
  if (ExactDecimals >= 0 ? exactCount != 0 : !gridded || FloatGrid(firstFactor, lastFactor, grid)) return;
  const std::string from = FloatToStr(static_cast<double>(FloatFrom)), to = FloatToStr(static_cast<double>(FloatTo));
  // Reached only with exact decimals on, whose grid came out empty.
  if (!gridded)
    throw Exception(Format("Column/parameter \"%s\": no number of %d decimals lies between %s and %s.", GetColumnName(),
                           ExactDecimals, from, to));
  // With exact decimals on, FloatGrid was skipped above, so it runs here to fill grid for the
  // message.
  FloatGrid(firstFactor, lastFactor, grid);
  throw Exception(Format(
      "Column/parameter \"%s\": no %s lies between %s and %s.", GetColumnName(),
      TruncateFloat ? std::string("whole number") : "multiple of " + FloatToStr(static_cast<double>(grid)), from, to));
}

TVariant TNumericDataGenerator::ListValue() {
  if (GetItemGetMode() == igmUnique) {
    // Unique values are parsed only as they are taken, as SetValues stored them.
    return ParseListText(TakeUniqueItem(UniqueValues));
  }
  int index = NextItemIndex("Used ItemGetMode not implemented.");
  // The index is checked against the parsed list, since ItemCount and the list could disagree.
  if (index >= static_cast<int>(ListValues.size())) throw ERangeError();
  return ListValues[static_cast<std::size_t>(index)];
}

TVariant TNumericDataGenerator::GetValue() {
  TVariant value;
  GetValueInto(value);
  return value;
}

void TNumericDataGenerator::GetValueInto(TVariant& value) {
  // Lookup and stored-routine values bypass the data type entirely.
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
      SetInteger(value, IntFrom);
      break;
    case fltValuesFromList:
    case fltReferentialLink:
      value = ListValue();
      break;
    case fltRandomValues: {
      // The multiples of the rounding unit inside the range, each equally likely unless shaped.
      const unsigned __int128 index = Distribution.IsUniform()
                                          ? DrawIntegerIndex(intCount_)
                                          : ShapedIndex(intCount_, static_cast<long double>(intFirst_ * intStep_),
                                                        static_cast<long double>(intStep_));
      // Unsigned: the whole INT128 range starts at its lowest value and counts up through 0.
      const auto step = static_cast<unsigned __int128>(intStep_);
      // The value is (first index + drawn index) * step, with for example first 1, index 2 and
      // step 5 giving 15. Unsigned arithmetic lets the full 128-bit range wrap from its lowest
      // value through zero.
      SetInteger(value, static_cast<__int128>(static_cast<unsigned __int128>(intFirst_) * step + index * step));
      break;
    }
    case fltIncreasingValues: {
      // A value past the column's integers is an error, never a wrap to the other end.
      const __int128 lowest = Wide ? Int128Min : std::numeric_limits<std::int64_t>::min();
      const __int128 highest = Wide ? Int128Max : std::numeric_limits<std::int64_t>::max();
      if (intPastEnd_)
        throw Exception(Format("Increasing values went past %s.", Int128ToStr(IntTo < 0 ? lowest : highest)));
      SetInteger(value, IntCurrent);
      intPastEnd_ =
          __builtin_add_overflow(IntCurrent, IntTo, &IntCurrent) || IntCurrent < lowest || IntCurrent > highest;
      break;
    }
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

void TNumericDataGenerator::ExactValueInto(TVariant& value) {
  switch (GetFillType()) {
    case fltFixedValue:
      // exactFirst_ holds units, written out as text with ExactDecimals places.
      value = ScaledDecimalText(exactFirst_, ExactDecimals);
      break;
    case fltRandomValues: {
      unsigned __int128 index = 0;
      if (Distribution.IsUniform()) {
        // Exact grids use the four-draw index for every count, not only wide ones.
        index = DrawWideIndex(exactCount_);
      } else {
        // Shaped draws need real values, so units are divided by 10^ExactDecimals.
        const long double unit = std::pow(10.0L, ExactDecimals);
        index = ShapedIndex(exactCount_, static_cast<long double>(exactFirst_ * exactStep_) / unit,
                            static_cast<long double>(exactStep_) / unit);
      }
      value = ScaledDecimalText((exactFirst_ + static_cast<__int128>(index)) * exactStep_, ExactDecimals);
      break;
    }
    default:
      // Only increasing values reach this branch, because NumberValueInto routes just fixed,
      // random and increasing fills here.
      if (intPastEnd_)
        throw Exception(Format("Increasing values went past %s.",
                               ScaledDecimalText(exactStep_ < 0 ? -exactLimit_ : exactLimit_, ExactDecimals)));
      value = ScaledDecimalText(IntCurrent, ExactDecimals);
      IntCurrent += exactStep_;
      // As with integers, the check comes after the value is emitted, bounding the count of units
      // to plus or minus exactLimit_.
      intPastEnd_ = IntCurrent > exactLimit_ || IntCurrent < -exactLimit_;
      break;
  }
}

void TNumericDataGenerator::NumberValueInto(TVariant& value) {
  const TFillType fillType = GetFillType();
  if (ExactDecimals >= 0 &&
      (fillType == fltFixedValue || fillType == fltRandomValues || fillType == fltIncreasingValues)) {
    ExactValueInto(value);
    return;
  }
  switch (fillType) {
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
        // Special values are the text forms, since a double field would carry no NaN or infinity
        // marker here.
        value = std::string(specials[Rng().Random(3)]);
        break;
      }
      if (!TruncateFloat && FloatRoundTo == 0) {
        value = Distribution.IsUniform()
                    ? static_cast<double>(Rng().RandomFloat() * (FloatTo - FloatFrom) + FloatFrom)
                    : Distribution.DrawValue(static_cast<double>(FloatFrom), static_cast<double>(FloatTo));
        break;
      }
      // (gridFirst_ + index) * gridStep_: with first 3, step 0.1 and index 4, this gives 0.7.
      value = static_cast<double>(
          (gridFirst_ + static_cast<long double>(Distribution.IsUniform()
                                                     ? DrawIndex(gridCount_)
                                                     : ShapedIndex(gridCount_, gridFirst_ * gridStep_, gridStep_))) *
          gridStep_);
      break;
    }
    case fltIncreasingValues:
      value = static_cast<double>(FloatCurrent);
      // No bound applies here: FloatTo is only the increment.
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
      // Each of the two results is drawn with the same chance.
      value = Rng().Random(2) == 1;
      break;
    default:
      FillTypeNotSupported();
  }
}

unsigned __int128 TNumericDataGenerator::ShapedIndex(unsigned __int128 count, long double first,
                                                     long double step) const {
  // A count of 0 stands for 2^128, which cannot be held; the largest count that fits is used
  // instead.
  if (count == 0) count = ~static_cast<unsigned __int128>(0);
  if (Distribution.DrawsRanks())
    return Distribution.DrawRank(static_cast<std::uint64_t>(
        std::min(count, static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()))));
  const long double last = first + static_cast<long double>(count - 1) * step;
  const long double drawn = Distribution.DrawValue(static_cast<double>(first), static_cast<double>(last));
  // The drawn value is rounded to the nearest grid index and clamped: with first 5, step 5 and
  // count 4, a draw of 12.4 gives 1.48, so index 1 and value 10.
  const long double index = std::round((drawn - first) / step);
  return index <= 0                                     ? 0
         : index >= static_cast<long double>(count - 1) ? count - 1
                                                        : static_cast<unsigned __int128>(index);
}

void TNumericDataGenerator::RestartIncreasing() {
  // Exact numbers count in units of their last decimal.
  IntCurrent = ExactDecimals >= 0 ? ExactUnits(FloatFrom, 0) : IntFrom;
  FloatCurrent = FloatFrom;
  intPastEnd_ = false;
}

void TNumericDataGenerator::MasterHasAdvanced() {
  TCustomDataGenerator::MasterHasAdvanced();
  // Without ResetForEachMaster, increasing values and list positions run on across master rows.
  if (!ResetForEachMaster) return;
  if (GetFillType() == fltIncreasingValues) RestartIncreasing();
  // Only sequential lists restart; random and unique modes keep their state.
  if (GetFillType() == fltValuesFromList && GetItemGetMode() == igmSequential) ItemIndex = 0;
}

bool TNumericDataGenerator::HearsOfAdvances() const {
  // Asks for master notifications in exactly the cases MasterHasAdvanced resets, plus any the base
  // class wants.
  return TCustomDataGenerator::HearsOfAdvances() ||
         (ResetForEachMaster && (GetFillType() == fltIncreasingValues ||
                                 (GetFillType() == fltValuesFromList && GetItemGetMode() == igmSequential)));
}

}  // namespace kor
