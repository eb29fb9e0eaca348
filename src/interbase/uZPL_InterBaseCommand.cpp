/*
 * Runs one DSQL statement of the InterBase driver through the loaded client library, and converts
 * values between the access layer's variants and the server's forms. TIBCommandCore keeps the
 * parameter values in slots until Execute or Open binds them to the input XSQLDA. Prepare
 * allocates the statement in the command's transaction, describes its outputs and inputs, and lays
 * the output columns into one row buffer that fetches fill. Beside the statement there may be a
 * compiled store request for inserts on a local connection, and a server batch for queued rows.
 * SetSQL, SetParamCheck and SetProcedureParams rebuild the slots; field and output reads need a
 * prepared statement, and Unprepare or ReleaseHandle drops the handle with its descriptors.
 */
#include "interbase/uZPL_InterBaseCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "interbase/uZPL_InterBase.h"

namespace kor {
namespace {

// Character set ids as they sit in the low byte of a text column's sqlsubtype (see CharSetOf).
constexpr short CS_NONE = 0;
constexpr short CS_OCTETS = 1;
constexpr short CS_UNICODE_FSS = 3;
constexpr short CS_UTF8 = 4;
// The attachment's own character set.
constexpr short CS_DYNAMIC = 127;
// The byte cap CheckTextLength puts on every non-BLOB text parameter, whatever its declared
// length.
constexpr std::size_t MaxTextParamBytes = 32767;
// The size of each segment WriteBlob writes, and of ReadBlob's buffer on the stack.
constexpr unsigned short BlobSegmentSize = 32768;

// Only the low byte of a text column's subtype names its character set; the higher bits are
// dropped.
int CharSetOf(short subType) { return subType & 0xFF; }

// The most bytes one character takes in the set. A text column's sqllen counts bytes, so dividing
// by this gives characters: a UTF8 column with sqllen 40 holds 10.
int BytesPerChar(int charSet) {
  switch (charSet) {
    case CS_UNICODE_FSS: return 3;
    case CS_UTF8: return 4;
    case 5: case 6: case 44: case 56: case 57: case 67: case 68: return 2;  // the double-byte Asian sets
    case 69: return 4;  // GB18030
    default: return 1;
  }
}

// For the UTF-8 sets, every byte that is not a continuation byte (10xxxxxx) starts a character,
// and all-ASCII text takes its byte count at once. Other sets divide by the width: 6 bytes of a
// double-byte set count 3.
std::size_t CharCount(std::string_view text, int charSet) {
  if (charSet == CS_UTF8 || charSet == CS_UNICODE_FSS) {
    if (ASCIIPrefix(text) == text.size()) return text.size();
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  }
  return text.size() / BytesPerChar(charSet);
}

// Types of Firebird 4 and later, which the Firebird 3 headers lack.
constexpr short SqlTimestampTZEx = 32748, SqlTimeTZEx = 32750, SqlInt128 = 32752, SqlTimestampTZ = 32754,
                SqlTimeTZ = 32756, SqlDecFloat16 = 32760, SqlDecFloat34 = 32762;
// The longest text of such a value: 38 digits with sign and point, a DECFLOAT(34) with its
// exponent, a time stamp with the longest zone name.
constexpr short NewTypeTextLength = 80;

// Bit 0 of sqltype is the nullable flag; masking it lets the nullable and the NOT NULL forms of a
// type match alike.
bool IsNewType(short sqlType) {
  switch (sqlType & ~1) {
    case SqlTimestampTZEx:
    case SqlTimeTZEx:
    case SqlInt128:
    case SqlTimestampTZ:
    case SqlTimeTZ:
    case SqlDecFloat16:
    case SqlDecFloat34:
      return true;
    default:
      return false;
  }
}

// CHAR and VARCHAR, nullable or not; BLOB text is not counted here.
bool IsTextType(short sqlType) {
  sqlType &= ~1;
  return sqlType == SQL_TEXT || sqlType == SQL_VARYING;
}

// A zeroed descriptor with room for at least one XSQLVAR, so a describe call always has an area to
// report sqld in. It comes from calloc, so its owners free it with FreeDeleter, not delete.
XSQLDA* NewSqlda(int count) {
  count = std::max(count, 1);
  auto* sqlda = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(count)));
  if (!sqlda) throw std::bad_alloc();
  sqlda->version = SQLDA_VERSION1;
  sqlda->sqln = static_cast<ISC_SHORT>(count);
  return sqlda;
}

// Rounds up to a multiple of alignment: Align(13, 8) is 16 and Align(16, 8) stays 16.
std::size_t Align(std::size_t offset, std::size_t alignment) { return (offset + alignment - 1) / alignment * alignment; }

// Exact decimal text of a scaled integer.
std::string ScaledToText(std::int64_t value, int scale) {
  // A non-negative scale appends zeros (12 at scale 2 gives "1200"); a negative one hands the
  // number of decimal places to ScaledDecimalText, so no double rounding enters the text.
  if (scale >= 0) return IntToStr(value) + std::string(static_cast<std::size_t>(scale), '0');
  return ScaledDecimalText(value, -scale);
}

// The names are indexed by the variant's alternative, in the order the conversions below switch
// on: null, bool, int64, double, date, string.
std::string VariantTypeName(const TVariant& value) {
  static const char* const names[] = {"Null", "Boolean", "Int64", "Double", "Date", "String"};
  return names[value.index()];
}

[[noreturn]] void CannotConvert(const TVariant& value, const char* target) {
  throw EConvertError(Format("Could not convert variant of type (%s) into type (%s)", VariantTypeName(value), target));
}

}  // namespace

// ---- conversions

std::string IBVariantToText(const TVariant& value) {
  // Null gives an empty string. A date whose time part is zero shows only the short date format;
  // any other date adds the long time format after a space.
  switch (value.index()) {
    case 0: return std::string();
    case 1: return std::get<bool>(value) ? "True" : "False";
    case 2: return IntToStr(std::get<std::int64_t>(value));
    case 3: return FloatToStr(std::get<double>(value));
    case 4: {
      const TFormatSettings& settings = DefaultFormatSettings();
      TDateTime dateTime = std::get<TVarDateTime>(value).Value;
      if (TimeOf(dateTime) == 0) return FormatDateTime(settings.ShortDateFormat, dateTime);
      return FormatDateTime(settings.ShortDateFormat + " " + settings.LongTimeFormat, dateTime);
    }
    default: return std::get<std::string>(value);
  }
}

// Null gives 0 and false 0. A date becomes its day number cut to an integer, and text is trimmed
// before StrToInt64 parses it.
std::int64_t IBVariantToInt64(const TVariant& value) {
  switch (value.index()) {
    case 0: return 0;
    case 1: return std::get<bool>(value) ? 1 : 0;
    case 2: return std::get<std::int64_t>(value);
    case 3: {
      // nearbyint follows the current rounding mode, by default to nearest with ties to even, so
      // 2.5 becomes 2 and 3.5 becomes 4.
      double rounded = std::nearbyint(std::get<double>(value));
      // Written as a negated range test so NaN fails as well as values beyond the int64 range.
      if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) CannotConvert(value, "Int64");
      return static_cast<std::int64_t>(rounded);
    }
    case 4: return static_cast<std::int64_t>(std::get<TVarDateTime>(value).Value);
    default: return StrToInt64(Trim(std::get<std::string>(value)));
  }
}

