// The driver against a Firebird server over TCP on 127.0.0.1: a server of the tests' own,
// started for this group and stopped after it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "foundation/korText.h"
#include "interbase/uZPL_InterBase.h"
#include "interbase/uZPL_InterBaseServices.h"
#include "korFirebirdTestServer.h"
#include "korIBTestDatabase.h"

namespace kor {
namespace {

class InterBaseServer : public ::testing::Test {
protected:
  // The server starts once for the suite. A failure to start is kept in startError_ instead of
  // being thrown, so each test then fails in SetUp with that message.
  static void SetUpTestSuite() {
    try {
      server_ = new test::TFirebirdTestServer();
    } catch (const std::exception& e) {
      startError_ = e.what();
    }
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  // ASSERT_NE ends the test here when there is no server, before the test body can reach server_.
  void SetUp() override { ASSERT_NE(server_, nullptr) << "The Firebird server could not be started: " << startError_; }

  // Each test gets its own database on the server, reached through the server's connect prefix and
  // password.
  std::unique_ptr<test::TIBTestDatabase> CreateDatabase() {
    return std::make_unique<test::TIBTestDatabase>("UTF8", server_->ConnectPrefix(), server_->Password());
  }

  static test::TFirebirdTestServer* server_;
  static std::string startError_;
};

test::TFirebirdTestServer* InterBaseServer::server_ = nullptr;
std::string InterBaseServer::startError_;

// ODS and DATABASE_OWNER come from the connection's information lines. The insert runs without an
// explicit Prepare, with ID bound by index and V and B bound by name.
TEST_F(InterBaseServer, ConnectsOverTCPAndRoundTripsRows) {
  auto db = CreateDatabase();
  db->Execute({"create table T (ID integer, V varchar(20), B blob sub_type text)"});
  auto connection = db->Connect();
  EXPECT_TRUE(connection->IsRemote());
  EXPECT_EQ(connection->DatabaseInfo.Value("ODS_VERSION"), "12.0");
  EXPECT_EQ(connection->DatabaseInfo.Value("ODS"), "120");
  EXPECT_EQ(connection->DatabaseInfo.Value("DATABASE_OWNER"), "SYSDBA");

  TZPL_InterBaseTransaction transaction;
  transaction.SetConnection(connection.get());
  TZPL_InterBaseStatement insert;
  insert.SetConnection(connection.get());
  insert.SetTransaction(&transaction);
  insert.SetSQL("insert into T (ID, V, B) values (:ID, :V, :B)");
  const std::string longText(100000, 'z');
  for (int id = 1; id <= 3; ++id) {
    insert.SetParamAsInteger(0, id);
    insert.SetParamAsStringByName("V", "Ünïcödé " + std::to_string(id));
    // A 100000-character text goes into a text BLOB through a string parameter and must come back
    // whole.
    insert.SetParamAsStringByName("B", longText);
    insert.Execute();
  }
  transaction.Commit();

  TZPL_InterBaseDataset cursor(true);
  cursor.SetConnection(connection.get());
  cursor.SetTransaction(&transaction);
  cursor.SetSQL("select ID, V, B from T order by ID");
  int rows = 0;
  for (cursor.Open(); !cursor.GetEof(); cursor.Next()) {
    ++rows;
    EXPECT_EQ(cursor.FieldAsString("V"), "Ünïcödé " + std::to_string(rows));
    EXPECT_EQ(cursor.FieldAsString("B"), longText);
  }
  EXPECT_EQ(rows, 3);
  cursor.Close();
  // This ends the transaction the cursor read in before the database is dropped.
  transaction.Commit();
  connection->DropDatabase();
}

// Each failed attach must raise the GDS code of its cause and leave the connection closed. A free
// local port gives an address where nothing listens, and the missing file lies in the test
// database's own folder.
TEST_F(InterBaseServer, RefusedLoginAndServerDownAreErrors) {
  auto db = CreateDatabase();
  struct TCase {
    const char* Name;
    std::string DatabaseName;
    std::string Password;
    std::int64_t GDSCode;
  } cases[] = {
      {"wrong password", db->Name(), "wrong", isc_login},
      {"server down", "127.0.0.1/" + std::to_string(test::FreeLocalPort()) + ":/tmp/none.fdb", server_->Password(),
       isc_network_error},
      {"wrong path", server_->ConnectPrefix() + db->Folder().File("missing.fdb"), server_->Password(), isc_io_error},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TZPL_InterBaseConnection connection;
    connection.DatabaseName = c.DatabaseName;
    connection.Params = db->Params();
    connection.Params.SetValue("PASSWORD", c.Password);
    try {
      OpenConnection(connection);
      ADD_FAILURE() << "connected";
    } catch (const EZPL_InterBaseError& e) {
      EXPECT_EQ(e.GDSCode(), c.GDSCode) << e.what();
      // GetErrorInfo with MESSAGE must give back the same text as the exception.
      EXPECT_EQ(connection.GetErrorInfo(e, "MESSAGE"), e.what());
    }
    EXPECT_FALSE(connection.GetConnected());
  }
  // Nothing was left attached: the database can go.
  EXPECT_NO_THROW(db->Connect()->DropDatabase());
}

// With no password in its parameters, the connection takes the user and password from ISC_USER and
// ISC_PASSWORD. EXPECT_NO_THROW keeps a failure from skipping the unsetenv calls, so later tests
// do not inherit the variables.
TEST_F(InterBaseServer, UserAndPasswordFromTheEnvironment) {
  auto db = CreateDatabase();
  TZPL_InterBaseConnection connection;
  connection.DatabaseName = db->Name();
  setenv("ISC_USER", "SYSDBA", 1);
  setenv("ISC_PASSWORD", server_->Password().c_str(), 1);
  EXPECT_NO_THROW(OpenConnection(connection));
  unsetenv("ISC_USER");
  unsetenv("ISC_PASSWORD");
  EXPECT_TRUE(connection.GetConnected());
}

// Backup and restore go through the server's services; the restored copy is then read to show that
// both rows came across.
TEST_F(InterBaseServer, BackupAndRestoreThroughTheServer) {
  auto db = CreateDatabase();
  db->Execute({"create table T (ID integer, V varchar(10))", "insert into T values (1, 'eins')",
               "insert into T values (2, 'zwei')"});
  std::string backup = db->Folder().File("server.korbak");
  IBBackupDatabase(db->Name(), backup, db->Params());
  std::string restored = server_->ConnectPrefix() + db->Folder().File("restored.fdb");
  IBRestoreDatabase(backup, restored, false, db->Params());

  TZPL_InterBaseConnection connection;
  connection.DatabaseName = restored;
  connection.Params = db->Params();
  OpenConnection(connection);
  TZPL_InterBaseTransaction transaction;
  transaction.SetConnection(&connection);
  TZPL_InterBaseDataset cursor(true);
  cursor.SetConnection(&connection);
  cursor.SetTransaction(&transaction);
  // list() gathers both rows into one field, so a single FieldAsString checks them both.
  cursor.SetSQL("select list(ID || '=' || V, ',') from T");
  cursor.Open();
  EXPECT_EQ(cursor.FieldAsString(0), "1=eins,2=zwei");

  TNameValueList wrong = db->Params();
  wrong.SetValue("PASSWORD", "wrong");
  // A wrong password in the parameters makes the backup raise EZPL_InterBaseError.
  EXPECT_THROW(IBBackupDatabase(db->Name(), backup, wrong), EZPL_InterBaseError);
}

}  // namespace
}  // namespace kor
