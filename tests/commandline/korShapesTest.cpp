// Shapes of random values on the rows a run leaves in a real database: a few customers place
// most orders, amounts are log-normal, statuses mostly one value, dates mostly recent.

#include <gtest/gtest.h>

#include <string>

#include "commandline/korCommandLine.h"
#include "korCountRows.h"
#include "korProcess.h"
#include "korTestSupport.h"

namespace kor::test {
namespace {

const char* const ShopSchema =
    "create table CUSTOMER (ID integer not null primary key, NAME varchar(40));\n"
    "create table ORDERS (ID integer not null primary key, CUSTOMER_ID integer not null references CUSTOMER (ID),\n"
    "  AMOUNT numeric(10, 2), QTY integer, STATUS varchar(10), ORDERED date);\n";

std::string Table(const std::string& name, int rows, const std::string& columns) {
  return "<TABLE_PROJECT NAME=\"" + name + "\" SEQUENCE=\"1\" FILLMODE=\"0\" ROWS=\"" + std::to_string(rows) +
         "\" PER_TRANSACTION=\"1000\" DISABLE_INDICES=\"0\" DISABLE_TRIGGERS=\"0\" EMPTY_TABLE=\"1\">\n<COLUMNS>\n" +
         "<COLUMN NAME=\"ID\" FILL_TYPE=\"8\" STATIC_VALUE=\"1\" RAN_FROM=\"1\"></COLUMN>\n" + columns +
         "</COLUMNS>\n</TABLE_PROJECT>\n";
}

// The shop's orders, each column with its shape; `status` is the STATUS column's shape.
std::string ShopProject(const std::string& status = "weighted(70, 20, 10)") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<TEST_DATA_GENERATOR FILETYPE=\"FILLPROJECT\" DATA_TARGET=\"0\">\n<OPTIONS></OPTIONS>\n<TABLE_PROJECTS>\n" +
         Table("CUSTOMER", 100,
               "<COLUMN NAME=\"NAME\" FILL_TYPE=\"1\" STATIC_VALUE=\"n\" STR_FILL_TYPE=\"0\"></COLUMN>\n") +
         Table("ORDERS", 5000,
               "<COLUMN NAME=\"CUSTOMER_ID\" FILL_TYPE=\"6\" REF_TAB=\"CUSTOMER\" REF_COL=\"ID\" "
               "DISTRIBUTION=\"zipf(1.1)\"></COLUMN>\n"
               "<COLUMN NAME=\"AMOUNT\" FILL_TYPE=\"5\" RAN_FROM=\"0\" RAN_TO=\"100000\" ROUND_TO=\"0.01\" "
               "DISTRIBUTION=\"lognormal(50, 1)\"></COLUMN>\n"
               "<COLUMN NAME=\"QTY\" FILL_TYPE=\"5\" RAN_FROM=\"1\" RAN_TO=\"20\" DISTRIBUTION=\"normal(5, "
               "2)\"></COLUMN>\n"
               "<COLUMN NAME=\"STATUS\" FILL_TYPE=\"4\" LIST_VALUES=\"PAID&#13;&#10;NEW&#13;&#10;CANCELLED&#13;&#10;\" "
               "DISTRIBUTION=\"" +
                   status +
                   "\"></COLUMN>\n"
                   // 45292 is 2024-01-01, 45658 is 2025-01-01: most orders in the last weeks.
                   "<COLUMN NAME=\"ORDERED\" FILL_TYPE=\"5\" RAN_FROM=\"45292\" RAN_TO=\"45658\" "
                   "DISTRIBUTION=\"exponential(-30)\"></COLUMN>\n") +
         "</TABLE_PROJECTS>\n</TEST_DATA_GENERATOR>\n";
}

class Shapes : public ::testing::Test {
protected:
  void SetUp() override { database_ = CreateDatabase(folder_, "shop.fdb", ShopSchema); }

  ProcessResult Run(const std::string& project) {
    WriteFile(folder_.File("project.xml"), project);
    return RunKorvane("", "run '" + folder_.File("project.xml") + "' --database '" + database_ + "' --seed 9");
  }

  // The share of the orders the query counts.
  double Share(const std::string& select) { return static_cast<double>(CountRows(database_, select)) / 5000; }

  TempFolder folder_;
  std::string database_;
};

TEST_F(Shapes, TheRowsHaveTheShapesTheProjectAsksFor) {
  ProcessResult run = Run(ShopProject());
  ASSERT_EQ(run.exitCode, ExitOk) << run.output;
  const std::string Orders = "select count(*) from ORDERS where ";
  struct Case {
    const char* what;
    std::string select;
    double expected, tolerance;
  };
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
  for (const Case& c : cases) EXPECT_NEAR(Share(c.select), c.expected, c.tolerance) << c.what;
  EXPECT_EQ(CountRows(database_,
                      "select count(*) from ORDERS where ORDERED > date '2025-01-01' or "
                      "ORDERED < date '2024-01-01' or QTY not between 1 and 20 or AMOUNT < 0"),
            0);
}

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
  for (const Case& c : cases) {
    ProcessResult run = Run(ShopProject(c.status));
    EXPECT_NE(run.exitCode, ExitOk) << c.status;
    EXPECT_TRUE(Contains(run.output, c.message)) << c.status << "\n" << run.output;
    EXPECT_EQ(CountRows(database_, "select count(*) from ORDERS"), 0) << c.status;
  }
}

}  // namespace
}  // namespace kor::test
