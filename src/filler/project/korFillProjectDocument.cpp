/*
 * Saves a fill project as an XML element tree and loads one back into a project. TDocumentWriter
 * writes the options and then each item that has fill types or lookups, with tables under
 * TABLE_PROJECTS and SQL commands under SQL_PROJECTS, followed by their lookups and filled
 * columns. TDocumentReader goes the other way through TElement, which turns attributes into typed
 * values with fallbacks and with errors that name the attribute, element and line. It matches
 * entries to existing items by name, creates SQL commands it does not find, and finally orders
 * items by SEQUENCE. LoadProjectDocument first reads into a throwaway project, so a bad document
 * throws before the real one is touched.
 */
#include "filler/project/korFillProjectDocument.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "filler/generation/korDataLibrary.h"
#include "filler/generation/korDataLookup.h"
#include "filler/generation/korFillFields.h"
#include "filler/project/korFillProject.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {

namespace {

// A BLOB field's list values are file names, kept relative to the project in its document.
bool IsBLOBField(const TCustomFillField& field) {
  // A text BLOB field counts as well; every other kind falls to the catch-all and is not treated
  // as a BLOB.
  return VisitField(field, TOverloaded{[](const TBlobFillField&) { return true; },
                                       [](const TTextBLOBFillField&) { return true; },
                                       [](const TCustomFillField&) { return false; }});
}

constexpr std::string_view RootName = "TEST_DATA_GENERATOR";
constexpr std::string_view ProjectFileType = "FILLPROJECT";
// Joins list values and output lines with CR LF on every system.
constexpr std::string_view LineBreak = "\r\n";

TPresetNameFinder& PresetNameFinder() {
  // Created on first use and empty until SetPresetNameFinder fills it; ReadColumn tests it before
  // calling it.
  static TPresetNameFinder finder;
  return finder;
}

// The six steps and the six maxima of a date field, seconds to years, by their document keys.
constexpr std::array<std::string_view, 6> IncKeys = {"INC_SECONDS", "INC_MINUTES", "INC_HOURS",
                                                     "INC_DAYS",    "INC_MONTHS",  "INC_YEARS"};
// Index i of both arrays matches index i of a date field's Inc and IncMax, so the order from
// seconds to years must stay.
constexpr std::array<std::string_view, 6> IncMaxKeys = {"INC_SECONDS_MAX", "INC_MINUTES_MAX", "INC_HOURS_MAX",
                                                        "INC_DAYS_MAX",    "INC_MONTHS_MAX",  "INC_YEARS_MAX"};

// ---- writing

TlxXMLNode& AtLevel(TlxXMLNode& node, int level) {
  // Sets the depth the element takes in the tree: 1 under the root, 2 for entries, 3 for their
  // child lists, and 4 below those.
  node.FixedLevel = level;
  return node;
}

TlxXMLNode& AddNodeOneBelow(TlxXMLNode& parent, std::string name) {
  TlxXMLNode& node = parent.AddNode(std::move(name));
  // The depth follows from the parent's level rather than a fixed number, so it fits wherever the
  // parent sits.
  node.FixedLevel = parent.Level() + 1;
  return node;
}

void AddFloatAttribute(TlxXMLNode& node, std::string name, double value) {
  node.AddAttribute(std::move(name), FloatToStr(value));
}

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string text;
  // Every line, the last included, is followed by CR LF: {"a", "b"} becomes "a\r\nb\r\n".
  for (const std::string& line : lines) text.append(line).append(LineBreak);
  return text;
}

class TDocumentWriter {
public:
  // Holds the project by reference and not as const, because Write stores the external folder into
  // its options.
  explicit TDocumentWriter(TkorFillProject& project) : project_(project) {}

  std::unique_ptr<TlxXMLFile> Write();

private:
  void WriteItem(TkorFillable& item, TlxXMLNode& parent, int sequence);
  void WriteLookups(const TkorFillable& item, TlxXMLNode& itemNode);
  void WriteCSVFile(const TCSVFileDataLookup& lookup, TlxXMLNode& node) const;
  void WriteColumn(const TCustomFillField& field, TlxXMLNode& parent);
  void WriteTextField(const TTextFillField& field, TlxXMLNode& node) const;
  void WriteDateField(const TDateFillField& field, TlxXMLNode& node) const;
  void WriteBlobField(const TBlobFillField& field, TlxXMLNode& node) const;
  void WriteTextBLOBField(const TTextBLOBFillField& field, TlxXMLNode& node) const;
  // The value must fit the 32 bits the document has always held it in.
  static std::int32_t Checked32(std::int64_t value, const TCustomFillField& field, std::string_view setting);

  TkorFillProject& project_;
};

std::unique_ptr<TlxXMLFile> TDocumentWriter::Write() {
  // The folder goes into the options before they are written so the document carries it; an empty
  // folder removes the option, and a differing one marks the project as changed.
  project_.Options.SetText(EXTERNAL_FOLDER, project_.ExternalFolder);

  auto document = std::make_unique<TlxXMLFile>();
  TlxXMLNode& root = document->AddNode(std::string(RootName));
  root.AddAttribute("FILETYPE", std::string(ProjectFileType));
  root.AddIntegerAttribute("DATA_TARGET", project_.GetDataTarget());
  root.AddTextNode("DESC", project_.Description);
  TlxXMLNode& options = AtLevel(root.AddNode("OPTIONS"), 1);
  // Each option becomes one attribute, in the order the entries were first written.
  for (const auto& [name, value] : project_.Options.Entries()) options.AddAttribute(name, value);

  // Both containers are written even when empty; the reader requires TABLE_PROJECTS and accepts a
  // missing SQL_PROJECTS.
  TlxXMLNode& tables = AtLevel(root.AddNode("TABLE_PROJECTS"), 1);
  TlxXMLNode& commands = AtLevel(root.AddNode("SQL_PROJECTS"), 1);
  // One count runs over tables and commands together and starts at 1, so SortItems on loading sees
  // a single numbering.
  int sequence = 0;
  for (const auto& item : project_.Items()) {
    // An item with neither fill types nor lookups is left out, so on loading it keeps whatever
    // Sequence it has.
    if (!item->HasFillTypes() && item->Lookups().empty()) continue;
    bool command = AsStatement(*item) != nullptr;
    WriteItem(*item, command ? commands : tables, ++sequence);
  }
  return document;
}

void TDocumentWriter::WriteItem(TkorFillable& item, TlxXMLNode& parent, int sequence) {
  TkorFillableSQLCommand* command = AsStatement(item);
  TkorFillableRelation* relation = AsTable(item);
  const std::uint8_t mode = item.GetFillMode();
  // An unknown mode throws before any node is added; the two messages tell a command from a table.
  if (mode > fmAllFromLookup)
    throw EKORProjectDocument(command ? "Fill mode no handled in Project.SaveToStream (1)"
                                      : "Fill mode no handled in Project.SaveToStream (2)");

  TlxXMLNode& node = AtLevel(parent.AddNode(command ? "SQL_PROJECT" : "TABLE_PROJECT"), 2);
  node.AddAttribute("NAME", item.Name);
  node.AddIntegerAttribute("SEQUENCE", sequence);
  node.AddIntegerAttribute("FILLMODE", mode);
  node.AddIntegerAttribute("ROWS", item.Rows);
  // The events are left out when empty, and the reader falls back to "".
  node.AddStringAttributeIfNotDefault("EVENT_BEFORE", item.EventBefore, "");
  node.AddStringAttributeIfNotDefault("EVENT_AFTER", item.EventAfter, "");
  // ROWS_TO and the rows distribution matter only for these two modes, and the reader reads them
  // only for these.
  if (mode == fmRandomRows || mode == fmForEachMaster) {
    node.AddIntegerAttribute("ROWS_TO", item.RowsTo);
    node.AddStringAttributeIfNotDefault("ROWS_DISTRIBUTION", item.RowsDistribution.Text(), "");
  }
  if (mode == fmForEachMaster) {
    node.AddAttribute("MASTER_OBJECT", item.MasterObject);
    node.AddIntegerAttribute("MASTER_OBJECT_TYPE", item.MasterObjectType);
  }
  if (mode == fmAllFromLookup) node.AddAttribute("ALL_FROM_LOOKUP_NAME", item.AllFromLookupName);
  // Always written, because the reader requires PER_TRANSACTION and ROWS.
  node.AddIntegerAttribute("PER_TRANSACTION", item.RowsPerTransaction);
  if (command) {
    // Only commands carry their statement; CreateSQLCommand requires SQL_STATEMENT for a command
    // it has to create.
    node.AddAttribute("SQL_STATEMENT", command->Statement);
    node.AddAttribute("CLEAR_TABLE", command->ClearTable);
  }
  // Only the exception is written: no DONT_FILL means the item is filled.
  if (!item.Fill) node.AddAttribute("DONT_FILL", "1");
  if (relation) {
    // The reader requires all three attributes on every relation entry.
    node.AddBooleanAttribute("DISABLE_INDICES", relation->DisableIndices);
    node.AddBooleanAttribute("DISABLE_TRIGGERS", relation->DisableTriggers);
    node.AddBooleanAttribute("EMPTY_TABLE", relation->EmptyTable);
  }

  if (!item.Lookups().empty()) WriteLookups(item, node);
  if (command) {
    // Both elements are written every time, each with one SQL child, and the reader takes the
    // STATEMENT of the first child only.
    for (auto [element, statement] : {std::pair{"SQLBEFORE", &command->SQLBefore}, {"SQLAFTER", &command->SQLAfter}}) {
      TlxXMLNode& sql = AtLevel(AtLevel(node.AddNode(element), 3).AddNode("SQL"), 4);
      sql.AddAttribute("STATEMENT", *statement);
      sql.AddAttribute("SEQUENCE", "1");
    }
    // Always written, even without parameters, because CreateSQLCommand requires PARAMS.
    TlxXMLNode& params = AtLevel(node.AddNode("PARAMS"), 3);
    for (int i = 0; i < command->ParamCount(); ++i) {
      TlxXMLNode& param = AtLevel(params.AddNode("PARAM"), 4);
      param.AddAttribute("NAME", command->GetParam(i).Name);
      param.AddIntegerAttribute("DATATYPE", command->GetParam(i).DataType);
    }
  }
  // COLUMNS is always present; only fields with a fill type go into it.
  TlxXMLNode& columns = AtLevel(node.AddNode("COLUMNS"), 3);
  // Fields never built hold no settings, and building them would ask the schema.
  if (item.FieldsBuilt())
    for (const auto& field : item.GetFields())
      if (field->GetFillType() != fltNothing) WriteColumn(*field, columns);
}

