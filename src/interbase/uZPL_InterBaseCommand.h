#pragma once
// One server statement with its described parameters and result columns: the part that
// the driver's statements, stored procedures and datasets share. The XSQLDA areas and their
// buffers are made once per Prepare; binding a value stores it in the parameter's own slot,
// so executing a prepared statement again and again allocates nothing for numbers and dates
// and reuses the text buffers.

#include <ibase.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/korDBAccess.h"
#include "interbase/uIBBatch.h"
#include "interbase/uIBStoreRequest.h"
#include "interbase/uZPL_InterBaseSQLParams.h"

namespace kor {

class TZPL_InterBaseConnection;
class TZPL_InterBaseTransaction;

class TIBCommandCore {
public:
  // checkTextLength: a text longer than its parameter raises the "String truncation" message.
  explicit TIBCommandCore(bool checkTextLength) : checkTextLength_(checkTextLength) {}
  ~TIBCommandCore();
  TIBCommandCore(const TIBCommandCore&) = delete;
  TIBCommandCore& operator=(const TIBCommandCore&) = delete;

  // Field and parameter types as the access layer names them.
  static TFieldType MapFieldType(short sqlType, short subType, short scale);

  TZPL_InterBaseConnection* Connection() const { return connection_; }
  TZPL_InterBaseTransaction* Transaction() const { return transaction_; }
  void SetConnection(TZPL_InterBaseConnection* connection);
  void SetTransaction(TZPL_InterBaseTransaction* transaction);

  const std::string& SQL() const { return sql_; }
  void SetSQL(const std::string& sql);
  bool ParamCheck() const { return paramCheck_; }
  void SetParamCheck(bool value);
  // Names the parameters of a stored procedure before Prepare: inputs, then outputs.
  void SetProcedureParams(std::vector<std::string> inputs, std::vector<std::string> outputs);

  // On the embedded engine the rows of an INSERT with a target go through a store request
  // (uIBStoreRequest.h); a row whose values do not travel in the request's forms goes through
  // the statement.
  void SetInsertTarget(const std::string& table, std::vector<TZPL_InsertColumn> columns, int rows);
  bool StoresDirectly() const { return store_ != nullptr; }
  // A Firebird 4 or later client queues the rows of an INSERT with a target in a batch of the
  // server's (uIBBatch.h). The engine refuses a whole batch for a value it cannot convert to
  // its parameter's type, after it ran the rows before that one: the rows queued since the
  // last run are under a savepoint, and such a failure undoes them all and raises, so that the
  // caller can run them one by one.
  bool QueuesRows() const { return batch_ != nullptr; }
  void QueueRow();
  std::vector<std::exception_ptr> RunQueuedRows();

  bool Prepared() const { return handle_ != 0; }
  void Prepare();
  void Unprepare();
  // The connection goes away: the handle is dropped without a word to the server on failure.
  void ReleaseHandle() noexcept;
  // The transaction ended; the server has closed the cursor.
  void TransactionEnded() noexcept;

  int ParamCount() const { return static_cast<int>(slots_.size()); }
  std::string ParamName(int index) const;
  TFieldType ParamDataType(int index) const;
  TParamType ParamKind(int index) const;
  void SetParamNull(int index);
  void SetParamInt64(int index, std::int64_t value);
  void SetParamFloat(int index, double value);
  void SetParamDateTime(int index, TDateTime value);
  void SetParamBoolean(int index, bool value);
  void SetParamText(int index, const std::string& value);
  void SetParamBytes(int index, std::string_view value);
  void SetParamValue(int index, const TVariant& value);
  TVariant ParamValue(int index);

  TZPL_StatementType StatementType() const { return statementType_; }
  // Runs the statement; a select is closed again at once.
  void Execute();
  // Runs a select and fetches its first row.
  void Open();
  // Fetches the next row; false at the end.
  bool Fetch();
  void CloseCursor();
  bool CursorOpen() const { return cursorOpen_; }
  std::int64_t RowsAffected();
  std::string Plan();

