#pragma once
// Fill fields: the settings of one column or parameter, and the generator they make for a run.
// The settings are public fields under the names the project document stores them by.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "db/korDBAccess.h"
#include "filler/generation/korBLOBDataGen.h"
#include "filler/generation/korColumnCharset.h"
#include "filler/generation/korDataGen.h"
#include "filler/generation/korLocales.h"
#include "filler/generation/korFillTypes.h"
#include "foundation/korDateTime.h"

namespace kor {

class IFillableItem;
class IZPL_Column;
class IZPL_Parameter;
class IZPL_TypedObject;
class TTextDataGenerator;
class TNumericDataGenerator;
class TDateTimeDataGenerator;

// The settings of a preset (a template in the editor) as a field of fill type "Template"
// takes them when the run starts. The configuration store fills one per stored preset.
struct TFillPreset {
  std::string ID;
  TDataType DataType = dtUnsupported;
  TFillType FillType = fltNothing;
  std::vector<std::string> ValueList;
  TItemGetMode ItemGetMode = igmRandom;
  bool Wrap = false;
  // How random values and random list picks spread.
  TDistribution Distribution;
  // Text.
  TStringFillType StringFillType = sftNothing;
  std::string FixedText;  // also the text of a fixed text-BLOB preset
  std::int64_t LengthFrom = 0;
  std::int64_t LengthTo = 0;
  std::int64_t Digits = 0;
  std::int64_t IncStart = 0;
  std::int64_t IncStep = 0;
  bool LeadingZeros = false;
  // Integers: Value1 is the fixed value, the lower bound or the start; Value2 the upper bound or the step.
  std::int64_t IntValue1 = 0;
  std::int64_t IntValue2 = 0;
  std::int64_t IntRoundTo = 0;
  // Numbers, the same way.
  long double FloatValue1 = 0;
  long double FloatValue2 = 0;
  long double FloatRoundTo = 0;
  bool Truncate = false;
  // Dates: Value1 and Value2 carry date and time; Steps are seconds ... years.
  TDateTime DateValue1 = 0;
  TDateTime DateValue2 = 0;
  bool UseFixedTime = false;
  bool TimeSeparate = false;
  std::array<std::int64_t, 6> Steps{};
  bool IncStartAtVariable = false;
  TVariableType VariableValue = vdCurrentDate;
  // BLOBs.
  std::string Folder;
  std::string FileFilter;
  std::int32_t MaxFiles = 0;
  std::string FileName;
  // Text BLOBs: RandomType 0 one paragraph, 1 several.
  std::int32_t ParagraphsFrom = 0;
  std::int32_t ParagraphsTo = 0;
  std::uint8_t RandomType = 0;
  std::string ParagraphPrefix;
  std::string ParagraphSuffix;

  bool operator==(const TFillPreset&) const = default;
};

// Where fields find presets by ID; the configuration store installs it at start.
using TPresetFinder = std::function<const TFillPreset*(const std::string& presetID)>;
void SetPresetFinder(TPresetFinder finder);
// nullptr when no finder is installed or it knows no preset of that ID.
const TFillPreset* FindFillPreset(const std::string& presetID);

// A referential link set once the run's rows are in: they are inserted with NULL, then each
// is given a row of the referenced table, of its own table as trees.
struct TLaterLink {
  bool Enabled = false;
  // Rows left without a link: the roots of trees.
  int NullPercentage = 10;
  // At most this many rows link to one referenced row; 0: any number.
  int Children = 0;
  // Trees at most this many levels deep; 0: any depth.
  int Depth = 0;
  // Each referenced row at most once: a unique reference.
  bool Once = false;

