/*
 * Keeps the in-memory list of InterBase database registrations loaded from REGISTERED_DATABASES
 * and writes each change through the configuration database. Creating, adding and saving all check
 * the alias against the list first, so within one connection type an alias, compared without
 * regard to case, is refused when another registration already holds it. The process-wide instance
 * is built on first use and is also installed as the finder that resolves registrations by GID.
 */
#include "config/korDBRegistrationManager.h"

#include "config/dUser.h"
#include "foundation/korFormat.h"
#include "foundation/korGUID.h"
#include "foundation/korText.h"

namespace kor {
namespace {

std::string AliasTakenOnAdd(std::string_view alias) {
  return Format("Cannot register a database with alias \"%s\" for this connection type, it already exists.", alias);
}

}  // namespace

TDBRegistrationManager::TDBRegistrationManager(TdmUser& database) : database_(database) {
  database_.ReadRows(
      "SELECT DBID, DB_ALIAS, DB_DESCRIPTION, SERVER_TYPE, CONNECT_STRING, USR_NAME, USR_PASS, ADD_OPTIONS\r\n"
      "FROM REGISTERED_DATABASES\r\norder by server_type, db_alias",
      nullptr, [&](TZPL_Cursor& row) {
        // Rows of other server types are skipped, so they are neither listed nor checked by
        // FindByAlias.
        if (row.FieldAsInteger("SERVER_TYPE") != zctInterBase) return;
        auto registration = std::make_unique<TCustomDBRegistration>(zctInterBase);
        // BeginLoad before reading and SetClean after it mark the loaded registration as stored
        // and unchanged, so it is not saved again as new.
        registration->BeginLoad();
        registration->LoadFromDataset(row);
        registration->SetClean();
        Registrations.Add(std::move(registration));
      });
}

TDBRegistrationManager::~TDBRegistrationManager() = default;

TDBRegistrationManager& TDBRegistrationManager::Instance() {
  // The initialising lambda runs once, so the finder is installed once. It captures the static
  // manager, which lives until the process exits.
  static TDBRegistrationManager& instance = [] () -> TDBRegistrationManager& {
    static TDBRegistrationManager manager(TdmUser::Instance());
    SetDBRegistrationFinder([](std::string_view gid) -> const TCustomDBRegistration* {
      return manager.FindByGID(gid);
    });
    return manager;
  }();
  return instance;
}

TCustomDBRegistration& TDBRegistrationManager::GetItem(int index) const {
  return static_cast<TCustomDBRegistration&>(Registrations.GetItem(index));
}

TCustomDBRegistration* TDBRegistrationManager::FindByGID(std::string_view gid) const {
  return static_cast<TCustomDBRegistration*>(Registrations.FindByGID(gid));
}

TCustomDBRegistration* TDBRegistrationManager::FindByGIDString(std::string_view text) const {
  // The text is turned into a GUID and back, so the lookup uses the form GUIDToString writes
  // rather than the text as given.
  return FindByGID(GUIDToString(StringToGUID(text)));
}

TCustomDBRegistration* TDBRegistrationManager::FindByAlias(std::string_view alias, TZPL_ConnectionType connectionType,
                                                           const TCustomDBRegistration* except) const {
  TCustomDBRegistration* found = nullptr;
  // The loop does not stop at a match, so with duplicates the last one in list order is returned.
  for (TCustomDBRegistration& registration : Registrations.OfClass<TCustomDBRegistration>())
    if (&registration != except && registration.GetConnectionType() == connectionType &&
        SameText(registration.Alias, alias))
      found = &registration;
  return found;
}

TCustomDBRegistration* TDBRegistrationManager::CreateRegistration(
    TZPL_ConnectionType connectionType, const std::string& alias, const std::string& password,
    const std::string& userName, const TNameValueList* options, const std::string& description,
    const std::string& connectString, std::string* error) {
  try {
    if (connectionType != zctInterBase)
      throw EDBRegConnectionTypeNotSupported(
          Format("Cannot load or create database registration with alias \"%s\" of that connection type.", alias));
    // Both this check and the one in SaveRegistration run; the second one excludes the
    // registration itself.
    if (FindByAlias(alias, connectionType, nullptr)) throw EDBRegAliasAlreadyExists(AliasTakenOnAdd(alias));
    auto registration = std::make_unique<TCustomDBRegistration>(connectionType);
    registration->SetNew();
    registration->EnsureGID();
    registration->Alias = alias;
    registration->ConnectString = connectString;
    registration->UserName = userName;
    registration->Password = password;
    registration->Description = Trim(description);
    if (options) registration->Options = *options;
    // The registration is saved before it is added, so a failed save leaves the list unchanged and
    // the unique_ptr destroys the registration.
    SaveRegistration(*registration);
    return &static_cast<TCustomDBRegistration&>(Registrations.Add(std::move(registration)));
  } catch (const std::exception& e) {
    // The caller's result stays "nothing"; the reason goes to whoever asked for it.
    if (error) *error = e.what();
    return nullptr;
  }
}

TCustomDBRegistration& TDBRegistrationManager::AddRegistration(std::unique_ptr<TCustomDBRegistration> registration) {
  if (FindByAlias(registration->Alias, registration->GetConnectionType(), nullptr))
    throw EDBRegAliasAlreadyExists(AliasTakenOnAdd(registration->Alias));
  SaveRegistration(*registration);
  return static_cast<TCustomDBRegistration&>(Registrations.Add(std::move(registration)));
}

void TDBRegistrationManager::SaveRegistration(TCustomDBRegistration& registration) {
  // except is the registration itself, so re-saving it under its own alias is allowed, while a
  // clash with any other registration of the same type raises.
  if (FindByAlias(registration.Alias, registration.GetConnectionType(), &registration))
    throw EDBRegAliasAlreadyExists(Format(
        "Cannot save this database registration with alias \"%s\" for this connection type, it already exists.",
        registration.Alias));
  database_.SaveObject(registration);
}

void TDBRegistrationManager::DeleteRegistration(TCustomDBRegistration& registration) {
  // The registration is deleted from the database first; if that raises, it stays in the list.
  database_.DeleteObject(registration);
  Registrations.Delete(&registration);
}

}  // namespace kor
