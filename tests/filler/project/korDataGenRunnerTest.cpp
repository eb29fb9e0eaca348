/*
 * Checks the data generation runner end to end against a recording writer from the test fixture.
 * Each test builds a project of items, starts the runner on its worker, waits for it, and compares
 * the log entries, status callbacks, writer calls, commit points and written rows with the
 * expected sequence. The cases cover the order of prepare, events, transactions and emptying
 * tables, aborts by the user or after errors, rows that fail, rows computed ahead on another
 * thread, the run's own forked random context and failures that reach the waiting thread.
 */
#include "filler/project/korDataGenRunner.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "foundation/korRandom.h"
#include "korSpineTestSupport.h"

namespace kor::test {
namespace {

// A log entry without its timestamp, so whole logs can be compared with ==.
struct Logged {
  std::uint8_t kind;
  std::string text;
  std::string detail;
  bool operator==(const Logged&) const = default;
};

// Lets gtest print an entry when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Logged& entry) {
  return out << int(entry.kind) << " \"" << entry.text << "\" [" << entry.detail << "]";
}

// Targets CSV files by default. Run records the listeners' calls in the fields below and can
// request an abort at a chosen progress report or row.
class RunnerTest : public ::testing::Test, public TProjectFixture {
protected:
  RunnerTest() { Project.SetDataTarget(tgtCSVFiles); }

  // A selected statement whose first parameter counts up from 1.
  TkorFillableSQLCommand& Item(const std::string& name, std::int64_t rows) {
    auto& item = AddCommand(name, {{"ID", dtInteger}, {"NOTE", dtText}});
    Field(item, 0).SetFillType(fltIncreasingValues);
    item.Fill = true;
    item.Rows = rows;
    return item;
  }

  // Runs to the end on the worker and collects what the listener heard.
  std::vector<Logged> Run() {
    TDataGeneratorRunner runner(Project);
    // Each status becomes its code as a number, then the item name if there is one; a run's first
    // status is "7" and its last is "6".
    runner.OnStatus = [&](TkorFillable* item, std::uint8_t code) {
      Statuses.push_back(std::to_string(code) + (item ? " " + item->Name : ""));
      // AbortAtProgress counts progress reports down, and the abort is requested when it reaches
      // zero; a value of 0 leaves the check off, since the && stops before the decrement.
      if (code == rsProgress && AbortAtProgress && --AbortAtProgress == 0) runner.AbortRequested = true;
    };
    runner.OnError = [&](TkorFillable* item, const std::string& text) {
      Errors.push_back((item ? item->Name + ": " : std::string()) + text);
    };
    runner.OnAbort = [&] { Statuses.push_back("abort"); };
    runner.OnItemStarting = [&](TkorFillable& item) { Statuses.push_back("starting " + item.Name); };
    runner.OnItemFinished = [&](TkorFillable& item) { Statuses.push_back("finished " + item.Name); };
    // The writer calls BeforeRow with the number of each row; the hook is installed only when an
    // abort row is set.
    if (AbortOnRow)
      Writer().BeforeRow = [&, row = AbortOnRow](std::size_t n) {
        if (n == row) runner.AbortRequested = true;
      };
    runner.Start();
    runner.WaitFor();
    EXPECT_FALSE(runner.IsRunning());
    // Copied after WaitFor, so the counters are final.
    LastRowsInserted = runner.RowsInserted;
    LastRowsAttempted = runner.RowsAttempted;
    std::vector<Logged> log;
    for (const TDataGenMessage& m : runner.LogEntries()) {
      EXPECT_GT(m.Timestamp, 0);
      log.push_back({m.Kind, m.Text, m.Detail});
    }
    return log;
  }

  // Keeps only the texts, for tests that check order but not kind or detail.
  static std::vector<std::string> Texts(const std::vector<Logged>& log) {
    std::vector<std::string> texts;
    for (const Logged& entry : log) texts.push_back(entry.text);
    return texts;
  }