void TDocumentWriter::WriteLookups(const TkorFillable& item, TlxXMLNode& itemNode) {
  TlxXMLNode& lookups = AddNodeOneBelow(itemNode, "LOOKUPS");
  // The registered database a statement's rows come from; none for the target database.
  auto writeDatabase = [](const TSQLResultDataLookup& result, TlxXMLNode& node) {
    // An empty ID or the null GUID writes no DBGID, which means the target database.
    if (result.DatabaseID.empty()) return;
    TGUID id = StringToGUID(result.DatabaseID);
    if (!IsNullGUID(id)) node.AddGUIDAttribute("DBGID", id);
  };
  for (const auto& lookup : item.Lookups()) {
    TlxXMLNode& node = AddNodeOneBelow(lookups, "LOOKUP");
    node.AddAttribute("NAME", lookup->GetName());
    node.AddAttribute("TYPE", LookupTypeKey(lookup->GetLookupType()));
    node.AddIntegerAttribute("ITEM_GRAB_MODE", lookup->GetMode);
    // The wrap flag is written only for sequential grabbing, as the reader reads it only then.
    if (lookup->GetMode == igmSequential) node.AddBooleanAttribute("ITEM_GRAB_WRAP", lookup->Wrap);
    // std::as_const makes the visit pick the const overloads below.
    VisitLookup(
        std::as_const(*lookup),
        TOverloaded{[&](const TCSVFileDataLookup& csv) { WriteCSVFile(csv, node); },
                    [&](const TDatabaseRelationDataLookup& relation) {
                      node.AddAttribute("TABLE", relation.RelationName);
                      node.AddStringAttributeIfNotDefault("WHERE", relation.Where, "");
                      writeDatabase(relation, node);
                      // ORDERBY is written only when there are columns to order by.
                      if (relation.OrderBy.empty()) return;
                      TlxXMLNode& orderBy = AddNodeOneBelow(node, "ORDERBY");
                      for (const std::string& column : relation.OrderBy)
                        AddNodeOneBelow(orderBy, "COL").AddAttribute("NAME", column);
                    },
                    [&](const TSQLStatementDataLookup& statement) {
                      node.AddAttribute("SQLSTATEMENT", statement.SQLText);
                      writeDatabase(statement, node);
                    },
                    [](const TCustomDataLookup&) {
                      // A lookup kind without a writer stops the whole save with this error.
                      throw EKORProjectDocument("Unhandled lookup type in TFillProject.SaveToStream.SaveLookups");
                    }});
    // Always written, because ReadLookup requires COLUMNS.
    TlxXMLNode& columns = AddNodeOneBelow(node, "COLUMNS");
    for (const std::string& column : lookup->Columns.Lines())
      AddNodeOneBelow(columns, "COLUMN").AddAttribute("NAME", column);
  }
}

void TDocumentWriter::WriteCSVFile(const TCSVFileDataLookup& lookup, TlxXMLNode& node) const {
  // A file right inside the external folder is stored by its bare name, and a bare name lies
  // there. The folder is compared without its trailing delimiter, so a folder written without
  // one works too.
  std::string fileName = lookup.FileName;
  std::string filePath = ExtractFilePath(fileName);
  // The comparison is case-blind on every system; a file in any other folder keeps its full name
  // and gets no IN_BASEFLDR.
  bool inBaseFolder = filePath.empty() || SameText(ExcludeTrailingPathDelimiter(filePath),
                                                   ExcludeTrailingPathDelimiter(project_.ExternalFolder));
  if (inBaseFolder) {
    fileName.erase(0, filePath.size());
    node.AddAttribute("IN_BASEFLDR", "1");
  }
  node.AddAttribute("FILE", fileName);
  // Written every time, even when empty; the reader falls back to the lookup's own values only
  // when an attribute is missing.
  node.AddAttribute("FILE_ENCODING", lookup.Encoding);
  node.AddAttribute("COLDELIM", lookup.Delimiter);
  node.AddAttribute("TXTDELIM", lookup.QuoteChar);
  node.AddAttribute("NULLSTR", lookup.NullString);
  node.AddBooleanAttribute("SKIPHEADER", lookup.SkipHeader);
}

