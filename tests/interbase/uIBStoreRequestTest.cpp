// An INSERT told its table and columns stores its rows through a compiled store request on
// the embedded engine, and a Firebird 4 or later client queues them in a batch. Whatever way a
// row takes, the outcome must be the one of the plain statement: the same rows for every type,
// NULLs and generators, the same errors for refused rows, and rows that come after commits,
// rollbacks and refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "korFirebirdTestServer.h"
#include "korIBTestDatabase.h"

namespace kor {
namespace {

using Rows = std::vector<std::vector<std::string>>;

const char* const TableDDL =
    "create table T (ID integer not null primary key, SEQ bigint, SI smallint, I integer, BI bigint, "
    "N92 numeric(9,2), N184 numeric(18,4), D double precision, F float, DT date, TM time, TS timestamp, "
    "C5 char(5), V7 varchar(7), VW varchar(3) character set win1252, OC char(4) character set octets, "
    "BO boolean, TB blob sub_type text, BB blob sub_type binary, constraint SMALL check (I is null or I < 1000))";

// One row's values: a value per parameter, in the order of the columns below.
using TRow = std::vector<TVariant>;
const std::vector<TZPL_InsertColumn> Columns = {
    {"ID", ""}, {"SEQ", "G"}, {"SI", ""}, {"I", ""},  {"BI", ""}, {"N92", ""}, {"N184", ""}, {"D", ""},  {"F", ""},  {"DT", ""},
    {"TM", ""}, {"TS", ""},   {"C5", ""}, {"V7", ""}, {"VW", ""}, {"OC", ""},  {"BO", ""},   {"TB", ""}, {"BB", ""},
};
constexpr int BinaryBlob = 17;  // the parameter of BB

// Two databases alike; into one the rows go through the statement alone.
struct TTwoWays {
  // server: both databases on it, not on the embedded engine.
  explicit TTwoWays(const test::TFirebirdTestServer* server = nullptr)
      : Stored("UTF8", server ? server->ConnectPrefix() : "", server ? server->Password() : "masterkey"),
        Plain("UTF8", server ? server->ConnectPrefix() : "", server ? server->Password() : "masterkey") {
    for (auto* db : {&Stored, &Plain}) db->Execute({TableDDL, "create generator G"});
  }

  // Each row through both ways, or `block` rows at a time as one EXECUTE BLOCK; after
  // execution r, after[r] 'c' commits and 'r' rolls back (the rest is committed at the end).
  // queue: the rows of the first way are queued, and run before each commit or rollback.
  // What each execution met ("ok" or the error), per way.
  std::pair<std::vector<std::string>, std::vector<std::string>> Feed(const std::vector<TRow>& rows,
                                                                     const std::string& after, int block = 1,
                                                                     bool queue = false) {
    std::vector<std::string> outcomes[2];
    int way = 0;
    for (auto* db : {&Stored, &Plain}) {
      auto connection = db->Connect();
      auto transaction = CreateTransaction(*connection);
      auto insert = CreateStatement(*connection);
      insert->SetTransaction(transaction.get());
      insert->SetSQL(InsertText(block));
      if (db == &Stored) insert->SetInsertTarget("T", Columns, block);
      insert->Prepare();
      EXPECT_EQ(insert->StoresDirectly(), db == &Stored && !connection->IsRemote());
      const bool queued = queue && db == &Stored;
      if (queued) {
        EXPECT_TRUE(insert->QueuesRows());
      }
      const auto width = rows.front().size();
      auto bind = [&](std::size_t r) {
        for (std::size_t k = 0; k < static_cast<std::size_t>(block); ++k) {
          for (std::size_t p = 0; p < width; ++p) {
            const TVariant& value = rows[r + k][p];
            const auto param = static_cast<int>(k * width + p);
            if (static_cast<int>(p) == BinaryBlob && !VarIsNull(value))
              insert->SetParamAsBlob(param, std::get<std::string>(value));
            else
              insert->SetParamValue(param, value);
          }
        }
      };
      auto execute = [&](std::size_t r) {
        try {
          bind(r);
          insert->Execute();
          outcomes[way].push_back("ok");
        } catch (const std::exception& e) {
          outcomes[way].push_back(e.what());
        }
      };
      // The rows queued since the last run; undone, they go one by one, as the writer sends them.
      std::vector<std::size_t> queuedRows;
      auto runQueued = [&] {
        if (queuedRows.empty()) return;
        try {
          for (const std::exception_ptr& error : insert->RunQueuedRows()) {
            try {
              if (error) std::rethrow_exception(error);
              outcomes[way].push_back("ok");
            } catch (const std::exception& e) {
              outcomes[way].push_back(e.what());
            }
          }
        } catch (const std::exception&) {
          for (std::size_t r : queuedRows) execute(r);
        }
        queuedRows.clear();
      };
      for (std::size_t r = 0; r + static_cast<std::size_t>(block) <= rows.size();
           r += static_cast<std::size_t>(block)) {
        if (queued) {
          queuedRows.push_back(r);
          try {
            bind(r);
            insert->QueueRow();
          } catch (const std::exception&) {
            for (std::size_t undone : queuedRows) execute(undone);
            queuedRows.clear();
          }
        } else {
          execute(r);
        }
        const std::size_t done = r / static_cast<std::size_t>(block);
        const char action = done < after.size() ? after[done] : ' ';
        if (action == 'c' || action == 'r') runQueued();
        if (action == 'c') transaction->Commit();
        if (action == 'r') transaction->Rollback();
      }
      runQueued();
      if (transaction->GetActive()) transaction->Commit();
      ++way;
    }
    return {outcomes[0], outcomes[1]};
  }

