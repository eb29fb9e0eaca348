// The database writer over real embedded Firebird databases: the target and extra targets,
// values of every kind, emptying, events, commits and the parameter maps of every item kind.

#include "filler/datawriters/korDatabaseDataWriter.h"

#include <gtest/gtest.h>

#include "db/korDBConnectivityFactory.h"
#include "db/korDBRegistration.h"
#include "filler/datawriters/korDataWriters.h"
#include "filler/generation/korFillFields.h"
#include "filler/project/korDataGenRunner.h"
#include "filler/project/korFillOptions.h"
#include "filler/project/korFillProject.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"
#include "interbase/uIBSDatabase.h"
#include "korDatabaseWriterTestSupport.h"

namespace kor::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(DatabaseWriter, ValuesReachTheirColumnsInTheirOwnKinds) {
  TempFolder files;
  // The length argument 3 is needed because the literal starts with a zero byte; without it the
  // string would end there and the file would be empty.
  WriteFile(files.File("photo.bin"), std::string("\x00\x01\xFF", 3));
  TDatabaseProject p({"create table T (I integer, B bigint, N numeric(10,2), F double precision, DT date, TM time, "
                      "TS timestamp, V varchar(20), C char(5), BO boolean, TB blob sub_type text, BB blob sub_type binary)"});
  TkorFillableRelation& t = p.Table("T");
  t.Rows = 1;
  p.Field<TIntegerFillField>(t, "I").FixedValue = -7;
  // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, so getting it back unchanged
  // shows the bigint travelled as an integer.
  p.Field<TIntegerFillField>(t, "B").FixedValue = 9007199254740993;
  p.Field<TFloatFillField>(t, "N").FixedValue = 12.34L;
  p.Field<TFloatFillField>(t, "F").FixedValue = 0.25L;
  p.Field<TDateFillField>(t, "DT").FixedDate = EncodeDate(2024, 2, 29);
  p.Field<TDateFillField>(t, "TM").FixedTime = EncodeTime(13, 14, 15, 0);
  // TS takes both a date and a time; the expected "2024/02/29 23:59:58" shows the two parts are
  // combined into one timestamp.
  p.Field<TDateFillField>(t, "TS").FixedDate = EncodeDate(2024, 2, 29);
  p.Field<TDateFillField>(t, "TS").FixedTime = EncodeTime(23, 59, 58, 0);
  p.Field<TTextFillField>(t, "V").FixedValue = "h\xC3\xA9llo";
  p.Field<TTextFillField>(t, "C").FixedValue = "ab";
  p.Field<TBooleanFillField>(t, "BO").FixedValue = true;
  // The text blob carries a CR LF pair and multibyte UTF-8 bytes; the expected value is the same
  // string, so line breaks and bytes arrive unchanged.
  p.Field<TTextBLOBFillField>(t, "TB").FixedText = "line 1\r\nline \xE2\x82\xAC";
  p.Field<TBlobFillField>(t, "BB").FileName = files.File("photo.bin");
  // The values above are used only once each field's fill type is fltFixedValue, and this loop
  // sets that for every column of T.
  for (const auto& field : t.GetFields()) field->SetFillType(fltFixedValue);

  p.Run();
  // octet_length(BB) and the comparison with x'0001FF' check the binary blob's size and its bytes;
  // the expected "3" and "True" match the three bytes of photo.bin.
  EXPECT_EQ(p.Database.Query("select I, B, N, F, DT, TM, TS, V, C, BO, TB, octet_length(BB), BB = x'0001FF' from T"),
            (Rows{{"-7", "9007199254740993", "12.34", "0.25", "2024/02/29", "13:14:15", "2024/02/29 23:59:58",
                   "h\xC3\xA9llo", "ab", "True", "line 1\r\nline \xE2\x82\xAC", "3", "True"}}))
      << p.LogText();
}

