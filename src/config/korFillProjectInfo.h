#pragma once
// Stored projects: a header per FILLPROJECTS row (name, description, default database, the
// project document), the link rows of the presets it uses and of its additional databases,
// its run logs, and the manager of all headers.
//
// The header is the one persistent class of a project: a full project (TkorFillProject) lives
// below the store, so saving one puts its document and its links into its header and saves that.
// Deleting a project deletes its row; the database takes its link rows and run logs with it.

#include <memory>
#include <string>
#include <vector>

#include "config/korDataGenLog.h"
#include "db/korBaseObject.h"
#include "db/korDBRegistration.h"

namespace kor {

class TdmUser;
class TkorFillProject;

// The longest name FILLPROJECTS.FP_NAME holds, in characters.
constexpr int ProjectNameLimit = 250;

// Identified by GID (FPID), named by Alias (FP_NAME).
class TkorFillProjectInfo : public TkorBasePersistentObject {
public:
  explicit TkorFillProjectInfo(TdmUser* database = nullptr) : database_(database) {}

  // GUID text of the default registration; kept when the registration is not found.
  std::string DefaultDatabaseID;
  // Found by DefaultDatabaseID when the header is loaded; nullptr when there is none.
  const TCustomDBRegistration* DefaultDatabase = nullptr;
  void SetDefaultDatabase(const TCustomDBRegistration* registration);
  // The project document of the last save or load.
  std::string DocumentText;

  // Read from the link rows on first use (unless the header is being loaded or copied).
  const std::vector<std::string>& PresetDependencyIDs();
  void SetPresetDependencyIDs(std::vector<std::string> ids);
  // Sorted, without duplicates.
  const std::vector<std::string>& AdditionalDatabaseIDs();
  void SetAdditionalDatabaseIDs(std::vector<std::string> ids);

  TDataGenLogList& RunLogs();
  // The next RunLogs reads them again.
  void ReleaseLogs() { runLogs_.reset(); }
  // All of the project's logs, in a transaction of their own.
  void DeleteLogs();
  void DeleteLog(TDataGenLog& log);
  // A new log of a run of this project (not saved yet).
  std::unique_ptr<TDataGenLog> NewRunLog(const std::vector<TDataGenMessage>& messages) const;

  // A full project built from the header; a new header gives a project with the option
  // defaults. Its items come when a structure engine is attached and the document applied.
  std::unique_ptr<TkorFillProject> CreateProject() const;
  // The project's document becomes the header's and is saved with the header, in one write
  // transaction; a failure leaves the stored rows as they were.
  void SaveProject(TkorFillProject& project);

  void SetClean() override;
  void LoadFromDataset(TZPL_Cursor& row) override;
  std::string GetSaveSQL() const override;
  void SetSaveParams(TkorParams& params) override;
  std::string GetDeleteSQL() const override { return "DELETE FROM FILLPROJECTS WHERE FPID = :GID"; }
  void BeforeSave(IkorConfigDatabase& database) override;
  void AfterSave(IkorConfigDatabase& database) override;
  void AssignTo(TkorBasePersistentObject& target, int mode) const override;
  // DEFAULTDB and the document as the CDATA text of a DATA child.
  void LoadFromXMLData(const TlxXMLNode& element, int mode) override;
  void SaveToXMLData(TlxXMLNode& element, int mode) const override;

protected:
  std::unique_ptr<TkorBasePersistentObject> NewInstance() const override;

private:
  std::vector<std::string> ReadLinks(const std::string& sql);
  TdmUser& Database() const;

  TdmUser* database_;
  std::unique_ptr<std::vector<std::string>> presetDependencyIDs_;
  std::unique_ptr<std::vector<std::string>> additionalDatabaseIDs_;
  std::unique_ptr<TDataGenLogList> runLogs_;
};

class TkorFillProjectManager {
public:
  // Loads every header.
  explicit TkorFillProjectManager(TdmUser& database);
  TkorFillProjectManager(const TkorFillProjectManager&) = delete;
  TkorFillProjectManager& operator=(const TkorFillProjectManager&) = delete;

  // The process's manager on the process's configuration database.
  static TkorFillProjectManager& Instance();

  int Count() const { return headers_.Count(); }
  TkorFillProjectInfo& GetItem(int index) const;
  // A new header on this manager's database, in the new state with a fresh GID; not added.
  std::unique_ptr<TkorFillProjectInfo> NewHeader() const;
  TkorFillProjectInfo& Add(std::unique_ptr<TkorFillProjectInfo> header);
  // Deletes the project from the database, then from the list.
  void Delete(TkorFillProjectInfo& header);
  void Remove(TkorFillProjectInfo& header) { headers_.Delete(&header); }
  TkorFillProjectInfo* FindByID(std::string_view gid) const;
  // The headers whose default or additional database is the registration; not owned.
  std::vector<TkorFillProjectInfo*> ProjectsForDatabase(std::string_view registrationGID) const;
  void ReleaseAllLogs();
  TkorBasePersistentObjectList& Headers() { return headers_; }

private:
  TdmUser& database_;
  TkorBasePersistentObjectList headers_;
};

}  // namespace kor
