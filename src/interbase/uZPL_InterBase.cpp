/*
 * Implements the InterBase/Firebird driver over the client library's isc_* calls. A connection
 * attaches with a parameter buffer and gathers server and database facts into DatabaseInfo; for a
 * Firebird 3 client on a Firebird 4 or later server, it binds the newer types to text.
 * Transactions keep a raw handle and a list of command cores, which they notify on every commit or
 * rollback and detach when destroyed. Statements, stored procedures and datasets share the
 * TIBCommand template, which forwards transaction, connection, preparation and parameter reads to
 * a core. The dataset streams rows forward-only or buffers each fetched row so it can scroll back,
 * and every isc_* status passes through the connection's Check.
 */
#include "interbase/uZPL_InterBase.h"

#include <algorithm>
#include <limits>

#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "interbase/uIBVersion.h"

namespace kor {
namespace {

// The transaction-existence block of isc_start_multiple.
struct TIBTransactionBlock {
  // Fields in the order isc_start_multiple reads them: the database handle pointer, the TPB
  // length, then the TPB bytes.
  isc_db_handle* Database;
  int TPBLength;
  const char* TPB;
};

// Used by the 32-bit accessors: a value outside the int32 range, such as 3000000000 from a BIGINT
// column, raises EConvertError instead of wrapping.
std::int32_t ToInt32(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    throw EConvertError(Format("'%d' is not a valid integer value", value));
  }
  return static_cast<std::int32_t>(value);
}

// Doubles embedded quotes and wraps the whole name in quotes, so My"Proc becomes "My""Proc"; this
// keeps case and special characters when the name is put into SQL.
std::string QuoteIdentifier(std::string_view name) { return "\"" + StringReplaceAll(name, "\"", "\"\"") + "\""; }

TZPL_InterBaseConnection* AsIBConnection(TZPL_Connection* connection) {
  auto* result = dynamic_cast<TZPL_InterBaseConnection*>(connection);
  // Null passes through as null; a non-null connection of another driver fails the assertion.
  KOR_ASSERT(!connection || result, "The InterBase driver works only with InterBase connections.");
  return result;
}

}  // namespace

// ---- TZPL_InterBaseConnection

TZPL_InterBaseConnection::~TZPL_InterBaseConnection() { DisconnectQuietly(); }

bool TZPL_InterBaseConnection::UseUnicode() const {
  std::string characterSet = Params.Value("CHARACTERSET");
  // Unicode is used only when a character set other than NONE is named and NO_UNICODE_CLIENT is
  // not "1"; the client then talks UTF8, whatever set was named.
  if (characterSet.empty() || SameText(characterSet, "NONE")) return false;
  return Params.Value("NO_UNICODE_CLIENT") != "1";
}

std::string TZPL_InterBaseConnection::ClientCharacterSet() const {
  if (UseUnicode()) return "UTF8";
  std::string characterSet = Params.Value("CHARACTERSET");
  return characterSet.empty() ? "NONE" : characterSet;
}

void TZPL_InterBaseConnection::DoConnect() {
  // The library is loaded first because the attach call below is one of its entry points.
  library_ = &LoadIBClientLibrary(ClientLibraryName());
  TIBParamBuffer dpb(isc_dpb_version1);
  dpb.AddString(isc_dpb_utf8_filename, "", "file name flag");
  // An empty user, password or role is left out of the buffer.
  if (std::string user = Params.Value("USER_NAME"); !user.empty()) dpb.AddString(isc_dpb_user_name, user, "user name");
  if (std::string password = Params.Value("PASSWORD"); !password.empty()) {
    dpb.AddString(isc_dpb_password, password, "password");
  }
  if (std::string role = Params.Value("SQLROLE"); !role.empty()) dpb.AddString(isc_dpb_sql_role_name, role, "SQL role");
  dpb.AddString(isc_dpb_lc_ctype, ClientCharacterSet(), "character set");
  // The session always asks for SQL dialect 3 (SQL_DIALECT_V6).
  dpb.AddInt(isc_dpb_sql_dialect, SQL_DIALECT_V6);
  ISC_STATUS_ARRAY status{};
  handle_ = 0;
  library_->isc_attach_database(status, 0, DatabaseName.c_str(), &handle_, dpb.Length(), dpb.Data());
  // The status is an error when its first word is 1 and its second is nonzero; on failure the
  // handle is reset to 0 before Check throws, so no partial handle is kept.
  if (status[0] == 1 && status[1]) handle_ = 0;
  Check(status);
}