void TDocumentWriter::WriteColumn(const TCustomFillField& field, TlxXMLNode& parent) {
  TlxXMLNode& node = AtLevel(parent.AddNode("COLUMN"), 4);
  const TFillType fillType = field.GetFillType();
  node.AddAttribute("NAME", field.GetName());
  // Stored as a number; the reader accepts 0 up to fltBasedOnBinaryColumn.
  node.AddIntegerAttribute("FILL_TYPE", fillType);
  if (fillType == fltReferentialLink) {
    node.AddAttribute("REF_TAB", field.RefTable);
    node.AddAttribute("REF_COL", field.RefColumn);
    node.AddStringAttributeIfNotDefault("REF_COL_NOTSAME", field.RefNotSame, "");
    node.AddStringAttributeIfNotDefault("REF_WHERE", field.RefWhere, "");
    // REF_LATER and its settings are written only when enabled; the reader treats a missing
    // REF_LATER as off.
    if (field.Later.Enabled) {
      node.AddIntegerAttribute("REF_LATER", 1);
      node.AddIntegerAttribute("REF_LATER_NULL_PERC", field.Later.NullPercentage);
      node.AddIntegerAttribute("REF_LATER_CHILDREN", field.Later.Children);
      node.AddIntegerAttribute("REF_LATER_DEPTH", field.Later.Depth);
      node.AddBooleanAttribute("REF_LATER_ONCE", field.Later.Once);
    }
  }
  // Values from the master share the REF_COL attribute with referential links.
  if (fillType == fltValueFromMaster) node.AddAttribute("REF_COL", field.RefColumn);
  if (fillType == fltCopyColumn) node.AddAttribute("COPY_COLUMN", field.CopyColumn);
  if (fillType == fltValueFromLookup) {
    node.AddAttribute("LOOKUP", field.LookupName);
    node.AddAttribute("LOOKUP_COL", field.LookupColumn);
  }
  if (fillType == fltStoredRoutine) {
    node.AddAttribute("ROUTINE", field.RoutineName);
    node.AddAttribute("RES_PARAM", field.RoutineResultParam);
  }
  if (fillType == fltBasedOnColumn || fillType == fltBasedOnBinaryColumn)
    node.AddAttribute("BASE_ON_COLUMN", field.BasedOnColumn);
  // The BLOB attribute is written only for the binary kind; the reader keeps the field's value
  // when it is missing.
  if (fillType == fltBasedOnBinaryColumn) node.AddIntegerAttribute("BLOB_ATTR", field.BLOBAttribute);
  if (IsItemFillType(fillType)) {
    node.AddIntegerAttribute("ITEM_GRAB_MODE", field.ItemGetMode);
    if (field.ItemGetMode == igmSequential) node.AddBooleanAttribute("ITEM_GRAB_WRAP", field.ItemWrap);
  }
  // NULL_PERC goes only with INCLUDE_NULLS, and the reader requires it whenever INCLUDE_NULLS is
  // present.
  if (field.IncludeNulls) {
    node.AddIntegerAttribute("INCLUDE_NULLS", 1);
    node.AddIntegerAttribute("NULL_PERC", field.NullPercentage);
  }
  if (!field.Values.empty()) {
    // A copy is rewritten, so the field keeps its full paths; the reader turns the relative lines
    // back through GetFullPath.
    std::vector<std::string> lines = field.Values;
    if (IsBLOBField(field))
      for (std::string& line : lines) line = project_.MakeRelativePath(line);
    node.AddAttribute("LIST_VALUES", JoinedLines(lines));
  }
  node.AddStringAttributeIfNotDefault("PRESETID", field.PresetID, "");
  node.AddStringAttributeIfNotDefault("DISTRIBUTION", field.Distribution.Text(), "");

  // The per-master reset only counts while the item runs for each master row.
  const char* reset = field.GetResetForEachMaster() ? "1" : "0";
  // The float case writes the reset flag only when ResetForEachMaster is set, while integer and
  // boolean fields always carry it.
  VisitField(field, TOverloaded{
                        [&](const TTextFillField& text) { WriteTextField(text, node); },
                        [&](const TGUIDFillField& guid) {
                          node.AddStringAttributeIfNotDefault("STATIC_VALUE", guid.FixedValue, "");
                        },
                        [&](const TFloatFillField& number) {
                          // Float values go out as double through FloatToStr; the reader accepts
                          // "." or "," as the decimal separator.
                          AddFloatAttribute(node, "STATIC_VALUE", static_cast<double>(number.FixedValue));
                          AddFloatAttribute(node, "RAN_FROM", static_cast<double>(number.RandomFrom));
                          AddFloatAttribute(node, "RAN_TO", static_cast<double>(number.RandomTo));
                          AddFloatAttribute(node, "ROUND_TO", static_cast<double>(number.RoundTo));
                          node.AddStringAttributeIfNotDefault("GEN_NAME", number.GeneratorName, "");
                          node.AddBooleanAttribute("TRUNCATE", number.Truncate);
                          // Left out at 0, which the reader uses as its fallback.
                          if (number.SpecialPercentage != 0)
                            node.AddIntegerAttribute("SPECIAL_PERC", number.SpecialPercentage);
                          if (number.ResetForEachMaster) node.AddAttribute("RESET_FOR_EACH_MASTER", reset);
                        },
                        [&](const TIntegerFillField& integer) {
                          // Integers are written as decimal text that may exceed 64 bits;
                          // TElement::Int128 reads them back.
                          node.AddAttribute("STATIC_VALUE", Int128ToStr(integer.FixedValue));
                          node.AddAttribute("RAN_FROM", Int128ToStr(integer.RandomFrom));
                          node.AddAttribute("RAN_TO", Int128ToStr(integer.RandomTo));
                          node.AddAttribute("ROUND_TO", Int128ToStr(integer.RoundTo));
                          node.AddStringAttributeIfNotDefault("GEN_NAME", integer.GeneratorName, "");
                          node.AddAttribute("RESET_FOR_EACH_MASTER", reset);
                        },
                        [&](const TDateFillField& date) { WriteDateField(date, node); },
                        [&](const TBlobFillField& blob) { WriteBlobField(blob, node); },
                        [&](const TTextBLOBFillField& blob) {
                          WriteBlobField(blob, node);
                          WriteTextBLOBField(blob, node);
                        },
                        [&](const TBooleanFillField& boolean) {
                          node.AddBooleanAttribute("STATIC_VALUE", boolean.FixedValue);
                          node.AddAttribute("RESET_FOR_EACH_MASTER", reset);
                        },
                        [](const TCustomFillField&) {},
                    });

  if (fillType == fltReferentialLink && !field.RefOrderBy.empty()) {
    TlxXMLNode& columns = AddNodeOneBelow(node, "REF_ORDERBY_COLS");
    for (const std::string& column : field.RefOrderBy)
      AddNodeOneBelow(columns, "REF_ORDERBY_COL").AddAttribute("COLUMN", column);
  }
  if (fillType == fltStoredRoutine && !field.RoutineInputs.empty()) {
    TlxXMLNode& inputs = node.AddNode("IN_PARAMS");
    for (std::size_t i = 0; i < field.RoutineInputs.size(); ++i) {
      const std::string& entry = field.RoutineInputs[i];
      std::size_t equals = entry.find('=');
      // Children are named IN_PARAM0, IN_PARAM1 and so on; the reader takes the children in order
      // and ignores their names.
      TlxXMLNode& input = inputs.AddNode("IN_PARAM" + IntToStr(static_cast<std::int64_t>(i)));
      input.AddAttribute("NAME", entry.substr(0, equals));
      // An entry without "=" is written with the whole text as NAME and an empty VALUE.
      input.AddAttribute("VALUE", equals == std::string::npos ? std::string() : entry.substr(equals + 1));
    }
  }
}

void TDocumentWriter::WriteTextField(const TTextFillField& field, TlxXMLNode& node) const {
  const TFillType fillType = field.GetFillType();
  // One attribute holds the macro or the fixed text, chosen by the text kind. A fixed text
  // over the macro kind of random values chosen before would be written as the macro and
  // lost: the kind goes as none then, and the fixed text is what is stored.
  const bool fixedOverMacro = fillType == fltFixedValue && field.StringFillType == sftMacro;
  const TStringFillType kind = fixedOverMacro ? sftNothing : field.StringFillType;
  // The reader picks Macro or FixedValue by STR_FILL_TYPE, so the kind written here must match the
  // text written.
  node.AddAttribute("STATIC_VALUE", kind == sftMacro ? field.Macro : field.FixedValue);
  // Left out at 0, the reader's fallback.
  node.AddIntegerAttributeIfNotDefault("DATAID", field.DataLibraryID, 0);
  node.AddIntegerAttribute("STR_FILL_TYPE", kind);
  node.AddIntegerAttribute("CASECONV", field.CaseConversion);
  if (fillType == fltValuesFromList || fillType == fltIncreasingValues)
    node.AddAttribute("RESET_FOR_EACH_MASTER", field.GetResetForEachMaster() ? "1" : "0");
  if (fillType == fltIncreasingValues) {
    // Increasing values reuse RAN_FROM and RAN_TO for start and step; a start such as 3000000000
    // does not fit 32 bits and throws rather than being written.
    node.AddIntegerAttribute("RAN_FROM", Checked32(field.IncStart, field, "increasing-values start"));
    node.AddIntegerAttribute("RAN_TO", Checked32(field.IncStep, field, "increasing-values step"));
    // LZ is written only when set; the reader only ever turns LeadingZeros on.
    if (field.LeadingZeros) node.AddAttribute("LZ", "1");
    if (field.Digits > 0) node.AddIntegerAttribute("DIGITS", Checked32(field.Digits, field, "digit count"));
  } else {
    node.AddIntegerAttribute("RAN_FROM", field.LengthFrom);
    node.AddIntegerAttribute("RAN_TO", field.LengthTo);
  }
  // The file name is stored relative to the external folder when it lies inside it.
  if (!field.FileName.empty()) node.AddAttribute("FILENAME", project_.MakeRelativePath(field.FileName));
  // The names a person's part follows; an e-mail's have their older name.
  if (!field.NameColumns.empty())
    node.AddAttribute(kind == sftPersons ? "PERSON_OF" : "MAIL_NAMES", JoinStrings(field.NameColumns, ","));
  if (!field.Locale.empty()) node.AddAttribute("LOCALE", field.Locale);
  if (kind == sftPlaces) {
    node.AddIntegerAttribute("PLACE_PART", field.PlacePart);
    if (!field.PlaceOfColumn.empty()) node.AddAttribute("PLACE_OF", field.PlaceOfColumn);
  }
  if (kind == sftPersons) node.AddIntegerAttribute("PERSON_PART", field.PersonPart);
  if (!field.Pattern.empty()) node.AddAttribute("PATTERN", field.Pattern);
  if (!field.GenderWords.empty()) node.AddAttribute("GENDER_WORDS", JoinStrings(field.GenderWords, ","));
  if (field.UniqueValues) node.AddIntegerAttribute("UNIQUE_VALUES", 1);
}

