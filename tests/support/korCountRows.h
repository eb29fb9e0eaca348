#pragma once
// The one number a query such as SELECT COUNT(*) answers, read in a transaction of its own.

#include <cstdint>
#include <string>

#include "db/korDBAccess.h"
#include "db/korDBConnectivityFactory.h"
#include "interbase/uZPLC_InterBase.h"

namespace kor::test {

inline std::int64_t CountRows(TZPL_Connection& connection, const std::string& select) {
  auto transaction = CreateTransaction(connection);
  auto cursor = CreateCursor(connection);
  cursor->SetTransaction(transaction.get());
  cursor->SetSQL(select);
  cursor->Open();
  return cursor->FieldAsInt64(0);
}

// On a database file, opened in this process with the embedded engine as SYSDBA: another
// process could not open it while this one has it.
inline std::int64_t CountRows(const std::string& database, const std::string& select, const std::string& password = "") {
  RegisterInterBaseConnectivity();
  auto connection = CreateConnection(zctInterBase);
  connection->DatabaseName = database;
  connection->Params.SetValue("USER_NAME", "SYSDBA");
  connection->Params.SetValue("PASSWORD", password);
  OpenConnection(*connection);
  return CountRows(*connection, select);
}

}  // namespace kor::test