void TZPL_InterBaseConnection::ReleaseCommandsAndTransactions() noexcept {
  // Each command's server handle is released and each transaction rolled back before the
  // attachment goes away.
  for (TZPL_ExecutableCommand* command : Statements()) {
    if (auto* ibCommand = dynamic_cast<IIBCommand*>(command)) ibCommand->Core().ReleaseHandle();
  }
  // The list is iterated over a copy, so that changes to it during rollback do not disturb the
  // loop.
  for (TZPL_Transaction* transaction : std::vector<TZPL_Transaction*>(Transactions())) {
    if (auto* ibTransaction = dynamic_cast<TZPL_InterBaseTransaction*>(transaction)) ibTransaction->RollbackQuietly();
  }
}

void TZPL_InterBaseConnection::DoDisconnect() {
  ReleaseCommandsAndTransactions();
  ISC_STATUS_ARRAY status{};
  library_->isc_detach_database(status, &handle_);
  // The handle is cleared before Check, so a failing detach still leaves the connection without a
  // handle.
  handle_ = 0;
  Check(status);
}

void TZPL_InterBaseConnection::DropDatabase() {
  KOR_ASSERT(IsConnected(), "The connection is not open.");
  // Calls the disconnect hooks itself because it ends the attachment without DoDisconnect. A
  // failing drop throws from Check before handle_ is cleared and before DoAfterDisconnect runs.
  DoBeforeDisconnect();
  ReleaseCommandsAndTransactions();
  ISC_STATUS_ARRAY status{};
  library_->isc_drop_database(status, &handle_);
  Check(status);
  handle_ = 0;
  DoAfterDisconnect();
}

void TZPL_InterBaseConnection::Check(const ISC_STATUS* status) {
  if (!(status[0] == 1 && status[1])) return;
  // The library builds the error from the status vector, so it carries the server's message; the
  // message is logged before the throw.
  EZPL_InterBaseError error = library_->Error(status);
  LogError("< ERROR:", error.Message());
  throw error;
}

void TZPL_InterBaseConnection::LogError(const std::string& heading, const std::string& message) {
  Log(heading);
  LogLines("  ", message);
  Log(std::string());
}

