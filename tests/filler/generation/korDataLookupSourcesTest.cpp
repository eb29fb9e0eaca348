// Lookups over real sources: tables, views and statements of embedded Firebird databases
// (the target and a registered other one), and CSV files in their encodings.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "db/korDBRegistration.h"
#include "filler/generation/korDataGen.h"
#include "filler/generation/korDataLookup.h"
#include "filler/generation/korFillFields.h"
#include "filler/generation/korFillableItem.h"
#include "foundation/korEncoding.h"
#include "interbase/uIBSDatabase.h"
#include "korIBTestDatabase.h"
#include "korTestSupport.h"
#include "schema/korDBSchemaFactory.h"

namespace kor {
namespace {

using test::TempFolder;
using test::TIBTestDatabase;
using test::WriteFile;

// What a lookup asks of its item: the target schema and the external folder.
class TLookupOwner : public IFillableItem {
public:
  // The InterBase schema kind is registered before a schema is built for the connection. With a
  // null connection no schema is built, and the CSV tests pass null.
  explicit TLookupOwner(TZPL_Connection* connection) {
    RegisterInterBaseSchema();
    if (connection) schema_ = CreateSchemaForConnection(*connection);
  }
  // Answers that the tests never vary are fixed here. The lookups under test draw only the schema
  // and the external folder from their item.
  std::string GetName() const override { return "ITEM"; }
  std::uint8_t GetFillMode() const override { return fmFixedRows; }
  std::string GetMasterObject() const override { return {}; }
  TFillFieldList& GetFields() override { return fields_; }
  TCustomDataLookup* FindLookup(std::string_view) const override { return nullptr; }
  TCustomDataLookup* GetMasterLookup() const override { return nullptr; }
  TZPL_Dataset* GetMasterDataset() const override { return nullptr; }
  TMasterObjectType GetMasterObjectType() const override { return motRelation; }
  IZPL_Schema& GetSchema() const override { return *schema_; }
  std::string GetExternalFolder() const override { return ExternalFolder; }
  bool GetTextsFitColumns() const override { return false; }
  std::int64_t GetRowsToGenerate() const override { return 0; }
  void LogNote(const std::string&) override {}
  void ReferenceValues(const std::string&, const std::string&, std::vector<std::string>&,
                       const std::vector<std::string>&, const std::string&) override {}

  // Tests set this to tell where CSV names without a drive are looked up; it is empty by default.
  std::string ExternalFolder;

private:
  std::unique_ptr<IZPL_Schema> schema_;
  TFillFieldList fields_;
};

// Prepares the lookup and returns a copy of its rows. When a vector is given, each progress
// message is appended to it; otherwise an empty TLookupMessage asks for no reporting.
std::vector<TLookupDataRow> Load(TCustomDataLookup& lookup, std::vector<std::string>* messages = nullptr) {
  lookup.Prepare(messages ? TLookupMessage([messages](const std::string& m) { messages->push_back(m); })
                          : TLookupMessage());
  // Prepare chooses no row, so RowPointer must still be -1 until the first GenerateRowPointer.
  EXPECT_EQ(lookup.RowPointer, -1);
  return lookup.Rows;
}

TVariant I(std::int64_t v) { return TVariant(v); }
// The text is wrapped in std::string explicitly so that the variant holds text.
TVariant S(const char* v) { return TVariant(std::string(v)); }

// ---- database lookups

class DatabaseLookup : public ::testing::Test {
protected:
  // The databases are built once for the whole suite and shared by every test, so no test may
  // change their data.
  static void SetUpTestSuite() {
    target_ = new TIBTestDatabase();
    // D counts 0 to 9, and the three-way cross join gives 1000 rows with ID = A*100 + B*10 + C +
    // 1, from 1 to 1000. NAME is 'N' plus the ID, and the quoted lowercase "city" is 'Even' only
    // when C is even, for example 'Even' for ID 1 (C=0) and NULL for ID 2 (C=1).
    target_->Execute({
        "create table PERSON (ID integer not null primary key, NAME varchar(20), \"city\" varchar(20))",
        "create view ADULT as select ID, NAME from PERSON where ID > 500",
        "insert into PERSON (ID, NAME, \"city\") "
        "with recursive D(N) as (select 0 from rdb$database union all select N + 1 from D where N < 9) "
        "select A.N * 100 + B.N * 10 + C.N + 1, 'N' || (A.N * 100 + B.N * 10 + C.N + 1), "
        "iif(mod(C.N, 2) = 0, 'Even', null) from D A, D B, D C",
    });
    // A second database, reached only through a registration in
    // ReadsARegisteredDatabaseOnAConnectionOfItsOwn.
    other_ = new TIBTestDatabase();
    other_->Execute({"create table COLOUR (NAME varchar(10), CODE integer)",
                     "insert into COLOUR values ('red', 1)", "insert into COLOUR values ('blue', 2)"});
  }
  static void TearDownTestSuite() {
    delete target_;
    delete other_;
  }
  // Each test gets a new connection to the target and an owner whose schema comes from that
  // connection.
  void SetUp() override {
    connection_ = target_->Connect();
    owner_ = std::make_unique<TLookupOwner>(connection_.get());
  }