  std::vector<std::string> Statuses;
  std::vector<std::string> Errors;
  int AbortAtProgress = 0;
  std::size_t AbortOnRow = 0;
  std::int64_t LastRowsInserted = 0;
  std::int64_t LastRowsAttempted = 0;
};

// The speed depends on timing, so only the shape of the summary is checked.
const std::regex SummaryPattern(
    R"(Unpreparing for item "[A-Z_]+", \d+ of \d+ rows inserted at a speed of \d+ rows/minute\.)");

// With no item selected, the writer still receives one UnprepareItem nil and Finish, but no
// PrepareItem.
TEST_F(RunnerTest, NothingSelected) {
  Item("A", 5).Fill = false;
  EXPECT_EQ(Texts(Run()), (std::vector<std::string>{"Data generation started.", "Data generation ended."}));
  EXPECT_EQ(Statuses, (std::vector<std::string>{"7", "6"}));
  EXPECT_EQ(Writer().Calls, (std::vector<std::string>{"UnprepareItem nil", "Finish"}));
}

TEST_F(RunnerTest, OneItemFromStartToEnd) {
  auto& item = Item("ORDERS", 3);
  item.EventBefore = "delete from X";
  item.EventAfter = "update X";
  Writer().RecordRows = true;
  std::vector<Logged> log = Run();

  // Six fixed entries, then the summary and the end.
  ASSERT_EQ(log.size(), 8u);
  const std::vector<Logged> expected = {
      {2, "Data generation started.", ""},
      {2, "Preparing for item \"ORDERS\".", "ORDERS"},
      {2, "Preparing item \"ORDERS\" in the data writer.", "ORDERS"},
      {2, "Starting insertion for item \"ORDERS\".", "ORDERS"},
      {2, "Execute \"before\" event.", ""},
      {2, "Execute \"after\" event.", ""},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(log[i], expected[i]);
  EXPECT_TRUE(std::regex_match(log[6].text, SummaryPattern)) << log[6].text;
  // The first 50 characters pin the "3 of 3" counts that the regex leaves open.
  EXPECT_EQ(log[6].text.substr(0, 50), "Unpreparing for item \"ORDERS\", 3 of 3 rows inserte");
  EXPECT_EQ(log[6].detail, "ORDERS");
  EXPECT_EQ(log[7], (Logged{2, "Data generation ended.", ""}));

  // The before event (0), the rows and the after event (1) each run in a transaction of their own,
  // all between PrepareItem and UnprepareItem.
  EXPECT_EQ(Writer().Calls, (std::vector<std::string>{
                                "UnprepareItem nil", "PrepareItem ORDERS", "StartTransaction", "ExecuteEvent ORDERS 0",
                                "Commit", "StartTransaction", "WriteRow", "WriteRow", "WriteRow", "Commit",
                                "StartTransaction", "ExecuteEvent ORDERS 1", "Commit", "UnprepareItem ORDERS",
                                "UnprepareItem nil", "Finish"}));
  EXPECT_EQ(Statuses, (std::vector<std::string>{"7", "3 ORDERS", "starting ORDERS", "finished ORDERS", "6"}));
  EXPECT_EQ(Writer().WrittenRows.size(), 3u);
  // Increasing values start at 1, so the third row holds 3.
  EXPECT_EQ(Writer().WrittenRows[2][0], TVariant(std::int64_t{3}));
  EXPECT_TRUE(Errors.empty());
}

// RowsPerTransaction sets where commits fall: 0 gives one commit at the end, and 1000 with 2500
// rows commits at 1000, 2000 and 2500.
TEST_F(RunnerTest, CommitCadence) {
  struct Case {
    std::int64_t perTransaction;
    std::int64_t rows;
    std::vector<std::size_t> commits;
  };
  const Case cases[] = {
      {0, 25, {25}},
      {1000, 2500, {1000, 2000, 2500}},
      {10, 20, {10, 20}},  // no commit right before the end: the final one covers it
  };
  for (const Case& c : cases) {
    // A fresh fixture for each case, so commit points do not carry over between cases.
    TProjectFixture fixture;
    fixture.Project.SetDataTarget(tgtCSVFiles);
    auto& item = fixture.AddCommand("T", {{"ID", dtInteger}});
    fixture.Field(item, 0).SetFillType(fltIncreasingValues);
    item.Fill = true;
    item.Rows = c.rows;
    item.RowsPerTransaction = c.perTransaction;
    TDataGeneratorRunner runner(fixture.Project);
    runner.Start();
    runner.WaitFor();
    EXPECT_EQ(fixture.Writer().CommitPoints, c.commits) << c.perTransaction << " per transaction";
  }
}

// Three customers with two rows each give six rows, in master order. Iterations reaches 7 because
// one more iteration finds the master rows ended and writes nothing, and that iteration is not
// counted as attempted.
TEST_F(RunnerTest, RowsPerMasterRowSkipTheRowThatEndsTheMaster) {
  ExecuteOnDatabase({"recreate table CUSTOMER (ID integer)", "insert into CUSTOMER values (7)",
                     "insert into CUSTOMER values (8)", "insert into CUSTOMER values (9)"});
  int attachments = DatabaseAttachments();
  auto& item = Item("ORDERS", 2);
  item.RowsTo = 2;
  item.SetFillMode(fmForEachMaster);
  item.MasterObject = "CUSTOMER";
  item.MasterObjectType = motRelation;
  Field(item, 1).SetFillType(fltValueFromMaster);
  Field(item, 1).RefColumn = "ID";

  TDataGeneratorRunner runner(Project);
  runner.Start();
  runner.WaitFor();
  EXPECT_EQ(runner.RowsInserted, 6);
  EXPECT_EQ(runner.RowsAttempted, 6);
  EXPECT_EQ(runner.Iterations, 7);
  std::vector<TVariant> masters;
  for (const auto& row : Writer().WrittenRows) masters.push_back(row[1]);
  EXPECT_EQ(masters, (std::vector<TVariant>{std::int64_t{7}, std::int64_t{7}, std::int64_t{8}, std::int64_t{8},
                                            std::int64_t{9}, std::int64_t{9}}));
  for (const TDataGenMessage& m : runner.LogEntries()) EXPECT_NE(m.Kind, mkError) << m.Text;
  // Reading the master rows leaves no extra attachment open on the database.
  EXPECT_EQ(DatabaseAttachments(), attachments);
}

// 25 iterations give two progress reports, at the tenth and the twentieth.
TEST_F(RunnerTest, ProgressEveryTenIterations) {
  Item("A", 25);
  Run();
  EXPECT_EQ(std::count(Statuses.begin(), Statuses.end(), "0 A"), 2);
}

// The abort is asked for before row 13 but noticed only at row 20, so 20 rows are written and
// committed. Item B never reaches status 3, and the run ends with status "6".
TEST_F(RunnerTest, UserAbortIsNoticedAtTheNextTenthRow) {
  Item("A", 100);
  Item("B", 5);
  AbortOnRow = 13;
  std::vector<Logged> log = Run();

  EXPECT_EQ(Writer().WrittenRows.size(), 20u);
  EXPECT_EQ(Writer().CommitPoints.back(), 20u);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[log.size() - 2], (Logged{0, "Attempting to abort the process.", ""}));
  EXPECT_EQ(log.back(), (Logged{0, "Process aborted.", ""}));
  EXPECT_EQ(Statuses.back(), "6");
  EXPECT_NE(std::find(Statuses.begin(), Statuses.end(), "abort"), Statuses.end());
  EXPECT_EQ(std::find(Statuses.begin(), Statuses.end(), "3 B"), Statuses.end());
  std::vector<std::string> calls = Writer().Calls;
  EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
            (std::vector<std::string>{"Commit", "UnprepareItem nil", "Commit"}));
}