void TZPL_InterBaseConnection::LoadDatabaseInfo() {
  DatabaseInfo.Clear();
  // The reply comes back as a run of clusters (an item byte, a two-byte length, then the value),
  // ended by isc_info_end.
  static const ISC_SCHAR items[] = {isc_info_version,        isc_info_page_size,     isc_info_allocation,
                                    isc_info_num_buffers,    isc_info_sweep_interval, isc_info_forced_writes,
                                    isc_info_db_read_only,   isc_info_no_reserve,    isc_info_ods_version,
                                    isc_info_ods_minor_version, isc_info_end};
  char reply[1024] = {};
  ISC_STATUS_ARRAY status{};
  library_->isc_database_info(status, &handle_, sizeof items, items, sizeof reply, reply);
  Check(status);
  std::string version;
  // Indexed by the item byte, so every item from 0 to 255 has a slot; items missing from the reply
  // stay 0.
  std::int64_t numbers[256] = {};
  // Parsing stops at the end marker, when a cluster header would not fit, or when a value would
  // run past the buffer.
  for (const char* p = reply; p + 3 <= reply + sizeof reply && *p != isc_info_end;) {
    auto item = static_cast<unsigned char>(*p);
    int length = static_cast<int>(IBInfoInteger(p + 1, 2));
    const char* value = p + 3;
    if (value + length > reply + sizeof reply) break;
    if (item == isc_info_version) {
      // A count, then length-prefixed texts; the first is the server's version.
      if (length >= 2) version.assign(value + 2, std::min(static_cast<int>(static_cast<unsigned char>(value[1])), length - 2));
    } else {
      numbers[item] = IBInfoInteger(value, length);
    }
    p = value + length;
  }
  std::int64_t odsMajor = numbers[isc_info_ods_version], odsMinor = numbers[isc_info_ods_minor_version];
  DatabaseInfo.Add(Format("VERSION=%s", version));
  DatabaseInfo.Add(Format("PAGE_SIZE=%d", numbers[isc_info_page_size]));
  DatabaseInfo.Add(Format("DB_ALLOCATION=%d", numbers[isc_info_allocation]));
  DatabaseInfo.Add(Format("PAGE_BUFFERS=%d", numbers[isc_info_num_buffers]));
  DatabaseInfo.Add(Format("SWEEP_INTERVAL=%d", numbers[isc_info_sweep_interval]));
  DatabaseInfo.Add(Format("FORCED_WRITES=%d", numbers[isc_info_forced_writes]));
  // Any nonzero read-only value is written as 1.
  DatabaseInfo.Add(Format("READ_ONLY=%d", numbers[isc_info_db_read_only] ? 1 : 0));
  DatabaseInfo.Add(Format("NO_RESERVE=%d", numbers[isc_info_no_reserve]));
  DatabaseInfo.Add(Format("ODS_VERSION=%d.%d", odsMajor, odsMinor));
  // Example: ODS 11.2 gives ODS_VERSION=11.2 and ODS=112, the form ODSClassOf expects.
  DatabaseInfo.Add(Format("ODS=%d", odsMajor * 10 + odsMinor));
  DatabaseInfo.Add("CLIENT_LIBRARY=" + library_->Path);
  DatabaseInfo.Add("CLIENT_VERSION=" + library_->Version);

  // The lookup uses its own local transaction and forward-only cursor, both destroyed when the
  // method returns.
  TZPL_InterBaseTransaction transaction;
  transaction.SetConnection(this);
  TZPL_InterBaseDataset cursor(true);
  cursor.SetConnection(this);
  cursor.SetTransaction(&transaction);
  try {
    transaction.StartTransaction();
    cursor.SetSQL(
        "select rdb$character_set_name, rdb$description, (select rdb$owner_name from rdb$relations where "
        "rdb$relation_name = 'RDB$DATABASE') as dbowner from rdb$database");
    cursor.Open();
    if (!cursor.GetEof()) {
      DatabaseInfo.SetValue("DATABASE_DESCRIPTION", cursor.FieldAsString("rdb$description"));
      DatabaseInfo.SetValue("DATABASE_CHARACTERSET", cursor.FieldAsString("rdb$character_set_name"));
      DatabaseInfo.SetValue("DATABASE_OWNER", cursor.FieldAsString("dbowner"));
    }
    cursor.Close();
    transaction.Commit();
  } catch (const std::exception&) {
    // The three lines are a courtesy; the connection is usable without them.
    transaction.RollbackQuietly();
  }
  // Example: a "Firebird 4.0" server with a client whose version text names Firebird 3 gives 4 >=
  // 4 and 3 == 3, so the binds run; a Firebird 4 client skips them.
  if (FirebirdMajor(DatabaseInfo.Value("VERSION")) >= 4 && FirebirdMajor(library_->Version) == 3) {
    // A Firebird 3 client cannot describe the newer types: the session sends them as text
    // (and takes text for them), which the client carries like any other.
    TZPL_InterBaseStatement bind;
    bind.SetConnection(this);
    bind.SetTransaction(&transaction);
    for (const char* sql :
         {"set bind of int128 to varchar(47)", "set bind of decfloat to varchar(48)",
          "set bind of time with time zone to varchar(80)", "set bind of timestamp with time zone to varchar(80)"}) {
      // The local transaction is inactive after the commit or rollback above, so it is started and
      // committed around each SET BIND.
      transaction.StartTransaction();
      bind.SetSQL(sql);
      bind.Execute();
      transaction.Commit();
    }
  }
}

bool TZPL_InterBaseConnection::IsServerVersion7() const {
  // Reads the VERSION line, so LoadDatabaseInfo must have run first.
  return DatabaseInfo.Value("VERSION").find("V7") != std::string::npos;
}