double IBVariantToFloat(const TVariant& value) {
  switch (value.index()) {
    case 0: return 0;
    case 1: return std::get<bool>(value) ? 1 : 0;
    case 2: return static_cast<double>(std::get<std::int64_t>(value));
    case 3: return std::get<double>(value);
    case 4: return std::get<TVarDateTime>(value).Value;
    default: {
      const std::string& text = std::get<std::string>(value);
      double result = 0;
      // The message quotes the text as given, before trimming.
      if (!TryStrToFloat(Trim(text), result)) throw EConvertError(Format("'%s' is not a valid floating point value", text));
      return result;
    }
  }
}

// Text is parsed as a date and time, booleans are refused, and every other value goes through its
// number, so null gives day zero.
TDateTime IBVariantToDateTime(const TVariant& value) {
  if (auto* text = std::get_if<std::string>(&value)) return StrToDateTime(*text);
  if (std::holds_alternative<bool>(value)) CannotConvert(value, "Date");
  return IBVariantToFloat(value);
}

// Text may be "True" or "False" in any case, or any number, where only zero is false ("0.0" too);
// other values count as true when their number is non-zero.
bool IBVariantToBoolean(const TVariant& value) {
  if (auto* text = std::get_if<std::string>(&value)) {
    if (SameText(*text, "True")) return true;
    if (SameText(*text, "False")) return false;
    double number = 0;
    if (TryStrToFloat(Trim(*text), number)) return number != 0;
    throw EConvertError(Format("'%s' is not a valid boolean value", *text));
  }
  return IBVariantToFloat(value) != 0;
}

// ---- TIBCommandCore

TIBCommandCore::~TIBCommandCore() {
  // The statement is freed first; then the command leaves its transaction's user list, so that
  // list keeps no pointer to it.
  ReleaseHandle();
  if (transaction_) transaction_->RemoveUser(this);
}

// Octet text columns become byte fields. Any non-zero scale turns an integer column into BCD, as
// NUMERIC(9,2) comes as SQL_LONG with scale -2. BLOB subtype 1 is text and maps to a memo.
TFieldType TIBCommandCore::MapFieldType(short sqlType, short subType, short scale) {
  switch (sqlType & ~1) {
    case SQL_TEXT: return CharSetOf(subType) == CS_OCTETS ? ftBytes : ftFixedChar;
    case SQL_VARYING: return CharSetOf(subType) == CS_OCTETS ? ftVarBytes : ftString;
    case SQL_SHORT: return scale ? ftBCD : ftSmallint;
    case SQL_LONG: return scale ? ftBCD : ftInteger;
    case SQL_INT64: return scale ? ftBCD : ftLargeint;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return ftFloat;
    case SQL_TIMESTAMP: return ftDateTime;
    case SQL_TYPE_DATE: return ftDate;
    case SQL_TYPE_TIME: return ftTime;
    case SQL_BLOB: return subType == 1 ? ftMemo : ftBlob;
    case SQL_BOOLEAN: return ftBoolean;
    case SQL_ARRAY: return ftArray;
    default: return ftUnknown;
  }
}

void TIBCommandCore::SetConnection(TZPL_InterBaseConnection* connection) {
  // A statement handle belongs to one attachment, so a new connection frees it first;
  // ReleaseHandle skips the server call when the old connection is closed.
  if (connection == connection_) return;
  ReleaseHandle();
  connection_ = connection;
}

void TIBCommandCore::SetTransaction(TZPL_InterBaseTransaction* transaction) {
  if (transaction == transaction_) return;
  // A cursor open under the old transaction is closed before the command moves, and the two user
  // lists are kept in step.
  if (cursorOpen_) CloseCursor();
  if (transaction_) transaction_->RemoveUser(this);
  transaction_ = transaction;
  if (transaction_) transaction_->AddUser(this);
}

void TIBCommandCore::SetSQL(const std::string& sql) {
  // The same text changes nothing and keeps the prepared handle and the parameter values. New text
  // drops the insert target, so SetInsertTarget must come after SetSQL, and rebuilds the slots,
  // losing every value set.
  if (sql == sql_) return;
  Unprepare();
  sql_ = sql;
  insertTable_.clear();
  insertColumns_.clear();
  insertRows_ = 1;
  ResetParams();
}

void TIBCommandCore::SetInsertTarget(const std::string& table, std::vector<TZPL_InsertColumn> columns, int rows) {
  KOR_ASSERT(rows >= 1, "SetInsertTarget: no rows");
  // Unpreparing makes the next Prepare build the store request and batch for the new target; the
  // slots and their values stay.
  Unprepare();
  insertTable_ = table;
  insertColumns_ = std::move(columns);
  insertRows_ = rows;
}

void TIBCommandCore::SetParamCheck(bool value) {
  if (value == paramCheck_) return;
  Unprepare();
  paramCheck_ = value;
  ResetParams();
}

void TIBCommandCore::SetProcedureParams(std::vector<std::string> inputs, std::vector<std::string> outputs) {
  // From now on ResetParams takes the names from these two lists instead of parsing the SQL text.
  Unprepare();
  isProcedure_ = true;
  procedureInputs_ = std::move(inputs);
  procedureOutputs_ = std::move(outputs);
  ResetParams();
}

// positions_[mark] is the slot of the mark-th parameter mark in the server's text. A procedure
// lists its inputs (mark i to slot i) then its outputs, which no mark reaches. With parameter
// checking the parser's names and positions are taken and serverSQL_ is its rewritten text.
// Otherwise there are no slots until Prepare counts the marks.
void TIBCommandCore::ResetParams() {
  slots_.clear();
  positions_.clear();
  serverSQL_ = sql_;
  if (isProcedure_) {
    for (const std::string& name : procedureInputs_) {
      slots_.push_back(TSlot{name, ptInput});
      positions_.push_back(static_cast<int>(slots_.size()) - 1);
    }
    for (const std::string& name : procedureOutputs_) slots_.push_back(TSlot{name, ptOutput});
  } else if (paramCheck_) {
    TIBParsedSQL parsed = ParseIBSQLParams(sql_);
    serverSQL_ = std::move(parsed.Text);
    for (std::string& name : parsed.Names) slots_.push_back(TSlot{std::move(name), ptInput});
    positions_ = std::move(parsed.Positions);
  }
}

void TIBCommandCore::Require() const {
  // Asserts only; they do not check that the transaction belongs to this connection, which
  // StartTransaction does.
  KOR_ASSERT(connection_ && connection_->GetConnected(), "The command's connection is not open.");
  KOR_ASSERT(transaction_, "The command has no transaction.");
}

// Every prepare, execute, open and queued row comes through here, so the command's transaction is
// active before any handle of it is used.
void TIBCommandCore::StartTransaction() {
  Require();
  KOR_ASSERT(transaction_->GetConnection() == connection_, "The command and its transaction belong to different connections.");
  transaction_->StartTransaction();
}

// Through the connection, which logs the error before raising it.
void TIBCommandCore::Check(const ISC_STATUS* status) { connection_->Check(status); }

