#pragma once
// The InterBase/Firebird driver of the access layer, written over the client library's
// isc_* calls. A database name is a file path (the embedded engine opens it in this
// process) or "host[/port]:path" (a server).

#include <ibase.h>

#include <memory>
#include <string>
#include <vector>

#include "db/korDBAccess.h"
#include "interbase/uZPL_InterBaseClient.h"
#include "interbase/uZPL_InterBaseCommand.h"

namespace kor {

// Parameters: CLIENT_LIBRARY, CHARACTERSET, SQLROLE, NO_UNICODE_CLIENT, USER_NAME, PASSWORD.
// Without USER_NAME and PASSWORD the client library takes ISC_USER and ISC_PASSWORD.
class TZPL_InterBaseConnection : public TZPL_Connection {
public:
  TZPL_InterBaseConnection() = default;
  ~TZPL_InterBaseConnection() override;

  // Ten information lines, CLIENT_LIBRARY and CLIENT_VERSION, then DATABASE_DESCRIPTION,
  // DATABASE_CHARACTERSET, DATABASE_OWNER. A Firebird 3 client on a newer server has its
  // session take the newer types as text from here on.
  void LoadDatabaseInfo() override;
  TZPL_ConnectionType GetConnectionType() const override { return zctInterBase; }
  bool IsServerVersion7() const override;
  bool IsRemote() const override;
  // MESSAGE, SQLCODE, GDSCODE, EXCEPTION_NUMBER.
  std::string GetErrorInfo(const std::exception& error, std::string_view key) const override;
  bool IsConnectionLost(const std::exception& error) const override;

  // Texts travel as UTF-8 unless CHARACTERSET is empty or NONE, or NO_UNICODE_CLIENT is "1";
  // then they travel as the bytes of CHARACTERSET.
  bool UseUnicode() const;
  // The character set the connection asks the server for.
  std::string ClientCharacterSet() const;
  std::string ClientLibraryName() const { return ResolveIBClientLibrary(Params.Value("CLIENT_LIBRARY")); }
  // Drops the database this connection is attached to; the connection is closed after.
  void DropDatabase();

  // For the driver's own objects.
  const TIBClientLibrary& Library() const { return *library_; }
  isc_db_handle* Handle() { return &handle_; }
  // Logs the error of the status ("< ERROR:" and its lines) and raises it.
  void Check(const ISC_STATUS* status);
  void LogError(const std::string& heading, const std::string& message);

protected:
  void DoConnect() override;
  void DoDisconnect() override;
  bool IsConnected() const override { return handle_ != 0; }

private:
  void ReleaseCommandsAndTransactions() noexcept;
  std::string ServerVersion() const;

  const TIBClientLibrary* library_ = nullptr;
  isc_db_handle handle_ = 0;
};

// Read committed; read-only when asked.
class TZPL_InterBaseTransaction : public TZPL_Transaction {
public:
  ~TZPL_InterBaseTransaction() override;

  bool GetActive() const override { return handle_ != 0; }
  void SetConnection(TZPL_Connection* connection) override;
  bool GetReadOnly() const override { return readOnly_; }
  // Takes effect when the transaction starts next.
  void SetReadOnly(bool value) override { readOnly_ = value; }
  void StartTransaction() override;
  void Rollback() override;
  void Commit() override;

  // For the commands that run in this transaction.
  isc_tr_handle* Handle() { return &handle_; }
  void AddUser(TIBCommandCore* core);
  void RemoveUser(TIBCommandCore* core);
  // Rolls back without raising; for destructors and disconnects.
  void RollbackQuietly() noexcept;

private:
  TZPL_InterBaseConnection* IBConnection() const;
  void Ended();
  isc_tr_handle handle_ = 0;
  bool readOnly_ = false;
  std::vector<TIBCommandCore*> users_;
};

// What a connection reaches in each of its commands to release their handles.
class IIBCommand {
public:
  virtual ~IIBCommand() = default;
  virtual TIBCommandCore& Core() = 0;
};

// The parameter operations of every command kind, over one TIBCommandCore.
template <typename Base>
class TIBCommand : public Base, public IIBCommand {
public:
  explicit TIBCommand(bool checkTextLength) : core_(checkTextLength) {}
  ~TIBCommand() override;

  TZPL_Transaction* GetTransaction() const override;
  void SetTransaction(TZPL_Transaction* transaction) override;
  void SetConnection(TZPL_Connection* connection) override;
  bool GetPrepared() const override { return core_.Prepared(); }
  void Prepare() override;
  void Unprepare() override { core_.Unprepare(); }

