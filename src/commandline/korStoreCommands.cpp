/*
 * Implements the preset, database, project, log and config subcommands that read and change the
 * stored configuration. Each public Run…Command hands its arguments to RunSubcommand with a static
 * table of name, usage text and handler. Each handler parses its own arguments with
 * TCommandLineArgs, and most then call OpenStore before using the registration, project and preset
 * managers, which are instances shared by all handlers. Usage mistakes are thrown as EUsageError
 * and missing objects as EAppError. Handlers otherwise return ExitOk, except project run, which
 * returns its run's exit code. Config import asks its questions through TConfigImportQuestions,
 * answered on the terminal or fixed by --yes or --no.
 */
#include "commandline/korStoreCommands.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>

#include "app/korAppDatabases.h"
#include "app/korAppProjects.h"
#include "app/korAppRun.h"
#include "app/korProgramStart.h"
#include "commandline/korCommandLine.h"
#include "commandline/korCommandLineArgs.h"
#include "commandline/korDatabaseOptions.h"
#include "commandline/korInterrupts.h"
#include "commandline/korRunCommand.h"
#include "config/dUser.h"
#include "config/korConfigDBImportExport.h"
#include "config/korDBRegistrationManager.h"
#include "config/korFillProjectInfo.h"
#include "config/korPresetObjects.h"
#include "filler/generation/korFillTypes.h"
#include "filler/project/korAbstractDataWriter.h"
#include "filler/project/korFillOptions.h"
#include "filler/project/korFillProject.h"
#include "foundation/korDateTime.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {
namespace {

using TArgs = std::vector<std::string>;

// What every store command does first.
void OpenStore() {
  // Order matters: start the program, open the configuration store, then install the password
  // source. Callers parse and check their arguments first, so usage errors are reported without
  // opening the store.
  StartProgram();
  OpenConfigStore();
  InstallPasswordSource();
}

// The command-specific options are appended after the shared database options, so the command
// accepts both sets.
std::vector<TOptionSpec> WithDatabaseOptions(std::initializer_list<TOptionSpec> more) {
  std::vector<TOptionSpec> options = DatabaseOptionSpecs();
  options.insert(options.end(), more);
  return options;
}

// --user, --role, --charset and --client-library onto a stored registration; what is not
// given stays.
void SetConnectionOptions(TCustomDBRegistration& registration, const TCommandLineArgs& args) {
  // Besides the four connection options, --description is applied here too, trimmed. For example,
  // an edit giving only --role changes SQLROLE and keeps the user, character set and client
  // library.
  if (args.Has("user")) registration.UserName = args.Value("user");
  if (args.Has("charset")) registration.Options.SetValue("CHARACTERSET", args.Value("charset"));
  if (args.Has("role")) registration.Options.SetValue("SQLROLE", args.Value("role"));
  if (args.Has("client-library")) registration.Options.SetValue("CLIENT_LIBRARY", args.Value("client-library"));
  if (args.Has("description")) registration.Description = Trim(args.Value("description"));
}

// The alias and database file are checked before the store is opened, so a bad call leaves the
// store untouched.
int DatabaseAdd(const TArgs& arguments, std::ostream& out, std::ostream&) {
  TCommandLineArgs args(arguments, WithDatabaseOptions({{"database", okValue}, {"description", okValue}}), 1,
                        "database add", "one alias and --database DB");
  if (!args.Has("database")) throw EUsageError("database add takes one alias and --database DB");
  const std::string alias = Trim(args.Positional(0));
  if (alias.empty()) throw EUsageError("database add: the alias is empty");
  CheckDatabaseFileExists(args.Value("database"));
  OpenStore();
  // The registration is built from the database and options, marked new and given a GID before the
  // manager takes ownership through the move. Because of the move, `alias` is used for the message
  // afterwards.
  std::unique_ptr<TCustomDBRegistration> registration = MakeRegistration(args.Value("database"), args);
  registration->SetNew();
  registration->EnsureGID();
  registration->Alias = alias;
  registration->Description = Trim(args.Value("description"));
  TDBRegistrationManager::Instance().AddRegistration(std::move(registration));
  out << "Registered \"" << alias << "\"\n";
  return ExitOk;
}

int DatabaseList(const TArgs& arguments, std::ostream& out, std::ostream&) {
  // With --names, only aliases are printed, one a line.
  TCommandLineArgs args(arguments, {{"names", okFlag}}, 0, "database list", "no arguments");
  OpenStore();
  TDBRegistrationManager& manager = TDBRegistrationManager::Instance();
  // One alias a line and nothing else, for the shell's completion.
  if (args.Has("names")) {
    for (int i = 0; i < manager.Count(); ++i) out << manager.GetItem(i).Alias << '\n';
    return ExitOk;
  }
  // With no registrations, only this line is printed, since the loop below runs zero times.
  if (manager.Count() == 0) out << "No database is registered.\n";
  // The password stays in the store: it is never shown.
  for (int i = 0; i < manager.Count(); ++i) {
    const TCustomDBRegistration& registration = manager.GetItem(i);
    // The alias is left-aligned in 20 characters, followed by the connect string and user.
    out << Format("%-20s %s (user %s)", registration.Alias, registration.ConnectString, registration.UserName);
    if (!registration.Description.empty()) out << "  " << registration.Description;
    out << '\n';
  }
  return ExitOk;
}

int DatabaseTest(const TArgs& arguments, std::ostream& out, std::ostream&) {
  // The success line is printed only after TestConnection returns.
  TCommandLineArgs args(arguments, {}, 1, "database test", "one alias");
  OpenStore();
  TCustomDBRegistration& registration = RegistrationByAlias(args.Positional(0));
  registration.TestConnection();
  out << "Connected to \"" << registration.Alias << "\" (" << registration.ConnectString << ")\n";
  return ExitOk;
}

int DatabaseEdit(const TArgs& arguments, std::ostream& out, std::ostream&) {
  TCommandLineArgs args(arguments,
                        WithDatabaseOptions({{"database", okValue},
                                             {"alias", okValue},
                                             {"description", okValue},
                                             {"new-password", okFlag}}),
                        1, "database edit", "one alias");
  OpenStore();
  TCustomDBRegistration& registration = RegistrationByAlias(args.Positional(0));
  // The empty-alias check comes before any field is assigned, so a refused edit leaves the
  // in-memory registration unchanged.
  if (args.Has("alias") && Trim(args.Value("alias")).empty()) throw EUsageError("database edit: the alias is empty");
  if (args.Has("database")) {
    // The file is checked before ConnectString changes, so a missing file keeps the old connect
    // string.
    CheckDatabaseFileExists(args.Value("database"));
    registration.ConnectString = args.Value("database");
  }
  if (args.Has("alias")) registration.Alias = Trim(args.Value("alias"));
  SetConnectionOptions(registration, args);
  // The password is asked for the ConnectString as it stands now, which already holds the new
  // --database if one was given.
  if (args.Has("new-password")) registration.Password = PasswordFor(registration.ConnectString);
  // The registration is marked changed before SaveRegistration is called.
  registration.Change();
  // A taken alias is refused; the stored row stays as it was.
  TDBRegistrationManager::Instance().SaveRegistration(registration);
  out << "Saved \"" << registration.Alias << "\"\n";
  return ExitOk;
}

int DatabaseRemove(const TArgs& arguments, std::ostream& out, std::ostream&) {
  TCommandLineArgs args(arguments, {}, 1, "database remove", "one alias");
  OpenStore();
  TCustomDBRegistration& registration = RegistrationByAlias(args.Positional(0));
  // The alias is copied first, so the message does not read through the reference after
  // DeleteRegistration.
  std::string alias = registration.Alias;
  DeleteRegistration(registration);
  out << "Removed \"" << alias << "\"\n";
  return ExitOk;
}

// Projects with no default database show "(none)".
std::string DefaultAlias(const TkorFillProjectInfo& header) {
  return header.DefaultDatabase ? header.DefaultDatabase->Alias : std::string("(none)");
}

int ProjectList(const TArgs& arguments, std::ostream& out, std::ostream&) {
  TCommandLineArgs args(arguments, {{"names", okFlag}}, 0, "project list", "no arguments");
  OpenStore();
  std::vector<TkorFillProjectInfo*> headers = ProjectsInListOrder();
  if (args.Has("names")) {
    for (const TkorFillProjectInfo* header : headers) out << header->Alias << '\n';
    return ExitOk;
  }
  if (headers.empty()) out << "No project is stored.\n";
  // Projects are numbered from 1 in list order, right-aligned in 3 characters, then alias, default
  // database alias and GID.
  for (std::size_t i = 0; i < headers.size(); ++i)
    out << Format("%3d  %-30s %-20s %s", static_cast<int>(i + 1), headers[i]->Alias, DefaultAlias(*headers[i]),
                  headers[i]->GID)
        << '\n';
  return ExitOk;
}

int ProjectImport(const TArgs& arguments, std::ostream& out, std::ostream&) {
  // Unlike database add, --database here names a registered alias, looked up with
  // RegistrationByAlias, not a database path.
  TCommandLineArgs args(arguments, {{"database", okValue}, {"name", okValue}}, 1, "project import",
                        "one project file and --database ALIAS");
  if (!args.Has("database")) throw EUsageError("project import takes one project file and --database ALIAS");
  StartProgram();
  OpenStore();
  TkorFillProjectInfo& header =
      ImportProject(args.Positional(0), RegistrationByAlias(args.Value("database")), args.Value("name"));
  // The stored header is printed with its number, alias and GID.
  out << Format("Stored project %d \"%s\" %s", ProjectNumber(header), header.Alias, header.GID) << '\n';
  return ExitOk;
}

int ProjectExport(const TArgs& arguments, std::ostream& out, std::ostream&) {
  TCommandLineArgs args(arguments, {{"out", okValue}}, 1, "project export", "one project and --out FILE");
  if (!args.Has("out")) throw EUsageError("project export takes one project and --out FILE");
  OpenStore();
  const TkorFillProjectInfo& header = FindProject(args.Positional(0));
  ExportProject(header, args.Value("out"));
  out << "Wrote \"" << header.Alias << "\" to " << args.Value("out") << '\n';
  return ExitOk;
}

int ProjectCopy(const TArgs& arguments, std::ostream& out, std::ostream&) {
  TCommandLineArgs args(arguments, {}, 1, "project copy", "one project");
  OpenStore();
  // The copy is made of the project found by the positional argument and printed like an imported
  // one.
  TkorFillProjectInfo& copy = CopyProject(FindProject(args.Positional(0)));
  out << Format("Stored project %d \"%s\" %s", ProjectNumber(copy), copy.Alias, copy.GID) << '\n';
  return ExitOk;
}

int ProjectRemove(const TArgs& arguments, std::ostream& out, std::ostream&) {
  TCommandLineArgs args(arguments, {}, 1, "project remove", "one project");
  OpenStore();
  TkorFillProjectInfo& header = FindProject(args.Positional(0));
  // The name is copied before DeleteProject so the message does not use the deleted header.
  std::string name = header.Alias;
  DeleteProject(header);
  out << "Removed \"" << name << "\"\n";
  return ExitOk;
}

int ProjectRun(const TArgs& arguments, std::ostream& out, std::ostream& err) {
  // The shared run switches plus --all-databases, which exists only for stored projects.
  std::vector<TOptionSpec> options = RunSwitchSpecs();
  options.push_back({"all-databases", okFlag});
  TCommandLineArgs args(arguments, options, 1, "project run", "one project");
  // ReadRunSwitches applies --seed and --now at once, before the store or project is opened.
  TRunSwitches switches = ReadRunSwitches(args, "project run");
  // Before the database is opened: the client library's threads must inherit the blocked signals.
  TInterruptWatch interrupts;
  OpenStore();
  TkorFillProjectInfo& header = FindProject(args.Positional(0));
  // `loaded` owns the project for the whole run, and `project` refers into it.
  const std::unique_ptr<TLoadedProject> loaded = LoadProjectForRun(header);
  TkorFillProject& project = loaded->Project();
  std::vector<const TCustomDBRegistration*> extras;
  if (args.Has("all-databases")) extras = AdditionalDatabases(header);
  // Passing false means no extras combination is refused here. Extra databases are then attached
  // only when the target is still the database, so with --target csv, --all-databases has no
  // effect.
  ApplyRunSwitches(project, switches, false);
  if (!extras.empty() && project.GetDataTarget() == tgtDatabase) SetExtraDatabases(project, extras);
  std::vector<TDataGenMessage> messages;
  // Messages are collected and saved as the project's run log whatever exit code the run returns.
  // The saved log's ID is then printed.
  int exitCode = RunLoadedProject(project, switches, interrupts, out, err, &messages);
  PrintSavedLog(SaveRunLog(header, messages), out);
  return exitCode;
}

// The log of that ID, with the project it belongs to.
struct TFoundLog {
  // Both pointers point into objects held by the project manager. They do not own anything.
  TkorFillProjectInfo* Project;
  TDataGenLog* Log;
};
// The text must parse as a 64-bit integer, otherwise this is a usage error. Every project's logs
// are then searched in manager order, and the first log with that ID is returned.
TFoundLog FindLog(const std::string& text) {
  std::int64_t id;
  if (!TryStrToInt64(text, id)) throw EUsageError(Format("log: \"%s\" is not a log number", text));
  TkorFillProjectManager& manager = TkorFillProjectManager::Instance();
  for (int i = 0; i < manager.Count(); ++i) {
    TkorFillProjectInfo& header = manager.GetItem(i);
    // A log is looked up by ID in each project's RunLogs. An ID found nowhere ends in the
    // EAppError below.
    if (auto* log = static_cast<TDataGenLog*>(header.RunLogs().FindByID(id))) return {&header, log};
  }
  throw EAppError(Format("There is no log %s (see korvane log list)", text));
}

// Timestamps print as, for example, "2024-01-31 14:05:09" (year-month-day, 24-hour time).
std::string Stamp(TDateTime moment) { return FormatDateTime("yyyy-mm-dd hh:nn:ss", moment); }

// mkWarning and mkError get their own names. Every other kind, including mkMessage, prints as
// "message".
const char* KindName(std::uint8_t kind) {
  switch (kind) {
    case mkWarning: return "warning";
    case mkError: return "error";
    default: return "message";
  }
}

int LogList(const TArgs& arguments, std::ostream& out, std::ostream&) {
  // Any argument means exactly one positional, the project. With none, the logs of every project
  // are listed in list order.
  TCommandLineArgs args(arguments, {}, arguments.empty() ? 0 : 1, "log list", "at most one project");
  OpenStore();
  std::vector<TkorFillProjectInfo*> projects =
      arguments.empty() ? ProjectsInListOrder() : std::vector<TkorFillProjectInfo*>{&FindProject(args.Positional(0))};
  int shown = 0;
  for (TkorFillProjectInfo* header : projects) {
    TDataGenLogList& logs = header->RunLogs();
    for (int i = 0; i < logs.Count(); ++i) {
      TDataGenLog& log = logs.GetLog(i);
      // Warnings and errors are counted for each log by adding the bool comparisons. Entries of
      // other kinds count in neither.
      int warnings = 0, errors = 0;
      for (const TDataGenMessage& entry : log.Entries()) {
        warnings += entry.Kind == mkWarning;
        errors += entry.Kind == mkError;
      }
      // The ID is right-aligned in 5 characters and the project name left-aligned in 30.
      out << Format("%5d  %s  %-30s %d warnings, %d errors", log.ID, Stamp(log.Timestamp), log.ProjectName,
                    warnings, errors)
          << '\n';
      ++shown;
    }
  }
  // `shown` counts across all projects, so this line appears only when no listed project has any
  // log.
  if (shown == 0) out << "No log is stored.\n";
  return ExitOk;
}

int LogShow(const TArgs& arguments, std::ostream& out, std::ostream&) {
  TCommandLineArgs args(arguments, {{"kinds", okValue}}, 1, "log show", "one log number");
  // Without --kinds, all three flags start true. With it, they start false and only the named
  // kinds are set. For example, "--kinds errors, Warnings" splits on commas, trims and compares in
  // any case, so messages are hidden. An unknown name is a usage error before the store is opened.
  std::vector<bool> shown(3, !args.Has("kinds"));
  for (const std::string& kind : args.Has("kinds") ? SplitString(args.Value("kinds"), ',') : TArgs()) {
    std::string name = Trim(kind);
    if (SameText(name, "warnings") || SameText(name, "warning")) shown[mkWarning] = true;
    else if (SameText(name, "errors") || SameText(name, "error")) shown[mkError] = true;
    else if (SameText(name, "messages") || SameText(name, "message")) shown[mkMessage] = true;
    else throw EUsageError(Format("log show: unknown kind \"%s\"; use warnings, errors or messages", name));
  }
  OpenStore();
  TDataGenLog& log = *FindLog(args.Positional(0)).Log;
  out << "Log " << log.ID << " of \"" << log.ProjectName << "\", " << Stamp(log.Timestamp) << '\n';
  for (const TDataGenMessage& entry : log.Entries()) {
    // Entries whose kind lies outside the three flags are skipped as well as unselected ones.
    if (entry.Kind >= shown.size() || !shown[entry.Kind]) continue;
    out << Stamp(entry.Timestamp) << " [" << KindName(entry.Kind) << "] " << entry.Text;
    if (!entry.Detail.empty()) out << " (" << entry.Detail << ")";
    out << '\n';
  }
  return ExitOk;
}

int LogRemove(const TArgs& arguments, std::ostream& out, std::ostream&) {
  // The positional count is 0 when there are no arguments or the first one starts with "--",
  // otherwise 1. So "log remove 12" takes one and "log remove --project P" takes none.
  TCommandLineArgs args(arguments, {{"project", okValue}}, arguments.empty() || arguments[0].starts_with("--") ? 0 : 1,
                        "log remove", "one log number or --project PROJECT");
  // An empty call passes the parser with zero positionals, so it is refused here.
  if (arguments.empty()) throw EUsageError("log remove takes one log number or --project PROJECT");
  OpenStore();
  // --project takes precedence: all logs of that project are removed and any positional log number
  // is not used.
  if (args.Has("project")) {
    TkorFillProjectInfo& header = FindProject(args.Value("project"));
    header.DeleteLogs();
    out << "Removed the logs of \"" << header.Alias << "\"\n";
    return ExitOk;
  }
  TFoundLog found = FindLog(args.Positional(0));
  // The ID is copied before DeleteLog so the message does not read the deleted log.
  std::int64_t id = found.Log->ID;
  found.Project->DeleteLog(*found.Log);
  out << "Removed log " << id << '\n';
  return ExitOk;
}

int ConfigBackup(const TArgs& arguments, std::ostream& out, std::ostream&) {
  TCommandLineArgs args(arguments, {}, 1, "config backup", "one backup file");
  OpenStore();
  TdmUser::Instance().BackupConfigDB(args.Positional(0));
  out << "Backed up the configuration to " << args.Positional(0) << '\n';
  return ExitOk;
}

int ConfigRestore(const TArgs& arguments, std::ostream& out, std::ostream&) {
  TCommandLineArgs args(arguments, {}, 1, "config restore", "one backup file");
  // Restore does not call OpenStore. It starts the program and registers database support, then
  // RestoreConfigDB replaces the configuration database from the file.
  StartProgram();
  RegisterDatabaseSupport();
  TdmUser::Instance().RestoreConfigDB(args.Positional(0));
  out << "Restored the configuration from " << args.Positional(0) << '\n';
  return ExitOk;
}

// ---- presets

TDataType DataTypeNamed(const std::string& name) {
  // Every data type from dtText to dtLargeText is tried, comparing its display text in any case
  // with the trimmed name. For example, "date/time" matches the type whose text is "Date/Time".
  for (int type = dtText; type <= dtLargeText; ++type)
    if (SameText(DataTypeText(static_cast<TDataType>(type)), Trim(name))) return static_cast<TDataType>(type);
  throw EUsageError(Format("preset list: unknown type \"%s\"; use Text, Integer, Number, Date/Time, Large Binary, "
                           "GUID, Boolean or Large Text",
                           name));
}

// The presets of that name (any case), of every data type.
std::vector<TCustomPreset*> PresetsNamed(const std::string& name) {
  // Several presets may share an alias across data types, and all matches are returned. No match
  // throws instead of returning an empty list.
  TPresetManager& manager = TPresetManager::Instance();
  std::vector<TCustomPreset*> found;
  for (int i = 0; i < manager.Count(); ++i)
    if (SameText(manager.GetItem(i).Alias, Trim(name))) found.push_back(&manager.GetItem(i));
  if (found.empty()) throw EAppError(Format("There is no template \"%s\" (see korvane preset list)", name));
  return found;
}

int PresetList(const TArgs& arguments, std::ostream& out, std::ostream&) {
  TCommandLineArgs args(arguments, {{"type", okValue}}, 0, "preset list", "no arguments");
  const bool filtered = args.Has("type");
  // dtUnsupported is only a placeholder when unfiltered and is never compared. The type name is
  // checked before the store is opened.
  const TDataType type = filtered ? DataTypeNamed(args.Value("type")) : dtUnsupported;
  OpenStore();
  TPresetManager& manager = TPresetManager::Instance();
  int shown = 0;
  for (int i = 0; i < manager.Count(); ++i) {
    const TCustomPreset& preset = manager.GetItem(i);
    if (filtered && preset.GetDataType() != type) continue;
    out << Format("%-12s %-40s %s", DataTypeText(preset.GetDataType()), preset.Alias, FillTypeText(preset.GetFillType()))
        << '\n';
    ++shown;
  }
  if (shown == 0) out << "No template is stored.\n";
  return ExitOk;
}

int PresetShow(const TArgs& arguments, std::ostream& out, std::ostream&) {
  TCommandLineArgs args(arguments, {}, 1, "preset show", "one template name");
  OpenStore();
  for (const TCustomPreset* preset : PresetsNamed(args.Positional(0))) {
    out << "Template \"" << preset->Alias << "\" " << preset->GID << '\n'
        << "  Data type: " << DataTypeText(preset->GetDataType()) << '\n'
        << "  Fill type: " << FillTypeText(preset->GetFillType()) << '\n';
    // The text fill type is printed only for text templates.
    if (preset->GetDataType() == dtText)
      out << "  Text fill type: " << StringFillTypeText(preset->Settings().StringFillType) << '\n';
    if (!preset->Description.empty()) out << "  Description: " << preset->Description << '\n';
    const TNameValueList options = preset->GetOptions();  // Lines() of a temporary would dangle in the loop
    for (const std::string& line : options.Lines()) out << "  Option: " << line << '\n';
    for (const std::string& value : preset->GetValues()) out << "  Value: " << value << '\n';
  }
  return ExitOk;
}

// ---- configuration export and import

// The names listed in an option (separated by commas), each found by find.
template <class TFind>
void AddNamed(const TCommandLineArgs& args, const char* option, std::vector<const TkorBasePersistentObject*>& objects,
              TFind find) {
  // Names are split on commas, trimmed, and blanks skipped, so "A,,B" looks up A and B.
  for (const std::string& name : SplitString(args.Value(option), ','))
    if (!Trim(name).empty()) find(Trim(name), objects);
}

// Named twice, written once.
void AddOnce(std::vector<const TkorBasePersistentObject*>& objects, const TkorBasePersistentObject* object) {
  // Duplicates are found by pointer identity with a linear search. For example, "--templates A,A"
  // writes A once.
  if (std::ranges::find(objects, object) == objects.end()) objects.push_back(object);
}

int ConfigExport(const TArgs& arguments, std::ostream& out, std::ostream&) {
  TCommandLineArgs args(arguments,
                        {{"with-passwords", okFlag}, {"templates", okValue}, {"databases", okValue}, {"projects", okValue}},
                        1, "config export", "one .korx file");
  // The extension is compared in any case, so "backup.KORX" is accepted.
  const std::string fileName = args.Positional(0);
  if (!SameText(std::filesystem::path(fileName).extension().string(), ".korx"))
    throw EUsageError(Format("config export: the file \"%s\" must have the extension .korx", fileName));
  OpenStore();
  TPresetManager& presets = TPresetManager::Instance();
  TDBRegistrationManager& registrations = TDBRegistrationManager::Instance();
  std::vector<const TkorBasePersistentObject*> objects;
  // With none of the three selection options, everything is exported in this order: templates,
  // registrations, then projects in list order. In that case objects are appended without the
  // duplicate check.
  const bool everything = !args.Has("templates") && !args.Has("databases") && !args.Has("projects");
  if (everything) {
    for (int i = 0; i < presets.Count(); ++i) objects.push_back(&presets.GetItem(i));
    for (int i = 0; i < registrations.Count(); ++i) objects.push_back(&registrations.GetItem(i));
    for (TkorFillProjectInfo* header : ProjectsInListOrder()) objects.push_back(header);
  }
  // Each selection option adds its objects through its own lookup. An unknown template name throws
  // in PresetsNamed.
  AddNamed(args, "templates", objects, [](const std::string& name, auto& list) {
    for (TCustomPreset* preset : PresetsNamed(name)) AddOnce(list, preset);
  });
  AddNamed(args, "databases", objects,
           [](const std::string& name, auto& list) { AddOnce(list, &RegistrationByAlias(name)); });
  AddNamed(args, "projects", objects, [](const std::string& name, auto& list) { AddOnce(list, &FindProject(name)); });
  if (objects.empty()) throw EAppError("There is nothing to export: the store holds no template, database or project");
  ExportConfig(fileName, objects, args.Has("with-passwords"));
  int count = static_cast<int>(objects.size());
  // For example, 1 object prints "Exported 1 object to …" and 3 print "Exported 3 objects to …".
  out << Format("Exported %d %s to %s", count, count == 1 ? "object" : "objects", fileName) << '\n';
  if (args.Has("with-passwords")) out << "The file holds passwords: it is readable by you only.\n";
  return ExitOk;
}

// --yes or --no answer every question; otherwise they are asked on the terminal.
class TConfigImportQuestions : public IConfigImportQuestions {
public:
  // An empty `answer` means questions are asked on the terminal. Otherwise every question gets
  // that fixed answer.
  TConfigImportQuestions(std::optional<bool> answer, std::ostream& out) : answer_(answer), out_(out) {}