  bool operator==(const TLaterLink&) const = default;
};

class TCustomFillField;
class TTextFillField;
class TNumericFillField;
class TIntegerFillField;
class TFloatFillField;
class TDateFillField;
class TBlobFillField;
class TTextBLOBFillField;
class TGUIDFillField;
class TBooleanFillField;

// What differs between the kinds of fill fields, one call per kind. A field of none of these
// kinds (an unsupported type, a stand-in) comes as itself, a number of neither numeric kind as a
// number.
class TFillFieldVisitor {
public:
  virtual ~TFillFieldVisitor() = default;
  virtual void Visit(TCustomFillField& field) = 0;
  virtual void Visit(TTextFillField& field) = 0;
  virtual void Visit(TNumericFillField& field) = 0;
  virtual void Visit(TIntegerFillField& field) = 0;
  virtual void Visit(TFloatFillField& field) = 0;
  virtual void Visit(TDateFillField& field) = 0;
  virtual void Visit(TBlobFillField& field) = 0;
  virtual void Visit(TTextBLOBFillField& field) = 0;
  virtual void Visit(TGUIDFillField& field) = 0;
  virtual void Visit(TBooleanFillField& field) = 0;
};

class TCustomFillField {
public:
  virtual ~TCustomFillField();
  TCustomFillField(const TCustomFillField&) = delete;
  TCustomFillField& operator=(const TCustomFillField&) = delete;

  virtual std::string ClassName() const = 0;
  virtual void Accept(TFillFieldVisitor& visitor) { visitor.Visit(*this); }
  virtual TDataType GetDataType() const = 0;
  // The settings of the current fill type are complete.
  virtual bool GetReadForFilling() const;
  virtual bool GetResetForEachMaster() const;
  virtual void ClearFillType() { SetFillType(fltNothing); }
  // Checks the settings and makes the generator for a run.
  virtual void PrepareInsert();
  // Lets the generator prepare and check itself.
  virtual void PrepareGenerator();
  // Drops what PrepareInsert loaded; the generator stays until the next PrepareInsert.
  virtual void UnprepareInsert();
  // The parameter kind the writers bind the field's values as.
  virtual TFieldType GetParamFieldType() const = 0;

  // Choosing "Value from lookup" also makes the field follow the lookup's own row.
  void SetFillType(TFillType value);
  TFillType GetFillType() const { return FillType; }
  // A referential link set after the rows are in: the insert leaves the column out.
  bool LinksLater() const { return FillType == fltReferentialLink && Later.Enabled; }
  // Whether the insert takes a value of this field.
  bool FilledOnInsert() const { return FillType != fltNothing && !LinksLater(); }
  // The column name, else the parameter name, else the SQL parameter name.
  std::string GetName() const;
  IFillableItem* GetOwner() const { return Owner; }
  TCustomDataGenerator* GetGenerator() const { return Generator.get(); }
  // The column or the parameter, whichever the field is for; nullptr for a free SQL parameter.
  IZPL_TypedObject* GetTypedObject() const;
  // A name without a drive is taken from the project's external folder.
  std::string GetFullPath(const std::string& name) const;

  IZPL_Column* Column = nullptr;
  IZPL_Parameter* Parameter = nullptr;
  std::string SQLParamName;
  TDataType SQLParamDataType = dtUnsupported;
  IFillableItem* Owner = nullptr;
  bool IncludeNulls = false;
  int NullPercentage = 10;
  std::string RoutineName;
  std::string RoutineResultParam;
  std::string CopyColumn;
  std::string BasedOnColumn;
  std::string LookupName;
  std::string LookupColumn;
  std::string RefTable;
  std::string RefColumn;
  std::string RefWhere;
  TItemGetMode ItemGetMode = igmRandom;
  bool ItemWrap = false;
  bool ResetForEachMaster = false;
  // How random values and random picks (lists, parents, lookups) spread.
  TDistribution Distribution;
  std::vector<std::string> RefOrderBy;
  TLaterLink Later;
  // name=value; an empty value means NULL.
  std::vector<std::string> RoutineInputs;
  std::string RefNotSame;
  std::string PresetID;
  TBLOBAttribute BLOBAttribute = baFileName;
  std::vector<std::string> Values;

