/*
 * Gives display names for the server-neutral column types, plus tests that place a type in the
 * groups the type rules are written in. A name is looked up by the enum's value in a table kept in
 * enum order. A new enumerator therefore needs its name at the same position, and
 * ZPL_DataTypeCount follows the last enumerator.
 */
#include "schema/korDBDatatypeStrings.h"

#include <array>

#include "foundation/korException.h"
#include "foundation/korFormat.h"

namespace kor {

std::string ZPL_DataTypeName(TZPL_DataType dataType) {
  // Indexed by the enum's value: zdtInt32, value 12, reads "Int32".
  static const std::array<const char*, ZPL_DataTypeCount> names = {
      "Unknown",
      "Bit",
      "Boolean",
      "Uniqueidentifier",
      "SQL_Variant",
      "Set",
      "Enum",
      "Decimal",
      "Numeric",
      "Int8",
      "Int16",
      "Int24",
      "Int32",
      "Int64",
      "Unsigned Int8",
      "Unsigned Int16",
      "Unsigned Int32",
      "Unsigned Int64",
      "Float",
      "Real",
      "Double Precision",
      "Date",
      "Time",
      "DateTime",
      "TimeStamp",
      "Interval",
      "SmallDateTime",
      "Year",
      "Char",
      "VarChar",
      "CString",
      "NChar",
      "NVarChar",
      "TinyBLOB",
      "BLOB",
      "MediumBLOB",
      "LongBLOB",
      "Binary",
      "Binary Varying",
      "Image",
      "TinyText",
      "Text",
      "MediumText",
      "LongText",
      "NText",
      "Money",
      "SmallMoney",
      "Int128",
      "DecFloat(16)",
      "DecFloat(34)",
      "Time With Time Zone",
      "TimeStamp With Time Zone",
  };
  // The enum is unsigned, so only values at or past the count, such as 52 cast in, can fall
  // outside the table.
  if (dataType >= names.size()) throw Exception(Format("Unhandled value %d in ZPL_DataTypeName", int(dataType)));
  return names[dataType];
}

bool IsCharacterType(TZPL_DataType dataType) {
  // NChar, NVarChar and the Text types are not in this group.
  return dataType == zdtChar || dataType == zdtVarChar || dataType == zdtBLOB;
}

bool IsSizedType(TZPL_DataType dataType) {
  // Exact numerics count as sized because their precision and scale can be set.
  return IsExactNumeric(dataType) || dataType == zdtChar || dataType == zdtVarChar || dataType == zdtCString ||
         dataType == zdtBLOB;
}

bool IsExactNumeric(TZPL_DataType dataType) { return dataType == zdtDecimal || dataType == zdtNumeric; }

bool IsDecFloat(TZPL_DataType dataType) {
  return dataType == zdtDecFloat16 || dataType == zdtDecFloat34;
}

bool IsZoned(TZPL_DataType dataType) {
  return dataType == zdtTimeTZ || dataType == zdtTimeStampTZ;
}

}  // namespace kor
