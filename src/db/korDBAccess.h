#pragma once
// The database-neutral access layer: connections, transactions, statements, stored
// procedures, forward-only cursors and scrollable datasets. A driver fills in the abstract
// operations and registers itself with the connectivity factory.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/korDateTime.h"
#include "foundation/korException.h"
#include "foundation/korVariant.h"

namespace kor {

// Raised by the layer and, through the driver's own classes, by every driver.
KOR_DECLARE_EXCEPTION(EZPL_DatabaseError, Exception);

enum TZPL_ConnectionType : std::uint8_t {
  zctODBC,
  zctASTA,
  zctInterBase,
  zctADO,
  zctFirebird,
  zctMSSQLServer,
  zctMimerSQL,
  zctMySQL,
};
constexpr int ZPL_ConnectionTypeCount = 8;

// "ODBC", "ASTA", "InterBase", "ADO", "Firebird", "Microsoft SQL Server", "Mimer SQL", "MySQL".
std::string ZPL_ConnectionTypeName(TZPL_ConnectionType connectionType);
// The schema type that picks a schema class; raises for a type without one (ASTA).
int ZPL_ConnectionTypeToSchemaType(TZPL_ConnectionType connectionType);

enum TFieldType : std::uint8_t {
  ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD, ftDate,
  ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic, ftFmtMemo,
  ftParadoxOle, ftDBaseOle, ftTypedBinary, ftCursor, ftFixedChar, ftWideString, ftLargeint, ftADT,
  ftArray, ftReference, ftDataSet, ftOraBlob, ftOraClob, ftVariant, ftInterface, ftIDispatch, ftGuid,
  ftTimeStamp, ftFMTBcd, ftFixedWideChar, ftWideMemo, ftOraTimeStamp, ftOraInterval, ftLongWord,
  ftShortInt, ftByte, ftExtended, ftConnection, ftParams, ftStream,
};

enum TParamType : std::uint8_t { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

enum TZPL_StatementType : std::uint8_t {
  stUnknown, stSelect, stInsert, stUpdate, stDelete, stDDL, stExecProcedure, stStartTransaction,
  stCommit, stRollback,
};

enum TDataSetState : std::uint8_t { dsInactive, dsBrowse };

enum TZPL_ConnectionEventKind : std::uint8_t {
  cekDestroying = 0,
  cekLog = 1,
  cekCommandAttached = 3,
  cekCommandDetached = 4,
  cekAfterConnect = 5,
  cekBeforeDisconnect = 6,
};

enum TZPL_StatementEventKind : std::uint8_t {
  sekDestroying = 0,
  sekOpened = 1,
  sekClosed = 2,
  sekExecuted = 3,
  sekBeforeScroll = 5,
  sekAfterScroll = 6,
};

class TZPL_Connection;
class TZPL_Transaction;
class TZPL_ExecutableCommand;
class TZPL_Statement;
class TZPL_Cursor;

struct TZPL_ConnectionEvent {
  TZPL_Connection* Connection = nullptr;
  TZPL_ConnectionEventKind Kind = cekLog;
  std::string Text;
  TZPL_ExecutableCommand* Data = nullptr;  // the command of kinds 3 and 4
};

struct TZPL_StatementEvent {
  TZPL_Statement* Statement = nullptr;
  TZPL_StatementEventKind Kind = sekExecuted;
};

// Listeners are not owned: one must outlive what it listens to, or remove itself first.
class IZPL_ConnectionListener {
public:
  virtual ~IZPL_ConnectionListener() = default;
  virtual void ConnectionEvent(const TZPL_ConnectionEvent& event) = 0;
};

class IZPL_StatementListener {
public:
  virtual ~IZPL_StatementListener() = default;
  virtual void StatementEvent(const TZPL_StatementEvent& event) = 0;
};

// Ordered name=value lines; names compare without regard to ASCII case.
class TNameValueList {
public:
  const std::vector<std::string>& Lines() const { return lines_; }
  int Count() const { return static_cast<int>(lines_.size()); }
  void Clear() { lines_.clear(); }
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  std::string Name(int index) const;
  std::string ValueFromIndex(int index) const;
  // The value of the first line with the name; empty when there is none.
  std::string Value(std::string_view name) const;
  // Replaces the value of the first line with the name or adds a line; an empty value removes the line.
  void SetValue(std::string_view name, std::string_view value);
  bool operator==(const TNameValueList&) const = default;

private:
  int IndexOfName(std::string_view name) const;
  std::vector<std::string> lines_;
};

// One connection to a database. The caller owns it; destroying it disconnects, tells the
// listeners, and leaves its commands and transactions without a connection.
class TZPL_Connection {
public:
  TZPL_Connection() = default;
  TZPL_Connection(const TZPL_Connection&) = delete;
  TZPL_Connection& operator=(const TZPL_Connection&) = delete;
  virtual ~TZPL_Connection();

