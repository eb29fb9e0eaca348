#pragma once
// The contract between the run driver and a data writer: the operations in calling order,
// the writer's copy of the options, the per-column state of the current item and the
// computing of one row.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/korDBAccess.h"
#include "filler/generation/korDataGen.h"
#include "filler/generation/korFillTypes.h"
#include "filler/project/korComputedRow.h"
#include "filler/project/korFillOptions.h"
#include "foundation/korDateTime.h"
#include "foundation/korVariant.h"

namespace kor {

class TFillStructureEngine;
class TCustomDBRegistration;
class TkorFillable;
class TkorFillProject;
class TCustomFillField;
class TRowsAhead;

// The current row's values in column order, read where they lie: in the writer's row, or
// packed among the rows computed ahead. Valid until the next row.
class TRowReader {
public:
  explicit TRowReader(const TVariant* values) : values_(values) {}
  explicit TRowReader(TPackedRowReader packed) : packed_(packed) {}

  TVariantView Next() {
    if (values_) return ViewOf(*values_++);
    bool isNull;
    return packed_.Next(isNull);
  }

private:
  const TVariant* values_ = nullptr;
  TPackedRowReader packed_;
};

// Message kinds of a run.
enum TDataGenMessageKind : std::uint8_t {
  mkWarning,
  mkError,
  mkMessage,
};

// Raised by a writer whose target can take nothing more (its database connection is gone),
// carrying the one message to report; the run driver ends the run.
KOR_DECLARE_EXCEPTION(EDataTargetLost, Exception);

using TWriterMessage = std::function<void(const std::string& text, std::uint8_t kind, const std::string& detail)>;

class TAbstractDataWriter : public TDataRowGenerator {
  // The current row, first so that the references to it below bind to a built member; rows
  // computed ahead are unpacked into it. Cache lines of its own: the writing thread changes it
  // for every row while another thread computes.
  alignas(64) TComputedRow currentRow_;

public:
  TAbstractDataWriter() = default;
  ~TAbstractDataWriter() override = default;

  // The value of the item's field in the row being computed; a field without a writer column
  // is a range error.
  TVariant GetColumnValue(int fieldIndex) override;
  const TBLOBItem* GetColumnBLOB(int fieldIndex) override { return nullptr; }

  virtual void AddTargetDatabase(const TCustomDBRegistration& registration) {}
  virtual void ClearTargetDatabases() {}
  virtual void StartTransaction() = 0;
  virtual void Commit() = 0;
  virtual void PrepareItem(TkorFillable& item) = 0;
  // nullptr for "no item": whatever the last item left open is finished.
  virtual void UnprepareItem(TkorFillable* item) = 0;
  virtual void EmptyTargetTable(TkorFillable& item) {}
  // The writer column whose value failed last; -1 when none did since the columns were set up.
  int FailedColumn() const { return failedColumn_; }
  virtual void Finish() {}
  virtual void ExecuteEvent(TkorFillable& item, TEventMoment moment) {}
  virtual void WriteRow() = 0;
  // A writer may hold rows back and send them together: this sends what it holds. Each row
  // the target then refuses goes to OnRowFailed, in row order; WriteRow itself raises only
  // for the row it was given when it sends that row at once.
  virtual void FlushRows() {}

  // Links set after the rows: only a writer whose target holds the rows can change them.
  virtual bool UpdatesRows() const { return false; }
  // The update of the item's rows, prepared on every target; UnprepareItem frees it.
  virtual void PrepareUpdate(TkorFillable& item, const std::string& sql) {}
  // One run of the update with the values; raises when the main target refuses it (then no
  // other target runs it), while another target's refusal is reported.
  virtual void UpdateRow(const std::vector<TVariant>& values) {}

  // Whether the rows of the prepared item may be computed on another thread while earlier
  // ones are written: not when a column reads a database or a BLOB for each row.
  virtual bool CanComputeAhead() const;
  // Whether a column of the prepared item reads the database for each row.
  bool ReadsPerRow() const;

  bool HasOption(std::string_view key) const { return WriterOptions.HasOption(key); }
  std::string GetOptionValue(std::string_view key) const { return WriterOptions.GetText(key); }
  void SetOptionValue(std::string_view key, std::string_view value) { WriterOptions.SetText(key, value); }
  void DoMessage(const std::string& text, std::uint8_t kind, const std::string& detail);

  TCustomDataGenerator* GetGenerator(int column) const;
  // The generator reads other columns of the row back through this writer.
  void SetGenerator(int column, TCustomDataGenerator* generator);

