#pragma once
// Value generators: the base every column's generator derives from, the row-value interface
// through which a generator reads the other columns of the row, the generation errors, and
// the generator of text and GUID values.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "filler/generation/korColumnCharset.h"
#include "filler/generation/korDistribution.h"
#include "filler/generation/korFillTypes.h"
#include "filler/generation/korFillableItem.h"
#include "filler/generation/korMaskedValue.h"
#include "filler/generation/korTextPattern.h"
#include "foundation/korException.h"
#include "foundation/korRandom.h"
#include "foundation/korVariant.h"

namespace kor {

class IFillableItem;
class TCustomDataLookup;
class TBLOBItem;
class TBLOBList;
class TZPL_Dataset;
class TZPL_StoredProcedure;
class TZPL_Transaction;

// A count that does not fit the range it is handed to.
class ERangeError : public Exception {
public:
  ERangeError() : Exception("Range check error") {}
};
// Errors of generation that the run reports.
KOR_DECLARE_EXCEPTION(EDataGeneratorException, Exception);
// The generator cannot go on: the run ends.
KOR_DECLARE_EXCEPTION(EDataGeneratorAbort, EDataGeneratorException);
// A sequential or unique source has nothing left.
class EDataListExhausted : public EDataGeneratorAbort {
public:
  EDataListExhausted() : EDataGeneratorAbort("No more values available, list exhausted.") {}
};
// Ends the current row (or the run, from the run driver) without reporting an error.
class EAbort : public Exception {
public:
  EAbort() : Exception("Operation aborted") {}
};

// The row being written, as the generators see it.
class TDataRowGenerator {
public:
  virtual ~TDataRowGenerator() = default;
  // The value already made for the item's field at that position (all fields counted, from 0).
  virtual TVariant GetColumnValue(int fieldIndex) = 0;
  // The BLOB item chosen for that field in this row, or nullptr.
  virtual const TBLOBItem* GetColumnBLOB(int fieldIndex) = 0;
};

// A setting handed to a generator as a 32-bit value; raises the range-check error beyond.
int CheckedInt32(std::int64_t value);

class TCustomDataGenerator {
public:
  // The item get mode is kept for the item fill types only.
  TCustomDataGenerator(TDataType dataType, TFillType fillType, TItemGetMode itemGetMode, std::string columnName,
                       IFillableItem* owner);
  virtual ~TCustomDataGenerator();
  TCustomDataGenerator(const TCustomDataGenerator&) = delete;
  TCustomDataGenerator& operator=(const TCustomDataGenerator&) = delete;

  virtual std::string ClassName() const { return "TCustomDataGenerator"; }

  virtual void SetValues(const std::vector<std::string>& values) {}
  // The BLOBs stay the caller's; the generator keeps pointers to them.
  virtual void SetBLOBs(const TBLOBList& blobs) {}
  virtual void Prepare();
  virtual void ClearValues() {}
  virtual void Validate();
  virtual TVariant GetValue();
  // GetValue into a value that may be reused: a writer's row keeps its texts' memory.
  virtual void GetValueInto(TVariant& value) { value = GetValue(); }
  // Some values are texts only the database reads: a time with its zone, a decimal float's
  // NaN. They go to it as they are.
  virtual bool DatabaseReadsTexts() const { return false; }
  // The bytes of this row's BLOB; valid until the generator is asked again.
  virtual const std::string& GetBLOB();
  // Between rows (or master rows): sequential lookup values move on.
  virtual void MasterHasAdvanced();
  // Whether MasterHasAdvanced can change anything: an item tells only these of each row.
  virtual bool HearsOfAdvances() const;
  // A macro that reads other columns of the row: the writer computes it after them.
  virtual bool HasColumnReference() const { return false; }

  TDataType GetDataType() const { return dataType_; }
  TFillType GetFillType() const { return fillType_; }
  void SetFillType(TFillType value) { fillType_ = value; }
  TItemGetMode GetItemGetMode() const { return itemGetMode_; }
  void SetItemGetMode(TItemGetMode value);
  const std::string& GetColumnName() const { return columnName_; }
  IFillableItem* GetOwner() const { return owner_; }

