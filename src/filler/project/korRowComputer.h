#pragma once
// Computing an item's rows apart from writing them: the writer lays out its columns (which
// field each takes, as what type), the row computer makes each row's values for that layout,
// and a row source hands the rows over, computed on the run's thread or ahead on another.

#include <cstdint>
#include <string>
#include <vector>

#include "db/korDBAccess.h"
#include "filler/generation/korDataGen.h"
#include "filler/generation/korFillTypes.h"
#include "filler/project/korComputedRow.h"
#include "foundation/korVariant.h"

namespace kor {

class TAbstractDataWriter;
class TCustomFillField;
class TkorFillable;

// A writer's columns for the item it has prepared.
struct TColumnLayout {
  // Per field of the item: its column, -1 when no column takes it.
  std::vector<int> ColumnMap;
  // Per column: the generator that makes its values (nullptr: the column is NULL, its value
  // made by the target), how the writer takes them (canonical field types), and the field's
  // NULL settings.
  std::vector<TCustomDataGenerator*> Generators;
  std::vector<TFieldType> FieldTypes;
  std::vector<bool> IsBLOB;
  std::vector<bool> IncludeNulls;
  std::vector<int> NullPercentage;
  // Per column: it holds numbers beyond 64 bits and doubles, which come as text.
  std::vector<bool> WideNumbers;
  // Per column: the column a copy takes its value from, and the column a referential link
  // must differ from; -1 for none.
  std::vector<int> CopySources;
  std::vector<int> NotSameColumns;
  bool HasDeferredColumns = false;
  bool HasCopyColumns = false;
  bool HasNotSameColumns = false;

  int Count() const { return static_cast<int>(Generators.size()); }
  // Every column empty, every field unmapped.
  void Reset(int columnCount, int fieldCount);
  // The column's settings and generator from its field.
  void SetUp(int column, const TCustomFillField& field);
  // Copy sources, not-same columns and the three flags, once ColumnMap is complete.
  void Link(TkorFillable& item);
  // The usual layout: one column per field filled on insert, in field order.
  void MapFilledFields(TkorFillable& item);
  // Whether a column reads the database for each row.
  bool ReadsPerRow() const;
  // Whether the rows may be computed on another thread while earlier ones are written: not
  // when a column reads a database or a BLOB for each row.
  bool CanComputeAhead() const;
};

// The current row's values in column order, read where they lie: in a computed row, or
// packed among the rows computed ahead. Valid until the next row.
class TRowReader {
public:
  explicit TRowReader(TComputedRow& row) : row_(&row) {}
  explicit TRowReader(const char* packed) : packed_(packed), start_(packed) {}

  TVariantView Next() {
    if (row_) return ViewOf(row_->Values[next_++]);
    bool isNull;
    return packed_.Next(isNull);
  }
  // Instead of Next: the whole row into `row`, for a writer that keeps it. A computed row is
  // swapped with it (its next values are all computed anew), a packed one unpacked into it.
  void TakeInto(TComputedRow& row);

private:
  TComputedRow* row_ = nullptr;
  std::size_t next_ = 0;
  TPackedRowReader packed_;
  const char* start_ = nullptr;
};

// Makes the rows of the item a writer has prepared, for the writer's layout. The item's
// generators read other columns of the row being computed back through it.
class TRowComputer final : public TDataRowGenerator {
public:
  // Settles how each column is made. The writer, its layout and the item's generators must
  // stay as they are until the next Prepare.
  void Prepare(TAbstractDataWriter& writer);

  // The value of the item's field in the row being computed; a field without a column is a
  // range error.
  TVariant GetColumnValue(int fieldIndex) override;
  // The BLOB item the field's generator chose for the row being computed, or nullptr.
  const TBLOBItem* GetColumnBLOB(int fieldIndex) override;

  // The row in three steps: independent columns with their NULL draws, then the columns that
  // read other columns of the row, then the redraws of "not same" referential columns.
  void ComputeRowInto(TComputedRow& row);
  // The next row, computed into the computer's own row.
  TRowReader ComputeRow() {
    ComputeRowInto(row_);
    return TRowReader(row_);
  }
  // The column whose value failed last; -1 when none did since Prepare.
  int FailedColumn() const { return failedColumn_; }

private:
  // How a column's value is made, settled once per item so that a row asks no more than it
  // needs.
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
  // The column of the item's field, below `columns`; raises a range error for a field without one.
  std::size_t ColumnOf(int fieldIndex, std::size_t columns) const;

  TAbstractDataWriter* writer_ = nullptr;
  const TColumnLayout* layout_ = nullptr;
  std::vector<TColumnPlan> plan_;
  int failedColumn_ = -1;
  // The row of ComputeRow. Cache lines of its own: rows computed ahead are computed elsewhere
  // while the writing thread reads its own.
  alignas(64) TComputedRow row_;
  // The row the generators read other columns from while it is computed. The computing
  // thread sets it for every row, so it fills a cache line of its own.
  struct alignas(64) TComputing {
    const TComputedRow* Row = nullptr;
  };
  TComputing computing_;
};

// Where the run loop takes an item's rows from, one after the other.
class TRowSource {
public:
  virtual ~TRowSource() = default;
  // Whether the item has no row left.
  virtual bool Finished() const = 0;
  // Moves to the next row; raises what the item's tick for that row raised (EAbort: a master
  // row that gets no rows).
  virtual void NextRow() = 0;
  // The current row's values, valid until the next row; raises what computing them raised.
  virtual TRowReader Row() = 0;
  // How far the item has come, in its own ticks (master rows for rows per master row).
  virtual std::int64_t Processed() const = 0;
};

// The rows computed one by one on the run's thread, as the writer asks for them.
class TInlineRows final : public TRowSource {
public:
  TInlineRows(TkorFillable& item, TRowComputer& computer) : item_(item), computer_(computer) {}
  bool Finished() const override;
  void NextRow() override;
  TRowReader Row() override { return computer_.ComputeRow(); }
  std::int64_t Processed() const override;

private:
  TkorFillable& item_;
  TRowComputer& computer_;
};

}  // namespace kor