  TWriterMessage OnWriterMessage;
  // A row held back by the writer was refused by its target (FlushRows).
  std::function<void(const std::exception& error)> OnRowFailed;
  std::vector<int> CopySources;
  std::vector<int> ColumnMap;
  std::vector<int> NotSameColumns;
  // How each column's values are converted, bound or formatted (canonical field types).
  std::vector<TFieldType> ColumnFieldTypes;
  std::vector<bool> ColumnIsBLOB;
  std::vector<bool> ColumnIncludeNulls;
  TNullFlags& ColumnIsNull = currentRow_.IsNull;
  std::vector<int> ColumnNullPercentage;
  bool HasDeferredColumns = false;
  bool HasCopyColumns = false;
  bool HasNotSameColumns = false;
  TkorOptionList WriterOptions;
  TFillStructureEngine* StructureEngine = nullptr;
  // The run's date and time text forms, set by the run driver.
  TFormatSettings FormatSettings;

protected:
  int ColumnCount() const { return static_cast<int>(plan_.size()); }
  // Sizes the per-column arrays for the item: every column empty, every field unmapped.
  void ResetColumns(int columnCount, int fieldCount);
  // Takes a column's settings and generator from its field.
  void SetUpColumn(int column, const TCustomFillField& field);
  // Copy sources, not-same columns and the three flags, once ColumnMap is complete.
  void LinkColumns(TkorFillable& item);
  // The usual layout: one writer column per field with a fill type, in field order.
  void MapFilledFields(TkorFillable& item);

  // Writers start a row with this: the next row's values in RowValues and ColumnIsNull,
  // computed here or taken from the rows computed ahead.
  void ComputeRow();
  // Or with this, when they only read the values: a row computed ahead is read in place
  // instead of copied into RowValues first.
  TRowReader ReadRow();
  // The row in three steps: independent columns with their NULL draws, then the columns
  // that read other columns of the row, then the redraws of "not same" referential columns.
  void ComputeRowInto(TComputedRow& row);
  // Turns the value into what the writer keeps; a NULL result makes the column NULL.
  virtual void ConvertColumnValue(int column, TVariant& value) {}
  // Whether ConvertColumnValue may change the column's values; asked once per item.
  virtual bool ConvertsColumn(int column) const { return true; }
  // A BLOB column's value; a writer that writes no BLOB content leaves it NULL.
  virtual void DrawBLOBColumn(int column, TVariant& value) {}
  // Whether the date-time texts of date-time columns are read back as dates; their
  // generators then give the dates themselves.
  bool ConvertsDateTimes = false;

  // Format(text, column name, line break, message) that replaces a failing column's error
  // message in each step; empty keeps the error as it is.
  virtual std::string StepErrorText(int step) const { return {}; }

  // The current row's values, per writer column.
  std::vector<TVariant>& RowValues = currentRow_.Values;

private:
  friend class TRowsAhead;

  // How a column's value is made, settled once per item (LinkColumns) so that a row asks
  // no more than it needs.
  struct TColumnPlan {
    TCustomDataGenerator* Generator = nullptr;
    int NullPercentage = 0;
    bool IncludeNulls = false;
    bool IsBLOB = false;
    // Reads other columns of the row: computed after the others.
    bool Deferred = false;
    // The writer converts the generated value.
    bool Converts = false;
  };

  template <class Compute>
  void ComputeColumn(int step, int column, Compute compute);
  void TakeGeneratedValue(TComputedRow& row, int column);

  std::vector<TColumnPlan> plan_;
  TRowsAhead* ahead_ = nullptr;
  int failedColumn_ = -1;
  // The row the generators read other columns from while it is computed. The computing
  // thread sets it for every row, so it fills a cache line of its own: the members of a
  // derived writer that follow it change with every value the writing thread writes, and a
  // shared line would travel between the two cores many times per row.
  struct alignas(64) TComputing {
    const TComputedRow* Row = nullptr;
  };
  TComputing computing_;
};

// The one field type a writer handles for each family of field types: ftString, ftInteger,
// ftBoolean, ftFloat, ftDateTime, ftBlob, ftGuid, else ftUnknown.
TFieldType CanonicalFieldType(TFieldType fieldType);

// The writers live above this library and register their makers at start.
using TDataWriterFactory = std::function<std::unique_ptr<TAbstractDataWriter>(TkorFillProject& project)>;
void RegisterDataWriter(std::uint8_t dataTarget, TDataWriterFactory factory);
// Raises "Unhandled data target type in GetDataWriter" for a target without a writer.
std::unique_ptr<TAbstractDataWriter> CreateDataWriter(std::uint8_t dataTarget, TkorFillProject& project);

}  // namespace kor