  TDataRowGenerator* Row = nullptr;
  // The run's date and time text forms; set together with Row.
  const TFormatSettings* FormatSettings = nullptr;
  // Set by a writer that turns the date texts of this column into dates: date values may
  // come as the dates those texts stand for, without the text in between.
  bool DatesAsValues = false;
  // How random values and random picks spread; uniform unless the field sets a shape.
  TDistribution Distribution;
  int ItemCount = 0;
  int ItemIndex = 0;
  int BasedOnIndex = -1;
  bool Wrap = false;
  bool ResetForEachMaster = false;
  std::string MasterColumn;
  int LookupColumn = -1;
  std::string RoutineName;
  std::string RoutineResultParam;
  // name=value; an empty value makes the parameter NULL.
  std::vector<std::string> RoutineInputs;
  TBLOBAttribute BLOBAttribute = baFileName;
  // The BLOB chosen for the current row; not owned.
  const TBLOBItem* CurrentBLOB = nullptr;

  // A random pick of [0, count) by the shape: what every random pick of an entry, a parent or
  // a lookup row draws.
  std::uint32_t RandomPick(std::uint32_t count) const;

  TCustomDataLookup* GetLookup() const { return lookup_; }
  void SetLookup(TCustomDataLookup* lookup);
  TCustomDataLookup* GetMasterLookup() const { return masterLookup_; }
  void SetMasterLookup(TCustomDataLookup* lookup);
  TZPL_Dataset* GetMasterDataset() const { return masterDataset_; }
  void SetMasterDataset(TZPL_Dataset* dataset);

protected:
  // Raises naming the column when the shape cannot serve the field (see Unsuitable).
  void CheckDistribution(std::uint64_t count, bool ranks, bool values) const;
  // Random and sequential picks from a source of ItemCount items; unique mode is the caller's.
  int NextItemIndex(const char* otherModeMessage);
  // A random one of the items left in unique mode, taken out of them; the last item takes
  // its place, so that a pick costs the same however many are left.
  static std::string TakeUniqueItem(std::vector<std::string>& left);
  // The lookup rules: a row of the generator's own choosing, or the lookup's current row.
  TVariant LookupValue(const char* otherModeMessage);
  // The current master row's value: the dataset's column as the data type reads it, or the
  // master lookup's column.
  TVariant MasterValue();
  // Runs the stored routine with the inputs and answers its result parameter.
  TVariant RoutineValue();
  // An attribute of the file put into another BLOB column of the row; NULL without one.
  TVariant BinaryAttributeValue();
  [[noreturn]] void FillTypeNotSupported() const;

private:
  void PrepareRoutine();

  TDataType dataType_;
  TFillType fillType_;
  TItemGetMode itemGetMode_;
  std::string columnName_;
  IFillableItem* owner_;
  TCustomDataLookup* lookup_ = nullptr;
  TCustomDataLookup* masterLookup_ = nullptr;
  TZPL_Dataset* masterDataset_ = nullptr;
  int masterField_ = -1;
  int masterLookupColumn_ = -1;
  std::unique_ptr<TZPL_Transaction> routineTransaction_;
  std::unique_ptr<TZPL_StoredProcedure> RoutineCall;
  // Resolved once per run: the routine's input parameters and the values they get.
  struct RoutineInput {
    int ParamIndex;
    bool IsNull;
    std::string Value;
  };
  std::vector<RoutineInput> routineInputs_;
  int routineResult_ = -1;
};

// The generator class for the data type; nullptr for dtUnsupported.
std::unique_ptr<TCustomDataGenerator> CreateDataGenerator(TDataType dataType, TFillType fillType,
                                                          TItemGetMode itemGetMode, const std::string& columnName,
                                                          IFillableItem* owner);

// Texts kept back to back in one block: drawing from a long list touches little memory.
class TTextList {
public:
  TTextList() = default;
  explicit TTextList(const std::vector<std::string>& texts);
  std::size_t size() const { return offsets_.size() - 1; }
  bool empty() const { return size() == 0; }
  std::string_view operator[](std::size_t index) const {
    return std::string_view(chars_.data() + offsets_[index], offsets_[index + 1] - offsets_[index]);
  }
  // An item at random; the list must not be empty.
  std::string_view Pick(TRandomGenerator& random);

private:
  std::string chars_;
  std::vector<std::size_t> offsets_{0};
  // A pick lands anywhere in a big list, far in memory. A column mostly picks again as many
  // draws after this pick as this one came after the last (the next row draws as this one
  // did), so the next picks are fetched ahead: the entry of the one after next, the text of
  // the next, whose entry was fetched the time before.
  std::uint64_t lastPick_ = 0;
  TSeedJump rowJump_;
};

// The part of a place record (tab-separated fields); empty past its last field.
std::string_view PlaceRecordPart(std::string_view record, std::size_t part);

// Text and GUID values.
class TTextDataGenerator : public TCustomDataGenerator, private TMacroSources {
public:
  using TCustomDataGenerator::TCustomDataGenerator;
  std::string ClassName() const override { return "TTextDataGenerator"; }