void TDocumentWriter::WriteDateField(const TDateFillField& field, TlxXMLNode& node) const {
  const TFillType fillType = field.GetFillType();
  // All six date and time values are written for every fill type, so a change of type keeps them.
  AddFloatAttribute(node, "STATIC_VALUE", field.FixedDate);
  AddFloatAttribute(node, "STATIC_VALUE2", field.FixedTime);
  AddFloatAttribute(node, "RAN_FROM", field.DateFrom);
  AddFloatAttribute(node, "RAN_TO", field.DateTo);
  AddFloatAttribute(node, "RAN_FROM2", field.TimeFrom);
  AddFloatAttribute(node, "RAN_TO2", field.TimeTo);
  // Written only for random values; the reader keeps the field's values when they are missing.
  if (fillType == fltRandomValues) {
    node.AddBooleanAttribute("USE_FIXED_TIME", field.UseFixedTime);
    node.AddBooleanAttribute("TIME_SEPARATE", field.TimeSeparate);
  }
  // The six steps are written for increasing values and for values based on a column, in the order
  // seconds to years.
  if (fillType == fltIncreasingValues || fillType == fltBasedOnColumn)
    for (std::size_t i = 0; i < IncKeys.size(); ++i) node.AddIntegerAttribute(std::string(IncKeys[i]), field.Inc[i]);
  if (fillType == fltIncreasingValues) node.AddIntegerAttribute("INC_START_AT", field.IncStartAtVariable);
  // VAR_VALUE goes with a start at a variable (INC_START_AT 1) or with a variable value.
  if ((fillType == fltIncreasingValues && field.IncStartAtVariable == 1) || fillType == fltVariableValue)
    node.AddIntegerAttribute("VAR_VALUE", field.VariableValue);
  if (fillType == fltBasedOnColumn)
    for (std::size_t i = 0; i < IncMaxKeys.size(); ++i)
      node.AddIntegerAttribute(std::string(IncMaxKeys[i]), field.IncMax[i]);
  if (!field.TimeZones.empty()) node.AddAttribute("TIME_ZONES", JoinStrings(field.TimeZones, ","));
}

void TDocumentWriter::WriteBlobField(const TBlobFillField& field, TlxXMLNode& node) const {
  // The full names are made relative on writing; the reader stores FILENAME and DIR as written.
  if (!field.FileName.empty()) node.AddAttribute("FILENAME", project_.MakeRelativePath(field.GetFullFileName()));
  if (!field.Folder.empty()) node.AddAttribute("DIR", project_.MakeRelativePath(field.GetFullFolder()));
  node.AddStringAttributeIfNotDefault("FILEFILTER", field.FileFilter, "");
  // Left out at 0, the reader's fallback.
  node.AddIntegerAttributeIfNotDefault("MAXFILES", field.MaxFiles, 0);
}

void TDocumentWriter::WriteTextBLOBField(const TTextBLOBFillField& field, TlxXMLNode& node) const {
  node.AddStringAttributeIfNotDefault("STATIC_VALUE", field.FixedText, "");
  node.AddIntegerAttribute("ADD_FILL_TYPE", field.TextFillType);
  node.AddStringAttributeIfNotDefault("PREFIX", field.Prefix, "");
  node.AddStringAttributeIfNotDefault("SUFFIX", field.Suffix, "");
  // Paragraph settings matter only for multiple paragraphs; the reader reads them in every case,
  // with 0 and "" as fallbacks.
  if (field.TextFillType != tbfMultipleParagraphs) return;
  node.AddIntegerAttributeIfNotDefault("RAN_FROM", field.ParagraphsFrom, 0);
  node.AddIntegerAttributeIfNotDefault("RAN_TO", field.ParagraphsTo, 0);
  node.AddStringAttributeIfNotDefault("PARA_PREFIX", field.ParagraphPrefix, "");
  node.AddStringAttributeIfNotDefault("PARA_SUFFIX", field.ParagraphSuffix, "");
}

std::int32_t TDocumentWriter::Checked32(std::int64_t value, const TCustomFillField& field, std::string_view setting) {
  // Example: a value of -2147483649 throws, naming the setting and the column, instead of being
  // cut to 32 bits.
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    throw EKORProjectDocument(Format("Range check error: the %s of column \"%s\" (%d) does not fit 32 bits.", setting,
                                     field.GetName(), value));
  return static_cast<std::int32_t>(value);
}

// ---- reading

std::string LineOf(const TlxXMLNode& node) {
  return node.SourceLine > 0 ? Format(" (line %d)", node.SourceLine) : std::string();
}

