// Whole runs into embedded Firebird databases: a shop of tables linked by foreign keys,
// filled through the run driver into the target and two extra databases at once.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "filler/project/korFillOptions.h"
#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "korDatabaseWriterTestSupport.h"

namespace kor::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

const std::initializer_list<std::string> ShopSchema = {
    "create table CATEGORY (ID integer not null primary key, NAME varchar(20) not null)",
    "create table CUSTOMER (ID integer not null primary key, NAME varchar(20), EMAIL varchar(40), CITY varchar(20))",
    "create table PRODUCT (ID integer not null primary key, CATEGORY_ID integer not null references CATEGORY, "
    "PRICE numeric(10,2), ACTIVE boolean, BIG bigint)",
    "create table ORDERS (ID integer not null primary key, CUSTOMER_ID integer not null references CUSTOMER, "
    "ORDERED_AT timestamp)",
    "create table ORDER_LINE (ORDER_ID integer not null references ORDERS, LINE_NO integer not null, "
    "PRODUCT_ID integer not null references PRODUCT, QTY integer check (QTY > 0), primary key (ORDER_ID, LINE_NO))",
    "create table REVIEW (ID integer not null primary key, PRODUCT_ID integer not null references PRODUCT, RATING smallint)",
    "create table TAG (NAME varchar(20))",
    "create table NOTE (TXT varchar(20), N integer)",
    "create table EVENT_LOG (TXT varchar(30))",
    "create sequence GEN_REVIEW",
    "create procedure ADD_REVIEW (PRODUCT_ID integer, RATING smallint) as begin "
    "insert into REVIEW values (next value for GEN_REVIEW, :PRODUCT_ID, :RATING); end",
};

// Rows from an earlier run that emptying in reverse order must remove, children first.
const std::initializer_list<std::string> OldRows = {
    "insert into CATEGORY values (900, 'old')",
    "insert into CUSTOMER values (900, 'old', null, null)",
    "insert into PRODUCT values (900, 900, 1, false, 1)",
    "insert into ORDERS values (900, 900, null)",
    "insert into ORDER_LINE values (900, 1, 900, 1)",
    "insert into NOTE values ('old', 0)",
};

struct TShopProject : TDatabaseProject {
  TShopProject() : TDatabaseProject(ShopSchema) {
    Database.Execute(OldRows);
    for (TIBTestDatabase* extra : {&First, &Second}) {
      extra->Execute(ShopSchema);
      extra->Execute(OldRows);
    }
    WriteFile(Files.File("cities.csv"), "City\r\nParis\r\nRome\r\nOslo\r\n");
    Project.Options.SetBoolean(DB_EMPTY_TABLES_REVERSE_ORDER, true);
    Project.ExternalFolder = Files.Path().string();

    TkorFillableRelation& category = Table("CATEGORY");
    category.Rows = 5;
    category.EmptyTable = true;
    Increasing(category, "ID");
    RandomText(category, "NAME");

    TkorFillableRelation& customer = Table("CUSTOMER");
    customer.Rows = 200;
    customer.RowsPerTransaction = 50;
    customer.EmptyTable = true;
    customer.EventBefore = "insert into EVENT_LOG values ('before CUSTOMER')";
    customer.EventAfter = "insert into EVENT_LOG select 'after ' || count(*) from CUSTOMER";
    Increasing(customer, "ID");
    RandomText(customer, "NAME");
    auto& email = RandomText(customer, "EMAIL");
    email.StringFillType = sftEmail;
    email.IncludeNulls = true;
    email.NullPercentage = 25;
    auto cities = std::make_unique<TCSVFileDataLookup>(&customer);
    cities->FileName = "cities.csv";
    cities->SkipHeader = true;
    cities->Columns.Add("1=1");
    customer.AddLookup(std::move(cities));
    auto& city = Field<TCustomFillField>(customer, "CITY");
    city.SetFillType(fltValueFromLookup);
    city.LookupName = "cities.csv";
    city.LookupColumn = "1";

    TkorFillableRelation& product = Table("PRODUCT");
    product.Rows = 30;
    product.EmptyTable = true;
    Increasing(product, "ID");
    Reference(product, "CATEGORY_ID", "CATEGORY");
    auto& price = Field<TFloatFillField>(product, "PRICE");
    price.SetFillType(fltRandomValues);
    price.RandomFrom = 1;
    price.RandomTo = 100;
    price.RoundTo = 0.01L;
    auto& active = Field<TBooleanFillField>(product, "ACTIVE");
    active.SetFillType(fltValuesFromList);
    active.Values = {"True", "False"};
    auto& big = Field<TIntegerFillField>(product, "BIG");
    big.SetFillType(fltIncreasingValues);
    big.RandomFrom = 4294967296;
    big.FixedValue = 4294967296;

    // Two orders for every customer, each naming its customer.
    TkorFillableRelation& orders = Table("ORDERS");
    orders.SetFillMode(fmForEachMaster);
    orders.MasterObject = "CUSTOMER";
    orders.MasterObjectType = motRelation;
    orders.Rows = orders.RowsTo = 2;
    orders.EmptyTable = true;
    Increasing(orders, "ID");
    auto& customerID = Field<TCustomFillField>(orders, "CUSTOMER_ID");
    customerID.SetFillType(fltValueFromMaster);
    customerID.RefColumn = "ID";
    auto& orderedAt = Field<TDateFillField>(orders, "ORDERED_AT");
    orderedAt.SetFillType(fltRandomValues);
    orderedAt.DateFrom = EncodeDate(2024, 1, 1);
    orderedAt.DateTo = EncodeDate(2024, 12, 31);
    orderedAt.TimeTo = EncodeTime(23, 59, 59, 0);
    orderedAt.IncludeNulls = true;
    orderedAt.NullPercentage = 10;

    // Every tenth line asks for a quantity the table refuses.
    TkorFillableRelation& lines = Table("ORDER_LINE");
    lines.Rows = 100;
    lines.EmptyTable = true;
    Reference(lines, "ORDER_ID", "ORDERS");
    Increasing(lines, "LINE_NO");
    Reference(lines, "PRODUCT_ID", "PRODUCT");
    auto& qty = Field<TIntegerFillField>(lines, "QTY");
    qty.SetFillType(fltValuesFromList);
    qty.ItemGetMode = igmSequential;
    qty.ItemWrap = true;
    qty.Values = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};