// The first call uses a one-entry area. When the server reports more columns (sqld > sqln), an
// area of exactly sqld entries is made and the describe repeated; five columns take a second call
// with sqln 5.
void TIBCommandCore::Describe(bool input) {
  const TIBClientLibrary& library = connection_->Library();
  ISC_STATUS_ARRAY status{};
  auto describe = input ? library.isc_dsql_describe_bind : library.isc_dsql_describe;
  std::unique_ptr<XSQLDA, FreeDeleter> sqlda(NewSqlda(1));
  describe(status, &handle_, SQLDA_VERSION1, sqlda.get());
  Check(status);
  if (sqlda->sqld > sqlda->sqln) {
    sqlda.reset(NewSqlda(sqlda->sqld));
    describe(status, &handle_, SQLDA_VERSION1, sqlda.get());
    Check(status);
  }
  if (!input) {
    // Values the variant cannot hold whole (128-bit integers, decimal floats, zoned times)
    // are read as the server writes them: the engine converts them to text exactly.
    for (int i = 0; i < sqlda->sqld; ++i) {
      XSQLVAR& var = sqlda->sqlvar[i];
      if (!IsNewType(var.sqltype)) continue;
      // The nullable bit is kept; the engine then sends the value as VARCHAR(80) text with no
      // character set.
      var.sqltype = static_cast<short>(SQL_VARYING | (var.sqltype & 1));
      var.sqllen = NewTypeTextLength;
      var.sqlsubtype = CS_NONE;
      var.sqlscale = 0;
    }
  }
  (input ? in_ : out_) = std::move(sqlda);
}

// Does nothing when a handle exists. Order: the transaction is started, the statement allocated on
// the attachment and prepared in dialect 3, its type asked, outputs and inputs described, then the
// row buffer, store request and batch built. Any failure frees the handle, so no half-prepared
// state remains.
void TIBCommandCore::Prepare() {
  if (handle_) return;
  StartTransaction();
  const TIBClientLibrary& library = connection_->Library();
  ISC_STATUS_ARRAY status{};
  library.isc_dsql_allocate_statement(status, connection_->Handle(), &handle_);
  Check(status);
  try {
    library.isc_dsql_prepare(status, transaction_->Handle(), &handle_, 0, serverSQL_.c_str(), SQL_DIALECT_V6, nullptr);
    Check(status);

    static const ISC_SCHAR typeItem[] = {isc_info_sql_stmt_type};
    char reply[16] = {};
    library.isc_dsql_sql_info(status, &handle_, sizeof typeItem, typeItem, sizeof reply, reply);
    Check(status);
    // The reply is the item byte, a two-byte little-endian length, then the value: length bytes 4
    // and 0 make the next four bytes the type. A reply of any other item leaves 0, which no case
    // takes, so the type is stUnknown.
    int type = reply[0] == isc_info_sql_stmt_type
                   ? static_cast<int>(IBInfoInteger(reply + 3, static_cast<int>(IBInfoInteger(reply + 1, 2))))
                   : 0;
    switch (type) {
      case isc_info_sql_stmt_select:
      case isc_info_sql_stmt_select_for_upd: statementType_ = stSelect; break;
      case isc_info_sql_stmt_insert: statementType_ = stInsert; break;
      case isc_info_sql_stmt_update: statementType_ = stUpdate; break;
      case isc_info_sql_stmt_delete: statementType_ = stDelete; break;
      case isc_info_sql_stmt_ddl:
      case isc_info_sql_stmt_set_generator: statementType_ = stDDL; break;
      case isc_info_sql_stmt_exec_procedure: statementType_ = stExecProcedure; break;
      case isc_info_sql_stmt_start_trans: statementType_ = stStartTransaction; break;
      case isc_info_sql_stmt_commit: statementType_ = stCommit; break;
      case isc_info_sql_stmt_rollback: statementType_ = stRollback; break;
      default: statementType_ = stUnknown; break;
    }

    Describe(false);
    Describe(true);
    int marks = in_->sqld;
    // Named and procedure parameters must agree with the server's count, or Prepare fails before
    // anything is bound.
    if (isProcedure_ || paramCheck_) {
      if (marks != static_cast<int>(positions_.size())) {
        throw EZPL_DatabaseError(Format("The SQL text has %d parameter marks, but the server expects %d.",
                                        static_cast<int>(positions_.size()), marks));
      }
    } else if (marks != static_cast<int>(slots_.size())) {
      slots_.assign(static_cast<std::size_t>(marks), TSlot{});
      positions_.clear();
      for (int i = 0; i < marks; ++i) positions_.push_back(i);
    }
    // A copy of the described inputs, because BindInputs overwrites each XSQLVAR's type, length
    // and subtype on every bind; later binds and ParamDataType read this copy.
    inDescribed_.clear();
    for (int i = 0; i < marks; ++i) {
      const XSQLVAR& var = in_->sqlvar[i];
      inDescribed_.push_back(TDescribed{var.sqltype, var.sqlsubtype, var.sqllen, var.sqlscale});
    }
    // Storage per mark that bound sqldata points into; it must live until the statement has run.
    inBlobs_.assign(static_cast<std::size_t>(marks), ISC_QUAD{});
    inVarying_.assign(static_cast<std::size_t>(marks), std::string());
    LayOutRow();
    PrepareStore();
    PrepareBatch();
  } catch (...) {
    ReleaseHandle();
    throw;
  }
}

// Only for an insert target on a local connection. Every input must have a store field, or the
// statement alone takes the rows.
void TIBCommandCore::PrepareStore() {
  store_.reset();
  // A block of several rows' INSERTs is no INSERT statement itself.
  if (insertTable_.empty() || (insertRows_ == 1 && statementType_ != stInsert) || connection_->IsRemote()) return;
  const auto marks = static_cast<std::size_t>(in_->sqld);
  std::vector<TIBStoreField> fields;
  for (const TDescribed& described : inDescribed_) {
    std::optional<TIBStoreField> field =
        TIBStoreRequest::FieldFor(described.SqlType, described.SubType, described.Length, described.Scale);
    if (!field) return;
    fields.push_back(*field);
  }
  std::vector<TIBStoreColumn> columns;
  int mark = 0;
  for (const TZPL_InsertColumn& column : insertColumns_)
    columns.push_back(TIBStoreColumn{column.Name, column.Generator.empty() ? mark++ : -1, column.Generator});
  // Marks must equal plain columns times rows: three plain columns and one generated column over 4
  // rows need 12 marks.
  if (static_cast<std::size_t>(mark) * static_cast<std::size_t>(insertRows_) != marks) return;
  try {
    std::size_t length = 0;
    std::string blr = TIBStoreRequest::BuildBLR(insertTable_, columns, insertRows_, fields, length);
    auto store = std::make_unique<TIBStoreRequest>(connection_->Library(), std::move(fields), blr, length);
    ISC_STATUS_ARRAY status{};
    // A failed compile raises here and lands in the handler below, which logs it and leaves store_
    // empty.
    if (!store->Compile(connection_->Handle(), status)) throw connection_->Library().Error(status);
    store_ = std::move(store);
  } catch (const EZPL_DatabaseError& error) {
    // The statement still takes every row.
    connection_->LogError("< The rows go through the statement:", error.what());
  }
}

