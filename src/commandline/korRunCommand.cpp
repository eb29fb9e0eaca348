/*
 * Implements the run command and the parts other commands reuse to run a loaded project: option
 * specs, reading the shared run switches, applying them to the project, and the run itself.
 * RunRunCommand parses the options, sets up the interrupt watch before any database work, resolves
 * the main and extra databases, loads the project, applies the switches and hands over to
 * RunLoadedProject. That function wires the run's callbacks to output guarded by one mutex, starts
 * the run, waits for it, and prints the messages and a summary. The exit code is the signal's when
 * interrupted, else 1 on errors, else 0.
 */
#include "commandline/korRunCommand.h"

#include <filesystem>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <ostream>

#include "app/korAppDatabases.h"
#include "app/korAppProjects.h"
#include "app/korAppRun.h"
#include "app/korProgramStart.h"
#include "commandline/korCommandLine.h"
#include "commandline/korDatabaseOptions.h"
#include "commandline/korInterrupts.h"
#include "config/korFillProjectInfo.h"
#include "filler/project/korAbstractDataWriter.h"
#include "filler/project/korDataGenRunner.h"
#include "filler/project/korFillOptions.h"
#include "filler/project/korFillProject.h"
#include "foundation/korDateTime.h"
#include "foundation/korFormat.h"
#include "foundation/korGUID.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"

