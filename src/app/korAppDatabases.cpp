/*
 * Registers the InterBase connectivity, schema and data writers once per process, opens the
 * configuration store once, and finds, opens and deletes database registrations for the rest of
 * the app. OpenConfigStore runs RegisterDatabaseSupport first, then creates the user module and
 * the registration manager within one session. The preset finders installed by
 * InstallStoredPresets open the store only when first used. Lookups by alias or id throw EAppError
 * when nothing matches, and DeleteRegistration turns a foreign-key refusal into
 * ERegistrationInUse, which lists the dependent projects.
 */
#include "app/korAppDatabases.h"

#include <filesystem>

#include "config/dUser.h"
#include "config/korDBRegistrationManager.h"
#include "config/korFillProjectInfo.h"
#include "config/korPresetObjects.h"
#include "db/korDBConnectivityFactory.h"
#include "filler/datawriters/korDataWriters.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "interbase/uIBSDatabase.h"
#include "interbase/uZPLC_InterBase.h"
#include "interbase/uZPL_InterBaseClient.h"
#include "schema/korDBSchemaFactory.h"

namespace kor {

void RegisterDatabaseSupport() {
  // registered is set only after all three calls return, so a call that throws leaves it false and
  // the next call tries again.
  static bool registered = false;
  if (registered) return;
  RegisterInterBaseConnectivity();
  RegisterInterBaseSchema();
  RegisterDataWriters();
  registered = true;
}

void OpenConfigStore() {
  // Follows the same once-only pattern, so the flag is set only when every step has succeeded.
  static bool opened = false;
  if (opened) return;
  // Support is registered before the store is opened through it.
  RegisterDatabaseSupport();
  // The start and the registrations in one attachment: each costs the engine a while.
  TdmUser::TSession session(TdmUser::Module());
  // Both instances are created inside the one session opened on the line above.
  TdmUser::Instance();
  TDBRegistrationManager::Instance();
  opened = true;
}

void InstallStoredPresets() {
  // The store is not opened here; it opens the first time a finder asks for the preset manager.
  TPresetManager::InstallFinders([]() -> TPresetManager& {
    OpenConfigStore();
    return TPresetManager::Instance();
  });
}

TCustomDBRegistration* FindRegistrationByAlias(const std::string& alias) {
  // Searches only InterBase registrations and returns null when none matches.
  return TDBRegistrationManager::Instance().FindByAlias(alias, zctInterBase, nullptr);
}

TCustomDBRegistration& RegistrationByAlias(const std::string& alias) {
  if (TCustomDBRegistration* registration = FindRegistrationByAlias(alias)) return *registration;
  throw EAppError(Format("No database is registered with the alias \"%s\" (see korvane database list)", alias));
}

void CheckDatabaseFileExists(const std::string& connectString) {
  std::string server, path;
  // Skips the check when SplitIBConnectString returns true or the path holds no '/', so only such
  // paths are tested on the local file system.
  if (SplitIBConnectString(connectString, server, path) || path.find('/') == std::string::npos) return;
  // The error_code form keeps exists from throwing; on error it returns false, and the file counts
  // as missing.
  std::error_code error;
  if (!std::filesystem::exists(path, error))
    throw EAppError(Format("The database file \"%s\" does not exist. Create it first, or correct the connect string.", path));
}

TOpenDatabase OpenDatabase(const TCustomDBRegistration& registration) {
  TOpenDatabase database;
  database.Connection = registration.CreateConnection();
  // The connection is opened before the schema is built from it.
  OpenConnection(*database.Connection);
  database.Schema = CreateSchemaForConnection(*database.Connection);
  return database;
}

std::vector<const TCustomDBRegistration*> AdditionalDatabases(TkorFillProjectInfo& header) {
  std::vector<const TCustomDBRegistration*> databases;
  for (const std::string& id : header.AdditionalDatabaseIDs()) {
    // The first id that matches no registration ends the loop with an error naming that id.
    const TCustomDBRegistration* database = TDBRegistrationManager::Instance().FindByGID(id);
    if (!database)
      throw EAppError(
          Format("The project \"%s\" names an additional database that is not registered: %s", header.Alias, id));
    databases.push_back(database);
  }
  return databases;
}

std::vector<TkorFillProjectInfo*> DependentProjects(const TCustomDBRegistration& registration) {
  return TkorFillProjectManager::Instance().ProjectsForDatabase(registration.GID);
}

void DeleteRegistration(TCustomDBRegistration& registration) {
  try {
    TDBRegistrationManager::Instance().DeleteRegistration(registration);
  } catch (const std::exception& e) {
    // The foreign keys of the projects' default and additional databases refuse the delete.
    std::string message = UpperCase(e.what());
    if (message.find("FK_FILLPROJECTS_DATABASE") == std::string::npos &&
        message.find("FK_ADD_DBS_DATABASES") == std::string::npos)
      throw;
    std::string projects;
    // Adds one line per project, giving its alias and its default database's alias, or "none".
    for (TkorFillProjectInfo* project : DependentProjects(registration))
      projects += Format("\n  %s (default database: %s)", project->Alias,
                         project->DefaultDatabase ? project->DefaultDatabase->Alias : std::string("none"));
    throw ERegistrationInUse(Format("The database registration \"%s\" is in use by the following project(s):%s",
                           registration.Alias, projects));
  }
}

}  // namespace kor
