/*
 * Implements the preview command. It checks --database and --rows before StartProgram, loads the
 * project against the resolved database, and lets PreviewProject call back once per item with the
 * generated rows and any error. Each callback prints the item's name and row count, then the rows
 * as a column-aligned table. An item's error goes to err and turns the exit code to 1.
 */
#include "commandline/korPreviewCommand.h"

#include <algorithm>
#include <map>
#include <ostream>

#include "app/korAppPreview.h"
#include "app/korAppProjects.h"
#include "app/korProgramStart.h"
#include "commandline/korCommandLine.h"
#include "commandline/korCommandLineArgs.h"
#include "commandline/korDatabaseOptions.h"
#include "filler/generation/korDataGen.h"
#include "filler/project/korAbstractDataWriter.h"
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

// Upper bound for preview's --rows.
constexpr int MaxPreviewRows = 100000;

std::vector<TOptionSpec> PreviewOptions() {
  std::vector<TOptionSpec> options = DatabaseOptionSpecs();
  options.insert(options.end(), {{"database", okValue}, {"rows", okValue}});
  return options;
}

int RowsOf(const std::string& text) {
  std::int32_t rows = 0;
  // Accepts 1 to 100000; "0", "-3" and "x" get the same message.
  if (!TryStrToInt(text, rows) || rows < 1 || rows > MaxPreviewRows)
    throw EUsageError(Format("preview: --rows takes a whole number from 1 to %d, not \"%s\"", MaxPreviewRows, text));
  return rows;
}


void PrintTable(const TPreviewWriter& writer, std::ostream& out) {
  std::vector<std::size_t> widths;
  // Widths start from the headers and grow to the widest cell, counted by DisplayWidth rather than
  // by bytes, so multi-byte text lines up.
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
  // The rule puts "-+-" where rows have " | ", so the columns line up: widths 3 and 5 give
  // "----+------".
  for (std::size_t c = 0; c < widths.size(); ++c) rule += (c > 0 ? "-+-" : "") + std::string(widths[c], '-');
  out << rule << '\n';
  for (const auto& row : writer.Rows) printLine(row);
}


}  // namespace

int RunPreviewCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  // Exactly one positional, the project file; --database and --rows are checked just below.
  TCommandLineArgs args(arguments, PreviewOptions(), 1, "preview", "one project file, --database DB and --rows N");
  if (!args.Has("database") || !args.Has("rows"))
    throw EUsageError("preview takes one project file, --database DB and --rows N");
  const int rows = RowsOf(args.Value("rows"));

  StartProgram();
  RegisterDatabaseSupport();
  // Project file lists are preloaded before the project loads; main finishes them after the
  // command returns.
  PreloadProjectFileLists(args.Positional(0));
  std::vector<std::unique_ptr<TCustomDBRegistration>> made;
  // made is declared before loaded, so the registration it owns outlives loaded.
  TLoadedProject loaded(args.Positional(0), ResolveDatabase(args.Value("database"), args, made));
  TkorFillProject& project = loaded.Project();
  TFillStructureEngine& engine = loaded.Engine();

  bool errors = false;
  int items = 0;
  PreviewProject(project, engine, rows, {}, [&](TkorFillable& item, const TPreviewWriter& preview, const std::string& error) {
    ++items;
    const auto shown = static_cast<int>(preview.Rows.size());
    // A blank line separates items, from the second one on; a count of 1 reads "1 row".
    out << (items > 1 ? "\n" : "") << Format("%s: %d %s", item.Name, shown, shown == 1 ? "row" : "rows") << '\n';
    // The table is skipped when the item produced no headers.
    if (!preview.Headers.empty()) PrintTable(preview, out);
    if (!error.empty()) {
      err << "korvane: " << item.Name << ": " << error << '\n';
      errors = true;
    }
  });
  // items counts the callbacks; zero means the project had nothing to fill.
  if (items == 0) out << "No item of the project is to be filled.\n";
  return errors ? ExitErrors : ExitOk;
}

}  // namespace kor