// An optional sign and decimal digits: an integer, if perhaps too large for 64 bits.
bool IsDecimalInteger(std::string_view text) {
  // A lone sign or an empty text is no integer; "99999999999999999999" is, which lets Integer tell
  // an overflow, read as 0, from text that fails.
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// One element's attributes: required ones raise when missing, optional ones fall back to
// the value given; every failure names the attribute, the element and its line.
class TElement {
public:
  // Only a reference is kept, so the node must outlive the element.
  explicit TElement(const TlxXMLNode& node) : node_(node) {}

  const TlxXMLNode& Node() const { return node_; }
  bool Has(std::string_view name) const { return node_.FindAttribute(name) != nullptr; }

  [[noreturn]] void Fail(const std::string& message) const { throw EKORProjectDocument(message + LineOf(node_)); }

  std::string String(std::string_view name) const { return Required(name).Value; }
  // A present but empty attribute gives "", not the fallback.
  std::string String(std::string_view name, std::string_view fallback) const {
    const TlxXMLAttribute* attribute = node_.FindAttribute(name);
    return attribute ? attribute->Value : std::string(fallback);
  }
  // Comma-separated items, each trimmed; none for a missing or blank attribute.
  std::vector<std::string> List(std::string_view name) const {
    std::vector<std::string> items;
    // " a, b ,c" gives {"a", "b", "c"}; a text of blanks gives no items at all.
    if (std::string text = String(name, ""); !Trim(text).empty())
      for (const std::string& item : SplitString(text, ',')) items.push_back(Trim(item));
    return items;
  }
  // Required and narrow: a value outside 32 bits reads as 0, as Integer describes.
  std::int32_t Int32(std::string_view name) const { return static_cast<std::int32_t>(Integer(Required(name), false)); }
  std::int32_t Int32(std::string_view name, std::int32_t fallback) const {
    const TlxXMLAttribute* attribute = node_.FindAttribute(name);
    return attribute ? static_cast<std::int32_t>(Integer(*attribute, false)) : fallback;
  }
  // Wide: any value that fits 64 bits is kept.
  std::int64_t Int64(std::string_view name, std::int64_t fallback) const {
    const TlxXMLAttribute* attribute = node_.FindAttribute(name);
    return attribute ? Integer(*attribute, true) : fallback;
  }
  // Uniform when absent.
  TDistribution Shape(std::string_view name) const {
    const TlxXMLAttribute* attribute = node_.FindAttribute(name);
    if (!attribute) return {};
    try {
      return TDistribution::Parse(attribute->Value);
    } catch (const EConvertError& e) {
      throw EConvertError(Format("Attribute \"%s\" of node \"%s\": %s", attribute->Name, node_.Name, e.what()) +
                          LineOf(node_));
    }
  }
  // 0 when absent; a number beyond 128 bits reads as 0, as one beyond 64 bits once did.
  __int128 Int128(std::string_view name) const {
    const TlxXMLAttribute* attribute = node_.FindAttribute(name);
    if (!attribute) return 0;
    std::int64_t narrow = 0;
    __int128 value = 0;
    // A value that fits 64 bits is taken first, then one that fits 128 bits; what is left goes to
    // Integer, which gives 0 for a decimal text that is too long and fails on anything else.
    if (TryStrToInt64(attribute->Value, narrow)) return narrow;  // hex as well, as ever
    if (TryStrToInt128(attribute->Value, value)) return value;
    return Integer(*attribute, true);
  }
  // "0" and "1", otherwise "true" in any case.
  bool Flag(std::string_view name, bool fallback) const {
    const TlxXMLAttribute* attribute = node_.FindAttribute(name);
    // A missing attribute gives the fallback, so callers pass the field's current value to keep
    // it.
    return attribute ? attribute->AsBoolean() : fallback;
  }
  // Days since 30 December 1899 for dates.
  double Float(std::string_view name, double fallback) const {
    const TlxXMLAttribute* attribute = node_.FindAttribute(name);
    // A missing attribute gives the fallback, often the field's current value.
    return attribute ? FloatValue(*attribute) : fallback;
  }
  template <class E>
  E Enum(std::string_view name, E last) const {
    // The value must lie between 0 and last; a decimal text too large for 64 bits reads as 0, the
    // first enumerator.
    return EnumValue(Required(name), last);
  }
  template <class E>
  E Enum(std::string_view name, E fallback, E last) const {
    const TlxXMLAttribute* attribute = node_.FindAttribute(name);
    return attribute ? EnumValue(*attribute, last) : fallback;
  }
  // The braced upper-case form.
  std::string GUID(std::string_view name) const {
    const TlxXMLAttribute& attribute = Required(name);
    TGUID guid;
    // Text that is no GUID fails with EConvertError; a valid one is rewritten in the braced
    // upper-case form.
    if (!TryStringToGUID(attribute.Value, guid)) Malformed(attribute, "GUID");
    return GUIDToString(guid);
  }
  const TlxXMLNode& Child(std::string_view name) const {
    if (const TlxXMLNode* child = node_.FindNode(name)) return *child;
    // A missing child raises EKORProjectDocument with the line, through Fail.
    Fail(Format("Element \"%s\" not found in node \"%s\".", name, node_.Name));
  }

private:
  const TlxXMLAttribute& Required(std::string_view name) const {
    if (const TlxXMLAttribute* attribute = node_.FindAttribute(name)) return *attribute;
    // A missing required attribute raises ElxXMLAttributeNotFoundException rather than
    // EKORProjectDocument.
    throw ElxXMLAttributeNotFoundException(Format("Attribute \"%s\" not found in node \"%s\".", name, node_.Name) +
                                           LineOf(node_));
  }
  [[noreturn]] void Malformed(const TlxXMLAttribute& attribute, std::string_view what) const {
    throw EConvertError(Format("Attribute \"%s\" of node \"%s\" is not a valid %s: \"%s\"", attribute.Name,
                               node_.Name, what, attribute.Value) +
                        LineOf(node_));
  }
  // A number outside the range reads as 0, as it always has (ROWS above 2147483647 does);
  // a text that is no integer fails.
  std::int64_t Integer(const TlxXMLAttribute& attribute, bool wide) const {
    std::int64_t value = 0;
    // Examples: ROWS "3000000000" fits 64 bits but not 32 and reads as 0; "99999999999999999999"
    // fits neither and reads as 0; "12x" fails as no integer.
    if (TryStrToInt64(attribute.Value, value)) {
      bool fits = wide || (value >= std::numeric_limits<std::int32_t>::min() &&
                           value <= std::numeric_limits<std::int32_t>::max());
      return fits ? value : 0;
    }
    if (IsDecimalInteger(attribute.Value)) return 0;
    Malformed(attribute, "integer");
  }
  // "." as written; "," as documents from a decimal-comma locale carry it.
  double FloatValue(const TlxXMLAttribute& attribute) const {
    double value = 0;
    // "." is tried first, then ",", so "1,5" reads as 1.5; infinities and NaN fail like text that
    // is no number.
    if ((TryStrToFloat(attribute.Value, value, '.') || TryStrToFloat(attribute.Value, value, ',')) &&
        std::isfinite(value))
      return value;
    Malformed(attribute, "number");
  }
  template <class E>
  E EnumValue(const TlxXMLAttribute& attribute, E last) const {
    std::int64_t value = Integer(attribute, true);
    // Read wide so that large numbers fail the range check instead of turning into 0 first.
    if (value < 0 || value > static_cast<std::int64_t>(last))
      throw EConvertError(Format("Attribute \"%s\" of node \"%s\" is not a value from 0 to %d: \"%s\"",
                                 attribute.Name, node_.Name, static_cast<int>(last), attribute.Value) +
                          LineOf(node_));
    return static_cast<E>(value);
  }

  const TlxXMLNode& node_;
};

class TDocumentReader {
public:
  // With merge set, columns whose field already has a fill type are left untouched; every other
  // setting is read in either case.
  TDocumentReader(TkorFillProject& project, bool merge) : project_(project), merge_(merge) {}

  void Read(const TlxXMLNode& root);
  // Table and procedure entries of the document that name no item of the project.
  const std::vector<std::string>& MissingItems() const { return missingItems_; }

private:
  void ReadOptions(const TlxXMLNode& root);
  void ReadTableEntry(TElement entry);
  void ReadSQLEntry(TElement entry);
  std::unique_ptr<TkorFillableSQLCommand> CreateSQLCommand(TElement entry);
  void ReadFill(TElement entry, TkorFillable& item) const;
  void ReadRows(TElement entry, TkorFillable& item) const;
  void ReadFillMode(TElement entry, TkorFillable& item) const;
  void ReadLookups(TElement entry, TkorFillable& item) const;
  std::unique_ptr<TCustomDataLookup> ReadLookup(TElement element, TkorFillable& item) const;
  void ReadColumns(TElement entry, TkorFillable& item) const;
  void ReadColumn(TElement column, TCustomFillField& field) const;
  void ReadTextField(TElement column, TTextFillField& field) const;
  void ReadDateField(TElement column, TDateFillField& field) const;
  void ReadBlobField(TElement column, TBlobFillField& field) const;
  void ReadTextBLOBField(TElement column, TTextBLOBFillField& field) const;
  TkorFillable* FindTableItem(const std::string& name) const;
  void SortItems();

  TkorFillProject& project_;
  bool merge_;
  // Names of table entries with no matching item; the caller gets them from LoadProjectDocument.
  std::vector<std::string> missingItems_;
};

void TDocumentReader::Read(const TlxXMLNode& root) {
  TElement element(root);
  const auto current = static_cast<TDataTarget>(project_.GetDataTarget());
  // A missing DATA_TARGET keeps the current target, and values above tgtYAMLFiles fail.
  const TDataTarget target = element.Enum("DATA_TARGET", current, tgtYAMLFiles);
  // SetDataTarget is called only for a different target, so its writer assertion is reached only
  // then.
  if (target != project_.GetDataTarget()) project_.SetDataTarget(target);
  // A missing DESC leaves the description as it was.
  if (const TlxXMLNode* description = root.FindNode("DESC")) project_.Description = description->Text;
  // Options come before the entries, so the external folder is known while entries are read.
  ReadOptions(root);

  // TABLE_PROJECTS is required; a missing one fails with the root's line.
  const TlxXMLNode& tables = element.Child("TABLE_PROJECTS");
  for (std::size_t i = 0; i < tables.NodeCount(); ++i) ReadTableEntry(TElement(tables.Nodes(i)));
  if (const TlxXMLNode* commands = root.FindNode("SQL_PROJECTS"))
    for (std::size_t i = 0; i < commands->NodeCount(); ++i) ReadSQLEntry(TElement(commands->Nodes(i)));
  // Sorting waits until every entry has set its item's Sequence.
  SortItems();
}

void TDocumentReader::ReadOptions(const TlxXMLNode& root) {
  if (const TlxXMLNode* options = root.FindNode("OPTIONS"))
    for (std::size_t i = 0; i < options->AttributeCount(); ++i)
      project_.Options.SetText(options->Attributes(i).Name, options->Attributes(i).Value);
  project_.ExternalFolder = project_.Options.GetText(EXTERNAL_FOLDER);
  // Both folders come from the option, so both are empty when the document has none.
  project_.LoadedExternalFolder = project_.ExternalFolder;
}

TkorFillable* TDocumentReader::FindTableItem(const std::string& name) const {
  // Relations and procedures count as table items; only SQL commands do not.
  auto isTableItem = [](TkorFillable& item) { return AsStatement(item) == nullptr; };
  // An exact (case-blind) name wins over the owner-qualified pass, so "T" picks item "T" before
  // "OWNER.T".
  for (const auto& item : project_.Items())
    if (isTableItem(*item) && SameText(item->Name, name)) return item.get();
  // A document of a table T also fits the table OWNER.T.
  for (const auto& item : project_.Items()) {
    std::size_t period = item->Name.find('.');
    // Only the text after the first period is compared: "A.B.T" matches "B.T" but not "T".
    if (isTableItem(*item) && period != std::string::npos && SameText(item->Name.substr(period + 1), name))
      return item.get();
  }
  return nullptr;
}

void TDocumentReader::ReadTableEntry(TElement entry) {
  TkorFillable* item = FindTableItem(entry.String("NAME"));
  if (!item) {
    missingItems_.push_back(entry.String("NAME"));
    return;
  }
  // SEQUENCE is required for every entry the project has an item for.
  item->Sequence = entry.Int32("SEQUENCE");
  ReadFill(entry, *item);
  if (TkorFillableRelation* relation = AsTable(*item)) {
    // Required for relation items; any non-zero number turns the setting on.
    relation->DisableIndices = entry.Int32("DISABLE_INDICES") != 0;
    relation->DisableTriggers = entry.Int32("DISABLE_TRIGGERS") != 0;
    relation->EmptyTable = entry.Int32("EMPTY_TABLE") != 0;
  }
  ReadRows(entry, *item);
  // A missing event clears the item's event rather than keeping it.
  item->EventBefore = entry.String("EVENT_BEFORE", "");
  item->EventAfter = entry.String("EVENT_AFTER", "");
  // The fill mode comes before lookups and columns, and lookups before columns.
  ReadFillMode(entry, *item);
  ReadLookups(entry, *item);
  ReadColumns(entry, *item);
}

void TDocumentReader::ReadSQLEntry(TElement entry) {
  std::string name = entry.String("NAME");
  TkorFillable* item = nullptr;
  for (const auto& candidate : project_.Items())
    if (!item && AsStatement(*candidate) && SameText(candidate->Name, name))
      item = candidate.get();
  // A command not found is built from the entry and appended; a command that exists keeps its own
  // statement, parameters and events.
  if (!item) item = &project_.AddItem(CreateSQLCommand(entry));

  // Commands get the same steps as tables, without the relation flags and events.
  item->Sequence = entry.Int32("SEQUENCE");
  ReadFill(entry, *item);
  ReadRows(entry, *item);
  ReadFillMode(entry, *item);
  ReadLookups(entry, *item);
  ReadColumns(entry, *item);
}

std::unique_ptr<TkorFillableSQLCommand> TDocumentReader::CreateSQLCommand(TElement entry) {
  auto command = std::make_unique<TkorFillableSQLCommand>(project_);
  command->Name = entry.String("NAME");
  command->Statement = entry.String("SQL_STATEMENT");
  command->ClearTable = entry.String("CLEAR_TABLE", "");
  command->EventBefore = entry.String("EVENT_BEFORE", "");
  command->EventAfter = entry.String("EVENT_AFTER", "");
  for (auto [element, statement] : {std::pair{"SQLBEFORE", &command->SQLBefore}, {"SQLAFTER", &command->SQLAfter}})
    if (const TlxXMLNode* sql = entry.Node().FindNode(element); sql && sql->NodeCount() > 0)
      *statement = TElement(sql->Nodes(0)).String("STATEMENT");

  // PARAMS is required, so an entry without it fails here.
  const TlxXMLNode& params = entry.Child("PARAMS");
  command->SetParamCount(static_cast<int>(params.NodeCount()));
  for (std::size_t i = 0; i < params.NodeCount(); ++i) {
    TElement param(params.Nodes(i));
    // Each parameter needs NAME, and DATATYPE from 0 to dtLargeText.
    command->SetParam(static_cast<int>(i), {param.String("NAME"), param.Enum("DATATYPE", dtLargeText)});
  }
  // RebuildFields runs only after all parameters are set.
  command->RebuildFields();
  return command;
}

void TDocumentReader::ReadFill(TElement entry, TkorFillable& item) const {
  // A missing DONT_FILL means the item is filled; "1" means it is not.
  item.Fill = !entry.Flag("DONT_FILL", false);
}

void TDocumentReader::ReadRows(TElement entry, TkorFillable& item) const {
  // Both are required and narrow; a value outside 32 bits reads as 0.
  item.RowsPerTransaction = entry.Int32("PER_TRANSACTION");
  item.Rows = entry.Int32("ROWS");
}

void TDocumentReader::ReadFillMode(TElement entry, TkorFillable& item) const {
  // A missing FILLMODE means fixed rows; values above fmAllFromLookup fail.
  const TItemFillMode mode = entry.Enum("FILLMODE", fmFixedRows, fmAllFromLookup);
  item.SetFillMode(mode);
  if (mode == fmRandomRows || mode == fmForEachMaster) {
    // ROWS_TO is read wide and keeps the item's value when missing.
    item.RowsTo = entry.Int64("ROWS_TO", item.RowsTo);
    // A missing distribution resets the item to uniform.
    item.RowsDistribution = entry.Shape("ROWS_DISTRIBUTION");
  }
  if (mode == fmForEachMaster) {
    item.MasterObject = entry.String("MASTER_OBJECT", "");
    // Defaults to a relation when missing; values above motLookup fail.
    item.MasterObjectType = entry.Enum("MASTER_OBJECT_TYPE", motRelation, motLookup);
  }
  if (mode == fmAllFromLookup) item.AllFromLookupName = entry.String("ALL_FROM_LOOKUP_NAME", "");
}

void TDocumentReader::ReadLookups(TElement entry, TkorFillable& item) const {
  const TlxXMLNode* lookups = entry.Node().FindNode("LOOKUPS");
  if (!lookups) return;
  // Each lookup is read in full before AddLookup gets it, so a failing one is never added.
  for (std::size_t i = 0; i < lookups->NodeCount(); ++i) item.AddLookup(ReadLookup(TElement(lookups->Nodes(i)), item));
}

std::unique_ptr<TCustomDataLookup> TDocumentReader::ReadLookup(TElement element, TkorFillable& item) const {
  std::string typeKey = element.String("TYPE");
  auto type = static_cast<TLookupType>(0);
  while (type <= ltSQLStatement && !SameText(LookupTypeKey(type), typeKey)) type = static_cast<TLookupType>(type + 1);
  // Running past ltSQLStatement means no key matched.
  if (type > ltSQLStatement)
    element.Fail(Format("Unknown lookup type (\"%s\") in project, cannot load this type.", typeKey));

  // The lookup is made with the item as its owner.
  std::unique_ptr<TCustomDataLookup> lookup = CreateDataLookup(type, &item);
  // Without ITEM_GRAB_MODE the lookup keeps the mode it was made with; wrap is read only for
  // sequential grabbing.
  if (element.Has("ITEM_GRAB_MODE")) {
    lookup->GetMode = element.Enum("ITEM_GRAB_MODE", igmUnique);
    if (lookup->GetMode == igmSequential) lookup->Wrap = element.Flag("ITEM_GRAB_WRAP", false);
  }
  auto readDatabase = [&](TSQLResultDataLookup& result) {
    // A stored DBGID is normalised through GUID; without one, DatabaseID stays as the lookup was
    // made.
    if (element.Has("DBGID")) result.DatabaseID = element.GUID("DBGID");
  };
  VisitLookup(*lookup, TOverloaded{[&](TCSVFileDataLookup& csv) {
                                     // FILE is required; the delimiters and the header flag fall
                                     // back to the lookup's own values.
                                     csv.FileName = element.String("FILE");
                                     csv.Encoding = element.String("FILE_ENCODING", "");
                                     csv.Delimiter = element.String("COLDELIM", csv.Delimiter);
                                     csv.QuoteChar = element.String("TXTDELIM", csv.QuoteChar);
                                     csv.NullString = element.String("NULLSTR", csv.NullString);
                                     csv.SkipHeader = element.Flag("SKIPHEADER", csv.SkipHeader);
                                   },
                                   [&](TDatabaseRelationDataLookup& relation) {
                                     // TABLE is required; the WHERE text defaults to "".
                                     relation.RelationName = element.String("TABLE");
                                     relation.Where = element.String("WHERE", "");
                                     if (const TlxXMLNode* orderBy = element.Node().FindNode("ORDERBY"))
                                       for (std::size_t i = 0; i < orderBy->NodeCount(); ++i)
                                         relation.OrderBy.push_back(TElement(orderBy->Nodes(i)).String("NAME", ""));
                                     readDatabase(relation);
                                   },
                                   [&](TSQLStatementDataLookup& statement) {
                                     statement.SetName(element.String("NAME", ""));
                                     statement.SQLText = element.String("SQLSTATEMENT", "");
                                     readDatabase(statement);
                                   },
                                   [](TCustomDataLookup&) {}});

  // COLUMNS is required, and each of its children needs NAME.
  const TlxXMLNode& columns = element.Child("COLUMNS");
  for (std::size_t i = 0; i < columns.NodeCount(); ++i) lookup->Columns.Add(TElement(columns.Nodes(i)).String("NAME"));
  return lookup;
}

void TDocumentReader::ReadColumns(TElement entry, TkorFillable& item) const {
  const TlxXMLNode* columns = entry.Node().FindNode("COLUMNS");
  if (!columns) return;
  // Unlike the writer, this calls GetFields without checking FieldsBuilt.
  TFillFieldList& fields = item.GetFields();
  for (std::size_t i = 0; i < columns->NodeCount(); ++i) {
    TElement column(columns->Nodes(i));
    std::string name = column.String("NAME");
    auto field = std::ranges::find_if(fields, [&](const auto& f) { return SameText(f->GetName(), name); });
    // A column the item does not have is skipped without an error, as is a field that already has
    // a fill type when merging.
    if (field == fields.end() || (merge_ && (*field)->GetFillType() != fltNothing)) continue;
    ReadColumn(column, **field);
  }
}

void TDocumentReader::ReadColumn(TElement column, TCustomFillField& field) const {
  // FILL_TYPE is required, from 0 to fltBasedOnBinaryColumn; the type is then read back from the
  // field.
  field.SetFillType(column.Enum("FILL_TYPE", fltBasedOnBinaryColumn));
  const TFillType fillType = field.GetFillType();
  // These are read for every fill type and become "" when missing, clearing earlier values.
  field.RefTable = column.String("REF_TAB", "");
  field.RefColumn = column.String("REF_COL", "");
  field.RefNotSame = column.String("REF_COL_NOTSAME", "");
  if (fillType == fltReferentialLink) {
    field.RefWhere = column.String("REF_WHERE", "");
    // Later starts from its defaults, so NULL_PERC falls back to the default percentage, not to an
    // older one.
    field.Later = {};
    field.Later.Enabled = column.Int32("REF_LATER", 0) != 0;
    field.Later.NullPercentage = column.Int32("REF_LATER_NULL_PERC", field.Later.NullPercentage);
    field.Later.Children = column.Int32("REF_LATER_CHILDREN", 0);
    field.Later.Depth = column.Int32("REF_LATER_DEPTH", 0);
    field.Later.Once = column.Flag("REF_LATER_ONCE", false);
  }
  field.CopyColumn = column.String("COPY_COLUMN", "");
  field.LookupName = column.String("LOOKUP", "");
  field.LookupColumn = column.String("LOOKUP_COL", "");
  if (fillType == fltStoredRoutine) {
    field.RoutineName = column.String("ROUTINE", "");
    field.RoutineResultParam = column.String("RES_PARAM", "");
  }
  field.BasedOnColumn = column.String("BASE_ON_COLUMN", "");
  // A missing BLOB_ATTR keeps the field's value; values above baFileSize fail.
  field.BLOBAttribute = column.Enum("BLOB_ATTR", field.BLOBAttribute, baFileSize);
  // A missing grab mode means random; wrap is read for every mode and defaults to off.
  field.ItemGetMode = column.Enum("ITEM_GRAB_MODE", igmRandom, igmLookupDefined);
  field.ItemWrap = column.Flag("ITEM_GRAB_WRAP", false);
  field.IncludeNulls = column.Int32("INCLUDE_NULLS", 0) != 0;
  // NULL_PERC is required whenever INCLUDE_NULLS is present, even as "0".
  if (column.Has("INCLUDE_NULLS")) field.NullPercentage = column.Int32("NULL_PERC");

  std::string values = column.String("LIST_VALUES", "");
  field.Values = SplitLines(values);
  // BLOB list lines were stored relative, so each one is turned back into a full path; a blank
  // list is left as split.
  if (IsBLOBField(field) && IsNotEmptyText(values))
    for (std::string& line : field.Values) line = field.GetFullPath(line);

  field.PresetID = column.String("PRESETID", "");
  // An older document's PRESET name is turned into an ID only when PRESETID is empty and a finder
  // is set.
  if (std::string preset = column.String("PRESET", ""); field.PresetID.empty() && !preset.empty() && PresetNameFinder())
    field.PresetID = PresetNameFinder()(preset, field.GetDataType());
  // Read for every field kind, keeping the field's flag when missing.
  field.ResetForEachMaster = column.Flag("RESET_FOR_EACH_MASTER", field.ResetForEachMaster);
  field.Distribution = column.Shape("DISTRIBUTION");

  VisitField(field, TOverloaded{
                        [&](TTextFillField& text) { ReadTextField(column, text); },
                        [&](TGUIDFillField& guid) { guid.FixedValue = column.String("STATIC_VALUE", ""); },
                        [&](TFloatFillField& number) {
                          // Each number keeps the field's current value when its attribute is
                          // missing.
                          number.FixedValue = column.Float("STATIC_VALUE", static_cast<double>(number.FixedValue));
                          number.RandomFrom = column.Float("RAN_FROM", static_cast<double>(number.RandomFrom));
                          number.RandomTo = column.Float("RAN_TO", static_cast<double>(number.RandomTo));
                          number.RoundTo = column.Float("ROUND_TO", static_cast<double>(number.RoundTo));
                          number.GeneratorName = column.String("GEN_NAME", "");
                          number.Truncate = column.Flag("TRUNCATE", false);
                          number.SpecialPercentage = column.Int32("SPECIAL_PERC", 0);
                        },
                        [&](TIntegerFillField& integer) {
                          // Missing values read as 0, not as the field's current value.
                          integer.FixedValue = column.Int128("STATIC_VALUE");
                          integer.RandomFrom = column.Int128("RAN_FROM");
                          integer.RandomTo = column.Int128("RAN_TO");
                          integer.RoundTo = column.Int128("ROUND_TO");
                          integer.GeneratorName = column.String("GEN_NAME", "");
                        },
                        [&](TDateFillField& date) { ReadDateField(column, date); },
                        [&](TBlobFillField& blob) { ReadBlobField(column, blob); },
                        [&](TTextBLOBFillField& blob) {
                          ReadBlobField(column, blob);
                          ReadTextBLOBField(column, blob);
                        },
                        [&](TBooleanFillField& boolean) {
                          boolean.FixedValue = column.Flag("STATIC_VALUE", boolean.FixedValue);
                        },
                        [](TCustomFillField&) {},
                    });

  // The document's lists replace what a field held from an earlier fill type.
  if (fillType == fltReferentialLink) {
    // The list is cleared first, so a missing REF_ORDERBY_COLS leaves it empty.
    field.RefOrderBy.clear();
    if (const TlxXMLNode* orderBy = column.Node().FindNode("REF_ORDERBY_COLS"))
      for (std::size_t i = 0; i < orderBy->NodeCount(); ++i)
        field.RefOrderBy.push_back(TElement(orderBy->Nodes(i)).String("COLUMN", ""));
  }
  if (fillType == fltStoredRoutine) {
    field.RoutineInputs.clear();
    if (const TlxXMLNode* inputs = column.Node().FindNode("IN_PARAMS"))
      for (std::size_t i = 0; i < inputs->NodeCount(); ++i) {
        TElement input(inputs->Nodes(i));
        std::string name = input.String("NAME");
        std::string value = input.String("VALUE");
        // A value sets the entry of that name; an empty one (NULL) is added as it stands.
        auto entry = std::ranges::find_if(field.RoutineInputs, [&](const std::string& line) {
          return SameText(line.substr(0, line.find('=')), name);
        });
        // The list was just cleared, so only earlier entries of this document can match: A=1 then
        // A=2 gives {"A=2"}, while two empty A values give {"A=", "A="}.
        if (!value.empty() && entry != field.RoutineInputs.end()) *entry = name + "=" + value;
        else field.RoutineInputs.push_back(name + "=" + value);
      }
  }
}

void TDocumentReader::ReadTextField(TElement column, TTextFillField& field) const {
  // The kind is read first, because it decides which text STATIC_VALUE fills; a missing one means
  // none, and values above sftPattern fail.
  field.StringFillType = column.Enum("STR_FILL_TYPE", sftNothing, sftPattern);
  std::string& staticValue = field.StringFillType == sftMacro ? field.Macro : field.FixedValue;
  staticValue = column.String("STATIC_VALUE", staticValue);
  field.DataLibraryID = column.Int32("DATAID", 0);
  if (std::string category = column.String("DATA_CATEGORY", ""); IsNotEmptyText(category))
    if (auto info = DataLibrary().FindByName(category)) field.DataLibraryID = info->ID;
  field.CaseConversion = column.Enum("CASECONV", ccNone, ccLowerCase);
  field.LengthFrom = column.Int32("RAN_FROM", 0);
  field.LengthTo = column.Int32("RAN_TO", 0);
  if (column.Has("LZ")) field.LeadingZeros = true;
  if (field.GetFillType() == fltIncreasingValues) {
    // Increasing values take start and step from RAN_FROM and RAN_TO, already narrowed to 32 bits.
    field.IncStart = field.LengthFrom;
    field.IncStep = field.LengthTo;
    field.Digits = column.Int32("DIGITS", 0);
  }
  field.FileName = column.String("FILENAME", "");
  // PERSON_OF wins when both attributes are present.
  field.NameColumns = column.List(column.Has("PERSON_OF") ? "PERSON_OF" : "MAIL_NAMES");
  field.Locale = Trim(column.String("LOCALE", ""));
  // A missing PLACE_PART means ppCity, and a missing PERSON_PART means psGender.
  field.PlacePart = column.Enum("PLACE_PART", ppCity, ppPhone);
  field.PlaceOfColumn = Trim(column.String("PLACE_OF", ""));
  field.PersonPart = column.Enum("PERSON_PART", psGender, psUsername);
  field.GenderWords = column.List("GENDER_WORDS");
  field.Pattern = column.String("PATTERN", "");
  field.UniqueValues = column.Int32("UNIQUE_VALUES", 0) != 0;
}

void TDocumentReader::ReadDateField(TElement column, TDateFillField& field) const {
  field.FixedDate = column.Float("STATIC_VALUE", field.FixedDate);
  field.FixedTime = column.Float("STATIC_VALUE2", field.FixedTime);
  field.DateFrom = column.Float("RAN_FROM", field.DateFrom);
  field.DateTo = column.Float("RAN_TO", field.DateTo);
  field.TimeFrom = column.Float("RAN_FROM2", field.TimeFrom);
  field.TimeTo = column.Float("RAN_TO2", field.TimeTo);
  field.UseFixedTime = column.Flag("USE_FIXED_TIME", field.UseFixedTime);
  field.TimeSeparate = column.Flag("TIME_SEPARATE", field.TimeSeparate);
  // A missing step reads as 0, not as the field's current value.
  for (std::size_t i = 0; i < IncKeys.size(); ++i) field.Inc[i] = column.Int64(IncKeys[i], 0);
  // Only 0 and 1 are accepted.
  field.IncStartAtVariable = column.Enum("INC_START_AT", field.IncStartAtVariable, std::uint8_t{1});
  field.VariableValue = column.Enum("VAR_VALUE", field.VariableValue, vdLastFridayOfThisMonth);
  // Missing maxima read as 0, like the steps.
  for (std::size_t i = 0; i < IncMaxKeys.size(); ++i) field.IncMax[i] = column.Int64(IncMaxKeys[i], 0);
  field.TimeZones = column.List("TIME_ZONES");
}

void TDocumentReader::ReadBlobField(TElement column, TBlobFillField& field) const {
  field.FileName = column.String("FILENAME", "");
  field.Folder = column.String("DIR", "");
  field.FileFilter = column.String("FILEFILTER", "");
  field.MaxFiles = column.Int32("MAXFILES", 0);
}

void TDocumentReader::ReadTextBLOBField(TElement column, TTextBLOBFillField& field) const {
  field.FixedText = column.String("STATIC_VALUE", "");
  field.TextFillType = column.Enum("ADD_FILL_TYPE", tbfParagraph, tbfMultipleParagraphs);
  field.Prefix = column.String("PREFIX", "");
  field.Suffix = column.String("SUFFIX", "");
  field.ParagraphsFrom = column.Int32("RAN_FROM", 0);
  field.ParagraphsTo = column.Int32("RAN_TO", 0);
  field.ParagraphPrefix = column.String("PARA_PREFIX", "");
  field.ParagraphSuffix = column.String("PARA_SUFFIX", "");
}

// Items the document placed come first by their SEQUENCE; the others follow by name.
void TDocumentReader::SortItems() {
  std::vector<TkorFillable*> order;
  for (const auto& item : project_.Items()) order.push_back(item.get());
  std::ranges::stable_sort(order, [](const TkorFillable* left, const TkorFillable* right) {
    bool leftPlaced = left->Sequence != -1;
    bool rightPlaced = right->Sequence != -1;
    // A Sequence of -1 marks an item the document did not place: sequences {2, -1 "b", 1, -1 "a"}
    // sort to 1, 2, "a", "b".
    if (leftPlaced != rightPlaced) return leftPlaced;
    if (leftPlaced) return left->Sequence < right->Sequence;
    return CompareText(left->Name, right->Name) < 0;
  });
  // SetItemOrder reports a change only when the order differs.
  project_.SetItemOrder(order);
}

const TlxXMLNode& DocumentRoot(const TlxXMLFile& document) {
  // The root is found by a case-blind name; other top-level nodes are ignored.
  for (std::size_t i = 0; i < document.NodeCount(); ++i)
    if (SameText(document.Nodes(i).Name, RootName)) {
      const TlxXMLNode& root = document.Nodes(i);
      const TlxXMLAttribute* fileType = root.FindAttribute("FILETYPE");
      // A missing FILETYPE is accepted; a different one, compared exactly, is not.
      if (fileType && fileType->Value != ProjectFileType)
        throw EKORProjectDocument("Not a valid Project File.");
      return root;
    }
  // No root element at all gives this error.
  throw EKORProjectDocument("Error in file");
}

std::vector<std::string> LoadProjectDocument(TkorFillProject& project, const TlxXMLFile& document, bool merge) {
  KOR_ASSERT(project.GetStructureEngine() != nullptr, "No structure engine available.");
  const TlxXMLNode& root = DocumentRoot(document);

  // A load that fails half-way must leave the project as it was. The document is first read
  // into a stand-in with the same items (the engine's tables and procedures, and copies of
  // the SQL commands): it reads at least every value the project will read, so it fails
  // wherever the project would.
  TkorFillProject standIn;
  standIn.SetDataTarget(project.GetDataTarget());
  // Attaching the engine builds the same relation and procedure items the project has.
  standIn.SetStructureEngine(project.GetStructureEngine());
  // Copies of the SQL commands keep ReadSQLEntry on the same path as in the project, instead of
  // creating commands the project would not create.
  for (const auto& item : project.Items())
    if (const TkorFillableSQLCommand* command = AsStatement(*item)) {
      auto copy = std::make_unique<TkorFillableSQLCommand>(standIn);
      copy->Name = command->Name;
      copy->SetParamCount(command->ParamCount());
      for (int i = 0; i < command->ParamCount(); ++i) copy->SetParam(i, command->GetParam(i));
      standIn.AddItem(std::move(copy));
    }
  TDocumentReader(standIn, merge).Read(root);
  // The real read would reach SetDataTarget's writer assertion; this turns that case into a
  // document error before anything changes.
  if (project.HasDataWriter() && standIn.GetDataTarget() != project.GetDataTarget())
    throw EKORProjectDocument(Format("The document's data target %d differs from the project's, whose data writer "
                                     "exists already.",
                                     standIn.GetDataTarget()));

  TDocumentReader reader(project, merge);
  // The second read runs with the project; only its missing items are returned.
  reader.Read(root);
  return reader.MissingItems();
}

}  // namespace