bool TZPL_InterBaseConnection::IsRemote() const {
  std::string server, path;
  // Remote means the database name splits into a server and a path, as SplitIBConnectString
  // reports.
  return SplitIBConnectString(DatabaseName, server, path);
}

bool TZPL_InterBaseConnection::IsConnectionLost(const std::exception& error) const {
  auto* serverError = dynamic_cast<const EZPL_InterBaseError*>(&error);
  return serverError && serverError->ConnectionLost();
}

std::string TZPL_InterBaseConnection::GetErrorInfo(const std::exception& error, std::string_view key) const {
  std::string name = UpperCase(key);
  // MESSAGE works for any exception. The other keys need an InterBase error and give empty text
  // for other exceptions and for unknown keys.
  if (name == "MESSAGE") return error.what();
  auto* serverError = dynamic_cast<const EZPL_InterBaseError*>(&error);
  if (!serverError) return std::string();
  if (name == "SQLCODE") return IntToStr(serverError->SQLCode());
  if (name == "GDSCODE") return IntToStr(serverError->GDSCode());
  if (name == "EXCEPTION_NUMBER") {
    std::string number;
    // The last line that starts with "exception" wins, and its trimmed text after that 9-letter
    // word is returned; for example, "exception 5" gives "5".
    for (const std::string& line : SplitString(StringReplaceAll(serverError->Message(), "\r\n", "\n"), '\n')) {
      std::string trimmed = Trim(line);
      if (StartsText("exception", trimmed)) number = Trim(std::string_view(trimmed).substr(9));
    }
    return number;
  }
  return std::string();
}

// ---- TZPL_InterBaseTransaction

TZPL_InterBaseTransaction::~TZPL_InterBaseTransaction() {
  // The rollback runs first so the users are told the transaction ended; then each is detached,
  // over a copy because SetTransaction(nullptr) may change users_.
  RollbackQuietly();
  for (TIBCommandCore* user : std::vector<TIBCommandCore*>(users_)) user->SetTransaction(nullptr);
}

TZPL_InterBaseConnection* TZPL_InterBaseTransaction::IBConnection() const {
  // The static_cast holds because SetConnection admits only InterBase connections or null.
  return static_cast<TZPL_InterBaseConnection*>(GetConnection());
}

void TZPL_InterBaseTransaction::SetConnection(TZPL_Connection* connection) {
  AsIBConnection(connection);
  KOR_ASSERT(!GetActive() || connection == GetConnection(), "An active transaction cannot change its connection.");
  TZPL_Transaction::SetConnection(connection);
}

void TZPL_InterBaseTransaction::StartTransaction() {
  // Starting an already started transaction does nothing.
  if (handle_) return;
  TZPL_InterBaseConnection* connection = IBConnection();
  KOR_ASSERT(connection && connection->GetConnected(), "The transaction's connection is not open.");
  // Both TPBs use read committed with record versions and no wait; they differ only in read versus
  // write access, chosen by readOnly_.
  static const char readWrite[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                   isc_tpb_nowait};
  static const char readOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                  isc_tpb_nowait};
  TIBTransactionBlock block{connection->Handle(), readOnly_ ? static_cast<int>(sizeof readOnly) : static_cast<int>(sizeof readWrite),
                            readOnly_ ? readOnly : readWrite};
  ISC_STATUS_ARRAY status{};
  connection->Library().isc_start_multiple(status, &handle_, 1, &block);
  // A failed start clears handle_ before Check throws, so DoChange is not reached.
  if (status[0] == 1 && status[1]) handle_ = 0;
  connection->Check(status);
  DoChange();
}

void TZPL_InterBaseTransaction::Commit() {
  KOR_ASSERT(GetActive(), "Transaction not active.");
  TZPL_InterBaseConnection* connection = IBConnection();
  ISC_STATUS_ARRAY status{};
  connection->Library().isc_commit_transaction(status, &handle_);
  // If the commit fails, Check throws while handle_ is still set, so the transaction remains open
  // and can still be rolled back.
  connection->Check(status);
  handle_ = 0;
  Ended();
  DoChange();
}

