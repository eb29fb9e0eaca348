#include <gtest/gtest.h>

#include <filesystem>

#include "commandline/korCommandLine.h"
#include "db/korDBConnectivityFactory.h"
#include "interbase/uZPLC_InterBase.h"
#include "korFirebirdTestServer.h"
#include "korProcess.h"
#include "korTestSupport.h"

namespace kor::test {
namespace {

namespace fs = std::filesystem;

const std::string ShopProject = std::string(KORVANE_SOURCE_DIR) + "/examples/shop/shop-project.xml";

// A fresh example shop database (embedded engine) in the folder.
std::string CreateShop(const TempFolder& folder, const std::string& name = "shop.fdb") {
  std::string database = folder.File(name);
  std::string script = folder.File(name + ".sql");
  WriteFile(script, "create database '" + database + "' default character set UTF8;\n" +
                        ReadFile(std::string(KORVANE_SOURCE_DIR) + "/examples/shop/shop.sql"));
  ProcessResult created = RunProcess("isql-fb -q -user SYSDBA -i '" + script + "'");
  EXPECT_EQ(created.exitCode, 0) << created.output;
  return database;
}

std::int64_t Count(const std::string& database, const std::string& sql) {
  RegisterInterBaseConnectivity();
  auto connection = CreateConnection(zctInterBase);
  connection->DatabaseName = database;
  connection->Params.SetValue("USER_NAME", "SYSDBA");
  OpenConnection(*connection);
  auto transaction = CreateTransaction(*connection);
  auto cursor = CreateCursor(*connection);
  cursor->SetTransaction(transaction.get());
  cursor->SetSQL(sql);
  cursor->Open();
  return cursor->FieldAsInt64(0);
}

// Every file of the folder by name, with its bytes.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = ReadFile(entry.path());
  return files;
}

TEST(RunCommand, ExampleProjectFillsTheShop) {
  TempFolder folder;
  std::string shop = CreateShop(folder);
  ProcessResult result = RunKorvane("", "run '" + ShopProject + "' --database '" + shop + "' --seed 11 --quiet");
  ASSERT_EQ(result.exitCode, ExitOk) << result.output;
  EXPECT_TRUE(Contains(result.output, "CUSTOMER                       200 rows attempted, 200 inserted, 0 failed"))
      << result.output;

  struct Expect {
    const char* table;
    std::int64_t low, high;
  } counts[] = {{"CATEGORY", 20, 20}, {"CUSTOMER", 200, 200}, {"PRODUCT", 50, 50},
                {"ORDERS", 300, 300}, {"ORDER_LINE", 300, 1200}, {"REVIEW", 100, 100}};
  for (const Expect& e : counts) {
    std::int64_t n = Count(shop, std::string("select count(*) from ") + e.table);
    EXPECT_GE(n, e.low) << e.table;
    EXPECT_LE(n, e.high) << e.table;
  }
  // Every order has lines, numbered from 1 per order.
  EXPECT_EQ(Count(shop, "select count(*) from ORDERS o where not exists "
                        "(select 1 from ORDER_LINE l where l.ORDER_ID = o.ID and l.LINE_NO = 1)"),
            0);
  // About one e-mail in ten is NULL.
  std::int64_t nulls = Count(shop, "select count(*) from CUSTOMER where EMAIL is null");
  EXPECT_GT(nulls, 5);
  EXPECT_LT(nulls, 45);
}

TEST(RunCommand, TheSameSeedAndNowGiveTheSameFiles) {
  TempFolder folder;
  std::string shop = CreateShop(folder);
  // Files need rows to refer to: the database gets its rows first.
  ASSERT_EQ(RunKorvane("", "run '" + ShopProject + "' --database '" + shop + "' --seed 3 --quiet").exitCode, ExitOk);
  auto write = [&](const std::string& out, const std::string& seed) {
    ProcessResult result = RunKorvane("", "run '" + ShopProject + "' --database '" + shop + "' --target csv --out '" +
                                              folder.File(out) + "' --seed " + seed +
                                              " --now '2026-01-01 12:00:00' --quiet");
    // The procedure item cannot go to a file: it is reported and skipped.
    EXPECT_EQ(result.exitCode, ExitErrors) << result.output;
    EXPECT_TRUE(Contains(result.output, "Prepare failed for item \"ADD_REVIEW\" in the data writer")) << result.output;
    return FilesOf(folder.File(out));
  };
  auto first = write("a", "7");
  EXPECT_EQ(first.size(), 5u);  // the procedure item has no file
  EXPECT_EQ(write("b", "7"), first);
  EXPECT_NE(write("c", "8"), first);
}

TEST(RunCommand, BadInputEndsWithOneClearMessage) {
  TempFolder folder;
  std::string shop = CreateShop(folder);
  std::string project = "'" + ShopProject + "'";
  std::string empty = folder.File("empty.fdb");
  WriteFile(folder.File("empty.sql"), "create database '" + empty + "';\n");
  ASSERT_EQ(RunProcess("isql-fb -q -user SYSDBA -i '" + folder.File("empty.sql") + "'").exitCode, 0);
  struct Case {
    std::string args;
    int exitCode;
    std::string text;
  } cases[] = {
      {"run", ExitUsage, "run takes one project file and --database DB"},
      {"run " + project, ExitUsage, "run takes one project file and --database DB"},
      {"run " + project + " --database '" + shop + "' --bogus", ExitUsage, "unknown option \"--bogus\""},
      {"run " + project + " --database '" + shop + "' --target pdf", ExitUsage, "unknown target \"pdf\""},
      {"run " + project + " --database '" + shop + "' --seed -1", ExitUsage, "--seed takes a whole number"},
      {"run " + project + " --database '" + shop + "' --now yesterday", ExitUsage, "--now takes"},
      {"run " + project + " --database '" + shop + "' --target csv --extra-database '" + shop + "'", ExitUsage,
       "--extra-database needs the db target"},
      {"run '" + folder.File("missing.xml") + "' --database '" + shop + "'", ExitErrors, "missing.xml"},
      {"run " + project + " --database '" + folder.File("missing.fdb") + "'", ExitErrors, "missing.fdb"},
      {"run " + project + " --database '" + empty + "'", ExitErrors,
       "has no tables or procedures named in the project: CATEGORY, CUSTOMER, PRODUCT, ORDERS, ORDER_LINE, ADD_REVIEW"},
  };
  for (const Case& c : cases) {
    ProcessResult result = RunKorvane("", c.args);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.args << ": " << result.output;
    EXPECT_TRUE(Contains(result.output, c.text)) << c.args << ": " << result.output;
  }
  // Nothing reached the database on the way.
  EXPECT_EQ(Count(shop, "select count(*) from CUSTOMER"), 0);
}

TEST(RunCommand, AWrongPasswordIsRefusedByTheServer) {
  TFirebirdTestServer server;
  TempFolder folder;
  std::string shop = CreateShop(folder);
  ProcessResult result = RunKorvane("env ISC_USER=SYSDBA ISC_PASSWORD=wrong-password </dev/null",
                                    "run '" + ShopProject + "' --database '" + server.ConnectPrefix() + shop + "'");
  EXPECT_EQ(result.exitCode, ExitErrors) << result.output;
  EXPECT_TRUE(Contains(result.output, "password")) << result.output;
  EXPECT_FALSE(Contains(result.output, "wrong-password")) << result.output;
}

}  // namespace
}  // namespace kor::test