  std::function<void(TZPL_Connection&)> OnAfterConnect;
  std::function<void(TZPL_Connection&)> OnBeforeDisconnect;
  std::function<void(TZPL_Connection&)> OnAfterDisconnect;
  TNameValueList Params;
  TNameValueList DatabaseInfo;
  std::string DatabaseName;
  bool IsClone = false;

  const std::vector<TZPL_ExecutableCommand*>& Statements() const { return statements_; }

  bool GetConnected() const { return IsConnected(); }
  // True connects; false runs DoBeforeDisconnect, disconnects and runs DoAfterDisconnect.
  void SetConnected(bool value);

  virtual void DoAfterConnect();
  virtual void DoBeforeDisconnect();
  virtual void DoAfterDisconnect();
  virtual void FireEvent(TZPL_ConnectionEventKind kind, const std::string& text,
                         TZPL_ExecutableCommand* data = nullptr);
  virtual void Log(const std::string& text);
  // Log (prefix + line) for every line of the text.
  virtual void LogLines(std::string_view prefix, std::string_view text);
  virtual void LoadDatabaseInfo() = 0;
  virtual TZPL_ConnectionType GetConnectionType() const = 0;
  virtual bool IsServerVersion7() const { return false; }
  virtual bool IsRemote() const { return true; }
  // Runs the SQL in a transaction of its own, committed at the end, when the kind is
  // exactly "CUSTOM"; any other kind does nothing.
  virtual void ExecuteCustom(std::string_view kind, const std::string& sql);
  // A detail of an error raised by this connection's driver; "" for an unknown key.
  virtual std::string GetErrorInfo(const std::exception& error, std::string_view key) const { return {}; }
  // Whether an error raised by this connection's driver says the connection is gone (network
  // failure, server stopped, database shut down), so that nothing more can go through it.
  virtual bool IsConnectionLost(const std::exception& error) const { return false; }

  void AddListener(IZPL_ConnectionListener* listener);
  void RemoveListener(IZPL_ConnectionListener* listener);

protected:
  virtual void DoConnect() = 0;
  virtual void DoDisconnect() = 0;
  virtual bool IsConnected() const = 0;
  const std::vector<TZPL_Transaction*>& Transactions() const { return transactions_; }
  // For the most derived destructor: disconnects without raising, while the driver can still
  // release its handles.
  void DisconnectQuietly() noexcept;

private:
  friend class TZPL_ExecutableCommand;
  friend class TZPL_Transaction;
  std::vector<IZPL_ConnectionListener*> listeners_;
  std::vector<TZPL_ExecutableCommand*> statements_;
  std::vector<TZPL_Transaction*> transactions_;
};

class TZPL_Transaction {
public:
  TZPL_Transaction() = default;
  TZPL_Transaction(const TZPL_Transaction&) = delete;
  TZPL_Transaction& operator=(const TZPL_Transaction&) = delete;
  virtual ~TZPL_Transaction();

  std::function<void(TZPL_Transaction&)> OnChange;

  virtual void DoChange();
  virtual bool GetActive() const = 0;
  TZPL_Connection* GetConnection() const { return connection_; }
  virtual void SetConnection(TZPL_Connection* connection);
  virtual bool GetReadOnly() const = 0;
  virtual void SetReadOnly(bool value) = 0;
  virtual void StartTransaction() = 0;
  virtual void Rollback() = 0;
  virtual void Commit() = 0;

private:
  TZPL_Connection* connection_ = nullptr;
};

// The operations shared by statements and stored procedures. Parameters are addressed by
// their index from 0, or by name (without regard to case) in the ...ByName operations.
class TZPL_ExecutableCommand {
public:
  TZPL_ExecutableCommand() = default;
  TZPL_ExecutableCommand(const TZPL_ExecutableCommand&) = delete;
  TZPL_ExecutableCommand& operator=(const TZPL_ExecutableCommand&) = delete;
  virtual ~TZPL_ExecutableCommand();