// The abort comes at the third progress report, so 30 rows are written and committed.
TEST_F(RunnerTest, AbortRequestedFromTheProgressReport) {
  Item("A", 100);
  AbortAtProgress = 3;
  Run();
  EXPECT_EQ(Writer().WrittenRows.size(), 30u);
  EXPECT_EQ(Writer().CommitPoints.back(), 30u);
}

// A list of three values cannot fill five rows: the fourth draw fails, three rows are committed,
// the run aborts with three messages, and NEXT never starts.
TEST_F(RunnerTest, ExhaustedListEndsTheRunWithThreeMessages) {
  auto& item = Item("LIST", 5);
  Field(item, 1).SetFillType(fltValuesFromList);
  Field(item, 1).List = {std::string("a"), std::string("b"), std::string("c")};
  Item("NEXT", 5);
  std::vector<Logged> log = Run();

  ASSERT_GE(log.size(), 3u);
  const std::vector<Logged> tail(log.end() - 3, log.end());
  EXPECT_EQ(tail, (std::vector<Logged>{
                      {1, "Error while getting values for item \"LIST\", list exhausted. Please check your project "
                          "settings.", ""},
                      {0, "Attempting to abort the process because of a critical error.", ""},
                      {0, "Process aborted.", ""}}));
  EXPECT_EQ(Errors, (std::vector<std::string>{"LIST: No more values available, list exhausted."}));
  EXPECT_EQ(Writer().WrittenRows.size(), 3u);
  EXPECT_EQ(Writer().CommitPoints.back(), 3u);
  EXPECT_EQ(std::find(Statuses.begin(), Statuses.end(), "3 NEXT"), Statuses.end());
}