TEST(DatabaseWriter, AnEmptyTextIsNullExceptInTextColumns) {
  TempFolder files;
  // The first CSV line has two empty fields and the second holds 4 and 4; with two rows, one row
  // is built from each line.
  WriteFile(files.File("vals.csv"), ",\r\n4,4\r\n");
  TDatabaseProject p({"create table T (N integer, V varchar(5))"});
  TkorFillableRelation& t = p.Table("T");
  t.Rows = 2;
  auto lookup = std::make_unique<TCSVFileDataLookup>(&t);
  lookup->FileName = files.File("vals.csv");
  // NullString never appears in the file, so any null in N must come from how the writer handles
  // an empty text in a column that is not text.
  lookup->NullString = "NULL";  // empty fields stay empty texts
  // GetMode 1 is the mode the run tests call sequential, so lines are taken in file order.
  lookup->GetMode = 1;
  // These entries name lookup columns "1" and "2"; the fields below pick them by LookupColumn.
  lookup->Columns.Add("1=1");
  lookup->Columns.Add("2=2");
  t.AddLookup(std::move(lookup));
  for (const char* name : {"N", "V"}) {
    TCustomFillField& field = p.Field<TCustomFillField>(t, name);
    field.SetFillType(fltValueFromLookup);
    field.LookupName = "vals.csv";
    // The comparison goes through std::string because name is a const char*, and == on two
    // pointers would compare addresses, not text.
    field.LookupColumn = name == std::string("N") ? "1" : "2";
  }
  p.Run();
  // '[' || V || ']' shows an empty V as "[]", while a null V would make the whole expression null.
  // "nulls first" puts the null-N row first.
  EXPECT_EQ(p.Database.Query("select N, '[' || V || ']' from T order by N nulls first"),
            (Rows{{"<null>", "[]"}, {"4", "[4]"}}))
      << p.LogText();
}

// Rows of T: ID 1..n, and a flag, a big number, a date and a text that all move with it.
struct TCopyProject : TDatabaseProject {
  // The same Ddl creates T in the target and in both extra databases, so all three share the
  // table.
  static constexpr const char* Ddl =
      "create table T (ID integer not null primary key, V integer, BO boolean, B bigint, TS timestamp, "
      "S varchar(10), TB blob sub_type text)";
  // Only the target gets the NOT_13 check. The extra databases would accept V = 13, so their rows
  // matching the target's shows they receive only the rows the target accepted.
  TCopyProject() : TDatabaseProject({Ddl, "alter table T add constraint NOT_13 check (V <> 13)"}) {
    First.Execute({Ddl});
    Second.Execute({Ddl});
    TkorFillableRelation& t = this->Table("T");
    t.Rows = 20;
    t.RowsPerTransaction = 7;
    auto& id = Field<TIntegerFillField>(t, "ID");
    id.SetFillType(fltIncreasingValues);
    // For fltIncreasingValues, RandomFrom is the first value and FixedValue the step; V (start 4,
    // step 3) reaches 13 at ID 4.
    id.RandomFrom = 1;
    id.FixedValue = 1;
    auto& v = Field<TIntegerFillField>(t, "V");
    v.SetFillType(fltIncreasingValues);
    v.RandomFrom = 4;
    v.FixedValue = 3;  // 4, 7, 10, 13 (rejected), 16, ...
    auto& bo = Field<TBooleanFillField>(t, "BO");
    bo.SetFillType(fltValuesFromList);
    bo.Values = {"True", "False"};
    // Sequential with wrap alternates True, False, True, ...; the test expects both values and no
    // nulls.
    bo.ItemGetMode = igmSequential;
    bo.ItemWrap = true;
    auto& b = Field<TIntegerFillField>(t, "B");
    b.SetFillType(fltRandomValues);
    // The range lies above the integer range, so B must be stored as a bigint; the test checks
    // that no stored B is below 5000000000.
    b.RandomFrom = 5000000000;
    b.RandomTo = 6000000000;
    auto& ts = Field<TDateFillField>(t, "TS");
    ts.SetFillType(fltRandomValues);
    ts.DateFrom = EncodeDate(2020, 1, 1);
    ts.DateTo = EncodeDate(2020, 12, 31);
    ts.TimeTo = EncodeTime(23, 59, 59, 0);
    auto& s = Field<TTextFillField>(t, "S");
    s.SetFillType(fltRandomValues);
    s.StringFillType = sftRandom;
    s.LengthFrom = 1;
    s.LengthTo = 10;
    // S is null in about 30 % of rows, and those nulls must arrive in the extra databases as
    // nulls.
    s.IncludeNulls = true;
    s.NullPercentage = 30;
    auto& tb = Field<TTextBLOBFillField>(t, "TB");
    tb.SetFillType(fltFixedValue);
    tb.FixedText = "same for all";
  }
  // The extra targets; the constructor gives each of them only the table T.
  TIBTestDatabase First, Second;
};