// Replaces the finder for all later loads, since it lives in a function-local static.
void SetPresetNameFinder(TPresetNameFinder finder) { PresetNameFinder() = std::move(finder); }

// The caller owns the returned tree; like Write, this stores the external folder into the
// project's options.
std::unique_ptr<TlxXMLFile> SaveToStream(TkorFillProject& project) { return TDocumentWriter(project).Write(); }

std::string ProjectDocumentText(TkorFillProject& project) {
  std::unique_ptr<TlxXMLFile> document = SaveToStream(project);
  const std::vector<std::string>& lines = document->GetLines();
  std::string text;
  // Lines are joined by CR LF, with no break after the last one.
  for (std::size_t i = 0; i < lines.size(); ++i) text.append(i > 0 ? LineBreak : "").append(lines[i]);
  return text;
}

void SaveProjectToFile(TkorFillProject& project, const std::string& fileName) {
  SaveToStream(project)->SaveToFile(fileName);
}

std::vector<std::string> LoadProjectFromText(TkorFillProject& project, std::string_view text, bool merge) {
  TlxXMLFile document;
  document.LoadFromString(text, xffUnknown);
  return LoadProjectDocument(project, document, merge);
}

std::vector<std::string> LoadProjectFromFile(TkorFillProject& project, const std::string& fileName, bool merge) {
  TlxXMLFile document;
  document.LoadFromFile(fileName);
  return LoadProjectDocument(project, document, merge);
}

