/*
 * Turns the values of the fill enums into their texts and gives the fill types each data type
 * offers. Each text function looks up its value by index in its own constant table through TextOf,
 * so entry i of a table is the text of enum value i, and a table must keep its enum's order. A
 * value past the end of a table raises an exception naming the function instead of reading out of
 * bounds. FillTypesOffered builds a fixed list per data type and then drops the sequence link when
 * sequences are not offered.
 */
#include "filler/generation/korFillTypes.h"

#include <array>
#include <string_view>

#include "foundation/korException.h"
#include "foundation/korFormat.h"

namespace kor {

namespace {

// The value is taken as unsigned, so a negative enum value becomes a large number and fails the
// same bound check. For example, with the 9 entries of kDataTypeTexts, value 9 raises "Unhandled
// value 9 in DataTypeText", while 8 gives "Large Text".
template <std::size_t N>
std::string TextOf(const std::array<std::string_view, N>& texts, unsigned value, const char* function) {
  if (value >= N) throw Exception(Format("Unhandled value %d in %s", value, function));
  return std::string(texts[value]);
}

// Index 0 of each table holds the text of the enum's first value, which for most of these tables
// is the "nothing" or "unsupported" choice.
constexpr std::array<std::string_view, 9> kDataTypeTexts = {
    "<unsupported>", "Text", "Integer", "Number", "Date/Time", "Large Binary", "GUID", "Boolean", "Large Text"};

// The 17 entries must follow TFillType's order exactly; inserting a fill type anywhere but the end
// shifts every later text.
constexpr std::array<std::string_view, 17> kFillTypeTexts = {
    "[nothing]",
    "Fixed value",
    "From file",
    "Files from folder",
    "Values from list",
    "Random values",
    "Referential link",
    "Link to sequence/generator",
    "Increasing values",
    "Template",
    "Copy other column/parameter",
    "Column value from \"master\"",
    "Value from lookup",
    "Variable value",
    "Value from Stored Routine",
    "Value based on another column/parameter",
    "Value based on binary column/parameter",
};

// The 13 entries run from "[nothing]" through "Pattern" in TStringFillType's order.
constexpr std::array<std::string_view, 13> kStringFillTypeTexts = {
    "[nothing]", "Random",     "GUID",  "URL",   "Email", "Macro", "Data Library", "Street Addresses",
    "Full Names", "Words", "Places", "Persons", "Pattern"};

constexpr std::array<std::string_view, 2> kTextBLOBFillTypeTexts = {"Paragraph", "Multiple Paragraphs"};

constexpr std::array<std::string_view, 8> kVariableTypeTexts = {
    "Current Date",
    "Current Date and Time",
    "Jan 1st of this Year",
    "Dec 31st of this Year",
    "First Monday of this Year",
    "Last Friday of this Year",
    "First Monday of this Month",
    "Last Friday of this Month",
};

constexpr std::array<std::string_view, 5> kBLOBAttributeTexts = {
    "File name", "File extension", "File path", "Full file name", "File size"};

constexpr std::array<std::string_view, 4> kItemGetModeTexts = {"Random", "Sequential", "Unique", "Lookup Defined"};

constexpr std::array<std::string_view, 4> kLookupTypeTexts = {"Table", "CSV File", "View", "SQL Statement"};
// Keys for the same lookup types as kLookupTypeTexts, index for index; both tables must change
// together.
constexpr std::array<std::string_view, 4> kLookupTypeKeys = {"TABLE", "CSV", "VIEW", "SQLSTATEMENT"};

constexpr std::array<std::string_view, 5> kDataTargetTexts = {
    "Database", "SQL Script(s)", "CSV Files", "XML DataPacket Files", "YAML Files"};

constexpr std::array<std::string_view, 2> kEventMomentTexts = {"Before", "After"};

constexpr std::array<std::string_view, 3> kCaseConversionTexts = {"No Conversion", "To Uppercase", "To Lowercase"};

}  // namespace

std::string DataTypeText(TDataType value) { return TextOf(kDataTypeTexts, value, "DataTypeText"); }
std::string FillTypeText(TFillType value) { return TextOf(kFillTypeTexts, value, "FillTypeText"); }
std::string StringFillTypeText(TStringFillType value) {
  return TextOf(kStringFillTypeTexts, value, "StringFillTypeText");
}
std::string TextBLOBFillTypeText(TTextBLOBFillType value) {
  return TextOf(kTextBLOBFillTypeTexts, value, "TextBLOBFillTypeText");
}
std::string VariableTypeText(TVariableType value) { return TextOf(kVariableTypeTexts, value, "VariableTypeText"); }
std::string BLOBAttributeText(TBLOBAttribute value) {
  return TextOf(kBLOBAttributeTexts, value, "BLOBAttributeText");
}
std::string ItemGetModeText(TItemGetMode value) { return TextOf(kItemGetModeTexts, value, "ItemGetModeText"); }
std::string LookupTypeText(TLookupType value) { return TextOf(kLookupTypeTexts, value, "LookupTypeText"); }
std::string LookupTypeKey(TLookupType value) { return TextOf(kLookupTypeKeys, value, "LookupTypeKey"); }
std::string DataTargetText(TDataTarget value) { return TextOf(kDataTargetTexts, value, "DataTargetText"); }
std::string EventMomentText(TEventMoment value) { return TextOf(kEventMomentTexts, value, "EventMomentText"); }
std::string CaseConversionText(TCaseConversion value) {
  return TextOf(kCaseConversionTexts, value, "CaseConversionText");
}

// True for exactly these four fill types; every other value, including one outside the enum, gives
// false.
bool IsItemFillType(TFillType fillType) {
  return fillType == fltFromFile || fillType == fltValuesFromList || fillType == fltReferentialLink ||
         fillType == fltValueFromLookup;
}

// The list keeps the order written in each case. Any data type other than the nine listed raises,
// while dtUnsupported deliberately yields an empty list.
std::vector<TFillType> FillTypesOffered(TDataType dataType, bool sequencesOffered) {
  std::vector<TFillType> result;
  switch (dataType) {
    case dtText:
      // Text offers fltBasedOnBinaryColumn but not fltLinkToSequence, so the erase below never
      // changes it.
      result = {fltNothing,          fltTemplate,        fltFixedValue,      fltRandomValues,   fltCopyColumn,
                fltIncreasingValues, fltFromFile,        fltValuesFromList,  fltReferentialLink, fltValueFromLookup,
                fltValueFromMaster,  fltStoredRoutine,   fltBasedOnBinaryColumn};
      break;
    case dtInteger:
      // Integer is the only type that offers both fltLinkToSequence and fltBasedOnBinaryColumn.
      result = {fltNothing,         fltTemplate,        fltFixedValue,      fltRandomValues,    fltCopyColumn,
                fltIncreasingValues, fltLinkToSequence, fltValuesFromList,  fltReferentialLink, fltValueFromLookup,
                fltValueFromMaster, fltStoredRoutine,   fltBasedOnBinaryColumn};
      break;
    case dtNumber:
      result = {fltNothing,         fltTemplate,        fltFixedValue,     fltRandomValues,    fltCopyColumn,
                fltIncreasingValues, fltLinkToSequence, fltValuesFromList, fltReferentialLink, fltValueFromLookup,
                fltValueFromMaster, fltStoredRoutine};
      break;
    case dtDateTime:
      // Only dates offer fltBasedOnColumn and fltVariableValue, and they offer no referential
      // link.
      result = {fltNothing,       fltTemplate,         fltFixedValue,     fltRandomValues,    fltCopyColumn,
                fltBasedOnColumn, fltIncreasingValues, fltValuesFromList, fltValueFromLookup, fltVariableValue};
      break;
    case dtLargeBinary:
      // Binary data offers neither random values nor copying another column.
      result = {fltNothing, fltTemplate, fltFixedValue, fltFilesFromFolder, fltValuesFromList};
      break;
    case dtLargeText:
      result = {fltNothing, fltTemplate, fltFixedValue, fltRandomValues, fltFilesFromFolder, fltValuesFromList};
      break;
    case dtBoolean:
      result = {fltNothing, fltFixedValue, fltRandomValues, fltValuesFromList, fltCopyColumn, fltValueFromLookup};
      break;
    case dtGUID:
      result = {fltNothing,         fltFixedValue,      fltRandomValues,   fltCopyColumn,
                fltReferentialLink, fltValueFromLookup, fltValueFromMaster};
      break;
    case dtUnsupported:
      break;
    default:
      // The value is cast so the format gets a plain number; the message names this function.
      throw Exception(Format("Unhandled value %d in FillTypesOffered", static_cast<unsigned>(dataType)));
  }
  // std::erase removes every occurrence and does nothing when the type was not in the list. Of
  // these lists, only integers and numbers are affected: with sequencesOffered false, the integer
  // list shrinks from 13 to 12 entries.
  if (!sequencesOffered) std::erase(result, fltLinkToSequence);
  return result;
}

}  // namespace kor