void TZPL_InterBaseTransaction::Rollback() {
  KOR_ASSERT(GetActive(), "Transaction not active.");
  TZPL_InterBaseConnection* connection = IBConnection();
  ISC_STATUS_ARRAY status{};
  connection->Library().isc_rollback_transaction(status, &handle_);
  // Whatever the server says, this transaction is over for us.
  handle_ = 0;
  Ended();
  // The users hear that the transaction ended before any error is thrown.
  connection->Check(status);
  DoChange();
}

void TZPL_InterBaseTransaction::RollbackQuietly() noexcept {
  if (!handle_) return;
  TZPL_InterBaseConnection* connection = IBConnection();
  ISC_STATUS_ARRAY status{};
  // The server is asked only while the connection is open. The handle is dropped and the users
  // notified either way, and the status is ignored, so nothing is thrown.
  if (connection && connection->GetConnected()) connection->Library().isc_rollback_transaction(status, &handle_);
  handle_ = 0;
  Ended();
}

void TZPL_InterBaseTransaction::Ended() {
  for (TIBCommandCore* user : users_) user->TransactionEnded();
}

void TZPL_InterBaseTransaction::AddUser(TIBCommandCore* core) {
  // A core is registered at most once; adding it again changes nothing.
  if (std::find(users_.begin(), users_.end(), core) == users_.end()) users_.push_back(core);
}

void TZPL_InterBaseTransaction::RemoveUser(TIBCommandCore* core) {
  users_.erase(std::remove(users_.begin(), users_.end(), core), users_.end());
}

// ---- TIBCommand

template <typename Base>
TIBCommand<Base>::~TIBCommand() = default;

template <typename Base>
TZPL_Transaction* TIBCommand<Base>::GetTransaction() const {
  return core_.Transaction();
}

template <typename Base>
void TIBCommand<Base>::SetTransaction(TZPL_Transaction* transaction) {
  auto* ibTransaction = dynamic_cast<TZPL_InterBaseTransaction*>(transaction);
  KOR_ASSERT(!transaction || ibTransaction, "The InterBase driver works only with InterBase transactions.");
  // A non-InterBase transaction fails the assertion; null detaches the core.
  core_.SetTransaction(ibTransaction);
}

template <typename Base>
void TIBCommand<Base>::SetConnection(TZPL_Connection* connection) {
  // The core gets the connection before the base class does.
  core_.SetConnection(AsIBConnection(connection));
  Base::SetConnection(connection);
}

template <typename Base>
void TIBCommand<Base>::Prepare() {
  core_.Prepare();
}

template <typename Base>
std::string TIBCommand<Base>::GetParamAsString(int index) {
  return IBVariantToText(core_.ParamValue(index));
}

template <typename Base>
std::int32_t TIBCommand<Base>::GetParamAsInteger(int index) {
  // The value is read as Int64 and narrowed through ToInt32, so out-of-range values throw.
  return ToInt32(IBVariantToInt64(core_.ParamValue(index)));
}

template <typename Base>
std::int64_t TIBCommand<Base>::GetParamAsInt64(int index) {
  return IBVariantToInt64(core_.ParamValue(index));
}

template <typename Base>
double TIBCommand<Base>::GetParamAsFloat(int index) {
  return IBVariantToFloat(core_.ParamValue(index));
}

template <typename Base>
TDateTime TIBCommand<Base>::GetParamAsDateTime(int index) {
  return IBVariantToDateTime(core_.ParamValue(index));
}

// These explicit instantiations compile the template's member bodies for the three bases used by
// this file's classes.
template class TIBCommand<TZPL_Statement>;
template class TIBCommand<TZPL_StoredProcedure>;
template class TIBCommand<TZPL_Dataset>;

// ---- TZPL_InterBaseStatement

void TZPL_InterBaseStatement::Prepare() {
  core_.Prepare();
  DoChange();
}

void TZPL_InterBaseStatement::Execute() {
  // The base Execute runs only if the core's execution did not throw.
  core_.Execute();
  TZPL_Statement::Execute();
}

