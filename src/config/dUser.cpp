/*
 * Implements the configuration data module as a counted attachment to the configuration database.
 * Each TSession or write transaction calls Attach. The first Attach connects and creates the read
 * and write transactions, and the last Detach drops the cached statements, the transactions and
 * the connection. Reads go through ReadRows in the read-only transaction; writes go through
 * StartWrite, then GetParams/ExecuteParams or ExecuteSQL, then CommitWrite or RollbackWrite.
 * Module builds the single process-wide instance from the environment, and Instance also runs the
 * version check and adds the sample templates once.
 */
#include "config/dUser.h"

#include "config/korConfigDBUpgrade.h"
#include "config/korSampleTemplates.h"
#include "config/korSampleTemplates.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "config/korConfigDBSchema.h"
#include "config/korConfigDBUpgrade.h"
#include "db/korDBConnectivityFactory.h"
#include "foundation/korFolders.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "interbase/uZPL_InterBaseClient.h"
#include "interbase/uZPL_InterBaseServices.h"
#include "interbase/uZPLC_InterBase.h"

namespace fs = std::filesystem;

namespace kor {
namespace {

// The embedded engine refuses a file another process's engine holds.
bool IsHeldByAnotherProcess(const std::exception& error) {
  // Matches by message text, so only these two wordings count as a busy file; any other database
  // error ends the retry loop in Connect at once.
  std::string text = error.what();
  return text.find("engine instance, incompatible") != std::string::npos ||
         text.find("during \"lock\" operation") != std::string::npos;
}

}  // namespace

// One prepared statement on the write transaction, keyed by its trimmed SQL text; Params wraps
// Statement, so ExecuteParams reaches the statement through the params object alone.
struct TdmUser::TCachedQuery {
  std::string SQL;
  std::unique_ptr<TZPL_Statement> Statement;
  std::unique_ptr<TkorParams> Params;
};

TdmUser::TdmUser(std::string databaseName, TNameValueList params)
    : databaseName_(std::move(databaseName)), params_(std::move(params)) {
  // Registered before any connection exists, ahead of Connect's CreateConnection(zctInterBase).
  RegisterInterBaseConnectivity();
  std::string server, path;
  SplitIBConnectString(databaseName_, server, path);
  // A plain file path has no server part and is opened embedded; a "host/port:path" string names a
  // server.
  embedded_ = server.empty();
  // A CHARACTERSET already given in params is kept; only a missing or empty one becomes UTF8.
  if (params_.Value("CHARACTERSET").empty()) params_.SetValue("CHARACTERSET", "UTF8");
  // The constructor creates a file only in the embedded case; nothing is created for a server
  // database.
  if (embedded_) EnsureConfigDatabaseFile(databaseName_);
}

// Releases the statements before the transactions and the connection they were made on, the same
// order Detach uses, but without calling CloseConnection.
TdmUser::~TdmUser() {
  cachedQueries_.clear();
  trRead_.reset();
  trWrite_.reset();
  connection_.reset();
}

TdmUser& TdmUser::Module() {
  static TdmUser instance = [] {
    TNameValueList params;
    std::string server = Env(ConfigDatabaseVariable);
    // With no KORVANE_CONFIG_DATABASE value, the per-user file is opened embedded as SYSDBA with
    // no password set; otherwise the server path is used with ISC_USER and ISC_PASSWORD.
    if (server.empty()) {
      params.SetValue("USER_NAME", "SYSDBA");
      return TdmUser(GetConfigDatabaseFileName(), params);
    }
    params.SetValue("USER_NAME", Env("ISC_USER"));
    params.SetValue("PASSWORD", Env("ISC_PASSWORD"));
    return TdmUser(server, params);
  }();
  return instance;
}

TdmUser& TdmUser::Instance() {
  TdmUser& instance = Module();
  // Once per process, as the program starts with it.
  static const bool started = [&] {
    // One attachment for both: each costs the engine a while.
    TSession session(instance);
    // The version check runs before the templates are added, so samples are written only into a
    // database that passed the check.
    CheckConfigDBVersion(instance);
    AddSampleTemplates(instance);
    return true;
  }();
  (void)started;
  return instance;
}

// Retries only while the file is held by another process. The pause doubles from 5 ms to a 100 ms
// cap (5, 10, 20, 40, 80, 100, 100, ...) until BusyTimeout has passed.
void TdmUser::Connect() {
  auto connection = CreateConnection(zctInterBase);
  connection->DatabaseName = databaseName_;
  connection->Params = params_;
  auto deadline = std::chrono::steady_clock::now() + BusyTimeout;
  auto pause = std::chrono::milliseconds(5);
  for (;;) {
    try {
      OpenConnection(*connection);
      break;
    } catch (const EZPL_DatabaseError& error) {
      if (!IsHeldByAnotherProcess(error)) throw;
      // With the default 30000 ms the message says 30 seconds; the integer division drops the
      // remainder, so 30500 ms also reports 30.
      if (std::chrono::steady_clock::now() >= deadline)
        throw EkorConfigDatabaseBusy(
            Format("The configuration database \"%s\" is in use by another program and stayed so for %d seconds.",
                   databaseName_, static_cast<int>(BusyTimeout.count() / 1000)));
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, std::chrono::milliseconds(100));
    }
  }
  // The transactions are made only after a successful open, and connection_ is set last, so
  // Attached() stays false if anything before it throws.
  trRead_ = CreateTransaction(*connection);
  trRead_->SetReadOnly(true);
  trWrite_ = CreateTransaction(*connection);
  connection_ = std::move(connection);
}

