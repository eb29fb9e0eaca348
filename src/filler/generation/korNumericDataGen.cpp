#include "filler/generation/korNumericDataGen.h"

#include <cmath>
#include <limits>
#include <utility>

#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"

namespace kor {

long double RoundToNearestEven(long double value) {
  // From 2^63 up a long double has no fraction bits; below it, adding and taking away 2^63
  // leaves exactly the nearest integer, ties to even.
  constexpr long double Shift = 9223372036854775808.0L;
  if (!(std::fabs(value) < Shift)) return value;
  long double rounded = value >= 0 ? (value + Shift) - Shift : (value - Shift) + Shift;
  return std::copysign(rounded, value);  // -0.3 gives -0, as nearbyint does
}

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
    intLow_ = IntFrom;
    intHigh_ = IntTo;
    // Widened so that truncation reaches both bounds.
    if (IntFrom < 0 && IntFrom > std::numeric_limits<std::int64_t>::min()) IntFrom -= 1;
    if (IntTo > 0 && IntTo < std::numeric_limits<std::int64_t>::max()) IntTo += 1;
    if (FloatFrom < 0) FloatFrom -= 0.01L;
    if (FloatTo > 0) FloatTo += 0.01L;
  }
  IntCurrent = IntFrom;
  FloatCurrent = FloatFrom;
}

void TNumericDataGenerator::Validate() {
  TCustomDataGenerator::Validate();
  if ((GetDataType() == dtInteger || GetDataType() == dtNumber) &&
      (GetFillType() == fltValuesFromList || GetFillType() == fltReferentialLink) && ItemCount == 0)
    throw Exception("No values available for \"from list\" or \"referential\" filling type.");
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
  if (GetFillType() == fltValueFromLookup) return LookupValue("Used ItemGetMode not implemented.");
  if (GetFillType() == fltStoredRoutine) return RoutineValue();
  switch (GetDataType()) {
    case dtInteger:
      return IntegerValue();
    case dtNumber:
      return NumberValue();
    case dtBoolean:
      return BooleanValue();
    default:
      throw Exception("Unsupported datatype in " + ClassName());
  }
}

TVariant TNumericDataGenerator::IntegerValue() {
  switch (GetFillType()) {
    case fltFixedValue:
      return IntFrom;
    case fltValuesFromList:
    case fltReferentialLink:
      return ListValue();
    case fltRandomValues: {
      // trunc(r * span + IntFrom) with r = k / 2^32, computed exactly, so that a seeded run
      // gives the same integers on every machine.
      using int128 = __int128;
      const int128 k = static_cast<std::uint32_t>(Rng().RandomFloat() * 4294967296.0);  // one float draw
      const int128 scaled = k * (int128{IntTo} - IntFrom);
      const int128 fraction = scaled & 0xFFFFFFFF;
      int128 drawn = int128{IntFrom} + (scaled >> 32);
      if (fraction != 0 && (int128{IntFrom} << 32) + scaled < 0) drawn += 1;  // toward zero
      // A draw exactly on the widened lower bound would fall outside the range.
      std::int64_t v = drawn <= intLow_ ? intLow_ : drawn >= intHigh_ ? intHigh_ : static_cast<std::int64_t>(drawn);
      if (IntRoundTo != 0)
        v = static_cast<std::int64_t>(RoundToNearestEven(static_cast<long double>(v) / IntRoundTo)) * IntRoundTo;
      return v;
    }
    case fltIncreasingValues: {
      std::int64_t v = IntCurrent;
      IntCurrent = static_cast<std::int64_t>(static_cast<std::uint64_t>(IntCurrent) + static_cast<std::uint64_t>(IntTo));
      return v;
    }
    case fltValueFromMaster:
      return MasterValue();
    case fltBasedOnBinaryColumn:
      return BinaryAttributeValue();
    default:
      FillTypeNotSupported();
  }
}

TVariant TNumericDataGenerator::NumberValue() {
  switch (GetFillType()) {
    case fltFixedValue:
      return static_cast<double>(FloatFrom);
    case fltValuesFromList:
    case fltReferentialLink:
      return ListValue();
    case fltRandomValues: {
      long double v = Rng().RandomFloat() * (FloatTo - FloatFrom) + FloatFrom;
      if (TruncateFloat) v = static_cast<long double>(static_cast<std::int64_t>(v));
      if (FloatRoundTo != 0) v = RoundToNearestEven(v / FloatRoundTo) * FloatRoundTo;
      return static_cast<double>(v);
    }
    case fltIncreasingValues: {
      long double v = FloatCurrent;
      FloatCurrent += FloatTo;
      return static_cast<double>(v);
    }
    case fltValueFromMaster:
      return MasterValue();
    default:
      FillTypeNotSupported();
  }
}

TVariant TNumericDataGenerator::BooleanValue() {
  switch (GetFillType()) {
    case fltFixedValue:
      return FixedBoolean;
    case fltValuesFromList:
      return ListValue();
    case fltRandomValues:
      return Rng().Random(2) == 1;
    default:
      FillTypeNotSupported();
  }
}

void TNumericDataGenerator::MasterHasAdvanced() {
  TCustomDataGenerator::MasterHasAdvanced();
  if (!ResetForEachMaster) return;
  if (GetFillType() == fltIncreasingValues) {
    IntCurrent = IntFrom;
    FloatCurrent = FloatFrom;
  }
  if (GetFillType() == fltValuesFromList && GetItemGetMode() == igmSequential) ItemIndex = 0;
}

}  // namespace kor