TEST(DatabaseWriter, ExtraTargetsGetExactlyTheRowsTheTargetAccepted) {
  TCopyProject p;
  TCustomDBRegistration first = p.Registration(p.First, "First"), second = p.Registration(p.Second, "Second");
  // Clearing first leaves First and Second as the only extra targets, which is why the count
  // checked next is exactly 2.
  p.Writer().ClearTargetDatabases();
  p.Writer().AddTargetDatabase(first);
  p.Writer().AddTargetDatabase(second);
  ASSERT_EQ(p.Writer().ExtraTargets().size(), 2u);
  std::vector<TDataGenMessage> log = p.Run();

  const std::string all = "select ID, V, BO, B, TS, S, TB from T order by ID";
  Rows main = p.Database.Query(all);
  // ID 4, whose V is 13, is refused by NOT_13, so 19 of the 20 rows remain.
  EXPECT_EQ(main.size(), 19u);
  EXPECT_EQ(p.First.Query(all), main) << p.LogText();
  EXPECT_EQ(p.Second.Query(all), main);
  // No accepted row breaks the check, falls below B's range or has a null BO.
  EXPECT_EQ(p.Database.Query("select count(*) from T where V = 13 or B < 5000000000 or BO is null"), (Rows{{"0"}}));
  EXPECT_EQ(p.Database.Query("select count(distinct BO) from T"), (Rows{{"2"}}));

  int sqlReports = 0, rejected = 0;
  for (const TDataGenMessage& m : log) {
    // StartsText takes the prefix first. Prepared inserts are logged with :P0, :P1 placeholders,
    // and exactly three such reports are expected.
    if (StartsText("SQL: insert into T (ID, V, BO, B, TS, S, TB)\r\nvalues (:P0, :P1", m.Text)) ++sqlReports;
    // Kind 1 is the kind the tests treat as errors; only the refused row's error names NOT_13.
    if (m.Kind == 1 && m.Text.find("NOT_13") != std::string::npos) ++rejected;
  }
  EXPECT_EQ(sqlReports, 3);
  EXPECT_EQ(rejected, 1) << p.LogText();
  // The closing log line gives the accepted count against the requested count.
  EXPECT_TRUE(p.Logged("Unpreparing for item \"T\", 19 of 20 rows inserted")) << p.LogText();
}