  // The question is always printed. A fixed answer is echoed with the switch that gave it.
  TImportAnswer Ask(const std::string& question) override {
    out_ << question << '\n';
    if (answer_) {
      out_ << (*answer_ ? "  --yes: Yes\n" : "  --no: No\n");
      return *answer_ ? iaYes : iaNo;
    }
    // Unrecognised input prompts again. End of input or a failed read of std::cin leaves the
    // stream false and gives cancel.
    for (;;) {
      std::string line = Prompt("[y]es, [n]o, [c]ancel? ");
      if (SameText(line, "y") || SameText(line, "yes")) return iaYes;
      if (SameText(line, "n") || SameText(line, "no")) return iaNo;
      if (SameText(line, "c") || SameText(line, "cancel") || !std::cin) return iaCancel;
    }
  }

  // Returning nullptr means the project is not imported, as the unattended message says.
  // Interactively, the list is numbered from 1. For example, with three registrations, "2" returns
  // GetItem(1), "4" or "x" prompts again, and an empty line or end of input returns nullptr.
  const TCustomDBRegistration* PickRegistration(const std::string& projectName) override {
    TDBRegistrationManager& registrations = TDBRegistrationManager::Instance();
    if (answer_) {
      // Unattended, only a sole registration is an unambiguous choice.
      if (registrations.Count() != 1) {
        out_ << "  No single registered database to choose: \"" << projectName << "\" is not imported.\n";
        return nullptr;
      }
      out_ << "  Using \"" << registrations.GetItem(0).Alias << "\"\n";
      return &registrations.GetItem(0);
    }
    for (int i = 0; i < registrations.Count(); ++i)
      out_ << Format("  %d  %s (%s)", i + 1, registrations.GetItem(i).Alias, registrations.GetItem(i).ConnectString)
           << '\n';
    for (;;) {
      std::string line = Prompt(Format("Database for \"%s\" (number, empty for none): ", projectName));
      std::int64_t number;
      if (line.empty() || !std::cin) return nullptr;
      if (TryStrToInt64(line, number) && number >= 1 && number <= registrations.Count())
        return &registrations.GetItem(static_cast<int>(number - 1));
    }
  }

private:
  // The prompt is flushed so it shows before getline blocks, and the answer is trimmed before it
  // is compared.
  std::string Prompt(const std::string& text) {
    out_ << text << std::flush;
    std::string line;
    std::getline(std::cin, line);
    return Trim(line);
  }