TZPL_StatementType TZPL_InterBaseStatement::GetStatementType() {
  // The statement type needs a prepared statement, so one is prepared on demand.
  if (!core_.Prepared()) Prepare();
  return core_.StatementType();
}

std::string TZPL_InterBaseStatement::GetPlan() { return core_.Plan(); }

// ---- TZPL_InterBaseStoredProcedure

void TZPL_InterBaseStoredProcedure::SetProcedureName(const std::string& name, const std::string& package) {
  procedureName_ = name;
  package_ = package;
  // Clearing described_ and the parameter lists makes the next use rebuild the EXECUTE PROCEDURE
  // text for the new name.
  described_ = false;
  core_.SetProcedureParams({}, {});
}

void TZPL_InterBaseStoredProcedure::DescribeParams() {
  if (described_) return;
  // The lookup runs through a forward-only cursor on the procedure's own connection and
  // transaction.
  TZPL_InterBaseDataset query(true);
  query.SetConnection(GetConnection());
  query.SetTransaction(GetTransaction());
  // The parameters of the procedure of that package, or of its own (Firebird 3 and later have
  // packages, whose procedures may share a name with one of its own).
  const auto* connection = static_cast<TZPL_InterBaseConnection*>(GetConnection());
  const bool packages = connection && FirebirdMajor(connection->DatabaseInfo.Value("VERSION")) >= 3;
  // Example: for a procedure in package PKG on Firebird 3 or later, the query adds "and
  // rdb$package_name = :PACKAGE"; with no package, it keeps only procedures outside packages.
  query.SetSQL(std::string("select rdb$parameter_name, rdb$parameter_type from rdb$procedure_parameters "
                           "where rdb$procedure_name = :NAME") +
               (!packages          ? ""
                : package_.empty() ? " and rdb$package_name is null"
                                   : " and rdb$package_name = :PACKAGE") +
               " order by rdb$parameter_type, rdb$parameter_number");
  query.SetParamAsStringByName("NAME", procedureName_);
  if (packages && !package_.empty()) query.SetParamAsStringByName("PACKAGE", package_);
  std::vector<std::string> inputs, outputs;
  for (query.Open(); !query.GetEof(); query.Next()) {
    (query.FieldAsInteger(1) == 0 ? inputs : outputs).push_back(query.FieldAsString(0));
  }
  query.Close();
  // Example: procedure ADD_ROW in package PKG with two inputs gives EXECUTE PROCEDURE
  // "PKG"."ADD_ROW" (?, ?); a procedure with no inputs gets no parentheses.
  std::string sql = "EXECUTE PROCEDURE " + (package_.empty() ? "" : QuoteIdentifier(package_) + ".") +
                    QuoteIdentifier(procedureName_);
  if (!inputs.empty()) {
    sql += " (";
    for (std::size_t i = 0; i < inputs.size(); ++i) sql += i ? ", ?" : "?";
    sql += ")";
  }
  core_.SetSQL(sql);
  core_.SetProcedureParams(std::move(inputs), std::move(outputs));
  // Set only after everything succeeded, so a failed lookup is retried on the next call.
  described_ = true;
}

int TZPL_InterBaseStoredProcedure::GetParamCount() {
  // Every entry point describes the procedure first, so the parameters exist before they are
  // counted, named, prepared or executed.
  DescribeParams();
  return core_.ParamCount();
}

std::string TZPL_InterBaseStoredProcedure::GetParamName(int index) {
  DescribeParams();
  return core_.ParamName(index);
}

void TZPL_InterBaseStoredProcedure::Prepare() {
  DescribeParams();
  core_.Prepare();
}

void TZPL_InterBaseStoredProcedure::Execute() {
  DescribeParams();
  core_.Execute();
}

// ---- TZPL_InterBaseDataset

TZPL_InterBaseDataset::~TZPL_InterBaseDataset() = default;

void TZPL_InterBaseDataset::Prepare() {
  try {
    // A prepare error is logged and then rethrown unchanged.
    core_.Prepare();
  } catch (const std::exception& error) {
    LogLine("< PREPARE ERROR:");
    LogLines("  ", error.what());
    LogLine(std::string());
    throw;
  }
  DoChange();
}

