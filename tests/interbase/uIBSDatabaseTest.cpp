/*
 * Checks the InterBase schema reader against the sample schema. One TSampleSchemaDatabase is
 * shared by the whole suite. Each test opens its own connection and a fresh IZPL_Schema, so
 * whatever a test loads or caches stays with that test. Tests that change the database, by
 * altering a sequence or creating new objects, build a private TSampleSchemaDatabase instead. The
 * last test uses a bare database to show that one failing metadata list does not spoil the next.
 */
#include "interbase/uIBSDatabase.h"

#include <gtest/gtest.h>

#include "interbase/uZPLC_InterBase.h"
#include "korSchemaTestDatabase.h"
#include "schema/korDBSchemaFactory.h"

namespace kor {
namespace {

class IBSchema : public ::testing::Test {
protected:
  // Registration must come before the database is created and before any schema is made. The
  // database lives on a raw pointer that TearDownTestSuite deletes, so it is built once for all
  // tests of the suite.
  static void SetUpTestSuite() {
    RegisterInterBaseConnectivity();
    RegisterInterBaseSchema();
    database_ = new test::TSampleSchemaDatabase();
  }
  static void TearDownTestSuite() {
    delete database_;
    database_ = nullptr;
  }
  // A new connection and schema per test means no list is loaded before a test asks for it.
  void SetUp() override {
    connection_ = database_->Connect();
    schema_ = CreateSchemaForConnection(*connection_);
  }

  // Looks an object up by name and casts it to the expected interface. A missing name is both
  // reported and thrown, because a reference cannot be returned for nothing.
  template <typename T>
  T& Object(TZPL_InterfaceList& list, const std::string& name) {
    IZPL_BaseInterface* found = list.FindByName(name);
    EXPECT_NE(found, nullptr) << name;
    if (!found) throw Exception("missing " + name);
    auto* typed = dynamic_cast<T*>(found);
    EXPECT_NE(typed, nullptr) << name;
    return *typed;
  }
  IZPL_Table& Table(const std::string& name) { return Object<IZPL_Table>(schema_->GetTables(), name); }
  IZPL_Column& Column(const std::string& table, const std::string& name) {
    return Object<IZPL_Column>(Table(table).GetColumns(), name);
  }

