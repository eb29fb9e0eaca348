/*
 * Tests the InterBase/Firebird driver against a real test database: opening connections and
 * reading their information, parameter binding and field reading for every column type, named
 * parameter parsing, error reporting, transactions, stored procedures, datasets and their events,
 * and cleanup when failures or destruction happen. The InterBaseDriver fixture creates table T
 * with one column per type, then opens a connection and one shared transaction. Its helpers build
 * statements, cursors and datasets tied to that transaction, so rows written by one command are
 * visible to the next before any commit. TConnectionLog and TStatementLog record the events a
 * connection or a command sends to its listeners, in order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "interbase/uZPLC_InterBase.h"
#include "interbase/uZPL_InterBase.h"
#include "korIBTestDatabase.h"

namespace kor {
namespace {

// Records every connection event kind in arrival order, together with the log text and the
// attached command carried by some events.
struct TConnectionLog : IZPL_ConnectionListener {
  std::vector<TZPL_ConnectionEventKind> Kinds;
  std::vector<std::string> Lines;
  std::vector<TZPL_ExecutableCommand*> Commands;
  void ConnectionEvent(const TZPL_ConnectionEvent& event) override {
    Kinds.push_back(event.Kind);
    // Only cekLog events carry a text line; the logging tests compare these lines one for one.
    if (event.Kind == cekLog) Lines.push_back(event.Text);
    // Set on command attach and detach events, which lets a test check which command joined or
    // left.
    if (event.Data) Commands.push_back(event.Data);
  }
};

struct TStatementLog : IZPL_StatementListener {
  std::vector<TZPL_StatementEventKind> Kinds;
  void StatementEvent(const TZPL_StatementEvent& event) override { Kinds.push_back(event.Kind); }
};

// A database with a table of every column type the generator writes, and a connection with
// a transaction on it.
class InterBaseDriver : public ::testing::Test {
protected:
  // Registers the driver before the first connect, then creates T with one column per supported
  // type; ID is the primary key, which the duplicate-insert and plan tests depend on.
  void SetUp() override {
    RegisterInterBaseConnectivity();
    db_.Execute({"create table T (ID integer not null primary key, I integer, SI smallint, BI bigint, "
                 "D double precision, F float, N numeric(18,4), DT date, TM time, TS timestamp, VC varchar(10), "
                 "CH char(5), B boolean, TB blob sub_type text, BB blob sub_type binary, "
                 "OC varchar(8) character set octets)"});
    // db_ is declared before connection_ and transaction_, so it is destroyed after them and the
    // database outlives its connection.
    connection_ = db_.Connect();
    transaction_ = CreateTransaction(*connection_);
  }

  // The statement comes from the connection's factory and is tied to the fixture's shared
  // transaction, so every command sees uncommitted rows of the others.
  std::unique_ptr<TZPL_Statement> Statement(const std::string& sql) {
    auto statement = CreateStatement(*connection_);
    statement->SetTransaction(transaction_.get());
    statement->SetSQL(sql);
    return statement;
  }

  // Works for cursors and datasets alike; the connection has to be set already, by the factory or,
  // as in the forward-cursor test, right after this call.
  template <typename T>
  std::unique_ptr<T> ResultSet(std::unique_ptr<T> cursor, const std::string& sql) {
    cursor->SetTransaction(transaction_.get());
    cursor->SetSQL(sql);
    return cursor;
  }
  std::unique_ptr<TZPL_Cursor> Cursor(const std::string& sql) { return ResultSet(CreateCursor(*connection_), sql); }
  std::unique_ptr<TZPL_Dataset> Dataset(const std::string& sql) { return ResultSet(CreateDataset(*connection_), sql); }

  // Reads column 0 of the first row without checking Eof, so the SQL must return at least one row.
  std::int64_t Count(const std::string& sql) {
    auto cursor = Cursor(sql);
    cursor->Open();
    return cursor->FieldAsInt64(0);
  }

  test::TIBTestDatabase db_;
  std::unique_ptr<TZPL_InterBaseConnection> connection_;
  std::unique_ptr<TZPL_Transaction> transaction_;
};

TEST_F(InterBaseDriver, ConnectsAndReadsTheDatabaseInformation) {
  db_.Execute({"comment on database is 'Test data'"});
  TConnectionLog log;
  TZPL_InterBaseConnection connection;
  connection.DatabaseName = db_.Name();
  connection.Params = db_.Params();
  connection.AddListener(&log);
  OpenConnection(connection);
  ASSERT_TRUE(connection.GetConnected());

  const std::vector<std::string> names = {
      "VERSION",        "PAGE_SIZE",      "DB_ALLOCATION",        "PAGE_BUFFERS",          "SWEEP_INTERVAL",
      "FORCED_WRITES",  "READ_ONLY",      "NO_RESERVE",           "ODS_VERSION",           "ODS",
      "CLIENT_LIBRARY", "CLIENT_VERSION", "DATABASE_DESCRIPTION", "DATABASE_CHARACTERSET", "DATABASE_OWNER"};
  // Exactly these fifteen entries, in this order, are expected from opening the connection.
  ASSERT_EQ(connection.DatabaseInfo.Count(), static_cast<int>(names.size()));
  for (int i = 0; i < connection.DatabaseInfo.Count(); ++i) EXPECT_EQ(connection.DatabaseInfo.Name(i), names[i]);
  const TNameValueList& info = connection.DatabaseInfo;
  EXPECT_NE(info.Value("VERSION").find("Firebird 3"), std::string::npos) << info.Value("VERSION");
  EXPECT_EQ(info.Value("ODS_VERSION"), "12.0");
  EXPECT_EQ(info.Value("ODS"), "120");
  // The file the loader found for the bare name, and what the library says it is.
  EXPECT_TRUE(info.Value("CLIENT_LIBRARY").starts_with("/") &&
              info.Value("CLIENT_LIBRARY").ends_with("/libfbclient.so.2"))
      << info.Value("CLIENT_LIBRARY");
  EXPECT_NE(info.Value("CLIENT_VERSION").find("Firebird 3.0"), std::string::npos) << info.Value("CLIENT_VERSION");
  EXPECT_EQ(info.Value("PAGE_SIZE"), "8192");
  EXPECT_EQ(info.Value("READ_ONLY"), "0");
  EXPECT_EQ(info.Value("SWEEP_INTERVAL"), "20000");
  // The allocation is only required to be nonzero, because it depends on how large the file has
  // grown.
  EXPECT_NE(StrToInt(info.Value("DB_ALLOCATION")), 0);
  EXPECT_EQ(info.Value("DATABASE_DESCRIPTION"), "Test data");
  EXPECT_EQ(info.Value("DATABASE_CHARACTERSET"), "UTF8");
  EXPECT_EQ(info.Value("DATABASE_OWNER"), "SYSDBA");
  EXPECT_FALSE(connection.IsRemote());
  EXPECT_FALSE(connection.IsServerVersion7());

  CloseConnection(connection);
  EXPECT_FALSE(connection.GetConnected());
  // First finds cekAfterConnect, then searches only after it for cekBeforeDisconnect, so this
  // checks the order and not just that both were sent.
  auto after = std::find(log.Kinds.begin(), log.Kinds.end(), cekAfterConnect);
  ASSERT_NE(after, log.Kinds.end());
  EXPECT_NE(std::find(after, log.Kinds.end(), cekBeforeDisconnect), log.Kinds.end());
}

// An empty character set means NONE, and the case of the given name is kept ("none" stays "none").
// Unicode is on only for a named set other than NONE while NO_UNICODE_CLIENT is not "1". A
// non-Unicode set is then replaced by UTF8 on the client: WIN1252 with "" gives Unicode and UTF8,
// while WIN1252 with "1" keeps WIN1252 without Unicode.
TEST(InterBaseConnectionParams, UnicodeFollowsTheCharacterSetAndTheSwitch) {
  struct TCase {
    const char* CharacterSet;
    const char* NoUnicodeClient;
    bool Unicode;
    const char* ClientCharacterSet;
  } cases[] = {
      {"", "", false, "NONE"},           {"none", "", false, "none"},   {"NONE", "0", false, "NONE"},
      {"UTF8", "1", false, "UTF8"},      {"UTF8", "0", true, "UTF8"},   {"UTF8", "", true, "UTF8"},
      {"WIN1252", "1", false, "WIN1252"}, {"WIN1252", "", true, "UTF8"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.CharacterSet) + "/" + c.NoUnicodeClient);
    TZPL_InterBaseConnection connection;
    connection.Params.SetValue("CHARACTERSET", c.CharacterSet);
    connection.Params.SetValue("NO_UNICODE_CLIENT", c.NoUnicodeClient);
    EXPECT_EQ(connection.UseUnicode(), c.Unicode);
    EXPECT_EQ(connection.ClientCharacterSet(), c.ClientCharacterSet);
  }
}

TEST(InterBaseConnectionParams, ClientLibraryIsUsedOnlyWhenTheFileExists) {
  test::TIBTestDatabase db;
  test::TempFolder folder;
  struct TCase {
    std::string ClientLibrary;
    std::string Expected;
  } cases[] = {
      {"", "libfbclient.so.2"},
      {folder.File("missing.so"), "libfbclient.so.2"},
      {"/usr/lib/x86_64-linux-gnu/libfbclient.so.2", "/usr/lib/x86_64-linux-gnu/libfbclient.so.2"},
  };
  // An empty name and a path to a missing file both fall back to the bare library name; an
  // existing path is used as given; every case still connects.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.ClientLibrary);
    TZPL_InterBaseConnection connection;
    connection.DatabaseName = db.Name();
    connection.Params = db.Params();
    connection.Params.SetValue("CLIENT_LIBRARY", c.ClientLibrary);
    EXPECT_EQ(connection.ClientLibraryName(), c.Expected);
    OpenConnection(connection);
    EXPECT_TRUE(connection.GetConnected());
  }

  // A file that exists but is no shared library must fail to load rather than fall back.
  test::WriteFile(folder.File("notalibrary.so"), "plain text");
  TZPL_InterBaseConnection connection;
  connection.DatabaseName = db.Name();
  connection.Params = db.Params();
  connection.Params.SetValue("CLIENT_LIBRARY", folder.File("notalibrary.so"));
  try {
    OpenConnection(connection);
    FAIL() << "a file that is no library was loaded";
  } catch (const EZPL_DatabaseError& e) {
    // rfind with position 0 can match only at the start, so this checks the message begins with
    // that text.
    EXPECT_EQ(std::string(e.what()).rfind("Cannot load the client library \"" + folder.File("notalibrary.so") + "\"", 0), 0u)
        << e.what();
  }
  EXPECT_FALSE(connection.GetConnected());

  // Another client beside the one the program loaded (here a copy of it, a file of its own)
  // would take the first one's entry points: refused, with what to do instead.
  std::filesystem::copy_file("/usr/lib/x86_64-linux-gnu/libfbclient.so.2", folder.File("other.so"));
  // The copy is a different file from the client already loaded by the loop above, so opening with
  // it must be refused.
  connection.Params.SetValue("CLIENT_LIBRARY", folder.File("other.so"));
  try {
    OpenConnection(connection);
    FAIL() << "a second client was loaded";
  } catch (const EZPL_DatabaseError& e) {
    const std::string text = e.what();
    EXPECT_TRUE(text.find("\"" + folder.File("other.so") + "\" beside \"/") != std::string::npos) << text;
    EXPECT_TRUE(text.find("a program holds one Firebird client") != std::string::npos) << text;
  }
  EXPECT_FALSE(connection.GetConnected());
}

// One field per column of T; nullopt means the parameter is cleared and the column must read back
// as NULL. SI is a smallint but is held, bound and read as int64. F is a float, and its test
// values (1.5, -0x1.8p100, 0x1p127) are exact in single precision, so comparing them with == still
// holds.
struct TRow {
  int ID;
  std::optional<std::int32_t> I;
  std::optional<std::int64_t> SI, BI;
  std::optional<double> D, F;
  std::optional<std::string> N;
  std::optional<TDateTime> DT, TM, TS;
  std::optional<std::string> VC, CH;
  std::optional<bool> B;
  std::optional<std::string> TB, BB, OC;
};

// Repeats a mixed-script line carrying the current length until the text reaches at least 70 KiB,
// giving a long, multi-byte text blob whose lines all differ.
std::string LongText() {
  std::string text;
  while (text.size() < 70 * 1024) text += "Zeile äöü – 日本語 🙂 " + std::to_string(text.size()) + "\n";
  return text;
}

std::string AllBytes(std::size_t size) {
  std::string bytes(size, '\0');
  // Mixes in i/256 so the pattern shifts every 256 bytes: i = 1 gives 7, i = 256 gives (1792 + 1)
  // & 0xFF = 1.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  return bytes;
}

TEST_F(InterBaseDriver, EveryParameterTypeRoundTrips) {
  // Row 1 holds ordinary values and long blobs, row 2 holds minima and empty texts, row 3 holds
  // maxima with VC and CH filled to their full length, and row 4 is all NULL.
  const TRow rows[] = {
      {1, 42, -7, 1234567890123LL, 3.25, 1.5, "12345.6789", EncodeDate(2024, 2, 29), EncodeTime(13, 45, 30, 250),
       EncodeDateTime(1999, 12, 31, 23, 59, 59, 999), "Grüße 🙂", "ab", true, LongText(), AllBytes(70 * 1024 + 3),
       std::string("\0\xff\x10", 3)},
      {2, std::numeric_limits<std::int32_t>::min(), -32768, std::numeric_limits<std::int64_t>::min(), -1e-300, -0x1.8p100,
       "-99999999999999.9999", EncodeDate(1, 1, 1), EncodeTime(0, 0, 0, 0), EncodeDateTime(1, 1, 1, 0, 0, 0, 1), "",
       "", false, "", "", ""},
      {3, std::numeric_limits<std::int32_t>::max(), 32767, std::numeric_limits<std::int64_t>::max(), 1.7976931348623157e308,
       0x1p127, "0.0001", EncodeDate(9999, 12, 31), EncodeTime(23, 59, 59, 999), EncodeDateTime(9999, 12, 31, 23, 59, 59, 999),
       "0123456789", "世界世界世", std::nullopt, "x", std::string(1, '\0'), "12345678"},
      {4, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},  // all NULL
  };

  // One prepared statement for all rows: its buffers are reused from row to row.
  auto insert = Statement(
      "insert into T (ID, I, SI, BI, D, F, N, DT, TM, TS, VC, CH, B, TB, BB, OC) values "
      "(:ID, :I, :SI, :BI, :D, :F, :N, :DT, :TM, :TS, :VC, :CH, :B, :TB, :BB, :OC)");
  // Prepared once before the loop; each row only rebinds parameters and executes again.
  insert->Prepare();
  // Sixteen named parameters, one per column of the insert.
  ASSERT_EQ(insert->GetParamCount(), 16);
  for (const TRow& row : rows) {
    auto param = [&](const char* name) { return insert->ParamIndex(name); };
    // Binds the value with the given setter, or clears the parameter when the optional is empty,
    // which inserts NULL.
    auto set = [&](const char* name, const auto& value, auto setter) {
      if (value) setter(param(name), *value);
      else insert->ClearParam(param(name));
    };
    // ID is the primary key and is never NULL, so it is bound directly.
    insert->SetParamAsInteger(param("ID"), row.ID);
    set("I", row.I, [&](int i, std::int32_t v) { insert->SetParamAsInteger(i, v); });
    set("SI", row.SI, [&](int i, std::int64_t v) { insert->SetParamAsInt64(i, v); });
    set("BI", row.BI, [&](int i, std::int64_t v) { insert->SetParamAsInt64(i, v); });
    set("D", row.D, [&](int i, double v) { insert->SetParamAsFloat(i, v); });
    set("F", row.F, [&](int i, double v) { insert->SetParamAsFloat(i, v); });
    set("N", row.N, [&](int i, const std::string& v) { insert->SetParamAsString(i, v); });
    set("DT", row.DT, [&](int i, TDateTime v) { insert->SetParamAsDateTime(i, v); });
    set("TM", row.TM, [&](int i, TDateTime v) { insert->SetParamAsDateTime(i, v); });
    set("TS", row.TS, [&](int i, TDateTime v) { insert->SetParamAsDateTime(i, v); });
    set("VC", row.VC, [&](int i, const std::string& v) { insert->SetParamAsString(i, v); });
    set("CH", row.CH, [&](int i, const std::string& v) { insert->SetParamAsString(i, v); });
    set("B", row.B, [&](int i, bool v) { insert->SetParamValue(i, v); });
    set("TB", row.TB, [&](int i, const std::string& v) { insert->SetParamAsString(i, v); });
    set("BB", row.BB, [&](int i, const std::string& v) { insert->SetParamAsBlob(i, v); });
    set("OC", row.OC, [&](int i, const std::string& v) { insert->SetParamAsBlob(i, v); });
    // The three blob columns take row 1's 70 KiB values, so a buffer sized for a short value must
    // not carry over to the next row.
    insert->Execute();
  }
  // Committed so the select reads the rows after the commit.
  transaction_->Commit();

  auto cursor = Cursor("select * from T order by ID");
  cursor->Open();
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.ID);
    ASSERT_FALSE(cursor->GetEof());
    EXPECT_EQ(cursor->FieldAsInteger("ID"), row.ID);
    auto check = [&](const char* name, const auto& expected, auto read) {
      SCOPED_TRACE(name);
      // Inside the lambda, a failed ASSERT returns only from the lambda, so the remaining columns
      // of the row are still checked.
      ASSERT_EQ(cursor->FieldIsNull(name), !expected.has_value());
      if (expected) {
        EXPECT_EQ(read(name), *expected);
      }
    };
    check("I", row.I, [&](const char* n) { return cursor->FieldAsInteger(n); });
    check("SI", row.SI, [&](const char* n) { return cursor->FieldAsInt64(n); });
    check("BI", row.BI, [&](const char* n) { return cursor->FieldAsInt64(n); });
    check("D", row.D, [&](const char* n) { return cursor->FieldAsFloat(n); });
    check("F", row.F, [&](const char* n) { return cursor->FieldAsFloat(n); });
    check("N", row.N, [&](const char* n) { return cursor->FieldAsString(n); });
    // Compares dates and times as whole milliseconds.
    auto msecs = [](std::optional<TDateTime> value) {
      return value ? std::optional<std::int64_t>(DateTimeToMSecs(*value)) : std::nullopt;
    };
    check("DT", msecs(row.DT), [&](const char* n) { return DateTimeToMSecs(cursor->FieldAsDateTime(n)); });
    check("TM", msecs(row.TM), [&](const char* n) { return DateTimeToMSecs(cursor->FieldAsDateTime(n)); });
    check("TS", msecs(row.TS), [&](const char* n) { return DateTimeToMSecs(cursor->FieldAsDateTime(n)); });
    check("VC", row.VC, [&](const char* n) { return cursor->FieldAsString(n); });
    // Row 1 wrote "ab" into CHAR(5) and expects "ab", so the value read back carries no padding.
    check("CH", row.CH, [&](const char* n) { return cursor->FieldAsString(n); });
    check("B", row.B, [&](const char* n) { return cursor->FieldAsBoolean(n); });
    check("TB", row.TB, [&](const char* n) { return cursor->FieldAsString(n); });
    // The binary blob is read back through FieldAsString; the expected byte string includes NUL
    // bytes, so the length must survive.
    check("BB", row.BB, [&](const char* n) { return cursor->FieldAsString(n); });
    check("OC", row.OC, [&](const char* n) { return cursor->FieldAsString(n); });
    cursor->Next();
  }
  EXPECT_TRUE(cursor->GetEof());
}

TEST_F(InterBaseDriver, VariantsRoundTripWithTheirKinds) {
  struct TCase {
    const char* Column;
    TVariant Value;
  } cases[] = {
      {"BI", std::int64_t{-9007199254740993LL}}, {"D", 2.5},       {"TS", TVarDateTime{EncodeDateTime(2020, 1, 2, 3, 4, 5, 6)}},
      {"VC", std::string("ä€🙂")},               {"B", true},      {"I", TVariant()},
  };
  // Each case inserts a fresh ID into T because ID is the primary key.
  int id = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Column);
    auto insert = Statement(Format("insert into T (ID, %s) values (:ID, :V)", c.Column));
    insert->SetParamValueByName("ID", std::int64_t{++id});
    insert->SetParamValueByName("V", c.Value);
    // The parameter reads back equal to the variant before execution.
    EXPECT_EQ(insert->GetParamValueByName("V"), c.Value);
    insert->Execute();
    auto cursor = Cursor(Format("select %s from T where ID = %d", c.Column, id));
    cursor->Open();
    // Read in the same uncommitted transaction; the variant must come back with the same value and
    // kind.
    EXPECT_EQ(cursor->FieldAsVariant(0), c.Value);
  }
}

TEST_F(InterBaseDriver, FieldsAsText) {
  db_.Execute({"insert into T (ID, DT, TM, TS, N, D, B, SI) values (1, '2024-02-29', '13:45:30', "
               "'1999-12-31 23:59:59', -0.05, 3.25, true, 12)",
               "insert into T (ID, TS) values (2, '2024-02-29 00:00:00')"});
  struct TCase {
    const char* Expression;
    const char* Text;
  } cases[] = {
      {"DT", "2024/02/29"}, {"TM", "13:45:30"}, {"TS", "1999/12/31 23:59:59"}, {"N", "-0.0500"}, {"D", "3.25"},
      {"B", "True"},        {"SI", "12"},       {"I", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Expression);
    auto cursor = Cursor(Format("select %s from T where ID = 1", c.Expression));
    cursor->Open();
    EXPECT_EQ(cursor->FieldAsString(0), c.Text);
  }
  auto midnight = Cursor("select TS from T where ID = 2");
  midnight->Open();
  // A timestamp at midnight prints its date only, without 00:00:00.
  EXPECT_EQ(midnight->FieldAsString(0), "2024/02/29");
}

TEST_F(InterBaseDriver, NamedParametersSkipQuotesAndComments) {
  auto insert = Statement(
      "insert into T (ID, VC) -- :NOT_THIS\n"
      "values (:ID, /* :NOR_THIS */ ':x' || :V || '''y:z')");
  // Only :ID and :V count: the line comment, the block comment and the two string literals are
  // skipped, including the doubled quote inside '''y:z'.
  ASSERT_EQ(insert->GetParamCount(), 2);
  EXPECT_EQ(insert->GetParamName(0), "ID");
  EXPECT_EQ(insert->GetParamName(1), "V");
  // Lower-case names find ID and V, so the lookup ignores case; the text "7" goes into the integer
  // ID.
  insert->SetParamAsStringByName("id", "7");
  insert->SetParamAsStringByName("v", "-");
  insert->Execute();
  auto cursor = Cursor("select VC from T where ID = 7");
  cursor->Open();
  // The literal parts stay as written: ':x' joins with "-" and then with the unescaped 'y:z.
  EXPECT_EQ(cursor->FieldAsString("VC"), ":x-'y:z");
  // An unknown name raises EZPL_DatabaseError instead of being ignored.
  EXPECT_THROW(insert->SetParamAsStringByName("MISSING", "1"), EZPL_DatabaseError);
}

