#include "app/korAppPreview.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "filler/generation/korDataGen.h"
#include "filler/generation/korDataLookup.h"
#include "filler/generation/korFillFields.h"
#include "filler/project/korDataGenRunner.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillProjectDocument.h"
#include "filler/project/korFillStructureEngine.h"
#include "filler/project/korFillable.h"
#include "foundation/korDateTime.h"
#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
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

// Any fixed seed: the same settings show the same spread.
constexpr std::uint32_t SpreadSeed = 1;

// Beyond this a double no longer holds every whole number.
constexpr double WholeLimit = 9007199254740992.0;

// The value's place on the number line: dates in days; none for NULL, a flag, or a text that is
// no number (a zoned time, NaN).
std::optional<double> PlaceOf(const TVariant& value) {
  auto finite = [](double number) { return std::isfinite(number) ? std::optional(number) : std::nullopt; };
  return std::visit(TOverloaded{
                        [](std::int64_t integer) { return std::optional(static_cast<double>(integer)); },
                        [&](double number) { return finite(number); },
                        [](TVarDateTime date) { return std::optional(date.Value); },
                        [&](const std::string& text) {
                          double number = 0;
                          return TryStrToFloat(Trim(text), number) ? finite(number) : std::nullopt;
                        },
                        [](const auto&) { return std::optional<double>(); },
                    },
                    value);
}

// Cells 0 .. cells - 1 (the possible values, in order) counted into at most `bars` bars of
// neighbouring cells. Bars that hold a cell more than others are scaled to the average: 31
// values over 24 bars must not show every fourth bar twice as high.
std::vector<double> GridBars(const std::vector<std::uint64_t>& drawn, std::uint64_t cells, int bars) {
  using Wide = unsigned __int128;
  const std::uint64_t count = std::min<std::uint64_t>(cells, static_cast<std::uint64_t>(bars));
  // Bar b holds the cells from First(b) on: those whose cell * count / cells is b.
  auto first = [&](std::uint64_t bar) { return static_cast<std::uint64_t>((Wide{bar} * cells + count - 1) / count); };
  std::vector<double> result(count);
  for (std::uint64_t cell : drawn) result[static_cast<std::size_t>(Wide{cell} * count / cells)] += 1;
  const double average = static_cast<double>(cells) / static_cast<double>(count);
  for (std::uint64_t bar = 0; bar < count; ++bar)
    result[bar] *= average / static_cast<double>(first(bar + 1) - first(bar));
  return result;
}

// Values on a grid (whole numbers, days, rounded integers) get a cell per possible value, so
// that each bar spans as many of them as the next; other values get bars of equal width.
std::vector<double> ValueBars(const std::vector<double>& places, double low, double high, int bars) {
  const bool whole = std::ranges::all_of(
      places, [](double place) { return std::fabs(place) < WholeLimit && place == std::floor(place); });
  // A single value is a grid of one.
  if (whole || high == low) {
    std::uint64_t step = 0;
    for (double place : places) step = std::gcd(step, static_cast<std::uint64_t>(place - low));
    step = std::max<std::uint64_t>(step, 1);
    std::vector<std::uint64_t> cells;
    cells.reserve(places.size());
    for (double place : places) cells.push_back(static_cast<std::uint64_t>(place - low) / step);
    return GridBars(cells, static_cast<std::uint64_t>(high - low) / step + 1, bars);
  }
  std::vector<double> result(static_cast<std::size_t>(bars));
  for (double place : places) {
    const auto bar = static_cast<int>((place - low) / (high - low) * bars);
    result[static_cast<std::size_t>(std::clamp(bar, 0, bars - 1))] += 1;
  }
  return result;
}

// Random values: binned from the lowest to the highest drawn.
std::optional<TValueSpread> SpreadOfValues(TCustomDataGenerator& generator, int sample, int bars) {
  // Dates come as dates, not as the texts a writer would be given.
  generator.DatesAsValues = true;
  std::vector<double> places;
  TVariant value, low, high;
  double lowPlace = 0, highPlace = 0;
  for (int i = 0; i < sample; ++i) {
    generator.GetValueInto(value);
    const std::optional<double> place = PlaceOf(value);
    if (!place) continue;
    if (places.empty() || *place < lowPlace) {
      lowPlace = *place;
      low = value;
    }
    if (places.empty() || *place > highPlace) {
      highPlace = *place;
      high = value;
    }
    places.push_back(*place);
  }
  if (places.empty()) return std::nullopt;
  return TValueSpread{ValueBars(places, lowPlace, highPlace, bars), ValueText(ViewOf(low)), ValueText(ViewOf(high))};
}

