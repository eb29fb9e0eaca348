/*
 * Tests the preview command in-process. A fixture opens the sample database, builds a fill project
 * over its schema, lets each test set items and fields, and saves the project to a temporary
 * folder. The first test checks the table printed for each item to fill, and that the database and
 * the folder are left unchanged. The second test checks usage errors and unreadable files. It also
 * checks an item that fails to prepare while the other items are still shown.
 */
#include "commandline/korPreviewCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "commandline/korCommandLine.h"
#include "db/korDBConnectivityFactory.h"
#include "filler/generation/korFillFields.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillProjectDocument.h"
#include "filler/project/korFillStructureEngine.h"
#include "interbase/uIBSDatabase.h"
#include "korCountRows.h"
#include "korSchemaTestDatabase.h"
#include "schema/korDBSchemaFactory.h"

namespace kor {
namespace {

// What one in-process run gives back: the exit code and the text written to each stream.
struct TResult {
  int ExitCode;
  std::string Out;
  std::string Err;
};

// RunCommandLine writes to string streams in place of the console, so both outputs can be compared
// exactly.
TResult RunKorvane(std::vector<std::string> args) {
  std::ostringstream out, err;
  int code = RunCommandLine(args, out, err);
  return {code, out.str(), err.str()};
}

// Finds a field by exact name and casts it to the wanted class. dynamic_cast on a reference throws
// std::bad_cast for a field of another class, and an unknown name throws Exception.
template <class T>
T& FieldOf(TkorFillable& item, std::string_view name) {
  for (const auto& field : item.GetFields())
    if (field->GetName() == name) return dynamic_cast<T&>(*field);
  throw Exception("no field " + std::string(name));
}

// Names are compared as stored, so a quoted identifier needs its quotes, as "\"Customer\"" does
// below.
TkorFillable& ItemOf(TkorFillProject& project, std::string_view name) {
  for (const auto& item : project.Items())
    if (item->Name == name) return *item;
  throw Exception("no item " + std::string(name));
}

// Opens a new connection for each query. It is used both for row counts and for reading the
// sequence's current value.
std::int64_t Count(const test::TIBTestDatabase& database, const std::string& select) {
  return test::CountRows(*database.Connect(), select);
}

class PreviewCommand : public ::testing::Test {
protected:
  // Runs once before the suite, because both SaveProject and the command need the connectivity,
  // the schema creator and the field classes registered.
  static void SetUpTestSuite() {
    RegisterInterBaseConnectivity();
    RegisterInterBaseSchema();
    RegisterFillFieldClasses();
  }

  // A project over the sample schema whose values do not depend on chance, saved to a file.
  std::string SaveProject(const std::function<void(TkorFillProject&)>& arrange) {
    auto connection = database_.Connect();
    auto schema = CreateSchemaForConnection(*connection);
    TFillStructureEngine engine(connection.get(), schema.get());
    TkorFillProject project;
    project.SetNew();
    project.SetStructureEngine(&engine);
    // The trailing slash lets a bare file name such as photo.bin be found in the temporary folder.
    project.ExternalFolder = folder_.Path().string() + "/";
    arrange(project);
    std::string fileName = folder_.File("project.xml");
    SaveProjectToFile(project, fileName);
    return fileName;
  }