TEST_F(InterBaseDriver, TooLongTextsRaiseStringTruncation) {
  auto insert = Statement("insert into T (ID, VC) values (1, :V)");
  // In UTF-8 these ten characters take 16 bytes, so the limit is counted in characters.
  insert->SetParamAsStringByName("V", "äöüß€12345");  // ten characters, more bytes
  EXPECT_NO_THROW(insert->Execute());
  insert->SetParamAsStringByName("V", "abcdefghijk");
  try {
    insert->Execute();
    FAIL() << "an eleven-character text went into VARCHAR(10)";
  } catch (const EZPL_DatabaseError& e) {
    // The message names the parameter and quotes the rejected value.
    EXPECT_STREQ(e.what(), "String truncation for parameter \"V\", value \"abcdefghijk\".");
  }
}

// Only a dataset with LogEnabled logs, and only for statements that change data. Each SQL line is
// prefixed with "> ", then "< n rows affected" follows, and the entry ends with an empty line. A
// select, a plain statement, or a dataset with logging off adds no line.
TEST_F(InterBaseDriver, DatasetLogsDataChangingStatementsWhenEnabled) {
  struct TCase {
    const char* Name;
    bool Dataset;
    bool LogEnabled;
    const char* SQL;
    std::vector<std::string> Lines;
  } cases[] = {
      {"dataset insert", true, true, "insert into T (ID)\nvalues (1)",
       {"> insert into T (ID)", "> values (1)", "< 1 rows affected", ""}},
      {"dataset update", true, true, "update T set I = 5", {"> update T set I = 5", "< 1 rows affected", ""}},
      {"logging off", true, false, "insert into T (ID) values (2)", {}},
      {"select", true, true, "select * from T", {}},
      {"statement", false, true, "insert into T (ID) values (3)", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TConnectionLog log;
    connection_->AddListener(&log);
    // A dataset is also a TZPL_Statement, so both kinds go through the same Execute path.
    std::unique_ptr<TZPL_Statement> command = c.Dataset ? std::unique_ptr<TZPL_Statement>(Dataset(c.SQL))
                                                        : Statement(c.SQL);
    command->LogEnabled = c.LogEnabled;
    command->Execute();
    EXPECT_EQ(log.Lines, c.Lines);
    // Each case removes its own listener, so the next log starts empty.
    connection_->RemoveListener(&log);
  }
  // The cases inserted IDs 1, 2 and 3 (the select inserts nothing), all in the shared transaction,
  // so this update touches 3 rows.
  auto update = Statement("update T set I = 1");
  update->Execute();
  EXPECT_EQ(update->GetRowsAffected(), 3);
}

// Statement types come from the server without an explicit Prepare; "select ... for update" is
// still stSelect.
TEST_F(InterBaseDriver, StatementTypesAndPlans) {
  db_.Execute({"create procedure P as begin end"});
  struct TCase {
    const char* SQL;
    TZPL_StatementType Type;
  } cases[] = {
      {"select * from T", stSelect},          {"select * from T for update", stSelect},
      {"insert into T (ID) values (1)", stInsert}, {"update T set I = 1", stUpdate},
      {"delete from T", stDelete},            {"create table X (A integer)", stDDL},
      {"execute procedure P", stExecProcedure},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.SQL);
    EXPECT_EQ(Statement(c.SQL)->GetStatementType(), c.Type);
  }
  // The lookup by ID uses the index the server made for T's primary key.
  EXPECT_EQ(Statement("select * from T where ID = 1")->GetPlan(), "PLAN (T INDEX (RDB$PRIMARY1))");
}

