#include "commandline/korPreviewCommand.h"

#include <algorithm>
#include <map>
#include <ostream>

#include "app/korAppProjects.h"
#include "app/korProgramStart.h"
#include "commandline/korCommandLine.h"
#include "commandline/korCommandLineArgs.h"
#include "commandline/korDatabaseOptions.h"
#include "filler/generation/korDataGen.h"
#include "filler/project/korAbstractDataWriter.h"
#include "filler/project/korDataGenRunner.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillProjectDocument.h"
#include "filler/project/korFillStructureEngine.h"
#include "foundation/korDateTime.h"
#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {
namespace {

constexpr int MaxPreviewRows = 100000;
// Longer values are cut so that a table stays readable.
constexpr std::size_t MaxCellWidth = 40;

std::vector<TOptionSpec> PreviewOptions() {
  std::vector<TOptionSpec> options = DatabaseOptionSpecs();
  options.insert(options.end(), {{"database", okValue}, {"rows", okValue}});
  return options;
}

int RowsOf(const std::string& text) {
  std::int32_t rows = 0;
  if (!TryStrToInt(text, rows) || rows < 1 || rows > MaxPreviewRows)
    throw EUsageError(Format("preview: --rows takes a whole number from 1 to %d, not \"%s\"", MaxPreviewRows, text));
  return rows;
}

// Characters, not bytes, for the column widths of UTF-8 text.
std::size_t DisplayWidth(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string CellText(const TVariant& value) {
  std::string text;
  if (VarIsNull(value)) return "NULL";
  if (auto* flag = std::get_if<bool>(&value)) text = *flag ? "True" : "False";
  else if (auto* integer = std::get_if<std::int64_t>(&value)) text = IntToStr(*integer);
  else if (auto* number = std::get_if<double>(&value)) text = FloatToStr(*number);
  else if (auto* date = std::get_if<TVarDateTime>(&value)) text = FormatDateTime("yyyy-mm-dd hh:nn:ss", date->Value);
  else text = std::get<std::string>(value);
  text = StringReplaceAll(StringReplaceAll(StringReplaceAll(text, "\r", "\\r"), "\n", "\\n"), "\t", "\\t");
  if (DisplayWidth(text) <= MaxCellWidth) return text;
  std::u32string points = UTF8ToCodePoints(text);
  points.resize(MaxCellWidth - 3);
  return CodePointsToUTF8(points) + "...";
}

// A writer that keeps the rows it is given as text. It binds, writes and commits nothing;
// columns whose value only the database makes (sequences, stored routines) are named, not run.
class TPreviewWriter : public TAbstractDataWriter {
public:
  void StartTransaction() override {}
  void Commit() override {}
  void PrepareItem(TkorFillable& item) override;
  void UnprepareItem(TkorFillable*) override {}
  void WriteRow() override;

  std::vector<std::string> Headers;
  std::vector<std::vector<std::string>> Rows;
  // Per column, the text and number values as a list of values would hold them.
  std::vector<std::vector<std::string>> ColumnValues;

protected:
  void DrawBLOBColumn(int column, TVariant& value) override;

private:
  std::vector<std::string> namedValues_;
  std::vector<bool> textBLOB_;
};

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

void PrintTable(const TPreviewWriter& writer, std::ostream& out) {
  std::vector<std::size_t> widths;
  for (const std::string& header : writer.Headers) widths.push_back(DisplayWidth(header));
  for (const auto& row : writer.Rows)
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(row[c]));
  auto printLine = [&](const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c)
      line += (c > 0 ? " | " : "") + cells[c] + std::string(widths[c] - DisplayWidth(cells[c]), ' ');
    out << TrimRight(line) << '\n';
  };
  printLine(writer.Headers);
  std::string rule;
  for (std::size_t c = 0; c < widths.size(); ++c) rule += (c > 0 ? "-+-" : "") + std::string(widths[c], '-');
  out << rule << '\n';
  for (const auto& row : writer.Rows) printLine(row);
}

// The values the items shown so far would have written, by "TABLE.COLUMN" in upper case.
using TPreviewedValues = std::map<std::string, std::vector<std::string>>;