    // One tag per category, read by a lookup of what this run wrote there.
    TkorFillableRelation& tag = Table("TAG");
    auto categories = std::make_unique<TTableDataLookup>(&tag);
    categories->RelationName = "CATEGORY";
    categories->OrderBy = {"ID"};
    categories->Columns.Add("NAME=1");
    tag.AddLookup(std::move(categories));
    tag.SetFillMode(fmAllFromLookup);
    tag.AllFromLookupName = "CATEGORY";
    auto& tagName = Field<TCustomFillField>(tag, "NAME");
    tagName.SetFillType(fltValueFromLookup);
    tagName.LookupName = "CATEGORY";
    tagName.LookupColumn = "NAME";

    auto& review = *Project.FindItem<TkorFillableStoredProcedure>("ADD_REVIEW");
    review.Fill = true;
    review.Rows = 15;
    Reference(review, "PRODUCT_ID", "PRODUCT");
    auto& rating = Field<TIntegerFillField>(review, "RATING");
    rating.SetFillType(fltValuesFromList);
    rating.Values = {"1", "2", "3", "4", "5"};

    auto note = std::make_unique<TkorFillableSQLCommand>(Project);
    note->Name = "Notes";
    note->Statement = "insert into NOTE (TXT, N) values (:TXT, :N)";
    note->ClearTable = "NOTE";
    note->SetParamCount(2);
    note->SetParam(0, {"TXT", dtText});
    note->SetParam(1, {"N", dtInteger});
    TkorFillable& notes = Project.AddItem(std::move(note));
    notes.Fill = true;
    notes.Rows = 5;
    auto& txt = Field<TTextFillField>(notes, "TXT");
    txt.SetFillType(fltFixedValue);
    txt.FixedValue = "note";
    Increasing(notes, "N");

    Project.ShuffleTables(smAllTables);
  }

  TTextFillField& RandomText(TkorFillable& item, const std::string& name) {
    auto& field = Field<TTextFillField>(item, name);
    field.SetFillType(fltRandomValues);
    field.StringFillType = sftRandom;
    field.LengthFrom = 3;
    field.LengthTo = 12;
    return field;
  }
  void Reference(TkorFillable& item, const std::string& name, const std::string& table) {
    auto& field = Field<TCustomFillField>(item, name);
    field.SetFillType(fltReferentialLink);
    field.RefTable = table;
    field.RefColumn = "ID";
  }

  TempFolder Files;
  TIBTestDatabase First, Second;
};