TEST_F(InterBaseDriver, UserExceptionsReportTheirNumber) {
  // E_FIRST is created first so that E_TEST does not get the first exception number.
  db_.Execute({"create exception E_FIRST 'first'", "create exception E_TEST 'Test failed'"});
  // The number is read from the system table instead of being fixed, because the server assigns
  // it.
  std::string expected = IntToStr(Count("select rdb$exception_number from rdb$exceptions where rdb$exception_name = 'E_TEST'"));
  try {
    Statement("execute block as begin exception E_TEST; end")->Execute();
    FAIL() << "the exception was not raised";
  } catch (const EZPL_InterBaseError& e) {
    // Error details are looked up by key on the connection; EXCEPTION_NUMBER, gdscode, SQLCODE and
    // MESSAGE are each filled from the raised error.
    EXPECT_EQ(connection_->GetErrorInfo(e, "EXCEPTION_NUMBER"), expected);
    EXPECT_EQ(connection_->GetErrorInfo(e, "gdscode"), IntToStr(isc_except));
    EXPECT_EQ(connection_->GetErrorInfo(e, "SQLCODE"), "-836");
    EXPECT_NE(connection_->GetErrorInfo(e, "MESSAGE").find("Test failed"), std::string::npos);
  }
}

// Finds a line that reads "exception N" in any letter case, with surrounding spaces trimmed. With
// several such lines the last one wins ("exception 1\r\nexception 2" gives "2"), and a message
// without one gives an empty number. An unknown key gives an empty string.
TEST(InterBaseErrorInfo, ExceptionNumberComesFromTheMessage) {
  struct TCase {
    const char* Message;
    const char* Number;
  } cases[] = {
      {"exception 17", "17"},
      {"first line\n  Exception 17  \nthird line", "17"},
      {"exception 1\r\nexception 2", "2"},
      {"no such line", ""},
  };
  TZPL_InterBaseConnection connection;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Message);
    EZPL_InterBaseError error(c.Message, -836, isc_except);
    EXPECT_EQ(connection.GetErrorInfo(error, "EXCEPTION_NUMBER"), c.Number);
    EXPECT_EQ(connection.GetErrorInfo(error, "SQLCODE"), "-836");
    EXPECT_EQ(connection.GetErrorInfo(error, "OTHER"), "");
  }
  // A plain Exception has a message (the key matches in lower case) but no SQLCODE, which gives an
  // empty string.
  Exception plain("plain failure");
  EXPECT_EQ(connection.GetErrorInfo(plain, "message"), "plain failure");
  EXPECT_EQ(connection.GetErrorInfo(plain, "SQLCODE"), "");
}

