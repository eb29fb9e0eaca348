/*
 * Tests the database-access layer against a driver with no server, which only tracks a connected
 * flag. The tests cover connection type names and schema numbers, and the factory refusing types
 * with no driver and objects the driver cannot create. They also cover cloning with copied
 * parameters, the listener events over a connection's life, and the case-insensitive name/value
 * list. RegisterTestDriver puts the test driver into the factory for the ODBC type only. Each test
 * that creates connections by type calls it first, so no test depends on another having run.
 */
#include "db/korDBAccess.h"

#include <gtest/gtest.h>

#include "db/korDBConnectivityFactory.h"

namespace kor {
namespace {

// A driver without a server: it only remembers whether it is connected, so that the layer's
// own rules can be seen in isolation.
class TTestConnection : public TZPL_Connection {
public:
  ~TTestConnection() override { DisconnectQuietly(); }
  // Leaves a marker, so the clone test can see that a clone loaded its database information.
  void LoadDatabaseInfo() override { DatabaseInfo.SetValue("LOADED", "1"); }
  TZPL_ConnectionType GetConnectionType() const override { return zctODBC; }

protected:
  void DoConnect() override { connected_ = true; }
  void DoDisconnect() override { connected_ = false; }
  bool IsConnected() const override { return connected_; }

private:
  bool connected_ = false;
};

// Records the kind of every event, and the text of log events only.
struct TLog : IZPL_ConnectionListener {
  std::vector<TZPL_ConnectionEventKind> Kinds;
  std::vector<std::string> Lines;
  void ConnectionEvent(const TZPL_ConnectionEvent& event) override {
    Kinds.push_back(event.Kind);
    if (event.Kind == cekLog) Lines.push_back(event.Text);
  }
};

// Only connections are registered for the test type; asking for anything else must fail
// without reaching a server.
void RegisterTestDriver() {
  // Only a connection creator is set, so asking the factory for a stored procedure on this type
  // throws an assertion.
  TZPL_ConnectivityRegistration registration;
  registration.ConnectionType = zctODBC;
  registration.CreateConnection = [] { return std::make_unique<TTestConnection>(); };
  RegisterConnectivity(registration);
}

// Each type maps to its display name and schema number. ASTA has a name but no schema number, so
// converting it throws a database error that names the function.
TEST(ZPL_ConnectionTypes, NamesAndSchemaTypes) {
  const struct {
    TZPL_ConnectionType Type;
    const char* Name;
    int SchemaType;
  } cases[] = {
      {zctODBC, "ODBC", 0},       {zctInterBase, "InterBase", 1},           {zctADO, "ADO", 2},
      {zctFirebird, "Firebird", 3}, {zctMSSQLServer, "Microsoft SQL Server", 4}, {zctMimerSQL, "Mimer SQL", 5},
      {zctMySQL, "MySQL", 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZPL_ConnectionTypeName(c.Type), c.Name);
    EXPECT_EQ(ZPL_ConnectionTypeToSchemaType(c.Type), c.SchemaType);
  }
  EXPECT_EQ(ZPL_ConnectionTypeName(zctASTA), "ASTA");
  try {
    ZPL_ConnectionTypeToSchemaType(zctASTA);
    // Reached only when no exception is thrown.
    FAIL();
  } catch (const EZPL_DatabaseError& e) {
    EXPECT_STREQ(e.what(), "Unknown connection type in ZPL_ConnectionTypeToSchemaType");
  }
}

TEST(ZPL_ConnectivityFactory, UnregisteredTypesAreRefused) {
  try {
    CreateConnection(zctMySQL);
    FAIL();
  } catch (const EZPL_DatabaseError& e) {
    // The message quotes the type's display name, taken from the same names the previous test
    // checks.
    EXPECT_STREQ(e.what(), "No driver is registered for the connection type \"MySQL\".");
  }
  RegisterTestDriver();
  auto connection = CreateConnection(zctODBC);
  EXPECT_THROW(CreateStoredProcedure(*connection), EAssertionFailed);
}

TEST(ZPL_ConnectivityFactory, CloneCopiesTheParametersOnce) {
  RegisterTestDriver();
  auto source = CreateConnection(zctODBC);
  source->DatabaseName = "server:/data/db.fdb";
  source->Params.SetValue("USER_NAME", "SYSDBA");
  // Cloning with true gives a connected clone that has loaded its database information. Only the
  // clone is marked IsClone.
  auto clone = CloneConnection(*source, true);
  EXPECT_TRUE(clone->IsClone);
  EXPECT_FALSE(source->IsClone);
  EXPECT_TRUE(clone->GetConnected());
  EXPECT_EQ(clone->DatabaseInfo.Value("LOADED"), "1");
  EXPECT_EQ(clone->DatabaseName, source->DatabaseName);
  // The parameters are copied, not shared: changing the clone's user name leaves the source's
  // unchanged.
  clone->Params.SetValue("USER_NAME", "OTHER");
  EXPECT_EQ(source->Params.Value("USER_NAME"), "SYSDBA");
}

TEST(ZPL_Connection, ListenersLogAndLifecycleEvents) {
  TLog log;
  {
    TTestConnection connection;
    connection.AddListener(&log);
    // Added twice, yet each event appears once in the expected kinds, so a duplicate listener is
    // not called again.
    connection.AddListener(&log);
    OpenConnection(connection);
    // The text is split at both CRLF and LF. Each line gets the prefix and its own cekLog event,
    // giving three.
    connection.LogLines("> ", "one\r\ntwo\nthree");
    connection.ExecuteCustom("custom", "drop table T");  // only "CUSTOM" runs, so nothing else happens
    CloseConnection(connection);
  }
  EXPECT_EQ(log.Lines, (std::vector<std::string>{"> one", "> two", "> three"}));
  // cekDestroying comes from the connection's destruction at the end of the block, which is why
  // the check is made outside it.
  EXPECT_EQ(log.Kinds, (std::vector<TZPL_ConnectionEventKind>{cekAfterConnect, cekLog, cekLog, cekLog,
                                                               cekBeforeDisconnect, cekDestroying}));
}

TEST(TNameValueList, ValuesByNameWithoutRegardToCase) {
  TNameValueList list;
  // A value may itself contain '='.
  list.SetValue("USER_NAME", "a=b");
  list.SetValue("PASSWORD", "x");
  // Setting a name that differs only in case replaces the value in place and keeps the original
  // spelling and position.
  list.SetValue("user_name", "c");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"USER_NAME=c", "PASSWORD=x"}));
  EXPECT_EQ(list.Value("Password"), "x");
  // An empty value removes the entry, and reading a missing name gives an empty string.
  list.SetValue("PASSWORD", "");
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Value("PASSWORD"), "");
  // Add splits a raw line at its first '=', so the rest stays in the value.
  list.Add("ODD=a=b");
  EXPECT_EQ(list.Name(1), "ODD");
  EXPECT_EQ(list.ValueFromIndex(1), "a=b");
}

}  // namespace
}  // namespace kor