TEST(DatabaseRun, AShopIntoTheTargetAndTwoExtraDatabases) {
  Rng().SetSeed(20240229);
  TShopProject p;
  TCustomDBRegistration first = p.Registration(p.First, "First"), second = p.Registration(p.Second, "Second");
  p.Writer().ClearTargetDatabases();
  p.Writer().AddTargetDatabase(first);
  p.Writer().AddTargetDatabase(second);

  std::vector<std::string> order;
  for (const auto& item : p.Project.Items()) order.push_back(item->Name);
  auto before = [&](const std::string& a, const std::string& b) {
    return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
  };
  EXPECT_TRUE(before("CATEGORY", "PRODUCT") && before("PRODUCT", "ORDER_LINE") && before("ORDERS", "ORDER_LINE") &&
              before("CUSTOMER", "ORDERS"));

  p.Run();
  SCOPED_TRACE(p.LogText());
  EXPECT_TRUE(p.Logged("Data generation ended."));
  EXPECT_TRUE(p.Messages(0, "").empty());

  // Counts: the old rows are gone, every tenth order line was refused and the run went on.
  EXPECT_EQ(p.Database.Query("select (select count(*) from CATEGORY), (select count(*) from CUSTOMER), "
                    "(select count(*) from PRODUCT), (select count(*) from ORDERS), (select count(*) from ORDER_LINE), "
                    "(select count(*) from REVIEW), (select count(*) from TAG), (select count(*) from NOTE), "
                    "(select count(*) from CATEGORY where ID = 900) from rdb$database"),
            (Rows{{"5", "200", "30", "400", "90", "15", "5", "5", "0"}}));
  EXPECT_TRUE(p.Logged("Unpreparing for item \"ORDER_LINE\", 90 of 100 rows inserted"));
  EXPECT_EQ(p.Messages(1, "Error while inserting").size(), 10u);

  // Links: every child finds its parent, two orders per customer, tags name the categories.
  EXPECT_EQ(p.Database.Query("select (select count(*) from ORDER_LINE L where not exists (select * from ORDERS O where O.ID = L.ORDER_ID)), "
                    "(select count(*) from PRODUCT P where not exists (select * from CATEGORY C where C.ID = P.CATEGORY_ID)), "
                    "(select count(*) from CUSTOMER C where (select count(*) from ORDERS O where O.CUSTOMER_ID = C.ID) <> 2), "
                    "(select count(*) from TAG T where not exists (select * from CATEGORY C where C.NAME = T.NAME)), "
                    "(select count(*) from CUSTOMER where CITY not in ('Paris', 'Rome', 'Oslo') or CITY is null), "
                    "(select count(*) from PRODUCT where BIG <= 4294967296), "
                    "(select count(*) from NOTE where TXT <> 'note') from rdb$database"),
            (Rows{{"0", "0", "0", "0", "0", "1", "0"}}));

  // NULL shares: 25% of the e-mails and 10% of the order times, within tolerance.
  Rows nulls = p.Database.Query("select (select count(*) from CUSTOMER where EMAIL is null), "
                                   "(select count(*) from ORDERS where ORDERED_AT is null) from rdb$database");
  EXPECT_NEAR(StrToInt(nulls[0][0]), 50, 20);
  EXPECT_NEAR(StrToInt(nulls[0][1]), 40, 20);

  // Events ran before and after the customers.
  EXPECT_EQ(p.Database.Query("select TXT from EVENT_LOG order by TXT desc"),
            (Rows{{"before CUSTOMER"}, {"after 200"}}));

  // The extra databases hold exactly the target's rows.
  for (const char* sql :
       {"select * from CATEGORY order by ID", "select * from CUSTOMER order by ID", "select * from PRODUCT order by ID",
        "select * from ORDERS order by ID", "select * from ORDER_LINE order by ORDER_ID, LINE_NO",
        "select * from REVIEW order by ID", "select * from TAG order by NAME", "select * from NOTE order by N",
        "select * from EVENT_LOG order by TXT"}) {
    Rows main = p.Database.Query(sql);
    EXPECT_EQ(p.First.Query(sql), main) << sql;
    EXPECT_EQ(p.Second.Query(sql), main) << sql;
  }
}

