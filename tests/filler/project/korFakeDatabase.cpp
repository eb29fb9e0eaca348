/*
 * Implements a server-less driver over the process-wide TFakeDatabase. Connections count
 * themselves in OpenConnections, transactions count commits, and one dataset class serves as both
 * cursor and dataset. Open records each statement text in Statements, then answers only the two
 * SELECT prefixes against Tables: it builds a one-row COUNT result or copies the named table, and
 * throws for anything else. RegisterFakeDriver passes the four creators to RegisterConnectivity
 * under the ODBC connection type.
 */
#include "korFakeDatabase.h"

#include "db/korDBConnectivityFactory.h"
#include "foundation/korText.h"

namespace kor::test {

// A function-local static, so every caller in the program shares one instance, built on first use.
TFakeDatabase& FakeDatabase() {
  static TFakeDatabase database;
  return database;
}

// Pairs with DoDisconnect: the shared counter rises on each connect and falls on each disconnect,
// so balanced calls bring it back to where it started.
void TFakeConnection::DoConnect() {
  connected_ = true;
  ++FakeDatabase().OpenConnections;
}

void TFakeConnection::DoDisconnect() {
  connected_ = false;
  --FakeDatabase().OpenConnections;
}

namespace {

// Keeps only an active flag. Read-only mode is ignored and always reported false. Only Commit
// touches the shared database, by bumping Commits; Rollback leaves the counters alone.
class TFakeTransaction : public TZPL_Transaction {
public:
  bool GetActive() const override { return active_; }
  bool GetReadOnly() const override { return false; }
  void SetReadOnly(bool) override {}
  void StartTransaction() override { active_ = true; }
  void Rollback() override { active_ = false; }
  void Commit() override {
    active_ = false;
    ++FakeDatabase().Commits;
  }

private:
  bool active_ = false;
};

// Takes no parameters: every parameter accessor calls NoParams, which always throws, so the value
// after the comma only gives the expression its return type and is never reached. Every typed
// field accessor goes through FieldAsInt64, so it works only on cells that hold a 64-bit integer.
class TFakeDataset : public TZPL_Dataset {
public:
  TZPL_Transaction* GetTransaction() const override { return transaction_; }
  void SetTransaction(TZPL_Transaction* transaction) override { transaction_ = transaction; }
  bool GetPrepared() const override { return true; }
  int GetParamCount() override { return 0; }
  std::string GetParamName(int) override { return NoParams(); }
  TFieldType GetParamDataType(int) override { return NoParams(), ftUnknown; }
  TParamType GetParamKind(int) override { return NoParams(), ptUnknown; }
  std::string GetParamAsString(int) override { return NoParams(); }
  void SetParamAsString(int, const std::string&) override { NoParams(); }
  std::int32_t GetParamAsInteger(int) override { return NoParams(), 0; }
  void SetParamAsInteger(int, std::int32_t) override { NoParams(); }
  std::int64_t GetParamAsInt64(int) override { return NoParams(), 0; }
  void SetParamAsInt64(int, std::int64_t) override { NoParams(); }
  double GetParamAsFloat(int) override { return NoParams(), 0; }
  void SetParamAsFloat(int, double) override { NoParams(); }
  TVariant GetParamValue(int) override { return NoParams(), TVariant(); }
  void SetParamValue(int, const TVariant&) override { NoParams(); }
  TDateTime GetParamAsDateTime(int) override { return NoParams(), 0; }
  void SetParamAsDateTime(int, TDateTime) override { NoParams(); }
  void ClearParam(int) override { NoParams(); }
  void SetParamAsBlob(int, std::string_view) override { NoParams(); }
  void Prepare() override {}
  void Unprepare() override {}

  std::string GetSQL() const override { return sql_; }
  void SetSQL(const std::string& sql) override { sql_ = sql; }
  TZPL_StatementType GetStatementType() override { return stSelect; }
  bool GetParamCheck() const override { return false; }
  void SetParamCheck(bool) override {}
  std::string GetPlan() override { return {}; }
  std::int64_t GetRowsAffected() override { return 0; }