// For case {3, 4}, row 3 throws, so 4 of 5 rows are inserted while all 5 count as attempted; the
// spaces and line break around the message are trimmed before it is reported and logged.
TEST_F(RunnerTest, FailingRowsAreCountedAsAttemptedNotInserted) {
  struct Case {
    std::size_t failingRow;  // 0: every row fails
    std::int64_t inserted;
  };
  const Case cases[] = {{3, 4}, {0, 0}};
  for (const Case& c : cases) {
    TProjectFixture fixture;
    fixture.Project.SetDataTarget(tgtCSVFiles);
    auto& item = fixture.AddCommand("T", {{"ID", dtInteger}});
    fixture.Field(item, 0).SetFillType(fltIncreasingValues);
    item.Fill = true;
    item.Rows = 5;
    fixture.Writer().BeforeRow = [&](std::size_t n) {
      // Runs on the worker during WaitFor, while c is still alive.
      if (c.failingRow == 0 || n == c.failingRow) throw Exception(" row refused \r\n");
    };
    TDataGeneratorRunner runner(fixture.Project);
    std::vector<std::string> errors;
    runner.OnError = [&](TkorFillable*, const std::string& text) { errors.push_back(text); };
    runner.Start();
    runner.WaitFor();

    EXPECT_EQ(runner.RowsInserted, c.inserted);
    EXPECT_EQ(runner.RowsAttempted, 5);
    std::size_t failures = static_cast<std::size_t>(5 - c.inserted);
    EXPECT_EQ(errors, std::vector<std::string>(failures, "row refused"));
    int logged = 0;
    std::string summary;
    for (const TDataGenMessage& m : runner.LogEntries()) {
      if (m.Text == "Error while inserting: row refused" && m.Kind == 1 && m.Detail == "T") ++logged;
      if (m.Text.starts_with("Unpreparing")) summary = m.Text;
    }
    EXPECT_EQ(logged, static_cast<int>(failures));
    EXPECT_TRUE(summary.starts_with("Unpreparing for item \"T\", " + std::to_string(c.inserted) + " of 5 rows"))
        << summary;
  }
}

