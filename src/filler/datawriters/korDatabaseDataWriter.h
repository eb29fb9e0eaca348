#pragma once
// The database writer: the rows of table, stored-procedure and free SQL items go into the
// target database through one prepared command per target, and every row the target accepts
// goes into each extra target database as well. It also empties tables and runs the items'
// before and after SQL.
//
// Over a network connection the rows of a table item go to the server in batches: one
// prepared EXECUTE BLOCK that inserts a batch of rows per execution, one round trip instead of
// one per row. A batch the engine refuses has left nothing behind (a statement is undone as a
// whole), and its rows are sent again one by one, so that exactly the refused rows fail, each
// with its own message, as when every row goes on its own. The embedded engine has no round
// trips to save: there the insert statement is told its table and columns, and the driver
// stores the rows without running a statement per row.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/korDBAccess.h"
#include "filler/project/korAbstractDataWriter.h"

namespace kor {

class TCustomDBRegistration;

// One database the writer writes to. A connection that is not its own may go before the
// target does; the target then has none.
class TTargetDB : public IZPL_ConnectionListener {
public:
  // Without a connection the target makes one of its own from the registration (not yet
  // connected).
  TTargetDB(const TCustomDBRegistration* registration, TZPL_Connection* connection);
  // Commits what is still open, ignoring errors; an own connection is closed.
  ~TTargetDB() override;
  TTargetDB(const TTargetDB&) = delete;
  TTargetDB& operator=(const TTargetDB&) = delete;

  // Format(" for database "%s"", alias) for a target with its own connection, else empty.
  std::string DatabaseSuffix() const;
  void ConnectionEvent(const TZPL_ConnectionEvent& event) override;

  const TCustomDBRegistration* Registration;
  TZPL_Connection* Connection;
  bool OwnsConnection;
  std::unique_ptr<TZPL_Transaction> Transaction;
  // Made by PrepareItem, freed by UnprepareItem.
  std::unique_ptr<TZPL_ExecutableCommand> Command;
  // The batch statement of the current item, when its rows go in batches.
  std::unique_ptr<TZPL_Statement> BatchCommand;
  // Runs the delete statements and the event SQL in Transaction.
  std::unique_ptr<TZPL_Statement> AuxStatement;
  // The connection went: the target takes nothing more in this run.
  bool Lost = false;

private:
  std::unique_ptr<TZPL_Connection> ownConnection_;
};

// How the rows of table items go: the writer's choice (the client's queue of rows where it has
// one; otherwise batches, each one EXECUTE BLOCK over a network and the driver's own store of
// several rows on the embedded engine, single rows the driver's way where it has no such
// store), always in batches of EXECUTE BLOCK, or one statement per row.
enum TRowBatching : std::uint8_t {
  rbAuto,
  rbAlways,
  rbNever,
};

class TDatabaseDataWriter : public TAbstractDataWriter {
public:
  // The main target: the project's registration (may be nullptr) and its open connection.
  TDatabaseDataWriter(const TCustomDBRegistration* registration, TZPL_Connection* connection);
  ~TDatabaseDataWriter() override;

  // An extra target that cannot be opened is left out of the run; the registration must
  // outlive the run.
  void AddTargetDatabase(const TCustomDBRegistration& registration) override;
  void ClearTargetDatabases() override { extraTargets_.clear(); }
  void StartTransaction() override;
  void Commit() override;
  void PrepareItem(TkorFillable& item) override;
  void UnprepareItem(TkorFillable* item) override;
  void EmptyTargetTable(TkorFillable& item) override;
  void ExecuteEvent(TkorFillable& item, TEventMoment moment) override;
  void WriteRow(TRowReader& row) override;
  void FlushRows() override;
  bool UpdatesRows() const override { return true; }
  void PrepareUpdate(TkorFillable& item, const std::string& sql) override;
  void UpdateRow(const std::vector<TVariant>& values) override;

  // The tests compare the ways on the embedded engine.
  TRowBatching RowBatching = rbAuto;
  // Rows per batch of the item prepared last; 0 when its rows went one by one.
  int BatchRows() const { return batchRows_; }
  // Whether those batches were the client's queue of rows (Firebird 4 and later clients).
  bool QueuesRows() const { return queued_; }

  TTargetDB& MainTarget() const { return *mainTarget_; }
  const std::vector<std::unique_ptr<TTargetDB>>& ExtraTargets() const { return extraTargets_; }

  // NULL, or an empty text from a generator other than a text generator, is NULL; otherwise the
  // value in the kind its column binds as.
  void ConvertColumnValue(int column, TVariant& value) override;
  void DrawBLOBColumn(int column, TVariant& value) override;

private:
  // Every target that is not lost, the main target first.
  template <class Action>
  void ForEachTarget(Action action);
  // Reports a failure of the target with the text. When it says that the target's connection
  // is gone, the target is lost; a lost main target ends the run instead (EDataTargetLost).
  void TargetError(TTargetDB& target, const std::exception& error, const std::string& text,
                   const std::string& detail);
  void PrepareTarget(TTargetDB& target, TkorFillable& item);
  void CreateParamMap(TkorFillable& item);
  TVariant ConvertedValue(int column, TVariant value) const;
  // One row's values, kept for a batch.
  struct TPendingRow : TComputedRow {
    std::vector<std::string> BLOBs;
    // Per column: its bytes in BLOBs, or nullptr.
    std::vector<const std::string*> BLOBBytes;
  };
  // The rows per batch for the item, and each target's batch statement prepared.
  void PrepareBatches(TkorFillable& item);
  // The row's values onto the command's parameters from `first` on.
  void BindRow(TZPL_ExecutableCommand& command, int first, const std::vector<TVariant>& values,
               const TNullFlags& isNull, const std::vector<const std::string*>& blobs);
  void BindRow(TZPL_ExecutableCommand& command, int first, const TPendingRow& row) {
    BindRow(command, first, row.Values, row.IsNull, row.BLOBBytes);
  }
  // The rows in the target's batch statement, executed: false when the target refused them.
  bool ExecuteBatch(TTargetDB& target, std::size_t count);
  // The pending rows through the target's queue: the outcome of each, or none when the target
  // undid them (a value the engine could not convert) and they are to go one by one.
  std::optional<std::vector<std::exception_ptr>> RunQueued(TTargetDB& target, const std::vector<std::size_t>& rows);
  // The first count pending rows through the main target's queue, then the others'; false when
  // the main target undid them.
  bool FlushQueued(std::size_t count);
  // The row (nullptr: the current one) into one extra target on its own; a refusal is reported.
  void InsertIntoExtra(TTargetDB& target, const TPendingRow* row);
  std::string ItemName() const;

  // The row being written when rows go one by one.
  TComputedRow row_;
  std::unique_ptr<TTargetDB> mainTarget_;
  std::vector<std::unique_ptr<TTargetDB>> extraTargets_;
  TkorFillable* currentItem_ = nullptr;
  // Per writer column of the current item.
  std::vector<bool> columnTextGenerator_;
  std::vector<bool> columnTextBLOB_;
  std::vector<bool> columnDatabaseTexts_;
  // The bytes of a binary BLOB column in the current row; the generator's.
  std::vector<const std::string*> blobBytes_;
  int batchRows_ = 0;
  // The batches are the main statement's queue (QueuesRows), not a batch statement.
  bool queued_ = false;
  // The rows held back for the next batch; the first pendingCount_ are in use.
  std::vector<TPendingRow> pending_;
  std::size_t pendingCount_ = 0;
};

}  // namespace kor
