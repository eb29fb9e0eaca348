/*
 * Exercises the structure engine against a real InterBase sample database: mapping driver data
 * types to fill data types, listing relations and procedures, building item fields from columns
 * and input parameters, reading reference values, and ordering tables by their references. The
 * suite fixture creates the database once and adds the view and NOTES_LOG rows that the tests
 * share. Each test then opens its own connection, makes a schema from it and builds an engine from
 * both, in that order. The last test runs a stored procedure through a field's generator.
 */
#include "filler/project/korFillStructureEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "filler/generation/korFillFields.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillable.h"
#include "interbase/uIBSDatabase.h"
#include "interbase/uZPLC_InterBase.h"
#include "korSchemaTestDatabase.h"
#include "schema/korDBSchemaFactory.h"

namespace kor {
namespace {

TEST(FillDataTypes, FollowTheGenericTypes) {
  struct Case {
    TZPL_DataType type;
    const char* scale;
    TDataType column;
    TDataType parameter;
  } cases[] = {
      {zdtBit, "", dtBoolean, dtBoolean},           {zdtBoolean, "", dtBoolean, dtBoolean},
      {zdtUniqueidentifier, "", dtGUID, dtGUID},    {zdtChar, "", dtText, dtText},
      {zdtNVarChar, "", dtText, dtText},            {zdtEnum, "", dtText, dtText},
      {zdtTinyText, "", dtText, dtLargeBinary},     {zdtNumeric, "2", dtNumber, dtNumber},
      {zdtDecimal, "0", dtInteger, dtInteger},      {zdtNumeric, "x", dtInteger, dtInteger},
      {zdtInt16, "", dtInteger, dtInteger},         {zdtUnsignedInt64, "", dtInteger, dtInteger},
      {zdtYear, "", dtInteger, dtInteger},          {zdtReal, "", dtNumber, dtNumber},
      {zdtSmallMoney, "", dtNumber, dtNumber},      {zdtDate, "", dtDateTime, dtDateTime},
      {zdtDateTime, "", dtDateTime, dtDateTime},    {zdtSmallDateTime, "", dtDateTime, dtDateTime},
      {zdtBLOB, "", dtLargeBinary, dtLargeBinary},  {zdtBinaryVarying, "", dtLargeBinary, dtLargeBinary},
      {zdtText, "", dtLargeText, dtLargeBinary},    {zdtNText, "", dtLargeText, dtLargeBinary},
      {zdtTimeStamp, "", dtUnsupported, dtUnsupported}, {zdtCString, "", dtUnsupported, dtUnsupported},
      {zdtUnknown, "", dtUnsupported, dtUnsupported}, {zdtImage, "", dtUnsupported, dtUnsupported},
  };
  for (const Case& c : cases) {
    // The type name is printed so a failing case can be identified.
    EXPECT_EQ(ColumnFillDataType(c.type, c.scale), c.column) << ZPL_DataTypeName(c.type);
    EXPECT_EQ(ParameterFillDataType(c.type, c.scale), c.parameter) << ZPL_DataTypeName(c.type);
  }
}

class StructureEngine : public ::testing::Test {
protected:
  // Both registrations come before the database and schema objects are made; SetUpTestSuite runs
  // once, so every test in the suite shares the database and these rows.
  static void SetUpTestSuite() {
    RegisterInterBaseConnectivity();
    RegisterInterBaseSchema();
    database_ = new test::TSampleSchemaDatabase();
    // NOTES_LOG rows go in with IDs 3, 1, 2, so ordering checks show the requested order and not
    // the insert order.
    database_->Execute({"create view V_COUNTRY_NAMES as select NAME from COUNTRY",
                        "insert into NOTES_LOG (ID, TXT) values (3, 'c')", "insert into NOTES_LOG (ID, TXT) values (1, 'a')",
                        "insert into NOTES_LOG (ID, TXT) values (2, 'b')"});
  }
  static void TearDownTestSuite() {
    delete database_;
    database_ = nullptr;
  }
  // A fresh connection per test; the engine is given raw pointers to the connection and schema
  // that the fixture owns.
  void SetUp() override {
    connection_ = database_->Connect();
    schema_ = CreateSchemaForConnection(*connection_);
    engine_ = std::make_unique<TFillStructureEngine>(connection_.get(), schema_.get());
  }
  // Wraps ReferenceValues, which fills an out vector, so cases can compare a returned vector.
  std::vector<std::string> Values(const std::string& table, const std::string& column,
                                  const std::vector<std::string>& orderBy = {}, const std::string& where = "") {
    std::vector<std::string> values;
    engine_->ReferenceValues(table, column, values, orderBy, where);
    return values;
  }