  test::TSampleSchemaDatabase database_;
  test::TempFolder folder_;
};

TEST_F(PreviewCommand, ShowsTheFirstRowsOfEveryItemToFillAndWritesNothing) {
  // A file of 1234 bytes, so the PHOTO column's byte count can be checked.
  test::WriteFile(folder_.File("photo.bin"), std::string(1234, 'x'));
  std::string project = SaveProject([](TkorFillProject& p) {
    TkorFillable& country = ItemOf(p, "COUNTRY");
    country.Fill = true;
    country.Rows = 2;
    // The event and EmptyTable would change the table on a real run; the counts after the run show
    // the preview did neither.
    country.EventBefore = "delete from COUNTRY";
    dynamic_cast<TkorFillableRelation&>(country).EmptyTable = true;
    auto& code = FieldOf<TTextFillField>(country, "CODE");
    // Sequential values from the list give AA, then BB for the two rows, so CC is never reached.
    code.SetFillType(fltValuesFromList);
    code.Values = {"AA", "BB", "CC"};
    code.ItemGetMode = igmSequential;
    FieldOf<TTextFillField>(country, "NAME").SetFillType(fltFixedValue);
    // The CR LF is printed escaped as \r\n, which keeps each row on one line.
    FieldOf<TTextFillField>(country, "NAME").FixedValue = "Land\r\nof plenty";

    TkorFillable& customer = ItemOf(p, "\"Customer\"");
    customer.Fill = true;
    // Two rows per master row. The masters come from the COUNTRY rows already in the database, so
    // the output shows DE twice, and --rows 3 cuts it after the first AT.
    customer.SetFillMode(fmForEachMaster);
    customer.MasterObject = "COUNTRY";
    customer.Rows = 2;
    customer.RowsTo = 2;
    // Increasing values start at RandomFrom and step by FixedValue: 7, then 8, then 9.
    auto& id = FieldOf<TIntegerFillField>(customer, "ID");
    id.SetFillType(fltIncreasingValues);
    id.RandomFrom = 7;
    id.FixedValue = 1;
    FieldOf<TTextFillField>(customer, "COUNTRY_CODE").SetFillType(fltValueFromMaster);
    FieldOf<TTextFillField>(customer, "COUNTRY_CODE").RefColumn = "CODE";
    FieldOf<TIntegerFillField>(customer, "FLAG").SetFillType(fltLinkToSequence);
    // The sequence is shown as the GEN_ID call it would run, not as a drawn number.
    FieldOf<TIntegerFillField>(customer, "FLAG").GeneratorName = "GEN_CUSTOMER";
    FieldOf<TTextFillField>(customer, "CODE2").SetFillType(fltStoredRoutine);
    FieldOf<TTextFillField>(customer, "CODE2").RoutineName = "LIST_COUNTRIES";
    // The routine is shown by name and result parameter, as (LIST_COUNTRIES.CODE).
    FieldOf<TTextFillField>(customer, "CODE2").RoutineResultParam = "CODE";
    auto& born = FieldOf<TDateFillField>(customer, "BORN");
    born.SetFillType(fltFixedValue);
    // The date serial 45292 prints as 2024-01-01.
    born.FixedDate = 45292;
    FieldOf<TTextBLOBFillField>(customer, "NOTES").SetFillType(fltFixedValue);
    FieldOf<TTextBLOBFillField>(customer, "NOTES").FixedText = "Grüße";
    FieldOf<TBlobFillField>(customer, "PHOTO").SetFillType(fltFixedValue);
    FieldOf<TBlobFillField>(customer, "PHOTO").FileName = "photo.bin";
    dynamic_cast<TkorFillableRelation&>(customer).EmptyTable = true;

    // Its customers exist only in the preview: the run would have written them by then.
    TkorFillable& orders = ItemOf(p, "ORDERS");
    orders.Fill = true;
    orders.Rows = 3;
    FieldOf<TIntegerFillField>(orders, "ORDER_NO").SetFillType(fltFixedValue);
    FieldOf<TIntegerFillField>(orders, "ORDER_NO").FixedValue = 1;
    auto& line = FieldOf<TIntegerFillField>(orders, "LINE_NO");
    line.SetFillType(fltIncreasingValues);
    line.RandomFrom = 1;
    line.FixedValue = 1;
    auto& customerId = FieldOf<TIntegerFillField>(orders, "CUSTOMER_ID");
    // A sequential link to Customer.ID takes the preview's own customer IDs in order: 7, 8, 9.
    customerId.SetFillType(fltReferentialLink);
    customerId.RefTable = "Customer";
    customerId.RefColumn = "ID";
    customerId.ItemGetMode = igmSequential;

    TkorFillable& procedure = ItemOf(p, "ADD_COUNTRY");
    procedure.Fill = true;
    procedure.Rows = 1;
    FieldOf<TTextFillField>(procedure, "CODE").SetFillType(fltFixedValue);
    FieldOf<TTextFillField>(procedure, "CODE").FixedValue = "ZZ";

    // Settings of an item not to fill are not shown.
    FieldOf<TIntegerFillField>(ItemOf(p, "DEPT"), "ID").SetFillType(fltIncreasingValues);
  });
  // Read before the run, so the check after it shows the preview did not advance the sequence.
  const std::int64_t sequenceBefore = Count(database_, "select gen_id(GEN_CUSTOMER, 0) from RDB$DATABASE");

  // --rows caps each item, so COUNTRY still shows only its own 2 rows.
  TResult result = RunKorvane({"preview", project, "--database", database_.Name(), "--rows", "3"});
  ASSERT_EQ(result.ExitCode, ExitOk) << result.Err;
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.Out,
            "\"Customer\": 3 rows\n"
            "ID | COUNTRY_CODE | FLAG                    | BORN       | NOTES | PHOTO              | CODE2\n"
            "---+--------------+-------------------------+------------+-------+--------------------+----------------------\n"
            "7  | DE           | GEN_ID(GEN_CUSTOMER, 1) | 2024-01-01 | Grüße | (BLOB, 1234 bytes) | (LIST_COUNTRIES.CODE)\n"
            "8  | DE           | GEN_ID(GEN_CUSTOMER, 1) | 2024-01-01 | Grüße | (BLOB, 1234 bytes) | (LIST_COUNTRIES.CODE)\n"
            "9  | AT           | GEN_ID(GEN_CUSTOMER, 1) | 2024-01-01 | Grüße | (BLOB, 1234 bytes) | (LIST_COUNTRIES.CODE)\n"
            "\n"
            "COUNTRY: 2 rows\n"
            "CODE | NAME\n"
            "-----+------------------\n"
            "AA   | Land\\r\\nof plenty\n"
            "BB   | Land\\r\\nof plenty\n"
            "\n"
            "ORDERS: 3 rows\n"
            "ORDER_NO | LINE_NO | CUSTOMER_ID\n"
            "---------+---------+------------\n"
            "1        | 1       | 7\n"
            "1        | 2       | 8\n"
            "1        | 3       | 9\n"
            "\n"
            "ADD_COUNTRY: 1 row\n"
            "CODE\n"
            "----\n"
            "ZZ\n");

