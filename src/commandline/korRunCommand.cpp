#include "commandline/korRunCommand.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <ostream>

#include "commandline/korCommandLine.h"
#include "commandline/korDatabaseOptions.h"
#include "commandline/korInterrupts.h"
#include "commandline/korProgramStart.h"
#include "filler/datawriters/korDataWriters.h"
#include "filler/project/korAbstractDataWriter.h"
#include "filler/project/korDataGenRunner.h"
#include "filler/project/korFillOptions.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillProjectDocument.h"
#include "filler/project/korFillStructureEngine.h"
#include "foundation/korDateTime.h"
#include "foundation/korFormat.h"
#include "foundation/korGUID.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"

namespace kor {
namespace {

std::vector<TOptionSpec> RunOptions() {
  std::vector<TOptionSpec> options = DatabaseOptionSpecs();
  options.insert(options.end(), {{"database", okValue},
                                 {"target", okValue},
                                 {"out", okValue},
                                 {"extra-database", okRepeated},
                                 {"seed", okValue},
                                 {"now", okValue},
                                 {"quiet", okFlag},
                                 {"verbose", okFlag}});
  return options;
}

std::uint8_t TargetOf(const std::string& name) {
  static const std::pair<const char*, std::uint8_t> targets[] = {
      {"db", tgtDatabase}, {"sql", tgtSQLScript}, {"csv", tgtCSVFiles}, {"xml", tgtXMLDataPacketFiles},
      {"yaml", tgtYAMLFiles}};
  for (const auto& [text, target] : targets)
    if (name == text) return target;
  throw EUsageError(Format("run: unknown target \"%s\"; use db, sql, csv, xml or yaml", name));
}

std::uint32_t SeedOf(const std::string& text) {
  std::int64_t seed;
  if (!TryStrToInt64(text, seed) || seed < 0 || seed > 0xFFFFFFFFLL)
    throw EUsageError(Format("run: --seed takes a whole number from 0 to 4294967295, not \"%s\"", text));
  return static_cast<std::uint32_t>(seed);
}

TDateTime NowOf(const std::string& text) {
  TFormatSettings iso;
  iso.DateSeparator = '-';
  iso.ShortDateFormat = "yyyy-mm-dd";
  TDateTime moment;
  if (!TryStrToDateTime(text, moment, iso))
    throw EUsageError(Format("run: --now takes \"YYYY-MM-DD hh:mm:ss\", not \"%s\"", text));
  return moment;
}

std::string Duration(double seconds) {
  auto total = static_cast<long long>(seconds + 0.5);
  return Format("%d:%.2d:%.2d", total / 3600, total / 60 % 60, total % 60);
}

const char* KindText(std::uint8_t kind) {
  switch (kind) {
    case mkWarning: return "warning";
    case mkError: return "error";
    default: return "message";
  }
}

// What one item did, for the summary.
struct TItemSummary {
  std::string Name;
  std::int64_t Attempted = 0;
  std::int64_t Inserted = 0;
  bool Finished = false;
};

}  // namespace

int RunRunCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  TCommandLineArgs args(arguments, RunOptions(), 1, "run", "one project file and --database DB");
  if (!args.Has("database")) throw EUsageError("run takes one project file and --database DB");
  const std::string projectFile = args.Positional(0);
  const bool quiet = args.Has("quiet");
  // Progress messages stay in the run's log unless asked for.
  const bool verbose = args.Has("verbose") && !quiet;
  std::optional<std::uint8_t> target;
  if (args.Has("target")) target = TargetOf(args.Value("target"));
  if (args.Has("seed")) {
    std::uint32_t seed = SeedOf(args.Value("seed"));
    Rng().SetSeed(seed);
    SeedGUIDs(seed);
  }
  if (args.Has("now")) {
    TDateTime moment = NowOf(args.Value("now"));
    SetFixedNow(&moment);
  }

  // Before the database is opened: the client library's threads must inherit the blocked signals.
  TInterruptWatch interrupts;
  StartProgram();
  RegisterDatabaseSupport();
  RegisterDataWriters();

  TCustomDBRegistration registration = MakeRegistration(args.Value("database"), args);
  TOpenDatabase database = OpenDatabase(registration);
  TFillStructureEngine engine(database.Connection.get(), database.Schema.get());
  TkorFillProject project;
  project.SetNew();
  project.SetStructureEngine(&engine);
  LoadProjectFor(project, projectFile, args.Value("database"));