  static test::TSampleSchemaDatabase* database_;
  std::unique_ptr<TZPL_InterBaseConnection> connection_;
  std::unique_ptr<IZPL_Schema> schema_;
  std::unique_ptr<TFillStructureEngine> engine_;
};

test::TSampleSchemaDatabase* StructureEngine::database_ = nullptr;

// Collects the Name of each entry in list order.
template <class T>
std::vector<std::string> EntryNames(const std::vector<TNamedSchemaObject<T>>& list) {
  std::vector<std::string> names;
  for (const auto& entry : list) names.push_back(entry.Name);
  return names;
}

TEST_F(StructureEngine, ListsTablesAndProceduresWithInputs) {
  TTableNames tables;
  engine_->ListRelations(tables);
  // The view V_COUNTRY_NAMES is not listed; a name that needs quotes is listed quoted and sorts
  // first.
  EXPECT_EQ(EntryNames(tables),
            (std::vector<std::string>{"\"Customer\"", "COUNTRY", "DEPT", "EMPLOYEE", "NOTES_LOG", "ORDERS"}));
  TProcedureNames procedures;
  engine_->ListProcedures(procedures);
  EXPECT_EQ(EntryNames(procedures), (std::vector<std::string>{"\"Mixed Proc\"", "ADD_COUNTRY"}));
  // QuoteName adds quotes to a mixed-case name.
  EXPECT_EQ(engine_->QuoteName("Customer"), "\"Customer\"");
}

TEST_F(StructureEngine, BuildsFieldsFromColumnsAndInputParameters) {
  TkorFillProject project;
  // Setting the engine builds the items, so FindItem works with no BuildItems call.
  project.SetStructureEngine(engine_.get());
  auto* customer = project.FindItem<TkorFillableRelation>("\"Customer\"");
  ASSERT_NE(customer, nullptr);
  std::vector<std::pair<std::string, TDataType>> fields;
  for (const auto& field : customer->GetFields()) fields.emplace_back(field->GetName(), field->GetDataType());
  using F = std::pair<std::string, TDataType>;
  // Fields come in column order, each typed from its column's driver type and scale.
  EXPECT_EQ(fields, (std::vector<F>{{"ID", dtInteger},         {"First Name", dtText},   {"COUNTRY_CODE", dtText},
                                    {"BALANCE", dtNumber},     {"BALANCE2", dtNumber},   {"FLAG", dtInteger},
                                    {"ACTIVE", dtBoolean},     {"N_SMALL", dtNumber},    {"N_INT", dtNumber},
                                    {"N_BIG", dtNumber},       {"N_ZERO", dtInteger},    {"D_SMALL", dtInteger},
                                    {"D_INT", dtNumber},       {"D_BIG", dtInteger},     {"AMOUNT", dtNumber},
                                    {"RATE", dtNumber},        {"BORN", dtDateTime},     {"AT_TIME", dtDateTime},
                                    {"CREATED", dtDateTime},   {"NOTES", dtLargeText},   {"PHOTO", dtLargeBinary},
                                    {"RAW_BLOB", dtLargeBinary}, {"GRID", dtInteger},    {"MATRIX", dtInteger},
                                    {"CODE", dtText},          {"CODE2", dtText}}));
  // The item keeps the schema's own table object, found by the unquoted name.
  EXPECT_EQ(customer->SchemaObject(), schema_->GetTables().FindByName("Customer"));

  auto* procedure = project.FindItem<TkorFillableStoredProcedure>("ADD_COUNTRY");
  ASSERT_NE(procedure, nullptr);
  std::vector<F> parameters;
  for (const auto& field : procedure->GetFields()) parameters.emplace_back(field->GetName(), field->GetDataType());
  EXPECT_EQ(parameters, (std::vector<F>{{"CODE", dtText}, {"NAME", dtText}, {"FACTOR", dtNumber}, {"NOTE", dtLargeBinary}}));
}

TEST_F(StructureEngine, NamesItemsThatAreGone) {
  TkorFillProject project;
  project.SetStructureEngine(engine_.get());
  // These items are made by hand, with names the engine does not list.
  auto table = std::make_unique<TkorFillableRelation>(project);
  table->Name = "GONE";
  auto procedure = std::make_unique<TkorFillableStoredProcedure>(project);
  procedure->Name = "\"Gone Proc\"";
  struct Case {
    TkorFillable* item;
    const char* message;
  } cases[] = {
      {table.get(), "Table or View \"GONE\" cannot be found in the list of available relations."},
      {procedure.get(), "Procedure \"\"Gone Proc\"\" cannot be found in the list of available procedures."},
  };
  for (const Case& c : cases) {
    try {
      // GetFields throws EKORProject with a message naming the item as written, quotes included.
      c.item->GetFields();
      ADD_FAILURE() << c.message;
    } catch (const EKORProject& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST_F(StructureEngine, ReadsReferenceValues) {
  struct Case {
    const char* table;
    const char* column;
    std::vector<std::string> orderBy;
    const char* where;
    std::vector<std::string> expected;
  } cases[] = {
      {"COUNTRY", "CODE", {}, "", {"AT", "CH", "DE"}},  // primary key order
      {"COUNTRY", "CODE", {"NAME"}, "", {"AT", "DE", "CH"}},
      {"COUNTRY", "NAME", {}, "CODE <> 'DE'", {"Austria", "Switzerland"}},
      {"SYSDBA.COUNTRY", "CODE", {}, "", {"AT", "CH", "DE"}},
      {"NOTES_LOG", "TXT", {"ID"}, "", {"a", "b", "c"}},
      {"NOTES_LOG", "TXT", {"TXT", "ID"}, "ID > 1", {"b", "c"}},
      {"V_COUNTRY_NAMES", "NAME", {"NAME"}, "", {"Austria", "Germany", "Switzerland"}},
      {"\"Customer\"", "First Name", {}, "", {}},
      {"", "CODE", {}, "", {}},
      {"COUNTRY", "", {}, "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Values(c.table, c.column, c.orderBy, c.where), c.expected) << c.table;
  // Without a key or order the rows come in the table's own order.
  std::vector<std::string> unordered = Values("NOTES_LOG", "TXT");
  // Sorted because without a key or order the row order is not fixed.
  std::ranges::sort(unordered);
  EXPECT_EQ(unordered, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(StructureEngine, ReferenceValueErrorsReachTheCallerAndLeaveNothingOpen) {
  // Database errors reach the caller as EZPL_DatabaseError; the read after them shows the engine
  // can still read.
  EXPECT_THROW(Values("NO_SUCH_TABLE", "X"), EZPL_DatabaseError);
  EXPECT_THROW(Values("COUNTRY", "NO_SUCH_COLUMN"), EZPL_DatabaseError);
  EXPECT_EQ(Values("COUNTRY", "CODE"), (std::vector<std::string>{"AT", "CH", "DE"}));
}

TEST_F(StructureEngine, OutlivesItsConnection) {
  EXPECT_EQ(Values("COUNTRY", "CODE").size(), 3u);
  // After the connection is gone GetConnection returns nullptr, and the engine can still be
  // destroyed.
  connection_.reset();
  EXPECT_EQ(engine_->GetConnection(), nullptr);
  engine_.reset();
}

TEST_F(StructureEngine, ShufflesTablesAfterTheTablesTheyReference) {
  TkorFillProject project;
  project.SetStructureEngine(engine_.get());
  // The engine supplies the items, six tables followed by the two procedures.
  project.ShuffleTables(smAllTables);
  std::vector<std::string> order;
  for (const auto& item : project.Items()) order.push_back(item->Name);
  auto position = [&](const std::string& name) {
    // Gives the index of a name, or order.size() when it is missing, which then fails the checks
    // against 6.
    return std::ranges::find(order, name) - order.begin();
  };
  ASSERT_EQ(order.size(), 8u);
  // Every reference that is not part of a cycle points backwards; ORDERS refers to itself.
  EXPECT_LT(position("COUNTRY"), position("\"Customer\""));
  EXPECT_LT(position("\"Customer\""), position("ORDERS"));
  EXPECT_LT(position("COUNTRY"), position("EMPLOYEE"));
  // DEPT and EMPLOYEE reference each other; both are placed, before the procedures.
  EXPECT_LT(position("DEPT"), 6);
  EXPECT_LT(position("EMPLOYEE"), 6);
  EXPECT_EQ(std::vector<std::string>(order.begin() + 6, order.end()),
            (std::vector<std::string>{"\"Mixed Proc\"", "ADD_COUNTRY"}));
}

// Stored-routine values call the real procedure once per row, by the name it is shown under.
TEST(StoredRoutineValues, CallTheProcedureWithTheGivenInputs) {
  // Makes its own database so the added procedure stays out of the shared fixture database.
  RegisterInterBaseConnectivity();
  RegisterInterBaseSchema();
  test::TSampleSchemaDatabase database;
  // The procedure returns A + 1, or -1 when A is NULL, and echoes B, or "<null>" when B is NULL.
  database.Execute({"create procedure \"Next Number\" (A integer, B varchar(10)) returns (RESULT integer, SEEN varchar(10)) "
                    "as begin RESULT = coalesce(A + 1, -1); SEEN = coalesce(B, '<null>'); suspend; end"});
  auto connection = database.Connect();
  auto schema = CreateSchemaForConnection(*connection);
  TFillStructureEngine engine(connection.get(), schema.get());
  TkorFillProject project;
  project.SetStructureEngine(&engine);
  auto* customer = project.FindItem<TkorFillableRelation>("\"Customer\"");
  ASSERT_NE(customer, nullptr);
  struct Case {
    const char* field;
    const char* result;
    std::vector<std::string> inputs;
    TVariant expected;
  } cases[] = {
      {"ID", "RESULT", {"A=41", "B=x"}, TVariant(std::int64_t{42})},
      {"ID", "RESULT", {"B="}, TVariant(std::int64_t{-1})},  // A left NULL
      {"First Name", "SEEN", {"A=1", "B=", "UNKNOWN=7"}, TVariant(std::string("<null>"))},
      {"First Name", "SEEN", {"A=1", "B=yes"}, TVariant(std::string("yes"))},
  };
  for (const Case& c : cases) {
    TCustomFillField* field = nullptr;
    for (const auto& candidate : customer->GetFields())
      if (candidate->GetName() == c.field) field = candidate.get();
    ASSERT_NE(field, nullptr) << c.field;
    // The fill type is set first, then the routine settings; PrepareInsert comes before
    // PrepareGenerator, and UnprepareInsert ends each case so the next one can prepare again.
    field->SetFillType(fltStoredRoutine);
    field->RoutineName = "\"Next Number\"";
    field->RoutineResultParam = c.result;
    field->RoutineInputs = c.inputs;
    field->PrepareInsert();
    field->PrepareGenerator();
    // The first input is printed to tell the cases apart.
    EXPECT_EQ(field->GetGenerator()->GetValue(), c.expected) << c.field << " " << c.inputs.front();
    field->UnprepareInsert();
  }
}

}  // namespace
}  // namespace kor