  // Example: "select count(*) from T" drops the 21-character prefix, leaving "T", and gives one
  // row holding T's row count; "select * from T" copies the whole table. The rest of the text
  // after the prefix must match a map key exactly, case and quotes included.
  void Open() override {
    // Recorded before parsing, so a rejected statement still shows up in Statements.
    FakeDatabase().Statements.push_back(sql_);
    const std::string countPrefix = "select count(*) from ";
    const std::string allPrefix = "select * from ";
    if (sql_.starts_with(countPrefix)) {
      const TFakeTable& table = Table(sql_.substr(countPrefix.size()));
      result_.Fields = {"COUNT"};
      result_.Rows = {{static_cast<std::int64_t>(table.Rows.size())}};
    } else if (sql_.starts_with(allPrefix)) {
      result_ = Table(sql_.substr(allPrefix.size()));
    } else {
      throw EZPL_DatabaseError("Unknown statement: " + sql_);
    }
    // The cursor restarts at the first row; with zero rows GetEof is true at once.
    row_ = 0;
    active_ = true;
    TZPL_Cursor::Open();
  }
  void Close() override {
    TZPL_Cursor::Close();
    active_ = false;
  }
  void Next() override { ++row_; }
  TDataSetState GetState() const override { return active_ ? dsBrowse : dsInactive; }
  bool GetActive() const override { return active_; }
  // EOF holds once row_ reaches the row count, so Next past the last row leaves it true.
  bool GetEof() const override { return row_ >= result_.Rows.size(); }
  int GetFieldCount() override { return static_cast<int>(result_.Fields.size()); }
  std::string GetFieldName(int index) override { return result_.Fields.at(static_cast<std::size_t>(index)); }
  TFieldType GetFieldDataType(int) override { return ftVariant; }
  int GetFieldSize(int) override { return 0; }
  int GetFieldDisplayWidth(int) override { return 10; }
  bool FieldIsNull(int index) override { return VarIsNull(Value(index)); }
  // Formats the cell as an integer, so text is produced only from integer cells.
  std::string FieldAsString(int index) override { return IntToStr(FieldAsInt64(index)); }
  std::int32_t FieldAsInteger(int index) override { return static_cast<std::int32_t>(FieldAsInt64(index)); }
  std::int64_t FieldAsInt64(int index) override { return std::get<std::int64_t>(Value(index)); }
  double FieldAsFloat(int index) override { return static_cast<double>(FieldAsInt64(index)); }
  bool FieldAsBoolean(int index) override { return FieldAsInt64(index) != 0; }
  TVariant FieldAsVariant(int index) override { return Value(index); }
  TDateTime FieldAsDateTime(int index) override { return FieldAsFloat(index); }
  void First() override { row_ = 0; }
  void Prior() override { --row_; }
  std::string FieldDisplayText(int index) override { return FieldAsString(index); }

private:
  // Returns std::string only so the parameter accessors that return text can return its call; it
  // never returns normally.
  static std::string NoParams() { throw EZPL_DatabaseError("The fake database takes no parameters"); }
  static const TFakeTable& Table(const std::string& name) {
    auto it = FakeDatabase().Tables.find(name);
    if (it == FakeDatabase().Tables.end()) throw EZPL_DatabaseError("Table unknown: " + name);
    return it->second;
  }
  // Uses at() on both the row and the column, so reading after EOF or with a bad column index
  // throws std::out_of_range instead of reading past the end.
  const TVariant& Value(int index) const {
    return result_.Rows.at(row_).at(static_cast<std::size_t>(index));
  }

  TZPL_Transaction* transaction_ = nullptr;
  std::string sql_;
  TFakeTable result_;
  std::size_t row_ = 0;
  bool active_ = false;
};

}  // namespace

// Each creator makes a new object; cursors and datasets are both TFakeDataset.
void RegisterFakeDriver() {
  TZPL_ConnectivityRegistration registration;
  registration.ConnectionType = zctODBC;
  registration.CreateConnection = [] { return std::make_unique<TFakeConnection>(); };
  registration.CreateTransaction = [] { return std::make_unique<TFakeTransaction>(); };
  registration.CreateCursor = [] { return std::make_unique<TFakeDataset>(); };
  registration.CreateDataset = [] { return std::make_unique<TFakeDataset>(); };
  RegisterConnectivity(registration);
}

}  // namespace kor::test