TEST_F(InterBaseDriver, ReadOnlyTransactions) {
  auto readOnly = CreateTransaction(*connection_);
  readOnly->SetReadOnly(true);
  EXPECT_TRUE(readOnly->GetReadOnly());
  auto insert = CreateStatement(*connection_);
  insert->SetTransaction(readOnly.get());
  insert->SetSQL("insert into T (ID) values (1)");
  // The write fails on the server, but the transaction stays active, as the next line checks.
  EXPECT_THROW(insert->Execute(), EZPL_InterBaseError);
  EXPECT_TRUE(readOnly->GetActive());

  // Destroying it while active rolls it back quietly; the statement forgets it.
  EXPECT_NO_THROW(readOnly.reset());
  // Destroying the transaction also cleared the statement's pointer to it, so no dangling
  // transaction remains.
  EXPECT_EQ(insert->GetTransaction(), nullptr);

  auto again = CreateTransaction(*connection_);
  again->SetReadOnly(true);
  // Read-only can be switched back off before the transaction starts.
  again->SetReadOnly(false);
  insert->SetTransaction(again.get());
  EXPECT_NO_THROW(insert->Execute());
  again->Commit();
  // After Commit the transaction is no longer active, so a second Commit or a Rollback fails an
  // assertion instead of reaching the server.
  EXPECT_THROW(again->Commit(), EAssertionFailed);
  EXPECT_THROW(again->Rollback(), EAssertionFailed);
  EXPECT_NO_THROW(CloseConnection(*connection_));
}