  static TIBTestDatabase* target_;
  static TIBTestDatabase* other_;
  std::unique_ptr<TZPL_Connection> connection_;
  std::unique_ptr<TLookupOwner> owner_;
};
TIBTestDatabase* DatabaseLookup::target_ = nullptr;
TIBTestDatabase* DatabaseLookup::other_ = nullptr;

TEST_F(DatabaseLookup, RelationStatementQuotesNamesAndAddsItsClauses) {
  struct Case {
    std::string relation, where;
    std::vector<std::string> orderBy;
    std::string expected;
  };
  // Clauses are joined by CRLF. A name that is not a plain uppercase identifier is put in double
  // quotes, with any quote inside it doubled, so the third case's name stays a single identifier.
  const Case cases[] = {
      {"PERSON", "", {}, "select * from PERSON"},
      {"PERSON", "ID > 5", {"NAME", "city"}, "select * from PERSON\r\nWHERE ID > 5\r\nORDER BY NAME, \"city\""},
      {"Person\"; drop table PERSON; --", "", {"ID"}, "select * from \"Person\"\"; drop table PERSON; --\"\r\nORDER BY ID"},
      // A direction after the column stays outside its quotes.
      {"PERSON", "", {"NAME DESC", "city asc", "Last Name"},
       "select * from PERSON\r\nORDER BY NAME DESC, \"city\" ASC, \"Last Name\""},
  };
  for (const Case& c : cases) {
    // A new lookup for each case, so no clause is left over from the case before.
    TTableDataLookup lookup(owner_.get());
    lookup.RelationName = c.relation;
    lookup.Where = c.where;
    lookup.OrderBy = c.orderBy;
    EXPECT_EQ(lookup.GetSQL(), c.expected);
  }
}

TEST_F(DatabaseLookup, TableKeepsTheNamedColumnsInEntryOrderWithProgress) {
  TTableDataLookup lookup(owner_.get());
  lookup.RelationName = "PERSON";
  lookup.OrderBy = {"ID"};
  // Entries name a source column and a position. The row keeps them in the order they were added,
  // so city comes first, and the lowercase "id" still finds the ID column.
  lookup.Columns.Add("city=1");
  lookup.Columns.Add("id=2");
  std::vector<std::string> messages;
  std::vector<TLookupDataRow> rows = Load(lookup, &messages);
  ASSERT_EQ(rows.size(), 1000u);
  // Following the PERSON data: ID 1 has C=0 and so "Even"; ID 2 has C=1 and so NULL.
  EXPECT_EQ(rows[0], (TLookupDataRow{S("Even"), I(1)}));
  EXPECT_EQ(rows[1], (TLookupDataRow{TVariant(), I(2)}));
  EXPECT_EQ(messages, (std::vector<std::string>{"Preparing lookup \"PERSON\"", "1000 rows loaded...",
                                                "Lookup \"PERSON\" prepared."}));
  // Unprepare drops the loaded rows.
  lookup.Unprepare();
  EXPECT_EQ(lookup.RowCount(), 0);
}

TEST_F(DatabaseLookup, ViewWithWhereAndStatementResults) {
  TViewDataLookup view(owner_.get());
  view.RelationName = "ADULT";
  view.Where = "ID <= 503";
  view.OrderBy = {"ID"};
  view.Columns.Add("NAME=1");
  // ADULT holds IDs above 500, and the Where clause keeps only those up to 503.
  EXPECT_EQ(Load(view), (std::vector<TLookupDataRow>{{S("N501")}, {S("N502")}, {S("N503")}}));

  TSQLStatementDataLookup statement(owner_.get());
  statement.SetName("Firsts");
  statement.SQLText = "select first 2 ID * 10 as TENFOLD from PERSON order by ID";
  statement.Columns.Add("TENFOLD=1");
  EXPECT_EQ(statement.GetName(), "Firsts");
  // TENFOLD is ID times ten, for the first two IDs 1 and 2.
  EXPECT_EQ(Load(statement), (std::vector<TLookupDataRow>{{I(10)}, {I(20)}}));
}

TEST_F(DatabaseLookup, ReadsARegisteredDatabaseOnAConnectionOfItsOwn) {
  TCustomDBRegistration registration;
  registration.GID = "{6F1C2D3E-0000-4000-8000-00000000ABCD}";
  registration.Alias = "Colours";
  registration.ConnectString = other_->Name();
  registration.UserName = "SYSDBA";
  registration.Password = "masterkey";
  registration.Options.Add("CHARACTERSET=UTF8");
  // A process-wide finder that knows only this one GID; any other GID finds nothing.
  SetDBRegistrationFinder([&](std::string_view gid) { return gid == registration.GID ? &registration : nullptr; });

  TTableDataLookup lookup(owner_.get());
  lookup.DatabaseID = registration.GID;
  lookup.RelationName = "COLOUR";
  lookup.OrderBy = {"CODE"};
  lookup.Columns.Add("NAME=1");
  // Rows come from COLOUR in the other database, in CODE order: red is 1 and blue is 2.
  EXPECT_EQ(Load(lookup), (std::vector<TLookupDataRow>{{S("red")}, {S("blue")}}));
  // The target database's connection was not needed and stays as it was.
  EXPECT_TRUE(connection_->GetConnected());

  lookup.DatabaseID = "{00000000-0000-0000-0000-000000000000}";
  lookup.RelationName = "PERSON";
  lookup.Where = "ID = 7";
  lookup.OrderBy.clear();
  EXPECT_EQ(Load(lookup), (std::vector<TLookupDataRow>{{S("N7")}}));

  lookup.DatabaseID = "{6F1C2D3E-0000-4000-8000-00000000FFFF}";
  try {
    lookup.Prepare(nullptr);
    FAIL();
  } catch (const Exception& e) {
    // The message names the missing GID and the lookup by its relation name.
    EXPECT_EQ(e.Message(),
              "The registered database {6F1C2D3E-0000-4000-8000-00000000FFFF} of lookup \"PERSON\" cannot be found.");
  }
  // The finder is global, so it is cleared here to keep this registration out of later tests.
  SetDBRegistrationFinder(nullptr);
}

TEST_F(DatabaseLookup, ErrorsOfTheSourceReachTheCaller) {
  TTableDataLookup missingColumn(owner_.get());
  missingColumn.RelationName = "PERSON";
  missingColumn.Columns.Add("NOPE=1");
  // NOPE is not a column of PERSON, so preparing must fail with an Exception.
  EXPECT_THROW(missingColumn.Prepare(nullptr), Exception);

  TSQLStatementDataLookup badSQL(owner_.get());
  badSQL.SQLText = "select from nowhere";
  EXPECT_THROW(badSQL.Prepare(nullptr), Exception);
  // The connection is still usable.
  TSQLStatementDataLookup good(owner_.get());
  good.SQLText = "select 1 as ONE from rdb$database";
  good.Columns.Add("ONE=1");
  EXPECT_EQ(Load(good).size(), 1u);
}

// ---- CSV lookups

std::unique_ptr<TCSVFileDataLookup> CSVLookup(TLookupOwner& owner, const std::string& fileName,
                                              std::initializer_list<const char*> columns) {
  // Adds column entries in the given order, which is the order of the fields in each row.
  auto lookup = std::make_unique<TCSVFileDataLookup>(&owner);
  lookup->FileName = fileName;
  for (const char* column : columns) lookup->Columns.Add(column);
  return lookup;
}

TEST(CSVLookup, RecordsBecomeRowsOfTheChosenFields) {
  TempFolder folder;
  TLookupOwner owner(nullptr);
  struct Case {
    const char* name;
    std::string bytes;
    std::function<void(TCSVFileDataLookup&)> setUp;
    std::initializer_list<const char*> columns;
    std::vector<TLookupDataRow> expected;
  };
  // A two-byte UTF-8 character and a quoted field with a doubled quote, which reads back as a
  // single quote character.
  const std::string utf8 = "a,b\r\nx\xC3\xA9,\"q\"\"uote\"\r\n";
  const Case cases[] = {
      {"header and two fields", "h1,h2,h3,h4,h5\r\n1,2,3,4,5\r\n6,7,8,9,10\r\n",
       [](TCSVFileDataLookup& l) { l.SkipHeader = true; }, {"2=1", "5=2"},
       {{S("2"), S("5")}, {S("7"), S("10")}}},
      {"empty fields are NULL", "a,,c\r\n", nullptr, {"1=1", "2=2"}, {{S("a"), TVariant()}}},
      {"a NULL text without regard to case", "null,,NULL\r\n", [](TCSVFileDataLookup& l) { l.NullString = "Null"; },
       {"1=1", "2=2", "3=3"}, {{TVariant(), S(""), TVariant()}}},
      {"quoted line break, other delimiter and quote", "'one\r\ntwo';x\r\n\r\n\r\n'3';y\r\n",
       [](TCSVFileDataLookup& l) {
         l.Delimiter = ";";
         l.QuoteChar = "'";
       },
       {"1=1", "2=2"}, {{S("one\r\ntwo"), S("x")}, {S("3"), S("y")}}},
      {"UTF-8 by default", utf8, nullptr, {"1=1", "2=2"}, {{S("a"), S("b")}, {S("x\xC3\xA9"), S("q\"uote")}}},
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + utf8, nullptr, {"1=1"}, {{S("a")}, {S("x\xC3\xA9")}}},
      {"UTF-16 named by its mark", "\xFF\xFE" + EncodeText(utf8, encUnicode), nullptr, {"1=1"},
       {{S("a")}, {S("x\xC3\xA9")}}},
      {"Unicode", EncodeText(utf8, encUnicode), [](TCSVFileDataLookup& l) { l.Encoding = "Unicode"; }, {"1=1"},
       {{S("a")}, {S("x\xC3\xA9")}}},
      {"Big Endian Unicode", EncodeText(utf8, encBigEndianUnicode),
       [](TCSVFileDataLookup& l) { l.Encoding = "Big Endian Unicode"; }, {"1=1"}, {{S("a")}, {S("x\xC3\xA9")}}},
      {"ANSI", "a\r\nx\xE9\r\n", [](TCSVFileDataLookup& l) { l.Encoding = "ANSI"; }, {"1=1"},
       {{S("a")}, {S("x\xC3\xA9")}}},
  };
  for (const Case& c : cases) {
    // Each case rewrites the same file; SCOPED_TRACE names the case in any failure.
    SCOPED_TRACE(c.name);
    WriteFile(folder.File("data.csv"), c.bytes);
    auto lookup = CSVLookup(owner, folder.File("data.csv"), c.columns);
    if (c.setUp) c.setUp(*lookup);
    EXPECT_EQ(Load(*lookup), c.expected);
  }
}

TEST(CSVLookup, NameWithoutDriveLiesInTheExternalFolder) {
  TempFolder external, elsewhere;
  WriteFile(external.File("cities.csv"), "Paris\r\nRome\r\n");
  WriteFile(elsewhere.File("cities.csv"), "Oslo\r\n");
  TLookupOwner owner(nullptr);
  owner.ExternalFolder = external.Path().string();
  std::filesystem::path previous = std::filesystem::current_path();
  // The working directory is switched to the other folder, so the test can only pass if the
  // relative name is looked up in ExternalFolder.
  std::filesystem::current_path(elsewhere.Path());

  auto relative = CSVLookup(owner, "cities.csv", {"1=1"});
  // The name is the file name as it was given, not the resolved path.
  EXPECT_EQ(relative->GetName(), "cities.csv");
  std::vector<std::string> messages;
  EXPECT_EQ(Load(*relative, &messages).size(), 2u);
  EXPECT_EQ(messages, (std::vector<std::string>{"Preparing lookup \"cities.csv\"", "Lookup \"cities.csv\" prepared."}));
  // A full path is used as it stands and reads the other folder's file.
  auto absolute = CSVLookup(owner, elsewhere.File("cities.csv"), {"1=1"});
  EXPECT_EQ(Load(*absolute), (std::vector<TLookupDataRow>{{S("Oslo")}}));
  // The working directory is process-wide, so it is put back for later tests.
  std::filesystem::current_path(previous);
}

TEST(CSVLookup, ErrorsNameTheRecordOrTheSetting) {
  TempFolder folder;
  TLookupOwner owner(nullptr);
  WriteFile(folder.File("short.csv"), "1,2,3\r\n4,5\r\n");
  auto csv = CSVLookup(owner, folder.File("short.csv"), {"3=1"});
  TCSVFileDataLookup& lookup = *csv;
  try {
    lookup.Prepare(nullptr);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "CSV Line 2\r\n4,5\r\nList index out of bounds (2)");
  }
  lookup.Encoding = "EBCDIC";
  try {
    lookup.Prepare(nullptr);
    FAIL();
  } catch (const Exception& e) {
    // The encoding is checked when Prepare runs, and the error names the lookup by its file name.
    EXPECT_EQ(e.Message(), "Unknown text encoding \"EBCDIC\" for the file of lookup \"short.csv\".");
  }
  // Encoding is cleared so that only the missing file causes the last failure.
  lookup.Encoding.clear();
  lookup.FileName = folder.File("missing.csv");
  EXPECT_THROW(lookup.Prepare(nullptr), Exception);
}

