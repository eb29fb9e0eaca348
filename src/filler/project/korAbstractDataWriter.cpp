#include "filler/project/korAbstractDataWriter.h"

#include <map>
#include <mutex>

#include "filler/generation/korFillFields.h"
#include "filler/project/korFillable.h"
#include "filler/project/korRowsAhead.h"
#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"

namespace kor {

TVariant TAbstractDataWriter::GetColumnValue(int fieldIndex) {
  const std::vector<TVariant>& values = computing_.Row ? computing_.Row->Values : RowValues;
  if (fieldIndex < 0 || fieldIndex >= static_cast<int>(ColumnMap.size())) throw ERangeError();
  int column = ColumnMap[static_cast<std::size_t>(fieldIndex)];
  if (column < 0 || column >= static_cast<int>(values.size())) throw ERangeError();
  return values[static_cast<std::size_t>(column)];
}

bool TAbstractDataWriter::CanComputeAhead() const {
  for (std::size_t c = 0; c < plan_.size(); ++c)
    if (ColumnIsBLOB[c]) return false;
  return !ReadsPerRow();
}

bool TAbstractDataWriter::ReadsPerRow() const {
  for (const TColumnPlan& column : plan_) {
    TCustomDataGenerator* generator = column.Generator;
    if (!generator) continue;
    TFillType fillType = generator->GetFillType();
    if (fillType == fltStoredRoutine || fillType == fltValueFromMaster || fillType == fltBasedOnBinaryColumn)
      return true;
  }
  return false;
}

void TAbstractDataWriter::DoMessage(const std::string& text, std::uint8_t kind, const std::string& detail) {
  if (OnWriterMessage) OnWriterMessage(text, kind, detail);
}

TCustomDataGenerator* TAbstractDataWriter::GetGenerator(int column) const {
  if (column < 0 || column >= ColumnCount()) throw ERangeError();
  return plan_[static_cast<std::size_t>(column)].Generator;
}

void TAbstractDataWriter::SetGenerator(int column, TCustomDataGenerator* generator) {
  if (column < 0 || column >= ColumnCount()) throw ERangeError();
  plan_[static_cast<std::size_t>(column)].Generator = generator;
  if (generator) {
    generator->Row = this;
    generator->FormatSettings = &FormatSettings;
  }
}

void TAbstractDataWriter::ResetColumns(int columnCount, int fieldCount) {
  failedColumn_ = -1;
  auto n = static_cast<std::size_t>(columnCount);
  CopySources.assign(n, -1);
  NotSameColumns.assign(n, -1);
  ColumnFieldTypes.assign(n, ftUnknown);
  ColumnIsBLOB.assign(n, false);
  ColumnIncludeNulls.assign(n, false);
  ColumnIsNull.assign(n, false);
  ColumnNullPercentage.assign(n, 0);
  plan_.assign(n, TColumnPlan());
  RowValues.assign(n, TVariant());
  ColumnMap.assign(static_cast<std::size_t>(fieldCount), -1);
  HasDeferredColumns = HasCopyColumns = HasNotSameColumns = false;
}

void TAbstractDataWriter::SetUpColumn(int column, const TCustomFillField& field) {
  auto c = static_cast<std::size_t>(column);
  ColumnIsBLOB[c] = field.GetDataType() == dtLargeBinary || field.GetDataType() == dtLargeText;
  ColumnIncludeNulls[c] = field.IncludeNulls;
  ColumnIsNull[c] = false;
  ColumnNullPercentage[c] = field.NullPercentage;
  ColumnFieldTypes[c] = CanonicalFieldType(field.GetParamFieldType());
  SetGenerator(column, field.GetGenerator());
}

void TAbstractDataWriter::LinkColumns(TkorFillable& item) {
  const TFillFieldList& fields = item.GetFields();
  // The writer column of the last field of that name.
  auto columnOf = [&](const std::string& name) {
    int column = -1;
    for (std::size_t k = 0; k < fields.size(); ++k)
      if (fields[k]->GetName() == name) column = ColumnMap[k];
    return column;
  };
  for (std::size_t k = 0; k < fields.size(); ++k) {
    int column = ColumnMap[k];
    if (column < 0) continue;
    const TCustomFillField& field = *fields[k];
    TCustomDataGenerator* generator = plan_[static_cast<std::size_t>(column)].Generator;
    if (!generator) continue;
    switch (generator->GetFillType()) {
      case fltCopyColumn: {
        int source = columnOf(field.CopyColumn);
        if (source < 0)
          throw EKORProject(Format("Column/parameter \"%s\" copies \"%s\", which has no value in this item.",
                                   field.GetName(), field.CopyColumn));
        CopySources[static_cast<std::size_t>(column)] = source;
        HasCopyColumns = true;
        break;
      }
      case fltReferentialLink:
        if (!field.RefNotSame.empty()) {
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
  for (std::size_t c = 0; c < plan_.size(); ++c) {
    TColumnPlan& plan = plan_[c];
    plan.NullPercentage = ColumnNullPercentage[c];
    plan.IncludeNulls = ColumnIncludeNulls[c];
    plan.IsBLOB = ColumnIsBLOB[c];
    plan.Converts = ConvertsColumn(static_cast<int>(c));
    TCustomDataGenerator* generator = plan.Generator;
    if (!generator) continue;
    generator->DatesAsValues = ConvertsDateTimes && ColumnFieldTypes[c] == ftDateTime;
    TFillType fillType = generator->GetFillType();
    plan.Deferred = fillType == fltCopyColumn || fillType == fltBasedOnColumn || fillType == fltBasedOnBinaryColumn ||
                    generator->HasColumnReference();
  }
}

void TAbstractDataWriter::MapFilledFields(TkorFillable& item) {
  const TFillFieldList& fields = item.GetFields();
  int columns = 0;
  for (const auto& field : fields)
    if (field->FilledOnInsert()) ++columns;
  ResetColumns(columns, static_cast<int>(fields.size()));
  int column = 0;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (!fields[k]->FilledOnInsert()) continue;
    ColumnMap[k] = column;
    SetUpColumn(column, *fields[k]);
    ++column;
  }
  LinkColumns(item);
}

// A template, so that the per-column steps of a row allocate nothing.
template <class Compute>
void TAbstractDataWriter::ComputeColumn(int step, int column, Compute compute) {
  try {
    compute();
  } catch (const EDataGeneratorAbort&) {
    failedColumn_ = column;
    throw;  // ends the run, and must reach the driver as what it is
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    failedColumn_ = column;
    std::string text = StepErrorText(step);
    if (text.empty()) throw;
    throw Exception(Format(text, plan_[static_cast<std::size_t>(column)].Generator->GetColumnName(), "\r\n",
                           Trim(e.what())));
  }
}

// Inline: taken for nearly every column of every row.
[[gnu::always_inline]] inline void TAbstractDataWriter::TakeGeneratedValue(TComputedRow& row, int column) {
  auto c = static_cast<std::size_t>(column);
  TVariant& value = row.Values[c];
  const TColumnPlan& plan = plan_[c];
  plan.Generator->GetValueInto(value);
  if (plan.Converts) ConvertColumnValue(column, value);
  row.IsNull[c] = VarIsNull(value);
}

void TAbstractDataWriter::ComputeRow() {
  if (ahead_) {
    UnpackRow(ahead_->PackedValues(), currentRow_);
    return;
  }
  ComputeRowInto(currentRow_);
}

TRowReader TAbstractDataWriter::ReadRow() {
  if (ahead_) return TRowReader(TPackedRowReader(ahead_->PackedValues()));
  ComputeRowInto(currentRow_);
  return TRowReader(RowValues.data());
}

void TAbstractDataWriter::ComputeRowInto(TComputedRow& row) {
  const int columns = ColumnCount();
  row.Values.resize(static_cast<std::size_t>(columns));
  row.IsNull.resize(static_cast<std::size_t>(columns));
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
      values[c] = TVariant();
      isNull[c] = true;
      continue;
    }
    ComputeColumn(1, column, [&] {
      if (plan.IncludeNulls && static_cast<int>(Rng().Random(100)) < plan.NullPercentage) {
        values[c] = TVariant();
        isNull[c] = true;
      } else if (plan.IsBLOB) {
        values[c] = TVariant();
        isNull[c] = false;
        DrawBLOBColumn(column, values[c]);
      } else {
        TakeGeneratedValue(row, column);
      }
    });
  }

  if (HasCopyColumns || HasDeferredColumns) {
    for (int column = 0; column < columns; ++column) {
      auto c = static_cast<std::size_t>(column);
      TCustomDataGenerator* generator = plan_[c].Generator;
      if (!generator || !plan_[c].Deferred) continue;
      ComputeColumn(2, column, [&] {
        switch (generator->GetFillType()) {
          case fltCopyColumn: {
            auto source = static_cast<std::size_t>(CopySources[c]);
            isNull[c] = isNull[source];
            values[c] = isNull[c] ? TVariant() : values[source];
            break;
          }
          case fltBasedOnColumn:
          case fltBasedOnBinaryColumn: {
            // A source field that is not written has no value in this row.
            int index = generator->BasedOnIndex;
            int source = index >= 0 && index < static_cast<int>(ColumnMap.size())
                             ? ColumnMap[static_cast<std::size_t>(index)]
                             : -1;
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

  if (HasNotSameColumns) {
    for (int column = 0; column < columns; ++column) {
      auto c = static_cast<std::size_t>(column);
      int other = NotSameColumns[c];
      // A NULL drawn on purpose stays NULL.
      if (other < 0 || ColumnIsBLOB[c] || isNull[c] || !plan_[c].Generator) continue;
      ComputeColumn(3, column, [&] {
        for (int extra = 0; extra < 5 && VarSameValue(values[c], values[static_cast<std::size_t>(other)]); ++extra)
          TakeGeneratedValue(row, column);
      });
    }
  }
}

TFieldType CanonicalFieldType(TFieldType fieldType) {
  switch (fieldType) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftFixedWideChar:
      return ftString;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint:
    case ftLongWord:
    case ftShortInt:
    case ftByte:
      return ftInteger;
    case ftBoolean:
      return ftBoolean;
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
      return ftFloat;
    case ftDate:
    case ftTime:
    case ftDateTime:
      return ftDateTime;
    case ftVarBytes:
    case ftBlob:
    case ftMemo:
    case ftGraphic:
    case ftFmtMemo:
    case ftTypedBinary:
    case ftOraBlob:
    case ftOraClob:
    case ftWideMemo:
      return ftBlob;
    case ftGuid:
      return ftGuid;
    default:
      return ftUnknown;
  }
}

namespace {
std::mutex factoriesLock;
std::map<std::uint8_t, TDataWriterFactory>& Factories() {
  static std::map<std::uint8_t, TDataWriterFactory> factories;
  return factories;
}
}  // namespace

void RegisterDataWriter(std::uint8_t dataTarget, TDataWriterFactory factory) {
  std::lock_guard lock(factoriesLock);
  Factories()[dataTarget] = std::move(factory);
}

std::unique_ptr<TAbstractDataWriter> CreateDataWriter(std::uint8_t dataTarget, TkorFillProject& project) {
  TDataWriterFactory factory;
  {
    std::lock_guard lock(factoriesLock);
    auto it = Factories().find(dataTarget);
    if (it != Factories().end()) factory = it->second;
  }
  if (!factory) throw Exception("Unhandled data target type in GetDataWriter");
  return factory(project);
}

}  // namespace kor

