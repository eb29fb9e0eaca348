/*
 * Implements the init and compare commands. Both check every option before StartProgram and before
 * any database is opened, so wrong usage fails without touching a database. init opens the target,
 * optionally measures a --like source through SourceShape, builds a new project on a
 * fill-structure engine, gets suggestions, applies learned shapes, saves the project and then
 * prints the suggestions, a realism summary and what was learned. compare measures both databases,
 * limiting the second to the tables the first had, prints each measure's distance and the largest
 * one, and turns that into exit code 1 when it exceeds --max-distance.
 */
#include "commandline/korInitCommand.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>

#include "app/korAppDatabases.h"
#include "app/korProgramStart.h"
#include "commandline/korCommandLine.h"
#include "commandline/korCommandLineArgs.h"
#include "commandline/korDatabaseOptions.h"
#include "filler/generation/korLocales.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillProjectDocument.h"
#include "filler/project/korFillStructureEngine.h"
#include "filler/suggest/korFillSuggest.h"
#include "filler/suggest/korShapes.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {
namespace {

// Upper bound for init's --rows, also shown in its usage message.
constexpr std::int32_t MaxInitRows = 1000000;

std::vector<TOptionSpec> InitOptions() {
  // The shared database options come first, then init's own, all of them single values.
  std::vector<TOptionSpec> options = DatabaseOptionSpecs();
  options.insert(options.end(), {{"out", okValue},
                                 {"rows", okValue},
                                 {"locale", okValue},
                                 {"like", okValue},
                                 {"scale", okValue},
                                 {"copy-values", okValue},
                                 {"sample", okValue}});
  return options;
}

void PrintSuggestions(const std::vector<TFillSuggestion>& suggestions, std::ostream& out) {
  std::vector<std::vector<std::string>> rows;
  // One row per suggestion, with its cells in the order of the headers.
  for (const TFillSuggestion& s : suggestions) rows.push_back({s.Item, s.Field, s.Setting, s.Reason});
  PrintColumns({"Item", "Field", "Setting", "Reason"}, rows, out);
}

std::int64_t SampleRows(const TCommandLineArgs& args, const char* command) {
  // Without --sample, the default of TMeasureOptions is kept.
  if (!args.Has("sample")) return TMeasureOptions().SampleRows;
  std::int64_t rows = 0;
  // rows < 1 refuses 0 and negative counts with the same message as text that is not a number.
  if (!TryStrToInt64(args.Value("sample"), rows) || rows < 1)
    throw EUsageError(
        Format("%s: --sample takes a whole number of rows above 0, not \"%s\"", command, args.Value("sample")));
  return rows;
}

// The shape of the source's tables that the target has too; a table it lacks is an error.
TDatabaseShape SourceShape(const TCommandLineArgs& args, IZPL_Schema& target, TMeasureOptions options,
                           std::vector<std::unique_ptr<TCustomDBRegistration>>& made) {
  // The source is resolved the same way as the target, so an alias or a connection string works,
  // and a made registration is kept in the caller's made.
  TOpenDatabase source = OpenDatabase(ResolveDatabase(args.Value("like"), args, made));
  // options is a copy, so adding the target's table names leaves the caller's measure options
  // unchanged; the names limit what is measured in the source.
  for (IZPL_Table& table : ListOf<IZPL_Table>(target.GetTables())) options.Tables.push_back(table.GetName());
  try {
    return MeasureShapes(*source.Connection, *source.Schema, options);
  } catch (const EShapes& e) {
    // The message gets the --like value as a prefix, so it names the database that failed.
    throw EShapes(Format("--like %s: %s", args.Value("like"), e.Message()));
  }
}

}  // namespace

int RunInitCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  // Exactly one positional is accepted. --out is checked separately, because the parser knows no
  // required options.
  TCommandLineArgs args(arguments, InitOptions(), 1, "init", "one database and --out PROJECT-FILE");
  if (!args.Has("out")) throw EUsageError("init takes one database and --out PROJECT-FILE");
  TSuggestOptions options;
  if (args.Has("rows")) {
    std::int32_t rows = 0;
    // Accepted range is 1 to 1000000; "0" and "abc" are both refused.
    if (!TryStrToInt(args.Value("rows"), rows) || rows < 1 || rows > MaxInitRows)
      throw EUsageError(Format("init: --rows takes a whole number from 1 to %d, not \"%s\"", MaxInitRows, args.Value("rows")));
    options.Rows = rows;
  }
  if (args.Has("locale")) {
    const TLocale* locale = FindLocale(args.Value("locale"));
    if (!locale)
      throw EUsageError(Format("init: --locale takes one of %s, not \"%s\"", LocaleCodes(), args.Value("locale")));
    // The found locale's Code is stored, not the argument's text.
    options.Locale = locale->Code;
  }

  TLearnOptions learn;
  TMeasureOptions measure;
  if (args.Has("like")) {
    // !(learn.Scale > 0) also refuses NaN, which fails every comparison; values above 1e6 are
    // refused too.
    if (args.Has("scale") &&
        (!TryStrToFloat(args.Value("scale"), learn.Scale) || !(learn.Scale > 0) || learn.Scale > 1e6))
      throw EUsageError(Format("init: --scale takes a number above 0, not \"%s\"", args.Value("scale")));
    // Without --copy-values, the mode is "categories", so CopyCategories ends up true.
    const std::string copy = args.Value("copy-values", "categories");
    if (copy != "none" && copy != "categories")
      throw EUsageError(Format("init: --copy-values takes none or categories, not \"%s\"", copy));
    learn.CopyCategories = copy == "categories";
    measure.SampleRows = SampleRows(args, "init");
  } else {
    // Source-only options without --like are usage errors, not silently ignored.
    for (const char* option : {"scale", "copy-values", "sample"})
      if (args.Has(option)) throw EUsageError(Format("init: --%s goes with --like SOURCE", option));
  }

  // Program start and database support come only after every option has passed its checks.
  StartProgram();
  RegisterDatabaseSupport();
  // made owns registrations built from connection strings. It is declared before the databases are
  // opened, so it outlives every reference ResolveDatabase returns.
  std::vector<std::unique_ptr<TCustomDBRegistration>> made;
  TOpenDatabase database = OpenDatabase(ResolveDatabase(args.Positional(0), args, made));
  std::optional<TDatabaseShape> shape;
  // The source is measured after the target is open, because SourceShape takes its table list from
  // the target's schema.
  if (args.Has("like")) shape = SourceShape(args, *database.Schema, measure, made);
  TFillStructureEngine engine(database.Connection.get(), database.Schema.get());
  TkorFillProject project;
  // A fresh project bound to the target's structure; suggestions are made for it with an empty
  // second argument.
  project.SetNew();
  project.SetStructureEngine(&engine);
  std::vector<TFillSuggestion> suggestions = SuggestFillSettings(project, {}, options);
  std::vector<TLearnedSetting> learned;
  // Learning runs on the project that already holds the suggested settings.
  if (shape) learned = LearnShapes(project, *shape, learn);
  // The file is saved before anything is printed, so a save that throws leaves no table on the
  // output.
  SaveProjectToFile(project, args.Value("out"));
  PrintSuggestions(suggestions, out);
  out << '\n';
  for (const std::string& line : RealismSummary(suggestions)) out << line << '\n';
  if (shape) {
    std::vector<std::vector<std::string>> rows;
    for (const TLearnedSetting& l : learned) rows.push_back({l.Item, l.Field, l.Setting, l.Reason});
    out << '\n' << Format("Learned from %s:", args.Value("like")) << '\n';
    PrintColumns({"Item", "Field", "Setting", "Reason"}, rows, out);
  }
  // The count reported is the project's items to fill, not the number of suggestion rows.
  out << '\n' << Format("Wrote %s: %d tables to fill.", args.Value("out"), project.ItemsToFillCount()) << '\n';
  return ExitOk;
}

int RunCompareCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  std::vector<TOptionSpec> specs = DatabaseOptionSpecs();
  specs.insert(specs.end(), {{"tables", okValue}, {"max-distance", okValue}, {"sample", okValue}});
  TCommandLineArgs args(arguments, specs, 2, "compare", "two databases");
  // -1 stands for no limit; the final check applies only when limit >= 0.
  double limit = -1;
  if (args.Has("max-distance") && (!TryStrToFloat(args.Value("max-distance"), limit) || limit < 0 || limit > 1))
    throw EUsageError(
        Format("compare: --max-distance takes a number from 0 to 1, not \"%s\"", args.Value("max-distance")));
  TMeasureOptions options;
  options.SampleRows = SampleRows(args, "compare");
  if (args.Has("tables"))
    for (const std::string& name : SplitString(args.Value("tables"), ','))
      if (!Trim(name).empty()) options.Tables.push_back(Trim(name));

  StartProgram();
  RegisterDatabaseSupport();
  std::vector<std::unique_ptr<TCustomDBRegistration>> made;
  std::array<TDatabaseShape, 2> shapes;
  for (std::size_t side = 0; side < 2; ++side) {
    // The database opened here goes out of scope at the end of each pass; only its measured shape
    // is kept in shapes.
    TOpenDatabase database = OpenDatabase(ResolveDatabase(args.Positional(side), args, made));
    TMeasureOptions these = options;
    if (side == 1) {
      // The first's tables that the second has: the others are reported missing.
      these.Tables.clear();
      for (const TTableShape& table : shapes[0].Tables)
        if (ListOf<IZPL_Table>(database.Schema->GetTables()).FindByName(table.Name, true))
          these.Tables.push_back(table.Name);
      // When the second database has none of the tables, nothing is measured and the error names
      // both databases.
      if (these.Tables.empty())
        throw EShapes(Format("%s has none of the tables of %s.", args.Positional(1), args.Positional(0)));
    }
    try {
      shapes[side] = MeasureShapes(*database.Connection, *database.Schema, these);
    } catch (const EShapes& e) {
      // The prefix names the side that failed.
      throw EShapes(Format("%s: %s", args.Positional(side), e.Message()));
    }
  }
  const std::vector<TShapeDistance> distances = CompareShapes(shapes[0], shapes[1]);
  std::vector<std::vector<std::string>> rows;
  const TShapeDistance* largest = nullptr;
  for (const TShapeDistance& d : distances) {
    // A distance that is not counted shows an empty cell; counted ones print with three decimals,
    // e.g. 0.125.
    rows.push_back({d.Table, d.Column, d.Measure, d.Counted ? Format("%.3f", d.Distance) : "", d.Detail});
    // Only counted distances compete. On a tie the first stays largest, since the comparison is
    // strict.
    if (d.Counted && (!largest || d.Distance > largest->Distance)) largest = &d;
  }
  PrintColumns({"Table", "Column", "Measure", "Distance", "Figures"}, rows, out);
  out << '\n';
  // With nothing counted there is no largest, and the command succeeds even when --max-distance is
  // given.
  if (!largest) return ExitOk;
  // A reference names itself; a column goes with its table.
  const std::string where = largest->Column.find(" -> ") != std::string::npos ? largest->Column
                            : largest->Column.empty()                         ? largest->Table
                                                                              : largest->Table + "." + largest->Column;
  out << Format("Largest distance: %.3f (%s).", largest->Distance, where) << '\n';
  // Strictly greater: a largest distance of 0.25 with --max-distance 0.25 still exits with 0.
  if (limit >= 0 && largest->Distance > limit) {
    err << Format("korvane: the shapes differ by more than %s.", FloatToStr(limit)) << '\n';
    return ExitErrors;
  }
  return ExitOk;
}

}  // namespace kor