  // One row's INSERT, or an EXECUTE BLOCK of `block` of them.
  static std::string InsertText(int block) {
    const std::string insert = "insert into T (ID, SEQ, SI, I, BI, N92, N184, D, F, DT, TM, TS, C5, V7, VW, OC, BO, TB, BB) values (";
    if (block == 1)
      return insert + ":ID, gen_id(G, 1), :SI, :I, :BI, :N92, :N184, :D, :F, :DT, :TM, :TS, :C5, :V7, :VW, :OC, :BO, :TB, :BB)";
    std::string parameters, body;
    for (int k = 0; k < block; ++k) {
      std::string values;
      for (const TZPL_InsertColumn& column : Columns) {
        if (!column.Generator.empty()) {
          values += (values.empty() ? "" : ", ") + std::string("gen_id(G, 1)");
          continue;
        }
        const std::string name = "R" + std::to_string(k) + column.Name;
        parameters += (parameters.empty() ? "" : ", ") + name + " type of column T." + column.Name + " = ?";
        values += (values.empty() ? ":" : ", :") + name;
      }
      body += insert + values + ");\n";
    }
    return "execute block (" + parameters + ")\nas\nbegin\n" + body + "end";
  }

  Rows Table(test::TIBTestDatabase& db, bool sequence = true) {
    return db.Query(std::string("select ID, ") + (sequence ? "SEQ" : "0") +
                    ", SI, I, BI, N92, N184, D, F, DT, TM, TS, '[' || C5 || ']', '[' || V7 || ']', VW, "
                    "OC, BO, TB, BB from T order by ID");
  }

