/*
 * Implements the driver-neutral base behaviour of the access layer. A connection keeps non-owning
 * lists of its listeners, attached commands and transactions, and commands and transactions enter
 * or leave those lists through their SetConnection and destructors. Events go out through
 * FireEvent and FireStatementEvent, which call each listener on a copy of the list. Connecting and
 * disconnecting go through SetConnected, which calls the drivers' DoConnect and DoDisconnect
 * between the connection's hooks. Both log helpers split text into lines and send each line as a
 * log event.
 */
#include "db/korDBAccess.h"

#include <algorithm>

#include "db/korDBConnectivityFactory.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {
namespace {

// Lines of a text split at CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::string_view> TextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    // A CR directly followed by LF counts as one break, so "a\r\nb" gives "a" and "b" with no
    // empty line between; two LFs in a row do give one empty line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Only text after the last break becomes a line, so "a\n" yields just "a" and an empty text
  // yields no lines at all.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

template <typename T>
void AddUnique(std::vector<T*>& list, T* item) {
  // Null pointers and pointers already present are skipped, so adding a listener twice still calls
  // it once per event.
  if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <typename T>
void Remove(std::vector<T*>& list, T* item) {
  // Removes every copy of the pointer; an absent pointer leaves the list unchanged.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

std::string ZPL_ConnectionTypeName(TZPL_ConnectionType connectionType) {
  static const char* const names[ZPL_ConnectionTypeCount] = {
      "ODBC", "ASTA", "InterBase", "ADO", "Firebird", "Microsoft SQL Server", "Mimer SQL", "MySQL"};
  // The table is indexed by the enumerator's value, so its entries must stay in the enumeration's
  // order.
  KOR_ASSERT(connectionType < ZPL_ConnectionTypeCount, "Unhandled connection type in ZPL_ConnectionTypeName");
  return names[connectionType];
}

int ZPL_ConnectionTypeToSchemaType(TZPL_ConnectionType connectionType) {
  switch (connectionType) {
    case zctODBC: return 0;
    case zctInterBase: return 1;
    case zctADO: return 2;
    case zctFirebird: return 3;
    case zctMSSQLServer: return 4;
    case zctMimerSQL: return 5;
    case zctMySQL: return 6;
    // zctASTA has no case and reaches this throw, as does any value outside the enumeration.
    default: throw EZPL_DatabaseError("Unknown connection type in ZPL_ConnectionTypeToSchemaType");
  }
}

// ---- TNameValueList

std::string TNameValueList::Name(int index) const {
  const std::string& line = lines_.at(index);
  // Without '=' the whole line counts as the name, since find gives npos and substr then takes
  // everything.
  return line.substr(0, line.find('='));
}

std::string TNameValueList::ValueFromIndex(int index) const {
  const std::string& line = lines_.at(index);
  std::size_t eq = line.find('=');
  return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

int TNameValueList::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    std::string_view line = lines_[i];
    std::size_t eq = line.find('=');
    // Lines without '=' never match, even when the whole line equals the name, so Value and
    // SetValue ignore them.
    if (eq != std::string_view::npos && SameText(line.substr(0, eq), name)) return i;
  }
  return -1;
}

std::string TNameValueList::Value(std::string_view name) const {
  int index = IndexOfName(name);
  return index < 0 ? std::string() : ValueFromIndex(index);
}

void TNameValueList::SetValue(std::string_view name, std::string_view value) {
  int index = IndexOfName(name);
  if (value.empty()) {
    // Only the first matching line is removed; a later line with the same name stays and the next
    // lookup finds it.
    if (index >= 0) lines_.erase(lines_.begin() + index);
  } else if (index >= 0) {
    // The stored spelling of the name is kept: with "User=a", SetValue("USER", "b") gives
    // "User=b".
    lines_[index] = Name(index) + "=" + std::string(value);
  } else {
    lines_.push_back(std::string(name) + "=" + std::string(value));
  }
}

// ---- TZPL_Connection

TZPL_Connection::~TZPL_Connection() {
  try {
    // A destructor must not throw, so failures are swallowed; listeners hear this before the lists
    // are emptied.
    FireEvent(cekDestroying, std::string());
  } catch (...) {
  }
  // Cleared before the detaching below, so the detach events the commands fire reach no listener.
  listeners_.clear();
  // The driver has released its handles already; what is left only forgets this connection.
  for (TZPL_ExecutableCommand* command : std::vector<TZPL_ExecutableCommand*>(statements_)) {
    try {
      command->SetConnection(nullptr);
    } catch (...) {
    }
  }
  for (TZPL_Transaction* transaction : std::vector<TZPL_Transaction*>(transactions_)) {
    try {
      transaction->SetConnection(nullptr);
    } catch (...) {
    }
  }
}

void TZPL_Connection::SetConnected(bool value) {
  // Returning early keeps a second disconnect from running the disconnect hooks again;
  // DoAfterConnect is not run here, OpenConnection calls it.
  if (value == IsConnected()) return;
  if (value) {
    DoConnect();
  } else {
    DoBeforeDisconnect();
    DoDisconnect();
    DoAfterDisconnect();
  }
}

void TZPL_Connection::DisconnectQuietly() noexcept {
  try {
    SetConnected(false);
  } catch (...) {
  }
}

void TZPL_Connection::DoAfterConnect() {
  LoadDatabaseInfo();
  if (OnAfterConnect) OnAfterConnect(*this);
  FireEvent(cekAfterConnect, std::string());
}

void TZPL_Connection::DoBeforeDisconnect() {
  if (OnBeforeDisconnect) OnBeforeDisconnect(*this);
  FireEvent(cekBeforeDisconnect, std::string());
}

void TZPL_Connection::DoAfterDisconnect() {
  if (OnAfterDisconnect) OnAfterDisconnect(*this);
}

void TZPL_Connection::FireEvent(TZPL_ConnectionEventKind kind, const std::string& text,
                                TZPL_ExecutableCommand* data) {
  TZPL_ConnectionEvent event{this, kind, text, data};
  // A listener may remove itself while being called.
  for (IZPL_ConnectionListener* listener : std::vector<IZPL_ConnectionListener*>(listeners_)) {
    listener->ConnectionEvent(event);
  }
}

void TZPL_Connection::Log(const std::string& text) { FireEvent(cekLog, text); }

void TZPL_Connection::LogLines(std::string_view prefix, std::string_view text) {
  for (std::string_view line : TextLines(text)) Log(std::string(prefix) + std::string(line));
}

void TZPL_Connection::ExecuteCustom(std::string_view kind, const std::string& sql) {
  // The comparison is case-sensitive, so "custom" does nothing.
  if (kind != "CUSTOM") return;
  std::unique_ptr<TZPL_Transaction> transaction = CreateTransaction(*this);
  std::unique_ptr<TZPL_Statement> statement = CreateStatement(*this);
  statement->SetTransaction(transaction.get());
  transaction->StartTransaction();
  statement->SetSQL(sql);
  // When Execute raises, Commit is skipped and both objects are destroyed on unwinding, the
  // statement first since it was declared last.
  statement->Execute();
  transaction->Commit();
}

void TZPL_Connection::AddListener(IZPL_ConnectionListener* listener) { AddUnique(listeners_, listener); }

void TZPL_Connection::RemoveListener(IZPL_ConnectionListener* listener) { Remove(listeners_, listener); }

// ---- TZPL_Transaction

TZPL_Transaction::~TZPL_Transaction() {
  // Leaving the list keeps the connection's destructor from reaching this destroyed transaction.
  if (connection_) Remove(connection_->transactions_, this);
}

void TZPL_Transaction::DoChange() {
  if (OnChange) OnChange(*this);
}

void TZPL_Transaction::SetConnection(TZPL_Connection* connection) {
  if (connection == connection_) return;
  if (connection_) Remove(connection_->transactions_, this);
  connection_ = connection;
  if (connection_) AddUnique(connection_->transactions_, this);
}

// ---- TZPL_ExecutableCommand

TZPL_ExecutableCommand::~TZPL_ExecutableCommand() {
  if (!connection_) return;
  Remove(connection_->statements_, this);
  try {
    // Runs from the base destructor, so the derived parts are already gone and listeners can use
    // the pointer only to identify the command.
    connection_->FireEvent(cekCommandDetached, std::string(), this);
  } catch (...) {
  }
}

void TZPL_ExecutableCommand::SetConnection(TZPL_Connection* connection) {
  if (connection == connection_) return;
  if (connection_) {
    TZPL_Connection* old = connection_;
    Remove(old->statements_, this);
    // Cleared before the event, so a listener already sees the command as detached.
    connection_ = nullptr;
    old->FireEvent(cekCommandDetached, std::string(), this);
  }
  if (connection) {
    connection_ = connection;
    // push_back suffices: the early return and the removal above keep the command in at most one
    // connection's list, once.
    connection->statements_.push_back(this);
    connection->FireEvent(cekCommandAttached, std::string(), this);
  }
}

int TZPL_ExecutableCommand::ParamIndex(std::string_view name) {
  for (int i = 0, count = GetParamCount(); i < count; ++i) {
    if (SameText(GetParamName(i), name)) return i;
  }
  throw EZPL_DatabaseError(Format("Parameter '%s' not found", name));
}

// ---- TZPL_Statement

void TZPL_Statement::AddListener(IZPL_StatementListener* listener) { AddUnique(listeners_, listener); }

void TZPL_Statement::RemoveListener(IZPL_StatementListener* listener) { Remove(listeners_, listener); }

void TZPL_Statement::FireStatementEvent(TZPL_StatementEventKind kind) {
  // Skips building the event and copying the list when nobody listens.
  if (listeners_.empty()) return;
  TZPL_StatementEvent event{this, kind};
  for (IZPL_StatementListener* listener : std::vector<IZPL_StatementListener*>(listeners_)) {
    listener->StatementEvent(event);
  }
}

void TZPL_Statement::Execute() { FireStatementEvent(sekExecuted); }

void TZPL_Statement::DoChange() {
  if (OnChange) OnChange(*this);
}

void TZPL_Statement::LogLine(const std::string& text) {
  // Nothing is logged while detached, whatever LogEnabled says.
  if (LogEnabled && GetConnection()) GetConnection()->FireEvent(cekLog, text);
}

void TZPL_Statement::LogLines(std::string_view prefix, std::string_view text) {
  for (std::string_view line : TextLines(text)) LogLine(std::string(prefix) + std::string(line));
}

// ---- TZPL_Cursor

TZPL_Cursor::~TZPL_Cursor() {
  try {
    FireStatementEvent(sekDestroying);
  } catch (...) {
  }
}

int TZPL_Cursor::FieldIndex(std::string_view name) {
  for (int i = 0, count = GetFieldCount(); i < count; ++i) {
    // The first field whose name matches without regard to case wins.
    if (SameText(GetFieldName(i), name)) return i;
  }
  throw EZPL_DatabaseError(Format("Field '%s' not found", name));
}

bool TZPL_Cursor::FieldExists(std::string_view name) {
  for (int i = 0, count = GetFieldCount(); i < count; ++i) {
    if (SameText(GetFieldName(i), name)) return true;
  }
  return false;
}

bool TZPL_Cursor::IsFixedLengthField(std::string_view name) {
  bool result = false;
  for (int i = 0, count = GetFieldCount(); i < count; ++i) {
    // Exact, case-sensitive comparison, unlike FieldIndex; every match is checked and the last one
    // decides, giving false when none matches.
    if (GetFieldName(i) != name) continue;
    TFieldType type = GetFieldDataType(i);
    result = type == ftBytes || type == ftFixedChar;
  }
  return result;
}

void TZPL_Cursor::Open() { FireStatementEvent(sekOpened); }

void TZPL_Cursor::Close() { FireStatementEvent(sekClosed); }

}  // namespace kor
