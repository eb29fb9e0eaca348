/*
 * Keeps project headers in FILLPROJECTS: name, description, default database and the project's
 * document text. Each header also has link rows to the presets it uses and to its additional
 * databases, plus the run logs stored for it. The link lists and logs are read lazily and cached
 * on the header; saving deletes the stored link rows in BeforeSave and writes the cached lists
 * back in AfterSave. TkorFillProjectManager loads all headers at construction, ordered by FPID,
 * and hands them out, finds them and deletes them. SaveProject turns a project into document text
 * and restores the header if the save fails.
 */
#include "config/korFillProjectInfo.h"

#include <algorithm>

#include "config/dUser.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillProjectDocument.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "foundation/lxXMLParser.h"

namespace kor {
namespace {

// Doubles each single quote so the ID can stand as an SQL string literal; for example, a'b becomes
// 'a''b'.
std::string QuotedID(const std::string& gid) { return "'" + StringReplaceAll(gid, "'", "''") + "'"; }

// Sorting first lets std::unique remove every duplicate, not only adjacent ones.
void SortUnique(std::vector<std::string>& ids) {
  std::ranges::sort(ids);
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

}  // namespace

TdmUser& TkorFillProjectInfo::Database() const {
  KOR_ASSERT(database_ != nullptr, "The project header has no configuration database.");
  return *database_;
}

void TkorFillProjectInfo::SetDefaultDatabase(const TCustomDBRegistration* registration) {
  DefaultDatabase = registration;
  // Clearing the registration also clears the ID, which SetSaveParams then stores as NULL.
  DefaultDatabaseID = registration ? registration->GID : std::string();
  Change();
}

std::vector<std::string> TkorFillProjectInfo::ReadLinks(const std::string& sql) {
  std::vector<std::string> ids;
  // While the header is loading or being copied, or has no GID or database, nothing is queried and
  // the result is empty. Only the first column of each row is used, trimmed.
  if (IsLoading() || IsCopying() || GID.empty() || !database_) return ids;
  database_->ReadRows(
      sql, [&](TZPL_Statement& query) { query.SetParamAsStringByName("FPID", GID); },
      [&](TZPL_Cursor& row) { ids.push_back(Trim(row.FieldAsString(0))); });
  return ids;
}

const std::vector<std::string>& TkorFillProjectInfo::PresetDependencyIDs() {
  // Read once and cached. Preset IDs keep the query's order, unlike the additional database IDs,
  // which are sorted and deduplicated.
  if (!presetDependencyIDs_)
    presetDependencyIDs_ = std::make_unique<std::vector<std::string>>(
        ReadLinks("SELECT PRESETID FROM PRESET_PROJECT_DEPENDENCY WHERE FPID = :FPID"));
  return *presetDependencyIDs_;
}

void TkorFillProjectInfo::SetPresetDependencyIDs(std::vector<std::string> ids) {
  presetDependencyIDs_ = std::make_unique<std::vector<std::string>>(std::move(ids));
  Change();
}

const std::vector<std::string>& TkorFillProjectInfo::AdditionalDatabaseIDs() {
  if (!additionalDatabaseIDs_) {
    additionalDatabaseIDs_ = std::make_unique<std::vector<std::string>>(
        ReadLinks("SELECT DBID AS DATABASE_ID FROM FILLPROJECT_ADDITIONALDATABASE WHERE FPID = :FPID"));
    SortUnique(*additionalDatabaseIDs_);
  }
  return *additionalDatabaseIDs_;
}

void TkorFillProjectInfo::SetAdditionalDatabaseIDs(std::vector<std::string> ids) {
  SortUnique(ids);
  additionalDatabaseIDs_ = std::make_unique<std::vector<std::string>>(std::move(ids));
  Change();
}

TDataGenLogList& TkorFillProjectInfo::RunLogs() {
  if (!runLogs_) {
    runLogs_ = std::make_unique<TDataGenLogList>();
    // The logs are loaded with this header as their owner, and each gets the header's database so
    // its messages can be read later.
    Database().LoadObjects("select logid, prj_name, log_timestamp, fpid from LOG where fpid = " + QuotedID(GID), this,
                           *runLogs_, [&] { return std::make_unique<TDataGenLog>(database_); });
  }
  return *runLogs_;
}

void TkorFillProjectInfo::DeleteLogs() {
  // The delete runs in its own transaction, and the cached list, if there is one, is emptied to
  // match; a list not yet loaded will be read fresh.
  Database().ExecuteInOwnTransaction("delete from log where fpid = " + QuotedID(GID));
  if (runLogs_) runLogs_->Clear();
}

void TkorFillProjectInfo::DeleteLog(TDataGenLog& log) {
  Database().DeleteObject(log);
  if (runLogs_) runLogs_->Delete(&log);
}

std::unique_ptr<TDataGenLog> TkorFillProjectInfo::NewRunLog(const std::vector<TDataGenMessage>& messages) const {
  // The log is stamped with the header's GID, and its Alias serves as the project name.
  return TDataGenLog::FromRun(GID, Alias, messages);
}

std::unique_ptr<TkorFillProject> TkorFillProjectInfo::CreateProject() const {
  auto project = std::make_unique<TkorFillProject>();
  project->Description = Description;
  // A project made from an unsaved header is new as well.
  if (IsNew()) project->SetNew();
  return project;
}

void TkorFillProjectInfo::SaveProject(TkorFillProject& project) {
  // The document and the used preset IDs are computed before anything on the header changes, so a
  // failure here leaves the header untouched.
  std::string document = ProjectDocumentText(project);
  std::vector<std::string> usedPresets;
  for (const TFillPreset* preset : project.GetUsedPresets()) usedPresets.push_back(preset->ID);
  std::string previousDocument = DocumentText, previousDescription = Description;
  // The old cache is moved out, possibly empty. On failure it is moved back, so a list that was
  // never read is read from the database later.
  std::unique_ptr<std::vector<std::string>> previousPresets = std::move(presetDependencyIDs_);
  DocumentText = document;
  Description = Trim(project.Description);
  SetPresetDependencyIDs(std::move(usedPresets));
  try {
    Database().SaveObject(*this);
  } catch (...) {
    // What is stored did not change, so neither does the header.
    DocumentText = previousDocument;
    Description = previousDescription;
    presetDependencyIDs_ = std::move(previousPresets);
    throw;
  }
}

void TkorFillProjectInfo::SetClean() {
  bool loaded = IsLoading();
  TkorBasePersistentObject::SetClean();
  // IsLoading is read before the base call. Only a clean that ends a load resolves the default
  // database, and a null GID gives no registration.
  if (loaded) DefaultDatabase = IsNullGID(DefaultDatabaseID) ? nullptr : FindDBRegistration(DefaultDatabaseID);
}

void TkorFillProjectInfo::LoadFromDataset(TZPL_Cursor& row) {
  SetGIDString(Trim(row.FieldAsString("FPID")));
  Alias = row.FieldAsString("FP_NAME");
  Description = row.FieldAsString("FP_DESCRIPTION");
  DefaultDatabaseID = Trim(row.FieldAsString("DEFAULT_DB"));
  DocumentText = row.FieldAsString("FP_DATA");
}

std::string TkorFillProjectInfo::GetSaveSQL() const {
  return "UPDATE OR INSERT INTO FILLPROJECTS\r\n(FPID, DEFAULT_DB, FP_NAME, FP_DESCRIPTION, FP_DATA )\r\nVALUES\r\n"
         "(:FPID, :DEFAULT_DB, :FP_NAME, :FP_DESCRIPTION, :FP_DATA)\r\nMATCHING (FPID)";
}

void TkorFillProjectInfo::SetSaveParams(TkorParams& params) {
  params.Set("FPID", GID);
  // No default database is NULL: the key to the registrations admits no other "none".
  params.Set("DEFAULT_DB", IsNullGID(DefaultDatabaseID) ? TVariant() : TVariant(DefaultDatabaseID));
  params.Set("FP_NAME", Alias);
  params.Set("FP_DESCRIPTION", Description);
  params.Set("FP_DATA", DocumentText);
}

void TkorFillProjectInfo::BeforeSave(IkorConfigDatabase& database) {
  // The name length is checked before the GID is made or any link row is deleted.
  CheckTextLength(Alias, ProjectNameLimit, Format("project name \"%s\"", Alias));
  EnsureGID();
  // Read before the rows go, so that a header saved without touching them keeps them.
  PresetDependencyIDs();
  AdditionalDatabaseIDs();
  // Both link tables are emptied for this FPID; AfterSave refills them from the caches loaded just
  // above.
  for (const char* sql : {"DELETE FROM PRESET_PROJECT_DEPENDENCY where fpid = :FPID",
                          "DELETE FROM FILLPROJECT_ADDITIONALDATABASE where fpid = :FPID"}) {
    TkorParams& params = database.GetParams(sql);
    params.Set("FPID", GID);
    database.ExecuteParams(params);
  }
}

void TkorFillProjectInfo::AfterSave(IkorConfigDatabase& database) {
  TkorParams& presets = database.GetParams("INSERT INTO PRESET_PROJECT_DEPENDENCY (FPID, PRESETID) VALUES (:FPID, :PRESETID)");
  // Both caches are non-null here because BeforeSave filled them.
  for (const std::string& id : *presetDependencyIDs_) {
    presets.Set("FPID", GID);
    presets.Set("PRESETID", id);
    database.ExecuteParams(presets);
  }
  TkorParams& databases = database.GetParams("INSERT INTO FILLPROJECT_ADDITIONALDATABASE (FPID, DBID) VALUES (:FPID, :DBID)");
  for (const std::string& id : *additionalDatabaseIDs_) {
    databases.Set("FPID", GID);
    databases.Set("DBID", id);
    database.ExecuteParams(databases);
  }
}

void TkorFillProjectInfo::AssignTo(TkorBasePersistentObject& target, int mode) const {
  TkorBasePersistentObject::AssignTo(target, mode);
  auto* header = dynamic_cast<TkorFillProjectInfo*>(&target);
  if (!header) return;
  header->database_ = database_;
  header->DefaultDatabaseID = DefaultDatabaseID;
  // The registration pointer is shared, not copied, so both headers point to the same
  // registration.
  header->DefaultDatabase = DefaultDatabase;
  header->DocumentText = DocumentText;
  auto copy = [](const std::unique_ptr<std::vector<std::string>>& ids) {
    return ids ? std::make_unique<std::vector<std::string>>(*ids) : nullptr;
  };
  // Link lists are deep-copied; a list never read stays unread in the target.
  header->presetDependencyIDs_ = copy(presetDependencyIDs_);
  header->additionalDatabaseIDs_ = copy(additionalDatabaseIDs_);
}

void TkorFillProjectInfo::LoadFromXMLData(const TlxXMLNode& element, int mode) {
  DefaultDatabaseID = Trim(element.ReadString("DEFAULTDB"));
  const TlxXMLNode* data = element.FindNode("DATA");
  // A DATA child node is preferred; without one, the DATA attribute is read.
  DocumentText = data ? data->Text : element.ReadString("DATA");
}

void TkorFillProjectInfo::SaveToXMLData(TlxXMLNode& element, int mode) const {
  element.AddAttribute("DEFAULTDB", DefaultDatabaseID);
  TlxXMLNode& data = element.AddNode("DATA");
  data.Text = DocumentText;
  // Written as CDATA, so the document text can hold markup characters without escaping.
  data.HasCDATA = true;
}

std::unique_ptr<TkorBasePersistentObject> TkorFillProjectInfo::NewInstance() const {
  return std::make_unique<TkorFillProjectInfo>(database_);
}

TkorFillProjectManager::TkorFillProjectManager(TdmUser& database) : database_(database) {
  database_.LoadObjects(
      "select\r\n  FPID, \r\n  DEFAULT_DB, \r\n  FP_NAME, \r\n  FP_DESCRIPTION, \r\n  FP_DATA\r\nfrom\r\n"
      "  FILLPROJECTS\r\norder by\r\n  FPID",
      nullptr, headers_, [&] { return std::make_unique<TkorFillProjectInfo>(&database_); });
}

TkorFillProjectManager& TkorFillProjectManager::Instance() {
  static TkorFillProjectManager manager(TdmUser::Instance());
  return manager;
}

TkorFillProjectInfo& TkorFillProjectManager::GetItem(int index) const {
  return static_cast<TkorFillProjectInfo&>(headers_.GetItem(index));
}

std::unique_ptr<TkorFillProjectInfo> TkorFillProjectManager::NewHeader() const {
  auto header = std::make_unique<TkorFillProjectInfo>(&database_);
  header->SetNew();
  // Each new header gets a fresh GID at once, before it is saved.
  header->NewGID();
  return header;
}

TkorFillProjectInfo& TkorFillProjectManager::Add(std::unique_ptr<TkorFillProjectInfo> header) {
  // Adding only lists the header; it is stored when it is saved.
  return static_cast<TkorFillProjectInfo&>(headers_.Add(std::move(header)));
}

void TkorFillProjectManager::Delete(TkorFillProjectInfo& header) {
  // The header is deleted from the database first, so a refused delete leaves it listed.
  database_.DeleteObject(header);
  headers_.Delete(&header);
}

TkorFillProjectInfo* TkorFillProjectManager::FindByID(std::string_view gid) const {
  return static_cast<TkorFillProjectInfo*>(headers_.FindByGID(gid));
}

std::vector<TkorFillProjectInfo*> TkorFillProjectManager::ProjectsForDatabase(std::string_view registrationGID) const {
  std::vector<TkorFillProjectInfo*> found;
  for (TkorFillProjectInfo& header : headers_.OfClass<TkorFillProjectInfo>()) {
    // Each header's additional IDs may be read from the database here; IDs are compared without
    // regard to case.
    const std::vector<std::string>& additional = header.AdditionalDatabaseIDs();
    if (SameText(header.DefaultDatabaseID, registrationGID) ||
        std::ranges::any_of(additional, [&](const std::string& id) { return SameText(id, registrationGID); }))
      found.push_back(&header);
  }
  return found;
}

void TkorFillProjectManager::ReleaseAllLogs() {
  for (TkorFillProjectInfo& header : headers_.OfClass<TkorFillProjectInfo>()) header.ReleaseLogs();
}

}  // namespace kor
