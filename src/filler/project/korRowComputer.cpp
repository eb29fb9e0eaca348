/*
 * Turns an item's fields into column values for the database writer, one row at a time.
 * TColumnLayout maps the fields written on insert to dense column positions, keeps per-column
 * settings and resolves which column copies another and which must differ from another.
 * TRowComputer::Prepare builds a plan per column from that layout and the writer. ComputeRowInto
 * then fills a row in three passes: independent columns first, then deferred ones (copies,
 * based-on columns and generators with column references), then redraws for columns that must not
 * equal another. TRowReader hands over finished rows, and TInlineRows passes its calls on to the
 * item.
 */
#include "filler/project/korRowComputer.h"

#include "filler/generation/korFillFields.h"
#include "filler/project/korAbstractDataWriter.h"
#include "filler/project/korFillable.h"
#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"

namespace kor {

// ---- TColumnLayout

void TColumnLayout::Reset(int columnCount, int fieldCount) {
  // ColumnMap has one slot per field and starts at -1, the mark for a field that is not written;
  // every other vector has one slot per column.
  auto n = static_cast<std::size_t>(columnCount);
  Generators.assign(n, nullptr);
  FieldTypes.assign(n, ftUnknown);
  IsBLOB.assign(n, false);
  IncludeNulls.assign(n, false);
  NullPercentage.assign(n, 0);
  WideNumbers.assign(n, false);
  CopySources.assign(n, -1);
  NotSameColumns.assign(n, -1);
  ColumnMap.assign(static_cast<std::size_t>(fieldCount), -1);
  HasDeferredColumns = HasCopyColumns = HasNotSameColumns = false;
}

void TColumnLayout::SetUp(int column, const TCustomFillField& field) {
  auto c = static_cast<std::size_t>(column);
  IsBLOB[c] = field.GetDataType() == dtLargeBinary || field.GetDataType() == dtLargeText;
  IncludeNulls[c] = field.IncludeNulls;
  NullPercentage[c] = field.NullPercentage;
  WideNumbers[c] = HoldsWideNumbers(field);
  FieldTypes[c] = CanonicalFieldType(field.GetParamFieldType());
  Generators[c] = field.GetGenerator();
}

void TColumnLayout::Link(TkorFillable& item) {
  const TFillFieldList& fields = item.GetFields();
  // The column of the last field of that name.
  auto columnOf = [&](const std::string& name) {
    // Gives -1 for a name that no field has, or whose field is not written.
    int column = -1;
    for (std::size_t k = 0; k < fields.size(); ++k)
      if (fields[k]->GetName() == name) column = ColumnMap[k];
    return column;
  };
  for (std::size_t k = 0; k < fields.size(); ++k) {
    int column = ColumnMap[k];
    if (column < 0) continue;
    const TCustomFillField& field = *fields[k];
    TCustomDataGenerator* generator = Generators[static_cast<std::size_t>(column)];
    if (!generator) continue;
    switch (generator->GetFillType()) {
      case fltCopyColumn: {
        int source = columnOf(field.CopyColumn);
        // Copy sources are resolved here, so a missing source fails before any row is computed,
        // and the message names both columns.
        if (source < 0)
          throw EKORProject(Format("Column/parameter \"%s\" copies \"%s\", which has no value in this item.",
                                   field.GetName(), field.CopyColumn));
        CopySources[static_cast<std::size_t>(column)] = source;
        HasCopyColumns = true;
        break;
      }
      case fltReferentialLink:
        if (!field.RefNotSame.empty()) {
          // A missing comparison column leaves -1, which the third pass of ComputeRowInto skips.
          NotSameColumns[static_cast<std::size_t>(column)] = columnOf(field.RefNotSame);
          HasNotSameColumns = true;
        }
        break;
      case fltBasedOnColumn:
      case fltBasedOnBinaryColumn:
        HasDeferredColumns = true;
        break;
      default:
        break;
    }
    if (generator->HasColumnReference()) HasDeferredColumns = true;
  }
}

void TColumnLayout::MapFilledFields(TkorFillable& item) {
  const TFillFieldList& fields = item.GetFields();
  int columns = 0;
  for (const auto& field : fields)
    if (field->FilledOnInsert()) ++columns;
  // Fields A (written), B (not written) and C (written) give two columns and a ColumnMap of {0,
  // -1, 1}.
  Reset(columns, static_cast<int>(fields.size()));
  int column = 0;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (!fields[k]->FilledOnInsert()) continue;
    ColumnMap[k] = column;
    SetUp(column, *fields[k]);
    ++column;
  }
  // Link runs last because it reads the generators that SetUp stored.
  Link(item);
}