  void SetValues(const std::vector<std::string>& values) override;
  // The last names of full names.
  void SetSecondValues(const std::vector<std::string>& values);
  void Prepare() override;
  void ClearValues() override;
  void Validate() override;
  TVariant GetValue() override;
  void GetValueInto(TVariant& value) override;
  void MasterHasAdvanced() override;
  bool HearsOfAdvances() const override;
  bool HasColumnReference() const override { return hasColumnReference_; }

  std::string FixedText;  // the macro for sftMacro
  TStringFillType StringFillType = sftNothing;
  int LengthFrom = 0;
  int LengthTo = 0;
  int IncStart = 0;
  int IncStep = 0;
  // Minimum digits of increasing values, 0 for none.
  int IncDigits = 0;
  TCaseConversion CaseConversion = ccNone;
  // The fields of the row that hold its person's names (first and last, or one full name),
  // which e-mail addresses and persons are made of; empty: names of the library.
  std::vector<int> NameFields;
  // Places: the part of the record written, and the field whose place this is (-1: a place
  // of its own) with the part that field writes.
  std::uint8_t PlacePart = 0;
  int PlaceOfField = -1;
  std::uint8_t PlaceOfPart = 0;
  // Persons: the part written (TPersonPart) and what a man's and a woman's gender or
  // salutation is written as.
  std::uint8_t PersonPart = 0;
  std::array<std::string, 2> GenderWords;
  // Texts matching it, of up to LengthTo characters (0: any length).
  std::optional<TTextPattern> Pattern;
  // What the column's character set holds; texts are fitted to it (with the item's option to
  // fit texts).
  TColumnCharset Charset;
  // Random texts each once: a value taken is drawn again, then given a number.
  bool Unique = false;
  // Values taken before the run (the table's); after Prepare.
  void TakeValues(const std::vector<std::string>& values);
  // First names that tell a person's gender (0 a man, 1 a woman); a name given for both stays
  // undecided, as does one given for neither.
  void AddGenderedNames(const std::vector<std::string>& names, int gender);

private:
  // TMacroSources
  const std::vector<std::string>& LibraryList(int libraryID) override;
  std::string ColumnText(int columnIndex) override;

  // The random text, appended to out.
  void AppendRandomText(std::string& out);
  // A text's length between the bounds (at least `lowest`), spread as the shape says.
  std::int64_t DrawLength(std::int32_t lowest) const;
  // Another value where this one was taken; the value is taken then.
  void MakeUnique(std::string& out);
  // A number after the text (before an address's "@"), the text cut to leave it room.
  void AppendNumber(std::string& out, int tries) const;
  // The row's person's first and last name (a full name's first word and the rest), as its
  // name fields hold them; empty when the row names nobody.
  std::array<std::string, 2> RowNames();
  // The local part of the row's person's address; false when the row names nobody.
  bool AppendRowMailName(std::string& out);
  void AppendPersonPart(std::string& out);
  // 0 a man, 1 a woman: the gender of the first name, at random for a name that does not tell.
  int GenderOf(const std::string& firstName);
  void AppendUsername(std::string& out);
  std::string_view ItemValue();
  // The record of the row's place: the one whose part holds what the place's field wrote, a
  // place of its own when the row has no such field or it is NULL.
  std::string_view PlaceRecord();
  void AppendPlacePart(std::string& out, std::string_view record);
  // Every column the macro reads exists in the item and is filled.
  void CheckColumnReferences(const TFillFieldList& fields) const;

  std::string Buffer;
  std::string IncFormat;
  int IncCurrent = 0;
  TTextList Items;
  TTextList SecondItems;
  std::vector<std::string> UniqueItems;
  TMaskedCommands Commands;
  TMacroFiles MacroFiles;
  bool hasColumnReference_ = false;
  // The records by the part that the place's field writes; built at the first row.
  std::unordered_map<std::string_view, std::uint32_t> placeIndex_;
  // First names by the genders they are given to (bit 0 men, bit 1 women).
  std::unordered_map<std::string, std::uint8_t> genders_;
  // The usernames of this run, by their FNV-1a hashes: a name met again gets digits.
  // The hashes of the values taken: made in this run (usernames; any with Unique) or, with
  // Unique, in the table before it.
  std::unordered_set<std::uint64_t> taken_;
};

}  // namespace kor
