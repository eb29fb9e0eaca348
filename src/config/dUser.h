#pragma once
// The configuration data module: the connection to the configuration database (user.dat),
// its read and write transactions, the cache of prepared statements, the object IDs, and the
// backup and restore of the file.
//
// Another process may use the same file (the program and a command-line run, or two runs), and
// the embedded engine opens a file for one process only. So the module holds the database only
// for the length of one operation: a session attaches, the outermost session's end detaches.
// An attach that finds the file held by another process waits and tries again, for BusyTimeout.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/korBaseObject.h"

namespace kor {

KOR_DECLARE_EXCEPTION(EkorConfigDatabaseBusy, EkorException);
KOR_DECLARE_EXCEPTION(EkorConfigRestoreFailed, EkorException);

// Holds "host/port:path" to use a configuration database on a server instead of the embedded
// file; the user and password then come from ISC_USER and ISC_PASSWORD.
constexpr const char* ConfigDatabaseVariable = "KORVANE_CONFIG_DATABASE";

class TdmUser : public IkorConfigDatabase {
public:
  // A file path is opened with the embedded engine (and made from the shipped empty database
  // when it is missing); "host/port:path" goes to a server. params: USER_NAME, PASSWORD, ...
  TdmUser(std::string databaseName, TNameValueList params);
  ~TdmUser() override;
  TdmUser(const TdmUser&) = delete;
  TdmUser& operator=(const TdmUser&) = delete;

  // The process's module, made on first use: the server named by KORVANE_CONFIG_DATABASE, or
  // the per-user user.dat.
  static TdmUser& Module();
  // The module, started once per process: its version checked, the sample templates added.
  static TdmUser& Instance();

  const std::string& DatabaseName() const { return databaseName_; }
  bool IsEmbedded() const { return embedded_; }
  std::chrono::milliseconds BusyTimeout{30000};

  // Keeps the database attached while it lives; sessions nest.
  class TSession {
  public:
    explicit TSession(TdmUser& database) : database_(database) { database_.Attach(); }
    ~TSession() { database_.Detach(); }
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

  private:
    TdmUser& database_;
  };
  bool Attached() const { return connection_ != nullptr; }

  TkorParams& GetParams(std::string_view sql) override;
  void ExecuteParams(TkorParams& params) override;
  std::int64_t GetNewID(std::string_view generatorName) override;

  // The write transaction holds a session from StartWrite to its commit or rollback.
  void StartWrite();
  void CommitWrite();
  void RollbackWrite();
  bool InWrite() const;
  // Runs in the write transaction the caller owns.
  void ExecuteSQL(const std::string& sql);
  void ExecuteInOwnTransaction(const std::string& sql);
  // One write transaction each; a failure rolls it back and is raised again.
  void SaveObject(TkorBasePersistentObject& object);
  void DeleteObject(TkorBasePersistentObject& object);

  // The rows of a query in the read transaction; bind gives its parameters.
  void ReadRows(const std::string& sql, const std::function<void(TZPL_Statement&)>& bind,
                const std::function<void(TZPL_Cursor&)>& row);
  // Every row becomes an object of make(), loaded from the row, owned by owner, appended.
  template <class TList, class TMake>
  void LoadObjects(const std::string& sql, TkorBasePersistentObject* owner, TList& list, TMake make) {
    ReadRows(sql, nullptr, [&](TZPL_Cursor& row) {
      auto object = make();
      object->BeginLoad();
      object->LoadFromDataset(row);
      object->Owner = owner;
      object->SetClean();
      list.Add(std::move(object));
    });
  }

  void BackupConfigDB(const std::string& fileName);
  // Restores the backup into user_temp.dat, checks it, and puts it in the place of the
  // database in one rename. A file that does not restore leaves the database as it was.
  void RestoreConfigDB(const std::string& fileName);

private:
  struct TCachedQuery;
  void Attach();
  void Detach();
  void Connect();

  std::string databaseName_;
  TNameValueList params_;
  bool embedded_ = true;
  int sessions_ = 0;
  std::unique_ptr<TZPL_Connection> connection_;
  std::unique_ptr<TZPL_Transaction> trRead_;
  std::unique_ptr<TZPL_Transaction> trWrite_;
  std::vector<std::unique_ptr<TCachedQuery>> cachedQueries_;
};

}  // namespace kor