// Only a single-row INSERT with an insert target and at least one mark queues rows. Create may
// give null, and then QueueRow may not be used.
void TIBCommandCore::PrepareBatch() {
  batch_.reset();
  queueing_ = false;
  if (insertTable_.empty() || insertRows_ != 1 || statementType_ != stInsert || in_->sqld == 0) return;
  batch_ = TIBBatch::Create(connection_->Library(), &handle_, *in_);
  if (batch_) batchBlobs_.assign(static_cast<std::size_t>(in_->sqld), std::string_view());
}

// Each column's data starts 8-aligned, VARCHARs with their 2-byte length first, and a short null
// indicator follows. INTEGER then VARCHAR(10): data at 0, indicator at 4, data at 8 (12 bytes),
// indicator at 20, 22 bytes in all.
void TIBCommandCore::LayOutRow() {
  outCount_ = out_->sqld;
  dataOffsets_.assign(static_cast<std::size_t>(outCount_), 0);
  nullOffsets_.assign(static_cast<std::size_t>(outCount_), 0);
  std::size_t offset = 0;
  for (int i = 0; i < outCount_; ++i) {
    const XSQLVAR& var = out_->sqlvar[i];
    std::size_t size = static_cast<std::size_t>(var.sqllen) + ((var.sqltype & ~1) == SQL_VARYING ? 2 : 0);
    offset = Align(offset, 8);
    dataOffsets_[i] = offset;
    offset = Align(offset + size, alignof(short));
    nullOffsets_[i] = offset;
    offset += sizeof(short);
  }
  // At least one byte, so data() is a valid address even with no columns.
  rowBuffer_.assign(std::max<std::size_t>(offset, 1), 0);
  for (int i = 0; i < outCount_; ++i) {
    // Fetches and procedure outputs write straight into rowBuffer_ through these pointers; row_
    // reads from it until SetCurrentRow points elsewhere.
    out_->sqlvar[i].sqldata = rowBuffer_.data() + dataOffsets_[i];
    out_->sqlvar[i].sqlind = reinterpret_cast<short*>(rowBuffer_.data() + nullOffsets_[i]);
  }
  row_ = rowBuffer_.data();
  blobCache_.assign(static_cast<std::size_t>(outCount_), std::nullopt);
}

// Needs the connection that prepared the handle. The store and batch go before the statement, and
// the state is cleared before Check, so a failing free still leaves the command unprepared when
// the error rises.
void TIBCommandCore::Unprepare() {
  if (!handle_) return;
  store_.reset();
  batch_.reset();
  const TIBClientLibrary& library = connection_->Library();
  ISC_STATUS_ARRAY status{};
  cursorOpen_ = false;
  library.isc_dsql_free_statement(status, &handle_, DSQL_drop);
  handle_ = 0;
  in_.reset();
  out_.reset();
  outCount_ = 0;
  Check(status);
}

// The no-throw form for destructors and connection changes: the server call is skipped when the
// connection is gone, and its status is ignored.
void TIBCommandCore::ReleaseHandle() noexcept {
  if (!handle_) return;
  store_.reset();
  batch_.reset();
  ISC_STATUS_ARRAY status{};
  if (connection_ && connection_->GetConnected()) connection_->Library().isc_dsql_free_statement(status, &handle_, DSQL_drop);
  handle_ = 0;
  cursorOpen_ = false;
  in_.reset();
  out_.reset();
  outCount_ = 0;
}

// Called when the transaction ends: the server has closed the cursor, so only the flag is cleared;
// the store request is told and queued rows dropped.
void TIBCommandCore::TransactionEnded() noexcept {
  cursorOpen_ = false;
  if (store_) store_->TransactionEnded();
  // Rows still queued belonged to it.
  if (batch_) batch_->Cancel();
  queueing_ = false;
}

// Indexes count every slot, procedure outputs included.
TIBCommandCore::TSlot& TIBCommandCore::Slot(int index) {
  KOR_ASSERT(index >= 0 && index < ParamCount(), Format("Parameter index out of bounds (%d)", index));
  return slots_[static_cast<std::size_t>(index)];
}

std::string TIBCommandCore::ParamName(int index) const {
  KOR_ASSERT(index >= 0 && index < ParamCount(), Format("Parameter index out of bounds (%d)", index));
  return slots_[static_cast<std::size_t>(index)].Name;
}

TParamType TIBCommandCore::ParamKind(int index) const {
  KOR_ASSERT(index >= 0 && index < ParamCount(), Format("Parameter index out of bounds (%d)", index));
  return slots_[static_cast<std::size_t>(index)].Kind;
}

// ftUnknown until prepared. A procedure's outputs follow its inputs, so with 2 inputs parameter 3
// is output column 1; an input takes the type of the first mark bound to its slot.
TFieldType TIBCommandCore::ParamDataType(int index) const {
  if (!handle_) return ftUnknown;
  if (ParamKind(index) == ptOutput) return FieldDataType(index - static_cast<int>(procedureInputs_.size()));
  for (std::size_t mark = 0; mark < positions_.size(); ++mark) {
    if (positions_[mark] != index) continue;
    const TDescribed& described = inDescribed_[mark];
    return MapFieldType(described.SqlType, described.SubType, described.Scale);
  }
  return ftUnknown;
}

void TIBCommandCore::SetParamNull(int index) { Slot(index).ValueKind = TSlot::skNull; }

// Values wait in the slot; nothing reaches the server until BindInputs or SendStored reads them.
void TIBCommandCore::SetParamInt64(int index, std::int64_t value) {
  TSlot& slot = Slot(index);
  slot.ValueKind = TSlot::skInt64;
  slot.Scalar.Int = value;
}

void TIBCommandCore::SetParamFloat(int index, double value) {
  TSlot& slot = Slot(index);
  slot.ValueKind = TSlot::skDouble;
  slot.Scalar.Float = value;
}

void TIBCommandCore::SetParamDateTime(int index, TDateTime value) {
  TSlot& slot = Slot(index);
  slot.ValueKind = TSlot::skTimestamp;
  // Converted at once, so ParamValue gives the date back only to the millisecond.
  slot.Scalar.Stamp = DateTimeToIBTimestamp(value);
}

void TIBCommandCore::SetParamBoolean(int index, bool value) {
  TSlot& slot = Slot(index);
  slot.ValueKind = TSlot::skBoolean;
  slot.Scalar.Boolean = value ? FB_TRUE : FB_FALSE;
}

void TIBCommandCore::SetParamText(int index, const std::string& value) {
  TSlot& slot = Slot(index);
  slot.ValueKind = TSlot::skText;
  slot.Text.assign(value);
}

void TIBCommandCore::SetParamBytes(int index, std::string_view value) {
  TSlot& slot = Slot(index);
  slot.ValueKind = TSlot::skBytes;
  slot.Text.assign(value);
}

void TIBCommandCore::SetParamValue(int index, const TVariant& value) {
  // The variant's alternative picks the setter, in the same order IBVariantToText uses.
  switch (value.index()) {
    case 0: SetParamNull(index); break;
    case 1: SetParamBoolean(index, std::get<bool>(value)); break;
    case 2: SetParamInt64(index, std::get<std::int64_t>(value)); break;
    case 3: SetParamFloat(index, std::get<double>(value)); break;
    case 4: SetParamDateTime(index, std::get<TVarDateTime>(value).Value); break;
    default: SetParamText(index, std::get<std::string>(value)); break;
  }
}