void TdmUser::Attach() {
  // Only the first of nested sessions connects; if Connect throws, sessions_ is not incremented,
  // so the count stays in step with the connection.
  if (sessions_ == 0) Connect();
  ++sessions_;
}

void TdmUser::Detach() {
  KOR_ASSERT(sessions_ > 0, "Configuration database session ended twice.");
  // Inner sessions only decrement; the outermost one tears everything down.
  if (--sessions_ > 0) return;
  // Cached statements go first because they are prepared on this connection and bound to trWrite_.
  cachedQueries_.clear();
  trRead_.reset();
  trWrite_.reset();
  try {
    CloseConnection(*connection_);
  } catch (const std::exception&) {
    // The attachment goes with the connection object in any case.
  }
  connection_.reset();
}

// Looks up the cache with SameText against the trimmed text. A hit clears the earlier bound
// values; a miss prepares a new statement on the write transaction. The returned reference is good
// until the outermost session ends and the cache is cleared.
TkorParams& TdmUser::GetParams(std::string_view sql) {
  KOR_ASSERT(InWrite(), "No write transaction started.");
  std::string trimmed = Trim(sql);
  for (const auto& query : cachedQueries_)
    if (SameText(query->SQL, trimmed)) {
      query->Params->ResetBound();
      return *query->Params;
    }
  auto query = std::make_unique<TCachedQuery>();
  query->SQL = trimmed;
  query->Statement = CreateStatement(*connection_);
  query->Statement->SetTransaction(trWrite_.get());
  query->Statement->SetParamCheck(true);
  query->Statement->SetSQL(trimmed);
  query->Statement->Prepare();
  query->Params = std::make_unique<TkorParams>(*query->Statement);
  cachedQueries_.push_back(std::move(query));
  return *cachedQueries_.back()->Params;
}

// Refuses before executing when any parameter is still unbound, naming the first. params must come
// from GetParams, which is checked by finding its object among the cache entries.
void TdmUser::ExecuteParams(TkorParams& params) {
  if (std::string name = params.FirstUnbound(); !name.empty())
    throw EkorException(Format("Parameter \"%s\" has no value or NULL bound.", name));
  bool cached = false;
  for (const auto& query : cachedQueries_) cached = cached || query->Params.get() == &params;
  KOR_ASSERT(cached, "Cannot find Query component with given parameters.");
  params.Statement().Execute();
}

// The generator name is placed into the SQL text, not bound. The increment runs through ReadRows
// in the read transaction, and a result with no row raises.
std::int64_t TdmUser::GetNewID(std::string_view generatorName) {
  std::int64_t id = 0;
  bool found = false;
  ReadRows("SELECT GEN_ID(" + std::string(generatorName) + ", 1) AS NEW_ID FROM RDB$DATABASE", nullptr,
           [&](TZPL_Cursor& row) {
             id = row.FieldAsInt64("NEW_ID");
             found = true;
           });
  if (!found) throw EkorException("Generator didn't return a new value?!");
  return id;
}

// Attaches first so the write transaction holds its own session; if starting fails, that session
// is released again.
void TdmUser::StartWrite() {
  KOR_ASSERT(!InWrite(), "Write transaction already started.");
  Attach();
  try {
    trWrite_->StartTransaction();
  } catch (...) {
    Detach();
    throw;
  }
}

// A failed commit rolls back, which detaches, before rethrowing, so each StartWrite is matched by
// one Detach either way.
void TdmUser::CommitWrite() {
  KOR_ASSERT(InWrite(), "Write transaction not started.");
  try {
    trWrite_->Commit();
  } catch (...) {
    RollbackWrite();
    throw;
  }
  Detach();
}

