#include "app/korAppPreview.h"

#include <algorithm>
#include <map>

#include "filler/generation/korDataGen.h"
#include "filler/generation/korFillFields.h"
#include "filler/project/korDataGenRunner.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillable.h"
#include "foundation/korDateTime.h"
#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {

namespace {
// The values the items shown so far would have written, by "TABLE.COLUMN" in upper case.
using TPreviewedValues = std::map<std::string, std::vector<std::string>>;

// Longer values are cut so that a table stays readable.
constexpr std::size_t MaxCellWidth = 40;

// As the column's type has it: a DATE without a time, a TIME without a day.
std::string DateTimeCellText(TDateTime value) {
  const bool hasDate = DateOf(value) != 0, hasTime = TimeOf(value) != 0;
  if (hasDate && hasTime) return FormatDateTime("yyyy-mm-dd hh:nn:ss", value);
  return FormatDateTime(hasDate ? "yyyy-mm-dd" : "hh:nn:ss", value);
}

// The value as a list of values would hold it; NULL as "NULL".
std::string ValueText(const TVariantView& value) {
  return std::visit(TOverloaded{
                        [](std::monostate) { return std::string("NULL"); },
                        [](bool flag) { return std::string(flag ? "True" : "False"); },
                        [](std::int64_t integer) { return IntToStr(integer); },
                        [](double number) { return FloatToStr(number); },
                        [](TVarDateTime date) { return DateTimeCellText(date.Value); },
                        [](std::string_view text) { return std::string(text); },
                    },
                    value);
}

std::string CellText(const TVariantView& value) {
  std::string text = ValueText(value);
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

// How the preview shows dates and times: ISO dates, times to the second (a run writes the
// milliseconds too).
TFormatSettings PreviewFormatSettings() {
  TFormatSettings settings = RunFormatSettings();
  settings.ShortDateFormat = "yyyy-mm-dd";
  settings.DateSeparator = '-';
  settings.ShortTimeFormat = "hh:nn:ss";
  return settings;
}

// The values the writer was given for the item, kept for the items that follow.
void KeepPreviewedValues(const TkorFillable& item, const TPreviewWriter& writer, TPreviewedValues& previewed) {
  const IZPL_SchemaObject* object = item.SchemaObject();
  const std::string table = object ? object->GetName() : item.Name;
  for (std::size_t c = 0; c < writer.Headers.size(); ++c) {
    std::vector<std::string>& values = previewed[ColumnKey(table, writer.Headers[c])];
    values.insert(values.end(), writer.ColumnValues[c].begin(), writer.ColumnValues[c].end());
  }
}

// The item's first rows, as a run would make them; the error that ended them early, if any.
std::string PreviewItem(TkorFillable& item, TPreviewWriter& writer, int rows, const TPreviewedValues& previewed) {
  std::string error;
  writer.ErrorColumn.clear();
  bool prepared = false;
  TRowComputer computer;
  try {
    UsePreviewedValues(item, previewed);
    item.Prepare();
    writer.PrepareItem(item);
    computer.Prepare(writer);
    prepared = true;
    TInlineRows source(item, computer);
    while (static_cast<int>(writer.Rows.size()) < rows && !source.Finished()) {
      try {
        source.NextRow();
      } catch (const EAbort&) {
        continue;  // a master row that gets no rows
      }
      TRowReader row = source.Row();
      writer.WriteRow(row);
    }
  } catch (const EFieldNotPrepared& e) {
    error = Trim(e.what());
    writer.ErrorColumn = e.Field();
  } catch (const std::exception& e) {
    error = Trim(e.what());
    if (const int column = computer.FailedColumn(); prepared && column >= 0)
      writer.ErrorColumn = writer.Headers[static_cast<std::size_t>(column)];
  }
  try {
    item.Unprepare();
  } catch (const std::exception&) {
    // The preview is over; what the item held goes with the program.
  }
  return error;
}

}  // namespace

std::size_t DisplayWidth(std::string_view text) { return CharacterCount(text); }

void TPreviewWriter::PrepareItem(TkorFillable& item) {
  Columns.MapFilledFields(item);
  const auto columns = static_cast<std::size_t>(ColumnCount());
  Headers.assign(columns, std::string());
  namedValues_.assign(columns, std::string());
  textBLOB_.assign(columns, false);
  Rows.clear();
  ColumnValues.assign(columns, {});
  const TFillFieldList& fields = item.GetFields();
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (Columns.ColumnMap[k] < 0) continue;
    const TCustomFillField& field = *fields[k];
    auto column = static_cast<std::size_t>(Columns.ColumnMap[k]);
    Headers[column] = field.GetName();
    textBLOB_[column] = field.GetDataType() == dtLargeText;
    auto* numeric = AsField<TNumericFillField>(&field);
    if (numeric && field.GetFillType() == fltLinkToSequence)
      namedValues_[column] = Format("GEN_ID(%s, 1)", numeric->GeneratorName);
    else if (field.GetFillType() == fltStoredRoutine)
      namedValues_[column] = Format("(%s.%s)", field.RoutineName, field.RoutineResultParam);
    if (!namedValues_[column].empty()) Columns.Generators[column] = nullptr;
  }
}

void TPreviewWriter::WriteRow(TRowReader& values) {
  std::vector<std::string> row;
  for (std::size_t column = 0; column < Headers.size(); ++column) {
    const TVariantView value = values.Next();
    if (!namedValues_[column].empty()) {
      row.push_back(namedValues_[column]);
      continue;
    }
    row.push_back(CellText(value));
    // What a list of values would take: no NULLs, no flags.
    if (!VarIsNull(value) && !std::holds_alternative<bool>(value)) ColumnValues[column].push_back(ValueText(value));
  }
  Rows.push_back(std::move(row));
}

void TPreviewWriter::DrawBLOBColumn(int column, TVariant& value) {
  auto c = static_cast<std::size_t>(column);
  const std::string& bytes = Columns.Generators[c]->GetBLOB();
  // Text BLOBs come as UTF-16LE.
  value = textBLOB_[c] ? DecodeText(bytes, encUnicode)
                       : Format("(BLOB, %d bytes)", static_cast<std::int64_t>(bytes.size()));
}

void PreviewProject(TkorFillProject& project, TFillStructureEngine& engine, int rows, const std::string& only,
                    const std::function<void(TkorFillable& item, const TPreviewWriter& preview,
                                             const std::string& error)>& shown) {
  // The project's own writer is never made: it would write.
  TPreviewWriter writer;
  writer.StructureEngine = &engine;
  writer.WriterOptions.Assign(project.Options);
  writer.FormatSettings = PreviewFormatSettings();
  TPreviewedValues previewed;
  for (const auto& item : project.Items()) {
    const bool last = !only.empty() && item->Name == only;
    if (!last && !item->Fill) continue;
    writer.Headers.clear();
    writer.Rows.clear();
    const std::string error = PreviewItem(*item, writer, rows, previewed);
    if (only.empty() || last) shown(*item, writer, error);
    if (last) break;
    KeepPreviewedValues(*item, writer, previewed);
  }
}

}  // namespace kor