// An output reads the output row (empty before Prepare), holding results after Execute; an input
// gives back the value set, null by default.
TVariant TIBCommandCore::ParamValue(int index) {
  TSlot& slot = Slot(index);
  if (slot.Kind == ptOutput) {
    if (!handle_) return TVariant();
    return FieldValue(index - static_cast<int>(procedureInputs_.size()));
  }
  switch (slot.ValueKind) {
    case TSlot::skNull: return TVariant();
    case TSlot::skInt64: return slot.Scalar.Int;
    case TSlot::skDouble: return slot.Scalar.Float;
    case TSlot::skTimestamp:
      return TVarDateTime{IBTimestampToDateTime(slot.Scalar.Stamp.timestamp_date, slot.Scalar.Stamp.timestamp_time)};
    case TSlot::skBoolean: return slot.Scalar.Boolean != FB_FALSE;
    default: return slot.Text;
  }
}

// Each XSQLVAR is typed by the slot's value, not by the column, and the server converts: an
// integer binds as BIGINT even for a SMALLINT column. With blobs, as for a batch, BLOB values are
// only noted for the batch to write; otherwise they are written now and their ids bound.
void TIBCommandCore::BindInputs(std::vector<std::string_view>* blobs) {
  for (std::size_t mark = 0; mark < positions_.size(); ++mark) {
    TSlot& slot = slots_[static_cast<std::size_t>(positions_[mark])];
    const TDescribed& described = inDescribed_[mark];
    XSQLVAR& var = in_->sqlvar[mark];
    // The two indicators are shared by every mark; the null one makes the server ignore sqldata.
    var.sqlind = slot.ValueKind == TSlot::skNull ? &nullIndicator_ : &valueIndicator_;
    var.sqlscale = 0;
    var.sqlsubtype = 0;
    switch (slot.ValueKind) {
      case TSlot::skNull:
        // A null still needs a type and a valid address; the slot's scalar serves, and it is never
        // read.
        var.sqltype = SQL_LONG | 1;
        var.sqllen = sizeof(ISC_LONG);
        var.sqldata = reinterpret_cast<ISC_SCHAR*>(&slot.Scalar);
        break;
      case TSlot::skInt64:
        var.sqltype = SQL_INT64 | 1;
        var.sqllen = sizeof(ISC_INT64);
        var.sqldata = reinterpret_cast<ISC_SCHAR*>(&slot.Scalar.Int);
        break;
      case TSlot::skDouble: {
        const short type = described.SqlType & ~1;
        // Text too: a Firebird 3 client's session takes decimal floats as text.
        if (type != SqlDecFloat16 && type != SqlDecFloat34 && !IsTextType(type)) {
          var.sqltype = SQL_DOUBLE | 1;
          var.sqllen = sizeof(double);
          var.sqldata = reinterpret_cast<ISC_SCHAR*>(&slot.Scalar.Float);
          break;
        }
        // A decimal float keeps the digits it is given: the double's fifteen significant
        // digits, all it holds of a decimal (706.56, not the engine's 706.5600000000001 of
        // the binary value a rounding left).
        std::string& text = inVarying_[mark];
        // Room enough for fifteen significant digits with sign, point and exponent; 706.56 writes
        // "706.56".
        text.resize(32);
        auto written = std::to_chars(text.data(), text.data() + text.size(), slot.Scalar.Float,
                                     std::chars_format::general, std::numeric_limits<double>::digits10);
        text.resize(static_cast<std::size_t>(written.ptr - text.data()));
        var.sqltype = SQL_TEXT | 1;
        var.sqlsubtype = CS_NONE;
        var.sqllen = static_cast<ISC_SHORT>(text.size());
        var.sqldata = text.data();
        break;
      }
      case TSlot::skTimestamp:
        var.sqltype = SQL_TIMESTAMP | 1;
        var.sqllen = sizeof(ISC_TIMESTAMP);
        var.sqldata = reinterpret_cast<ISC_SCHAR*>(&slot.Scalar.Stamp);
        break;
      case TSlot::skBoolean:
        var.sqltype = SQL_BOOLEAN | 1;
        var.sqllen = sizeof(FB_BOOLEAN);
        var.sqldata = reinterpret_cast<ISC_SCHAR*>(&slot.Scalar.Boolean);
        break;
      case TSlot::skText:
      case TSlot::skBytes: {
        bool text = slot.ValueKind == TSlot::skText;
        // A BLOB column takes text and bytes alike as a BLOB id, with the column's own subtype.
        if ((described.SqlType & ~1) == SQL_BLOB) {
          if (blobs)
            (*blobs)[mark] = slot.Text;
          else
            inBlobs_[mark] = WriteBlob(slot.Text);
          var.sqltype = SQL_BLOB | 1;
          var.sqlsubtype = described.SubType;
          var.sqllen = sizeof(ISC_QUAD);
          var.sqldata = reinterpret_cast<ISC_SCHAR*>(&inBlobs_[mark]);
          break;
        }
        // Raises before anything is bound when the text is too long for its parameter.
        CheckTextLength(slot, described);
        if (IsTextType(described.SqlType) && slot.Text.size() <= static_cast<std::size_t>(described.Length)) {
          // A VARCHAR as long as the parameter, as the statement describes it: the engine
          // takes it as it is, where a CHAR of the text's own length cost it a tenth more
          // CPU per inserted row.
          std::string& varying = inVarying_[mark];
          // Sized for the declared length, not the text: "abc" for a parameter of 80 bytes fills
          // 82 bytes, with 3 as its length.
          varying.resize(sizeof(ISC_USHORT) + static_cast<std::size_t>(described.Length));
          const auto length = static_cast<ISC_USHORT>(slot.Text.size());
          std::memcpy(varying.data(), &length, sizeof length);
          std::memcpy(varying.data() + sizeof length, slot.Text.data(), slot.Text.size());
          var.sqltype = SQL_VARYING | 1;
          var.sqlsubtype = described.SubType;
          var.sqllen = described.Length;
          var.sqldata = varying.data();
          break;
        }
        // Left for non-text columns, whose text the server converts in the attachment's character
        // set (bytes travel as octets), and for text longer than a column's bytes when length
        // checking is off.
        var.sqltype = SQL_TEXT | 1;
        var.sqlsubtype = IsTextType(described.SqlType) ? described.SubType : (text ? CS_DYNAMIC : CS_OCTETS);
        var.sqllen = static_cast<ISC_SHORT>(slot.Text.size());
        var.sqldata = slot.Text.data();
        break;
      }
    }
  }
}

// Any text over 32767 bytes fails. With checking on, text for a text column is also counted in
// characters: VARCHAR(5) in UTF8 (40... length 20 bytes) refuses "héllo!", six characters in seven
// bytes.
void TIBCommandCore::CheckTextLength(const TSlot& slot, const TDescribed& described) const {
  bool tooLong = slot.Text.size() > MaxTextParamBytes;
  if (slot.ValueKind == TSlot::skText && checkTextLength_ && IsTextType(described.SqlType)) {
    int charSet = CharSetOf(described.SubType);
    tooLong = tooLong || CharCount(slot.Text, charSet) > static_cast<std::size_t>(described.Length / BytesPerChar(charSet));
  }
  if (tooLong)
    throw EZPL_DatabaseError(Format("String truncation for parameter \"%s\", value \"%s\".", slot.Name, slot.Text));
}

