#pragma once
// What both front ends do with stored projects: find one by what the user typed, build a full
// project from a header (or from a document file) on its database, import, export, copy and
// delete them, and keep a run's log.

#include <memory>
#include <string>
#include <vector>

#include "app/korAppDatabases.h"

namespace kor {

class TCSVFileDataLookup;
class TFillStructureEngine;
class TkorFillable;
class TkorFillProject;
class TkorFillProjectInfo;
struct TDataGenMessage;

// The stored projects in the order of the project list: by GUID, so a project keeps its number
// until projects are added or removed.
std::vector<TkorFillProjectInfo*> ProjectsInListOrder();
// The stored project the text designates: its number in the project list (from 1), its GUID,
// or its name (any case). Raises EAppError naming the text.
TkorFillProjectInfo& FindProject(const std::string& text);
// The stored project of that name (any case), or nullptr.
TkorFillProjectInfo* FindProjectByName(const std::string& name);
// A name a project can be stored under: given, and not another project's (self may have it).
// Raises EAppError: "A project needs a name", "There is already a project named "X"".
void CheckProjectName(const std::string& name, const TkorFillProjectInfo* self = nullptr);
// The number FindProject takes for the header.
int ProjectNumber(const TkorFillProjectInfo& header);

// Starts loading the data library lists a project file uses on a thread of their own, so
// they are ready when its run prepares; meanwhile the databases open (ResolveDatabase,
// TLoadedProject).
void PreloadProjectFileLists(const std::string& fileName);
// Waits for that loading, if it started: a program that ends before its run asked for the
// lists leaves no thread behind.
void FinishProjectFileLists();

// A full project attached to the structure of its target database, to run or store it.
class TLoadedProject {
public:
  // Both find presets in the store (InstallStoredPresets).
  // The header's project on its default database (a new header's: the database's items).
  explicit TLoadedProject(const TkorFillProjectInfo& header);
  // A project document file on the registration's database.
  TLoadedProject(const std::string& fileName, const TCustomDBRegistration& registration);
  ~TLoadedProject();
  TLoadedProject(const TLoadedProject&) = delete;
  TLoadedProject& operator=(const TLoadedProject&) = delete;

  TkorFillProject& Project() { return *project_; }
  TFillStructureEngine& Engine() { return *engine_; }

private:
  // A project that names tables or procedures the database does not have is refused, naming
  // them: it would run nothing, or only part of what it says.
  void CheckMissing(const std::vector<std::string>& missing, const std::string& database);
  // The presets of template columns are found (and loaded) here, so the run's worker does not
  // reach the store.
  void FindPresets() const;

  TOpenDatabase database_;
  std::unique_ptr<TFillStructureEngine> engine_;
  std::unique_ptr<TkorFillProject> project_;
};

// The header's project for a run. A target database that cannot be reached ends the run
// before it starts: its log, with the one message, is stored under the project, and the error
// raised says "Unable to connect to target database, message: ..." and why.
std::unique_ptr<TLoadedProject> LoadProjectForRun(TkorFillProjectInfo& header);

// Stores a project document as a new project of the registration, named name (the file's
// name without its extension when empty). The document must fit the database; the name must
// be free.
TkorFillProjectInfo& ImportProject(const std::string& fileName, const TCustomDBRegistration& registration,
                                   std::string name);
// Stores the edited project under the header, named name (trimmed), filling the additional
// databases of those GIDs. The name must be given and not be another project's; a save that
// fails leaves the header's name and databases as they were.
void SaveEditedProject(TkorFillProjectInfo& header, TkorFillProject& project, const std::string& name,
                       const std::vector<std::string>& additionalDatabaseIDs);

// A CSV lookup whose file lies in the project's external folder, or in the one the project was
// loaded with: when the folder moves, the user may let it follow.
struct TFolderLookup {
  const TkorFillable* Item = nullptr;
  TCSVFileDataLookup* Lookup = nullptr;
};
std::vector<TFolderLookup> LookupsInExternalFolder(TkorFillProject& project);
// Makes folder the project's external folder; the following lookups keep only their file's
// name, so they read it from the new folder.
void MoveExternalFolder(TkorFillProject& project, const std::string& folder,
                        const std::vector<TCSVFileDataLookup*>& following);

// Writes the project's document as a project file (UTF-8, the declaration line first).
void ExportProject(const TkorFillProjectInfo& header, const std::string& fileName);
// An unsaved copy named after the original with "_Copy", with a new GUID and the same databases.
std::unique_ptr<TkorFillProjectInfo> CloneProject(TkorFillProjectInfo& header);
// The copy stored; the name must be free.
TkorFillProjectInfo& CopyProject(TkorFillProjectInfo& header);
// Deletes the project; its run logs go with it.
void DeleteProject(TkorFillProjectInfo& header);

// Keeps the run's log in the store under the project; answers the log's ID. A run without
// messages has no log: 0.
std::int64_t SaveRunLog(TkorFillProjectInfo& header, const std::vector<TDataGenMessage>& messages);

}  // namespace kor