  // For a table column, a routine parameter, or a free SQL statement's parameter.
  TCustomFillField(IFillableItem* owner, IZPL_Column* column);
  TCustomFillField(IFillableItem* owner, IZPL_Parameter* parameter);
  TCustomFillField(IFillableItem* owner, TDataType dataType, std::string paramName);

protected:
  // The generator class of the field's data type, for the current settings.
  virtual std::unique_ptr<TCustomDataGenerator> CreateGenerator();
  // Hands a preset's settings to the generator (fill type "Template").
  virtual void ApplyPreset(const TFillPreset& preset);

  TFillType FillType = fltNothing;
  std::unique_ptr<TCustomDataGenerator> Generator;

private:
  void PrepareReferential();
  void PrepareMaster();
  void PrepareLookup();
};

class TUnsupportedFillField : public TCustomFillField {
public:
  using TCustomFillField::TCustomFillField;
  std::string ClassName() const override { return "TUnsupportedFillField"; }
  TDataType GetDataType() const override { return dtUnsupported; }
  TFieldType GetParamFieldType() const override { return ftUnknown; }
};

// The data library lists a random text of this kind draws from, in the order it uses them;
// dataLibraryID is the column's own choice (kind sftDataLibrary), locale the column's locale
// code (empty: names and streets of every country, places of the default locale).
std::vector<int> RandomTextLists(TStringFillType kind, int dataLibraryID, std::string_view locale);

// The words of plain lower-case letters (3 to 12 of them) that the paragraphs hold, each once.
std::vector<std::string> WordsOfParagraphs(const std::vector<std::string>& paragraphs);

class TTextFillField : public TCustomFillField {
public:
  TTextFillField(IFillableItem* owner, IZPL_Column* column);
  TTextFillField(IFillableItem* owner, IZPL_Parameter* parameter);
  TTextFillField(IFillableItem* owner, TDataType dataType, std::string paramName);
  std::string ClassName() const override { return "TTextFillField"; }
  void Accept(TFillFieldVisitor& visitor) override { visitor.Visit(*this); }
  TDataType GetDataType() const override { return dtText; }
  bool GetReadForFilling() const override;
  void PrepareInsert() override;
  void UnprepareInsert() override;
  TFieldType GetParamFieldType() const override;

  std::string FixedValue = "Fixed Value";
  std::string Macro = "AAANNN[CONSTANT]";
  std::string FileName;
  TStringFillType StringFillType = sftNothing;
  std::int64_t IncStep = 0;
  std::int64_t IncStart = 0;
  std::int64_t Digits = 0;
  std::int64_t LengthFrom = 0;
  std::int64_t LengthTo = 0;
  TCaseConversion CaseConversion = ccNone;
  bool LeadingZeros = false;
  int DataLibraryID = 0;
  // The row's person, of e-mail addresses and persons: the columns of the item that hold the
  // first and last name, or one that holds the full name. Empty: names from the data library.
  std::vector<std::string> NameColumns;
  // Names, streets and places of this locale's country (a locale code); empty: names and
  // streets of every country, as ever.
  std::string Locale;
  // Places: the part of the place, and the column whose place this one's is (empty: a place of
  // its own).
  TPlacePart PlacePart = ppCity;
  std::string PlaceOfColumn;
  // Persons: the part of the person, and what a man's and a woman's gender or salutation is
  // written as (empty: "M" and "F", the locale's salutations).
  TPersonPart PersonPart = psGender;
  std::vector<std::string> GenderWords;
  // Texts matching this SIMILAR TO pattern; a backslash escapes.
  std::string Pattern;
  // Random texts made each once: a value the table holds or the run made is drawn again, then
  // given a number.
  bool UniqueValues = false;

