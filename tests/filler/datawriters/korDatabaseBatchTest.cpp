// Rows in batches, rows stored by the driver's own request, rows queued by the client and rows
// one statement each give the same run: the same rows in the target and the extra database,
// the same counts, and the same failure messages in the same order, for rows refused by a
// CHECK constraint, by a unique key, and by the extra database alone; on the embedded engine
// with batches of EXECUTE BLOCK forced, on the embedded engine where the writer chooses
// (batches stored by the driver's own request), and on a server (batches of EXECUTE BLOCK).
// Run again on a Firebird 5 client, where the writer chooses the client's queue of rows.

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/korRandom.h"
#include "korDatabaseWriterTestSupport.h"
#include "korFirebirdTestServer.h"

namespace kor::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The extra database also refuses every QTY of 3.
const char* const TableDDL = "create table B (ID integer not null primary key, CODE integer not null unique, "
                             "QTY integer check (QTY > 0), AMT numeric(4, 2), NAME varchar(12), TB blob sub_type text, "
                             "BB blob sub_type binary)";

// How the rows go: one statement each, in batches on the embedded engine, the writer's choice
// on the embedded engine, or to a server.
enum TBatchWay { bwSingle, bwBatches, bwEmbedded, bwServer };

struct TBatchProject : TDatabaseProject {
  TBatchProject(TBatchWay way, const TFirebirdTestServer* server)
      : TDatabaseProject({TableDDL}, server ? server->ConnectPrefix() : "", server ? server->Password() : "masterkey") {
    Extra.Execute({TableDDL, "alter table B add constraint NOT_THREE check (QTY <> 3)"});
    WriteFile(Files.File("photo.bin"), std::string("\x00\x01\xFF\x7F", 4));
    if (way == bwSingle || way == bwBatches) Writer().RowBatching = way == bwBatches ? rbAlways : rbNever;
    Writer().ClearTargetDatabases();
    Writer().AddTargetDatabase(ExtraRegistration);

    TkorFillableRelation& b = Table("B");
    // Not a multiple of the batch: the last rows of each transaction and of the item go on
    // their own.
    b.Rows = 1000;
    b.RowsPerTransaction = 300;
    auto& id = Field<TIntegerFillField>(b, "ID");
    id.SetFillType(fltIncreasingValues);
    id.RandomFrom = 1;
    id.FixedValue = 1;
    // Random codes from a narrow range collide now and then.
    auto& code = Field<TIntegerFillField>(b, "CODE");
    code.SetFillType(fltRandomValues);
    code.RandomFrom = 1;
    code.RandomTo = 6000;
    // Every seventh row breaks the CHECK constraint.
    auto& qty = Field<TIntegerFillField>(b, "QTY");
    qty.SetFillType(fltValuesFromList);
    qty.ItemGetMode = igmSequential;
    qty.ItemWrap = true;
    qty.Values = {"1", "2", "3", "4", "5", "6", "0"};
    // One amount in twenty-one does not fit its column: a server refuses the whole batch of the
    // client's queue for it, whose rows then go one by one.
    auto& amount = Field<TFloatFillField>(b, "AMT");
    amount.SetFillType(fltValuesFromList);
    amount.ItemGetMode = igmSequential;
    amount.ItemWrap = true;
    amount.Values = {"0.5", "1.5", "2.5", "3.5", "4.5", "5.5", "6.5", "7.5", "8.5", "9.5",
                     "10.5", "11.5", "12.5", "13.5", "14.5", "15.5", "16.5", "17.5", "18.5", "19.5", "1000"};
    auto& name = Field<TTextFillField>(b, "NAME");
    name.SetFillType(fltRandomValues);
    name.StringFillType = sftRandom;
    name.LengthFrom = 1;
    name.LengthTo = 12;
    name.IncludeNulls = true;
    name.NullPercentage = 20;
    auto& tb = Field<TTextBLOBFillField>(b, "TB");
    tb.SetFillType(fltFixedValue);
    tb.FixedText = "line 1\r\nline \xE2\x82\xAC";
    tb.IncludeNulls = true;
    tb.NullPercentage = 30;
    auto& bb = Field<TBlobFillField>(b, "BB");
    bb.SetFillType(fltFixedValue);
    bb.FileName = Files.File("photo.bin");
    bb.IncludeNulls = true;
    bb.NullPercentage = 30;
  }

  TempFolder Files;
  TIBTestDatabase Extra;
  TCustomDBRegistration ExtraRegistration = Registration(Extra, "Extra");
};

// What a run leaves: the rows of both databases, the summary line and the error messages.
struct TOutcome {
  Rows Target, Extra;
  std::vector<std::string> Summary, Errors;
  int BatchRows = 0;
  // The main target's rows went through the driver's store request.
  bool Stored = false;
  bool Queued = false;
};

// The writer chooses the client's queue where the client has one.
bool ClientQueues() {
  return ProcessFirebird().ClientLibrary != Firebird3().ClientLibrary;
}

