#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "commandline/korCommandLine.h"
#include "db/korDBConnectivityFactory.h"
#include "foundation/korText.h"
#include "interbase/uZPLC_InterBase.h"
#include "korFirebirdTestServer.h"
#include "korProcess.h"
#include "korTestSupport.h"

namespace kor::test {
namespace {

namespace fs = std::filesystem;

const std::string ShopProject = std::string(KORVANE_SOURCE_DIR) + "/examples/shop/shop-project.xml";

// A fresh database (embedded engine) in the folder, made by the statements.
std::string CreateDatabase(const TempFolder& folder, const std::string& name, const std::string& statements) {
  std::string database = folder.File(name);
  std::string script = folder.File(name + ".sql");
  WriteFile(script, "create database '" + database + "' default character set UTF8;\n" + statements);
  ProcessResult created = RunProcess("isql-fb -q -user SYSDBA -i '" + script + "'");
  EXPECT_EQ(created.exitCode, 0) << created.output;
  return database;
}

// A fresh example shop database in the folder.
std::string CreateShop(const TempFolder& folder, const std::string& name = "shop.fdb") {
  return CreateDatabase(folder, name, ReadFile(std::string(KORVANE_SOURCE_DIR) + "/examples/shop/shop.sql"));
}

// A database with the one table T that the table projects fill.
std::string CreateTableDatabase(const TempFolder& folder) {
  return CreateDatabase(folder, "t.fdb", "create table T (ID integer not null primary key, NAME varchar(200));\n");
}

// A hand-written project of one table T: ID increasing, then the given column elements.
std::string TableProject(const std::string& columns, const std::string& options = "", int rows = 40) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<TEST_DATA_GENERATOR FILETYPE=\"FILLPROJECT\" DATA_TARGET=\"0\">\n"
         "<OPTIONS CSV_INCLUDE_HEADER=\"True\"" + options + ">\n</OPTIONS>\n<TABLE_PROJECTS>\n"
         "<TABLE_PROJECT NAME=\"T\" SEQUENCE=\"1\" FILLMODE=\"0\" ROWS=\"" + std::to_string(rows) +
         "\" PER_TRANSACTION=\"1000\" DISABLE_INDICES=\"0\" DISABLE_TRIGGERS=\"0\" EMPTY_TABLE=\"1\">\n<COLUMNS>\n"
         "<COLUMN NAME=\"ID\" FILL_TYPE=\"8\" STATIC_VALUE=\"1\" RAN_FROM=\"1\" RAN_TO=\"0\" ROUND_TO=\"1\">\n</COLUMN>\n" +
         columns + "</COLUMNS>\n</TABLE_PROJECT>\n</TABLE_PROJECTS>\n</TEST_DATA_GENERATOR>\n";
}

// A project file that gives table T `rows` rows, NAME made by the macro; returns its file name.
std::string TableProject(const TempFolder& folder, const std::string& name, const std::string& macro, int rows) {
  std::string file = folder.File(name);
  WriteFile(file, TableProject("<COLUMN NAME=\"NAME\" FILL_TYPE=\"5\" STATIC_VALUE=\"" + macro +
                                   "\" STR_FILL_TYPE=\"5\" CASECONV=\"0\">\n</COLUMN>\n",
                               "", rows));
  return file;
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

const std::string FileTargets[] = {"sql", "csv", "xml", "yaml"};

// Runs the project to files of the target: --out names the file for sql, the folder otherwise.
ProcessResult RunToFiles(const std::string& environment, const std::string& project, const std::string& database,
                         const std::string& target, const std::string& folder) {
  std::string out = target == "sql" ? folder + "/T.sql" : folder;
  return RunKorvane(environment, "run '" + project + "' --database '" + database + "' --target " + target +
                                     " --out '" + out + "' --quiet");
}

// A file the system refuses, for every file writer: the run names the file and the system's
// reason, ends with exit code 1, and its summary does not count the item's rows as written.
TEST(RunCommand, FileWritersReportWhatTheFileSystemRefused) {
  TempFolder folder;
  std::string database = CreateTableDatabase(folder);
  // Rows of some 200 bytes: the output outgrows what the engine's own files need.
  std::string project = TableProject(folder, "t.xml", "[" + std::string(180, 'x') + "]#S:6;", 30000);

  // Past the size limit a write fails (the signal that would end the program is ignored).
  auto limit = [](std::uintmax_t bytes) { return "trap '' XFSZ; prlimit --fsize=" + std::to_string(bytes); };
  struct Case {
    const char* name;
    const char* reason;
    bool forXML;  // a data packet replaces a file, so a link is replaced rather than written to
    // Prepares the output file's place; returns what goes in front of the program.
    std::function<std::string(const std::string& file, std::uintmax_t wholeSize)> prepare;
  };
  const Case cases[] = {
      {"the disk fills up", "File too large", true,
       [&](const std::string&, std::uintmax_t whole) { return limit(whole / 2); }},
      {"only the last bytes do not fit", "File too large", true,
       [&](const std::string&, std::uintmax_t whole) { return limit(whole - 2); }},
      {"the file is a link to a full disk", "No space left on device", false,
       [](const std::string& file, std::uintmax_t) {
         fs::create_directories(fs::path(file).parent_path());
         fs::create_symlink("/dev/full", file);
         return std::string();
       }},
      {"the file name is a folder", "Is a directory", true,
       [](const std::string& file, std::uintmax_t) {
         fs::create_directories(file);
         return std::string();
       }},
  };

  for (const std::string& target : FileTargets) {
    // The whole output first, to know its size.
    std::string wholeFolder = folder.File("whole-" + target);
    ProcessResult written = RunToFiles("", project, database, target, wholeFolder);
    ASSERT_EQ(written.exitCode, ExitOk) << target << ": " << written.output;
    ASSERT_TRUE(Contains(written.output, "30000 rows attempted, 30000 inserted, 0 failed")) << written.output;
    std::uintmax_t wholeSize = fs::file_size(wholeFolder + "/T." + target);

    for (const Case& c : cases) {
      if (target == "xml" && !c.forXML) continue;
      std::string caseFolder = folder.File(target + "-" + std::to_string(&c - cases));
      std::string file = caseFolder + "/T." + target;
      ProcessResult result = RunToFiles(c.prepare(file, wholeSize), project, database, target, caseFolder);
      std::string what = target + ", " + c.name + ": " + result.output;
      EXPECT_EQ(result.exitCode, ExitErrors) << what;
      EXPECT_TRUE(Contains(result.output, std::string(c.reason) + ": \"" + file + "\"")) << what;
      EXPECT_FALSE(Contains(result.output, "rows attempted")) << what;
    }
  }
}

TEST(RunCommand, FileWritersReportAReadOnlyFolder) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempFolder folder;
  std::string database = CreateTableDatabase(folder);
  std::string project = TableProject(folder, "t.xml", "[row ]#S:3;", 20);
  std::string readOnly = folder.File("read-only");
  fs::create_directories(readOnly);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  for (const std::string& target : FileTargets) {
    ProcessResult result = RunToFiles("", project, database, target, readOnly + "/out");
    EXPECT_EQ(result.exitCode, ExitErrors) << target << ": " << result.output;
    EXPECT_TRUE(Contains(result.output, "Permission denied: \"" + readOnly + "/out\"")) << target << ": " << result.output;
    EXPECT_FALSE(Contains(result.output, "rows attempted")) << target << ": " << result.output;
  }
  fs::permissions(readOnly, fs::perms::owner_all);
}

// A generator that cannot go on ends the run: its cause reaches the user, as the preview shows it.
TEST(RunCommand, AGeneratorThatCannotGoOnEndsTheRunWithItsCause) {
  TempFolder folder;
  std::string database = CreateTableDatabase(folder);
  std::string project = TableProject(folder, "t.xml", "{99999}", 20);
  for (const std::string command : {"run", "preview"}) {
    ProcessResult result =
        RunKorvane("", command + " '" + project + "' --database '" + database + "'" + (command == "preview" ? " --rows 2" : ""));
    EXPECT_EQ(result.exitCode, ExitErrors) << command << ": " << result.output;
    EXPECT_TRUE(Contains(result.output, "is the data library ID 99999 correct?")) << command << ": " << result.output;
  }
  EXPECT_EQ(Count(database, "select count(*) from T"), 0);
}

// The standard library's own failures (here the file system's, before the command starts) end
// the program with a message and exit code 1, not with an abort.
TEST(RunCommand, AStandardLibraryFailureIsAMessage) {
  TempFolder folder;
  std::string notAFolder = folder.File("not-a-folder");
  WriteFile(notAFolder, "");
  // With no home to go to, the program's folders go to the temporary folder, which is a file here.
  ProcessResult result =
      RunKorvane("env -u KORVANE_HOME HOME= TMPDIR='" + notAFolder + "'",
                 "run '" + ShopProject + "' --database '" + folder.File("shop.fdb") + "'");
  EXPECT_EQ(result.exitCode, ExitErrors) << result.output;
  EXPECT_TRUE(Contains(result.output, "korvane: filesystem error")) << result.output;
  EXPECT_TRUE(Contains(result.output, "Not a directory")) << result.output;
}

// Each bad input ends with one clear message before anything is written: no output file or
// folder appears and the database keeps its rows (none).
TEST(RunCommand, BadInputEndsWithOneClearMessage) {
  TempFolder folder;
  std::string shop = CreateShop(folder);
  std::string project = "'" + ShopProject + "'";
  std::string database = " --database '" + shop + "'";
  std::string out = folder.File("out");
  std::string toOut = " --out '" + out + "'";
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
      {"run " + project + " " + project + database, ExitUsage, "run takes one project file and --database DB"},
      {"fill " + project + database, ExitUsage, "unknown command or option \"fill\""},
      {"run " + project + database + " --bogus", ExitUsage, "unknown option \"--bogus\""},
      {"run " + project + database + " --quiet=yes", ExitUsage, "option \"--quiet\" takes no value"},
      {"run " + project + database + " --target csv --out", ExitUsage, "option \"--out\" needs a value"},
      // The value forgotten, the next option is not taken for it (a folder named "--quiet").
      {"run " + project + database + " --target csv --out --quiet", ExitUsage, "option \"--out\" needs a value"},
      {"run " + project + database + " --target csv" + toOut + toOut, ExitUsage, "option \"--out\" is given twice"},
      {"run " + project + database + " --target pdf" + toOut, ExitUsage, "unknown target \"pdf\""},
      {"run " + project + database + " --target csv" + toOut + " --seed -1", ExitUsage, "--seed takes a whole number"},
      {"run " + project + database + " --target csv" + toOut + " --seed 4294967296", ExitUsage,
       "--seed takes a whole number from 0 to 4294967295, not \"4294967296\""},
      {"run " + project + database + " --target csv" + toOut + " --now yesterday", ExitUsage, "--now takes"},
      {"run " + project + database + " --target csv" + toOut + " --extra-database '" + shop + "'", ExitUsage,
       "--extra-database needs the db target"},
      {"run " + project + database + toOut, ExitUsage, "--out needs a file target"},
      {"run " + project + database + " --target csv", ExitUsage,
       "the project names no output file or folder; give --out PATH"},
      // Names of things that are not there are found before anything is written too.
      {"run '" + folder.File("missing.xml") + "'" + database + " --target csv" + toOut, ExitErrors, "missing.xml"},
      {"run " + project + " --database '" + folder.File("missing.fdb") + "' --target csv" + toOut, ExitErrors,
       "missing.fdb"},
      {"run " + project + " --database '" + empty + "' --target csv" + toOut, ExitErrors,
       "has no tables or procedures named in the project: CATEGORY, CUSTOMER, PRODUCT, ORDERS, ORDER_LINE, ADD_REVIEW"},
  };
  for (const Case& c : cases) {
    ProcessResult result = RunKorvane("", c.args);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.args << ": " << result.output;
    EXPECT_TRUE(Contains(result.output, c.text)) << c.args << ": " << result.output;
    EXPECT_FALSE(fs::exists(out)) << c.args;
    EXPECT_FALSE(fs::exists("--quiet")) << c.args;
  }
  for (const char* table : {"CATEGORY", "CUSTOMER", "PRODUCT", "ORDERS", "ORDER_LINE", "REVIEW"})
    EXPECT_EQ(Count(shop, std::string("select count(*) from ") + table), 0) << table;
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

// Lists written by other tools and macros that cannot work, read from hand-written projects.
TEST(RunCommand, HandWrittenInputIsReadAsWritten) {
  TempFolder folder;
  struct Case {
    std::string column;                  // the V column element
    std::vector<std::string> values;     // the distinct values of V, in order
    std::string message;                 // or the message the run ends with
  } cases[] = {
      // Python's quoteattr, other tools' hexadecimal references, the system's own form.
      {"LIST_VALUES=\"red&#13;&#10;green\"", {"green", "red"}, ""},
      {"LIST_VALUES=\"a&#x0D;&#x0a;b&apos;c&#65;&#x42;\"", {"a", "b'cAB"}, ""},
      {"LIST_VALUES=\"x&#013;&#010;y &lt;&amp;&gt; &quot;q&quot;\"", {"x", "y <&> \"q\""}, ""},
      // Not a character: stays as it was written.
      {"LIST_VALUES=\"&#0;&#xD800;&#12 &bogus;\"", {"&#0;&#xD800;&#12 &bogus;"}, ""},
      {"FILL_TYPE=\"5\" STR_FILL_TYPE=\"5\" STATIC_VALUE=\"A{C:99}\"", {},
       "Column/parameter \"V\": the macro's {C:99} refers to column 99, but item \"T\" has only 3 columns."},
      {"FILL_TYPE=\"5\" STR_FILL_TYPE=\"5\" STATIC_VALUE=\"A{C:3}\"", {},
       "Column/parameter \"V\": the macro's {C:3} refers to column \"W\", which is not filled."},
      {"FILL_TYPE=\"5\" STR_FILL_TYPE=\"5\" STATIC_VALUE=\"#R:0;\"", {},
       "without a span the digit count must be at least 1 and at most 18, not 0."},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "in" + std::to_string(++n);
    std::string database = CreateDatabase(folder, name + ".fdb", "create table T (ID integer, V varchar(40), W varchar(5));\n");
    std::string column = c.column.starts_with("LIST") ? "FILL_TYPE=\"4\" ITEM_GRAB_MODE=\"0\" " + c.column : c.column;
    WriteFile(folder.File(name + ".xml"), TableProject("<COLUMN NAME=\"V\" " + column + ">\n</COLUMN>\n"));
    ProcessResult result = RunKorvane("", "run '" + folder.File(name + ".xml") + "' --database '" + database + "'");
    if (!c.message.empty()) {
      EXPECT_EQ(result.exitCode, ExitErrors) << c.column << ": " << result.output;
      EXPECT_TRUE(Contains(result.output, c.message)) << c.column << ": " << result.output;
      continue;
    }
    ASSERT_EQ(result.exitCode, ExitOk) << c.column << ": " << result.output;
    for (std::size_t i = 0; i < c.values.size(); ++i)
      EXPECT_GT(Count(database, "select count(*) from T where V = '" + StringReplaceAll(c.values[i], "'", "''") + "'"), 0)
          << c.column << ": " << c.values[i];
    EXPECT_EQ(Count(database, "select count(distinct V) from T"), static_cast<std::int64_t>(c.values.size())) << c.column;
  }
}

// A normal run shows its warnings, errors and summary; progress messages only when asked.
TEST(RunCommand, OutputIsQuietUnlessAskedAndAppendedCSVHasOneHeader) {
  TempFolder folder;
  std::string database = CreateDatabase(folder, "out.fdb", "create table T (ID integer, V varchar(10));\n");
  WriteFile(folder.File("out.xml"),
            TableProject("<COLUMN NAME=\"V\" FILL_TYPE=\"4\" ITEM_GRAB_MODE=\"0\" LIST_VALUES=\"a\">\n</COLUMN>\n", "", 5));
  const std::string run = "run '" + folder.File("out.xml") + "' --database '" + database + "'";
  struct Case {
    std::string options;
    std::vector<std::string> shown, hidden;
  } cases[] = {
      {"", {"Summary", "T                              5 rows attempted, 5 inserted, 0 failed"},
       {"[message]", "Reported parameter types", "Filling T"}},
      {" --verbose", {"Summary", "[message] Reported parameter types", "Field: V - type: ftString", "Filling T (5 rows)"}, {}},
      {" --quiet", {"Summary"}, {"[message]", "Filling T"}},
  };
  for (const Case& c : cases) {
    ProcessResult result = RunKorvane("", run + c.options);
    ASSERT_EQ(result.exitCode, ExitOk) << result.output;
    for (const std::string& text : c.shown) EXPECT_TRUE(Contains(result.output, text)) << c.options << ": " << result.output;
    for (const std::string& text : c.hidden) EXPECT_FALSE(Contains(result.output, text)) << c.options << ": " << result.output;
  }

  // Two CSV runs into the same folder: the second one appends its rows without a header.
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(RunKorvane("", run + " --target csv --out '" + folder.File("csv") + "'").exitCode, ExitOk);
  std::string csv = ReadFile(folder.File("csv/T.csv"));
  std::size_t headers = 0;
  for (std::size_t at = csv.find("ID,V"); at != std::string::npos; at = csv.find("ID,V", at + 1)) ++headers;
  EXPECT_EQ(headers, 1u) << csv;
  EXPECT_EQ(std::count(csv.begin(), csv.end(), 'a'), 10) << csv;
}

}  // namespace
}  // namespace kor::test