  virtual TZPL_Transaction* GetTransaction() const = 0;
  virtual void SetTransaction(TZPL_Transaction* transaction) = 0;
  TZPL_Connection* GetConnection() const { return connection_; }
  // Leaves the old connection (event 4) and joins the new one (event 3).
  virtual void SetConnection(TZPL_Connection* connection);
  virtual bool GetPrepared() const = 0;

  virtual int GetParamCount() = 0;
  virtual std::string GetParamName(int index) = 0;
  // Raises "Parameter '%s' not found".
  virtual int ParamIndex(std::string_view name);
  virtual TFieldType GetParamDataType(int index) = 0;
  virtual TParamType GetParamKind(int index) = 0;

  virtual std::string GetParamAsString(int index) = 0;
  virtual void SetParamAsString(int index, const std::string& value) = 0;
  virtual std::int32_t GetParamAsInteger(int index) = 0;
  virtual void SetParamAsInteger(int index, std::int32_t value) = 0;
  virtual std::int64_t GetParamAsInt64(int index) = 0;
  virtual void SetParamAsInt64(int index, std::int64_t value) = 0;
  virtual double GetParamAsFloat(int index) = 0;
  virtual void SetParamAsFloat(int index, double value) = 0;
  virtual TVariant GetParamValue(int index) = 0;
  virtual void SetParamValue(int index, const TVariant& value) = 0;
  virtual TDateTime GetParamAsDateTime(int index) = 0;
  virtual void SetParamAsDateTime(int index, TDateTime value) = 0;
  // Sets the parameter to NULL.
  virtual void ClearParam(int index) = 0;
  // Bytes as they are: a BLOB, or the value of a binary (OCTETS) text parameter.
  virtual void SetParamAsBlob(int index, std::string_view bytes) = 0;

  std::string GetParamAsStringByName(std::string_view name) { return GetParamAsString(ParamIndex(name)); }
  void SetParamAsStringByName(std::string_view name, const std::string& value) {
    SetParamAsString(ParamIndex(name), value);
  }
  TVariant GetParamValueByName(std::string_view name) { return GetParamValue(ParamIndex(name)); }
  void SetParamValueByName(std::string_view name, const TVariant& value) { SetParamValue(ParamIndex(name), value); }
  void SetParamAsBlobByName(std::string_view name, std::string_view bytes) {
    SetParamAsBlob(ParamIndex(name), bytes);
  }

  virtual void Execute() = 0;
  virtual void Prepare() = 0;
  virtual void Unprepare() = 0;

private:
  TZPL_Connection* connection_ = nullptr;
};

class TZPL_StoredProcedure : public TZPL_ExecutableCommand {
public:
  virtual std::string GetProcedureName() const = 0;
  // A new name drops the parameters; they are described again for that procedure. package:
  // the package the procedure belongs to, or "" for a procedure of its own.
  virtual void SetProcedureName(const std::string& name, const std::string& package = {}) = 0;
  virtual int GetProcedureKind() const { return 0; }
};

// A column an INSERT statement stores: its value comes from the statement's next parameter
// mark, or from the generator when one is named.
struct TZPL_InsertColumn {
  std::string Name;
  std::string Generator;
  bool operator==(const TZPL_InsertColumn&) const = default;
};

class TZPL_Statement : public TZPL_ExecutableCommand {
public:
  std::function<void(TZPL_Statement&)> OnChange;
  bool LogEnabled = false;

  void AddListener(IZPL_StatementListener* listener);
  void RemoveListener(IZPL_StatementListener* listener);

