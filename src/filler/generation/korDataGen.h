#pragma once
// Value generators: the base every column's generator derives from, the row-value interface
// through which a generator reads the other columns of the row, and the generation errors.

#include <memory>
#include <string>
#include <vector>

#include "filler/generation/korFillTypes.h"
#include "foundation/korException.h"
#include "foundation/korVariant.h"

namespace kor {

class IFillableItem;
class TCustomDataLookup;
class TBLOBItem;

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

class TCustomDataGenerator {
public:
  // The item get mode is kept for the item fill types only.
  TCustomDataGenerator(TDataType dataType, TFillType fillType, TItemGetMode itemGetMode, std::string columnName,
                       IFillableItem* owner);
  virtual ~TCustomDataGenerator() = default;
  TCustomDataGenerator(const TCustomDataGenerator&) = delete;
  TCustomDataGenerator& operator=(const TCustomDataGenerator&) = delete;

  virtual std::string ClassName() const { return "TCustomDataGenerator"; }

  virtual void SetValues(const std::vector<std::string>& values) {}
  virtual void Prepare();
  virtual void ClearValues() {}
  virtual void Validate();
  virtual TVariant GetValue();
  // Between rows (or master rows): sequential lookup values move on.
  virtual void MasterHasAdvanced();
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
  int ItemCount = 0;
  int ItemIndex = 0;
  int BasedOnIndex = -1;
  bool Wrap = false;
  bool ResetForEachMaster = false;
  std::string MasterColumn;
  int LookupColumn = -1;

  TCustomDataLookup* GetLookup() const { return lookup_; }
  void SetLookup(TCustomDataLookup* lookup);

private:
  TDataType dataType_;
  TFillType fillType_;
  TItemGetMode itemGetMode_;
  std::string columnName_;
  IFillableItem* owner_;
  TCustomDataLookup* lookup_ = nullptr;
};

}  // namespace kor
