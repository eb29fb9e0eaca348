/*
 * Runs the program's schema command as a separate process against a sample embedded database, a
 * database on a test Firebird server and bad arguments, and checks its exit code and printed text.
 * Each test builds its database through the test helpers and passes the user and password only
 * through the environment string given to RunKorvane. InterBase connectivity is registered once
 * for the suite, before any test creates a database in this process. The tests check the schema
 * listing's lines by substring, so its column padding is part of what they expect.
 */
#include "commandline/korSchemaCommand.h"

#include <gtest/gtest.h>

#include "commandline/korCommandLine.h"
#include "interbase/uZPLC_InterBase.h"
#include "korFirebirdTestServer.h"
#include "korProcess.h"
#include "korSchemaTestDatabase.h"

namespace kor {
namespace {

using test::Contains;
using test::ProcessResult;
using test::RunKorvane;

class SchemaCommand : public ::testing::Test {
protected:
  // Runs once before the suite's first test, so the in-process database helpers can connect.
  static void SetUpTestSuite() { RegisterInterBaseConnectivity(); }
};

TEST_F(SchemaCommand, PrintsTablesProceduresAndGeneratorsOfAnEmbeddedDatabase) {
  test::TSampleSchemaDatabase database;
  // `env -u ISC_USER` removes any user inherited from the shell and sets only a password, so the
  // embedded database is opened without a user from the caller's environment.
  ProcessResult result = RunKorvane("env -u ISC_USER ISC_PASSWORD=never-shown-42", "schema '" + database.Name() + "'");
  ASSERT_EQ(result.exitCode, ExitOk) << result.output;
  const std::string& out = result.output;
  // Each expected fragment is checked on its own with Contains, so its order in the output is not
  // tested, but the spacing inside a line is.
  for (const char* line : {
           "Server: LI-V6.3.",
           "/libfbclient.so.2 (LI-V6.3.",
           " Firebird 3.0)\nDefault character set",
           "Default character set: UTF8",
           "Tables (6)",
           "  \"Customer\"",
           "    ID                      Int32                       TIntegerFillField     NOT NULL PK",
           "    \"First Name\"            VarChar(20)                 TTextFillField",
           "    COUNTRY_CODE            Char(2)                     TTextFillField                 FK COUNTRY(CODE)",
           "    N_INT                   Numeric(9, 2)               TFloatFillField",
           "    NOTES                   Text                        TTextBLOBFillField",
           "    FULL_NAME               VarChar(128)                (computed, no field)",
           "    GRID                    array[2, 0:3] of Int32      TIntegerFillField",
           "    CUSTOMER_ID             Int32                       TIntegerFillField     NOT NULL FK \"Customer\"(ID)",
           "    PARENT_LINE             Int16                       TIntegerFillField              FK ORDERS(ORDER_NO, "
           "LINE_NO)",
           "Procedures with input parameters (2)",
           "  ADD_COUNTRY\n    CODE                    Char(2)                     TTextFillField",
           "    NOTE                    Text                        TBlobFillField",
           "Generators (2)",
           "  GEN_CUSTOMER            = 41",
           "  \"gen_Lower\"             = 0",
       })
    EXPECT_TRUE(Contains(out, line)) << line << "\n" << out;
  // None of these may appear in the listing, and the password given in the environment must never
  // be echoed.
  EXPECT_FALSE(Contains(out, "LIST_COUNTRIES"));
  EXPECT_FALSE(Contains(out, "V_CUSTOMERS"));
  EXPECT_FALSE(Contains(out, "never-shown-42"));
}

TEST_F(SchemaCommand, ConnectsToAServerWithTheUserAndPasswordOfTheEnvironment) {
  test::TFirebirdTestServer server;
  // The database lives on the test server and is reached through its connect prefix with the
  // server's own password.
  test::TIBTestDatabase database("UTF8", server.ConnectPrefix(), server.Password());
  database.Execute({"create table T (ID integer not null primary key)"});
  std::string target = "'" + database.Name() + "'";
  // The same target is used twice: first with the server's real password, then with a wrong one.
  ProcessResult ok = RunKorvane("ISC_USER=SYSDBA ISC_PASSWORD=" + server.Password(), "schema " + target);
  EXPECT_EQ(ok.exitCode, ExitOk) << ok.output;
  EXPECT_TRUE(Contains(ok.output, "Tables (1)\n  T\n    ID")) << ok.output;
  EXPECT_FALSE(Contains(ok.output, server.Password()));

  ProcessResult refused = RunKorvane("ISC_USER=SYSDBA ISC_PASSWORD=wrong-pw-77", "schema " + target);
  // A refused login is a run error, not a usage error, and its message carries the program's
  // "korvane: " prefix without the password that was tried.
  EXPECT_EQ(refused.exitCode, ExitErrors) << refused.output;
  EXPECT_TRUE(Contains(refused.output, "korvane: ")) << refused.output;
  EXPECT_FALSE(Contains(refused.output, "wrong-pw-77"));
}

TEST_F(SchemaCommand, RefusesWrongUsageAndMissingDatabases) {
  test::TempFolder folder;
  // Each case pairs the arguments with the exit code and a part of the message they must produce.
  struct Case {
    std::string args;
    int exitCode;
    std::string text;
  } cases[] = {
      {"schema", ExitUsage, "schema takes one database"},
      {"schema a b", ExitUsage, "schema takes one database"},
      {"schema '" + folder.File("missing.fdb") + "'", ExitErrors, "missing.fdb"},
  };
  for (const Case& c : cases) {
    // No extra environment: the usage errors are caught before any connection, and the missing
    // file fails on its own path.
    ProcessResult result = RunKorvane("", c.args);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.args << ": " << result.output;
    EXPECT_TRUE(Contains(result.output, c.text)) << c.args << ": " << result.output;
  }
}

}  // namespace
}  // namespace kor