// Two passes: the first decides, writing nothing, whether every non-null value fits its store
// field's form; one misfit returns false and the caller runs the statement instead. Only then is
// the request readied, filled and sent, and true returned.
bool TIBCommandCore::SendStored() {
  // Whether every value travels in its field's form, before anything is written.
  for (std::size_t mark = 0; mark < positions_.size(); ++mark) {
    const TSlot& slot = slots_[static_cast<std::size_t>(positions_[mark])];
    const bool text = slot.ValueKind == TSlot::skText || slot.ValueKind == TSlot::skBytes;
    bool fits = false;
    const TIBStoreField& field = store_->Field(static_cast<int>(mark));
    // Finite and surely within the parameter's type (TIBStoreField::Below).
    auto inRange = [&](double value) { return std::isfinite(value) && std::fabs(value) < field.Below; };
    switch (field.Kind) {
      case TIBStoreField::sfText:
        if (text) {
          const TDescribed& described = inDescribed_[mark];
          const int charSet = CharSetOf(described.SubType);
          // Most texts are ASCII: a character a byte, and well-formed in any set.
          const bool ascii = ASCIIPrefix(slot.Text) == slot.Text.size();
          // Short ASCII text skips the character count; other text gets the full check, which
          // raises when it is too long.
          if (!ascii || slot.Text.size() > static_cast<std::size_t>(described.Length / BytesPerChar(charSet)))
            CheckTextLength(slot, described);
          // The request stores the bytes as they are; the statement refuses malformed UTF-8.
          fits = slot.Text.size() <= static_cast<std::size_t>(described.Length) &&
                 (ascii || (charSet != CS_UTF8 && charSet != CS_UNICODE_FSS) || IsValidUTF8(slot.Text));
        }
        break;
      case TIBStoreField::sfInt64:
        // Compared as a double against the field's bound, so a value near the limit travels
        // through the statement.
        fits = slot.ValueKind == TSlot::skInt64 && inRange(static_cast<double>(slot.Scalar.Int));
        break;
      case TIBStoreField::sfDouble:
        fits = slot.ValueKind == TSlot::skDouble && inRange(slot.Scalar.Float);
        break;
      case TIBStoreField::sfTimestamp: fits = slot.ValueKind == TSlot::skTimestamp; break;
      case TIBStoreField::sfBoolean: fits = slot.ValueKind == TSlot::skBoolean; break;
      case TIBStoreField::sfBlobId: fits = text; break;
    }
    // A null fits any field; the first misfit ends the pass.
    if (!fits && slot.ValueKind != TSlot::skNull) return false;
  }
  ISC_STATUS_ARRAY start{};
  if (!store_->Ready(transaction_->Handle(), start)) Check(start);
  for (std::size_t mark = 0; mark < positions_.size(); ++mark) {
    const TSlot& slot = slots_[static_cast<std::size_t>(positions_[mark])];
    const int m = static_cast<int>(mark);
    store_->SetNull(m, slot.ValueKind == TSlot::skNull);
    char* value = store_->Value(m);
    switch (slot.ValueKind) {
      case TSlot::skNull: break;
      case TSlot::skInt64: std::memcpy(value, &slot.Scalar.Int, sizeof slot.Scalar.Int); break;
      case TSlot::skDouble: std::memcpy(value, &slot.Scalar.Float, sizeof slot.Scalar.Float); break;
      case TSlot::skTimestamp: std::memcpy(value, &slot.Scalar.Stamp, sizeof slot.Scalar.Stamp); break;
      case TSlot::skBoolean: std::memcpy(value, &slot.Scalar.Boolean, sizeof slot.Scalar.Boolean); break;
      case TSlot::skText:
      case TSlot::skBytes:
        // A BLOB field gets its text written first in the same transaction, then the id copied in.
        if (store_->Field(m).Kind == TIBStoreField::sfBlobId) {
          const ISC_QUAD id = WriteBlob(slot.Text);
          std::memcpy(value, &id, sizeof id);
        } else {
          // A VARYING value: two length bytes, then the text, as BindInputs lays it out.
          const auto length = static_cast<ISC_USHORT>(slot.Text.size());
          std::memcpy(value, &length, sizeof length);
          std::memcpy(value + sizeof length, slot.Text.data(), slot.Text.size());
        }
        break;
    }
  }
  ISC_STATUS_ARRAY status{};
  if (!store_->Send(status)) Check(status);
  return true;
}

// Text BLOBs need no declaration of their character set: the server takes them, and gives
// them back, in the connection's character set.
ISC_QUAD TIBCommandCore::WriteBlob(std::string_view data) {
  // Writes in the command's transaction in 32768-byte segments: 70000 bytes go as 32768, 32768 and
  // 4464. Empty data makes an empty BLOB. A failed segment cancels the BLOB, discarding it, before
  // the error rises.
  const TIBClientLibrary& library = connection_->Library();
  ISC_STATUS_ARRAY status{};
  isc_blob_handle blob = 0;
  ISC_QUAD id{};
  library.isc_create_blob2(status, connection_->Handle(), transaction_->Handle(), &blob, &id, 0, nullptr);
  Check(status);
  for (std::size_t offset = 0; offset < data.size(); offset += BlobSegmentSize) {
    auto length = static_cast<unsigned short>(std::min<std::size_t>(BlobSegmentSize, data.size() - offset));
    library.isc_put_segment(status, &blob, length, data.data() + offset);
    if (status[0] == 1 && status[1]) {
      ISC_STATUS_ARRAY ignored{};
      library.isc_cancel_blob(ignored, &blob);
      Check(status);
    }
  }
  library.isc_close_blob(status, &blob);
  Check(status);
  return id;
}

// Reads segments until an error status. isc_segment, a segment longer than the buffer, is not one:
// its first part is appended and the rest comes next call. The end arrives as isc_segstr_eof.
std::string TIBCommandCore::ReadBlob(const ISC_QUAD& id) {
  const TIBClientLibrary& library = connection_->Library();
  ISC_STATUS_ARRAY status{};
  isc_blob_handle blob = 0;
  ISC_QUAD blobId = id;
  library.isc_open_blob2(status, connection_->Handle(), transaction_->Handle(), &blob, &blobId, 0, nullptr);
  Check(status);
  std::string result;
  char segment[BlobSegmentSize];
  for (;;) {
    unsigned short length = 0;
    library.isc_get_segment(status, &blob, &length, sizeof segment, segment);
    if (status[0] == 1 && status[1] && status[1] != isc_segment) break;
    result.append(segment, length);
  }
  // The BLOB is closed even after a read error; that error rises first, and the close's only when
  // the read ended well.
  bool failed = status[1] != isc_segstr_eof;
  ISC_STATUS_ARRAY closeStatus{};
  library.isc_close_blob(closeStatus, &blob);
  if (failed) Check(status);
  Check(closeStatus);
  return result;
}