// The same project is run with rows computed one by one and with rows computed ahead. Rows,
// errors, attempted count and the next random draw must be equal, and only the second run computes
// on a thread other than the writer's.
TEST(RunnerRowsAhead, RowsComputedAheadAreTheRowsComputedOneByOne) {
  struct Outcome {
    std::vector<std::vector<TVariant>> rows;
    std::vector<std::string> errors;
    std::int64_t attempted = 0;
    // The value drawn next from the run's context, which shows where its random sequence stands
    // once the run ends.
    std::uint32_t nextDraw = 0;
    bool otherThread = false;
  };
  auto run = [](bool ahead) {
    TProjectFixture fixture;
    fixture.Project.SetDataTarget(tgtCSVFiles);
    // Random values with random NULLs, a column that reads another, a value that fails on its
    // seventh draw and values of every kind (texts short and long); then a second item that
    // goes on with the same random sequence.
    auto& first = fixture.AddCommand(
        "FIRST", {{"ID", dtInteger}, {"R", dtInteger}, {"PLUS", dtInteger}, {"MIXED", dtText}});
    fixture.Field(first, 0).SetFillType(fltIncreasingValues);
    fixture.Field(first, 1).SetFillType(fltRandomValues);
    fixture.Field(first, 1).IncludeNulls = true;
    fixture.Field(first, 1).NullPercentage = 30;
    // The seventh draw of this column fails, which gives one error and one row less.
    fixture.Field(first, 1).FailAtDraw = 7;
    fixture.Field(first, 2).SetFillType(fltBasedOnColumn);
    fixture.Field(first, 2).BasedOnColumn = "ID";
    fixture.Field(first, 3).SetFillType(fltValuesFromList);
    for (int i = 0; i < 700; ++i) {
      // Six kinds in turn: a text whose length is i % 40, a double, a date-time, a boolean, a null
      // and a negative integer.
      const TVariant kinds[] = {std::string(static_cast<std::size_t>(i % 40), static_cast<char>('a' + i % 26)),
                                i + 0.25, TVarDateTime{40000 + i / 8.0}, i % 3 == 0, TVariant(),
                                std::int64_t{-i}};
      fixture.Field(first, 3).List.push_back(kinds[i % std::size(kinds)]);
    }
    first.Fill = true;
    first.Rows = 700;  // several batches
    auto& second = fixture.AddCommand("SECOND", {{"R", dtInteger}});
    fixture.Field(second, 0).SetFillType(fltRandomValues);
    second.Fill = true;
    second.Rows = 30;
    fixture.Writer().ComputeAhead = ahead;

    // Both runs fork their context from this same seed.
    Rng().SetSeed(5);
    TDataGeneratorRunner runner(fixture.Project);
    Outcome outcome;
    runner.OnError = [&](TkorFillable* item, const std::string& text) { outcome.errors.push_back(item->Name + text); };
    runner.Start();
    runner.WaitFor();
    outcome.rows = fixture.Writer().WrittenRows;
    outcome.attempted = runner.RowsAttempted;
    // A copy of the run's random state, so the probe draw does not move the runner's own
    // generator.
    outcome.nextDraw = TRandomGenerator(runner.Context().Random).Random(1u << 31);
    outcome.otherThread = fixture.Writer().ComputeThread != fixture.Writer().WriteThread;
    return outcome;
  };

  Outcome serial = run(false);
  Outcome ahead = run(true);
  EXPECT_FALSE(serial.otherThread);
  EXPECT_TRUE(ahead.otherThread);
  // 700 + 30 rows, less the one row lost to the failing draw, gives 729.
  EXPECT_EQ(serial.rows.size(), 729u);
  EXPECT_EQ(ahead.rows, serial.rows);
  EXPECT_EQ(ahead.errors, (std::vector<std::string>{"FIRSTvalue failed"}));
  EXPECT_EQ(ahead.errors, serial.errors);
  EXPECT_EQ(ahead.attempted, serial.attempted);
  EXPECT_EQ(ahead.nextDraw, serial.nextDraw);
}