TEST(DatabaseWriter, EmptyingCountsTheRowsOfEveryTarget) {
  TDatabaseProject p({"create table T (ID integer)", "insert into T values (1)", "insert into T values (2)",
                      "insert into T values (3)"});
  TIBTestDatabase extra;
  extra.Execute({"create table T (ID integer)", "insert into T values (9)", "insert into T values (8)"});
  TCustomDBRegistration registration = p.Registration(extra, "Extra");
  p.Writer().AddTargetDatabase(registration);
  TkorFillableRelation& t = p.Table("T");
  // EmptyTable makes the run delete the rows already in T in every target before inserting.
  t.EmptyTable = true;
  t.Rows = 1;
  auto& id = p.Field<TIntegerFillField>(t, "ID");
  id.SetFillType(fltFixedValue);
  id.FixedValue = 5;
  p.Run();
  // One message per database. For the extra target, the deleted-count message has " for database
  // "Extra"" after its final period.
  EXPECT_EQ(p.Messages(2, "Emptying table"), (std::vector<std::string>{"Emptying table \"T\".", "Emptying table \"T\"."}));
  // The target held 3 old rows and the extra held 2; after emptying, each holds only the new row
  // 5.
  EXPECT_EQ(p.Messages(2, "rows deleted"), (std::vector<std::string>{"3 rows deleted from table \"T\".",
                                                                     "2 rows deleted from table \"T\". for database \"Extra\""}));
  EXPECT_EQ(p.Database.Query("select ID from T"), (Rows{{"5"}}));
  EXPECT_EQ(extra.Query("select ID from T"), (Rows{{"5"}}));

  // A table name from a project is one identifier, whatever it holds.
  std::vector<std::string> messages;
  // Collects kind 1 messages only, so just the errors of the emptying call below are counted.
  p.Writer().OnWriterMessage = [&](const std::string& text, std::uint8_t kind, const std::string&) {
    if (kind == 1) messages.push_back(text);
  };
  TkorFillableSQLCommand command(p.Project);
  // This name carries SQL text after T. If it were pasted into a delete, it would remove every
  // row. The expected error quotes the whole text as one table name, and row 5 survives.
  command.ClearTable = "T where ID > 0 or ID";
  p.Writer().EmptyTargetTable(command);
  // Two errors: one for the target and one for Extra.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(StartsText("Error while deleting rows from table \"T where ID > 0 or ID\": ", messages[0])) << messages[0];
  EXPECT_EQ(p.Database.Query("select ID from T"), (Rows{{"5"}}));
}

TEST(DatabaseWriter, CommitAndEventErrorsOfOneTargetAreMessages) {
  TDatabaseProject p({"create table T (ID integer)", "create table LOG (TXT varchar(20))", "create table AUDIT (N integer)"});
  TIBTestDatabase extra;
  // On Extra, every commit raises NO_COMMIT while T holds a row, so commits made before rows
  // arrive still succeed there.
  extra.Execute({"create table T (ID integer)", "create table LOG (TXT varchar(20))",
                 "create exception NO_COMMIT 'commits refused'",
                 "create trigger REFUSE on transaction commit as begin "
                 "if (exists(select * from T)) then exception NO_COMMIT; end"});
  TCustomDBRegistration registration = p.Registration(extra, "Extra");
  p.Writer().AddTargetDatabase(registration);
  TkorFillableRelation& t = p.Table("T");
  t.Rows = 3;
  // The before event runs while T is still empty, so its LOG row commits even on Extra.
  t.EventBefore = "insert into LOG values ('before')";
  // AUDIT exists only in the target, so this event fails on Extra.
  t.EventAfter = "insert into AUDIT select count(*) from T";
  auto& id = p.Field<TIntegerFillField>(t, "ID");
  id.SetFillType(fltFixedValue);
  id.FixedValue = 1;
  p.Run();

  EXPECT_EQ(p.Database.Query("select count(*) from T"), (Rows{{"3"}}));
  EXPECT_EQ(p.Database.Query("select N from AUDIT"), (Rows{{"3"}}));
  // "before" reached Extra's LOG, but T there stays empty because the commit of its rows was
  // refused.
  EXPECT_EQ(extra.Query("select TXT from LOG"), (Rows{{"before"}}));
  EXPECT_EQ(extra.Query("select count(*) from T"), (Rows{{"0"}}));
  std::vector<std::string> errors = p.Messages(1, "");
  // All three errors come from Extra; the target reports none.
  ASSERT_EQ(errors.size(), 3u) << p.LogText();
  // The rows' commit, the after event (no AUDIT there), and that event's commit.
  EXPECT_TRUE(StartsText("Error committing transaction for database \"Extra\": ", errors[0])) << errors[0];
  EXPECT_NE(errors[0].find("commits refused"), std::string::npos);
  EXPECT_TRUE(StartsText("Error executing After event SQL for database \"Extra\": ", errors[1])) << errors[1];
  EXPECT_TRUE(StartsText("Error committing transaction for database \"Extra\": ", errors[2])) << errors[2];
}