// Prepares when needed, closes a server batch and any open cursor, then tries the store request.
// Only when that declines are the inputs bound and the statement executed.
void TIBCommandCore::Execute() {
  Prepare();
  StartTransaction();
  // The statement runs only without a batch of the server's beside it.
  if (batch_) batch_->Close();
  if (cursorOpen_) CloseCursor();
  lastStored_ = false;
  if (store_ && SendStored()) {
    lastStored_ = true;
    return;
  }
  BindInputs();
  const TIBClientLibrary& library = connection_->Library();
  ISC_STATUS_ARRAY status{};
  // No marks means no input descriptor at all.
  XSQLDA* in = positions_.empty() ? nullptr : in_.get();
  if (statementType_ == stExecProcedure) {
    library.isc_dsql_execute2(status, transaction_->Handle(), &handle_, SQLDA_VERSION1, in,
                              outCount_ ? out_.get() : nullptr);
    Check(status);
    // Execute2 has filled the output row; pointing row_ back at rowBuffer_ and clearing the BLOB
    // cache makes the outputs readable.
    row_ = rowBuffer_.data();
    std::fill(blobCache_.begin(), blobCache_.end(), std::nullopt);
    return;
  }
  library.isc_dsql_execute(status, transaction_->Handle(), &handle_, SQLDA_VERSION1, in);
  Check(status);
  // A select run through Execute is fetched by nobody, so its cursor is closed at once and the
  // handle can run again.
  if (statementType_ == stSelect) {
    library.isc_dsql_free_statement(status, &handle_, DSQL_close);
    Check(status);
  }
}

namespace {
// Over the rows queued since the last run.
constexpr const char* QueueSavepoint = "KORVANE_QUEUED_ROWS";
}

// Runs text without parameters on the command's attachment, in its transaction.
void TIBCommandCore::ExecuteImmediate(const char* sql) {
  ISC_STATUS_ARRAY status{};
  connection_->Library().isc_dsql_execute_immediate(status, connection_->Handle(), transaction_->Handle(), 0, sql,
                                                    SQL_DIALECT_V6, nullptr);
  Check(status);
}

// Only from inside a handler: it takes the exception being handled, drops the queue, rolls back
// the rows already sent since the savepoint and raises the same exception again. It never returns.
void TIBCommandCore::UndoQueuedRows() {
  std::exception_ptr failure = std::current_exception();
  batch_->Cancel();
  queueing_ = false;
  try {
    ExecuteImmediate((std::string("rollback to savepoint ") + QueueSavepoint).c_str());
  } catch (const EZPL_DatabaseError&) {
    // A lost connection took the transaction with it.
  }
  std::rethrow_exception(failure);
}

// The first row queued since the last run sets the savepoint. A row whose binding fails gets that
// failure as its outcome and is not queued. Any other failure undoes every queued row and rises.
void TIBCommandCore::QueueRow() {
  KOR_ASSERT(batch_ != nullptr, "TIBCommandCore.QueueRow: the statement queues no rows");
  StartTransaction();
  isc_tr_handle* transaction = transaction_->Handle();
  try {
    if (!queueing_) {
      // A savepoint of the same name replaces the one before.
      ExecuteImmediate((std::string("savepoint ") + QueueSavepoint).c_str());
      queueing_ = true;
    }
    try {
      BindInputs(&batchBlobs_);
    } catch (const EZPL_DatabaseError&) {
      // A text too long for its parameter: the row's own refusal.
      batch_->AddOutcome(std::current_exception());
      return;
    }
    const bool bigBlob = std::any_of(batchBlobs_.begin(), batchBlobs_.end(),
                                     [](std::string_view blob) { return blob.size() > TIBBatch::MaxBlobBytes; });
    if (!bigBlob) {
      // Only views of BLOB texts are kept, so those slots' values must stay unchanged until the
      // batch runs.
      batch_->Add(*in_, batchBlobs_, transaction);
      return;
    }
    // Too big for the batch's buffer: the row goes on its own after the rows before it, which
    // keep their outcomes (running on its own closes the batch).
    std::vector<std::exception_ptr> outcomes = batch_->Run(transaction);
    try {
      Execute();
      // An empty exception_ptr is the outcome of a row that went in.
      outcomes.emplace_back();
    } catch (const EZPL_DatabaseError&) {
      outcomes.push_back(std::current_exception());
    }
    for (std::exception_ptr& outcome : outcomes) batch_->AddOutcome(std::move(outcome));
  } catch (...) {
    UndoQueuedRows();
  }
}

// Gives the outcomes of the queued rows and ends the queue, so the next row sets a new savepoint;
// a failed run undoes the queued rows and rises.
std::vector<std::exception_ptr> TIBCommandCore::RunQueuedRows() {
  KOR_ASSERT(batch_ != nullptr, "TIBCommandCore.RunQueuedRows: the statement queues no rows");
  try {
    std::vector<std::exception_ptr> outcomes = batch_->Run(transaction_->Handle());
    queueing_ = false;
    return outcomes;
  } catch (...) {
    UndoQueuedRows();
  }
}

// Executes the select and leaves its cursor open for Fetch; a previous cursor is closed first.
void TIBCommandCore::Open() {
  Prepare();
  StartTransaction();
  if (cursorOpen_) CloseCursor();
  BindInputs();
  ISC_STATUS_ARRAY status{};
  connection_->Library().isc_dsql_execute(status, transaction_->Handle(), &handle_, SQLDA_VERSION1,
                                          positions_.empty() ? nullptr : in_.get());
  Check(status);
  cursorOpen_ = true;
}

// A fetch status of 100 means the rows are used up, and a closed cursor gives false at once. Each
// row overwrites rowBuffer_ and points row_ back at it.
bool TIBCommandCore::Fetch() {
  if (!cursorOpen_) return false;
  ISC_STATUS_ARRAY status{};
  ISC_STATUS result = connection_->Library().isc_dsql_fetch(status, &handle_, SQLDA_VERSION1, out_.get());
  if (result == 100) return false;
  Check(status);
  row_ = rowBuffer_.data();
  std::fill(blobCache_.begin(), blobCache_.end(), std::nullopt);
  return true;
}

void TIBCommandCore::CloseCursor() {
  if (!cursorOpen_) return;
  // Cleared before the call, so a failing close does not leave the cursor marked open.
  cursorOpen_ = false;
  ISC_STATUS_ARRAY status{};
  connection_->Library().isc_dsql_free_statement(status, &handle_, DSQL_close);
  Check(status);
}

// A stored row counts 1. Otherwise the insert, update and delete counts of the info reply are
// summed, while select counts are not. Each sub-item is its code, two length bytes and the value:
// an update of 3 rows gives 3.
std::int64_t TIBCommandCore::RowsAffected() {
  if (!handle_) return 0;
  if (lastStored_) return 1;
  static const ISC_SCHAR recordsItem[] = {isc_info_sql_records};
  char reply[64] = {};
  ISC_STATUS_ARRAY status{};
  connection_->Library().isc_dsql_sql_info(status, &handle_, sizeof recordsItem, recordsItem, sizeof reply, reply);
  Check(status);
  if (reply[0] != isc_info_sql_records) return 0;
  std::int64_t total = 0;
  const char* p = reply + 3;
  const char* end = reply + sizeof reply;
  while (p + 3 <= end && *p != isc_info_end) {
    char item = *p;
    int length = static_cast<int>(IBInfoInteger(p + 1, 2));
    if (p + 3 + length > end) break;
    std::int64_t count = IBInfoInteger(p + 3, length);
    if (item == isc_info_req_insert_count || item == isc_info_req_update_count || item == isc_info_req_delete_count) {
      total += count;
    }
    p += 3 + length;
  }
  return total;
}