  std::optional<bool> answer_;
  std::ostream& out_;
};

int ConfigImport(const TArgs& arguments, std::ostream& out, std::ostream&) {
  TCommandLineArgs args(arguments, {{"yes", okFlag}, {"no", okFlag}}, 1, "config import", "one .korx file");
  // --yes and --no together are refused before the file or store is touched.
  if (args.Has("yes") && args.Has("no")) throw EUsageError("config import takes --yes or --no, not both");
  const std::string fileName = args.Positional(0);
  if (!SameText(std::filesystem::path(fileName).extension().string(), ".korx"))
    throw EUsageError(Format("config import: the file \"%s\" must have the extension .korx", fileName));
  std::optional<bool> answer;
  // --yes gives true and --no gives false. With neither and no terminal on stdin, the command
  // stops now, before opening the store, since questions could not be answered.
  if (args.Has("yes") || args.Has("no")) answer = args.Has("yes");
  else if (!::isatty(STDIN_FILENO))
    throw EUsageError("config import may have questions to ask and there is no terminal: give --yes or --no");
  OpenStore();
  TdmUser& database = TdmUser::Instance();
  TkorBasePersistentObjectList objects;
  // ImportConfig reads the file into `objects`. StoreImportedObjects then stores them into the
  // four managers and asks its questions through `questions`.
  ImportConfig(fileName, objects, &database);
  TConfigImportQuestions questions(answer, out);
  TConfigImportResult result = StoreImportedObjects(
      objects, {database, TDBRegistrationManager::Instance(), TPresetManager::Instance(), TkorFillProjectManager::Instance()},
      questions);
  // Only messages whose Kind is not 0 are printed, each as a warning, before the summary.
  for (const TImportMessage& message : result.Messages)
    if (message.Kind != 0) out << "warning: " << message.Text << '\n';
  out << result.Summary() << '\n';
  return ExitOk;
}

}  // namespace

