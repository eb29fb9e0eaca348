/*
 * Finds, loads, creates, saves, copies, exports and deletes projects on the project manager's list
 * of headers. A project can be named by list number, GUID or name, and its number is its place in
 * the GID order that ProjectsInListOrder produces. TLoadedProject ties a project to an open
 * database: it installs the stored presets, opens the connection and schema, builds the structure
 * engine on them, loads the document, and refuses a document naming tables or procedures the
 * database lacks. Copies and run logs are saved through the user data module.
 */
#include "app/korAppProjects.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "config/dUser.h"
#include "config/korFillProjectInfo.h"
#include "db/korDBAccess.h"
#include "filler/project/korAbstractDataWriter.h"
#include "filler/generation/korDataLibrary.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillProjectDocument.h"
#include "filler/project/korFillStructureEngine.h"
#include "foundation/korDateTime.h"
#include "foundation/korFormat.h"
#include "foundation/korGUID.h"
#include "foundation/korText.h"

namespace kor {

TkorFillProjectInfo* FindProjectByName(const std::string& name) {
  TkorFillProjectManager& manager = TkorFillProjectManager::Instance();
  for (int i = 0; i < manager.Count(); ++i)
    if (SameText(manager.GetItem(i).Alias, name)) return &manager.GetItem(i);
  return nullptr;
}

std::vector<TkorFillProjectInfo*> ProjectsInListOrder() {
  TkorFillProjectManager& manager = TkorFillProjectManager::Instance();
  std::vector<TkorFillProjectInfo*> headers;
  for (int i = 0; i < manager.Count(); ++i) headers.push_back(&manager.GetItem(i));
  // The order the store lists them in, also for the headers added since they were loaded.
  std::ranges::sort(headers, {}, &TkorFillProjectInfo::GID);
  return headers;
}

TkorFillProjectInfo& FindProject(const std::string& text) {
  TkorFillProjectManager& manager = TkorFillProjectManager::Instance();
  std::int64_t number;
  // A text that reads as an integer is only ever a list number, never a name. A project named "3"
  // is reachable only by its GUID.
  if (TryStrToInt64(text, number)) {
    std::vector<TkorFillProjectInfo*> headers = ProjectsInListOrder();
    // Numbers start at 1: number 1 is headers[0], and 0 or a number past the count raises.
    if (number >= 1 && number <= static_cast<std::int64_t>(headers.size())) return *headers[number - 1];
    throw EAppError(Format("There is no project number %s (see korvane project list)", text));
  }
  TGUID guid;
  if (TryStringToGUID(text, guid)) {
    // A text in GUID form is looked up by ID only, in the form GUIDToString gives. When no project
    // has that ID, it falls through to the error, not to a name search.
    if (TkorFillProjectInfo* header = manager.FindByID(GUIDToString(guid))) return *header;
  } else if (TkorFillProjectInfo* header = FindProjectByName(text)) {
    return *header;
  }
  throw EAppError(Format("There is no project \"%s\" (see korvane project list)", text));
}

int ProjectNumber(const TkorFillProjectInfo& header) {
  std::vector<TkorFillProjectInfo*> headers = ProjectsInListOrder();
  // A header that is not on the list gets headers.size() + 1, because find returns end.
  return static_cast<int>(std::ranges::find(headers, &header) - headers.begin()) + 1;
}

std::unique_ptr<TLoadedProject> LoadProjectForRun(TkorFillProjectInfo& header) {
  try {
    return std::make_unique<TLoadedProject>(header);
  } catch (const EZPL_DatabaseError& e) {
    std::string message = std::string("Unable to connect to target database, message: \r\n") + e.what();
    SaveRunLog(header, {TDataGenMessage{mkError, Now(), message, {}, 0}});
    throw Exception(message);
  }
}

TLoadedProject::TLoadedProject(const TkorFillProjectInfo& header) {
  // Installed first, so that the document's template columns and FindPresets find the store's
  // presets.
  InstallStoredPresets();
  if (!header.DefaultDatabase)
    throw EAppError(Format("The project \"%s\" has no registered default database", header.Alias));
  database_ = OpenDatabase(*header.DefaultDatabase);
  // The engine keeps raw pointers to the connection and schema owned by database_, so database_
  // must outlive it.
  engine_ = std::make_unique<TFillStructureEngine>(database_.Connection.get(), database_.Schema.get());
  project_ = header.CreateProject();
  project_->SetStructureEngine(engine_.get());
  // A new project has no document yet: its items are the database's, without settings.
  if (!header.DocumentText.empty())
    CheckMissing(LoadProjectFromText(*project_, header.DocumentText, false), header.DefaultDatabase->Alias);
  FindPresets();
}

namespace {
// Set only after a preload was asked for, so FinishProjectFileLists does nothing when none was
// started.
std::atomic<bool> preloading{false};
}  // namespace

void PreloadProjectFileLists(const std::string& fileName) {
  // fileName is copied into the function, so the function does not depend on the caller's string.
  DataLibrary().Preload([fileName] { return DataLibraryListsOfFile(fileName); });
  preloading = true;
}

void FinishProjectFileLists() {
  if (preloading) DataLibrary().FinishPreload();
}

TLoadedProject::TLoadedProject(const std::string& fileName, const TCustomDBRegistration& registration) {
  InstallStoredPresets();
  database_ = OpenDatabase(registration);
  engine_ = std::make_unique<TFillStructureEngine>(database_.Connection.get(), database_.Schema.get());
  project_ = std::make_unique<TkorFillProject>();
  // A project read from a file has no stored record yet.
  project_->SetNew();
  project_->SetStructureEngine(engine_.get());
  CheckMissing(LoadProjectFromFile(*project_, fileName, false), registration.Alias);
  FindPresets();
}

TLoadedProject::~TLoadedProject() = default;

void TLoadedProject::FindPresets() const {
  for (const auto& item : project_->Items())
    for (const auto& field : item->GetFields())
      if (field->GetFillType() == fltTemplate && !field->PresetID.empty()) FindFillPreset(field->PresetID);
}

void TLoadedProject::CheckMissing(const std::vector<std::string>& missing, const std::string& database) {
  if (missing.empty()) return;
  std::string names;
  // Joins the names with ", ". For {"A", "B"}, the message reads "has no tables or procedures
  // named in the project: A, B".
  for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
  throw EAppError(Format("The database \"%s\" has no %s named in the project: %s", database,
                         missing.size() == 1 ? "table or procedure" : "tables or procedures", names));
}

void CheckProjectName(const std::string& name, const TkorFillProjectInfo* self) {
  if (Trim(name).empty()) throw EAppError("A project needs a name");
  // Names are trimmed and compared without regard to case. `self` is passed over, so a project may
  // keep its own name.
  if (TkorFillProjectInfo* other = FindProjectByName(Trim(name)); other && other != self)
    throw EAppError(Format("There is already a project named \"%s\"", Trim(name)));
}

TkorFillProjectInfo& ImportProject(const std::string& fileName, const TCustomDBRegistration& registration,
                                   std::string name) {
  // With no name given, the file's stem is used: "/x/Orders.xml" gives "Orders".
  if (name.empty()) name = std::filesystem::path(fileName).stem().string();
  // Checked before the file is loaded and the database opened, so a taken name fails early.
  CheckProjectName(name);
  TLoadedProject loaded(fileName, registration);
  TkorFillProjectManager& manager = TkorFillProjectManager::Instance();
  std::unique_ptr<TkorFillProjectInfo> header = manager.NewHeader();
  header->Alias = name;
  header->SetDefaultDatabase(&registration);
  header->SaveProject(loaded.Project());
  return manager.Add(std::move(header));
}

void SaveEditedProject(TkorFillProjectInfo& header, TkorFillProject& project, const std::string& name,
                       const std::vector<std::string>& additionalDatabaseIDs) {
  const std::string trimmed = Trim(name);
  CheckProjectName(trimmed, &header);
  const std::string previousName = header.Alias;
  // Kept so that a failed save restores the header to the name and databases it had.
  const std::vector<std::string> previousExtra = header.AdditionalDatabaseIDs();
  header.Alias = trimmed;
  header.SetAdditionalDatabaseIDs(additionalDatabaseIDs);
  try {
    header.SaveProject(project);
  } catch (...) {
    header.Alias = previousName;
    header.SetAdditionalDatabaseIDs(previousExtra);
    throw;
  }
}

std::vector<TFolderLookup> LookupsInExternalFolder(TkorFillProject& project) {
  auto inFolder = [&project](const std::string& file) {
    const std::string parent = std::filesystem::path(file).parent_path().string();
    // Both the current and the loaded folder count. An empty folder or a file with no parent never
    // matches.
    for (const std::string& folder : {project.ExternalFolder, project.LoadedExternalFolder})
      if (!folder.empty() && !parent.empty() &&
          std::filesystem::path(IncludeTrailingPathDelimiter(parent)) ==
              std::filesystem::path(IncludeTrailingPathDelimiter(folder)))
        return true;
    return false;
  };
  std::vector<TFolderLookup> found;
  for (const auto& item : project.Items())
    for (const auto& lookup : item->Lookups())
      if (auto* csv = AsLookup<TCSVFileDataLookup>(lookup.get()); csv && inFolder(csv->FileName))
        found.push_back({item.get(), csv});
  return found;
}

void MoveExternalFolder(TkorFillProject& project, const std::string& folder,
                        const std::vector<TCSVFileDataLookup*>& following) {
  // Each lookup that follows the folder has its FileName replaced by its own name.
  for (TCSVFileDataLookup* lookup : following) lookup->FileName = lookup->GetName();
  project.ExternalFolder = folder;
  project.Change();
}

void ExportProject(const TkorFillProjectInfo& header, const std::string& fileName) {
  // The stored text is the document without its declaration line; a file has one.
  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  // The UTF-8 byte order mark and the declaration with CRLF come first. Binary mode writes the
  // line ends as given.
  file << "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" << header.DocumentText;
  file.close();
  // Checked after close, so a failure while flushing is reported as well.
  if (!file) throw EAppError(Format("Cannot write the project file \"%s\"", fileName));
}

std::unique_ptr<TkorFillProjectInfo> CloneProject(TkorFillProjectInfo& header) {
  // Read before the clone: a clone reads no links of its own.
  header.PresetDependencyIDs();
  header.AdditionalDatabaseIDs();
  std::unique_ptr<TkorBasePersistentObject> clone = header.Clone(1);
  std::unique_ptr<TkorFillProjectInfo> copy(static_cast<TkorFillProjectInfo*>(clone.release()));
  copy->SetNew();
  // The copy gets a GID of its own, so it is stored as a record of its own and not over the
  // original.
  copy->GID.clear();
  copy->NewGID();
  copy->Alias = header.Alias + "_Copy";
  return copy;
}

TkorFillProjectInfo& CopyProject(TkorFillProjectInfo& header) {
  // Checked against the same "_Copy" suffix CloneProject gives: copying "Orders" again while
  // "Orders_Copy" exists raises.
  CheckProjectName(header.Alias + "_Copy");
  std::unique_ptr<TkorFillProjectInfo> copy = CloneProject(header);
  // Saved before it is added, so a failed save leaves the manager's list unchanged.
  TdmUser::Instance().SaveObject(*copy);
  return TkorFillProjectManager::Instance().Add(std::move(copy));
}

void DeleteProject(TkorFillProjectInfo& header) { TkorFillProjectManager::Instance().Delete(header); }

std::int64_t SaveRunLog(TkorFillProjectInfo& header, const std::vector<TDataGenMessage>& messages) {
  // With no messages nothing is saved, and 0 is returned.
  if (messages.empty()) return 0;
  std::unique_ptr<TDataGenLog> log = header.NewRunLog(messages);
  TdmUser::Instance().SaveObject(*log);
  header.ReleaseLogs();
  // The ID is read after SaveObject, once the log has been stored.
  return log->ID;
}

}  // namespace kor