  // Fires event 3; a driver runs the statement first.
  void Execute() override;
  virtual void DoChange();
  virtual std::string GetSQL() const = 0;
  virtual void SetSQL(const std::string& sql) = 0;
  virtual TZPL_StatementType GetStatementType() = 0;
  virtual bool GetParamCheck() const = 0;
  // When set, the parameters are taken from the ":NAME" marks of the SQL text.
  virtual void SetParamCheck(bool value) = 0;
  // The connection's log, when LogEnabled.
  virtual void LogLine(const std::string& text);
  virtual void LogLines(std::string_view prefix, std::string_view text);
  virtual std::string GetPlan() = 0;
  virtual std::int64_t GetRowsAffected() = 0;
  // What the INSERT of the SQL text stores (the table's own name and the columns in the
  // order of the text), set after the text: a driver may store the rows by a faster way of
  // its own, with the same outcome. A text of `rows` such INSERTs in one block takes the
  // parameters row after row, and stores all its rows or none. A new text forgets it.
  virtual void SetInsertTarget(const std::string& table, std::vector<TZPL_InsertColumn> columns, int rows) {}
  // Whether the prepared statement stores its rows by that faster way.
  virtual bool StoresDirectly() const { return false; }
  // Whether the prepared INSERT of a single row with a target can queue rows: the driver sends
  // them together, and each row has an outcome of its own, as if it had been executed alone.
  virtual bool QueuesRows() const { return false; }
  // The bound parameters as the next queued row.
  virtual void QueueRow() {}
  // Runs the rows queued since the last call, in order: for each, none when it was stored,
  // or the error it was refused with. Raises when the rows could not be run at all; they are
  // dropped then.
  virtual std::vector<std::exception_ptr> RunQueuedRows() { return {}; }

protected:
  void FireStatementEvent(TZPL_StatementEventKind kind);

private:
  std::vector<IZPL_StatementListener*> listeners_;
};

// A forward-only, read-only result set. Fields are addressed by index from 0 or by name
// (without regard to case).
class TZPL_Cursor : public TZPL_Statement {
public:
  ~TZPL_Cursor() override;

  virtual int GetFieldCount() = 0;
  virtual std::string GetFieldName(int index) = 0;
  virtual TFieldType GetFieldDataType(int index) = 0;
  // Characters of a text field, 0 for other fields.
  virtual int GetFieldSize(int index) = 0;
  virtual int GetFieldDisplayWidth(int index) = 0;
  // Raises "Field '%s' not found".
  int FieldIndex(std::string_view name);
  bool FieldExists(std::string_view name);
  bool FieldIsBlob(std::string_view name) {
    TFieldType type = GetFieldDataType(FieldIndex(name));
    return type == ftBlob || type == ftMemo;
  }
  // Whether the last field of exactly that name (case-sensitive) is of a fixed length.
  bool IsFixedLengthField(std::string_view name);

  // Fires event 1 after the driver has opened the result set.
  virtual void Open();
  // Fires event 2 before the driver closes it.
  virtual void Close();
  virtual void Next() = 0;
  virtual TDataSetState GetState() const = 0;
  virtual bool GetActive() const = 0;
  virtual bool GetEof() const = 0;

  virtual bool FieldIsNull(int index) = 0;
  virtual std::string FieldAsString(int index) = 0;
  virtual std::int32_t FieldAsInteger(int index) = 0;
  virtual std::int64_t FieldAsInt64(int index) = 0;
  virtual double FieldAsFloat(int index) = 0;
  virtual bool FieldAsBoolean(int index) = 0;
  virtual TVariant FieldAsVariant(int index) = 0;
  virtual TDateTime FieldAsDateTime(int index) = 0;

  bool FieldIsNull(std::string_view name) { return FieldIsNull(FieldIndex(name)); }
  std::string FieldAsString(std::string_view name) { return FieldAsString(FieldIndex(name)); }
  std::int32_t FieldAsInteger(std::string_view name) { return FieldAsInteger(FieldIndex(name)); }
  std::int64_t FieldAsInt64(std::string_view name) { return FieldAsInt64(FieldIndex(name)); }
  double FieldAsFloat(std::string_view name) { return FieldAsFloat(FieldIndex(name)); }
  bool FieldAsBoolean(std::string_view name) { return FieldAsBoolean(FieldIndex(name)); }
  TVariant FieldAsVariant(std::string_view name) { return FieldAsVariant(FieldIndex(name)); }
  TDateTime FieldAsDateTime(std::string_view name) { return FieldAsDateTime(FieldIndex(name)); }
};

// A scrollable result set: it can go back to earlier rows.
class TZPL_Dataset : public TZPL_Cursor {
public:
  virtual void DoBeforeScroll() { FireStatementEvent(sekBeforeScroll); }
  virtual void DoAfterScroll() { FireStatementEvent(sekAfterScroll); }
  virtual bool IsOpenSelect() { return true; }
  virtual void First() = 0;
  virtual void Prior() = 0;
  // What a grid shows: "<null>", "(BLOB)" for binary BLOBs, else the value as text.
  virtual std::string FieldDisplayText(int index) = 0;
};

}  // namespace kor
