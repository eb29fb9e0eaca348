// Shapes of random values on the rows a run leaves in a real database: a few customers place
// most orders, amounts are log-normal, statuses mostly one value, dates mostly recent.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commandline/korCommandLine.h"
#include "korCountRows.h"
#include "korProcess.h"
#include "korTestSupport.h"

namespace kor::test {
namespace {

// Firebird DDL for the two tables the Shapes tests fill; ORDERS.CUSTOMER_ID references
// CUSTOMER.ID, so every order needs an existing customer.
const char* const ShopSchema =
    "create table CUSTOMER (ID integer not null primary key, NAME varchar(40));\n"
    "create table ORDERS (ID integer not null primary key, CUSTOMER_ID integer not null references CUSTOMER (ID),\n"
    "  AMOUNT numeric(10, 2), QTY integer, STATUS varchar(10), ORDERED date);\n";

// Builds one TABLE_PROJECT element with `rows` rows; it always puts an ID column first, so
// `columns` must hold only the other columns' COLUMN elements.
std::string Table(const std::string& name, int rows, const std::string& columns) {
  return "<TABLE_PROJECT NAME=\"" + name + "\" SEQUENCE=\"1\" FILLMODE=\"0\" ROWS=\"" + std::to_string(rows) +
         "\" PER_TRANSACTION=\"1000\" DISABLE_INDICES=\"0\" DISABLE_TRIGGERS=\"0\" EMPTY_TABLE=\"1\">\n<COLUMNS>\n" +
         "<COLUMN NAME=\"ID\" FILL_TYPE=\"8\" STATIC_VALUE=\"1\" RAN_FROM=\"1\"></COLUMN>\n" + columns +
         "</COLUMNS>\n</TABLE_PROJECT>\n";
}

// Wraps the concatenated TABLE_PROJECT elements in the project document's root and TABLE_PROJECTS
// element.
std::string Project(const std::string& tables) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<TEST_DATA_GENERATOR FILETYPE=\"FILLPROJECT\" DATA_TARGET=\"0\">\n<OPTIONS></OPTIONS>\n<TABLE_PROJECTS>\n" +
         tables + "</TABLE_PROJECTS>\n</TEST_DATA_GENERATOR>\n";
}

// The orders' columns, each with its shape; `status` is the STATUS column's shape.
std::string OrderColumns(const std::string& status) {
  // CUSTOMER_ID draws customers by zipf rank, AMOUNT is log-normal with median 50, QTY is normal
  // around 5 and kept to 1..20, and STATUS picks from the three listed values by the `status`
  // shape.
  return "<COLUMN NAME=\"CUSTOMER_ID\" FILL_TYPE=\"6\" REF_TAB=\"CUSTOMER\" REF_COL=\"ID\" "
         "DISTRIBUTION=\"zipf(1.1)\"></COLUMN>\n"
         "<COLUMN NAME=\"AMOUNT\" FILL_TYPE=\"5\" RAN_FROM=\"0\" RAN_TO=\"100000\" ROUND_TO=\"0.01\" "
         "DISTRIBUTION=\"lognormal(50, 1)\"></COLUMN>\n"
         "<COLUMN NAME=\"QTY\" FILL_TYPE=\"5\" RAN_FROM=\"1\" RAN_TO=\"20\" DISTRIBUTION=\"normal(5, 2)\"></COLUMN>\n"
         "<COLUMN NAME=\"STATUS\" FILL_TYPE=\"4\" LIST_VALUES=\"PAID&#13;&#10;NEW&#13;&#10;CANCELLED&#13;&#10;\" "
         "DISTRIBUTION=\"" +
         status +
         "\"></COLUMN>\n"
         // 45292 is 2024-01-01, 45658 is 2025-01-01: most orders in the last weeks.
         "<COLUMN NAME=\"ORDERED\" FILL_TYPE=\"5\" RAN_FROM=\"45292\" RAN_TO=\"45658\" "
         "DISTRIBUTION=\"exponential(-30)\"></COLUMN>\n";
}

// 100 customers and 5000 orders; the default STATUS weights make PAID, NEW and CANCELLED about 70
// %, 20 % and 10 % of the orders.
std::string ShopProject(const std::string& status = "weighted(70, 20, 10)") {
  return Project(
      Table("CUSTOMER", 100, "<COLUMN NAME=\"NAME\" FILL_TYPE=\"1\" STATIC_VALUE=\"n\" STR_FILL_TYPE=\"0\"></COLUMN>\n") +
      Table("ORDERS", 5000, OrderColumns(status)));
}

class Shapes : public ::testing::Test {
protected:
  // gtest builds a new fixture for each test, so every test gets its own empty shop.fdb.
  void SetUp() override { database_ = CreateDatabase(folder_, "shop.fdb", ShopSchema); }

