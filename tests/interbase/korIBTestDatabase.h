#pragma once
// A fresh Firebird database in a temp folder for one test, opened with the embedded engine
// unless a server's connect-string prefix is given.

#include <memory>
#include <string>
#include <vector>

#include "db/korDBConnectivityFactory.h"
#include "interbase/uZPL_InterBase.h"
#include "interbase/uZPL_InterBaseServices.h"
#include "interbase/uZPLC_InterBase.h"
#include "korTestSupport.h"

namespace kor::test {

class TIBTestDatabase {
public:
  // serverPrefix is "" (embedded) or "host/port:".
  explicit TIBTestDatabase(const std::string& characterSet = "UTF8", const std::string& serverPrefix = "",
                           const std::string& password = "masterkey")
      : name_(serverPrefix + folder_.File("test.fdb")) {
    RegisterInterBaseConnectivity();
    params_.SetValue("USER_NAME", "SYSDBA");
    params_.SetValue("PASSWORD", password);
    params_.SetValue("CHARACTERSET", "UTF8");
    IBCreateDatabase(name_, params_, characterSet);
  }

  const std::string& Name() const { return name_; }
  const TNameValueList& Params() const { return params_; }
  const TempFolder& Folder() const { return folder_; }

  std::unique_ptr<TZPL_InterBaseConnection> Connect() const {
    auto connection = std::make_unique<TZPL_InterBaseConnection>();
    connection->DatabaseName = name_;
    connection->Params = params_;
    OpenConnection(*connection);
    return connection;
  }

  // Runs statements one by one, each committed.
  void Execute(std::initializer_list<std::string> statements) const {
    auto connection = Connect();
    for (const std::string& sql : statements) connection->ExecuteCustom("CUSTOM", sql);
  }

  // The rows of a query as texts, NULL as "<null>", read on a connection of its own.
  std::vector<std::vector<std::string>> Query(const std::string& sql) const {
    auto connection = Connect();
    auto transaction = CreateTransaction(*connection);
    auto cursor = CreateCursor(*connection);
    cursor->SetTransaction(transaction.get());
    transaction->StartTransaction();
    cursor->SetSQL(sql);
    std::vector<std::vector<std::string>> rows;
    for (cursor->Open(); !cursor->GetEof(); cursor->Next()) {
      std::vector<std::string>& row = rows.emplace_back();
      for (int i = 0; i < cursor->GetFieldCount(); ++i)
        row.push_back(cursor->FieldIsNull(i) ? "<null>" : cursor->FieldAsString(i));
    }
    cursor->Close();
    transaction->Commit();
    return rows;
  }

private:
  TempFolder folder_;
  std::string name_;
  TNameValueList params_;
};

}  // namespace kor::test