bool TColumnLayout::ReadsPerRow() const {
  for (TCustomDataGenerator* generator : Generators) {
    if (!generator) continue;
    TFillType fillType = generator->GetFillType();
    if (fillType == fltStoredRoutine || fillType == fltValueFromMaster || fillType == fltBasedOnBinaryColumn)
      return true;
  }
  return false;
}

bool TColumnLayout::CanComputeAhead() const {
  for (bool blob : IsBLOB)
    if (blob) return false;
  return !ReadsPerRow();
}

// ---- TRowReader

void TRowReader::TakeInto(TComputedRow& row) {
  // A row computed earlier is handed over by swapping buffers, not by copying, so the reader is
  // left holding the caller's old buffers. Otherwise the row is unpacked from start_.
  if (row_) {
    row.Values.swap(row_->Values);
    row.IsNull.swap(row_->IsNull);
  } else {
    UnpackRow(start_, row);
  }
}

// ---- TRowComputer

void TRowComputer::Prepare(TAbstractDataWriter& writer) {
  writer_ = &writer;
  // The layout is read from writer.Columns as it stands now, so MapFilledFields must have run on
  // it first.
  layout_ = &writer.Columns;
  failedColumn_ = -1;
  const TColumnLayout& layout = *layout_;
  plan_.assign(static_cast<std::size_t>(layout.Count()), TColumnPlan());
  for (std::size_t c = 0; c < plan_.size(); ++c) {
    TColumnPlan& plan = plan_[c];
    plan.Generator = layout.Generators[c];
    plan.NullPercentage = layout.NullPercentage[c];
    plan.IncludeNulls = layout.IncludeNulls[c];
    plan.IsBLOB = layout.IsBLOB[c];
    plan.Converts = writer.ConvertsColumn(static_cast<int>(c));
    TCustomDataGenerator* generator = plan.Generator;
    if (!generator) continue;
    generator->Row = this;
    generator->FormatSettings = &writer.FormatSettings;
    // Dates stay values only when the writer converts date-times and the column's field type is a
    // date-time.
    generator->DatesAsValues = writer.ConvertsDateTimes() && layout.FieldTypes[c] == ftDateTime;
    TFillType fillType = generator->GetFillType();
    // Deferred columns wait for the second pass. That pass also requires HasCopyColumns or
    // HasDeferredColumns, which Link sets for these same fill types.
    plan.Deferred = fillType == fltCopyColumn || fillType == fltBasedOnColumn || fillType == fltBasedOnBinaryColumn ||
                    generator->HasColumnReference();
  }
}

std::size_t TRowComputer::ColumnOf(int fieldIndex, std::size_t columns) const {
  const std::vector<int>& map = layout_->ColumnMap;
  // Throws ERangeError for an index past the fields and for a field that is not written; with the
  // map {0, -1, 1}, index 1 throws.
  if (fieldIndex < 0 || fieldIndex >= static_cast<int>(map.size())) throw ERangeError();
  int column = map[static_cast<std::size_t>(fieldIndex)];
  if (column < 0 || column >= static_cast<int>(columns)) throw ERangeError();
  return static_cast<std::size_t>(column);
}

TVariant TRowComputer::GetColumnValue(int fieldIndex) {
  // While ComputeRowInto runs, values come from the row being computed, including columns filled
  // in earlier steps; otherwise they come from row_.
  const std::vector<TVariant>& values = computing_.Row ? computing_.Row->Values : row_.Values;
  return values[ColumnOf(fieldIndex, values.size())];
}

const TBLOBItem* TRowComputer::GetColumnBLOB(int fieldIndex) {
  TCustomDataGenerator* generator = plan_[ColumnOf(fieldIndex, plan_.size())].Generator;
  return generator ? generator->CurrentBLOB : nullptr;
}

// A template, so that the per-column steps of a row allocate nothing.
template <class Compute>
void TRowComputer::ComputeColumn(int step, int column, Compute compute) {
  try {
    compute();
  } catch (const EDataGeneratorAbort&) {
    failedColumn_ = column;
    throw;  // ends the run, and must reach the driver as what it is
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    failedColumn_ = column;
    std::string text = writer_->StepErrorText(step);
    // The step is the pass of ComputeRowInto (1 to 3). When the writer has no text for that step,
    // the original exception goes on; otherwise the text is formatted with the column name, a line
    // break and the cause.
    if (text.empty()) throw;
    throw Exception(Format(text, plan_[static_cast<std::size_t>(column)].Generator->GetColumnName(), "\r\n",
                           Trim(e.what())));
  }
}