TEST_F(InterBaseDriver, PreparedStatementOutlivesCommits) {
  auto insert = Statement("insert into T (ID) values (:ID)");
  insert->Prepare();
  for (int id = 1; id <= 4; ++id) {
    insert->SetParamAsInteger(0, id);
    insert->Execute();
    // Commits after IDs 2 and 4, so the prepared statement has to survive each commit and be
    // reused afterwards.
    if (id % 2 == 0) transaction_->Commit();
  }
  EXPECT_TRUE(insert->GetPrepared());
  EXPECT_EQ(Count("select count(*) from T"), 4);
}

TEST_F(InterBaseDriver, StoredProcedureInputsAndOutputs) {
  // A package's procedure of the same name has parameters of its own, which are not this one's.
  db_.Execute(
      {"create procedure ADD_UP (A integer, B varchar(10)) returns (S integer, T varchar(20)) as "
       "begin S = A + 1; T = B || '!'; end",
       "create package PK as begin procedure ADD_UP (X integer) returns (W integer); end",
       "create package body PK as begin procedure ADD_UP (X integer) returns (W integer) as begin W = X; end "
       "end"});
  // Setting the name is enough to load the parameter list, since it is checked right away without
  // Prepare.
  auto procedure = CreateStoredProcedure(*connection_);
  procedure->SetTransaction(transaction_.get());
  procedure->SetProcedureName("ADD_UP");
  // Four parameters, not five: the package's ADD_UP with X and W must not mix in.
  ASSERT_EQ(procedure->GetParamCount(), 4);
  const std::pair<const char*, TParamType> expected[] = {{"A", ptInput}, {"B", ptInput}, {"S", ptOutput}, {"T", ptOutput}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(procedure->GetParamName(i), expected[i].first);
    EXPECT_EQ(procedure->GetParamKind(i), expected[i].second);
  }
  for (int a : {41, -1}) {
    procedure->SetParamAsInteger(procedure->ParamIndex("A"), a);
    procedure->SetParamAsStringByName("B", "hé");
    procedure->Execute();
    // The integer output comes back as an int64 variant: 41 gives 42, and -1 gives 0.
    EXPECT_EQ(procedure->GetParamValueByName("S"), TVariant(std::int64_t{a + 1}));
    EXPECT_EQ(procedure->GetParamAsStringByName("T"), "hé!");
  }
  procedure->SetProcedureName("NO_SUCH_PROCEDURE");
  // An unknown name is accepted by SetProcedureName and fails only on Execute.
  EXPECT_THROW(procedure->Execute(), EZPL_InterBaseError);
}

