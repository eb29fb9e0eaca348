#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>

#include "commandline/korCommandLine.h"
#include "db/korDBConnectivityFactory.h"
#include "foundation/korText.h"
#include "interbase/uZPLC_InterBase.h"
#include "korFirebirdTestServer.h"
#include "korCountRows.h"
#include "korProcess.h"
#include "korTestSupport.h"

namespace kor::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string ShopProject = std::string(KORVANE_SOURCE_DIR) + "/examples/shop/shop-project.xml";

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

std::int64_t Count(const std::string& database, const std::string& sql, const std::string& password = "") {
  return test::CountRows(database, sql, password);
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
    // With its reason, which the run logs as a message.
    EXPECT_TRUE(Contains(result.output, "not supported for this data-target, item will be skipped. (ADD_REVIEW)"))
        << result.output;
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
  EXPECT_FALSE(Contains(csv, "\r\n\r\n")) << "an empty record between the runs: " << csv;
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
                    "run '" + one.Project + "' --database '" + database + "' --verbose " + target, folder.File("out.txt"));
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
  TKorvaneJob job("", "run '" + one.Project + "' --database '" + one.Database + "' --verbose", folder.File("out.txt"));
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
