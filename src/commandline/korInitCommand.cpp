#include "commandline/korInitCommand.h"

#include <algorithm>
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
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {
namespace {

constexpr std::int32_t MaxInitRows = 1000000;

std::vector<TOptionSpec> InitOptions() {
  std::vector<TOptionSpec> options = DatabaseOptionSpecs();
  options.insert(options.end(), {{"out", okValue}, {"rows", okValue}, {"locale", okValue}});
  return options;
}

std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

void PrintSuggestions(const std::vector<TFillSuggestion>& suggestions, std::ostream& out) {
  const std::vector<std::string> headers = {"Item", "Field", "Setting", "Reason"};
  std::vector<std::size_t> widths;
  for (const std::string& header : headers) widths.push_back(Width(header));
  auto cells = [](const TFillSuggestion& s) { return std::vector<std::string>{s.Item, s.Field, s.Setting, s.Reason}; };
  for (const TFillSuggestion& suggestion : suggestions) {
    auto row = cells(suggestion);
    for (std::size_t c = 0; c + 1 < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
  }
  auto line = [&](const std::vector<std::string>& row) {
    std::string text;
    for (std::size_t c = 0; c < row.size(); ++c)
      text += (c > 0 ? " | " : "") + row[c] + (c + 1 < row.size() ? std::string(widths[c] - Width(row[c]), ' ') : "");
    out << TrimRight(text) << '\n';
  };
  line(headers);
  std::string rule;
  for (std::size_t c = 0; c < widths.size(); ++c) rule += (c > 0 ? "-+-" : "") + std::string(widths[c], '-');
  out << rule << '\n';
  for (const TFillSuggestion& suggestion : suggestions) line(cells(suggestion));
}

}  // namespace

int RunInitCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  TCommandLineArgs args(arguments, InitOptions(), 1, "init", "one database and --out PROJECT-FILE");
  if (!args.Has("out")) throw EUsageError("init takes one database and --out PROJECT-FILE");
  TSuggestOptions options;
  if (args.Has("rows")) {
    std::int32_t rows = 0;
    if (!TryStrToInt(args.Value("rows"), rows) || rows < 1 || rows > MaxInitRows)
      throw EUsageError(Format("init: --rows takes a whole number from 1 to %d, not \"%s\"", MaxInitRows, args.Value("rows")));
    options.Rows = rows;
  }
  if (args.Has("locale")) {
    const TLocale* locale = FindLocale(args.Value("locale"));
    if (!locale)
      throw EUsageError(Format("init: --locale takes one of %s, not \"%s\"", LocaleCodes(), args.Value("locale")));
    options.Locale = locale->Code;
  }

  StartProgram();
  RegisterDatabaseSupport();
  std::vector<std::unique_ptr<TCustomDBRegistration>> made;
  TOpenDatabase database = OpenDatabase(ResolveDatabase(args.Positional(0), args, made));
  TFillStructureEngine engine(database.Connection.get(), database.Schema.get());
  TkorFillProject project;
  project.SetNew();
  project.SetStructureEngine(&engine);
  std::vector<TFillSuggestion> suggestions = SuggestFillSettings(project, {}, options);
  SaveProjectToFile(project, args.Value("out"));
  PrintSuggestions(suggestions, out);
  out << '\n';
  for (const std::string& line : RealismSummary(suggestions)) out << line << '\n';
  out << '\n' << Format("Wrote %s: %d tables to fill.", args.Value("out"), project.ItemsToFillCount()) << '\n';
  return ExitOk;
}

}  // namespace kor