std::string ColumnKey(const std::string& table, const std::string& column) {
  return UpperCase(table) + "." + UpperCase(column);
}

void KeepPreviewedValues(const TkorFillable& item, const TPreviewWriter& writer, TPreviewedValues& previewed) {
  const std::string table = item.SchemaObject ? item.SchemaObject->GetName() : item.Name;
  for (std::size_t c = 0; c < writer.Headers.size(); ++c) {
    std::vector<std::string>& values = previewed[ColumnKey(table, writer.Headers[c])];
    values.insert(values.end(), writer.ColumnValues[c].begin(), writer.ColumnValues[c].end());
  }
}

// A referential link to a table that is still empty reads the values an earlier item of the
// preview made for it, as the run would have written them by then.
void UsePreviewedValues(TkorFillable& item, const TPreviewedValues& previewed) {
  for (const auto& field : item.GetFields()) {
    if (field->GetFillType() != fltReferentialLink) continue;
    auto found = previewed.find(ColumnKey(field->RefTable, field->RefColumn));
    if (found == previewed.end() || found->second.empty()) continue;
    std::vector<std::string> existing;
    item.ReferenceValues(field->RefTable, field->RefColumn, existing, field->RefOrderBy, field->RefWhere);
    if (!existing.empty()) continue;
    field->SetFillType(fltValuesFromList);
    field->Values = found->second;
  }
}

// The item's first rows, as a run would make them; the error that ended them early, if any.
std::string PreviewItem(TkorFillable& item, TPreviewWriter& writer, int rows, const TPreviewedValues& previewed) {
  std::string error;
  try {
    UsePreviewedValues(item, previewed);
    item.Prepare();
    writer.PrepareItem(item);
    while (static_cast<int>(writer.Rows.size()) < rows && !item.GetFinishedGenerating()) {
      try {
        item.Tick();
      } catch (const EAbort&) {
        continue;  // a master row that gets no rows
      }
      writer.WriteRow();
    }
  } catch (const std::exception& e) {
    error = Trim(e.what());
  }
  try {
    item.Unprepare();
  } catch (const std::exception&) {
    // The preview is over; what the item held goes with the program.
  }
  return error;
}

}  // namespace

int RunPreviewCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  TCommandLineArgs args(arguments, PreviewOptions(), 1, "preview", "one project file, --database DB and --rows N");
  if (!args.Has("database") || !args.Has("rows"))
    throw EUsageError("preview takes one project file, --database DB and --rows N");
  const int rows = RowsOf(args.Value("rows"));

  StartProgram();
  RegisterDatabaseSupport();
  std::vector<std::unique_ptr<TCustomDBRegistration>> made;
  TLoadedProject loaded(args.Positional(0), ResolveDatabase(args.Value("database"), args, made));
  TkorFillProject& project = loaded.Project();
  TFillStructureEngine& engine = loaded.Engine();

  // The project's own writer is never made: it would write.
  TPreviewWriter writer;
  writer.StructureEngine = &engine;
  writer.WriterOptions.Assign(project.Options);
  writer.FormatSettings = RunFormatSettings();
  TPreviewedValues previewed;
  bool errors = false;
  int items = 0;
  for (const auto& item : project.Items()) {
    if (!item->Fill) continue;
    ++items;
    writer.Headers.clear();
    writer.Rows.clear();
    std::string error = PreviewItem(*item, writer, rows, previewed);
    KeepPreviewedValues(*item, writer, previewed);
    const auto shown = static_cast<int>(writer.Rows.size());
    out << (items > 1 ? "\n" : "") << Format("%s: %d %s", item->Name, shown, shown == 1 ? "row" : "rows") << '\n';
    if (!writer.Headers.empty()) PrintTable(writer, out);
    if (!error.empty()) {
      err << "korvane: " << item->Name << ": " << error << '\n';
      errors = true;
    }
  }
  if (items == 0) out << "No item of the project is to be filled.\n";
  return errors ? ExitErrors : ExitOk;
}

}  // namespace kor