// The table is static, so it is built once. RunSubcommand dispatches on the subcommand name and
// uses the usage texts for help.
int RunPresetCommand(const TArgs& args, std::ostream& out, std::ostream& err) {
  static const std::vector<TSubcommand> commands = {
      {"list",
       "list [--type Text|Integer|Number|Date/Time|Large Binary|GUID|Boolean|Large Text]\n"
       "             the stored templates: data type, name, fill type",
       PresetList},
      {"show", "show NAME    the settings, options and values of a template", PresetShow},
  };
  return RunSubcommand(args, commands, "preset", out, err);
}

// add and edit take the shared database options, while list, test and remove take only the
// arguments shown in their usage.
int RunDatabaseCommand(const TArgs& args, std::ostream& out, std::ostream& err) {
  static const std::vector<TSubcommand> commands = {
      {"add",
       "add ALIAS --database DB [--user U] [--role R] [--charset C] [--client-library L] [--description TEXT]\n"
       "             register a database; the password comes from ISC_PASSWORD or is asked for",
       DatabaseAdd},
      {"list", "list [--names]   the registered databases (--names: only their aliases)", DatabaseList},
      {"test", "test ALIAS   connect to a registered database", DatabaseTest},
      {"edit",
       "edit ALIAS [--alias NEW] [--database DB] [--user U] [--role R] [--charset C] [--client-library L]\n"
       "             [--description TEXT] [--new-password]   change a registration",
       DatabaseEdit},
      {"remove", "remove ALIAS remove a registration no project uses", DatabaseRemove},
  };
  return RunSubcommand(args, commands, "database", out, err);
}