TEST_F(InterBaseDriver, DatasetScrollsBackAndCursorOnlyForward) {
  db_.Execute({"insert into T (ID, CH, BB, VC) values (1, 'a', x'00', null)", "insert into T (ID) values (2)",
               "insert into T (ID) values (3)"});
  TStatementLog events;
  auto dataset = Dataset("select ID, CH, VC, BB from T order by ID");
  dataset->AddListener(&events);
  dataset->Open();
  EXPECT_TRUE(dataset->GetActive());
  EXPECT_EQ(dataset->GetState(), dsBrowse);
  EXPECT_TRUE(dataset->IsOpenSelect());
  // A NULL shows as <null>, and a blob shows as (BLOB) even when it holds data, like row 1's
  // x'00'.
  EXPECT_EQ(dataset->FieldDisplayText(2), "<null>");
  EXPECT_EQ(dataset->FieldDisplayText(3), "(BLOB)");
  EXPECT_TRUE(dataset->IsFixedLengthField("CH"));
  EXPECT_FALSE(dataset->IsFixedLengthField("VC"));
  // The field name must match in case; "ch" does not count as the CHAR column.
  EXPECT_FALSE(dataset->IsFixedLengthField("ch"));

  std::vector<int> seen;
  auto visit = [&] { seen.push_back(dataset->FieldAsInteger("ID")); };
  visit();
  dataset->Next(), visit();
  dataset->Next(), visit();
  // This Next from row 3 only sets Eof. The following Prior then lands on row 2, as the expected
  // sequence 1, 2, 3, 2, 1 shows.
  dataset->Next();
  EXPECT_TRUE(dataset->GetEof());
  dataset->Prior(), visit();
  dataset->First(), visit();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 2, 1}));
  // For an open select the count is the number of rows fetched: 3.
  EXPECT_EQ(dataset->GetRowsAffected(), 3);
  dataset->Close();
  EXPECT_FALSE(dataset->GetActive());
  // Five scroll pairs, one per move (three Next, Prior, First), including the Next that reached
  // Eof; field reads send no events.
  const std::vector<TZPL_StatementEventKind> expected = {
      sekOpened,       sekBeforeScroll, sekAfterScroll, sekBeforeScroll, sekAfterScroll, sekBeforeScroll,
      sekAfterScroll,  sekBeforeScroll, sekAfterScroll, sekBeforeScroll, sekAfterScroll, sekClosed};
  EXPECT_EQ(events.Kinds, expected);

  // Built directly with true and without a connection, so the connection is set after ResultSet;
  // it moves only forward.
  auto cursor = ResultSet(std::make_unique<TZPL_InterBaseDataset>(true), "select ID from T order by ID");
  cursor->SetConnection(connection_.get());
  cursor->Open();
  cursor->Next();
  EXPECT_EQ(cursor->FieldAsInteger(0), 2);
  // Moving back on this cursor fails an assertion instead of reading a row.
  EXPECT_THROW(cursor->Prior(), EAssertionFailed);
}