// A preview or a second run drawing on another thread must not shift a run's values: the run
// draws from its own fork of the starting thread's sequence, GUIDs and "now".
TEST(RunnerContext, ARunDrawsFromItsOwnContext) {
  // Another thread draws from the starting thread's generator while the run works, and "now"
  // changes after Start; neither may change the rows, and the run keeps the "now" it had at Start.
  auto run = [](bool othersDraw) {
    TProjectFixture fixture;
    fixture.Project.SetDataTarget(tgtCSVFiles);
    auto& item = fixture.AddCommand("T", {{"R", dtInteger}});
    fixture.Field(item, 0).SetFillType(fltRandomValues);
    item.Fill = true;
    item.Rows = 3000;
    Rng().SetSeed(11);
    TDateTime fixed = EncodeDateTime(2020, 2, 29, 12, 0, 0, 0);
    SetFixedNow(&fixed);
    TDataGeneratorRunner runner(fixture.Project);
    runner.Start();
    TDateTime later = fixed + 1;
    SetFixedNow(&later);
    while (othersDraw && runner.IsRunning()) Rng().Random(100);
    runner.WaitFor();
    SetFixedNow(nullptr);
    EXPECT_EQ(*runner.Context().FixedNow, fixed);
    return fixture.Writer().WrittenRows;
  };
  std::vector<std::vector<TVariant>> quiet = run(false);
  EXPECT_EQ(quiet.size(), 3000u);
  EXPECT_EQ(run(true), quiet);

  // The starting thread's own sequence moves on, so the next run does not repeat this one.
  Rng().SetSeed(11);
  TGenerationContext first = ForkGenerationContext();
  TGenerationContext second = ForkGenerationContext();
  // The first fork keeps the starting seed, 11.
  EXPECT_EQ(first.Random.Seed(), 11u);
  // Not the same sequence a draw later: a second run would draw the first run's keys again.
  std::set<std::uint32_t> drawn;
  for (int i = 0; i < 100000; ++i) drawn.insert(first.Random.Next());
  int repeated = 0;
  for (int i = 0; i < 100000; ++i) repeated += drawn.count(second.Random.Next()) ? 1 : 0;
  // None of 100000 draws from the second fork falls among the first fork's 100000 draws.
  EXPECT_EQ(repeated, 0);
}

// An item with no fields to fill fails in prepare and ends the whole run: NEXT is never prepared,
// and "Data generation ended." is not logged.
TEST_F(RunnerTest, FailedPrepareEndsTheRun) {
  AddCommand("EMPTY", {{"A", dtText}}).Fill = true;
  Item("NEXT", 1);
  std::vector<Logged> log = Run();
  EXPECT_EQ(log, (std::vector<Logged>{
                     {2, "Data generation started.", ""},
                     {2, "Preparing for item \"EMPTY\".", "EMPTY"},
                     {1, "Prepare failed for item \"EMPTY\".", "EMPTY"},
                     {1, "Error before inserting: Item \"EMPTY\" has to have fields to fill - cannot continue.", ""},
                 }));
  EXPECT_EQ(Errors, (std::vector<std::string>{
                        "EMPTY: Prepare failed for item \"EMPTY\".",
                        "Item \"EMPTY\" has to have fields to fill - cannot continue."}));
  EXPECT_EQ(Statuses.back(), "6");
}

// The writer rejects PROC for its item type and FIELD for a fill type; each is logged and skipped,
// and OK still writes its two rows.
TEST_F(RunnerTest, ItemsTheWriterCannotTakeAreSkipped) {
  Item("PROC", 2);
  Item("FIELD", 2);
  Item("OK", 2);
  Writer().OnPrepareItem = [](TkorFillable& item) {
    if (item.Name == "PROC") throw EKORProjectTypeNotSupported("Stored Procedure");
    if (item.Name == "FIELD") throw EKORFillTypeNotSupported("Increasing values", "ID");
  };
  std::vector<std::string> texts = Texts(Run());
  const std::vector<std::string> expected = {
      "Data generation started.",
      "Preparing for item \"PROC\".",
      "Preparing item \"PROC\" in the data writer.",
      "Prepare failed for item \"PROC\" in the data writer.",
      "Item type \"Stored Procedure\" not supported for this data-target, item will be skipped.",
      "Preparing for item \"FIELD\".",
      "Preparing item \"FIELD\" in the data writer.",
      "Prepare failed for item \"FIELD\" in the data writer.",
      "Fill type \"Increasing values\" for column/parameter \"ID\" not supported for this data-target, item will be "
      "skipped.",
      "Preparing for item \"OK\".",
  };
  ASSERT_GT(texts.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(expected.size())),
            expected);
  EXPECT_EQ(texts.back(), "Data generation ended.");
  EXPECT_EQ(Writer().WrittenRows.size(), 2u);
}