// Random picks: the ranks drawn, a cell per entry.
std::optional<TValueSpread> SpreadOfPicks(const TCustomFillField& field, TCustomDataGenerator& generator, int sample,
                                          int bars) {
  if (generator.ItemCount <= 0) return std::nullopt;
  const auto count = static_cast<std::uint32_t>(generator.ItemCount);
  std::vector<std::uint64_t> ranks;
  ranks.reserve(static_cast<std::size_t>(sample));
  for (int i = 0; i < sample; ++i) ranks.push_back(generator.RandomPick(count));
  auto entry = [&](std::uint32_t rank) {
    const TCustomDataLookup* lookup = generator.GetLookup();
    return lookup ? ValueText(ViewOf(lookup->GetValue(generator.LookupColumn, rank))) : field.Values.at(rank);
  };
  return TValueSpread{GridBars(ranks, count, bars), entry(0), entry(count - 1)};
}

}  // namespace

bool TakesDistribution(const TCustomFillField& field) {
  const TFillType fillType = field.GetFillType();
  const TDataType dataType = field.GetDataType();
  // BLOB picks are drawn evenly: no line that offers otherwise.
  if (dataType == dtLargeBinary || dataType == dtLargeText) return false;
  const auto* text = dynamic_cast<const TTextFillField*>(&field);
  // Random letters and words: the shape of their lengths.
  const bool randomLengths = text && (text->StringFillType == sftRandom || text->StringFillType == sftWords);
  const bool randomValues = fillType == fltRandomValues &&
                            (dataType == dtInteger || dataType == dtNumber || dataType == dtDateTime || randomLengths);
  const bool randomPicks =
      field.ItemGetMode == igmRandom &&
      (fillType == fltValuesFromList || fillType == fltReferentialLink || fillType == fltValueFromLookup);
  return randomValues || randomPicks;
}

std::optional<TValueSpread> SampleValueSpread(TkorFillable& item, const TCustomFillField& field, int sample, int bars) {
  const TFillType fillType = field.GetFillType();
  if (!TakesDistribution(field) || !field.GetReadForFilling()) return std::nullopt;
  TFillStructureEngine& engine = item.GetStructureEngine();
  const bool readsRows = fillType == fltReferentialLink || fillType == fltValueFromLookup;
  if (readsRows && !(engine.GetConnection() && engine.GetConnection()->GetConnected())) return std::nullopt;
  // A copy of this thread's context on a seed of its own: this thread's sequence does not move.
  TGenerationContext context = GenerationContext();
  context.Random.SetSeed(SpreadSeed);
  TGenerationContextScope scope(context);
  try {
    // The field is prepared in a copy of the project: preparing a link fills its values, a lookup
    // loads its rows, and the item's own stay as the user left them.
    TkorFillProject project;
    project.SetNew();
    project.SetStructureEngine(&engine);
    LoadProjectFromText(project, ProjectDocumentText(item.GetProject()), false);
    TkorFillable* copy = project.FindItem(item.Name);
    if (!copy) return std::nullopt;
    auto same =
        std::ranges::find_if(copy->GetFields(), [&](const auto& each) { return each->GetName() == field.GetName(); });
    if (same == copy->GetFields().end()) return std::nullopt;
    TCustomFillField& sampled = **same;
    if (fillType == fltValueFromLookup)
      if (TCustomDataLookup* lookup = copy->FindLookup(sampled.LookupName)) lookup->Prepare({});
    sampled.PrepareInsert();
    sampled.PrepareGenerator();
    TCustomDataGenerator& generator = *sampled.GetGenerator();
    return fillType == fltRandomValues ? SpreadOfValues(generator, sample, bars)
                                       : SpreadOfPicks(sampled, generator, sample, bars);
  } catch (const std::exception&) {
    // Settings a run would refuse: nothing to show.
    return std::nullopt;
  }
}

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