void TdmUser::RollbackWrite() {
  KOR_ASSERT(InWrite(), "Write transaction not started.");
  try {
    trWrite_->Rollback();
  } catch (...) {
    // Detaching rolls back what is still open.
  }
  Detach();
}

// False before the first Connect, when trWrite_ is null, and again after Detach resets it.
bool TdmUser::InWrite() const { return trWrite_ && trWrite_->GetActive(); }

// A one-off statement that is not cached, unlike those from GetParams.
void TdmUser::ExecuteSQL(const std::string& sql) {
  KOR_ASSERT(InWrite(), "No write transaction started.");
  auto statement = CreateStatement(*connection_);
  statement->SetTransaction(trWrite_.get());
  statement->SetSQL(sql);
  statement->Execute();
}

void TdmUser::ExecuteInOwnTransaction(const std::string& sql) {
  StartWrite();
  try {
    ExecuteSQL(sql);
    CommitWrite();
  } catch (...) {
    // The InWrite check covers a failed commit, which has already rolled back and detached inside
    // CommitWrite.
    if (InWrite()) RollbackWrite();
    throw;
  }
}

void TdmUser::SaveObject(TkorBasePersistentObject& object) {
  StartWrite();
  try {
    // SaveSequence receives this module and runs inside the write transaction started above.
    object.SaveSequence(*this);
    CommitWrite();
  } catch (...) {
    if (InWrite()) RollbackWrite();
    throw;
  }
}

void TdmUser::DeleteObject(TkorBasePersistentObject& object) {
  StartWrite();
  try {
    object.DeleteSequence(*this);
    CommitWrite();
  } catch (...) {
    if (InWrite()) RollbackWrite();
    throw;
  }
}

void TdmUser::ReadRows(const std::string& sql, const std::function<void(TZPL_Statement&)>& bind,
                       const std::function<void(TZPL_Cursor&)>& row) {
  // The session keeps the connection open for the whole read, even when no other session is
  // active.
  TSession session(*this);
  // Only the outermost ReadRows starts and ends the read transaction. A nested call, such as one
  // from inside a row callback, reuses the active transaction and leaves the commit to its caller.
  bool started = !trRead_->GetActive();
  if (started) trRead_->StartTransaction();
  try {
    auto cursor = CreateCursor(*connection_);
    cursor->SetTransaction(trRead_.get());
    cursor->SetParamCheck(true);
    cursor->SetSQL(sql);
    if (bind) bind(*cursor);
    cursor->Open();
    // row is called once per result row; an empty result never calls it.
    for (; !cursor->GetEof(); cursor->Next()) row(*cursor);
    cursor->Close();
  } catch (...) {
    if (started) trRead_->Rollback();
    throw;
  }
  if (started) trRead_->Commit();
}

void TdmUser::BackupConfigDB(const std::string& fileName) {
  TSession session(*this);
  IBBackupDatabase(databaseName_, fileName, params_);
  if (embedded_) MakeFilePrivate(fileName);
}

void TdmUser::RestoreConfigDB(const std::string& fileName) {
  if (!embedded_)
    throw EkorConfigRestoreFailed("A configuration database on a server is restored with the server's own tools.");
  KOR_ASSERT(sessions_ == 0, "The configuration database is in use while it is restored.");
  // The temporary file sits beside the database, so the final rename stays within one folder.
  std::string temporary = (fs::path(databaseName_).parent_path() / "user_temp.dat").string();
  try {
    // A backup that ends early restores what it holds without an error; only the service's
    // closing line tells a whole restore.
    bool finished = false;
    IBRestoreDatabase(fileName, temporary, true, params_, [&](const std::string& line) {
      finished = finished || line.find("finishing, closing, and going home") != std::string::npos;
    });
    if (!finished) throw EkorConfigRestoreFailed("The backup ends before the restore was complete.");
    MakeFilePrivate(temporary);
    // The restored file is opened through its own module to check its version before it can
    // replace the current database; that module is destroyed at the end of the try block.
    TdmUser restored(temporary, params_);
    CheckConfigDBVersion(restored);
  } catch (const std::exception& error) {
    std::error_code ec;
    fs::remove(temporary, ec);
    throw EkorConfigRestoreFailed(Format(
        "The backup \"%s\" could not be restored; the configuration database is unchanged.\r\n%s", fileName,
        error.what()));
  }
  // Attached while the file is replaced, so no other process is in the middle of using it;
  // the rename swaps the files in one step.
  TSession session(*this);
  std::error_code ec;
  // This overload reports a failure through ec instead of throwing.
  fs::rename(temporary, databaseName_, ec);
  if (ec)
    throw EkorConfigRestoreFailed(Format(
        "Error while renaming temporary restore file to configuration database file: \r\n%s", ec.message()));
}

}  // namespace kor