namespace kor {
namespace {

std::vector<TOptionSpec> RunOptions() {
  std::vector<TOptionSpec> options = DatabaseOptionSpecs();
  // The run switches sit between the shared database options and run's own, so other commands can
  // take the same switches from RunSwitchSpecs.
  options.insert(options.end(), RunSwitchSpecs().begin(), RunSwitchSpecs().end());
  // --extra-database may be given several times; --save-log is a flag.
  options.insert(options.end(), {{"database", okValue}, {"extra-database", okRepeated}, {"save-log", okFlag}});
  return options;
}

std::uint8_t TargetOf(const std::string& name) {
  static const std::pair<const char*, std::uint8_t> targets[] = {
      {"db", tgtDatabase}, {"sql", tgtSQLScript}, {"csv", tgtCSVFiles}, {"xml", tgtXMLDataPacketFiles},
      {"yaml", tgtYAMLFiles}};
  // The five names are matched exactly, so letter case counts.
  for (const auto& [text, target] : targets)
    if (name == text) return target;
  throw EUsageError(Format("run: unknown target \"%s\"; use db, sql, csv, xml or yaml", name));
}

std::uint32_t SeedOf(const std::string& text) {
  std::int64_t seed;
  // Read as 64-bit first, so a value above 4294967295 is refused rather than wrapped.
  if (!TryStrToInt64(text, seed) || seed < 0 || seed > 0xFFFFFFFFLL)
    throw EUsageError(Format("run: --seed takes a whole number from 0 to 4294967295, not \"%s\"", text));
  return static_cast<std::uint32_t>(seed);
}

TDateTime NowOf(const std::string& text) {
  TFormatSettings iso;
  // Dates are read as yyyy-mm-dd with '-' between the parts.
  iso.DateSeparator = '-';
  iso.ShortDateFormat = "yyyy-mm-dd";
  TDateTime moment;
  if (!TryStrToDateTime(text, moment, iso))
    throw EUsageError(Format("run: --now takes \"YYYY-MM-DD hh:mm:ss\", not \"%s\"", text));
  return moment;
}

std::string Duration(double seconds) {
  // Rounded to whole seconds: 3725.6 becomes 3726, shown as 1:02:06.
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

}  // namespace

// The run of a loaded project as the command line shows it: progress on a terminal, the
// messages, and a summary of what each item did. Answers the exit code.
int RunLoadedProject(TkorFillProject& project, const TRunSwitches& switches, TInterruptWatch& interrupts,
                     std::ostream& out, std::ostream& err, std::vector<TDataGenMessage>* messages) {
  const bool quiet = switches.Quiet;
  // --quiet overrides --verbose.
  const bool verbose = switches.Verbose && !quiet;
  TProjectRun run(project);
  // A progress bar is drawn only when stdout is a terminal and the run is not quiet; otherwise
  // verbose mode prints one line per item instead.
  const bool terminal = ::isatty(STDOUT_FILENO) && !quiet;
  std::mutex outputLock;
  run.OnItemStarting = [&](TkorFillable& item) {
    std::lock_guard lock(outputLock);
    if (verbose && !terminal) out << "Filling " << item.Name << " (" << item.RowsToGenerate << " rows)\n" << std::flush;
  };
  run.Runner.OnStatus = [&](TkorFillable* item, std::uint8_t code) {
    // Only progress codes for a known item reach the bar.
    if (code != rsProgress || !terminal || !item) return;
    std::lock_guard lock(outputLock);
    // total is at least 1, so the division is never by zero; with 500 of 2000 rows attempted, the
    // bar shows 5 of 20 marks.
    std::int64_t total = std::max<std::int64_t>(item->RowsToGenerate, 1);
    std::int64_t done = run.Runner.RowsAttempted;
    // min caps the bar at 20 marks should more rows be attempted than planned.
    int filled = static_cast<int>(std::min<std::int64_t>(20, done * 20 / total));
    double rate = run.Runner.RowsPerSecond;
    // Time left is the remaining rows divided by the current rate; it shows "-" until a rate is
    // known.
    std::string left = rate > 0 ? Duration(static_cast<double>(total - done) / rate) : "-";
    out << '\r'
        << Format("%-20s [%s%s] %d/%d rows, %d failed, %.0n rows/s, %s left ", item->Name, std::string(filled, '#'),
                  std::string(20 - filled, '.'), done, item->RowsToGenerate, done - run.Runner.RowsInserted, rate, left)
        << std::flush;
  };
  run.OnItemFinished = [&](TkorFillable&) {
    std::lock_guard lock(outputLock);
    // 100 spaces blank out the progress line before the next output.
    if (terminal) out << '\r' << std::string(100, ' ') << '\r';
  };
  // What the run reports as an error is shown whatever the level: a skipped item's reason is
  // logged as a message, right after the error that names the item.
  std::set<std::string> errors;
  run.Runner.OnError = [&](TkorFillable*, const std::string& text) {
    std::lock_guard lock(outputLock);
    // A set stores a text reported twice only once; after the run it decides which plain messages
    // are shown.
    errors.insert(text);
  };
  // Ctrl-C and SIGTERM end the run through its own abort path; a signal that came before the
  // run started is passed on once the run has cleared its abort request.
  interrupts.SetOnInterrupt([&] { run.Abort(); });
  run.Start();
  if (interrupts.Signal()) run.Abort();
  run.WaitFor();
  // The empty handler replaces the one that captures run before run goes out of scope. Since a
  // handler is still set, a first signal from here on is only recorded, not an immediate exit.
  interrupts.SetOnInterrupt([] {});
  if (terminal) out << '\r' << std::string(100, ' ') << '\r';

  for (const TDataGenMessage& entry : run.Messages()) {
    // Errors always show; warnings show unless quiet; plain messages show in verbose mode or when
    // their text was reported through OnError.
    const bool shown = entry.Kind == mkError || (!quiet && (entry.Kind == mkWarning || verbose)) ||
                       (entry.Kind == mkMessage && errors.contains(entry.Text));
    if (!shown) continue;
    // Errors go to err, everything else to out.
    std::ostream& stream = entry.Kind == mkError ? err : out;
    stream << "[" << KindText(entry.Kind) << "] " << entry.Text;
    if (!entry.Detail.empty()) stream << " (" << entry.Detail << ")";
    stream << '\n';
  }
  out << "\nSummary (" << Duration(run.Seconds()) << ")\n";
  for (const TItemSummary& s : run.Summaries())
    out << Format("  %-30s %d rows attempted, %d inserted, %d failed", s.Name, s.Attempted, s.Inserted,
                  s.Attempted - s.Inserted)
        << '\n';
  // The messages are copied out for the caller, which may save them as a log.
  if (messages) *messages = run.Messages();
  // An interrupt wins over errors: SIGTERM gives 143 even when the run also had errors.
  if (interrupts.Signal()) return interrupts.ExitCode();
  return run.HasErrors() ? ExitErrors : ExitOk;
}

const std::vector<TOptionSpec>& RunSwitchSpecs() {
  static const std::vector<TOptionSpec> specs = {
      {"target", okValue}, {"out", okValue}, {"seed", okValue}, {"now", okValue}, {"quiet", okFlag}, {"verbose", okFlag}};
  return specs;
}

TRunSwitches ReadRunSwitches(const TCommandLineArgs& args, std::string_view command) {
  TRunSwitches switches;
  switches.Command = std::string(command);
  switches.Quiet = args.Has("quiet");
  switches.Verbose = args.Has("verbose");
  if (args.Has("target")) switches.Target = TargetOf(args.Value("target"));
  if (args.Has("out")) switches.Out = args.Value("out");
  if (args.Has("seed")) {
    std::uint32_t seed = SeedOf(args.Value("seed"));
    // The random generator and GUID creation take the same seed.
    Rng().SetSeed(seed);
    SeedGUIDs(seed);
  }
  if (args.Has("now")) {
    TDateTime moment = NowOf(args.Value("now"));
    SetFixedNow(&moment);
  }
  return switches;
}

void ApplyRunSwitches(TkorFillProject& project, const TRunSwitches& switches, bool extras) {
  const std::string& command = switches.Command;
  // The switches override the project's own target and output path only when they are given.
  if (switches.Target) project.SetDataTarget(*switches.Target);
  if (switches.Out) SetOutputPath(project, *switches.Out);
  const bool toFiles = project.GetDataTarget() != tgtDatabase;
  // These checks run after the target is applied, so they see the target in effect: --target csv
  // with --out passes, while --out with the db target fails.
  if (extras && toFiles) throw EUsageError(command + ": --extra-database needs the db target");
  if (switches.Out && !toFiles) throw EUsageError(command + ": --out needs a file target (sql, csv, xml or yaml)");
  // A file target needs a path, from --out or from the project's FILE_FOLDER or FILE_FILENAME
  // option.
  if (toFiles && !switches.Out && !project.Options.HasOption(FILE_FOLDER) &&
      !project.Options.HasOption(FILE_FILENAME))
    throw EUsageError(command + ": the project names no output file or folder; give --out PATH");
}

int RunRunCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  TCommandLineArgs args(arguments, RunOptions(), 1, "run", "one project file and --database DB");
  if (!args.Has("database")) throw EUsageError("run takes one project file and --database DB");
  const std::string projectFile = args.Positional(0);
  // Switches are read before the watch and the database: --seed and --now take effect here, and
  // usage errors end the command before anything is opened.
  TRunSwitches switches = ReadRunSwitches(args, "run");