  // With unique values, the generator also learns the values the table holds already, and a
  // pattern that cannot give that many is refused.
  void PrepareGenerator() override;

protected:
  void ApplyPreset(const TFillPreset& preset) override;

private:
  void SetDefaultLengths();
  // Where NameColumns stand among the item's fields; raises naming a column it lacks or one
  // that is a person's part itself.
  std::vector<int> NameFieldIndexes() const;
  // Hands the generator the column its place follows, after checking that it draws a place.
  void HandPlaceOf(TTextDataGenerator& generator) const;
  // Hands the generator the part of the person and the words of its genders.
  void HandPerson(TTextDataGenerator& generator) const;
  // Hands the generator the pattern, after checking that a match fits the column.
  void HandPattern(TTextDataGenerator& generator) const;
  // The library lists a random kind draws from.
  void HandRandomSources(TTextDataGenerator& generator, TStringFillType kind) const;
  // With the item's option to fit texts, what the column's character set holds; else nothing
  // to fit.
  TColumnCharset FittingCharset() const;
  // The entries, or with the item's option only those that fit the column with added
  // characters to spare.
  void HandFittingEntries(TTextDataGenerator& generator, const std::vector<std::string>& entries,
                          std::size_t added) const;
};

// Whether the field's column holds numbers beyond 64-bit integers and doubles: INT128, the
// exact numerics stored in it, decimal floats. Such values are made and written as exact text.
bool HoldsWideNumbers(const TCustomFillField& field);

// Integers and numbers: they may take their value from a sequence in the statement itself.
class TNumericFillField : public TCustomFillField {
public:
  void Accept(TFillFieldVisitor& visitor) override { visitor.Visit(*this); }
  bool GetReadForFilling() const override;
  void PrepareInsert() override;

  std::string GeneratorName;
  using TCustomFillField::TCustomFillField;

protected:
  std::unique_ptr<TCustomDataGenerator> CreateGenerator() override;
  TNumericDataGenerator& NumericGenerator() const;
};

class TIntegerFillField : public TNumericFillField {
public:
  using TNumericFillField::TNumericFillField;
  std::string ClassName() const override { return "TIntegerFillField"; }
  void Accept(TFillFieldVisitor& visitor) override { visitor.Visit(*this); }
  TDataType GetDataType() const override { return dtInteger; }
  bool GetReadForFilling() const override;
  void PrepareInsert() override;
  TFieldType GetParamFieldType() const override;

  // 128 bits for INT128 columns; other columns keep to 64.
  __int128 FixedValue = 0;  // also the step of increasing values
  __int128 RandomFrom = 0;  // also the start of increasing values
  __int128 RandomTo = 0;
  __int128 RoundTo = 0;

protected:
  void ApplyPreset(const TFillPreset& preset) override;
};

class TFloatFillField : public TNumericFillField {
public:
  using TNumericFillField::TNumericFillField;
  std::string ClassName() const override { return "TFloatFillField"; }
  void Accept(TFillFieldVisitor& visitor) override { visitor.Visit(*this); }
  TDataType GetDataType() const override { return dtNumber; }
  bool GetReadForFilling() const override;
  void PrepareInsert() override;
  TFieldType GetParamFieldType() const override { return ftFloat; }

  long double RandomFrom = 0;  // also the start of increasing values
  long double RandomTo = 0;
  long double FixedValue = 0;  // also the step of increasing values
  bool Truncate = false;
  long double RoundTo = 0;
  // Random values of a decimal float column: the share in percent of NaN and ±Infinity.
  int SpecialPercentage = 0;

protected:
  void ApplyPreset(const TFillPreset& preset) override;
};

class TDateFillField : public TCustomFillField {
public:
  TDateFillField(IFillableItem* owner, IZPL_Column* column);
  TDateFillField(IFillableItem* owner, IZPL_Parameter* parameter);
  TDateFillField(IFillableItem* owner, TDataType dataType, std::string paramName);
  std::string ClassName() const override { return "TDateFillField"; }
  void Accept(TFillFieldVisitor& visitor) override { visitor.Visit(*this); }
  TDataType GetDataType() const override { return dtDateTime; }
  bool GetReadForFilling() const override;
  void PrepareInsert() override;
  TFieldType GetParamFieldType() const override { return ftDateTime; }