TEST(DatabaseWriter, ProcedureAndStatementItemsReadOtherColumnsByPosition) {
  TDatabaseProject p({"create table T (A integer, B integer, C varchar(10))",
                      "create procedure ADD_T (A integer, B integer, C varchar(10)) as begin "
                      "insert into T values (:A, :B, :C); end"});
  auto& procedure = *p.Project.FindItem<TkorFillableStoredProcedure>("ADD_T");
  procedure.Fill = true;
  procedure.Rows = 2;
  p.Increasing(procedure, "A");
  // B copies A within the same row, so each procedure call gets equal A and B, as the rows 1,1 and
  // 2,2 show.
  p.Field<TCustomFillField>(procedure, "B").SetFillType(fltCopyColumn);
  p.Field<TCustomFillField>(procedure, "B").CopyColumn = "A";

  auto command = std::make_unique<TkorFillableSQLCommand>(p.Project);
  command->Name = "Tens";
  // X is 7 and Y copies X, so the statement inserts 70, 7 and 'sql'.
  command->Statement = "insert into T (A, B, C) values (:X * 10, :Y, 'sql')";
  command->SetParamCount(2);
  // The parameter names become the item's field names, which Field looks up below.
  command->SetParam(0, {"X", dtInteger});
  command->SetParam(1, {"Y", dtInteger});
  TkorFillable& sql = p.Project.AddItem(std::move(command));
  sql.Fill = true;
  sql.Rows = 1;
  auto& x = p.Field<TCustomFillField>(sql, "X");
  x.SetFillType(fltFixedValue);
  // dynamic_cast to a reference throws std::bad_cast if the field is not a TIntegerFillField.
  dynamic_cast<TIntegerFillField&>(x).FixedValue = 7;
  p.Field<TCustomFillField>(sql, "Y").SetFillType(fltCopyColumn);
  p.Field<TCustomFillField>(sql, "Y").CopyColumn = "X";

  std::vector<TDataGenMessage> log = p.Run();
  // coalesce shows a null C as "-"; the procedure's two rows have a null C.
  EXPECT_EQ(p.Database.Query("select A, B, coalesce(C, '-') from T order by A"),
            (Rows{{"1", "1", "-"}, {"2", "2", "-"}, {"70", "7", "sql"}}))
      << p.LogText();
  EXPECT_TRUE(p.Logged("Procedure: ADD_T"));
  EXPECT_TRUE(p.Logged("SQL: insert into T (A, B, C) values (:X * 10, :Y, 'sql')"));

  // What a generator reading field 0 of the row would see.
  TDatabaseDataWriter& writer = p.Writer();
  // The calls run in this order: item Prepare, writer PrepareItem, computer Prepare on the writer,
  // StartTransaction, Tick, ComputeRow. Teardown runs the reverse: Commit, UnprepareItem,
  // Unprepare.
  TRowComputer computer;
  sql.Prepare();
  writer.PrepareItem(sql);
  computer.Prepare(writer);
  writer.StartTransaction();
  sql.Tick();
  computer.ComputeRow();
  // Column 0 is X with its fixed 7, column 1 is Y copied from it; both are 64-bit integers.
  EXPECT_EQ(computer.GetColumnValue(0), TVariant(std::int64_t{7}));
  EXPECT_EQ(computer.GetColumnValue(1), TVariant(std::int64_t{7}));
  writer.Commit();
  writer.UnprepareItem(&sql);
  sql.Unprepare();
}