// run is the only project subcommand that returns something other than ExitOk on success paths,
// namely the run's exit code.
int RunProjectCommand(const TArgs& args, std::ostream& out, std::ostream& err) {
  static const std::vector<TSubcommand> commands = {
      {"list", "list [--names]   the stored projects: number, name, default database, GUID (--names: only names)",
       ProjectList},
      {"import", "import FILE --database ALIAS [--name NAME]   store a project file", ProjectImport},
      {"export", "export PROJECT --out FILE   write a stored project as a project file", ProjectExport},
      {"copy", "copy PROJECT store a copy named PROJECT_Copy", ProjectCopy},
      {"remove", "remove PROJECT   remove a project and its logs", ProjectRemove},
      {"run",
       "run PROJECT [--all-databases] [--target db|sql|csv|xml|yaml] [--out PATH] [--seed N]\n"
       "             [--now \"YYYY-MM-DD hh:mm:ss\"] [--quiet | --verbose]\n"
       "             run a stored project on its default database (and its additional ones) and keep its log",
       ProjectRun},
  };
  return RunSubcommand(args, commands, "project", out, err);
}

int RunLogCommand(const TArgs& args, std::ostream& out, std::ostream& err) {
  static const std::vector<TSubcommand> commands = {
      {"list", "list [PROJECT]   the stored run logs", LogList},
      {"show", "show LOG [--kinds warnings,errors,messages]   the messages of a log", LogShow},
      {"remove", "remove LOG | --project PROJECT   remove a log, or all logs of a project", LogRemove},
  };
  return RunSubcommand(args, commands, "log", out, err);
}

// backup, export and import open the store first. restore only starts the program and registers
// database support.
int RunConfigCommand(const TArgs& args, std::ostream& out, std::ostream& err) {
  static const std::vector<TSubcommand> commands = {
      {"backup", "backup FILE  back up the configuration database", ConfigBackup},
      {"restore", "restore FILE replace the configuration database by a backup", ConfigRestore},
      {"export",
       "export FILE.korx [--with-passwords] [--templates NAMES] [--databases ALIASES] [--projects PROJECTS]\n"
       "             write templates, registrations and projects (all without a selection; names\n"
       "             separated by commas) for another installation; passwords only when asked",
       ConfigExport},
      {"import",
       "import FILE.korx [--yes | --no]   store what an export holds; --yes or --no answer its\n"
       "             questions (needed without a terminal)",
       ConfigImport},
  };
  return RunSubcommand(args, commands, "config", out, err);
}

}  // namespace kor
