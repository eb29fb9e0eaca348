#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <regex>

#include "commandline/korCommandLine.h"
#include "db/korDBConnectivityFactory.h"
#include "interbase/uZPLC_InterBase.h"
#include "korFirebirdTestServer.h"
#include "korProcess.h"
#include "korTestSupport.h"

namespace kor::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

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

std::int64_t Count(const std::string& database, const std::string& sql, const std::string& password = "") {
  RegisterInterBaseConnectivity();
  auto connection = CreateConnection(zctInterBase);
  connection->DatabaseName = database;
  connection->Params.SetValue("USER_NAME", "SYSDBA");
  connection->Params.SetValue("PASSWORD", password);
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

// A database with the one table T (an index too, for the validation to look at) and a project
// that fills T with the rows, committing every perTransaction rows; before: the item's
// "before" SQL.
struct TOneTable {
  std::string Database;
  std::string Project;
};

TOneTable MakeOneTable(const TempFolder& folder, std::int64_t rows, int perTransaction,
                       const std::string& before = "") {
  TOneTable made{folder.File("one.fdb"), folder.File("one.xml")};
  WriteFile(folder.File("one.sql"), "create database '" + made.Database + "' default character set UTF8;\n"
                                    "create table T (ID integer, NAME varchar(40));\n"
                                    "create index T_ID on T (ID);\n");
  ProcessResult created = RunProcess("isql-fb -q -user SYSDBA -i '" + folder.File("one.sql") + "'");
  EXPECT_EQ(created.exitCode, 0) << created.output;
  WriteFile(made.Project,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<TEST_DATA_GENERATOR FILETYPE=\"FILLPROJECT\" DATA_TARGET=\"0\">\n"
            "<OPTIONS CSV_INCLUDE_HEADER=\"False\"></OPTIONS>\n<TABLE_PROJECTS>\n"
            "<TABLE_PROJECT NAME=\"T\" SEQUENCE=\"1\" FILLMODE=\"0\" ROWS=\"" + std::to_string(rows) +
                "\" PER_TRANSACTION=\"" + std::to_string(perTransaction) +
                "\" DISABLE_INDICES=\"0\" DISABLE_TRIGGERS=\"0\" EMPTY_TABLE=\"0\" EVENT_BEFORE=\"" + before + "\">\n"
            "<COLUMNS>\n"
            "<COLUMN NAME=\"ID\" FILL_TYPE=\"8\" STATIC_VALUE=\"1\" RAN_FROM=\"1\" RAN_TO=\"0\" ROUND_TO=\"1\"></COLUMN>\n"
            "<COLUMN NAME=\"NAME\" FILL_TYPE=\"5\" STATIC_VALUE=\"[Row ]#S:2;\" STR_FILL_TYPE=\"5\" CASECONV=\"0\"></COLUMN>\n"
            "</COLUMNS>\n</TABLE_PROJECT>\n</TABLE_PROJECTS>\n</TEST_DATA_GENERATOR>\n");
  return made;
}

// The rows the summary says were inserted into T; -1 when T has no summary line.
std::int64_t InsertedOfT(const std::string& output) {
  std::smatch match;
  if (!std::regex_search(output, match, std::regex(R"(\n  T +(\d+) rows attempted, (\d+) inserted)"))) return -1;
  return std::stoll(match[2]);
}

int CountOf(const std::string& output, const std::string& part) {
  int n = 0;
  for (auto at = output.find(part); at != std::string::npos; at = output.find(part, at + 1)) ++n;
  return n;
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


// Rows enough that no run here ends by itself.
constexpr std::int64_t EndlessRows = 100000000;

TEST(RunCommand, CtrlCAndSigtermEndTheRunThroughItsAbort) {
  TFirebirdTestServer server;
  struct Case {
    const char* name;
    bool onServer;
    const char* target;  // extra arguments
    int signal;
  } cases[] = {
      {"embedded database, Ctrl-C", false, "", SIGINT},
      {"CSV files, SIGTERM", false, "--target csv --out", SIGTERM},
      {"database on a server, Ctrl-C", true, "", SIGINT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    TOneTable one = MakeOneTable(folder, EndlessRows, 100);
    std::string database = (c.onServer ? server.ConnectPrefix() : "") + one.Database;
    std::string target = *c.target ? std::string(c.target) + " '" + folder.File("csv") + "'" : "";
    TKorvaneJob job("env ISC_USER=SYSDBA ISC_PASSWORD=" + server.Password(),
                    "run '" + one.Project + "' --database '" + database + "' " + target, folder.File("out.txt"));
    ASSERT_TRUE(job.WaitForOutput("Filling T", 60s)) << job.Output();
    job.SignalGroup(c.signal);
    std::optional<int> exitCode = job.WaitForExit(120s);
    ASSERT_TRUE(exitCode) << "still running after the signal:\n" << job.Output();
    std::string output = job.Output();
    EXPECT_EQ(*exitCode, 128 + c.signal) << output;
    EXPECT_TRUE(Contains(output, "[warning] Attempting to abort the process.\n")) << output;
    EXPECT_TRUE(Contains(output, "[warning] Process aborted.")) << output;
    EXPECT_FALSE(Contains(output, "[error]")) << output;
    // The summary counts the rows of the stopped item, and exactly those were kept.
    std::int64_t inserted = InsertedOfT(output);
    ASSERT_GE(inserted, 0) << output;
    if (*c.target) {
      std::string csv = ReadFile(folder.File("csv/T.csv"));
      EXPECT_EQ(CountOf(csv, "\n"), inserted) << output;
    } else {
      EXPECT_EQ(Count(database, "select count(*) from T", server.Password()), inserted) << output;
    }
  }
}

TEST(RunCommand, ASecondCtrlCEndsAtOnce) {
  TempFolder folder;
  // The "before" SQL keeps the run in the engine, away from the checkpoints that look for an abort.
  TOneTable one = MakeOneTable(
      folder, EndlessRows, 100,
      "execute block as declare i bigint = 0; begin while (i &lt; 5000000000) do i = i + 1; end");
  TKorvaneJob job("", "run '" + one.Project + "' --database '" + one.Database + "'", folder.File("out.txt"));
  ASSERT_TRUE(job.WaitForOutput("Filling T", 60s)) << job.Output();
  job.SignalGroup(SIGINT);
  // Two signals at once would arrive as one.
  std::this_thread::sleep_for(1s);
  EXPECT_FALSE(job.WaitForExit(0s)) << "the first Ctrl-C ended the run inside the before SQL";
  job.SignalGroup(SIGINT);
  std::optional<int> exitCode = job.WaitForExit(60s);
  ASSERT_TRUE(exitCode) << "still running after the second Ctrl-C:\n" << job.Output();
  EXPECT_EQ(*exitCode, 130) << job.Output();
  EXPECT_FALSE(Contains(job.Output(), "Process aborted.")) << job.Output();
  // The engine died with the program; the database opens as before.
  EXPECT_EQ(Count(one.Database, "select count(*) from T"), 0);
}

TEST(RunCommand, AServerThatGoesEndsTheRunWithOneError) {
  struct Case {
    const char* name;
    bool killed;
  } cases[] = {{"the server shuts down", false}, {"the server is killed", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFirebirdTestServer server;
    TempFolder folder;
    TOneTable one = MakeOneTable(folder, EndlessRows, 100);
    const std::string database = server.ConnectPrefix() + one.Database;
    TKorvaneJob job("env ISC_USER=SYSDBA ISC_PASSWORD=" + server.Password(),
                    "run '" + one.Project + "' --database '" + database + "'", folder.File("out.txt"));
    std::int64_t committed = 0;
    ASSERT_TRUE(TKorvaneJob::WaitUntil(
        [&] { return (committed = Count(database, "select count(*) from T", server.Password())) >= 300; }, 120s))
        << job.Output();
    server.Stop(c.killed);
    std::optional<int> exitCode = job.WaitForExit(120s);
    ASSERT_TRUE(exitCode) << "still running after the server went:\n" << job.Output();
    std::string output = job.Output();
    EXPECT_EQ(*exitCode, ExitErrors) << output;
    EXPECT_EQ(CountOf(output, "[error]"), 1) << output;
    EXPECT_TRUE(Contains(output, "[warning] Attempting to abort the process because of a critical error.")) << output;
    EXPECT_TRUE(Contains(output, "[warning] Process aborted.")) << output;
    // What was committed before stays, in whole transactions.
    std::int64_t kept = Count(one.Database, "select count(*) from T");
    EXPECT_GE(kept, committed);
    EXPECT_EQ(kept % 100, 0) << kept;
  }
}

TEST(RunCommand, AKilledRunKeepsWhatItCommitted) {
  TempFolder folder;
  // An engine mode that lets the test look at the database while the run has it open.
  const fs::path root = folder.Path() / "firebird";
  MakeFirebirdRoot(root, "ServerMode = SuperClassic\n");
  const std::string shared = "env FIREBIRD='" + root.string() + "' FIREBIRD_LOCK='" + (root / "lock").string() + "'";
  TOneTable one = MakeOneTable(folder, EndlessRows, 50);
  WriteFile(folder.File("count.sql"), "set heading off;\nselect count(*) from T;\n");
  auto committed = [&] {
    ProcessResult counted =
        RunProcess(shared + " isql-fb -q -user SYSDBA -i '" + folder.File("count.sql") + "' '" + one.Database + "'");
    std::smatch match;
    return std::regex_search(counted.output, match, std::regex(R"(\d+)")) ? std::stoll(match[0]) : -1;
  };
  const std::string run = "run '" + one.Project + "' --database '" + one.Database + "'";

  std::int64_t seen = 0;
  {
    TKorvaneJob job(shared, run, folder.File("out.txt"));
    ASSERT_TRUE(TKorvaneJob::WaitUntil([&] { return (seen = committed()) >= 200; }, 120s)) << job.Output();
    job.SignalGroup(SIGKILL);
    ASSERT_EQ(job.WaitForExit(60s), 128 + SIGKILL);
  }
  std::int64_t kept = Count(one.Database, "select count(*) from T");
  EXPECT_GE(kept, seen);
  EXPECT_EQ(kept % 50, 0) << kept;
  ProcessResult validated = RunProcess("gfix -v -full -user SYSDBA '" + one.Database + "'");
  EXPECT_EQ(validated.exitCode, 0) << validated.output;
  // Pages the engine had taken for unfinished work are left as orphans, a warning by design;
  // an error is a broken database.
  EXPECT_FALSE(Contains(validated.output, "errors\t:")) << validated.output;

  // The same project runs again on the database.
  TKorvaneJob again(shared, run, folder.File("again.txt"));
  ASSERT_TRUE(TKorvaneJob::WaitUntil([&] { return committed() > kept; }, 120s)) << again.Output();
  again.SignalGroup(SIGTERM);
  ASSERT_EQ(again.WaitForExit(120s), 143) << again.Output();
  EXPECT_FALSE(Contains(again.Output(), "[error]")) << again.Output();
  EXPECT_EQ(Count(one.Database, "select count(*) from T"), kept + InsertedOfT(again.Output()));
}

}  // namespace
}  // namespace kor::test