  TDateTime DateFrom = 0;
  TDateTime DateTo = 0;
  TDateTime TimeFrom = 0;
  TDateTime TimeTo = 0;
  TDateTime FixedDate = 0;
  TDateTime FixedTime = 0;
  // Seconds, minutes, hours, days, months, years: the steps of increasing values and the
  // lower bounds of "based on" values (IncSeconds ... IncYears).
  std::array<std::int64_t, 6> Inc{};
  // The upper bounds of "based on" values (IncSecondsMax ... IncYearsMax).
  std::array<std::int64_t, 6> IncMax{};
  TVariableType VariableValue = vdCurrentDate;
  bool UseFixedTime = false;
  bool TimeSeparate = false;
  std::uint8_t IncStartAtVariable = 0;
  // For columns with a time zone: the zones drawn from (names or offsets); none, the
  // session's zone.
  std::vector<std::string> TimeZones;

protected:
  void ApplyPreset(const TFillPreset& preset) override;

private:
  void SetDefaultDates();
  TDateTimeDataGenerator& DateGenerator() const;
};

class TBlobFillField : public TCustomFillField {
public:
  TBlobFillField(IFillableItem* owner, IZPL_Column* column);
  TBlobFillField(IFillableItem* owner, IZPL_Parameter* parameter);
  TBlobFillField(IFillableItem* owner, TDataType dataType, std::string paramName);
  std::string ClassName() const override { return "TBlobFillField"; }
  void Accept(TFillFieldVisitor& visitor) override { visitor.Visit(*this); }
  TDataType GetDataType() const override { return dtLargeBinary; }
  bool GetReadForFilling() const override;
  void PrepareInsert() override;
  void UnprepareInsert() override;
  TFieldType GetParamFieldType() const override { return ftBlob; }

  std::string GetFullFileName() const { return GetFullPath(FileName); }
  std::string GetFullFolder() const { return GetFullPath(Folder); }

  TBLOBList BLOBs;
  std::string FileName;
  std::string Folder;
  int MaxFiles = 0;
  std::string FileFilter = "*.*";

protected:
  void ApplyPreset(const TFillPreset& preset) override;
  // Fills BLOBs for the fill type; a source that yields nothing turns the field to "nothing".
  virtual void LoadBLOBs();
  // One file as a BLOB named name; false when it cannot be read.
  virtual bool AddFileBLOB(const std::string& path, const std::string& name);
  // Every entry names a file; an entry without a drive lies in the external folder.
  void LoadListBLOBs(const std::vector<std::string>& entries);
  // The files of the folder that match the filter, in the order the folder lists them.
  void ScanFolder(const std::string& folder, const std::string& filter, int maxFiles);
  // The list file's lines into Values.
  void LoadValuesFromFile();
  TBLOBDataGenerator& BLOBGenerator() const;
};

class TTextBLOBFillField : public TBlobFillField {
public:
  TTextBLOBFillField(IFillableItem* owner, IZPL_Column* column);
  TTextBLOBFillField(IFillableItem* owner, IZPL_Parameter* parameter);
  TTextBLOBFillField(IFillableItem* owner, TDataType dataType, std::string paramName);
  std::string ClassName() const override { return "TTextBLOBFillField"; }
  void Accept(TFillFieldVisitor& visitor) override { visitor.Visit(*this); }
  TDataType GetDataType() const override { return dtLargeText; }
  bool GetReadForFilling() const override;
  TFieldType GetParamFieldType() const override { return ftMemo; }

