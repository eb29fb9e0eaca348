#pragma once
// What both front ends do to reach a database: open the configuration store, find a
// registration, open its connection and schema, and delete a registration projects may use.

#include <memory>
#include <string>
#include <vector>

#include "db/korDBRegistration.h"
#include "db/korDBAccess.h"
#include "foundation/korException.h"
#include "schema/korDBObjects.h"

namespace kor {

class IZPL_Schema;
class TZPL_Connection;
class TkorFillProjectInfo;

// A stored object a name, GUID or number does not designate, a registration still in use, ...
KOR_DECLARE_EXCEPTION(EAppError, Exception);
// A registration projects still use; DependentProjects names them.
KOR_DECLARE_EXCEPTION(ERegistrationInUse, EAppError);

// Registers the Firebird driver, its schema loader and the data writers; once per program.
void RegisterDatabaseSupport();

// Attaches the configuration database, checks its version and loads the registrations (which
// lookups and the database writer then find by GID); once per program.
void OpenConfigStore();

// Makes the store's presets the ones template columns find. The store is opened and the presets
// loaded by the first search, so a project without template columns runs without the store.
void InstallStoredPresets();

// The registration of that alias (any case), or nullptr.
TCustomDBRegistration* FindRegistrationByAlias(const std::string& alias);
// Raises EAppError naming the alias when there is none.
TCustomDBRegistration& RegistrationByAlias(const std::string& alias);

// A database file on this machine that is not there cannot be registered: every project made
// for it would fail. Server paths and aliases (no "/") are the server's to judge. Raises
// EAppError naming the file.
void CheckDatabaseFileExists(const std::string& connectString);

// An open connection and the schema read from it; the schema goes first, before the
// connection its statements run on.
struct TOpenDatabase {
  std::unique_ptr<TZPL_Connection> Connection;
  std::unique_ptr<IZPL_Schema> Schema;
};
TOpenDatabase OpenDatabase(const TCustomDBRegistration& registration);

// Deletes the registration. One that projects still use is refused by the database; then
// ERegistrationInUse names them: "The database registration "A" is in use by the following project(s): ...".
void DeleteRegistration(TCustomDBRegistration& registration);

// The project's additional databases. One that is not registered raises EAppError naming
// it: a run that was to fill it does not start without it.
std::vector<const TCustomDBRegistration*> AdditionalDatabases(TkorFillProjectInfo& header);

// The projects that use the registration as their default or additional database.
std::vector<TkorFillProjectInfo*> DependentProjects(const TCustomDBRegistration& registration);

}  // namespace kor