// ---- every kind

TEST(DataLookupKinds, CreatedByTypeAndClonedWithTheirSource) {
  TLookupOwner owner(nullptr);
  struct Case {
    TLookupType type;
    const char* className;
  };
  const Case cases[] = {{ltTable, "TTableDataLookup"},
                        {ltCSVFile, "TCSVFileDataLookup"},
                        {ltView, "TViewDataLookup"},
                        {ltSQLStatement, "TSQLStatementDataLookup"}};
  for (const Case& c : cases) {
    // The factory makes the class for each type, and that object reports the same type and owner.
    std::unique_ptr<TCustomDataLookup> lookup = CreateDataLookup(c.type, &owner);
    EXPECT_EQ(lookup->ClassName(), c.className);
    EXPECT_EQ(lookup->GetLookupType(), c.type);
    EXPECT_EQ(lookup->GetOwner(), &owner);
  }
  try {
    // A value outside the four handled types is refused.
    CreateDataLookup(static_cast<TLookupType>(4), &owner);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Unhandled lookup type");
  }

  TViewDataLookup view(&owner);
  view.GetMode = 1;
  view.Wrap = true;
  view.DatabaseID = "{6F1C2D3E-0000-4000-8000-00000000ABCD}";
  view.RelationName = "V";
  view.Where = "A = 1";
  view.OrderBy = {"A", "B"};
  view.Columns.Add("A=1");
  auto viewCopy = view.Clone();
  auto& v = dynamic_cast<TViewDataLookup&>(*viewCopy);
  // A clone carries over its mode, source and columns.
  EXPECT_EQ(std::tie(v.GetMode, v.DatabaseID, v.RelationName, v.Where, v.OrderBy, v.Columns),
            std::tie(view.GetMode, view.DatabaseID, view.RelationName, view.Where, view.OrderBy, view.Columns));
  // Wrap is not copied, and the copy keeps the same owner.
  EXPECT_FALSE(v.Wrap);
  EXPECT_EQ(v.GetOwner(), &owner);

  TSQLStatementDataLookup statement(&owner);
  statement.LookupName = "L";
  statement.SQLText = "select 1 from rdb$database";
  statement.DatabaseID = view.DatabaseID;
  auto statementCopy = statement.Clone();
  auto& s = dynamic_cast<TSQLStatementDataLookup&>(*statementCopy);
  EXPECT_EQ(std::tie(s.LookupName, s.SQLText, s.DatabaseID),
            std::tie(statement.LookupName, statement.SQLText, statement.DatabaseID));

  TCSVFileDataLookup csv(&owner);
  csv.FileName = "f.csv";
  csv.Encoding = "ANSI";
  csv.NullString = "-";
  csv.QuoteChar = "'";
  csv.Delimiter = ";";
  csv.SkipHeader = true;
  auto csvCopy = csv.Clone();
  auto& f = dynamic_cast<TCSVFileDataLookup&>(*csvCopy);
  EXPECT_EQ(std::tie(f.FileName, f.Encoding, f.NullString, f.QuoteChar, f.Delimiter, f.SkipHeader),
            std::tie(csv.FileName, csv.Encoding, csv.NullString, csv.QuoteChar, csv.Delimiter, csv.SkipHeader));
}

}  // namespace
}  // namespace kor