void TZPL_InterBaseDataset::Execute() {
  // A new execution closes any open cursor first.
  if (open_) Close();
  try {
    core_.Execute();
    // Only when logging: the count is one more call into the server per execution.
    if (LogEnabled && core_.StatementType() != stSelect) {
      LogLines("> ", core_.SQL());
      LogLine("< " + Format("%d rows affected", core_.RowsAffected()));
      LogLine(std::string());
    }
  } catch (const std::exception& error) {
    LogLine("< ERROR:");
    LogLines("  ", error.what());
    LogLine(std::string());
    throw;
  }
  TZPL_Statement::Execute();
}

void TZPL_InterBaseDataset::Unprepare() {
  // The cursor is closed first so it does not stay open over a statement that is being released or
  // replaced.
  if (open_) Close();
  core_.Unprepare();
}

void TZPL_InterBaseDataset::SetSQL(const std::string& sql) {
  if (open_) Close();
  core_.SetSQL(sql);
}

TZPL_StatementType TZPL_InterBaseDataset::GetStatementType() {
  if (!core_.Prepared()) Prepare();
  return core_.StatementType();
}

std::string TZPL_InterBaseDataset::GetPlan() { return core_.Plan(); }

std::int64_t TZPL_InterBaseDataset::GetRowsAffected() {
  // While the dataset is open, the count is the number of rows fetched so far, not the server's
  // count.
  return open_ ? static_cast<std::int64_t>(rowsFetched_) : core_.RowsAffected();
}

int TZPL_InterBaseDataset::GetFieldCount() {
  if (!core_.Prepared()) Prepare();
  return core_.FieldCount();
}

std::string TZPL_InterBaseDataset::GetFieldName(int index) {
  if (!core_.Prepared()) Prepare();
  return core_.FieldName(index);
}

TFieldType TZPL_InterBaseDataset::GetFieldDataType(int index) {
  if (!core_.Prepared()) Prepare();
  return core_.FieldDataType(index);
}

int TZPL_InterBaseDataset::GetFieldSize(int index) {
  if (!core_.Prepared()) Prepare();
  return core_.FieldSize(index);
}

int TZPL_InterBaseDataset::GetFieldDisplayWidth(int index) {
  // Worked widths: 6 fits -32768, 11 fits -2147483648 and 20 fits -9223372036854775808. String and
  // byte types use the field size, and types not listed get 10.
  switch (GetFieldDataType(index)) {
    case ftSmallint: return 6;
    case ftInteger: return 11;
    case ftLargeint: return 20;
    case ftBoolean: return 5;
    case ftDate: return 10;
    case ftTime: return 8;
    case ftDateTime: return 19;
    case ftFloat:
    case ftBCD: return 20;
    case ftString:
    case ftFixedChar:
    case ftBytes:
    case ftVarBytes: return core_.FieldSize(index);
    default: return 10;
  }
}

bool TZPL_InterBaseDataset::FetchRow() {
  // Once the server has no more rows, fetchedAll_ stays set and later calls return false without
  // calling Fetch again.
  if (fetchedAll_ || !core_.Fetch()) {
    fetchedAll_ = true;
    return false;
  }
  ++rowsFetched_;
  hasRow_ = true;
  // In scrollable mode each fetched row buffer is appended to rows_; forward-only reads use only
  // the core's current row.
  if (!forwardOnly_) rows_.push_back(core_.RowBuffer());
  return true;
}

void TZPL_InterBaseDataset::MoveTo(std::size_t row) {
  current_ = row;
  // Points the core at a stored row so field reads see it; this requires a scrollable dataset and
  // row < rows_.size().
  core_.SetCurrentRow(rows_[row].data());
  eof_ = false;
}

void TZPL_InterBaseDataset::Open() {
  if (open_) Close();
  core_.Open();
  open_ = true;
  rows_.clear();
  rowsFetched_ = 0;
  fetchedAll_ = false;
  hasRow_ = false;
  // The first row is fetched at once, so eof_ is known immediately. An empty result sets eof_ and
  // leaves hasRow_ false, so field reads fail RequireRow.
  eof_ = !FetchRow();
  if (!eof_ && !forwardOnly_) MoveTo(0);
  TZPL_Cursor::Open();
}

