/*
 * Keeps one registration per connection type and builds connections and their commands through it.
 * A creator returns a bare object, and CreateFor attaches it to the given connection so it joins
 * that connection's lists and, for commands, fires the attach event. OpenConnection connects and
 * then runs DoAfterConnect; CloseConnection only disconnects.
 */
#include "db/korDBConnectivityFactory.h"

#include <array>

#include "foundation/korFormat.h"

namespace kor {
namespace {

// The single factory: one slot per connection type, filled by the drivers at start.
std::array<TZPL_ConnectivityRegistration, ZPL_ConnectionTypeCount>& Registrations() {
  // A function-local static is built on first use, so drivers that register from their own static
  // initializers find it ready.
  static std::array<TZPL_ConnectivityRegistration, ZPL_ConnectionTypeCount> registrations;
  return registrations;
}

const TZPL_ConnectivityRegistration& Registration(TZPL_ConnectionType connectionType) {
  KOR_ASSERT(connectionType < ZPL_ConnectionTypeCount, "Unhandled connection type in the connectivity factory");
  const TZPL_ConnectivityRegistration& registration = Registrations()[connectionType];
  // Only CreateConnection marks a slot as filled; a missing command creator is caught by the
  // assertion in CreateFor.
  if (!registration.CreateConnection) {
    throw EZPL_DatabaseError(Format("No driver is registered for the connection type \"%s\".",
                                    ZPL_ConnectionTypeName(connectionType)));
  }
  return registration;
}

template <typename T, typename Creator>
std::unique_ptr<T> CreateFor(TZPL_Connection& connection, const Creator& creator) {
  KOR_ASSERT(static_cast<bool>(creator), "The driver registers no creator for this kind of command.");
  std::unique_ptr<T> object = creator();
  // Attached at once, so the new object is in the connection's lists before the caller receives
  // it.
  object->SetConnection(&connection);
  return object;
}

}  // namespace

void RegisterConnectivity(const TZPL_ConnectivityRegistration& registration) {
  KOR_ASSERT(registration.ConnectionType < ZPL_ConnectionTypeCount, "Unhandled connection type in RegisterConnectivity");
  // A later registration for the same type replaces the earlier one completely.
  Registrations()[registration.ConnectionType] = registration;
}

std::unique_ptr<TZPL_Connection> CreateConnection(TZPL_ConnectionType connectionType) {
  return Registration(connectionType).CreateConnection();
}

std::unique_ptr<TZPL_Connection> CloneConnection(const TZPL_Connection& connection, bool open) {
  std::unique_ptr<TZPL_Connection> clone = CreateConnection(connection.GetConnectionType());
  clone->DatabaseName = connection.DatabaseName;
  // Only the database name and parameters are copied; DatabaseInfo, handlers and listeners are
  // not.
  clone->Params = connection.Params;
  clone->IsClone = true;
  if (open) OpenConnection(*clone);
  return clone;
}

std::unique_ptr<TZPL_Transaction> CreateTransaction(TZPL_Connection& connection) {
  return CreateFor<TZPL_Transaction>(connection, Registration(connection.GetConnectionType()).CreateTransaction);
}

std::unique_ptr<TZPL_Statement> CreateStatement(TZPL_Connection& connection) {
  return CreateFor<TZPL_Statement>(connection, Registration(connection.GetConnectionType()).CreateStatement);
}

std::unique_ptr<TZPL_StoredProcedure> CreateStoredProcedure(TZPL_Connection& connection) {
  return CreateFor<TZPL_StoredProcedure>(connection,
                                         Registration(connection.GetConnectionType()).CreateStoredProcedure);
}

std::unique_ptr<TZPL_Cursor> CreateCursor(TZPL_Connection& connection) {
  return CreateFor<TZPL_Cursor>(connection, Registration(connection.GetConnectionType()).CreateCursor);
}

std::unique_ptr<TZPL_Dataset> CreateDataset(TZPL_Connection& connection) {
  return CreateFor<TZPL_Dataset>(connection, Registration(connection.GetConnectionType()).CreateDataset);
}

void OpenConnection(TZPL_Connection& connection) {
  connection.SetConnected(true);
  // Runs on every call, even when already connected and SetConnected did nothing, so DatabaseInfo
  // is loaded and OnAfterConnect fires again.
  connection.DoAfterConnect();
}

void CloseConnection(TZPL_Connection& connection) { connection.SetConnected(false); }

}  // namespace kor