TEST_F(InterBaseDriver, TextsKeepTheirCharactersInOtherCharacterSets) {
  db_.Execute({"create table W (ID integer, V varchar(10) character set WIN1252, "
               "TB blob sub_type text character set WIN1252)"});
  // Seven characters, each of which WIN1252 holds in a single byte.
  const std::string text = "Grüße €";
  auto insert = Statement("insert into W (ID, V, TB) values (1, :V, :TB)");
  insert->SetParamAsStringByName("V", text);
  insert->SetParamAsStringByName("TB", text);
  insert->Execute();
  auto cursor = Cursor("select V, TB, octet_length(V), octet_length(TB) from W");
  cursor->Open();
  EXPECT_EQ(cursor->FieldAsString(0), text);
  EXPECT_EQ(cursor->FieldAsString(1), text);
  // Both the varchar and the text blob store 7 bytes, so the server converted UTF-8 into the
  // column's character set.
  EXPECT_EQ(cursor->FieldAsInteger(2), 7);
  EXPECT_EQ(cursor->FieldAsInteger(3), 7);
  transaction_->Commit();

  // Without Unicode the texts come as the bytes of the connection's character set.
  auto connection = std::make_unique<TZPL_InterBaseConnection>();
  // A second connection with Unicode switched off reads the same committed row.
  connection->DatabaseName = db_.Name();
  connection->Params = db_.Params();
  connection->Params.SetValue("CHARACTERSET", "WIN1252");
  connection->Params.SetValue("NO_UNICODE_CLIENT", "1");
  OpenConnection(*connection);
  auto transaction = CreateTransaction(*connection);
  auto ansi = CreateCursor(*connection);
  ansi->SetTransaction(transaction.get());
  ansi->SetSQL("select V from W");
  ansi->Open();
  // The value arrives as the connection character set's raw bytes, one per character, without
  // conversion to UTF-8.
  EXPECT_EQ(ansi->FieldAsString(0), "Gr\xfc\xdf" "e \x80");
}

