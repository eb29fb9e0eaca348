#pragma once
// Registered databases: a named, stored way to reach one database. Lookups open the other
// databases they read through them, and the database writer opens its extra targets. They are
// kept in the configuration database (table REGISTERED_DATABASES).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "db/korBaseObject.h"

namespace kor {

// Identified by GID, named by Alias, described by Description.
class TCustomDBRegistration : public TkorBasePersistentObject {
public:
  explicit TCustomDBRegistration(TZPL_ConnectionType connectionType = zctInterBase)
      : connectionType_(connectionType) {}

  TZPL_ConnectionType GetConnectionType() const { return connectionType_; }

  // A connection of the registration's type, not connected, owned by the caller: the database
  // is ConnectString, USER_NAME and PASSWORD come first, then the Options lines. An empty
  // Password is asked of the password source (ISC_PASSWORD, or a prompt the front end installs).
  std::unique_ptr<TZPL_Connection> CreateConnection() const;
  // Connects and disconnects; errors reach the caller.
  void TestConnection() const;

  // Store and report a change only when the value differs.
  void SetConnectString(const std::string& value);
  void SetUserName(const std::string& value);
  void SetPassword(const std::string& value);

  // Fewer than 1000 characters.
  std::string ConnectString;
  std::string UserName;
  // Stored as entered (the export needs it); goes to the driver only, never into a log or a
  // message. May be empty: then it is asked for when the registration is used.
  std::string Password;
  // Further connection parameters: CLIENT_LIBRARY, CHARACTERSET, SQLROLE, ...
  TNameValueList Options;

  void LoadFromDataset(TZPL_Cursor& row) override;
  void BeforeSave(IkorConfigDatabase& database) override;
  std::string GetSaveSQL() const override;
  void SetSaveParams(TkorParams& params) override;
  std::string GetDeleteSQL() const override;
  void SetDeleteParams(TkorParams& params) override;
  void AssignTo(TkorBasePersistentObject& target, int mode) const override;
  void LoadFromXMLData(const TlxXMLNode& element, int mode) override;
  void SaveToXMLData(TlxXMLNode& element, int mode) const override;

protected:
  std::unique_ptr<TkorBasePersistentObject> NewInstance() const override;

private:
  // The lines, each followed by CR LF, as ADD_OPTIONS and the XML form hold them.
  std::string OptionsText() const;
  void SetOptionsText(std::string_view text);
  TZPL_ConnectionType connectionType_;
};

// Where a registration without a stored password gets one: given the registration, it returns
// the password or raises. Without a source ISC_PASSWORD is used, or no password at all.
using TDBPasswordSource = std::function<std::string(const TCustomDBRegistration& registration)>;
void SetDBPasswordSource(TDBPasswordSource source);

// Where registrations are found by GID; the keeper of the registrations installs it at start.
using TDBRegistrationFinder = std::function<const TCustomDBRegistration*(std::string_view gid)>;
void SetDBRegistrationFinder(TDBRegistrationFinder finder);
// nullptr when no finder is installed or no registration has that GID.
const TCustomDBRegistration* FindDBRegistration(std::string_view gid);
// An empty text or the all-zero GUID: the target database itself.
bool IsNullGID(std::string_view gid);

}  // namespace kor