  std::string FixedText;
  TTextBLOBFillType TextFillType = tbfParagraph;
  int ParagraphsTo = 0;
  int ParagraphsFrom = 0;
  std::string Prefix;
  std::string Suffix;
  std::string ParagraphPrefix;
  std::string ParagraphSuffix;

protected:
  void ApplyPreset(const TFillPreset& preset) override;
  void LoadBLOBs() override;
  // The file read as text, between Prefix and Suffix, as UTF-16LE.
  bool AddFileBLOB(const std::string& path, const std::string& name) override;

private:
  void AddTextBLOB(const std::string& text, const std::string& name);
  void HandParagraphs(TTextBLOBFillType kind, int from, int to, const std::string& paragraphPrefix,
                      const std::string& paragraphSuffix);
};

class TGUIDFillField : public TCustomFillField {
public:
  using TCustomFillField::TCustomFillField;
  std::string ClassName() const override { return "TGUIDFillField"; }
  void Accept(TFillFieldVisitor& visitor) override { visitor.Visit(*this); }
  TDataType GetDataType() const override { return dtGUID; }
  bool GetReadForFilling() const override;
  void PrepareInsert() override;
  TFieldType GetParamFieldType() const override { return ftGuid; }

  std::string FixedValue;
};

class TBooleanFillField : public TCustomFillField {
public:
  using TCustomFillField::TCustomFillField;
  std::string ClassName() const override { return "TBooleanFillField"; }
  void Accept(TFillFieldVisitor& visitor) override { visitor.Visit(*this); }
  TDataType GetDataType() const override { return dtBoolean; }
  bool GetReadForFilling() const override { return FillType != fltNothing; }
  void PrepareInsert() override;
  TFieldType GetParamFieldType() const override { return ftBoolean; }

  bool FixedValue = false;
};

// The field class of each data type, as a maker of the field of a free SQL statement's
// parameter. Each concrete field class registers itself once.
using TSQLParameterFieldCreator =
    std::function<std::unique_ptr<TCustomFillField>(IFillableItem* owner, const std::string& paramName)>;
void RegisterFillFieldClass(TDataType dataType, TSQLParameterFieldCreator creator);
// Raises "Unhandled datatype in GetFillFieldClassForDatatype" for a type without a class.
std::unique_ptr<TCustomFillField> CreateFillFieldForSQLParameter(IFillableItem* owner, TDataType dataType,
                                                                 const std::string& paramName);

// The field class of each data type, as a maker of the field of a table column or a routine
// parameter (exactly one of the two is given). The structure engine picks the data type.
using TSchemaFieldCreator = std::function<std::unique_ptr<TCustomFillField>(
    IFillableItem* owner, IZPL_Column* column, IZPL_Parameter* parameter)>;
void RegisterSchemaFieldClass(TDataType dataType, TSchemaFieldCreator creator);
// Raise "Unhandled datatype in GetFillFieldClassForDatatype" for a type without a class.
std::unique_ptr<TCustomFillField> CreateFillFieldForColumn(IFillableItem* owner, TDataType dataType,
                                                           IZPL_Column* column);
std::unique_ptr<TCustomFillField> CreateFillFieldForParameter(IFillableItem* owner, TDataType dataType,
                                                              IZPL_Parameter* parameter);

// Calls the one of `kinds` that takes the field's kind and gives what it returns; a const field
// is handed on as const: VisitField(field, TOverloaded{[](const TTextFillField& text) {...}, ...}).
template <class Field, class Kinds>
auto VisitField(Field& field, Kinds kinds) {
  return VisitKinds<TFillFieldVisitor, TCustomFillField, TTextFillField, TNumericFillField, TIntegerFillField,
                    TFloatFillField, TDateFillField, TBlobFillField, TTextBLOBFillField, TGUIDFillField,
                    TBooleanFillField>(field, std::move(kinds));
}

// The field as that kind (or a kind built on it), or nullptr; const stays const.
template <class Kind, class Field>
auto* AsField(Field* field) {
  return KindOrNull<Kind, TCustomFillField>(field, [](auto& f, auto kinds) { return VisitField(f, kinds); });
}

// Registers the field class of every data type (done once at start; again after a test has
// registered stand-ins).
void RegisterFillFieldClasses();

}  // namespace kor
