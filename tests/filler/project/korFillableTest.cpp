/*
 * Covers fillable items: how many rows each fill mode yields, reading master rows from a table or
 * a lookup, Prepare error messages, field readiness per fill type, and the SQL texts built for
 * tables, procedures and commands. Items come from the fixture's AddCommand or from the test
 * schema and are run as the run driver does: Prepare, then Tick until GetFinishedGenerating, then
 * Unprepare. A Tick that throws EAbort yields no row, and the counting loops rely on that.
 */
#include "filler/project/korFillable.h"

#include <gtest/gtest.h>

#include "filler/generation/korFillFields.h"
#include "foundation/korRandom.h"
#include "korSpineTestSupport.h"

namespace kor::test {
namespace {

class FillableTest : public ::testing::Test, public TProjectFixture {
protected:
  // A statement with one randomly filled integer parameter.
  TkorFillableSQLCommand& FilledCommand(const std::string& name = "CMD") {
    // The first field gets a fill type so that Prepare does not fail for lack of fields to fill.
    auto& command = AddCommand(name, {{"ID", dtInteger}, {"NAME", dtText}});
    Field(command, 0).SetFillType(fltRandomValues);
    return command;
  }

  // Runs the item as the run driver does and counts the rows it yields.
  static std::int64_t CountRows(TkorFillable& item) {
    item.Prepare();
    std::int64_t rows = 0;
    // An EAbort from Tick is caught and not counted, so rows counts only the ticks that finished.
    while (!item.GetFinishedGenerating()) {
      try {
        item.Tick();
        ++rows;
      } catch (const EAbort&) {
      }
    }
    item.Unprepare();
    return rows;
  }

