// Registered databases open their connections through the InterBase/Firebird driver.

#include "db/korDBRegistration.h"

#include <gtest/gtest.h>

#include "../interbase/korIBTestDatabase.h"

namespace kor {
namespace {

// A registration with alias, connect string, user name and password set, and every other field
// left at its default.
TCustomDBRegistration Registration(const std::string& database) {
  TCustomDBRegistration registration;
  registration.Alias = "Test";
  registration.ConnectString = database;
  registration.UserName = "SYSDBA";
  registration.Password = "masterkey";
  return registration;
}

// The user name and password from the fields come first, then each option line in the order given.
// Creating the connection does not open it.
TEST(DBRegistration, ConnectionParametersComeFromTheFieldsThenTheOptions) {
  // Gives the InterBase type a driver; a registration built by the helper is expected to use that
  // type.
  RegisterInterBaseConnectivity();
  struct Case {
    std::vector<std::string> options;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{"CHARACTERSET=UTF8", "SQLROLE=READER"},
       {"USER_NAME=SYSDBA", "PASSWORD=masterkey", "CHARACTERSET=UTF8", "SQLROLE=READER"}},
      // An empty character set is no character set.
      {{"CHARACTERSET=", "CLIENT_LIBRARY=libfbclient.so.2"},
       {"USER_NAME=SYSDBA", "PASSWORD=masterkey", "CLIENT_LIBRARY=libfbclient.so.2"}},
  };
  for (const Case& c : cases) {
    TCustomDBRegistration registration = Registration("/data/db.fdb");
    for (const std::string& line : c.options) registration.Options.Add(line);
    std::unique_ptr<TZPL_Connection> connection = registration.CreateConnection();
    EXPECT_EQ(connection->GetConnectionType(), zctInterBase);
    EXPECT_EQ(connection->DatabaseName, "/data/db.fdb");
    EXPECT_EQ(connection->Params.Lines(), c.expected);
    EXPECT_FALSE(connection->GetConnected());
  }
}

// With no stored password, the value comes from ISC_PASSWORD, or from an installed password
// source, which the test expects to win over the environment.
TEST(DBRegistration, AnEmptyPasswordIsAskedForWhenTheRegistrationIsUsed) {
  RegisterInterBaseConnectivity();
  TCustomDBRegistration registration = Registration("/data/db.fdb");
  registration.Password.clear();
  setenv("ISC_PASSWORD", "from the environment", 1);
  EXPECT_EQ(registration.CreateConnection()->Params.Value("PASSWORD"), "from the environment");
  SetDBPasswordSource([](const TCustomDBRegistration& r) { return "asked for " + r.Alias; });
  EXPECT_EQ(registration.CreateConnection()->Params.Value("PASSWORD"), "asked for Test");
  // Clearing both sources leaves an empty password, and later tests are not affected by them.
  SetDBPasswordSource(nullptr);
  unsetenv("ISC_PASSWORD");
  EXPECT_EQ(registration.CreateConnection()->Params.Value("PASSWORD"), "");
  // A password fetched when the connection is created is never written back to the registration.
  EXPECT_EQ(registration.Password, "");
}

TEST(DBRegistration, TestConnectionReachesTheDatabaseOrFails) {
  test::TIBTestDatabase database;
  // Succeeds against the real test database and throws for a file that does not exist.
  Registration(database.Name()).TestConnection();
  EXPECT_THROW(Registration(database.Folder().File("missing.fdb")).TestConnection(), Exception);
  // MySQL has no registered driver here, so even creating the connection fails.
  EXPECT_THROW(TCustomDBRegistration(zctMySQL).CreateConnection(), Exception);
}

TEST(DBRegistration, FoundByGIDThroughTheInstalledFinder) {
  TCustomDBRegistration registration = Registration("x");
  registration.GID = "{0A1B2C3D-0000-4000-8000-000000000001}";
  // Until a finder is installed, no GID is found.
  EXPECT_EQ(FindDBRegistration(registration.GID), nullptr);
  SetDBRegistrationFinder([&](std::string_view gid) { return gid == registration.GID ? &registration : nullptr; });
  EXPECT_EQ(FindDBRegistration(registration.GID), &registration);
  EXPECT_EQ(FindDBRegistration("{0A1B2C3D-0000-4000-8000-000000000002}"), nullptr);
  // Resetting the finder keeps the local registration from being returned after this test ends.
  SetDBRegistrationFinder(nullptr);
  EXPECT_TRUE(IsNullGID(""));
  EXPECT_TRUE(IsNullGID("{00000000-0000-0000-0000-000000000000}"));
  EXPECT_FALSE(IsNullGID(registration.GID));
}

}  // namespace
}  // namespace kor