  // Before the database is opened: the client library's threads must inherit the blocked signals.
  TInterruptWatch interrupts;
  StartProgram();
  RegisterDatabaseSupport();
  PreloadProjectFileLists(projectFile);

  std::vector<std::unique_ptr<TCustomDBRegistration>> made;
  const TCustomDBRegistration& registration = ResolveDatabase(args.Value("database"), args, made);
  TLoadedProject loaded(projectFile, registration);
  TkorFillProject& project = loaded.Project();
  std::vector<const TCustomDBRegistration*> extras;
  // Each extra database is resolved like the main one; made keeps the registrations built from
  // connection strings alive for the whole run.
  for (const std::string& extra : args.Values("extra-database")) extras.push_back(&ResolveDatabase(extra, args, made));
  ApplyRunSwitches(project, switches, !extras.empty());
  SetExtraDatabases(project, extras);

  // The log goes under the stored project of the file's name.
  TkorFillProjectInfo* header = nullptr;
  if (args.Has("save-log")) {
    // The stored project is looked up by the file name's stem: "/x/shop.kfp" looks for "shop".
    std::string name = std::filesystem::path(projectFile).stem().string();
    header = FindProjectByName(name);
    // Checked before the run, so a missing stored project fails without anything being filled.
    if (!header) throw EAppError(Format("run: --save-log needs a stored project named \"%s\"", name));
  }
  std::vector<TDataGenMessage> messages;
  int exitCode = RunLoadedProject(project, switches, interrupts, out, err, &messages);
  // The log is saved even when the run was interrupted or had errors; the exit code stays the
  // run's own.
  if (header) PrintSavedLog(SaveRunLog(*header, messages), out);
  return exitCode;
}

void PrintSavedLog(std::int64_t logID, std::ostream& out) {
  // A log ID of zero prints nothing.
  if (logID) out << "Log " << logID << " saved (korvane log show " << logID << ")\n";
}

}  // namespace kor
