#pragma once
// The registered databases of the configuration database, kept unique by alias within a
// connection type. Only InterBase registrations (type 2) are loaded and created.

#include <memory>
#include <string>

#include "db/korDBRegistration.h"

namespace kor {

class TdmUser;

KOR_DECLARE_EXCEPTION(EDBRegAliasAlreadyExists, EkorException);
KOR_DECLARE_EXCEPTION(EDBRegConnectionTypeNotSupported, EkorException);

class TDBRegistrationManager {
public:
  // Loads every InterBase registration, ordered by alias.
  explicit TDBRegistrationManager(TdmUser& database);
  ~TDBRegistrationManager();
  TDBRegistrationManager(const TDBRegistrationManager&) = delete;
  TDBRegistrationManager& operator=(const TDBRegistrationManager&) = delete;

  // The process's manager on the process's configuration database; it also becomes the place
  // lookups and the database writer find registrations by GID.
  static TDBRegistrationManager& Instance();

  int Count() const { return Registrations.Count(); }
  TCustomDBRegistration& GetItem(int index) const;
  TCustomDBRegistration* FindByGID(std::string_view gid) const;
  // Raises EConvertError unless the text is a braced GUID.
  TCustomDBRegistration* FindByGIDString(std::string_view text) const;
  // The last registration of that type with the alias (any case) that is not except.
  TCustomDBRegistration* FindByAlias(std::string_view alias, TZPL_ConnectionType connectionType,
                                     const TCustomDBRegistration* except) const;

  // Saved and added, or nullptr; error (when given) gets the reason, which is otherwise lost.
  TCustomDBRegistration* CreateRegistration(TZPL_ConnectionType connectionType, const std::string& alias,
                                            const std::string& password, const std::string& userName,
                                            const TNameValueList* options, const std::string& description,
                                            const std::string& connectString, std::string* error = nullptr);
  // Saved and added (the import's way); a taken alias raises.
  TCustomDBRegistration& AddRegistration(std::unique_ptr<TCustomDBRegistration> registration);
  void SaveRegistration(TCustomDBRegistration& registration);
  // A registration a project still uses is refused by the database (FK_FILLPROJECTS_DATABASE,
  // FK_ADD_DBS_DATABASES in the error text) and stays.
  void DeleteRegistration(TCustomDBRegistration& registration);

  TkorBasePersistentObjectList Registrations;

private:
  TdmUser& database_;
};

}  // namespace kor