void TZPL_InterBaseDataset::Close() {
  if (!open_) return;
  // The base class is closed first; then the buffered rows are dropped and the server cursor is
  // closed.
  TZPL_Cursor::Close();
  open_ = false;
  eof_ = true;
  hasRow_ = false;
  rows_.clear();
  core_.CloseCursor();
}

void TZPL_InterBaseDataset::Next() {
  KOR_ASSERT(open_, "The dataset is not open.");
  if (eof_) return;
  // A forward-only cursor just fetches the next row; at the end, the core keeps the last row it
  // fetched.
  if (forwardOnly_) {
    eof_ = !FetchRow();
    return;
  }
  DoBeforeScroll();
  // After Prior, a scrollable dataset moves through the rows it already holds, and it fetches from
  // the server only past the end of that buffer; at the end, current_ and hasRow_ stay on the last
  // row.
  if (current_ + 1 < rows_.size()) {
    MoveTo(current_ + 1);
  } else if (FetchRow()) {
    MoveTo(rows_.size() - 1);
  } else {
    eof_ = true;
  }
  DoAfterScroll();
}

void TZPL_InterBaseDataset::First() {
  KOR_ASSERT(!forwardOnly_, "A forward-only cursor cannot go back.");
  KOR_ASSERT(open_, "The dataset is not open.");
  DoBeforeScroll();
  // With no buffered rows, First only sets eof_; otherwise MoveTo clears eof_ at row 0.
  if (rows_.empty()) {
    eof_ = true;
  } else {
    MoveTo(0);
  }
  DoAfterScroll();
}

void TZPL_InterBaseDataset::Prior() {
  KOR_ASSERT(!forwardOnly_, "A forward-only cursor cannot go back.");
  KOR_ASSERT(open_, "The dataset is not open.");
  DoBeforeScroll();
  // At row 0 Prior stays put; MoveTo clears eof_ even when the cursor had run off the end.
  if (!rows_.empty()) MoveTo(current_ > 0 ? current_ - 1 : 0);
  DoAfterScroll();
}

bool TZPL_InterBaseDataset::IsOpenSelect() { return open_ && GetStatementType() == stSelect; }

void TZPL_InterBaseDataset::RequireRow() {
  // hasRow_ is set by the first successful fetch and cleared on open and close, so reads after the
  // last Next still see the last row.
  KOR_ASSERT(open_ && hasRow_, "The dataset has no current row.");
}

std::string TZPL_InterBaseDataset::FieldDisplayText(int index) {
  RequireRow();
  if (core_.FieldIsNull(index)) return "<null>";
  // A BLOB is shown as a fixed marker instead of its contents.
  if (core_.FieldDataType(index) == ftBlob) return "(BLOB)";
  return core_.FieldText(index);
}

bool TZPL_InterBaseDataset::FieldIsNull(int index) {
  RequireRow();
  return core_.FieldIsNull(index);
}

std::string TZPL_InterBaseDataset::FieldAsString(int index) {
  RequireRow();
  return core_.FieldText(index);
}

// The value is read as Int64 and narrowed, so values beyond the int32 range raise EConvertError.
std::int32_t TZPL_InterBaseDataset::FieldAsInteger(int index) { return ToInt32(FieldAsInt64(index)); }

std::int64_t TZPL_InterBaseDataset::FieldAsInt64(int index) {
  RequireRow();
  return IBVariantToInt64(core_.FieldValue(index));
}

double TZPL_InterBaseDataset::FieldAsFloat(int index) {
  RequireRow();
  return IBVariantToFloat(core_.FieldValue(index));
}

bool TZPL_InterBaseDataset::FieldAsBoolean(int index) {
  RequireRow();
  return IBVariantToBoolean(core_.FieldValue(index));
}

TVariant TZPL_InterBaseDataset::FieldAsVariant(int index) {
  RequireRow();
  return core_.FieldValue(index);
}

TDateTime TZPL_InterBaseDataset::FieldAsDateTime(int index) {
  RequireRow();
  return IBVariantToDateTime(core_.FieldValue(index));
}

}  // namespace kor