  static test::TSampleSchemaDatabase* database_;
  std::unique_ptr<TZPL_InterBaseConnection> connection_;
  std::unique_ptr<IZPL_Schema> schema_;
};

test::TSampleSchemaDatabase* IBSchema::database_ = nullptr;

// Names in list order, which lets the tests compare the order the reader gives as well as the
// contents.
std::vector<std::string> Names(TZPL_InterfaceList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(list.Get(i)->GetName());
  return names;
}

TEST_F(IBSchema, ClassifiesTheServerAndReadsTheDatabase) {
  auto& database = dynamic_cast<TIBSDatabase&>(*schema_->GetObject());
  EXPECT_EQ(database.ServerVersion(), ibsv6);  // the "Firebird 3" section of the shipped catalogue
  EXPECT_TRUE(database.Dialect3());
  EXPECT_EQ(database.ODSClass(), 5);
  EXPECT_EQ(schema_->GetDefaultCharacterSet(), "UTF8");
  EXPECT_EQ(schema_->GetSchemaType(), 1);
}

// The relations count is the six tables plus the one view. System tables such as RDB$RELATIONS sit
// in a list of their own.
TEST_F(IBSchema, ListsTablesViewsAndRelations) {
  EXPECT_EQ(Names(schema_->GetTables()),
            (std::vector<std::string>{"COUNTRY", "Customer", "DEPT", "EMPLOYEE", "NOTES_LOG", "ORDERS"}));
  EXPECT_EQ(Names(schema_->GetViews()), std::vector<std::string>{"V_CUSTOMERS"});
  EXPECT_EQ(schema_->GetRelations().Count(), 7);
  EXPECT_TRUE(schema_->GetSystemTables().FindByName("RDB$RELATIONS"));
  EXPECT_FALSE(schema_->GetRelations().FindByName("RDB$RELATIONS"));
  EXPECT_FALSE(schema_->GetTables().FindByName("V_CUSTOMERS"));
  // The quoted display name and the bare name both find the mixed-case table.
  TZPL_InterfaceList& tables = schema_->GetTables();
  EXPECT_EQ(tables.FindByDisplayName("\"Customer\""), tables.FindByName("Customer"));
  EXPECT_EQ(dynamic_cast<IZPL_SchemaObject&>(*tables.FindByName("Customer")).GetDisplayName(), "\"Customer\"");
  EXPECT_EQ(dynamic_cast<IZPL_SchemaObject&>(*tables.FindByName("COUNTRY")).GetQualifiedName(), "COUNTRY");
}

TEST_F(IBSchema, ReadsColumnsWithTheirTypes) {
  // size and scale are compared as texts, with "" where a type has none. declaredType is the
  // storage type. For example, numeric(4,1) reports zdtNumeric with declared type zdtInt16.
  struct Case {
    const char* name;
    TZPL_DataType dataType;
    TZPL_DataType declaredType;
    const char* size;
    const char* scale;
    bool notNull;
  } cases[] = {
      {"ID", zdtInt32, zdtInt32, "", "", true},
      {"First Name", zdtVarChar, zdtVarChar, "20", "", false},
      {"COUNTRY_CODE", zdtChar, zdtChar, "2", "", false},
      {"BALANCE", zdtNumeric, zdtInt64, "15", "2", true},  // NOT NULL of the domain
      {"FLAG", zdtInt16, zdtInt16, "", "", false},
      {"ACTIVE", zdtBoolean, zdtBoolean, "", "", false},
      {"N_SMALL", zdtNumeric, zdtInt16, "4", "1", false},
      {"N_INT", zdtNumeric, zdtInt32, "9", "2", false},
      {"N_BIG", zdtNumeric, zdtInt64, "18", "4", false},
      {"N_ZERO", zdtNumeric, zdtInt16, "4", "0", false},
      {"D_SMALL", zdtDecimal, zdtInt32, "4", "0", false},  // DECIMAL(1..4) is stored as INTEGER
      {"D_INT", zdtDecimal, zdtInt32, "9", "3", false},
      {"D_BIG", zdtDecimal, zdtInt64, "18", "0", false},
      {"AMOUNT", zdtReal, zdtReal, "", "", false},
      {"RATE", zdtFloat, zdtFloat, "", "", false},
      {"BORN", zdtDate, zdtDate, "", "", false},
      {"AT_TIME", zdtTime, zdtTime, "", "", false},
      {"CREATED", zdtDateTime, zdtDateTime, "", "", false},
      {"NOTES", zdtText, zdtText, "", "", false},
      {"PHOTO", zdtBLOB, zdtBLOB, "512", "", false},
      {"RAW_BLOB", zdtBLOB, zdtBLOB, "80", "", false},
      {"GRID", zdtInt32, zdtInt32, "", "", false},
      {"FULL_NAME", zdtVarChar, zdtVarChar, "128", "", false},
      {"CODE", zdtChar, zdtChar, "3", "", false},
  };
  for (const Case& c : cases) {
    IZPL_Column& column = Column("Customer", c.name);
    EXPECT_EQ(column.GetDataType(), c.dataType) << c.name;
    EXPECT_EQ(column.GetDeclaredType(), c.declaredType) << c.name;
    EXPECT_EQ(column.GetSize(), c.size) << c.name;
    EXPECT_EQ(column.GetScale(), c.scale) << c.name;
    EXPECT_EQ(column.GetNotNull(), c.notNull) << c.name;
  }
  // Columns keep their declared order, so ID comes first. 27 counts every column of "Customer",
  // including the computed FULL_NAME and CODE2.
  EXPECT_EQ(Names(Table("Customer").GetColumns()).front(), "ID");
  EXPECT_EQ(Table("Customer").GetColumns().Count(), 27);
}

TEST_F(IBSchema, ReadsDomainsDefaultsCharacterSetsArraysAndComputedColumns) {
  // BALANCE takes NOT NULL, its default and its check from D_MONEY. ID has no named domain, so it
  // reports an implicit one.
  IZPL_Column& balance = Column("Customer", "BALANCE");
  EXPECT_EQ(balance.GetDomainName(), "D_MONEY");
  EXPECT_FALSE(balance.HasImplicitDomain());
  ASSERT_NE(balance.GetDomain(), nullptr);
  EXPECT_EQ(balance.GetDomain()->GetCheckSource(), "check (value >= 0)");
  EXPECT_TRUE(Column("Customer", "ID").HasImplicitDomain());

  // BALANCE inherits 0 from D_MONEY while BALANCE2's own default 5 wins. CODE gets '' from D_CODE
  // and CODE2 declares it directly. ID has no default, which gives "".
  struct DefaultCase {
    const char* column;
    const char* expected;
  } defaults[] = {{"BALANCE", "0"}, {"BALANCE2", "5"}, {"FLAG", "1"}, {"CODE", "''"}, {"CODE2", "''"}, {"ID", ""}};
  for (const DefaultCase& c : defaults) EXPECT_EQ(Column("Customer", c.column).GetDefault(), c.expected) << c.column;

  IZPL_Column& firstName = Column("Customer", "First Name");
  EXPECT_EQ(firstName.GetCharacterSetName(), "UTF8");
  EXPECT_EQ(firstName.GetCollationName(), "UTF8");
  EXPECT_EQ(firstName.GetQuotedName(), "\"First Name\"");
  // NAME has no character set of its own; WIN1252 and PXW_INTL come from D_NAME, and the size 40
  // is the varchar length.
  IZPL_Column& name = Column("COUNTRY", "NAME");
  EXPECT_EQ(name.GetCharacterSetName(), "WIN1252");
  EXPECT_EQ(name.GetCollationName(), "PXW_INTL");
  EXPECT_EQ(name.GetSize(), "40");

  // An unbounded dimension such as 2 gets lower bound 1. So integer[2, 0:3] becomes {1,2} and
  // {0,3}. The type text keeps the declared form.
  EXPECT_EQ(Column("Customer", "GRID").GetArrayBounds(), (std::vector<TZPL_ArrayBounds>{{1, 2}, {0, 3}}));
  EXPECT_EQ(Column("Customer", "GRID").GetTypeText(), "array[2, 0:3] of Int32");
  EXPECT_EQ(Column("Customer", "MATRIX").GetTypeText(), "array[3, 0:4] of Int32");
  EXPECT_TRUE(Column("Customer", "FULL_NAME").IsComputed());
  EXPECT_FALSE(Column("Customer", "ID").IsComputed());

  auto& matrix = dynamic_cast<IZPL_Domain&>(*schema_->GetDomains().FindByName("D_MATRIX"));
  EXPECT_EQ(matrix.GetArrayBounds().size(), 2u);
  // The schema-wide domain list is in name order and holds only the five created domains.
  auto& money = dynamic_cast<IZPL_Domain&>(*schema_->GetDomains().FindByName("D_MONEY"));
  EXPECT_TRUE(money.GetNotNull());
  EXPECT_EQ(money.GetDefault(), "0");
  EXPECT_EQ(money.GetSize(), "15");
  EXPECT_EQ(Names(schema_->GetDomains()), (std::vector<std::string>{"D_CODE", "D_FLAG", "D_MATRIX", "D_MONEY", "D_NAME"}));
}

// Covers a compound primary key, a self-referencing key, delete and update rules, and a key that
// targets a unique constraint rather than a primary key.
TEST_F(IBSchema, ReadsKeysAndConstraints) {
  IZPL_Table& orders = Table("ORDERS");
  EXPECT_EQ(orders.GetPrimaryKeyName(), "PK_ORDERS");
  ASSERT_NE(orders.GetPrimaryKey(), nullptr);
  EXPECT_EQ(orders.GetPrimaryKey()->GetColumnNames(), (std::vector<std::string>{"ORDER_NO", "LINE_NO"}));
  EXPECT_TRUE(Column("ORDERS", "LINE_NO").IsPrimaryKeyColumn());
  EXPECT_FALSE(Column("ORDERS", "CUSTOMER_ID").IsPrimaryKeyColumn());
  EXPECT_EQ(Table("NOTES_LOG").GetPrimaryKey(), nullptr);

  auto& self = dynamic_cast<IZPL_ForeignKey&>(*orders.GetForeignKeys().FindByName("FK_ORDERS_PARENT"));
  EXPECT_EQ(self.GetReferencedTableName(), "ORDERS");
  EXPECT_EQ(self.GetColumnNames(), (std::vector<std::string>{"PARENT_NO", "PARENT_LINE"}));
  EXPECT_EQ(self.GetReferencedColumnNames(), (std::vector<std::string>{"ORDER_NO", "LINE_NO"}));
  // FK_ORDERS_CUSTOMER declares only on delete cascade, so the update rule reads back as
  // rrRestrict.
  auto& toCustomer = dynamic_cast<IZPL_ForeignKey&>(*orders.GetForeignKeys().FindByName("FK_ORDERS_CUSTOMER"));
  EXPECT_EQ(toCustomer.GetReferencedTableName(), "Customer");
  EXPECT_EQ(toCustomer.GetDeleteRule(), rrCascade);
  EXPECT_EQ(toCustomer.GetUpdateRule(), rrRestrict);

  // DEPT has exactly one foreign key, the one added by the alter that closes the DEPT/EMPLOYEE
  // cycle, so index 0 is that key.
  auto& manager = dynamic_cast<IZPL_ForeignKey&>(*Table("DEPT").GetForeignKeys().Get(0));
  EXPECT_EQ(manager.GetName(), "FK_DEPT_MANAGER");
  EXPECT_EQ(manager.GetUpdateRule(), rrCascade);
  EXPECT_EQ(manager.GetDeleteRule(), rrSetNull);

  // A key that references a unique constraint takes that constraint's columns.
  IZPL_Table& employee = Table("EMPLOYEE");
  ASSERT_EQ(employee.GetForeignKeys().Count(), 2);
  for (int i = 0; i < employee.GetForeignKeys().Count(); ++i) {
    auto& key = dynamic_cast<IZPL_ForeignKey&>(*employee.GetForeignKeys().Get(i));
    // EMPLOYEE's other key goes to DEPT's primary key. Only the COUNTRY key is checked here.
    if (key.GetReferencedTableName() != "COUNTRY") continue;
    EXPECT_EQ(key.GetReferencedConstraintName(), "UQ_COUNTRY_NAME");
    EXPECT_EQ(key.GetReferencedColumnNames(), std::vector<std::string>{"NAME"});
    ASSERT_NE(key.GetReferencedConstraint(), nullptr);
    EXPECT_EQ(key.GetReferencedConstraint()->GetConstraintKind(), ckUnique);
  }

  IZPL_Table& country = Table("COUNTRY");
  EXPECT_EQ(Names(country.GetUniqueConstraints()), std::vector<std::string>{"UQ_COUNTRY_NAME"});
  IZPL_Table& customer = Table("Customer");
  ASSERT_EQ(customer.GetCheckConstraints().Count(), 1);
  auto& check = dynamic_cast<IZPL_CheckConstraint&>(*customer.GetCheckConstraints().Get(0));
  EXPECT_EQ(check.GetName(), "CHK_CUSTOMER_ID");
  EXPECT_EQ(check.GetCheckSource(), "check (ID > 0)");
  // Primary key, check and foreign key, in name order.
  std::vector<std::string> constraints = Names(customer.GetConstraints());
  EXPECT_EQ(constraints.size(), 3u);
  EXPECT_TRUE(std::is_sorted(constraints.begin(), constraints.end()));
  // D_MONEY's check belongs to the domain, so the schema-wide list holds only the table
  // constraint.
  EXPECT_EQ(Names(schema_->GetCheckConstraints()), std::vector<std::string>{"CHK_CUSTOMER_ID"});
}

TEST_F(IBSchema, ReadsIndicesTriggersProceduresAndGenerators) {
  // The schema-wide index list holds only the two created indices. Indices behind keys are kept
  // apart and are reached by name through the key's GetIndexName.
  EXPECT_EQ(Names(schema_->GetIndices()), (std::vector<std::string>{"IX_CUSTOMER_BORN", "IX_ORDERS_CUST"}));
  auto& index = dynamic_cast<IZPL_Index&>(*Table("ORDERS").GetIndices().FindByName("IX_ORDERS_CUST"));
  EXPECT_EQ(index.GetColumnNames(), (std::vector<std::string>{"CUSTOMER_ID", "ORDER_NO"}));
  EXPECT_EQ(index.GetIndexType(), 1);
  EXPECT_FALSE(index.IsUnique());
  EXPECT_TRUE(index.IsActive());
  auto& pkIndex = dynamic_cast<IZPL_Index&>(
      *schema_->GetConstraintIndices().FindByName(Table("ORDERS").GetPrimaryKey()->GetIndexName()));
  EXPECT_TRUE(pkIndex.IsConstraintIndex());
  EXPECT_TRUE(pkIndex.IsUnique());

  // TR_CONNECT is a database trigger, not a table's, and is not in this list. TR_ORDERS_AD's
  // sequence 5 comes from its "position 5".
  EXPECT_EQ(Names(schema_->GetTriggers()), (std::vector<std::string>{"TR_CUSTOMER_BI", "TR_ORDERS_AD"}));
  auto& before = dynamic_cast<IZPL_Trigger&>(*Table("Customer").GetTriggers().Get(0));
  EXPECT_EQ(before.GetName(), "TR_CUSTOMER_BI");
  EXPECT_EQ(before.GetTriggerTime(), ttBefore);
  EXPECT_EQ(before.GetTriggerEvent(), teInsert);
  EXPECT_TRUE(before.IsActive());
  auto& after = dynamic_cast<IZPL_Trigger&>(*schema_->GetTriggers().FindByName("TR_ORDERS_AD"));
  EXPECT_EQ(after.GetTriggerTime(), ttAfter);
  EXPECT_EQ(after.GetTriggerEvent(), teDelete);
  EXPECT_FALSE(after.IsActive());
  EXPECT_EQ(after.GetSequence(), 5);

  EXPECT_EQ(Names(schema_->GetProcedures()), (std::vector<std::string>{"ADD_COUNTRY", "LIST_COUNTRIES", "Mixed Proc"}));
  auto& add = dynamic_cast<IZPL_Procedure&>(*schema_->GetProcedures().FindByName("ADD_COUNTRY"));
  // ADD_COUNTRY has four inputs and no suspend, so it is not selectable. Inputs are indexed from
  // 0, which makes 2 FACTOR and 3 the text blob NOTE. LIST_COUNTRIES suspends, so it is
  // selectable.
  ASSERT_EQ(add.GetInputCount(), 4);
  EXPECT_EQ(add.GetOutputCount(), 0);
  EXPECT_FALSE(add.IsSelectable());
  IZPL_Parameter& factor = *add.GetInputParameter(2);
  EXPECT_EQ(factor.GetName(), "FACTOR");
  EXPECT_EQ(factor.GetDataType(), zdtNumeric);
  EXPECT_EQ(factor.GetSize(), "9");
  EXPECT_EQ(factor.GetScale(), "2");
  EXPECT_EQ(add.GetInputParameter(1)->GetSize(), "40");
  EXPECT_EQ(add.GetInputParameter(3)->GetDataType(), zdtText);
  auto& list = dynamic_cast<IZPL_Procedure&>(*schema_->GetProcedures().FindByName("LIST_COUNTRIES"));
  EXPECT_EQ(list.GetInputCount(), 0);
  EXPECT_EQ(list.GetOutputCount(), 2);
  EXPECT_TRUE(list.IsSelectable());

  // GEN_CUSTOMER reads 41 after its restart. gen_Lower keeps its quoted lower-case name and reads
  // 0.
  EXPECT_EQ(Names(schema_->GetSequences()), (std::vector<std::string>{"GEN_CUSTOMER", "gen_Lower"}));
  auto& generator = dynamic_cast<IZPL_Sequence&>(*schema_->GetSequences().FindByName("GEN_CUSTOMER"));
  EXPECT_EQ(generator.GetCurrentValue(), 41);
  EXPECT_EQ(dynamic_cast<IZPL_Sequence&>(*schema_->GetSequences().FindByName("gen_Lower")).GetCurrentValue(), 0);
}

TEST_F(IBSchema, ReadsExternalFunctionsCharacterSetsAndCollations) {
  auto& function = dynamic_cast<IZPL_ExternalFunction&>(*schema_->GetExternalFunctions().FindByName("ABS_INT"));
  EXPECT_EQ(function.GetModuleName(), "ib_udf");
  EXPECT_EQ(function.GetEntryPoint(), "IB_UDF_abs");
  // The list has two entries for a function of one integer argument returning an integer, so entry
  // 1 is an Int32 either way.
  ASSERT_EQ(function.GetArguments().size(), 2u);
  EXPECT_EQ(function.GetArguments()[1].DataType, zdtInt32);
  auto& utf8 = dynamic_cast<IZPL_CharacterSet&>(*schema_->GetCharacterSets().FindByName("UTF8"));
  EXPECT_EQ(utf8.GetCharacterSetID(), 4);
  // FindCollation takes a character set ID and a collation ID. Collation 0 of UTF8 is the one
  // named UTF8, and an unknown ID gives nullptr.
  IZPL_Collation* collation = schema_->FindCollation(utf8.GetCharacterSetID(), 0);
  ASSERT_NE(collation, nullptr);
  EXPECT_EQ(collation->GetName(), "UTF8");
  EXPECT_EQ(schema_->FindCollation(utf8.GetCharacterSetID(), 99), nullptr);
}

TEST_F(IBSchema, NamesObjectTypesAndWhatItSupports) {
  struct Case {
    TZPL_ObjectType type;
    const char* singular;
    const char* plural;
    bool supported;
  } cases[] = {{otTable, "Table", "Tables", true},         {otView, "View", "Views", true},
               {otIndex, "Index", "Indices", true},        {otProcedure, "Procedure", "Procedures", true},
               {otFunction, "Function", "Functions", false}, {otSequence, "Generator", "Generators", true},
               {otGroup, "", "", false},                   {otUser, "", "", false},
               {otExternalFunction, "UDF", "UDFs", true},  {otColumn, "Column", "Column", false},
               {otServerUser, "User", "Users", false},     {otRule, "", "", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(schema_->GetObjectTypeName(c.type, false), c.singular) << int(c.type);
    EXPECT_EQ(schema_->GetObjectTypeName(c.type, true), c.plural) << int(c.type);
    EXPECT_EQ(schema_->GetOptions().SupportsObjectType(c.type), c.supported) << int(c.type);
  }
  EXPECT_TRUE(schema_->GetOptions().SupportsConstraintKind(ckForeignKey));
  EXPECT_FALSE(schema_->GetOptions().SupportsConstraintKind(ckNone));
  EXPECT_EQ(schema_->GetOptions().GetTypeAlias(zdtDateTime), "TimeStamp");
  EXPECT_EQ(schema_->GetOptions().GetTypeFromAlias("timestamp"), zdtDateTime);
  EXPECT_EQ(schema_->QuoteName("Customer"), "\"Customer\"");
  // QuoteName doubles an embedded double quote: My"Table becomes "My""Table".
  EXPECT_EQ(schema_->QuoteName("My\"Table"), "\"My\"\"Table\"");
}

// The tables are loaded while the connection is alive. After the connection goes, GetConnection is
// null yet the loaded list still answers with its six tables.
TEST_F(IBSchema, OutlivesItsConnection) {
  schema_->GetTables();
  connection_.reset();
  EXPECT_EQ(schema_->GetConnection(), nullptr);
  EXPECT_EQ(schema_->GetTables().Count(), 6);
  schema_.reset();
}

TEST_F(IBSchema, ReadsAViewAndItsBaseRelations) {
  auto& view = dynamic_cast<IZPL_View&>(*schema_->GetViews().Get(0));
  EXPECT_EQ(Names(view.GetColumns()), (std::vector<std::string>{"ID", "First Name"}));
  EXPECT_EQ(view.GetBaseRelations(), std::vector<std::string>{"Customer"});
  EXPECT_FALSE(view.GetSource().empty());
}

// Uses a database of its own because it alters a sequence. The value is read once and cached, so
// the alter shows only after Reload. The sequence is looked up again after Reload rather than
// through the old pointer.
TEST_F(IBSchema, ReadsASequenceValueOnceAndAgainAfterReload) {
  test::TSampleSchemaDatabase database;
  auto connection = database.Connect();
  std::unique_ptr<IZPL_Schema> schema = CreateSchemaForConnection(*connection);
  auto* generator = dynamic_cast<IZPL_Sequence*>(schema->GetSequences().FindByName("GEN_CUSTOMER"));
  EXPECT_EQ(generator->GetCurrentValue(), 41);
  database.Execute({"alter sequence GEN_CUSTOMER restart with 99"});
  EXPECT_EQ(generator->GetCurrentValue(), 41);
  schema->Reload();
  generator = dynamic_cast<IZPL_Sequence*>(schema->GetSequences().FindByName("GEN_CUSTOMER"));
  EXPECT_EQ(generator->GetCurrentValue(), 99);
}

// Records the kind of each list event, in the order they arrive.
struct TKindLog : IZPL_SchemaListener {
  std::vector<TZPL_ListEventKind> Kinds;
  void ListEvent(const TZPL_ListEvent& event) override { Kinds.push_back(event.Kind); }
};

// Private database, since it creates objects. Finding each type with an empty name forces every
// list to load first, so the late objects can appear only through LoadSchemaObject. Only the
// tables list is observed: the added "Late O'Table" gives lekAdded, and reloading COUNTRY for its
// new comment gives lekChanged.
TEST_F(IBSchema, LoadsAndReloadsSingleObjectsByName) {
  test::TSampleSchemaDatabase database;
  TKindLog log;  // outlives the schema, whose lists tell it when they go
  auto connection = database.Connect();
  std::unique_ptr<IZPL_Schema> schema = CreateSchemaForConnection(*connection);
  schema->GetTables().AddListener(&log);
  // Every list is read before the new objects exist, so that only the single loads find them.
  for (TZPL_ObjectType type : {otTable, otSequence, otDomain, otIndex, otProcedure, otTrigger, otExternalFunction})
    schema->FindObject(type, "");
  database.Execute({"create table \"Late O'Table\" (ID integer)", "create sequence GEN_LATE",
                    "create domain D_LATE as integer", "create index IX_LATE on COUNTRY (NAME, CODE)",
                    "create procedure P_LATE (A integer) as begin end",
                    // A package's procedure or function of the same name is no procedure or
                    // function of the schema's.
                    "create package PKG_LATE as begin procedure P_LATE (A integer, B integer); "
                    "function F_LATE (A integer, B integer) returns integer; end",
                    "create trigger TR_LATE for COUNTRY before update as begin end",
                    "declare external function F_LATE integer returns integer by value entry_point 'x' "
                    "module_name 'y'",
                    "comment on table COUNTRY is 'Countries'"});
  struct Case {
    const char* name;
    TZPL_ObjectType type;
  } cases[] = {{"Late O'Table", otTable}, {"GEN_LATE", otSequence}, {"D_LATE", otDomain},
               {"IX_LATE", otIndex},      {"P_LATE", otProcedure},  {"TR_LATE", otTrigger},
               {"F_LATE", otExternalFunction}};
  for (const Case& c : cases) {
    EXPECT_EQ(schema->FindObject(c.type, c.name), nullptr) << c.name;
    schema->LoadSchemaObject(c.name, c.type);
    EXPECT_NE(schema->FindObject(c.type, c.name), nullptr) << c.name;
  }
  EXPECT_TRUE(schema->GetRelations().FindByName("Late O'Table"));
  auto& index = dynamic_cast<IZPL_Index&>(*schema->FindObject(otIndex, "IX_LATE"));
  EXPECT_EQ(index.GetColumnNames(), (std::vector<std::string>{"NAME", "CODE"}));
  EXPECT_EQ(dynamic_cast<IZPL_Procedure&>(*schema->FindObject(otProcedure, "P_LATE")).GetInputCount(), 1);
  // A new schema reads the procedure list from scratch, which also picks up the package's P_LATE
  // under its package-qualified display name.
  std::unique_ptr<IZPL_Schema> reread = CreateSchemaForConnection(*connection);
  TZPL_ListOf<IZPL_Procedure> procedures(reread->GetProcedures());
  // The package's procedure is read with the list, by its package; a name alone finds the
  // procedure of its own.
  std::vector<std::string> displayNames;
  for (IZPL_Procedure& procedure : procedures) displayNames.push_back(procedure.GetDisplayName());
  EXPECT_EQ(displayNames,
            (std::vector<std::string>{"ADD_COUNTRY", "LIST_COUNTRIES", "\"Mixed Proc\"", "P_LATE", "PKG_LATE.P_LATE"}));
  EXPECT_EQ(procedures.FindByName("P_LATE")->GetInputCount(), 1);
  EXPECT_EQ(procedures.FindByDisplayName("PKG_LATE.P_LATE")->GetInputCount(), 2);
  // Its result and its one argument.
  EXPECT_EQ(
      dynamic_cast<IZPL_ExternalFunction&>(*schema->FindObject(otExternalFunction, "F_LATE")).GetArguments().size(),
      2u);

  IZPL_BaseInterface& country = *schema->GetTables().FindByName("COUNTRY");
  schema->ReloadSchemaObject(country);
  EXPECT_EQ(dynamic_cast<TZPL_BaseObject&>(*country.GetObject()).GetDescription(), "Countries");
  EXPECT_EQ(log.Kinds, (std::vector<TZPL_ListEventKind>{lekAdded, lekChanged}));
  // Columns cannot be loaded alone by name, so asking for one throws.
  EXPECT_THROW(schema->LoadSchemaObject("X", otColumn), EZPL_SchemaError);
}

// A trigger on more than one action fails the trigger list with the reader's message, while the
// table list loads normally before it.
TEST(IBSchemaFailures, ATriggerOfSeveralActionsFailsTheTriggerLoad) {
  RegisterInterBaseConnectivity();
  RegisterInterBaseSchema();
  test::TIBTestDatabase database;
  database.Execute({"create table T (ID integer)",
                    "create trigger TR_T for T before insert or update as begin end"});
  auto connection = database.Connect();
  std::unique_ptr<IZPL_Schema> schema = CreateSchemaForConnection(*connection);
  EXPECT_EQ(schema->GetTables().Count(), 1);
  try {
    schema->GetTriggers();
    FAIL();
  } catch (const EZPL_SchemaError& e) {
    EXPECT_STREQ(e.what(), "Unknown trigger type number.");
  }
  // The metadata transaction was rolled back: other lists still load.
  EXPECT_EQ(schema->GetSequences().Count(), 0);
}

}  // namespace
}  // namespace kor
