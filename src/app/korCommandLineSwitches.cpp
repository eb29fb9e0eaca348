/*
 * Handles the unattended switches for both front ends. -r runs stored projects and -x exports
 * them, each after opening the config store. Every project ID is tried on its own:
 * TCommandLineRunner finds, loads and runs it, reports its items and stores its log, while the
 * export writes its document. A failure of one project is written to the host and only skips that
 * ID; any other exception ends the whole command and is reported by HandleCommandLineSwitches.
 */
#include "app/korCommandLineSwitches.h"

#include <filesystem>

#include "app/korAppDatabases.h"
#include "app/korAppProjects.h"
#include "app/korAppRun.h"
#include "config/korFillProjectInfo.h"
#include "filler/project/korAbstractDataWriter.h"
#include "filler/project/korFillProject.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {

bool FindCmdLineSwitch(const std::vector<std::string>& args, const std::string& name) {
  for (const std::string& arg : args)
    if (arg.size() > 1 && (arg[0] == '-' || arg[0] == '/') && SameText(std::string_view(arg).substr(1), name))
      return true;
  return false;
}

std::string GetCmdLineSwitchValue(const std::vector<std::string>& args, const std::string& name) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Only the exact "-NAME" counts here, case-sensitive and without the "/" form. The first
    // occurrence alone decides: if it lacks a value, a later one is not searched.
    if (args[i] != "-" + name) continue;
    if (i + 1 < args.size() && !args[i + 1].empty()) return args[i + 1];
    break;
  }
  throw Exception(Format("Command line switch \"%s\" not found or no value specified.", name));
}

std::vector<int> ProjectIDList(const std::string& text) {
  std::vector<std::string> items;
  std::string item;
  bool quoted = false, any = false;
  // For the text `1, "2" x 3` the items are "1", "2", "x" and "3", and the IDs are 1, 2 and 3.
  // Here "x" fails to parse, and the blank after a comma adds nothing because the item is empty.
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      // A pair of quotes marks the item as present even when empty, so `""` yields an empty item,
      // which then fails to parse.
      any = true;
    } else if (!quoted && (c == ',' || c == ' ')) {
      if (any || !item.empty()) items.push_back(item);
      item.clear();
      any = false;
    } else {
      item += c;
    }
  }
  if (any || !item.empty()) items.push_back(item);
  std::vector<int> ids;
  for (const std::string& entry : items) {
    std::int64_t id;
    // The range check keeps the cast to int from wrapping values beyond 32 bits.
    if (TryStrToInt64(entry, id) && id != -1 && id >= INT32_MIN && id <= INT32_MAX) ids.push_back(static_cast<int>(id));
  }
  return ids;
}

bool HasCommandLineSwitches(const std::vector<std::string>& args) {
  for (const char* name : {"r", "x", "p", "s", "nosplash", "debug"})
    if (FindCmdLineSwitch(args, name)) return true;
  return false;
}

// Holds the found header and its loaded project for the whole run; Run needs the header again to
// store the log.
struct TCommandLineRunner::TState {
  TkorFillProjectInfo* Header = nullptr;
  std::unique_ptr<TLoadedProject> Loaded;
};

TCommandLineRunner::TCommandLineRunner(int projectID, ICommandLineHost& host)
    : state_(std::make_unique<TState>()), host_(host) {
  // Any failure to find or load is rethrown as ECommandLineRunnerException, the one type
  // RunProjects catches to skip to the next ID.
  try {
    state_->Header = &FindProject(std::to_string(projectID));
    state_->Loaded = std::make_unique<TLoadedProject>(*state_->Header);
  } catch (const std::exception& e) {
    throw ECommandLineRunnerException(e.what());
  }
}

TCommandLineRunner::~TCommandLineRunner() = default;

bool TCommandLineRunner::Run() {
  TProjectRun run(state_->Loaded->Project());
  // The order is Start, then the host's wait, then WaitFor. WaitFor must come last: it records the
  // time and settles the last item's summary before the summaries are read.
  run.Start();
  host_.WhileRunning(run.Runner);
  run.WaitFor();
  for (const TItemSummary& s : run.Summaries())
    host_.AddLine(Format("%s: %d rows attempted, %d inserted", s.Name, s.Attempted, s.Inserted));
  // The messages themselves are in the stored log; a run can have thousands.
  int warnings = 0, errors = 0;
  for (const TDataGenMessage& entry : run.Messages()) {
    warnings += entry.Kind == mkWarning;
    errors += entry.Kind == mkError;
  }
  // SaveRunLog answers 0 when the run had no messages, so then no line is written.
  if (std::int64_t logID = SaveRunLog(*state_->Header, run.Messages()))
    host_.AddLine(Format("%d warnings, %d errors; saved as log %d.", warnings, errors, logID));
  return !run.HasErrors();
}