  test::TIBTestDatabase Stored, Plain;
};

TVariant Date(double value) { return TVarDateTime{value}; }

// Rows of every type: plain values, NULLs, edges, and values of other kinds.
std::vector<TRow> EveryTypeRows() {
  const TVariant null;
  return {
      // Plain values of every type.
      {std::int64_t{1}, std::int64_t{-32768}, std::int64_t{999}, std::int64_t{9007199254740993}, 1234567.891, -12.34565,
       1.0 / 3, 2.5, Date(45000), Date(0.75), Date(45000.123456), std::string("ab"), std::string("abcdefg"),
       std::string("\xC3\xA9t\xC3\xA9"), std::string("\x01\x02\x03\x04", 4), true, std::string("l\xC3\xAFne\r\nline"),
       std::string("\x00\xFF\x10", 3)},
      // NULL everywhere it may be.
      {std::int64_t{2}, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null,
       null},
      // Empty texts, odd lengths, the other boolean.
      {std::int64_t{3}, std::int64_t{32767}, std::int64_t{-5}, std::int64_t{-1}, 0.005, 99999999999999.9999, -0.0,
       -1e30, Date(-657434), Date(0), Date(2958465.99998), std::string(""), std::string(""), std::string("a"),
       std::string("zz"), false, std::string(""), std::string("")},
      // Values of another kind than their column's: the engine converts them, as for the statement.
      {std::string("4"), std::string("12"), 7.6, std::string("42"), std::int64_t{3}, std::string("2.5"),
       std::int64_t{7}, std::int64_t{8}, std::string("2024-02-29"), std::string("13:14:15"),
       std::string("2024-02-29 13:14:15"), std::int64_t{123}, std::int64_t{45}, std::string("x"), std::string("ab"),
       std::string("true"), std::string("t"), std::string("b")},
  };
}

TEST(IBStoreRequest, RowsOfEveryTypeComeOutAsThroughTheStatement) {
  const std::vector<TRow> rows = EveryTypeRows();
  TTwoWays ways;
  auto [stored, plain] = ways.Feed(rows, "  c ");
  EXPECT_EQ(stored, plain);
  EXPECT_EQ(stored, std::vector<std::string>(rows.size(), "ok"));
  EXPECT_EQ(ways.Table(ways.Stored), ways.Table(ways.Plain));
  EXPECT_EQ(ways.Table(ways.Stored).size(), rows.size());
}

// A row of the given ID, I, V7 and N92, the rest NULL.
TRow Row(std::int64_t id, TVariant i, TVariant v7, TVariant n92 = TVariant()) {
  TRow values(18);
  values[0] = id;
  values[2] = std::move(i);
  values[12] = std::move(v7);
  values[4] = std::move(n92);
  return values;
}

// Refused rows: the engine's own refusals, a text too long for its column, a value that does
// not convert; the rows after each still go in. Rows 8 and 9 are in a transaction that the
// tests roll back after the eleventh row.
std::vector<TRow> RefusedRows() {
  return {
      Row(1, std::int64_t{1}, std::string("ok")),
      Row(2, std::int64_t{1000}, std::string("check")),                          // CHECK
      Row(1, std::int64_t{2}, std::string("dup")),                               // primary key
      Row(3, std::int64_t{3}, std::string("too long")),                          // eight characters for seven
      Row(4, std::int64_t{4}, std::string("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9")),  // four characters, eight bytes
      Row(5, std::int64_t{5}, std::string("n"), std::string("abc")),             // no number
      Row(6, std::int64_t{3000000000}, std::string("range")),                    // beyond INTEGER
      Row(11, std::int64_t{11}, std::string("\xC3(")),                           // no UTF-8
      Row(12, std::int64_t{12}, std::string("big"), 1e8),                        // beyond NUMERIC(9,2)
      Row(13, std::int64_t{13}, std::string("edge"), 9999999.994),               // rounds to the largest
      Row(7, std::int64_t{7}, std::string("ok")),
      Row(8, std::int64_t{8}, std::string("undone")),
      Row(9, std::int64_t{9}, std::string("undone")),
      Row(10, std::int64_t{10}, std::string("last")),
  };
}
const char* const RefusedRowsCommits = "          c r";

TEST(IBStoreRequest, RefusedRowsFailAsThroughTheStatement) {
  const std::vector<TRow> rows = RefusedRows();
  TTwoWays ways;
  auto [stored, plain] = ways.Feed(rows, RefusedRowsCommits);
  EXPECT_EQ(stored, plain);
  EXPECT_EQ(std::count(stored.begin(), stored.end(), "ok"), 7) << ::testing::PrintToString(stored);
  EXPECT_NE(stored[1].find("SMALL"), std::string::npos) << stored[1];
  EXPECT_NE(stored[3].find("String truncation"), std::string::npos) << stored[3];
  EXPECT_EQ(ways.Table(ways.Stored), ways.Table(ways.Plain));
}

// Rows that go several to an execution, as a batch of EXECUTE BLOCK does: every type, and a
// refused row that takes the rows of its block with it, rows stored before it included.
TEST(IBStoreRequest, RowsOfABlockAreStoredAllOrNone) {
  auto row = [](std::int64_t id, std::int64_t i, const char* v7) {
    TRow values(18);
    values[0] = id;
    values[2] = i;
    values[12] = std::string(v7);
    values[16] = std::string("text of ") + v7;
    values[BinaryBlob] = std::string("\x00\x01", 2);
    return values;
  };
  const std::vector<TRow> rows = {
      row(1, 1, "first"),  row(2, 2, "second"),
      row(3, 3, "stored"), row(4, 1000, "check"),   // refused by the CHECK: row 3 goes too
      row(5, 5, "fifth"),  row(6, 6, "sixth"),
      row(7, 7, "seven"),  row(5, 8, "dup"),        // refused by the primary key
      row(8, 8, "undone"), row(9, 9, "undone"),     // rolled back
      row(10, 10, "last"), row(11, 11, "last"),
  };
  TTwoWays ways;
  auto [stored, plain] = ways.Feed(rows, "   cr", 2);
  ASSERT_EQ(stored.size(), 6u);
  for (std::size_t k = 0; k < stored.size(); ++k) {
    const bool refused = k == 1 || k == 3;
    EXPECT_EQ(stored[k] == "ok", !refused) << stored[k];
    EXPECT_EQ(plain[k] == "ok", !refused) << plain[k];
  }
  EXPECT_NE(stored[1].find("SMALL"), std::string::npos) << stored[1];
  EXPECT_EQ(ways.Table(ways.Stored), ways.Table(ways.Plain));
  EXPECT_EQ(ways.Table(ways.Stored).size(), 6u);
}

// A default of CURRENT_TIMESTAMP and a trigger's CURRENT_TIMESTAMP take the time the row was
// stored at, as for a statement run for each row, also when rows of one transaction come
// apart in time. (The names in quotes are stored as they are written.)
TEST(IBStoreRequest, RowsTakeTheTimeTheyAreStoredAt) {
  test::TIBTestDatabase db;
  db.Execute({"create table \"Rows\" (\"id\" integer, MADE timestamp default current_timestamp, BY_TRIGGER timestamp)",
              "create trigger R_BI for \"Rows\" before insert as begin new.BY_TRIGGER = current_timestamp; end"});
  auto connection = db.Connect();
  auto transaction = CreateTransaction(*connection);
  auto insert = CreateStatement(*connection);
  insert->SetTransaction(transaction.get());
  insert->SetSQL("insert into \"Rows\" (\"id\") values (:ID)");
  insert->SetInsertTarget("Rows", {{"id", ""}}, 1);
  insert->Prepare();
  ASSERT_TRUE(insert->StoresDirectly());
  for (int id = 1; id <= 3; ++id) {
    insert->SetParamAsInteger(0, id);
    insert->Execute();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  transaction->Commit();
  EXPECT_EQ(db.Query("select count(distinct MADE), count(distinct BY_TRIGGER), count(*) from \"Rows\" where MADE = BY_TRIGGER"),
            (Rows{{"3", "3", "3"}}));
}

// Rows a Firebird 4 or later client queues, on the embedded engine and through a server: every
// type, the refusals, a text for a number that outgrows the queue's messages, and a BLOB too
// big for a batch, each with the outcome the statement gives it.
TEST(IBStoreRequest, QueuedRowsComeOutAsThroughTheStatement) {
  if (test::ProcessFirebird().ClientLibrary == test::Firebird3().ClientLibrary)
    GTEST_SKIP() << "a Firebird 3 client has no batches; OnAFirebird5Client runs this on Firebird 5";
  TRow big = Row(2, std::int64_t{5}, std::string("big"));
  big[BinaryBlob] = std::string((16u << 20) + 1, 'b');
  const std::vector<std::pair<std::vector<TRow>, std::string>> cases = {
      {EveryTypeRows(), "  c "},
      {RefusedRows(), RefusedRowsCommits},
      {{Row(1, std::string(100, '0') + "7", std::string("long")), big, Row(3, std::int64_t{6}, std::string("after"))},
       ""},
  };
  test::TFirebirdTestServer server;
  for (const auto& [rows, commits] : cases) {
    for (const test::TFirebirdTestServer* on :
         std::initializer_list<const test::TFirebirdTestServer*>{nullptr, &server}) {
      SCOPED_TRACE(on ? "server" : "embedded");
      TTwoWays ways(on);
      auto [queued, plain] = ways.Feed(rows, commits, 1, true);
      EXPECT_EQ(queued, plain);
      // Rows undone for a value the engine could not convert went again, and drew new generator
      // values (as a refused EXECUTE BLOCK's rows do). Compared without printing a BLOB of 16 MiB.
      EXPECT_TRUE(ways.Table(ways.Stored, false) == ways.Table(ways.Plain, false));
    }
  }
}

// This program's tests of the ways rows take, again on Firebird 5's client and engine.
TEST(IBStoreRequest, OnAFirebird5Client) {
  const std::optional<test::TFirebirdInstall> firebird5 = test::Firebird5();
  if (!firebird5) GTEST_SKIP() << test::Firebird5Missing;
  if (test::ProcessFirebird().ClientLibrary != test::Firebird3().ClientLibrary) GTEST_SKIP() << "this is that run";
  auto [exitCode, output] =
      test::RunThisProgramOn(*firebird5, "--gtest_filter='IBStoreRequest.*:-*OnAFirebird5Client'");
  EXPECT_EQ(exitCode, 0) << output;
  EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
}

}  // namespace
}  // namespace kor