// A database target with reverse order empties B and then A before any item is prepared; an SQL
// script empties each table right after its PrepareItem; CSV files empty nothing. The unselected
// item is never emptied, and the reverse message is logged only for targets up to tgtSQLScript.
TEST_F(RunnerTest, EmptyingTables) {
  struct Case {
    std::uint8_t target;
    bool reverse;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {tgtDatabase, true,
       {"EmptyTargetTable B", "EmptyTargetTable A", "UnprepareItem nil", "PrepareItem A", "StartTransaction",
        "Commit", "UnprepareItem A", "UnprepareItem nil", "PrepareItem B", "StartTransaction", "Commit",
        "UnprepareItem B", "UnprepareItem nil", "Finish"}},
      {tgtSQLScript, false,
       {"UnprepareItem nil", "PrepareItem A", "EmptyTargetTable A", "StartTransaction", "Commit", "UnprepareItem A",
        "UnprepareItem nil", "PrepareItem B", "EmptyTargetTable B", "StartTransaction", "Commit", "UnprepareItem B",
        "UnprepareItem nil", "Finish"}},
      {tgtCSVFiles, true,
       {"UnprepareItem nil", "PrepareItem A", "StartTransaction", "Commit", "UnprepareItem A", "UnprepareItem nil",
        "PrepareItem B", "StartTransaction", "Commit", "UnprepareItem B", "UnprepareItem nil", "Finish"}},
  };
  for (const Case& c : cases) {
    TProjectFixture fixture;
    fixture.Project.SetDataTarget(c.target);
    fixture.Project.Options.SetBoolean(DB_EMPTY_TABLES_REVERSE_ORDER, c.reverse);
    for (const char* name : {"A", "NOT_SELECTED", "B"}) {
      auto& item = fixture.AddCommand(name, {{"ID", dtInteger}});
      fixture.Field(item, 0).SetFillType(fltIncreasingValues);
      // Zero rows, so each item only opens and commits an empty transaction.
      item.Rows = 0;
      item.Fill = std::string(name) != "NOT_SELECTED";
      item.ClearTable = "T_" + std::string(name);
    }
    TDataGeneratorRunner runner(fixture.Project);
    runner.Start();
    runner.WaitFor();
    EXPECT_EQ(fixture.Writer().Calls, c.calls) << int(c.target);
    bool loggedReverse = false;
    for (const TDataGenMessage& m : runner.LogEntries())
      if (m.Text == "Emptying tables in reverse order.") loggedReverse = true;
    EXPECT_EQ(loggedReverse, c.reverse && c.target <= tgtSQLScript);
  }
}

// With the option left as the fixture sets it, an SQL script target logs emptying in reverse order
// before and after the emptying, and status 4 comes before the item's status 3.
TEST_F(RunnerTest, ReverseEmptyingIsLoggedAroundIt) {
  Project.SetDataTarget(tgtSQLScript);
  auto& item = Item("A", 1);
  item.ClearTable = "A";
  std::vector<std::string> texts = Texts(Run());
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_TRUE(std::regex_match(texts[6], SummaryPattern)) << texts[6];
  texts[6] = "(summary)";
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Data generation started.",
                       "Emptying tables in reverse order.",
                       "Emptying tables finished.",
                       "Preparing for item \"A\".",
                       "Preparing item \"A\" in the data writer.",
                       "Starting insertion for item \"A\".",
                       "(summary)",
                       "Data generation ended.",
                   }));
  EXPECT_EQ(Statuses, (std::vector<std::string>{"7", "4 A", "3 A", "starting A", "finished A", "6"}));
}