// Columns that read the lookup's own row move with it, row by row, until it runs out.
TEST(DatabaseRun, FieldsFollowTheirLookupsRow) {
  struct Case {
    const char* name;
    std::uint8_t mode;
    bool wrap;
    std::vector<std::string> expected;  // the rows' A values in order; empty: checked by rule
    bool exhausted;
  };
  const Case cases[] = {
      {"sequential", 1, false, {"a1", "a2", "a3"}, true},
      {"sequential with wrap", 1, true, {"a1", "a2", "a3", "a1", "a2"}, false},
      {"unique", 2, false, {}, true},
      {"random", 0, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rng().SetSeed(99);
    TDatabaseProject p({"create table SRC (ID integer, A varchar(5), B varchar(5))",
                        "insert into SRC values (1, 'a1', 'b1')", "insert into SRC values (2, 'a2', 'b2')",
                        "insert into SRC values (3, 'a3', 'b3')", "create table DST (N integer, A varchar(5), B varchar(5))"});
    TkorFillableRelation& dst = p.Table("DST");
    dst.Rows = 5;
    dst.RowsPerTransaction = 1;
    auto lookup = std::make_unique<TTableDataLookup>(&dst);
    lookup->RelationName = "SRC";
    lookup->OrderBy = {"ID"};
    lookup->Columns.Add("A=1");
    lookup->Columns.Add("B=2");
    lookup->GetMode = c.mode;
    lookup->Wrap = c.wrap;
    dst.AddLookup(std::move(lookup));
    auto& n = p.Field<TIntegerFillField>(dst, "N");
    n.SetFillType(fltIncreasingValues);
    n.RandomFrom = 1;
    n.FixedValue = 1;
    for (const char* name : {"A", "B"}) {
      auto& field = p.Field<TCustomFillField>(dst, name);
      field.SetFillType(fltValueFromLookup);
      field.LookupName = "SRC";
      field.LookupColumn = name;
    }
    p.Run();
    Rows rows = p.Database.Query("select A, B from DST order by N");
    std::vector<std::string> as;
    for (const auto& row : rows) {
      as.push_back(row[0]);
      EXPECT_EQ(row[1], "b" + row[0].substr(1));  // both columns from one lookup row
    }
    if (!c.expected.empty()) {
      EXPECT_EQ(as, c.expected);
    }
    if (c.mode == 2) {
      EXPECT_EQ(std::set<std::string>(as.begin(), as.end()), (std::set<std::string>{"a1", "a2", "a3"}));
    }
    if (c.mode == 0) {
      EXPECT_EQ(as.size(), 5u);
    }
    EXPECT_EQ(p.Logged("Error while getting values for item \"DST\", list exhausted. Please check your project settings."),
              c.exhausted)
        << p.LogText();
    EXPECT_EQ(p.Logged("Process aborted."), c.exhausted);
  }
}

// Random values as the people who load them expect: inside the bounds given, every value
// equally likely, valid e-mail addresses and house numbers, every day of a date range.
TEST(DatabaseRun, RandomValuesStayInsideTheirBoundsAndAreValid) {
  Rng().SetSeed(20260101);
  TDatabaseProject p({"create table VAL (ID integer not null primary key, I integer, SPAN5 integer, N double precision, "
                      "TR double precision, STAMP timestamp, EMAIL varchar(80), STREET varchar(60))"});
  TkorFillableRelation& table = p.Table("VAL");
  table.Rows = 3300;
  auto& id = p.Field<TIntegerFillField>(table, "ID");
  id.SetFillType(fltIncreasingValues);
  id.RandomFrom = 1;
  id.FixedValue = 1;
  auto integers = [&](const char* name, std::int64_t from, std::int64_t to, std::int64_t roundTo) {
    auto& field = p.Field<TIntegerFillField>(table, name);
    field.SetFillType(fltRandomValues);
    field.RandomFrom = from;
    field.RandomTo = to;
    field.RoundTo = roundTo;
  };
  integers("I", -5, 5, 0);
  integers("SPAN5", -12, 12, 5);
  auto numbers = [&](const char* name, long double from, long double to, bool truncate) {
    auto& field = p.Field<TFloatFillField>(table, name);
    field.SetFillType(fltRandomValues);
    field.RandomFrom = from;
    field.RandomTo = to;
    field.Truncate = truncate;
  };
  numbers("N", 1, 2, false);
  numbers("TR", 1, 12, true);
  auto& stamp = p.Field<TDateFillField>(table, "STAMP");
  stamp.SetFillType(fltRandomValues);
  stamp.DateFrom = EncodeDate(2013, 1, 1);
  stamp.DateTo = EncodeDate(2013, 1, 11);
  stamp.TimeFrom = stamp.TimeTo = 0;  // whole days
  auto& email = p.Field<TTextFillField>(table, "EMAIL");
  email.SetFillType(fltRandomValues);
  email.StringFillType = sftEmail;
  auto& street = p.Field<TTextFillField>(table, "STREET");
  street.SetFillType(fltRandomValues);
  street.StringFillType = sftStreetAddresses;

  p.Run();
  SCOPED_TRACE(p.LogText());
  ASSERT_TRUE(p.Logged("Unpreparing for item \"VAL\", 3300 of 3300 rows inserted"));

  // Each column's values, and how often the rarest and the commonest came: 300 draws per
  // value expected, a doubled or a missing value falls far outside the tolerance.
  struct Case {
    const char* expression;
    std::vector<std::string> values;
  } cases[] = {
      {"I", {"-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"}},
      {"SPAN5", {"-10", "-5", "0", "5", "10"}},
      {"cast(TR as integer)", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
      {"extract(day from STAMP)", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
  };
  for (const Case& c : cases) {
    std::string sql = std::string("select ") + c.expression + ", count(*) from VAL group by 1 order by 1";
    Rows rows = p.Database.Query(sql);
    std::vector<std::string> values;
    for (const auto& row : rows) values.push_back(row[0]);
    EXPECT_EQ(values, c.values) << c.expression;
    const double expected = 3300.0 / static_cast<double>(c.values.size());
    for (const auto& row : rows) {
      EXPECT_GT(StrToInt(row[1]), expected * 0.8) << c.expression << " = " << row[0];
      EXPECT_LT(StrToInt(row[1]), expected * 1.2) << c.expression << " = " << row[0];
    }
  }

  // Nothing outside its bounds or invalid; the bounds themselves are approached.
  EXPECT_EQ(p.Database.Query("select (select count(*) from VAL where N < 1 or N >= 2), "
                    "(select sign(count(*)) from VAL where N > 1.99), "
                    "(select count(*) from VAL where STAMP < '2013-01-01' or STAMP >= '2013-01-12'), "
                    "(select sign(count(*)) from VAL where STAMP > '2013-01-11 23:00'), "
                    "(select count(*) from VAL where EMAIL not similar to '[A-Z].[A-Za-z0-9-]+@[a-z0-9-]+.[a-z.]+'), "
                    "(select count(*) from VAL where STREET like '% 0' or STREET similar to '% [0-9]{4}'), "
                    "(select sign(count(*)) from VAL where STREET like '% 500') from rdb$database"),
            (Rows{{"0", "1", "0", "1", "0", "0", "1"}}))
      << "bounds: N below 1 or from 2, N near 2, STAMP outside, STAMP late on the last day, bad e-mails, "
         "house numbers 0 or above 500, house number 500";
}

// Library lists hold entries longer than many columns: with the option the run draws only
// those that fit and says how many; without it, as before, a long entry fails its row.
TEST(DatabaseRun, TextsDrawOnlyEntriesThatFitTheirColumnWhenAsked) {
  struct Case {
    const char* type;
    bool fit;
    const char* logged;     // start of a message of the run, or of its error
    bool allInserted;
  } cases[] = {
      {"varchar(8)", false, "Error while inserting", false},
      {"varchar(8)", true, "Column/parameter \"CITY\": ", true},
      {"varchar(60)", true, "Column/parameter \"CITY\": ", true},
      {"varchar(2)", true, "Error before inserting: Error while preparing for column/parameter \"CITY\": "
                           "Column/parameter \"CITY\": none of the ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.fit ? " fitting" : ""));
    Rng().SetSeed(5);
    TDatabaseProject p({std::string("create table PLACE (CITY ") + c.type + ", STREET varchar(14))"});
    p.Project.Options.SetBoolean(TEXT_FIT_COLUMN, c.fit);
    TkorFillableRelation& table = p.Table("PLACE");
    table.Rows = 400;
    auto& city = p.Field<TTextFillField>(table, "CITY");
    city.SetFillType(fltRandomValues);
    city.StringFillType = sftDataLibrary;
    city.DataLibraryID = 1001;
    auto& street = p.Field<TTextFillField>(table, "STREET");
    street.SetFillType(fltRandomValues);
    street.StringFillType = sftStreetAddresses;
    p.Run();
    SCOPED_TRACE(p.LogText());
    EXPECT_TRUE(p.Logged(c.logged));
    EXPECT_EQ(p.Logged("Unpreparing for item \"PLACE\", 400 of 400 rows inserted"), c.allInserted);
    if (c.fit && c.allInserted) {
      // How many fit, out of how many, in how many characters: for both library kinds.
      std::vector<std::string> notes = p.Messages(2, " entries of the list fit in its ");
      ASSERT_EQ(notes.size(), 2u);
      EXPECT_TRUE(notes[1].ends_with(" entries of the list fit in its 14 characters.")) << notes[1];
    }
  }
}

// Links set after the rows: the rows go in without them, then each of the run's rows is given
// one: trees within NODE (no row its own ancestor, within the children and levels asked),
// the nullable side of the A/B cycle from B's rows, each at most once. An update the table
// refuses is counted and reported like a refused insert, and the extra database gets the
// same links.
TEST(DatabaseRun, LinksSetAfterTheRowsMakeTreesAndCloseCycles) {
  const std::initializer_list<std::string> schema = {
      "create table NODE (ID integer not null primary key, PARENT_ID integer references NODE, "
      "check (PARENT_ID is null or mod(ID, 10) <> 0))",
      "create table A (ID integer not null primary key, B_ID integer unique)",
      "create table B (ID integer not null primary key, A_ID integer not null references A)",
      "alter table A add foreign key (B_ID) references B",
  };
  Rng().SetSeed(7);
  TDatabaseProject p(schema);
  TIBTestDatabase extra;
  extra.Execute(schema);
  TCustomDBRegistration registration = TDatabaseProject::Registration(extra, "Extra");
  p.Writer().AddTargetDatabase(registration);

  auto later = [&](TkorFillable& item, const std::string& column, const std::string& table) -> TLaterLink& {
    auto& field = p.Field<TCustomFillField>(item, column);
    field.SetFillType(fltReferentialLink);
    field.RefTable = table;
    field.RefColumn = "ID";
    field.Later.Enabled = true;
    return field.Later;
  };
  TkorFillableRelation& node = p.Table("NODE");
  node.Rows = 100;
  node.RowsPerTransaction = 30;
  TLaterLink& tree = later(node, "PARENT_ID", "NODE");
  tree.NullPercentage = 0;
  tree.Children = 2;
  tree.Depth = 3;
  TkorFillableRelation& a = p.Table("A");
  a.Rows = 60;
  later(a, "B_ID", "B").Once = true;
  TkorFillableRelation& b = p.Table("B");
  b.Rows = 40;
  auto& aID = p.Field<TCustomFillField>(b, "A_ID");
  aID.SetFillType(fltReferentialLink);
  aID.RefTable = "A";
  aID.RefColumn = "ID";
  p.Increasing(node, "ID");
  p.Increasing(a, "ID");
  p.Increasing(b, "ID");
  p.Project.ShuffleTables(smAllTables);

  p.Run();
  SCOPED_TRACE(p.LogText());
  ASSERT_TRUE(p.Logged("Data generation ended."));

  // NODE: every row not a root has a parent of this run, at most two children each, three
  // levels, no loops; the rows the check refuses a parent are reported one by one.
  std::map<std::int64_t, std::int64_t> parents;
  for (const auto& row : p.Database.Query("select ID, coalesce(PARENT_ID, 0) from NODE"))
    parents[StrToInt64(row[0])] = StrToInt64(row[1]);
  ASSERT_EQ(parents.size(), 100u);
  std::map<std::int64_t, int> children;
  int roots = 0;
  for (auto [id, parent] : parents) {
    if (parent == 0) {
      ++roots;
      continue;
    }
    ++children[parent];
    int depth = 1;
    for (std::int64_t up = parent; up != 0 && depth <= 3; up = parents.at(up)) ++depth;
    EXPECT_LE(depth, 3) << "row " << id;
  }
  for (auto [id, count] : children) EXPECT_LE(count, 2) << "row " << id;
  const std::vector<std::string> refused = p.Messages(1, "Error while updating");
  EXPECT_FALSE(refused.empty());
  EXPECT_LE(refused.size(), 10u);
  // A tree of three levels and two children holds 7 rows: a root starts again after that.
  EXPECT_GE(roots, 15);
  EXPECT_LT(roots, 40);

  // A: B's rows, each once; NULL where they ran out (40 B rows for 60 A rows).
  EXPECT_EQ(p.Database.Query("select count(B_ID), count(distinct B_ID), "
                             "(select count(*) from A where B_ID is not null and B_ID not in (select ID from B)) from A"),
            (Rows{{"40", "40", "0"}}));

  // The extra database holds the same links.
  for (const char* sql : {"select * from NODE order by ID", "select * from A order by ID"})
    EXPECT_EQ(extra.Query(sql), p.Database.Query(sql)) << sql;

  // A second run links its own rows only: the first run's stay as they were.
  const Rows first = p.Database.Query("select * from NODE order by ID");
  p.Increasing(node, "ID", 1001);
  p.Increasing(a, "ID", 1001);
  p.Increasing(b, "ID", 1001);
  p.Run();
  EXPECT_EQ(p.Database.Query("select * from NODE where ID < 1000 order by ID"), first);
  EXPECT_EQ(p.Database.Query("select count(*) from NODE where ID > 1000 and PARENT_ID < 1000"), (Rows{{"0"}}));
}

// Settings that cannot run stop the run before its first row, naming the column.
TEST(DatabaseRun, LinksThatCannotBeSetStopTheRunBeforeAnyRow) {
  const struct {
    const char* Name;
    int NullPercentage;
    int Children;
    const char* Table;
    const char* Error;
  } cases[] = {
      {"share over 100", 150, 0, "NODE", "Column \"NODE.PARENT_ID\": the rows left without a link must be 0 to 100 %, not 150."},
      {"negative children", 10, -1, "NODE", "Column \"NODE.PARENT_ID\": children per row and levels of a tree must not be negative."},
      {"no key", 10, 0, "LOOSE", "Column \"LOOSE.PARENT_ID\": table \"LOOSE\" has no primary or unique key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TDatabaseProject p({"create table NODE (ID integer not null primary key, PARENT_ID integer references NODE)",
                        "create table LOOSE (ID integer, PARENT_ID integer)"});
    TkorFillableRelation& table = p.Table(c.Table);
    table.Rows = 5;
    auto& id = p.Field<TIntegerFillField>(table, "ID");
    id.SetFillType(fltIncreasingValues);
    id.RandomFrom = id.FixedValue = 1;
    auto& link = p.Field<TCustomFillField>(table, "PARENT_ID");
    link.SetFillType(fltReferentialLink);
    link.RefTable = c.Table;
    link.RefColumn = "ID";
    link.Later = {true, c.NullPercentage, c.Children, 0, false};
    p.Run();
    EXPECT_EQ(p.Messages(1, c.Error).size(), 1u) << p.LogText();
    EXPECT_EQ(p.Database.Query(std::string("select count(*) from ") + c.Table), (Rows{{"0"}}));
  }
}

// An item that takes its rows from a lookup of free key values running out (after many runs)
// says so before its first row, with the numbers, and the run goes on with the next item.
TEST(DatabaseRun, AnItemWhoseLookupRunsOutSaysSoAndTheRunGoesOn) {
  for (int free : {3, 0}) {
    SCOPED_TRACE(free);
    TDatabaseProject p({"create table SRC (ID integer)", "create table DST (ID integer)", "create table NEXT_ONE (N integer)"});
    for (int i = 1; i <= free; ++i) p.Database.Execute({"insert into SRC values (" + IntToStr(i) + ")"});
    TkorFillableRelation& dst = p.Table("DST");
    dst.Rows = 24;
    auto lookup = std::make_unique<TTableDataLookup>(&dst);
    lookup->RelationName = "SRC";
    lookup->Columns.Add("ID=1");
    dst.AddLookup(std::move(lookup));
    dst.SetFillMode(fmAllFromLookup);
    dst.AllFromLookupName = "SRC";
    auto& id = p.Field<TCustomFillField>(dst, "ID");
    id.SetFillType(fltValueFromLookup);
    id.LookupName = "SRC";
    id.LookupColumn = "ID";
    TkorFillableRelation& next = p.Table("NEXT_ONE");
    next.Rows = 2;
    auto& n = p.Field<TIntegerFillField>(next, "N");
    n.SetFillType(fltFixedValue);
    n.FixedValue = 1;
    p.Run();
    // A warning once none are left, a note before.
    EXPECT_EQ(p.Messages(free == 0 ? 0 : 2,
                         Format("Item \"DST\": the lookup \"SRC\" gives %d rows, fewer than the 24 set for the item", free))
                  .size(),
              1u)
        << p.LogText();
    EXPECT_TRUE(p.Messages(1, "").empty()) << p.LogText();
    EXPECT_EQ(p.Database.Query("select (select count(*) from DST), (select count(*) from NEXT_ONE) from rdb$database"),
              (Rows{{IntToStr(free), "2"}}));
  }
}

// Children per parent follow the shape of the rows per master row: the shares of customers
// with no order, one or a few, as the database holds them; four standard deviations of
// sampling either way. A shape the range cannot take stops the item before its first row.
TEST(DatabaseRun, ChildrenPerParentFollowTheShapeOfRows) {
  constexpr int Customers = 2000;
  struct Share {
    int from, to;  // orders per customer
    double share;  // of the customers
  };
  const struct {
    const char* Shape;
    std::int64_t Rows, RowsTo;
    std::vector<Share> Shares;
    double Mean;
    const char* Error = "";  // refused with this message, no order written
  } cases[] = {
      {"poisson(3)", 0, 10, {{0, 0, 0.0498}, {1, 1, 0.1494}, {3, 3, 0.2240}}, 3},
      {"histogram(-0.5, 0.5, 1.5, 4.5: 20, 50, 30)", 0, 10, {{0, 0, 0.2}, {1, 1, 0.5}, {2, 4, 0.3}, {5, 10, 0}}, 1.4},
      {"weighted(40, 0, 60)", 0, 2, {{0, 0, 0.4}, {1, 1, 0}, {2, 2, 0.6}}, 1.2},
      {"weighted(1, 2)", 0, 10, {}, 0, "Item \"ORDERS\": weighted(1, 2) gives 2 weights for 11 values."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Shape);
    Rng().SetSeed(20260315);
    TDatabaseProject p({"create table CUSTOMER (ID integer not null primary key)",
                        "create table ORDERS (ID integer not null primary key, "
                        "CUSTOMER_ID integer not null references CUSTOMER)"});
    TkorFillableRelation& customer = p.Table("CUSTOMER");
    customer.Rows = Customers;
    p.Increasing(customer, "ID");
    TkorFillableRelation& orders = p.Table("ORDERS");
    orders.SetFillMode(fmForEachMaster);
    orders.MasterObject = "CUSTOMER";
    orders.MasterObjectType = motRelation;
    orders.Rows = c.Rows;
    orders.RowsTo = c.RowsTo;
    orders.RowsDistribution = TDistribution::Parse(c.Shape);
    p.Increasing(orders, "ID");
    auto& customerID = p.Field<TCustomFillField>(orders, "CUSTOMER_ID");
    customerID.SetFillType(fltValueFromMaster);
    customerID.RefColumn = "ID";
    p.Project.ShuffleTables(smAllTables);
    p.Run();
    if (*c.Error) {
      EXPECT_EQ(p.Messages(1, c.Error).size(), 1u) << p.LogText();
      EXPECT_EQ(p.Database.Query("select count(*) from ORDERS"), (Rows{{"0"}}));
      continue;
    }
    ASSERT_TRUE(p.Messages(1, "").empty()) << p.LogText();
    std::map<int, int> customersWith;  // orders -> customers
    for (const auto& row : p.Database.Query("select N, count(*) from (select (select count(*) from ORDERS O where "
                                            "O.CUSTOMER_ID = C.ID) N from CUSTOMER C) group by N"))
      customersWith[StrToInt(row[0])] = StrToInt(row[1]);
    int orderCount = 0;
    for (const auto& [n, count] : customersWith) orderCount += n * count;
    EXPECT_NEAR(static_cast<double>(orderCount) / Customers, c.Mean, 0.15);
    for (const Share& share : c.Shares) {
      int count = 0;
      for (int n = share.from; n <= share.to; ++n) count += customersWith[n];
      EXPECT_NEAR(static_cast<double>(count) / Customers, share.share,
                  4 * std::sqrt(share.share * (1 - share.share) / Customers))
          << share.from << " to " << share.to << " orders";
    }
  }
}

// The rows of a random-row item are drawn once per run, from the shape.
TEST(DatabaseRun, ARandomRowCountIsDrawnFromTheShapeOfRows) {
  Rng().SetSeed(20260316);
  TDatabaseProject p({"create table NOTE (N integer)"});
  TkorFillableRelation& note = p.Table("NOTE");
  note.SetFillMode(fmRandomRows);
  note.Rows = 0;
  note.RowsTo = 1000;
  note.RowsDistribution = TDistribution::Parse("histogram(699.5, 700.5: 1)");
  p.Increasing(note, "N");
  p.Run();
  EXPECT_EQ(p.Database.Query("select count(*), max(N) from NOTE"), (Rows{{"700", "700"}}));
}

}  // namespace
}  // namespace kor::test