// Asks with 16 KiB first; a truncated reply is asked once more at 32767 bytes, the most a short
// length can give. A reply of any other item yields an empty plan.
std::string TIBCommandCore::Plan() {
  Prepare();
  static const ISC_SCHAR planItem[] = {isc_info_sql_get_plan};
  std::vector<char> reply(16 * 1024);
  ISC_STATUS_ARRAY status{};
  for (;;) {
    connection_->Library().isc_dsql_sql_info(status, &handle_, sizeof planItem, planItem,
                                             static_cast<short>(std::min<std::size_t>(reply.size(), 32767)), reply.data());
    Check(status);
    if (reply[0] != isc_info_truncated || reply.size() >= 32767) break;
    reply.resize(32767);
  }
  if (reply[0] != isc_info_sql_get_plan) return std::string();
  auto length = static_cast<std::size_t>(IBInfoInteger(reply.data() + 1, 2));
  return Trim(std::string_view(reply.data() + 3, length));
}

const XSQLVAR& TIBCommandCore::OutVar(int index) const {
  // No columns before Prepare, so every index fails then.
  KOR_ASSERT(index >= 0 && index < outCount_, Format("Field index out of bounds (%d)", index));
  return out_->sqlvar[index];
}

// The output label (aliasname), with the length the server gave.
std::string TIBCommandCore::FieldName(int index) const {
  const XSQLVAR& var = OutVar(index);
  return std::string(var.aliasname, static_cast<std::size_t>(var.aliasname_length));
}

TFieldType TIBCommandCore::FieldDataType(int index) const {
  const XSQLVAR& var = OutVar(index);
  return MapFieldType(var.sqltype, var.sqlsubtype, var.sqlscale);
}

// Characters for text columns, 0 for others: VARCHAR(10) in UTF8, sqllen 40, gives 10. The newer
// types read as text give 80.
int TIBCommandCore::FieldSize(int index) const {
  const XSQLVAR& var = OutVar(index);
  if (!IsTextType(var.sqltype)) return 0;
  return var.sqllen / BytesPerChar(CharSetOf(var.sqlsubtype));
}

// Points field reads at another row of the same layout as rowBuffer_, such as a kept copy; the
// BLOB cache is cleared since its ids differ.
void TIBCommandCore::SetCurrentRow(const char* row) {
  row_ = row;
  std::fill(blobCache_.begin(), blobCache_.end(), std::nullopt);
}

const char* TIBCommandCore::FieldData(int index) const { return row_ + dataOffsets_[static_cast<std::size_t>(index)]; }

bool TIBCommandCore::FieldIsNull(int index) const {
  const XSQLVAR& var = OutVar(index);
  // A NOT NULL column's indicator is never consulted; -1 alone means null.
  if (!(var.sqltype & 1)) return false;
  short indicator = 0;
  std::memcpy(&indicator, row_ + nullOffsets_[static_cast<std::size_t>(index)], sizeof indicator);
  return indicator == -1;
}

TVariant TIBCommandCore::FieldValue(int index) {
  if (FieldIsNull(index)) return TVariant();
  const XSQLVAR& var = OutVar(index);
  const char* data = FieldData(index);
  // memcpy reads values at any address, so rows copied elsewhere need no alignment.
  auto read = [data](auto value) {
    std::memcpy(&value, data, sizeof value);
    return value;
  };
  // A scaled integer becomes a double: 12345 at scale -2 is about 123.45. FieldText gives it
  // exactly.
  auto scaled = [&var](std::int64_t value) -> TVariant {
    if (var.sqlscale == 0) return value;
    return static_cast<double>(value) * std::pow(10.0, var.sqlscale);
  };
  switch (var.sqltype & ~1) {
    case SQL_TEXT: {
      std::string text(data, static_cast<std::size_t>(var.sqllen));
      // Trailing spaces go, except for octets; an all-space value ends empty, as npos plus one is
      // 0.
      if (CharSetOf(var.sqlsubtype) != CS_OCTETS) text.erase(text.find_last_not_of(' ') + 1);
      return text;
    }
    case SQL_VARYING: {
      // The length is taken as unsigned 16 bits.
      auto length = read(std::int16_t{});
      return std::string(data + 2, static_cast<std::size_t>(static_cast<std::uint16_t>(length)));
    }
    case SQL_SHORT: return scaled(read(std::int16_t{}));
    case SQL_LONG: return scaled(read(std::int32_t{}));
    case SQL_INT64: return scaled(read(std::int64_t{}));
    case SQL_FLOAT: return static_cast<double>(read(float{}));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return read(double{});
    case SQL_TIMESTAMP: {
      auto stamp = read(ISC_TIMESTAMP{});
      return TVarDateTime{IBTimestampToDateTime(stamp.timestamp_date, stamp.timestamp_time)};
    }
    case SQL_TYPE_DATE: return TVarDateTime{IBTimestampToDateTime(read(ISC_DATE{}), 0)};
    // Day zero plus the time of day, of which TimeOf keeps only the time.
    case SQL_TYPE_TIME: return TVarDateTime{TimeOf(IBTimestampToDateTime(0, read(ISC_TIME{})))};
    case SQL_BOOLEAN: return read(FB_BOOLEAN{}) != FB_FALSE;
    case SQL_BLOB: {
      std::optional<std::string>& cached = blobCache_[static_cast<std::size_t>(index)];
      // A BLOB is read at most once per row; the cache clears whenever the row changes.
      if (!cached) cached = ReadBlob(read(ISC_QUAD{}));
      return *cached;
    }
    default:
      throw EZPL_DatabaseError(
          Format("The field \"%s\" has a type the driver cannot read (%d).", FieldName(index), var.sqltype & ~1));
  }
}

// Scaled integers become exact decimal text, 12345 at scale -2 handing 2 places to
// ScaledDecimalText; every other value is its variant turned to text.
std::string TIBCommandCore::FieldText(int index) {
  const XSQLVAR& var = OutVar(index);
  int type = var.sqltype & ~1;
  if (var.sqlscale != 0 && (type == SQL_SHORT || type == SQL_LONG || type == SQL_INT64) && !FieldIsNull(index)) {
    std::int64_t value = 0;
    const char* data = FieldData(index);
    if (type == SQL_SHORT) {
      std::int16_t v;
      std::memcpy(&v, data, sizeof v);
      value = v;
    } else if (type == SQL_LONG) {
      std::int32_t v;
      std::memcpy(&v, data, sizeof v);
      value = v;
    } else {
      std::memcpy(&value, data, sizeof value);
    }
    return ScaledToText(value, var.sqlscale);
  }
  // Dates and times show only their own part, as date and time fields do.
  if ((type == SQL_TYPE_DATE || type == SQL_TYPE_TIME) && !FieldIsNull(index)) {
    const TFormatSettings& settings = DefaultFormatSettings();
    return FormatDateTime(type == SQL_TYPE_DATE ? settings.ShortDateFormat : settings.LongTimeFormat,
                          std::get<TVarDateTime>(FieldValue(index)).Value);
  }
  return IBVariantToText(FieldValue(index));
}

}  // namespace kor