  // Returns what() of the std::exception thrown, or "(no error)" so a missing error still shows as
  // a readable mismatch.
  static std::string MessageOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(no error)";
  }
};

TEST_F(FillableTest, RowCountsPerFillMode) {
  struct Case {
    const char* name;
    std::uint8_t mode;
    std::int64_t rows;
    std::int64_t rowsTo;
    int masterRows;  // for-each and all-from-lookup items read a lookup of this size
    std::int64_t least;
    std::int64_t most;
  };
  // Random counts run from Rows to RowsTo minus one (10 to 19 for 10 and 20), and a RowsTo not
  // above Rows gives exactly Rows; per master, each master row gives that count (3 rows times 2 is
  // 6, 5 rows times 0 or 1 is 0 to 5); all from lookup gives one row per lookup row (7).
  const Case cases[] = {
      {"fixed", fmFixedRows, 25, 0, 0, 25, 25},
      {"fixed none", fmFixedRows, 0, 0, 0, 0, 0},
      {"random equal bounds", fmRandomRows, 10, 10, 0, 10, 10},
      {"random", fmRandomRows, 10, 20, 0, 10, 19},
      {"random, upper below lower", fmRandomRows, 20, 10, 0, 20, 20},
      {"per master 1", fmForEachMaster, 1, 1, 4, 4, 4},
      {"per master 2", fmForEachMaster, 2, 2, 3, 6, 6},
      {"per master 0", fmForEachMaster, 0, 0, 3, 0, 0},
      {"per master 0 or 1", fmForEachMaster, 0, 1, 5, 0, 5},
      {"per master, upper below lower", fmForEachMaster, 2, 0, 3, 6, 6},
      {"all from lookup", fmAllFromLookup, 1, 1, 7, 7, 7},
  };
  // A fixed seed makes the random cases repeat the same counts; each case runs 20 times.
  Rng().SetSeed(1234);
  for (const Case& c : cases) {
    auto& item = FilledCommand(c.name);
    item.Rows = c.rows;
    item.RowsTo = c.rowsTo;
    item.SetFillMode(c.mode);
    if (c.masterRows > 0) {
      // The lookup is added as "MASTER" but named "master" and "Master" below, so lookup names
      // here match without regard to case.
      item.AddLookup(std::make_unique<TTestLookup>(&item, "MASTER", NumberedRows(c.masterRows)));
      item.MasterObject = "master";
      item.MasterObjectType = motLookup;
      item.AllFromLookupName = "Master";
    }
    for (int run = 0; run < 20; ++run) {
      std::int64_t rows = CountRows(item);
      EXPECT_GE(rows, c.least) << c.name;
      EXPECT_LE(rows, c.most) << c.name;
    }
  }
}

TEST_F(FillableTest, RowCountsPerMasterTableRow) {
  struct Case {
    int masterRows;
    std::int64_t rows;
    std::int64_t rowsTo;
    std::int64_t expected;
  };
  // Expected rows are master rows times Rows: 3 times 2 is 6, and no master rows or zero Rows give
  // 0.
  const Case cases[] = {{3, 2, 2, 6}, {0, 2, 2, 0}, {4, 1, 1, 4}, {3, 0, 0, 0}};
  // The attachment count before the cases; it must be back to this after each Unprepare.
  int attachments = DatabaseAttachments();
  for (const Case& c : cases) {
    // A table of its own per case: a table that was read cannot be dropped while its readers linger.
    std::string table = "MASTER_" + IntToStr(&c - cases);
    // recreate replaces a table of that name if one is left from an earlier run.
    ExecuteOnDatabase({"recreate table " + table + " (ID integer)"});
    for (int id = 1; id <= c.masterRows; ++id) ExecuteOnDatabase({"insert into " + table + " values (" + IntToStr(id) + ")"});
    auto& item = FilledCommand();
    item.Rows = c.rows;
    item.RowsTo = c.rowsTo;
    item.SetFillMode(fmForEachMaster);
    item.MasterObject = table;
    item.MasterObjectType = motRelation;
    EXPECT_EQ(CountRows(item), c.expected) << c.masterRows << " master rows";
    EXPECT_EQ(DatabaseAttachments(), attachments) << "the master connection is closed again";
  }
}

TEST_F(FillableTest, EachRowSeesItsMasterTableRow) {
  ExecuteOnDatabase({"recreate table \"orders\" (ID integer, TOTAL integer)",
                     "insert into \"orders\" values (1, 10)", "insert into \"orders\" values (2, 20)",
                     "insert into \"orders\" values (3, 30)"});
  RegisterFillFieldClasses();  // the real fields read the master row
  auto& item = AddCommand("LINES", {{"TOTAL", dtInteger}, {"LABEL", dtText}});
  TCustomFillField& field = *item.GetFields()[0];
  field.SetFillType(fltValueFromMaster);
  field.RefColumn = "TOTAL";
  TCustomFillField& label = *item.GetFields()[1];
  label.SetFillType(fltValueFromMaster);
  // " total " with spaces and in lower case still finds TOTAL.
  label.RefColumn = " total ";
  // Two rows per master row, so each master value appears twice in a row.
  item.Rows = item.RowsTo = 2;
  item.SetFillMode(fmForEachMaster);
  item.MasterObject = "orders";
  item.MasterObjectType = motRelation;

  int attachments = DatabaseAttachments();
  item.Prepare();
  // Prepare opens one extra attachment for reading the master, and Unprepare closes it again.
  EXPECT_EQ(DatabaseAttachments(), attachments + 1) << "the master is read on a connection of its own";
  std::vector<TVariant> seen;
  std::vector<TVariant> labels;
  while (!item.GetFinishedGenerating()) {
    try {
      item.Tick();
      seen.push_back(field.GetGenerator()->GetValue());
      labels.push_back(label.GetGenerator()->GetValue());
    } catch (const EAbort&) {
    }
  }
  item.Unprepare();
  EXPECT_EQ(seen, (std::vector<TVariant>{std::int64_t{10}, std::int64_t{10}, std::int64_t{20}, std::int64_t{20},
                                         std::int64_t{30}, std::int64_t{30}}));
  EXPECT_EQ(labels, (std::vector<TVariant>{"10", "10", "20", "20", "30", "30"}));  // a text column reads text
  EXPECT_EQ(DatabaseAttachments(), attachments);
}

TEST_F(FillableTest, MasterTableNameGoesIntoSQLOnlyAsAnIdentifier) {
  auto& item = FilledCommand();
  item.SetFillMode(fmForEachMaster);
  item.MasterObjectType = motRelation;
  item.MasterObject = "\"A\" union select 1 from \"B\"";
  // A master name that is not a single identifier fails in Prepare with the whole name in the
  // message.
  EXPECT_EQ(MessageOf([&] { item.Prepare(); }),
            "\"\"A\" union select 1 from \"B\"\" is not a valid table or view name.");
  // A name with a quote inside reaches the server as that one name.
  ExecuteOnDatabase({"recreate table \"odd \"\" name\" (ID integer)", "insert into \"odd \"\" name\" values (1)",
                     "insert into \"odd \"\" name\" values (2)"});
  item.MasterObject = "\"odd \"\" name\"";
  item.Rows = item.RowsTo = 3;
  // Two master rows times three rows each give 6.
  EXPECT_EQ(CountRows(item), 6);
}

TEST_F(FillableTest, RandomRowCountsReachBothEnds) {
  auto& item = FilledCommand();
  item.Rows = 10;
  item.RowsTo = 13;
  item.SetFillMode(fmRandomRows);
  std::set<std::int64_t> seen;
  for (int run = 0; run < 200; ++run) seen.insert(CountRows(item));
  // Over 200 runs 10, 11 and 12 all appear and 13 never does.
  EXPECT_EQ(seen, (std::set<std::int64_t>{10, 11, 12}));
}

TEST_F(FillableTest, EachRowOfAMasterLookupSeesTheNextMasterRow) {
  auto& item = AddCommand("CMD", {{"MASTER_ID", dtInteger}});
  TTestFillField& field = Field(item, 0);
  field.SetFillType(fltValueFromMaster);
  // RefColumn "1" reads the first column of each master lookup row, numbered 1 to 4 by
  // NumberedRows.
  field.RefColumn = "1";
  item.Rows = item.RowsTo = 1;
  item.SetFillMode(fmForEachMaster);
  item.MasterObject = "M";
  item.MasterObjectType = motLookup;
  item.AddLookup(std::make_unique<TTestLookup>(&item, "M", NumberedRows(4)));

  item.Prepare();
  std::vector<TVariant> seen;
  std::vector<TVariant> labels;
  while (!item.GetFinishedGenerating()) {
    try {
      item.Tick();
      seen.push_back(field.GetGenerator()->GetValue());
    } catch (const EAbort&) {
    }
  }
  EXPECT_EQ(seen, (std::vector<TVariant>{std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, std::int64_t{4}}));
  // Four advances for four master rows, one row each.
  EXPECT_EQ(field.TestGenerator()->Advances, 4);
}

TEST_F(FillableTest, GeneratorsHearOfEveryRowButTheFirst) {
  auto& item = FilledCommand();
  item.Rows = 5;
  item.Prepare();
  while (!item.GetFinishedGenerating()) item.Tick();
  // Five rows but four advances: the first row does not advance the generator.
  EXPECT_EQ(Field(item, 0).TestGenerator()->Advances, 4);
}

TEST_F(FillableTest, PrepareFailures) {
  auto& empty = AddCommand("NOTHING", {{"A", dtText}});
  EXPECT_EQ(MessageOf([&] { empty.Prepare(); }), "Item \"NOTHING\" has to have fields to fill - cannot continue.");

  auto& noRows = FilledCommand("NO_ROWS");
  // A lookup with no rows fails Prepare even though no field reads it.
  noRows.AddLookup(std::make_unique<TTestLookup>(&noRows, "EMPTY", NumberedRows(0)));
  EXPECT_EQ(MessageOf([&] { noRows.Prepare(); }),
            "There are no items available for lookup \"EMPTY\" - cannot continue.");

  auto& noMaster = FilledCommand("NO_MASTER");
  noMaster.SetFillMode(fmForEachMaster);
  noMaster.MasterObject = "GONE";
  noMaster.MasterObjectType = motLookup;
  EXPECT_EQ(MessageOf([&] { noMaster.Prepare(); }),
            "Master DataLookup \"GONE\" cannot be found in the list of defined lookups.");

  auto& noLookup = FilledCommand("NO_LOOKUP");
  noLookup.SetFillMode(fmAllFromLookup);
  noLookup.AllFromLookupName = "GONE";
  EXPECT_EQ(MessageOf([&] { noLookup.Prepare(); }),
            "DataLookup \"GONE\" cannot be found in the list of defined lookups.");

  auto& badMode = FilledCommand("BAD_MODE");
  // 7 is no known mode; both Prepare and GetFinishedGenerating throw.
  badMode.SetFillMode(7);
  EXPECT_EQ(MessageOf([&] { badMode.Prepare(); }), "Unhandled \"fill mode\" in TkorFillableSQLCommand.Prepare");
  EXPECT_EQ(MessageOf([&] { badMode.GetFinishedGenerating(); }),
            "Unhandled \"fill mode\" in TFillProject.GetFinishedGenerating");

  auto& tooWide = FilledCommand("TOO_WIDE");
  tooWide.SetFillMode(fmRandomRows);
  tooWide.Rows = 0;
  // A span of three billion rows is rejected with ERangeError.
  tooWide.RowsTo = 3000000000;
  EXPECT_THROW(tooWide.Prepare(), ERangeError);

  auto& badCopy = FilledCommand("BAD_COPY");
  Field(badCopy, 1).SetFillType(fltCopyColumn);
  // The message names the field and the display text of its fill type.
  EXPECT_EQ(MessageOf([&] { badCopy.Prepare(); }),
            "Error while preparing for column/parameter \"NAME\": \"Value From Other Column\": no column selected "
            "for column/parameter \"NAME\"");

  auto& badBase = FilledCommand("BAD_BASE");
  Field(badBase, 1).SetFillType(fltBasedOnColumn);
  // "id" does not find the field "ID", so this lookup is case-sensitive.
  Field(badBase, 1).BasedOnColumn = "id";
  EXPECT_EQ(MessageOf([&] { badBase.Prepare(); }),
            "Error while preparing for column/parameter \"NAME\": \"Value Based On Other Column\": cannot find "
            "column/parameter \"id\"");
}

TEST_F(FillableTest, ReadyForFillingByFillType) {
  auto& item = AddCommand("CMD", {{"F", dtText}});
  TTestFillField& field = Field(item, 0);
  struct Case {
    TFillType fillType;
    std::function<void(TTestFillField&)> settings;
    bool ready;
  };
  // Each fill type needs its own settings before the field counts as ready, such as both a table
  // and a column for a referential link.
  const Case cases[] = {
      {fltNothing, [](TTestFillField&) {}, false},
      {fltCopyColumn, [](TTestFillField&) {}, false},
      {fltCopyColumn, [](TTestFillField& f) { f.CopyColumn = "X"; }, true},
      {fltReferentialLink, [](TTestFillField& f) { f.RefTable = "T"; }, false},
      {fltReferentialLink, [](TTestFillField& f) { f.RefTable = "T", f.RefColumn = "C"; }, true},
      {fltTemplate, [](TTestFillField& f) { f.PresetID = "{1}"; }, true},
      {fltValueFromLookup, [](TTestFillField& f) { f.LookupName = "L"; }, false},
      {fltValueFromLookup, [](TTestFillField& f) { f.LookupName = "L", f.LookupColumn = "C"; }, true},
      {fltStoredRoutine, [](TTestFillField& f) { f.RoutineName = "P", f.RoutineResultParam = "R"; }, true},
      {fltBasedOnBinaryColumn, [](TTestFillField& f) { f.BasedOnColumn = "B"; }, true},
      {fltValueFromMaster, [](TTestFillField& f) { f.RefColumn = "C"; }, false},  // item has no master
  };
  for (const Case& c : cases) {
    // The one field is reused, so every setting is cleared before the next case.
    field.CopyColumn = field.RefTable = field.RefColumn = field.PresetID = "";
    field.LookupName = field.LookupColumn = field.RoutineName = field.RoutineResultParam = field.BasedOnColumn = "";
    field.SetFillType(c.fillType);
    c.settings(field);
    EXPECT_EQ(field.GetReadForFilling(), c.ready) << FillTypeText(c.fillType);
  }
  // fltValueFromMaster is ready only once the item has a MasterObject and runs per master row.
  item.MasterObject = "M";
  item.SetFillMode(fmForEachMaster);
  field.SetFillType(fltValueFromMaster);
  EXPECT_TRUE(field.GetReadForFilling());
}

TEST_F(FillableTest, SwitchingAwayFromPerMasterDropsMasterValues) {
  auto& item = AddCommand("CMD", {{"A", dtInteger}, {"B", dtInteger}});
  item.SetFillMode(fmForEachMaster);
  Field(item, 0).SetFillType(fltValueFromMaster);
  Field(item, 1).SetFillType(fltIncreasingValues);
  Field(item, 1).ResetForEachMaster = true;
  EXPECT_TRUE(Field(item, 1).GetResetForEachMaster());

  // Leaving per-master mode sets value-from-master fields to fltNothing and clears
  // ResetForEachMaster, but keeps other fill types.
  item.SetFillMode(fmFixedRows);
  EXPECT_EQ(Field(item, 0).GetFillType(), fltNothing);
  EXPECT_EQ(Field(item, 1).GetFillType(), fltIncreasingValues);
  EXPECT_FALSE(Field(item, 1).ResetForEachMaster);
}

TEST_F(FillableTest, InsertTextOfATable) {
  Schema.AddTable("T").Column("A", dtText).Column("B", dtText).Column("C", dtInteger);
  Schema.AddTable("lower").Column("Mixed", dtText);
  Project.BuildItems();
  TkorFillable& t = *Project.FindItem("T");
  Field(t, 1).SetFillType(fltRandomValues);
  auto& c = static_cast<TNumericFillField&>(*t.GetFields()[2]);
  c.SetFillType(fltLinkToSequence);
  c.GeneratorName = "G";
  // Only fields with a fill type are inserted; a sequence column becomes a Gen_ID call instead of
  // a parameter, and parameters are named by column index (B is index 1, so :P1).
  EXPECT_EQ(t.GetStatementText(), "insert into T (B, C)\r\nvalues (/* PARAMS */ :P1, Gen_ID(G,1))\r\n");
  // The same columns for a driver that stores rows its own way: names as stored.
  EXPECT_EQ(static_cast<TkorFillableRelation&>(t).GetInsertColumns(), (std::vector<TZPL_InsertColumn>{{"B", ""}, {"C", "G"}}));

  c.GeneratorName = "gen_c";
  // The lower-case sequence name is quoted, while the upper-case G is not.
  EXPECT_EQ(t.GetStatementText(), "insert into T (B, C)\r\nvalues (/* PARAMS */ :P1, Gen_ID(\"gen_c\",1))\r\n");
  c.SetFillType(fltRandomValues);
  EXPECT_EQ(t.GetStatementText(), "insert into T (B, C)\r\nvalues (/* PARAMS */ :P1, :P2)\r\n");

  TkorFillable& lower = *Project.FindItem("\"lower\"");
  Field(lower, 0).SetFillType(fltRandomValues);
  // A lower-case table name and a mixed-case column name are quoted in the SQL.
  EXPECT_EQ(lower.GetStatementText(), "insert into \"lower\" (\"Mixed\")\r\nvalues (/* PARAMS */ :P0)\r\n");
  EXPECT_EQ(static_cast<TkorFillableRelation&>(lower).GetInsertColumns(), (std::vector<TZPL_InsertColumn>{{"Mixed", ""}}));
}

TEST_F(FillableTest, ExecuteProcedureTextPassesNullForUnfilledParameters) {
  Schema.AddProcedure("ADD_ORDER").Input("ID", dtInteger).Input("NOTE", dtText).Input("QTY", dtInteger);
  Project.BuildItems();
  TkorFillable& p = *Project.FindItem("ADD_ORDER");
  auto& id = static_cast<TNumericFillField&>(*p.GetFields()[0]);
  id.SetFillType(fltLinkToSequence);
  id.GeneratorName = "GEN_ORDER";
  static_cast<TTestIntegerField&>(*p.GetFields()[2]).SetFillType(fltRandomValues);
  // Each input goes on its own line between commas; an unfilled input passes NULL and a parameter
  // carries its name in a comment.
  EXPECT_EQ(p.GetStatementText(),
            "execute procedure ADD_ORDER (\r\n"
            "Gen_ID(GEN_ORDER,1)\r\n"
            ",\r\n"
            "NULL\r\n"
            ",\r\n"
            ":P2 /* QTY */\r\n"
            ")\r\n");
}

TEST_F(FillableTest, ReadableInsertText) {
  auto& item = AddCommand("ORDERS", {{"ID", dtInteger}, {"NOTE", dtText}});
  // The readable text lists every field, filled or not, with :NAME placeholders.
  EXPECT_EQ(item.GetReadableInsertText(),
            "insert into ORDERS\r\n(\r\n  ID, \r\n  NOTE\r\n)\r\nvalues\r\n(\r\n  :ID, \r\n  :NOTE\r\n)");
}

TEST_F(FillableTest, SQLCommandParameters) {
  auto& a = AddCommand("A", {{"X", dtInteger}, {"Y", dtDateTime}});
  auto& b = AddCommand("B", {{"X", dtInteger}, {"Y", dtDateTime}});
  EXPECT_TRUE(a.SameParams(b));
  b.SetParam(1, {"y", dtDateTime});
  // SameParams compares names with case and also compares types.
  EXPECT_FALSE(a.SameParams(b));
  b.SetParam(1, {"Y", dtText});
  EXPECT_FALSE(a.SameParams(b));

  ASSERT_EQ(a.GetFields().size(), 2u);
  EXPECT_EQ(a.GetFields()[1]->GetName(), "Y");
  EXPECT_EQ(a.GetFields()[1]->GetDataType(), dtDateTime);
  // GetParam past the last parameter fails an assertion.
  EXPECT_THROW(a.GetParam(2), EAssertionFailed);

  b.SetParamCount(1);
  // After SetParamCount(1), parameter 0 equals a default TParameterInfo rather than the former X.
  EXPECT_EQ(b.GetParam(0), TParameterInfo());
  EXPECT_FALSE(b.ShouldEmpty());
  b.ClearTable = "ORDERS";
  // ShouldEmpty is true only once ClearTable is set, and GetEmptyTableName returns that table.
  EXPECT_TRUE(b.ShouldEmpty());
  EXPECT_EQ(b.GetEmptyTableName(), "ORDERS");
}

TEST_F(FillableTest, RemovingALookupClearsTheFieldsThatReadIt) {
  auto& item = AddCommand("CMD", {{"A", dtText}, {"B", dtText}});
  TCustomDataLookup& lookup = item.AddLookup(std::make_unique<TTestLookup>(&item, "CITIES", NumberedRows(2)));
  Field(item, 0).LookupName = "CITIES";
  Field(item, 0).LookupColumn = "NAME";
  Field(item, 1).LookupName = "cities";
  Field(item, 1).LookupColumn = "NAME";
  // Only fields whose LookupName matches exactly are cleared; "cities" differs in case and is
  // kept.
  item.RemoveLookup(lookup);
  EXPECT_TRUE(item.Lookups().empty());
  EXPECT_EQ(Field(item, 0).LookupName, "");
  EXPECT_EQ(Field(item, 0).LookupColumn, "");
  EXPECT_EQ(Field(item, 1).LookupName, "cities");
}

}  // namespace
}  // namespace kor::test
