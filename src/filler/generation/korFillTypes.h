#pragma once
// The words every project, preset and writer is built from: data types, fill types and the
// smaller enumerations. Their numbers are what documents and presets store, so they never change.

#include <cstdint>
#include <string>
#include <vector>

namespace kor {

enum TDataType : std::uint8_t {
  dtUnsupported,
  dtText,
  dtInteger,
  dtNumber,
  dtDateTime,
  dtLargeBinary,
  dtGUID,
  dtBoolean,
  dtLargeText,
};

enum TFillType : std::uint8_t {
  fltNothing,
  fltFixedValue,
  fltFromFile,
  fltFilesFromFolder,
  fltValuesFromList,
  fltRandomValues,
  fltReferentialLink,
  fltLinkToSequence,
  fltIncreasingValues,
  fltTemplate,
  fltCopyColumn,
  fltValueFromMaster,
  fltValueFromLookup,
  fltVariableValue,
  fltStoredRoutine,
  fltBasedOnColumn,
  fltBasedOnBinaryColumn,
};

enum TStringFillType : std::uint8_t {
  sftNothing,
  sftRandom,
  sftGUID,
  sftURL,
  sftEmail,
  sftMacro,
  sftDataLibrary,
  sftStreetAddresses,
  sftFullNames,
  // Dictionary words up to a length between the bounds.
  sftWords,
  // One part (TPlacePart) of a place of the locale: a city, its region, postcode, country.
  sftPlaces,
  // One part (TPersonPart) of the row's person: its gender, salutation or username.
  sftPersons,
  // Texts that match a SIMILAR TO pattern (whose escape is the backslash).
  sftPattern,
};

enum TTextBLOBFillType : std::uint8_t {
  tbfParagraph,
  tbfMultipleParagraphs,
};

enum TVariableType : std::uint8_t {
  vdCurrentDate,
  vdCurrentDateTime,
  vdJan1stOfThisYear,
  vdDec31stOfThisYear,
  vdFirstMondayOfThisYear,
  vdLastFridayOfThisYear,
  vdFirstMondayOfThisMonth,
  vdLastFridayOfThisMonth,
};

enum TBLOBAttribute : std::uint8_t {
  baFileName,
  baFileExtension,
  baFilePath,
  baFullFileName,
  baFileSize,
};

enum TItemGetMode : std::uint8_t {
  igmRandom,
  igmSequential,
  igmUnique,
  igmLookupDefined,
};

enum TLookupType : std::uint8_t {
  ltTable,
  ltCSVFile,
  ltView,
  ltSQLStatement,
};

enum TDataTarget : std::uint8_t {
  tgtDatabase,
  tgtSQLScript,
  tgtCSVFiles,
  tgtXMLDataPacketFiles,
  tgtYAMLFiles,
};

enum TMasterObjectType : std::uint8_t {
  motRelation,
  motLookup,
};

enum TEventMoment : std::uint8_t {
  emBefore,
  emAfter,
};

enum TCaseConversion : std::uint8_t {
  ccNone,
  ccUpperCase,
  ccLowerCase,
};

// Display texts as the editor and messages show them. A number outside the enumeration
// raises "Unhandled value %d in <function>".
std::string DataTypeText(TDataType value);
std::string FillTypeText(TFillType value);
std::string StringFillTypeText(TStringFillType value);
std::string TextBLOBFillTypeText(TTextBLOBFillType value);
std::string VariableTypeText(TVariableType value);
std::string BLOBAttributeText(TBLOBAttribute value);
std::string ItemGetModeText(TItemGetMode value);
std::string LookupTypeText(TLookupType value);
std::string DataTargetText(TDataTarget value);
std::string EventMomentText(TEventMoment value);
std::string CaseConversionText(TCaseConversion value);
// The text a project document stores for a lookup type ("TABLE", "CSV", ...).
std::string LookupTypeKey(TLookupType value);

// Only these fill types take an item get mode (and store ITEM_GRAB_MODE).
bool IsItemFillType(TFillType fillType);

// The fill types the editor offers for a field, in its order. Link to sequence/generator is
// offered for integers and numbers only when the schema has sequences and the field is a
// table column.
std::vector<TFillType> FillTypesOffered(TDataType dataType, bool sequencesOffered);

}  // namespace kor