  int GetParamCount() override { return core_.ParamCount(); }
  std::string GetParamName(int index) override { return core_.ParamName(index); }
  TFieldType GetParamDataType(int index) override { return core_.ParamDataType(index); }
  TParamType GetParamKind(int index) override { return core_.ParamKind(index); }
  std::string GetParamAsString(int index) override;
  void SetParamAsString(int index, const std::string& value) override { core_.SetParamText(index, value); }
  std::int32_t GetParamAsInteger(int index) override;
  void SetParamAsInteger(int index, std::int32_t value) override { core_.SetParamInt64(index, value); }
  std::int64_t GetParamAsInt64(int index) override;
  void SetParamAsInt64(int index, std::int64_t value) override { core_.SetParamInt64(index, value); }
  double GetParamAsFloat(int index) override;
  void SetParamAsFloat(int index, double value) override { core_.SetParamFloat(index, value); }
  TVariant GetParamValue(int index) override { return core_.ParamValue(index); }
  void SetParamValue(int index, const TVariant& value) override { core_.SetParamValue(index, value); }
  TDateTime GetParamAsDateTime(int index) override;
  void SetParamAsDateTime(int index, TDateTime value) override { core_.SetParamDateTime(index, value); }
  void ClearParam(int index) override { core_.SetParamNull(index); }
  void SetParamAsBlob(int index, std::string_view bytes) override { core_.SetParamBytes(index, bytes); }
  TIBCommandCore& Core() override { return core_; }

protected:
  TIBCommandCore core_;
};

class TZPL_InterBaseStatement : public TIBCommand<TZPL_Statement> {
public:
  TZPL_InterBaseStatement() : TIBCommand(true) {}

  void Prepare() override;
  void Execute() override;
  std::string GetSQL() const override { return core_.SQL(); }
  void SetSQL(const std::string& sql) override { core_.SetSQL(sql); }
  TZPL_StatementType GetStatementType() override;
  bool GetParamCheck() const override { return core_.ParamCheck(); }
  void SetParamCheck(bool value) override { core_.SetParamCheck(value); }
  std::string GetPlan() override;
  std::int64_t GetRowsAffected() override { return core_.RowsAffected(); }
  bool StoresDirectly() const override { return core_.StoresDirectly(); }
  bool QueuesRows() const override { return core_.QueuesRows(); }
  void QueueRow() override { core_.QueueRow(); }
  std::vector<std::exception_ptr> RunQueuedRows() override { return core_.RunQueuedRows(); }
  void SetInsertTarget(const std::string& table, std::vector<TZPL_InsertColumn> columns, int rows) override {
    core_.SetInsertTarget(table, std::move(columns), rows);
  }
};

// EXECUTE PROCEDURE of a named procedure; its input parameters come first, then its outputs,
// which hold the results after Execute.
class TZPL_InterBaseStoredProcedure : public TIBCommand<TZPL_StoredProcedure> {
public:
  TZPL_InterBaseStoredProcedure() : TIBCommand(false) {}

  std::string GetProcedureName() const override { return procedureName_; }
  void SetProcedureName(const std::string& name, const std::string& package) override;
  int GetParamCount() override;
  std::string GetParamName(int index) override;
  void Prepare() override;
  void Execute() override;

private:
  void DescribeParams();
  std::string procedureName_, package_;
  bool described_ = false;
};

// A result set; forward-only for a cursor, scrollable (rows kept as they are fetched) for a
// dataset. Executing a data-changing statement writes it to the log when LogEnabled is set.
class TZPL_InterBaseDataset : public TIBCommand<TZPL_Dataset> {
public:
  explicit TZPL_InterBaseDataset(bool forwardOnly) : TIBCommand(true), forwardOnly_(forwardOnly) {}
  ~TZPL_InterBaseDataset() override;

  bool ForwardOnly() const { return forwardOnly_; }

  void Prepare() override;
  void Execute() override;
  void Unprepare() override;
  std::string GetSQL() const override { return core_.SQL(); }
  void SetSQL(const std::string& sql) override;
  TZPL_StatementType GetStatementType() override;
  bool GetParamCheck() const override { return core_.ParamCheck(); }
  void SetParamCheck(bool value) override { core_.SetParamCheck(value); }
  std::string GetPlan() override;
  std::int64_t GetRowsAffected() override;

  int GetFieldCount() override;
  std::string GetFieldName(int index) override;
  TFieldType GetFieldDataType(int index) override;
  int GetFieldSize(int index) override;
  int GetFieldDisplayWidth(int index) override;

  void Open() override;
  void Close() override;
  void Next() override;
  TDataSetState GetState() const override { return GetActive() ? dsBrowse : dsInactive; }
  bool GetActive() const override { return open_; }
  bool GetEof() const override { return eof_; }
  bool IsOpenSelect() override;
  void First() override;
  void Prior() override;
  std::string FieldDisplayText(int index) override;

  using TZPL_Cursor::FieldIsNull;
  using TZPL_Cursor::FieldAsString;
  using TZPL_Cursor::FieldAsInteger;
  using TZPL_Cursor::FieldAsInt64;
  using TZPL_Cursor::FieldAsFloat;
  using TZPL_Cursor::FieldAsBoolean;
  using TZPL_Cursor::FieldAsVariant;
  using TZPL_Cursor::FieldAsDateTime;
  bool FieldIsNull(int index) override;
  std::string FieldAsString(int index) override;
  std::int32_t FieldAsInteger(int index) override;
  std::int64_t FieldAsInt64(int index) override;
  double FieldAsFloat(int index) override;
  bool FieldAsBoolean(int index) override;
  TVariant FieldAsVariant(int index) override;
  TDateTime FieldAsDateTime(int index) override;

private:
  void RequireRow();
  void MoveTo(std::size_t row);
  bool FetchRow();
  bool forwardOnly_;
  bool open_ = false;
  bool eof_ = true;
  bool bof_ = true;
  bool fetchedAll_ = false;
  bool hasRow_ = false;
  std::size_t rowsFetched_ = 0;
  std::vector<std::vector<char>> rows_;
  std::size_t current_ = 0;
};

}  // namespace kor
