#pragma once
// Registered databases: a named, stored way to reach one database. Lookups open the other
// databases they read through them, and the database writer opens its extra targets.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "db/korDBAccess.h"

namespace kor {

class TCustomDBRegistration {
public:
  explicit TCustomDBRegistration(TZPL_ConnectionType connectionType = zctInterBase)
      : connectionType_(connectionType) {}
  virtual ~TCustomDBRegistration() = default;

  TZPL_ConnectionType GetConnectionType() const { return connectionType_; }

  // A connection of the registration's type, not connected, owned by the caller: the database
  // is ConnectString, USER_NAME and PASSWORD come first, then the Options lines.
  std::unique_ptr<TZPL_Connection> CreateConnection() const;
  // Connects and disconnects; errors reach the caller.
  void TestConnection() const;

  // Braced upper-case GUID text.
  std::string GID;
  std::string Alias;
  std::string Description;
  std::string ConnectString;
  std::string UserName;
  // Goes to the driver only; never into a log or a message.
  std::string Password;
  // Further connection parameters: CLIENT_LIBRARY, CHARACTERSET, SQLROLE, ...
  TNameValueList Options;

private:
  TZPL_ConnectionType connectionType_;
};

// Where registrations are found by GID; the keeper of the registrations installs it at start.
using TDBRegistrationFinder = std::function<const TCustomDBRegistration*(std::string_view gid)>;
void SetDBRegistrationFinder(TDBRegistrationFinder finder);
// nullptr when no finder is installed or no registration has that GID.
const TCustomDBRegistration* FindDBRegistration(std::string_view gid);
// An empty text or the all-zero GUID: the target database itself.
bool IsNullGID(std::string_view gid);

}  // namespace kor