// abortAt: the user asks the run to stop at that many rows (a progress report comes every
// ten), in the middle of a batch.
TOutcome RunWith(TBatchWay way, const TFirebirdTestServer* server = nullptr, std::int64_t abortAt = 0) {
  Rng().SetSeed(77);
  TBatchProject p(way, server);
  TDataGeneratorRunner runner(p.Project);
  bool stored = false;
  runner.OnStatus = [&](TkorFillable*, std::uint8_t code) {
    if (code != rsProgress) return;
    const auto& target = p.Writer().MainTarget();
    const auto* command = target.BatchCommand ? target.BatchCommand.get() : dynamic_cast<TZPL_Statement*>(target.Command.get());
    stored = stored || (command && command->StoresDirectly());
    if (abortAt > 0 && runner.Iterations >= abortAt) runner.AbortRequested = true;
  };
  runner.Start();
  runner.WaitFor();
  p.Log = runner.LogEntries();
  TOutcome outcome;
  const char* sql = "select ID, CODE, QTY, AMT, NAME, TB, BB from B order by ID";
  outcome.Target = p.Database.Query(sql);
  outcome.Extra = p.Extra.Query(sql);
  // Without the speed.
  for (std::string line : p.Messages(mkMessage, "Unpreparing for item"))
    outcome.Summary.push_back(line.substr(0, line.find(" at a speed")));
  outcome.Errors = p.Messages(mkError, "");
  outcome.BatchRows = p.Writer().BatchRows();
  outcome.Queued = p.Writer().QueuesRows();
  outcome.Stored = stored;
  return outcome;
}

TEST(DatabaseBatch, BatchesAndSingleRowsGiveTheSameRun) {
  TFirebirdTestServer server;
  TOutcome single = RunWith(bwSingle);
  EXPECT_EQ(single.BatchRows, 0);

  // The run met every kind of refusal.
  auto count = [&](const std::string& part) {
    return std::count_if(single.Errors.begin(), single.Errors.end(),
                         [&](const std::string& text) { return text.find(part) != std::string::npos; });
  };
  EXPECT_GT(count("INTEG_"), 100);  // QTY = 0
  EXPECT_GT(count("UNIQUE KEY"), 10);
  EXPECT_GT(count("NOT_THREE"), 100);
  EXPECT_GT(count("numeric overflow"), 40);  // AMT = 1000
  ASSERT_EQ(single.Summary.size(), 1u);
  EXPECT_EQ(single.Summary[0].find("1000 of 1000"), std::string::npos) << single.Summary[0];
  EXPECT_EQ(single.Target.size() - single.Extra.size(), static_cast<std::size_t>(count("NOT_THREE")));

  EXPECT_FALSE(single.Stored);
  // A Firebird 5 client on a Firebird 3 server, which has no batches: EXECUTE BLOCK again.
  std::optional<TFirebirdTestServer> older;
  if (ClientQueues()) older.emplace(Firebird3());
  struct TWay {
    TBatchWay Way;
    const TFirebirdTestServer* Server;
    const char* Name;
  };
  std::vector<TWay> ways = {
      {bwBatches, nullptr, "embedded batches"}, {bwEmbedded, nullptr, "embedded"}, {bwServer, &server, "server"}};
  if (older) ways.push_back({bwServer, &*older, "Firebird 3 server"});
  for (const auto& [way, on, name] : ways) {
    SCOPED_TRACE(name);
    TOutcome batched = RunWith(way, on);
    // 300 rows per transaction: batches of 30, stored by the driver's request where the
    // writer chooses on the embedded engine; on a server the client's queue of 256 rows
    // where client and server have one.
    const bool queued = ClientQueues() && on == &server;
    EXPECT_EQ(batched.Queued, queued);
    EXPECT_EQ(batched.BatchRows, queued ? 256 : 30);
    EXPECT_EQ(batched.Stored, way == bwEmbedded && !queued);
    EXPECT_EQ(batched.Summary, single.Summary);
    EXPECT_EQ(batched.Errors, single.Errors);
    EXPECT_EQ(batched.Target, single.Target);
    EXPECT_EQ(batched.Extra, single.Extra);
  }
}

// A run the user stops keeps the rows written up to the checkpoint, those held for a batch
// included.
TEST(DatabaseBatch, AnAbortKeepsTheRowsOfTheUnfinishedBatch) {
  TOutcome single = RunWith(bwSingle, nullptr, 455);
  EXPECT_GT(single.Target.size(), 0u);
  EXPECT_EQ(single.Target.back()[0], "460");
  for (TBatchWay way : {bwBatches, bwEmbedded}) {
    TOutcome other = RunWith(way, nullptr, 455);
    // 460 rows attempted; the last batch before the stop ended at row 450.
    ASSERT_EQ(other.BatchRows, 30);
    EXPECT_EQ(other.Target, single.Target);
    EXPECT_EQ(other.Extra, single.Extra);
    EXPECT_EQ(other.Errors, single.Errors);
  }
}

// This program's batch tests again, on Firebird 5's client, engine and server.
TEST(DatabaseBatch, OnAFirebird5Client) {
  if (ClientQueues()) GTEST_SKIP() << "this is the run on Firebird 5";
  const std::optional<TFirebirdInstall> firebird5 = Firebird5();
  if (!firebird5) GTEST_SKIP() << Firebird5Missing;
  auto [exitCode, output] = RunThisProgramOn(*firebird5, "--gtest_filter='DatabaseBatch.*:-*OnAFirebird5Client'");
  EXPECT_EQ(exitCode, 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 2 tests"), std::string::npos) << output;
}

}  // namespace
}  // namespace kor::test