std::vector<int> DataLibraryListsOfFile(const std::string& fileName) {
  TlxXMLFile document;
  document.LoadFromFile(fileName);
  std::vector<int> lists;
  // Missing containers and COLUMNS elements are skipped here, unlike in TDocumentReader; only the
  // root must be valid.
  auto readEntries = [&](const TlxXMLNode* entries) {
    for (std::size_t i = 0; entries && i < entries->NodeCount(); ++i) {
      const TlxXMLNode* columns = entries->Nodes(i).FindNode("COLUMNS");
      for (std::size_t k = 0; columns && k < columns->NodeCount(); ++k) {
        TElement column(columns->Nodes(k));
        // Only random-value columns with a text kind count; a missing FILL_TYPE counts as
        // fltNothing.
        if (!column.Has("STR_FILL_TYPE") || column.Int32("FILL_TYPE", fltNothing) != fltRandomValues) continue;
        const auto kind = column.Enum("STR_FILL_TYPE", sftNothing, sftPattern);
        // Each list ID is kept once, in the order first seen.
        for (int ID : RandomTextLists(kind, column.Int32("DATAID", 0), column.String("LOCALE", "")))
          if (std::ranges::find(lists, ID) == lists.end()) lists.push_back(ID);
      }
    }
  };
  const TlxXMLNode& root = DocumentRoot(document);
  readEntries(root.FindNode("TABLE_PROJECTS"));
  readEntries(root.FindNode("SQL_PROJECTS"));
  return lists;
}

}  // namespace kor
