#pragma once
// The server-neutral column types that every column, domain and routine parameter carries,
// with their display names and the groups the type rules are written in.

#include <cstdint>
#include <string>

namespace kor {

enum TZPL_DataType : std::uint8_t {
  zdtUnknown,
  zdtBit,
  zdtBoolean,
  zdtUniqueidentifier,
  zdtSQL_Variant,
  zdtSet,
  zdtEnum,
  zdtDecimal,
  zdtNumeric,
  zdtInt8,
  zdtInt16,
  zdtInt24,
  zdtInt32,
  zdtInt64,
  zdtUnsignedInt8,
  zdtUnsignedInt16,
  zdtUnsignedInt32,
  zdtUnsignedInt64,
  zdtFloat,
  zdtReal,
  zdtDoublePrecision,
  zdtDate,
  zdtTime,
  zdtDateTime,
  zdtTimeStamp,
  zdtInterval,
  zdtSmallDateTime,
  zdtYear,
  zdtChar,
  zdtVarChar,
  zdtCString,
  zdtNChar,
  zdtNVarChar,
  zdtTinyBLOB,
  zdtBLOB,
  zdtMediumBLOB,
  zdtLongBLOB,
  zdtBinary,
  zdtBinaryVarying,
  zdtImage,
  zdtTinyText,
  zdtText,
  zdtMediumText,
  zdtLongText,
  zdtNText,
  zdtMoney,
  zdtSmallMoney,
  // Firebird 4 and later.
  zdtInt128,
  zdtDecFloat16,
  zdtDecFloat34,
  zdtTimeTZ,
  zdtTimeStampTZ,
};
constexpr int ZPL_DataTypeCount = zdtTimeStampTZ + 1;

// "Unknown", "Bit", ... "SmallMoney"; raises "Unhandled value %d in ZPL_DataTypeName" beyond.
std::string ZPL_DataTypeName(TZPL_DataType dataType);

// Char, VarChar and BLOB: they carry a character set.
bool IsCharacterType(TZPL_DataType dataType);
// Decimal, Numeric, Char, VarChar, CString and BLOB: their length can be set.
bool IsSizedType(TZPL_DataType dataType);
// Decimal and Numeric: they carry precision and scale.
bool IsExactNumeric(TZPL_DataType dataType);
// DecFloat(16) and DecFloat(34): they also hold NaN and ±Infinity.
bool IsDecFloat(TZPL_DataType dataType);
// Time and TimeStamp With Time Zone: they carry a zone.
bool IsZoned(TZPL_DataType dataType);

}  // namespace kor