// A lookup's load message reaches OnMessage while the run is still going.
TEST_F(RunnerTest, LookupsReportWhileTheyLoad) {
  auto& item = Item("A", 1);
  item.AddLookup(std::make_unique<TTestLookup>(&item, "CITIES", NumberedRows(3)));
  std::vector<std::string> messages;
  TDataGeneratorRunner runner(Project);
  runner.OnMessage = [&](const std::string& text) { messages.push_back(text); };
  runner.Start();
  runner.WaitFor();
  EXPECT_EQ(messages, (std::vector<std::string>{"loaded CITIES"}));
}

// A writer message of kind 1 is logged and passed to OnError with the item name; kind 2 is only
// logged. The item's row is still generated.
TEST_F(RunnerTest, WriterErrorsReachTheListener) {
  auto& item = Item("A", 1);
  Writer().OnPrepareItem = [this](TkorFillable& prepared) {
    Writer().DoMessage("target 2 failed to commit", 1, prepared.Name);
    Writer().DoMessage("opened file", 2, "");
  };
  std::vector<Logged> log = Run();
  EXPECT_NE(std::find(log.begin(), log.end(), Logged{1, "target 2 failed to commit", "A"}), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), Logged{2, "opened file", ""}), log.end());
  EXPECT_EQ(Errors, (std::vector<std::string>{"A: target 2 failed to commit"}));
  EXPECT_EQ(item.RowsGenerated, 1);
}

// What escapes the run's own error handling on the worker (here a listener running out of
// memory at the start or the end of the run) reaches the thread that waits for the run.
TEST(RunnerFailure, AFailureOnTheWorkerReachesTheThreadThatWaits) {
  // A bad_alloc thrown from OnStatus at the start or the end of the run is rethrown by the first
  // WaitFor only, and the runner can then be started again and writes all 20 rows.
  for (std::uint8_t failing : {rsRunStarted, rsRunEnded}) {
    TProjectFixture fixture;
    fixture.Project.SetDataTarget(tgtCSVFiles);
    auto& item = fixture.AddCommand("A", {{"ID", dtInteger}});
    fixture.Field(item, 0).SetFillType(fltIncreasingValues);
    item.Fill = true;
    item.Rows = 20;
    TDataGeneratorRunner runner(fixture.Project);
    runner.OnStatus = [&](TkorFillable*, std::uint8_t code) {
      if (code == failing) throw std::bad_alloc();
    };
    runner.Start();
    EXPECT_THROW(runner.WaitFor(), std::bad_alloc) << int(failing);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_NO_THROW(runner.WaitFor()) << "handed over once";
    // The run can be started again.
    runner.OnStatus = nullptr;
    runner.Start();
    EXPECT_NO_THROW(runner.WaitFor());
    EXPECT_EQ(runner.RowsInserted, 20);
  }
}

TEST_F(RunnerTest, RunFormatsAreHandedToTheWriter) {
  Item("A", 1);
  Run();
  const TFormatSettings& formats = Writer().FormatSettings;
  EXPECT_EQ(formats.ShortDateFormat, "yyyy/mm/dd");
  EXPECT_EQ(formats.ShortTimeFormat, "hh:nn:ss.zzz");
  EXPECT_EQ(formats.DateSeparator, '/');
  EXPECT_EQ(formats.TimeAMString, "");
  EXPECT_EQ(formats.LongTimeFormat, DefaultFormatSettings().LongTimeFormat);
  // Each field generator points at the writer's own format settings, not at a copy.
  EXPECT_EQ(Field(Project.Item(0), 0).GetGenerator()->FormatSettings, &formats);
}

}  // namespace
}  // namespace kor::test