  int FieldCount() const { return outCount_; }
  std::string FieldName(int index) const;
  TFieldType FieldDataType(int index) const;
  int FieldSize(int index) const;
  // The current row: the fetch buffer, or a copy kept by a scrollable dataset.
  const std::vector<char>& RowBuffer() const { return rowBuffer_; }
  void SetCurrentRow(const char* row);
  bool FieldIsNull(int index) const;
  TVariant FieldValue(int index);
  std::string FieldText(int index);

private:
  struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
  };
  struct TSlot {
    enum TKind : std::uint8_t { skNull, skInt64, skDouble, skTimestamp, skBoolean, skText, skBytes };
    explicit TSlot(std::string name = std::string(), TParamType kind = ptInput) : Name(std::move(name)), Kind(kind) {}
    std::string Name;
    TParamType Kind = ptInput;
    TKind ValueKind = skNull;
    union {
      std::int64_t Int;
      double Float;
      ISC_TIMESTAMP Stamp;
      FB_BOOLEAN Boolean;
    } Scalar{};
    std::string Text;
  };
  struct TDescribed {
    short SqlType = 0, SubType = 0, Length = 0, Scale = 0;
  };

  void ResetParams();
  void Require() const;
  void StartTransaction();
  void Describe(bool input);
  void LayOutRow();
  // blobs: given, the texts of BLOB marks are left there for a batch, not written.
  void BindInputs(std::vector<std::string_view>* blobs = nullptr);
  // Raises the "String truncation" message for a text too long for its parameter.
  void CheckTextLength(const TSlot& slot, const TDescribed& described) const;
  void PrepareStore();
  void PrepareBatch();
  // Runs a statement of no parameters in the transaction.
  void ExecuteImmediate(const char* sql);
  // Takes back the rows queued since the last run, and raises the failure again.
  [[noreturn]] void UndoQueuedRows();
  // The row through the store request; false when a value does not travel in its field's
  // form (the statement takes the row then).
  bool SendStored();
  ISC_QUAD WriteBlob(std::string_view data);
  std::string ReadBlob(const ISC_QUAD& id);
  TSlot& Slot(int index);
  const XSQLVAR& OutVar(int index) const;
  const char* FieldData(int index) const;
  void Check(const ISC_STATUS* status);

  bool checkTextLength_;
  TZPL_InterBaseConnection* connection_ = nullptr;
  TZPL_InterBaseTransaction* transaction_ = nullptr;
  std::string sql_;
  bool paramCheck_ = true;
  std::vector<std::string> procedureInputs_, procedureOutputs_;
  bool isProcedure_ = false;

  isc_stmt_handle handle_ = 0;
  TZPL_StatementType statementType_ = stUnknown;
  bool cursorOpen_ = false;
  std::vector<TSlot> slots_;
  std::vector<int> positions_;  // input mark -> slot
  std::string serverSQL_;
  short nullIndicator_ = -1, valueIndicator_ = 0;
  std::unique_ptr<XSQLDA, FreeDeleter> in_, out_;
  std::vector<TDescribed> inDescribed_;
  std::vector<ISC_QUAD> inBlobs_;
  // Per input mark: the text of a text parameter as a VARCHAR of the parameter's length.
  std::vector<std::string> inVarying_;
  int outCount_ = 0;
  std::vector<char> rowBuffer_;
  std::vector<std::size_t> dataOffsets_, nullOffsets_;
  const char* row_ = nullptr;
  std::vector<std::optional<std::string>> blobCache_;
  std::string insertTable_;
  std::vector<TZPL_InsertColumn> insertColumns_;
  int insertRows_ = 1;
  std::unique_ptr<TIBStoreRequest> store_;
  std::unique_ptr<TIBBatch> batch_;
  std::vector<std::string_view> batchBlobs_;
  // The savepoint of the queued rows is set.
  bool queueing_ = false;
  bool lastStored_ = false;
};

// Conversions of the values that cross the interface; NULL reads as zero, false or "".
std::string IBVariantToText(const TVariant& value);
std::int64_t IBVariantToInt64(const TVariant& value);
double IBVariantToFloat(const TVariant& value);
TDateTime IBVariantToDateTime(const TVariant& value);
bool IBVariantToBoolean(const TVariant& value);

}  // namespace kor