  if (target) project.SetDataTarget(*target);
  if (args.Has("out")) {
    std::string outPath = args.Value("out");
    // One script file for all items when the target is a script and the path names a file.
    if (project.GetDataTarget() == tgtSQLScript && EndsText(".sql", outPath)) {
      project.Options.SetText(FILE_FOLDER, "");
      project.Options.SetText(FILE_FILENAME, outPath);
    } else {
      project.Options.SetText(FILE_FILENAME, "");
      project.Options.SetFileFolder(outPath);
    }
  }
  std::vector<TCustomDBRegistration> extras;
  for (const std::string& extra : args.Values("extra-database")) {
    extras.push_back(MakeRegistration(extra, args));
    // The writer would leave an unreachable extra database out without a word.
    extras.back().TestConnection();
  }
  if (!extras.empty() && project.GetDataTarget() != tgtDatabase)
    throw EUsageError("run: --extra-database needs the db target");
  const bool toFiles = project.GetDataTarget() != tgtDatabase;
  if (args.Has("out") && !toFiles) throw EUsageError("run: --out needs a file target (sql, csv, xml or yaml)");
  if (toFiles && !args.Has("out") && !project.Options.HasOption(FILE_FOLDER) &&
      !project.Options.HasOption(FILE_FILENAME))
    throw EUsageError("run: the project names no output file or folder; give --out PATH");

  TAbstractDataWriter& writer = project.GetDataWriter();
  writer.ClearTargetDatabases();
  for (const TCustomDBRegistration& extra : extras) writer.AddTargetDatabase(extra);

  TDataGeneratorRunner runner(project);
  const bool terminal = ::isatty(STDOUT_FILENO) && !quiet;
  std::vector<TItemSummary> summaries;
  std::mutex outputLock;
  auto started = std::chrono::steady_clock::now();
  runner.OnItemStarting = [&](TkorFillable& item) {
    std::lock_guard lock(outputLock);
    summaries.push_back({item.Name});
    if (verbose && !terminal) out << "Filling " << item.Name << " (" << item.RowsToGenerate << " rows)\n" << std::flush;
  };
  runner.OnStatus = [&](TkorFillable* item, std::uint8_t code) {
    if (code != rsProgress || !terminal || !item) return;
    std::lock_guard lock(outputLock);
    std::int64_t total = std::max<std::int64_t>(item->RowsToGenerate, 1);
    std::int64_t done = runner.RowsAttempted;
    int filled = static_cast<int>(std::min<std::int64_t>(20, done * 20 / total));
    double rate = runner.RowsPerSecond;
    std::string left = rate > 0 ? Duration(static_cast<double>(total - done) / rate) : "-";
    out << '\r'
        << Format("%-20s [%s%s] %d/%d rows, %d failed, %.0n rows/s, %s left ", item->Name, std::string(filled, '#'),
                  std::string(20 - filled, '.'), done, item->RowsToGenerate, done - runner.RowsInserted, rate, left)
        << std::flush;
  };
  runner.OnItemFinished = [&](TkorFillable& item) {
    std::lock_guard lock(outputLock);
    summaries.back() = {item.Name, runner.RowsAttempted, runner.RowsInserted, true};
    if (terminal) out << '\r' << std::string(100, ' ') << '\r';
  };
  // Ctrl-C and SIGTERM end the run through its own abort path; a signal that came before the
  // run started is passed on once the run has cleared its abort request.
  interrupts.SetOnInterrupt([&] { runner.AbortRequested = true; });
  runner.Start();
  if (interrupts.Signal()) runner.AbortRequested = true;
  runner.WaitFor();
  interrupts.SetOnInterrupt([] {});
  // An item the user stopped counts what it had written (and committed) until then; one that
  // failed claims nothing: its error says what happened.
  if (!summaries.empty() && !summaries.back().Finished) {
    if (interrupts.Signal()) {
      summaries.back().Attempted = runner.RowsAttempted;
      summaries.back().Inserted = runner.RowsInserted;
    } else {
      summaries.pop_back();
    }
    if (terminal) out << '\r' << std::string(100, ' ') << '\r';
  }

  bool errors = false;
  for (const TDataGenMessage& entry : runner.LogEntries()) {
    errors = errors || entry.Kind == mkError;
    if (entry.Kind == mkMessage ? !verbose : quiet && entry.Kind != mkError) continue;
    std::ostream& stream = entry.Kind == mkError ? err : out;
    stream << "[" << KindText(entry.Kind) << "] " << entry.Text;
    if (!entry.Detail.empty()) stream << " (" << entry.Detail << ")";
    stream << '\n';
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  out << "\nSummary (" << Duration(seconds) << ")\n";
  for (const TItemSummary& s : summaries)
    out << Format("  %-30s %d rows attempted, %d inserted, %d failed", s.Name, s.Attempted, s.Inserted,
                  s.Attempted - s.Inserted)
        << '\n';
  if (interrupts.Signal()) return interrupts.ExitCode();
  return errors ? ExitErrors : ExitOk;
}

}  // namespace kor