  // Writes the project over project.xml and runs it on the fixture's database, always with the
  // same seed.
  ProcessResult Run(const std::string& project) {
    WriteFile(folder_.File("project.xml"), project);
    return RunKorvane("", "run '" + folder_.File("project.xml") + "' --database '" + database_ + "' --seed 9");
  }

  // The share of the orders the query counts.
  double Share(const std::string& select) { return static_cast<double>(CountRows(database_, select)) / 5000; }

  // The temporary folder holds the database and the project file for one test.
  TempFolder folder_;
  std::string database_;
};

// The cases compare measured shares with the shapes' theoretical values; each tolerance allows for
// sampling noise on 5000 rows.
TEST_F(Shapes, TheRowsHaveTheShapesTheProjectAsksFor) {
  ProcessResult run = Run(ShopProject());
  ASSERT_EQ(run.exitCode, ExitOk) << run.output;
  const std::string Orders = "select count(*) from ORDERS where ";
  struct Case {
    const char* what;
    std::string select;
    double expected, tolerance;
  };
  // For the log-normal, e times the median is 50 × 2.71828 = 135.91, one log-standard-deviation
  // above it, so P(Z > 1) = 0.159 of the amounts lie beyond. QTY is whole, so "between 3 and 7"
  // covers 2.5 to 7.5, which is ±1.25 standard deviations of 2 around 5, giving 0.789. 2024-12-02
  // is 30 days before the range's end, and exponential(-30) puts 1 − e^-1 = 0.632 of the dates
  // there.
  const Case cases[] = {
      // Zipf's first 10 of 100 ranks hold 63 % of the draws (the sum of k^-1.1).
      {"the ten busiest customers",
       "select sum(N) from (select first 10 count(*) N from ORDERS group by CUSTOMER_ID order by 1 desc)", 0.626, 0.03},
      {"amounts below the median", Orders + "AMOUNT < 50", 0.5, 0.03},
      {"amounts above e times the median", Orders + "AMOUNT > 135.91", 0.159, 0.02},
      {"quantities within 2 of the mean", Orders + "QTY between 3 and 7", 0.789, 0.03},
      {"paid", Orders + "STATUS = 'PAID'", 0.7, 0.03},
      {"new", Orders + "STATUS = 'NEW'", 0.2, 0.03},
      {"cancelled", Orders + "STATUS = 'CANCELLED'", 0.1, 0.02},
      {"ordered in the last 30 days", Orders + "ORDERED >= date '2024-12-02'", 0.632, 0.03},
  };
  // Share divides by 5000, so 3150 counted rows give 0.63.
  for (const Case& c : cases) EXPECT_NEAR(Share(c.select), c.expected, c.tolerance) << c.what;
  // No drawn value may fall outside the range its column declares, whatever the shape's tail.
  EXPECT_EQ(CountRows(database_,
                      "select count(*) from ORDERS where ORDERED > date '2025-01-01' or "
                      "ORDERED < date '2024-01-01' or QTY not between 1 and 20 or AMOUNT < 0"),
            0);
}

// Each case swaps only the STATUS shape: a malformed shape, a value-drawing shape on a list
// column, and a weight count that does not match the list's three values.
TEST_F(Shapes, AShapeTheFieldCannotTakeIsRefusedByName) {
  struct Case {
    const char* status;
    const char* message;
  };
  const Case cases[] = {
      {"normal(1)",
       "Attribute \"DISTRIBUTION\" of node \"COLUMN\": \"normal(1)\": normal takes a mean and a standard "
       "deviation, e.g. normal(50, 10)."},
      {"normal(1, 2)", "Column/parameter \"STATUS\": normal(1, 2) draws values; this field takes zipf or weighted."},
      {"weighted(1, 2)", "Column/parameter \"STATUS\": weighted(1, 2) gives 2 weights for 3 values."},
  };
  // The same database serves all three cases, so each refusal must leave ORDERS with no rows for
  // the next case to be checked.
  for (const Case& c : cases) {
    ProcessResult run = Run(ShopProject(c.status));
    EXPECT_NE(run.exitCode, ExitOk) << c.status;
    EXPECT_TRUE(Contains(run.output, c.message)) << c.status << "\n" << run.output;
    EXPECT_EQ(CountRows(database_, "select count(*) from ORDERS"), 0) << c.status;
  }
}

// A shop with known shapes, as production data has them: a few customers place most orders,
// amounts are log-normal, statuses mostly one value, 30 % of the balances NULL.
std::string SourceProject() {
  // The source has 3000 customers and 30000 orders, with a zipf CITY list, a normal BALANCE that
  // is NULL in 30 % of rows, and NOTE texts whose lengths are log-normal.
  return Project(
      Table("CUSTOMER", 3000,
            "<COLUMN NAME=\"NAME\" FILL_TYPE=\"5\" STR_FILL_TYPE=\"8\" LOCALE=\"en_US\"></COLUMN>\n"
            "<COLUMN NAME=\"CITY\" FILL_TYPE=\"4\" LIST_VALUES=\"Berlin&#13;&#10;Paris&#13;&#10;Rome&#13;&#10;\" "
            "DISTRIBUTION=\"zipf(1.2)\"></COLUMN>\n"
            "<COLUMN NAME=\"BALANCE\" FILL_TYPE=\"5\" RAN_FROM=\"-500\" RAN_TO=\"10000\" ROUND_TO=\"0.01\" "
            "DISTRIBUTION=\"normal(2000, 1500)\" INCLUDE_NULLS=\"1\" NULL_PERC=\"30\"></COLUMN>\n"
            "<COLUMN NAME=\"SIGNUP\" FILL_TYPE=\"5\" RAN_FROM=\"43000\" RAN_TO=\"45000\" "
            "DISTRIBUTION=\"exponential(-200)\"></COLUMN>\n"
            "<COLUMN NAME=\"NOTE\" FILL_TYPE=\"5\" STR_FILL_TYPE=\"9\" RAN_FROM=\"5\" RAN_TO=\"200\" "
            "DISTRIBUTION=\"lognormal(30, 0.7)\"></COLUMN>\n") +
      Table("ORDERS", 30000, OrderColumns("weighted(70, 20, 10)")));
}

// Unlike ShopSchema, CUSTOMER here has the CITY, BALANCE, SIGNUP and NOTE columns that
// SourceProject fills.
const char* const LikeSchema =
    "create table CUSTOMER (ID integer not null primary key, NAME varchar(40), CITY varchar(30),\n"
    "  BALANCE numeric(12, 2), SIGNUP timestamp, NOTE varchar(200));\n"
    "create table ORDERS (ID integer not null primary key, CUSTOMER_ID integer not null references CUSTOMER (ID),\n"
    "  AMOUNT numeric(10, 2), QTY integer, STATUS varchar(10), ORDERED date);\n";

// The source database is made and filled once for the whole suite, because a 30000-order run is
// shared by both tests.
class ShapesLike : public ::testing::Test {
protected:
  // Static members outlive each test's fixture; the folder is a heap pointer, so TearDownTestSuite
  // controls when it and its files go away.
  static void SetUpTestSuite() {
    folder_ = new TempFolder();
    source_ = CreateDatabase(*folder_, "source.fdb", LikeSchema);
    WriteFile(folder_->File("source.xml"), SourceProject());
    ProcessResult filled =
        RunKorvane("", "run '" + folder_->File("source.xml") + "' --database '" + source_ + "' --seed 5 --quiet");
    // A fatal failure here makes every test of the suite fail rather than run on an unfilled
    // source.
    ASSERT_EQ(filled.exitCode, ExitOk) << filled.output;
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  // Wraps a path in single quotes for the command string.
  static std::string Quoted(const std::string& path) { return "'" + path + "'"; }

  static TempFolder* folder_;
  static std::string source_;
};

TempFolder* ShapesLike::folder_ = nullptr;
std::string ShapesLike::source_;

// Learns a project from the source with init --like, fills a fresh target with it, and checks that
// the target's shapes match the source's.
TEST_F(ShapesLike, AProjectLearnedFromADatabaseFillsAnotherOfTheSameShape) {
  const std::string target = CreateDatabase(*folder_, "target.fdb", LikeSchema);
  const std::string project = folder_->File("learned.xml");
  ProcessResult init =
      RunKorvane("", "init " + Quoted(target) + " --like " + Quoted(source_) + " --out " + Quoted(project));
  ASSERT_EQ(init.exitCode, ExitOk) << init.output;
  EXPECT_TRUE(Contains(init.output, "ORDERS   | STATUS      | one of 3 values")) << init.output;
  EXPECT_TRUE(Contains(init.output, "for each CUSTOMER row")) << init.output;
  // The project file must carry the CITY categories, but the NAME column must not become a list of
  // copied values.
  EXPECT_TRUE(Contains(ReadFile(project), "Berlin")) << "a category is copied";
  EXPECT_FALSE(Contains(init.output, "CUSTOMER | NAME        | one of")) << "names are never copied";
  EXPECT_TRUE(Contains(init.output, "the lengths of the source's texts")) << init.output;

  ProcessResult run = RunKorvane("", "run " + Quoted(project) + " --database " + Quoted(target) + " --seed 3 --quiet");
  ASSERT_EQ(run.exitCode, ExitOk) << run.output;
  // compare must measure the two databases within 0.05 of each other for every shape it reports,
  // including children per parent.
  ProcessResult compare = RunKorvane("", "compare " + Quoted(source_) + " " + Quoted(target) + " --max-distance 0.05");
  EXPECT_EQ(compare.exitCode, ExitOk) << compare.output;
  EXPECT_TRUE(Contains(compare.output, "ORDERS(CUSTOMER_ID) -> CUSTOMER | children per parent")) << compare.output;
  // The learned project makes ORDERS rows per CUSTOMER row, so their count is only required to
  // fall within a quarter of the source's 30000; CUSTOMER must match exactly.
  EXPECT_NEAR(CountRows(target, "select count(*) from ORDERS") / 30000.0, 1, 0.25);
  EXPECT_EQ(CountRows(target, "select count(*) from CUSTOMER"), 3000);
  // Free texts: words up to lengths spread as the source's.
  for (int length : {20, 40, 80}) {
    const std::string longer = "select count(*) from CUSTOMER where char_length(NOTE) > " + std::to_string(length);
    // For each cut length, the share of notes longer than it in the target must be within 0.05 of
    // the source's share.
    EXPECT_NEAR(CountRows(target, longer) / 3000.0, CountRows(source_, longer) / 3000.0, 0.05) << length;
  }
  // Nothing outside the source's range.
  EXPECT_EQ(CountRows(target,
                      "select count(*) from ORDERS where QTY not between 1 and 20 or AMOUNT < 0 or "
                      "ORDERED not between date '2024-01-01' and date '2025-01-01'"),
            0);

  // Without copies a category keeps its suggestion; a tenth of the rows with --scale.
  ProcessResult none = RunKorvane("", "init " + Quoted(target) + " --like " + Quoted(source_) +
                                          " --copy-values none --scale 0.1 --out " + Quoted(project));
  // This init writes over learned.xml; with --copy-values none the categories are not copied, and
  // --scale 0.1 makes 3000 × 0.1 = 300 customer rows.
  ASSERT_EQ(none.exitCode, ExitOk) << none.output;
  EXPECT_FALSE(Contains(ReadFile(project), "Berlin"));
  EXPECT_TRUE(Contains(none.output, "| 300 rows ") && Contains(none.output, "3000 rows in the source times 0.1"))
      << none.output;
}

// Every case must fail with its own exit code and message, and none may leave bad.xml behind.
TEST_F(ShapesLike, BadInputSaysWhatIsWrongAndWritesNothing) {
  // An empty database with the right tables, and one with only an unrelated table, give the
  // learner nothing usable.
  const std::string empty = CreateDatabase(*folder_, "empty.fdb", LikeSchema);
  const std::string foreign = CreateDatabase(*folder_, "foreign.fdb", "create table BOOKS (ID integer);\n");
  const std::string project = folder_->File("bad.xml");
  struct Case {
    std::string arguments;
    int exitCode;
    std::string message;
  };
  // ExitUsage marks bad options or values; ExitErrors marks valid options whose databases cannot
  // serve them, such as a target that differs from the source.
  const Case cases[] = {
      {"init " + Quoted(empty) + " --like " + Quoted(foreign), ExitErrors,
       "--like " + foreign + ": The database has no table \"CUSTOMER\"."},
      {"init " + Quoted(empty) + " --like " + Quoted(empty), ExitErrors, "The database has no rows to learn from."},
      {"init " + Quoted(empty) + " --scale 2", ExitUsage, "init: --scale goes with --like SOURCE"},
      {"init " + Quoted(empty) + " --like " + Quoted(source_) + " --copy-values all", ExitUsage,
       "init: --copy-values takes none or categories, not \"all\""},
      {"init " + Quoted(empty) + " --like " + Quoted(source_) + " --scale 0", ExitUsage,
       "init: --scale takes a number above 0, not \"0\""},
      {"compare " + Quoted(source_) + " " + Quoted(foreign), ExitErrors,
       foreign + " has none of the tables of " + source_ + "."},
      {"compare " + Quoted(source_) + " " + Quoted(empty) + " --tables ORDERS,NOPE", ExitErrors,
       source_ + ": The database has no table \"NOPE\"."},
      {"compare " + Quoted(source_) + " " + Quoted(empty) + " --max-distance 2", ExitUsage,
       "compare: --max-distance takes a number from 0 to 1, not \"2\""},
      {"compare " + Quoted(source_) + " " + Quoted(empty) + " --max-distance 0.05", ExitErrors,
       "the shapes differ by more than 0.05."},
      {"compare " + Quoted(source_), ExitUsage, "compare takes two databases"},
  };
  for (const Case& c : cases) {
    // Only init writes a project, so only init cases get --out bad.xml; the file-exists check then
    // covers every case.
    ProcessResult result =
        RunKorvane("", c.arguments + (c.arguments.starts_with("init") ? " --out " + Quoted(project) : ""));
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
    EXPECT_TRUE(Contains(result.output, c.message)) << c.arguments << "\n" << result.output;
    EXPECT_FALSE(std::filesystem::exists(project)) << c.arguments;
  }
  // No refused case may have written rows into the empty database.
  EXPECT_EQ(CountRows(empty, "select count(*) from ORDERS"), 0);
}

}  // namespace
}  // namespace kor::test