TEST_F(InterBaseDriver, CommandsJoinAndLeaveTheirConnection) {
  TConnectionLog log;
  connection_->AddListener(&log);
  // Adding the same listener twice still gives one event per change, as the two-entry log below
  // shows.
  connection_->AddListener(&log);
  auto statement = CreateStatement(*connection_);
  TZPL_ExecutableCommand* command = statement.get();
  // A new command is appended to the connection's command list.
  EXPECT_EQ(connection_->Statements().back(), command);
  statement.reset();
  EXPECT_EQ(log.Kinds, (std::vector<TZPL_ConnectionEventKind>{cekCommandAttached, cekCommandDetached}));
  // Both the attach and the detach events carry the command, although the pointer no longer refers
  // to a live object at detach time.
  EXPECT_EQ(log.Commands, (std::vector<TZPL_ExecutableCommand*>{command, command}));

  // A connection that goes first leaves its commands and transactions without it.
  auto survivor = Statement("select * from T");
  // Prepared so that the connection's destruction has a prepared statement to undo.
  survivor->Prepare();
  connection_.reset();
  EXPECT_EQ(log.Kinds.back(), cekDestroying);
  EXPECT_EQ(survivor->GetConnection(), nullptr);
  // Losing the connection also unprepares the statement, besides clearing its connection.
  EXPECT_FALSE(survivor->GetPrepared());
  EXPECT_EQ(transaction_->GetConnection(), nullptr);
}

TEST_F(InterBaseDriver, CloneConnectionIsIndependent) {
  // The clone opens its own connection and copies Params and DatabaseName.
  auto clone = CloneConnection(*connection_, true);
  EXPECT_TRUE(clone->IsClone);
  EXPECT_TRUE(clone->GetConnected());
  EXPECT_EQ(clone->Params, connection_->Params);
  EXPECT_EQ(clone->DatabaseName, connection_->DatabaseName);
  // The copied Params are separate: changing the clone's character set leaves the original at
  // UTF8.
  clone->Params.SetValue("CHARACTERSET", "NONE");
  EXPECT_EQ(connection_->Params.Value("CHARACTERSET"), "UTF8");
}

// Every failure reaches the caller as one exception with the server's codes, the log shows it,
// and nothing stays open: the database can be dropped afterwards.
TEST_F(InterBaseDriver, FailuresLeaveNothingOpen) {
  TConnectionLog log;
  connection_->AddListener(&log);
  // Inserts ID 1 once, so executing it again breaks the primary key.
  auto duplicate = Statement("insert into T (ID) values (1)");
  duplicate->Execute();
  struct TCase {
    const char* Name;
    std::function<void()> Action;
    std::int64_t GDSCode;
  } cases[] = {
      {"syntax error", [&] { Statement("selec * from T")->Execute(); }, 335544569},
      {"unknown table", [&] { Cursor("select * from NO_SUCH_TABLE")->Open(); }, 335544569},
      {"constraint violation", [&] { duplicate->Execute(); }, 335544665},
      {"conversion", [&] {
         // The text cannot become an integer, so the failure comes at Execute and as an
         // EZPL_InterBaseError.
         auto s = Statement("insert into T (ID) values (:ID)");
         s->SetParamAsStringByName("ID", "not a number");
         s->Execute();
       }, 335544569},
      {"wrong path", [&] {
         // A separate connection, so its failure does not reach the listener on connection_.
         TZPL_InterBaseConnection missing;
         missing.DatabaseName = db_.Folder().File("no/such/file.fdb");
         missing.Params = db_.Params();
         OpenConnection(missing);
       }, 335544344},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Cleared per case so that only the current failure's lines remain.
    log.Lines.clear();
    try {
      c.Action();
      ADD_FAILURE() << "no error";
    } catch (const EZPL_InterBaseError& e) {
      // Each failure must carry the expected GDS code, a nonzero SQL code and a non-empty message.
      EXPECT_EQ(e.GDSCode(), c.GDSCode) << e.what();
      EXPECT_NE(e.SQLCode(), 0);
      EXPECT_FALSE(e.Message().empty());
    }
  }
  // The last failures happened on this connection and were logged.
  auto failing = Statement("selec 1");
  // Run last so that the log ends with a failure on connection_.
  EXPECT_THROW(failing->Execute(), EZPL_InterBaseError);
  ASSERT_GE(log.Lines.size(), 3u);
  // A logged error starts with "< ERROR:", continues with lines indented by two spaces, and ends
  // with an empty line.
  EXPECT_EQ(log.Lines.front(), "< ERROR:");
  EXPECT_EQ(log.Lines[1].rfind("  ", 0), 0u);
  EXPECT_EQ(log.Lines.back(), "");

  // The drop runs while the duplicate and failing statements and the fixture's transaction still
  // exist; it disconnects and removes the database file.
  EXPECT_NO_THROW(connection_->DropDatabase());
  EXPECT_FALSE(connection_->GetConnected());
  EXPECT_FALSE(std::filesystem::exists(db_.Name()));
  connection_->RemoveListener(&log);
}

}  // namespace
}  // namespace kor
