#pragma once
// The registry of drivers: one registration per connection type, and the functions that make
// connections and commands for a connection through its driver.

#include <functional>
#include <memory>

#include "db/korDBAccess.h"

namespace kor {

struct TZPL_ConnectivityRegistration {
  TZPL_ConnectionType ConnectionType = zctInterBase;
  std::function<std::unique_ptr<TZPL_Connection>()> CreateConnection;
  std::function<std::unique_ptr<TZPL_Transaction>()> CreateTransaction;
  std::function<std::unique_ptr<TZPL_Statement>()> CreateStatement;
  std::function<std::unique_ptr<TZPL_StoredProcedure>()> CreateStoredProcedure;
  std::function<std::unique_ptr<TZPL_Cursor>()> CreateCursor;
  std::function<std::unique_ptr<TZPL_Dataset>()> CreateDataset;
};

// Takes the slot of the registration's connection type; a driver calls it once at start.
void RegisterConnectivity(const TZPL_ConnectivityRegistration& registration);

// Raise "No driver is registered for the connection type "%s"." for a type without a driver.
std::unique_ptr<TZPL_Connection> CreateConnection(TZPL_ConnectionType connectionType);
// A new connection of the same type with the same database and parameters, marked as a clone.
std::unique_ptr<TZPL_Connection> CloneConnection(const TZPL_Connection& connection, bool open);
std::unique_ptr<TZPL_Transaction> CreateTransaction(TZPL_Connection& connection);
std::unique_ptr<TZPL_Statement> CreateStatement(TZPL_Connection& connection);
std::unique_ptr<TZPL_StoredProcedure> CreateStoredProcedure(TZPL_Connection& connection);
// Forward-only and read-only.
std::unique_ptr<TZPL_Cursor> CreateCursor(TZPL_Connection& connection);
// Scrollable.
std::unique_ptr<TZPL_Dataset> CreateDataset(TZPL_Connection& connection);

// Connects, then runs DoAfterConnect (which loads the database information).
void OpenConnection(TZPL_Connection& connection);
void CloseConnection(TZPL_Connection& connection);

}  // namespace kor