  // The events, the emptying, the procedure and the sequence never ran; no file was made.
  EXPECT_EQ(Count(database_, "select count(*) from COUNTRY"), 3);
  EXPECT_EQ(Count(database_, "select count(*) from \"Customer\""), 0);
  EXPECT_EQ(Count(database_, "select count(*) from ORDERS"), 0);
  EXPECT_EQ(Count(database_, "select gen_id(GEN_CUSTOMER, 0) from RDB$DATABASE"), sequenceBefore);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
    files.push_back(entry.path().filename().string());
  // Directory order is unspecified, so the names are sorted before comparing.
  std::ranges::sort(files);
  EXPECT_EQ(files, (std::vector<std::string>{"photo.bin", "project.xml"}));
}

TEST_F(PreviewCommand, WrongUseAndBadProjects) {
  std::string project = SaveProject([](TkorFillProject& p) {
    TkorFillable& country = ItemOf(p, "COUNTRY");
    country.Fill = true;
    // A lookup that is not defined makes COUNTRY fail to prepare; DEPT stays valid to show the
    // other items are still previewed.
    country.SetFillMode(fmAllFromLookup);
    country.AllFromLookupName = "missing";
    FieldOf<TTextFillField>(country, "CODE").SetFillType(fltFixedValue);
    TkorFillable& dept = ItemOf(p, "DEPT");
    dept.Fill = true;
    dept.Rows = 1;
    FieldOf<TIntegerFillField>(dept, "ID").SetFillType(fltFixedValue);
    FieldOf<TIntegerFillField>(dept, "ID").FixedValue = 5;
  });
  // A readable file of another file type, which gives the not-a-project error rather than a
  // missing-file one.
  test::WriteFile(folder_.File("other.xml"), "<TEST_DATA_GENERATOR FILETYPE=\"CONFIG_EXPORT\">\r\n</TEST_DATA_GENERATOR>");
  const std::string db = database_.Name();
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string err;
    std::string out;
  };
  const Case cases[] = {
      {{"preview", project, "--database", db}, ExitUsage, "preview takes one project file, --database DB and --rows N",
       ""},
      {{"preview", project, "--database", db, "--rows", "0"}, ExitUsage,
       "preview: --rows takes a whole number from 1 to 100000, not \"0\"", ""},
      {{"preview", project, "--database", db, "--rows", "3x"}, ExitUsage, "not \"3x\"", ""},
      {{"preview", folder_.File("none.xml"), "--database", db, "--rows", "1"}, ExitErrors, "none.xml", ""},
      {{"preview", folder_.File("other.xml"), "--database", db, "--rows", "1"}, ExitErrors,
       "korvane: Not a valid Project File.", ""},
      // An item that cannot be prepared is reported; the others are still shown.
      {{"preview", project, "--database", db, "--rows", "1"}, ExitErrors,
       "korvane: COUNTRY: DataLookup \"missing\" cannot be found in the list of defined lookups.",
       "COUNTRY: 0 rows\n\nDEPT: 1 row\nID\n--\n5\n"},
  };
  for (const Case& c : cases) {
    // The last argument labels each case in failure messages.
    SCOPED_TRACE(c.args.back());
    TResult result = RunKorvane(c.args);
    EXPECT_EQ(result.ExitCode, c.exitCode);
    // Only a fragment of the error is checked, since it may carry the program name and a path.
    EXPECT_NE(result.Err.find(c.err), std::string::npos) << result.Err;
    // An empty expected output means standard output is not checked for that case.
    if (!c.out.empty()) {
      EXPECT_EQ(result.Out, c.out);
    }
  }
}

}  // namespace
}  // namespace kor
