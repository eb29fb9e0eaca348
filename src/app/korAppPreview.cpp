#include "app/korAppPreview.h"

#include <algorithm>

#include "filler/generation/korDataGen.h"
#include "filler/generation/korFillFields.h"
#include "filler/project/korDataGenRunner.h"
#include "filler/project/korFillable.h"
#include "foundation/korDateTime.h"
#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {

namespace {
// Longer values are cut so that a table stays readable.
constexpr std::size_t MaxCellWidth = 40;

// As the column's type has it: a DATE without a time, a TIME without a day.
std::string DateTimeCellText(TDateTime value) {
  const bool hasDate = DateOf(value) != 0, hasTime = TimeOf(value) != 0;
  if (hasDate && hasTime) return FormatDateTime("yyyy-mm-dd hh:nn:ss", value);
  return FormatDateTime(hasDate ? "yyyy-mm-dd" : "hh:nn:ss", value);
}

std::string CellText(const TVariant& value) {
  std::string text;
  if (VarIsNull(value)) return "NULL";
  if (auto* flag = std::get_if<bool>(&value)) text = *flag ? "True" : "False";
  else if (auto* integer = std::get_if<std::int64_t>(&value)) text = IntToStr(*integer);
  else if (auto* number = std::get_if<double>(&value)) text = FloatToStr(*number);
  else if (auto* date = std::get_if<TVarDateTime>(&value)) text = DateTimeCellText(date->Value);
  else text = std::get<std::string>(value);
  text = StringReplaceAll(StringReplaceAll(StringReplaceAll(text, "\r", "\\r"), "\n", "\\n"), "\t", "\\t");
  if (DisplayWidth(text) <= MaxCellWidth) return text;
  std::u32string points = UTF8ToCodePoints(text);
  points.resize(MaxCellWidth - 3);
  return CodePointsToUTF8(points) + "...";
}

std::string ColumnKey(const std::string& table, const std::string& column) {
  return UpperCase(table) + "." + UpperCase(column);
}

// A referential link to a table that is still empty reads the values an earlier item of the
// preview made for it, as the run would have written them by then; one set after the rows has
// no value in the rows as they are inserted.
void UsePreviewedValues(TkorFillable& item, const TPreviewedValues& previewed) {
  for (const auto& field : item.GetFields()) {
    if (field->GetFillType() != fltReferentialLink || field->LinksLater()) continue;
    auto found = previewed.find(ColumnKey(field->RefTable, field->RefColumn));
    if (found == previewed.end() || found->second.empty()) continue;
    std::vector<std::string> existing;
    item.ReferenceValues(field->RefTable, field->RefColumn, existing, field->RefOrderBy, field->RefWhere);
    if (!existing.empty()) continue;
    field->SetFillType(fltValuesFromList);
    field->Values = found->second;
  }
}

}  // namespace

std::size_t DisplayWidth(std::string_view text) { return CharacterCount(text); }

void TPreviewWriter::PrepareItem(TkorFillable& item) {
  MapFilledFields(item);
  const auto columns = static_cast<std::size_t>(ColumnCount());
  Headers.assign(columns, std::string());
  namedValues_.assign(columns, std::string());
  textBLOB_.assign(columns, false);
  Rows.clear();
  ColumnValues.assign(columns, {});
  const TFillFieldList& fields = item.GetFields();
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (ColumnMap[k] < 0) continue;
    const TCustomFillField& field = *fields[k];
    auto column = static_cast<std::size_t>(ColumnMap[k]);
    Headers[column] = field.GetName();
    textBLOB_[column] = field.GetDataType() == dtLargeText;
    auto* numeric = dynamic_cast<const TNumericFillField*>(&field);
    if (numeric && field.GetFillType() == fltLinkToSequence)
      namedValues_[column] = Format("GEN_ID(%s, 1)", numeric->GeneratorName);
    else if (field.GetFillType() == fltStoredRoutine)
      namedValues_[column] = Format("(%s.%s)", field.RoutineName, field.RoutineResultParam);
    if (!namedValues_[column].empty()) SetGenerator(ColumnMap[k], nullptr);
  }
}

void TPreviewWriter::WriteRow() {
  ComputeRow();
  std::vector<std::string> row;
  for (std::size_t column = 0; column < Headers.size(); ++column) {
    row.push_back(!namedValues_[column].empty() ? namedValues_[column]
                  : ColumnIsNull[column]        ? std::string("NULL")
                                                : CellText(RowValues[column]));
    if (!namedValues_[column].empty() || ColumnIsNull[column]) continue;
    const TVariant& value = RowValues[column];
    if (auto* text = std::get_if<std::string>(&value)) ColumnValues[column].push_back(*text);
    else if (auto* integer = std::get_if<std::int64_t>(&value)) ColumnValues[column].push_back(IntToStr(*integer));
    else if (auto* number = std::get_if<double>(&value)) ColumnValues[column].push_back(FloatToStr(*number));
    else if (auto* date = std::get_if<TVarDateTime>(&value)) ColumnValues[column].push_back(DateTimeCellText(date->Value));
  }
  Rows.push_back(std::move(row));
}

void TPreviewWriter::DrawBLOBColumn(int column, TVariant& value) {
  auto c = static_cast<std::size_t>(column);
  const std::string& bytes = GetGenerator(column)->GetBLOB();
  // Text BLOBs come as UTF-16LE.
  value = textBLOB_[c] ? DecodeText(bytes, encUnicode)
                              : Format("(BLOB, %d bytes)", static_cast<std::int64_t>(bytes.size()));
}

TFormatSettings PreviewFormatSettings() {
  TFormatSettings settings = RunFormatSettings();
  settings.ShortDateFormat = "yyyy-mm-dd";
  settings.DateSeparator = '-';
  settings.ShortTimeFormat = "hh:nn:ss";
  return settings;
}

void KeepPreviewedValues(const TkorFillable& item, const TPreviewWriter& writer, TPreviewedValues& previewed) {
  const std::string table = item.SchemaObject ? item.SchemaObject->GetName() : item.Name;
  for (std::size_t c = 0; c < writer.Headers.size(); ++c) {
    std::vector<std::string>& values = previewed[ColumnKey(table, writer.Headers[c])];
    values.insert(values.end(), writer.ColumnValues[c].begin(), writer.ColumnValues[c].end());
  }
}

std::string PreviewItem(TkorFillable& item, TPreviewWriter& writer, int rows, const TPreviewedValues& previewed) {
  std::string error;
  writer.ErrorColumn.clear();
  bool prepared = false;
  try {
    UsePreviewedValues(item, previewed);
    item.Prepare();
    writer.PrepareItem(item);
    prepared = true;
    while (static_cast<int>(writer.Rows.size()) < rows && !item.GetFinishedGenerating()) {
      try {
        item.Tick();
      } catch (const EAbort&) {
        continue;  // a master row that gets no rows
      }
      writer.WriteRow();
    }
  } catch (const EFieldNotPrepared& e) {
    error = Trim(e.what());
    writer.ErrorColumn = e.Field();
  } catch (const std::exception& e) {
    error = Trim(e.what());
    if (const int column = writer.FailedColumn(); prepared && column >= 0)
      writer.ErrorColumn = writer.Headers[static_cast<std::size_t>(column)];
  }
  try {
    item.Unprepare();
  } catch (const std::exception&) {
    // The preview is over; what the item held goes with the program.
  }
  return error;
}

}  // namespace kor