// A package's procedure is an item of its own, called through its package, and a routine whose
// output a column takes; a procedure of its own of the same name stays apart.
TEST(DatabaseWriter, APackagesProcedureIsCalledThroughItsPackage) {
  TDatabaseProject p({"create table T (A integer, S varchar(10))", "create table U (V integer)",
                      "create procedure ADD_T (A integer) as begin insert into T values (:A, 'own'); end",
                      "create package PK as begin procedure ADD_T (A integer, B integer); "
                      "procedure TWICE (X integer) returns (Y integer); end",
                      "create package body PK as begin "
                      "procedure ADD_T (A integer, B integer) as begin insert into T values (:A + :B, 'package'); end "
                      "procedure TWICE (X integer) returns (Y integer) as begin Y = 2 * X; end end"});
  // "PK.ADD_T" is found as an item separate from the standalone "ADD_T" below.
  auto& packaged = *p.Project.FindItem<TkorFillableStoredProcedure>("PK.ADD_T");
  packaged.Fill = true;
  packaged.Rows = 2;
  p.Increasing(packaged, "A");
  p.Field<TIntegerFillField>(packaged, "B").SetFillType(fltFixedValue);
  // B is fixed at 10 and A increases from 1, so the packaged calls store 11 and 12.
  p.Field<TIntegerFillField>(packaged, "B").FixedValue = 10;
  auto& own = *p.Project.FindItem<TkorFillableStoredProcedure>("ADD_T");
  own.Fill = true;
  own.Rows = 1;
  p.Field<TIntegerFillField>(own, "A").SetFillType(fltFixedValue);
  p.Field<TIntegerFillField>(own, "A").FixedValue = 5;
  TkorFillableRelation& u = p.Table("U");
  u.Rows = 1;
  auto& v = p.Field<TIntegerFillField>(u, "V");
  v.SetFillType(fltStoredRoutine);
  v.RoutineName = "PK.TWICE";
  v.RoutineResultParam = "Y";
  // X = 21 goes into PK.TWICE, whose Y of 42 becomes V.
  v.RoutineInputs = {"X=21"};

  p.Run();
  EXPECT_EQ(p.Database.Query("select A, S from T order by A"),
            (Rows{{"5", "own"}, {"11", "package"}, {"12", "package"}}))
      << p.LogText();
  EXPECT_EQ(p.Database.Query("select V from U"), (Rows{{"42"}})) << p.LogText();
}

TEST(DatabaseWriter, PrepareErrorsNameTheStepAndTheTarget) {
  TDatabaseProject p({"create table T (ID integer)",
                      "create procedure P (ID integer) as begin insert into T values (:ID); end"});
  TIBTestDatabase extra;
  extra.Execute({"create table OTHER (ID integer)"});
  TDatabaseDataWriter& writer = p.Writer();
  writer.FormatSettings = RunFormatSettings();
  writer.OnWriterMessage = [&](const std::string& text, std::uint8_t, const std::string&) {
    p.WriterMessages.push_back(text);
  };
  TkorFillableRelation& t = p.Table("T");
  p.Field<TIntegerFillField>(t, "ID").SetFillType(fltFixedValue);
  // Preparing T logs its parameter types: field ID maps to parameter P0 as ftInteger.
  writer.PrepareItem(t);
  EXPECT_NE(p.LogText().find("Reported parameter types:\r\nField: ID - type: ftInteger ... ParamIndex: 0/0 - name: P0 - "
                             "type: ftInteger - array-field-type: ftInteger"),
            std::string::npos)
      << p.LogText();
  writer.UnprepareItem(nullptr);

  auto& procedure = *p.Project.FindItem<TkorFillableStoredProcedure>("P");
  p.Field<TIntegerFillField>(procedure, "ID").SetFillType(fltFixedValue);
  auto command = std::make_unique<TkorFillableSQLCommand>(p.Project);
  command->Statement = "insert into NOPE values (:A)";
  command->SetParamCount(1);
  command->SetParam(0, {"A", dtInteger});
  TkorFillable& sql = p.Project.AddItem(std::move(command));

  TCustomDBRegistration registration = p.Registration(extra, "Extra");
  writer.AddTargetDatabase(registration);
  struct Case {
    TkorFillable* item;
    std::string prefix;
  };
  // T and P are missing on Extra, so their errors name Extra. NOPE is missing already on the
  // target, so that error carries no database suffix.
  const Case cases[] = {
      {&t, "Error during database command prepare for database \"Extra\": "},
      {&procedure, "Error during database command prepare for database \"Extra\": "},
      {&sql, "Error during database command prepare: "},
  };
  for (const Case& c : cases) {
    try {
      writer.PrepareItem(*c.item);
      // Reached only if PrepareItem did not throw.
      ADD_FAILURE() << c.item->Name;
    } catch (const Exception& e) {
      EXPECT_TRUE(StartsText(c.prefix, e.Message())) << e.Message();
    }
    writer.UnprepareItem(nullptr);
  }

  // A database that cannot be opened is left out of the run.
  TCustomDBRegistration nowhere = p.Registration(extra, "Nowhere");
  // This file does not exist, so the target cannot be opened and is not added; only Extra remains.
  nowhere.ConnectString = extra.Folder().File("missing.fdb");
  writer.AddTargetDatabase(nowhere);
  EXPECT_EQ(writer.ExtraTargets().size(), 1u);
  writer.ClearTargetDatabases();
  EXPECT_TRUE(writer.ExtraTargets().empty());
}