// Inline: taken for nearly every column of every row.
[[gnu::always_inline]] inline void TRowComputer::TakeGeneratedValue(TComputedRow& row, int column) {
  auto c = static_cast<std::size_t>(column);
  TVariant& value = row.Values[c];
  const TColumnPlan& plan = plan_[c];
  plan.Generator->GetValueInto(value);
  // Conversion, when the writer asks for it, happens before the null flag is taken, so the flag
  // reflects the converted value.
  if (plan.Converts) writer_->ConvertColumnValue(column, value);
  row.IsNull[c] = VarIsNull(value);
}

void TRowComputer::ComputeRowInto(TComputedRow& row) {
  const auto columns = static_cast<int>(plan_.size());
  row.Values.resize(static_cast<std::size_t>(columns));
  row.IsNull.resize(static_cast<std::size_t>(columns));
  // computing_.Row points GetColumnValue at this row, and Done clears it on every exit, including
  // an exception thrown from a column.
  computing_.Row = &row;
  struct Done {
    const TComputedRow*& computing;
    ~Done() { computing = nullptr; }
  } done{computing_.Row};
  std::vector<TVariant>& values = row.Values;
  TNullFlags& isNull = row.IsNull;
  for (int column = 0; column < columns; ++column) {
    auto c = static_cast<std::size_t>(column);
    const TColumnPlan& plan = plan_[c];
    // A generated value goes into the one the row holds from before, keeping its memory.
    if (!plan.Generator || plan.Deferred) {
      // Deferred and generator-less columns start as NULL; a deferred column that the second pass
      // leaves alone stays NULL.
      values[c] = TVariant();
      isNull[c] = true;
      continue;
    }
    ComputeColumn(1, column, [&] {
      // Only IncludeNulls columns draw NULL: with NullPercentage 25, about 25 rows in 100 get
      // NULL.
      if (plan.IncludeNulls && static_cast<int>(Rng().Random(100)) < plan.NullPercentage) {
        values[c] = TVariant();
        isNull[c] = true;
      } else if (plan.IsBLOB) {
        values[c] = TVariant();
        isNull[c] = false;
        // BLOB values come from the writer, not from TakeGeneratedValue.
        writer_->DrawBLOBColumn(column, values[c]);
      } else {
        TakeGeneratedValue(row, column);
      }
    });
  }

  const TColumnLayout& layout = *layout_;
  if (layout.HasCopyColumns || layout.HasDeferredColumns) {
    for (int column = 0; column < columns; ++column) {
      auto c = static_cast<std::size_t>(column);
      TCustomDataGenerator* generator = plan_[c].Generator;
      if (!generator || !plan_[c].Deferred) continue;
      ComputeColumn(2, column, [&] {
        switch (generator->GetFillType()) {
          case fltCopyColumn: {
            // The copy takes the source's null flag and value as they stand at this point; a
            // source filled in the first pass is already complete.
            auto source = static_cast<std::size_t>(layout.CopySources[c]);
            isNull[c] = isNull[source];
            values[c] = isNull[c] ? TVariant() : values[source];
            break;
          }
          case fltBasedOnColumn:
          case fltBasedOnBinaryColumn: {
            // A source field that is not written has no value in this row.
            int index = generator->BasedOnIndex;
            int source = index >= 0 && index < static_cast<int>(layout.ColumnMap.size())
                             ? layout.ColumnMap[static_cast<std::size_t>(index)]
                             : -1;
            // A source field with no column, or with a NULL value, leaves this column NULL from
            // the first pass.
            if (source < 0 || isNull[static_cast<std::size_t>(source)]) break;
            TakeGeneratedValue(row, column);
            break;
          }
          default:
            TakeGeneratedValue(row, column);
            break;
        }
      });
    }
  }

  if (layout.HasNotSameColumns) {
    for (int column = 0; column < columns; ++column) {
      auto c = static_cast<std::size_t>(column);
      int other = layout.NotSameColumns[c];
      // A NULL drawn on purpose stays NULL.
      if (other < 0 || plan_[c].IsBLOB || isNull[c] || !plan_[c].Generator) continue;
      ComputeColumn(3, column, [&] {
        // Redraws at most five times while the value equals the other column's, so the two can
        // still match afterwards.
        for (int extra = 0; extra < 5 && VarSameValue(values[c], values[static_cast<std::size_t>(other)]); ++extra)
          TakeGeneratedValue(row, column);
      });
    }
  }
}

// ---- TInlineRows

bool TInlineRows::Finished() const { return item_.GetFinishedGenerating(); }

void TInlineRows::NextRow() { item_.Tick(); }

std::int64_t TInlineRows::Processed() const { return item_.RowsGenerated; }

}  // namespace kor