namespace {

bool RunProjects(const std::vector<std::string>& args, ICommandLineHost& host) {
  // -r's own value; without one the IDs of -x.
  std::string value;
  const bool ownValue = [&] {
    // "-r 3,4" reads "3,4". With "-r -x 5", the argument after -r starts with '-', so the IDs come
    // from -x: "5".
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
      if (args[i] == "-r") return !args[i + 1].empty() && args[i + 1][0] != '-' && args[i + 1][0] != '/';
    return false;
  }();
  value = GetCmdLineSwitchValue(args, ownValue ? "r" : "x");
  bool allWell = true;
  for (int id : ProjectIDList(value)) {
    host.AddLine(Format("Attempting to run project %d...", id));
    try {
      TCommandLineRunner runner(id, host);
      // Run comes first, so it is called even after an earlier project failed. Only the
      // constructor's exception is caught below; an exception from Run itself ends the remaining
      // IDs.
      allWell = runner.Run() && allWell;
      host.AddLine("");
    } catch (const ECommandLineRunnerException& e) {
      host.AddLine(std::string("Error: ") + e.what());
      host.AddLine(Format("Project ID %s will be skipped.", std::to_string(id)));
      host.AddLine("");
      allWell = false;
    }
  }
  host.AddLine("Finished!");
  host.Pause(2000);
  return allWell;
}

bool ExportProjects(const std::vector<std::string>& args, ICommandLineHost& host) {
  std::string value = GetCmdLineSwitchValue(args, "x");
  std::vector<int> ids = ProjectIDList(value);
  host.AddLine(Format("Found %d project IDs in string \"%s\"...", static_cast<int>(ids.size()), value));
  std::string folder = GetCmdLineSwitchValue(args, "p");
  if (folder.empty()) throw Exception("No \"path\" option specified.");
  // The folder gets a trailing slash, so "out" writes "out/ALIAS.xml".
  if (folder.back() != '/') folder += '/';
  host.AddLine(Format("Exporting to folder \"%s\".", folder));
  bool allWell = true;
  for (int id : ids) {
    host.AddLine(Format("Attempting to export project %d...", id));
    try {
      const TkorFillProjectInfo& header = FindProject(std::to_string(id));
      std::string file = folder + header.Alias + ".xml";
      ExportProject(header, file);
      host.AddLine(Format("Wrote \"%s\".", file));
    } catch (const EAppError& e) {
      host.AddLine(std::string("Error: ") + e.what());
      host.AddLine(Format("Project ID %s will be skipped.", std::to_string(id)));
      allWell = false;
    }
  }
  host.AddLine("Finished!");
  host.Pause(2000);
  return allWell;
}

}  // namespace

bool HandleCommandLineSwitches(const std::vector<std::string>& args, ICommandLineHost& host) {
  bool inMode = false;
  bool allWell = true;
  try {
    // -r is checked first: with both switches present the projects run, taking their IDs from -x
    // when -r has no value.
    if (FindCmdLineSwitch(args, "r")) {
      host.EnterCommandLineMode();
      inMode = true;
      OpenConfigStore();
      allWell = RunProjects(args, host);
    } else if (FindCmdLineSwitch(args, "x")) {
      host.EnterCommandLineMode();
      inMode = true;
      OpenConfigStore();
      allWell = ExportProjects(args, host);
    }
  } catch (const std::exception& e) {
    // Before command-line mode the host has no lines to write to, so the error goes to ShowError
    // instead.
    if (!inMode) {
      host.ShowError(e.what());
    } else {
      host.AddLine("");
      host.AddLine("");
      host.AddLine(std::string("Error: ") + e.what());
    }
    return false;
  }
  // -s is honoured only when no exception ended the switches; the error path returned above.
  if (FindCmdLineSwitch(args, "s")) host.Terminate();
  return allWell;
}

}  // namespace kor
