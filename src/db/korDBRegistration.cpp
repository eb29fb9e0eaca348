#include "db/korDBRegistration.h"

#include <mutex>

#include "db/korDBConnectivityFactory.h"

namespace kor {

std::unique_ptr<TZPL_Connection> TCustomDBRegistration::CreateConnection() const {
  std::unique_ptr<TZPL_Connection> connection = kor::CreateConnection(connectionType_);
  connection->DatabaseName = ConnectString;
  connection->Params.SetValue("USER_NAME", UserName);
  connection->Params.SetValue("PASSWORD", Password);
  for (const std::string& line : Options.Lines()) connection->Params.Add(line);
  // An empty character set is no character set at all.
  if (connectionType_ == zctInterBase || connectionType_ == zctFirebird)
    connection->Params.SetValue("CHARACTERSET", connection->Params.Value("CHARACTERSET"));
  return connection;
}

void TCustomDBRegistration::TestConnection() const {
  std::unique_ptr<TZPL_Connection> connection = CreateConnection();
  OpenConnection(*connection);
  CloseConnection(*connection);
}

namespace {
std::mutex finderLock;
TDBRegistrationFinder& Finder() {
  static TDBRegistrationFinder finder;
  return finder;
}
}  // namespace

void SetDBRegistrationFinder(TDBRegistrationFinder finder) {
  std::lock_guard lock(finderLock);
  Finder() = std::move(finder);
}

const TCustomDBRegistration* FindDBRegistration(std::string_view gid) {
  TDBRegistrationFinder finder;
  {
    std::lock_guard lock(finderLock);
    finder = Finder();
  }
  return finder ? finder(gid) : nullptr;
}

bool IsNullGID(std::string_view gid) {
  return gid.empty() || gid == "{00000000-0000-0000-0000-000000000000}";
}

}  // namespace kor
