// Seeded runs give the bytes they gave before: the benchmark project and the example shop,
// every file format and the shop's database contents, compared with the files kept in
// tests/commandline/golden. A change to how rows are made or written that changes a single
// byte of seeded output shows here.
//
// KORVANE_WRITE_GOLDEN=1 writes the files instead of comparing (only when the output is meant
// to change).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "commandline/korCommandLine.h"
#include "foundation/korText.h"
#include "korProcess.h"
#include "korTestSupport.h"

namespace kor::test {
namespace {

namespace fs = std::filesystem;

const std::string Source = KORVANE_SOURCE_DIR;
const std::string GoldenFolder = Source + "/tests/commandline/golden";
const std::string FileTargets[] = {"csv", "sql", "xml", "yaml"};
const std::string Now = " --now '2026-01-01 12:00:00'";

bool WritingGolden() {
  const char* value = std::getenv("KORVANE_WRITE_GOLDEN");
  return value && std::string(value) == "1";
}

// Compares the output with its golden file, or writes the golden file.
void ExpectGolden(const std::string& name, const std::string& output) {
  const std::string file = GoldenFolder + "/" + name;
  if (WritingGolden()) {
    fs::create_directories(GoldenFolder);
    WriteFile(file, output);
    return;
  }
  ASSERT_TRUE(fs::exists(file)) << "no golden file " << file;
  std::string expected = ReadFile(file);
  if (output == expected) return;
  // The first difference, not megabytes of text.
  std::size_t at = 0;
  while (at < output.size() && at < expected.size() && output[at] == expected[at]) ++at;
  std::size_t from = at > 80 ? at - 80 : 0;
  ADD_FAILURE() << name << " differs at byte " << at << " (" << output.size() << " bytes, golden " << expected.size()
                << ")\n  got:    " << output.substr(from, 160) << "\n  golden: " << expected.substr(from, 160);
}

// Runs the project to the file target; the one file it writes (the shop writes one per item
// for all but sql: they are joined by name).
std::string RunToFile(const TempFolder& folder, const std::string& project, const std::string& database,
                      const std::string& target, const std::string& seed, bool expectErrors) {
  const std::string out = folder.File("out-" + target);
  fs::create_directories(out);
  ProcessResult result =
      RunKorvane("", "run '" + project + "' --database '" + database + "' --target " + target + " --out '" +
                         (target == "sql" ? out + "/all.sql" : out) + "' --seed " + seed + Now + " --quiet");
  EXPECT_EQ(result.exitCode, expectErrors ? ExitErrors : ExitOk) << result.output;
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(out)) files[entry.path().filename()] = ReadFile(entry.path());
  std::string joined;
  for (const auto& [name, bytes] : files) joined += "==== " + name + "\n" + bytes;
  return joined;
}

TEST(GoldenOutput, TheBenchmarkProjectWritesTheSameFiles) {
  TempFolder folder;
  std::string project = folder.File("customer.kfp");
  WriteFile(project, StringReplaceAll(ReadFile(Source + "/bench/customer.kfp"), "@ROWS@", "2000"));
  std::string database = CreateDatabase(folder, "customer.fdb", ReadFile(Source + "/bench/reference/customer_table.sql"));
  for (const std::string& target : FileTargets) {
    SCOPED_TRACE(target);
    ExpectGolden("customer." + target, RunToFile(folder, project, database, target, "42", false));
  }
}

TEST(GoldenOutput, TheShopGetsTheSameRowsAndWritesTheSameFiles) {
  TempFolder folder;
  const std::string project = Source + "/examples/shop/shop-project.xml";
  std::string shop = CreateShop(folder);
  ProcessResult filled = RunKorvane("", "run '" + project + "' --database '" + shop + "' --seed 3" + Now + " --quiet");
  ASSERT_EQ(filled.exitCode, ExitOk) << filled.output;
  // The database's rows in a stable order; the text BLOB as its text.
  WriteFile(folder.File("dump.sql"),
            "set list on;\n"
            "select * from CATEGORY order by ID;\n"
            "select * from CUSTOMER order by ID;\n"
            "select ID, CATEGORY_ID, CODE, NAME, PRICE, cast(DESCRIPTION as varchar(8000)) as DESCRIPTION, ACTIVE "
            "from PRODUCT order by ID;\n"
            "select * from ORDERS order by ID;\n"
            "select * from ORDER_LINE order by ORDER_ID, LINE_NO;\n"
            "select * from REVIEW order by ID;\n");
  ProcessResult dump = RunProcess("isql-fb -q -user SYSDBA -ch UTF8 -i '" + folder.File("dump.sql") + "' '" + shop + "'");
  ASSERT_EQ(dump.exitCode, 0) << dump.output;
  ExpectGolden("shop-database.txt", dump.output);
  // The procedure item cannot go to a file: it is reported and skipped.
  for (const std::string& target : FileTargets) {
    SCOPED_TRACE(target);
    ExpectGolden("shop." + target, RunToFile(folder, project, shop, target, "7", true));
  }
}

}  // namespace
}  // namespace kor::test