TEST(DatabaseWriter, OutlivesTheConnectionOfItsTarget) {
  TDatabaseProject p({"create table T (ID integer)"});
  TkorFillableRelation& t = p.Table("T");
  p.Field<TIntegerFillField>(t, "ID").SetFillType(fltFixedValue);
  TDatabaseDataWriter& writer = p.Writer();
  writer.PrepareItem(t);
  writer.StartTransaction();
  // Resetting the test's connection after prepare leaves the main target with a null connection;
  // StartTransaction must then throw Exception.
  p.Connection.reset();
  EXPECT_EQ(writer.MainTarget().Connection, nullptr);
  EXPECT_THROW(writer.StartTransaction(), Exception);
}

TEST(DatabaseWriter, ColumnsBasedOnABLOBColumnSeeTheFileOfTheirRow) {
  TempFolder folder;
  WriteFile(folder.File("a.bin"), "abc");
  WriteFile(folder.File("b.bin"), "bcdef");
  // The seed fixes which file, or null, each row draws.
  Rng().SetSeed(5);
  TDatabaseProject p({"create table T (ID integer, PHOTO blob sub_type binary, NAME varchar(100), BYTES integer)"});
  TkorFillableRelation& t = p.Table("T");
  t.Rows = 40;
  auto& id = p.Field<TIntegerFillField>(t, "ID");
  id.SetFillType(fltIncreasingValues);
  id.RandomFrom = 1;
  id.FixedValue = 1;
  auto& photo = p.Field<TBlobFillField>(t, "PHOTO");
  // Each row takes a file from the folder, or null in about 30 % of rows.
  photo.SetFillType(fltFilesFromFolder);
  photo.Folder = folder.Path().string();
  photo.IncludeNulls = true;
  photo.NullPercentage = 30;
  struct Attribute {
    const char* column;
    TBLOBAttribute attribute;
  };
  for (const Attribute& a : {Attribute{"NAME", baFileName}, Attribute{"BYTES", baFileSize}}) {
    auto& field = p.Field<TCustomFillField>(t, a.column);
    // NAME and BYTES take the file name and size of the file PHOTO got in the same row.
    field.SetFillType(fltBasedOnBinaryColumn);
    field.BasedOnColumn = "PHOTO";
    field.BLOBAttribute = a.attribute;
  }
  p.Run();
  EXPECT_EQ(p.Database.Query("select count(*) from T"), (Rows{{"40"}})) << p.LogText();
  // Each row must either be null in all three columns or agree with exactly one file. PHOTO =
  // 'abc' compares the blob with text.
  EXPECT_EQ(p.Database.Query("select count(*) from T where not (PHOTO is null and NAME is null and BYTES is null "
                    "or NAME = 'a.bin' and BYTES = 3 and PHOTO = 'abc' or NAME = 'b.bin' and BYTES = 5 and PHOTO = 'bcdef')"),
            (Rows{{"0"}}));
  Rows kinds = p.Database.Query("select count(distinct coalesce(NAME, '-')) from T");
  // Three kinds: a.bin, b.bin and "-" for nulls, so all three cases occur among the 40 rows.
  EXPECT_EQ(kinds, (Rows{{"3"}}));
}

}  // namespace
}  // namespace kor::test
