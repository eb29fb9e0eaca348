#include "interbase/uIBStoreRequest.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/korFormat.h"
#include "interbase/uZPL_InterBaseClient.h"

namespace kor {
namespace {

// The message travels with a length of type short.
constexpr std::size_t MaxMessageLength = std::numeric_limits<short>::max();

void AddWord(std::string& blr, unsigned value) {
  blr += static_cast<char>(value & 0xFF);
  blr += static_cast<char>((value >> 8) & 0xFF);
}

void AddName(std::string& blr, const std::string& name) {
  if (name.empty() || name.size() > 255) throw EZPL_DatabaseError(Format("The name \"%s\" cannot be stored in BLR.", name));
  blr += static_cast<char>(name.size());
  blr += name;
}

std::size_t Size(const TIBStoreField& field) {
  switch (field.Kind) {
    case TIBStoreField::sfText: return sizeof(ISC_USHORT) + field.Length;
    case TIBStoreField::sfInt64: return sizeof(ISC_INT64);
    case TIBStoreField::sfDouble: return sizeof(double);
    case TIBStoreField::sfTimestamp: return sizeof(ISC_TIMESTAMP);
    case TIBStoreField::sfBoolean: return sizeof(FB_BOOLEAN);
    case TIBStoreField::sfBlobId: return sizeof(ISC_QUAD);
  }
  return 0;
}

void AddType(std::string& blr, const TIBStoreField& field) {
  switch (field.Kind) {
    case TIBStoreField::sfText:
      blr += static_cast<char>(blr_varying2);
      AddWord(blr, static_cast<unsigned>(field.CharSet));
      AddWord(blr, field.Length);
      break;
    case TIBStoreField::sfInt64:
      blr += static_cast<char>(blr_int64);
      blr += '\0';  // scale
      break;
    case TIBStoreField::sfDouble: blr += static_cast<char>(blr_double); break;
    case TIBStoreField::sfTimestamp: blr += static_cast<char>(blr_timestamp); break;
    case TIBStoreField::sfBoolean: blr += static_cast<char>(blr_bool); break;
    case TIBStoreField::sfBlobId:
      blr += static_cast<char>(blr_quad);
      blr += '\0';
      break;
  }
}

}  // namespace

std::optional<TIBStoreField> TIBStoreRequest::FieldFor(short sqlType, short subType, short length, short scale) {
  TIBStoreField field;
  switch (sqlType & ~1) {
    case SQL_TEXT:
    case SQL_VARYING:
      field.Kind = TIBStoreField::sfText;
      field.CharSet = static_cast<short>(subType & 0xFF);
      // The sets whose texts are checked here, as the statement checks them: NONE and OCTETS
      // take any bytes, UNICODE_FSS and UTF8 well-formed UTF-8.
      if (field.CharSet > 4 || field.CharSet == 2) return std::nullopt;
      field.Length = static_cast<unsigned short>(length + (length & 1));
      break;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
      field.Kind = scale == 0 ? TIBStoreField::sfInt64 : TIBStoreField::sfDouble;
      const double limit = (sqlType & ~1) == SQL_SHORT ? 32767 : (sqlType & ~1) == SQL_LONG ? 2147483647.0 : 9.2e18;
      // One unit short of the limit: rounding cannot carry the value over it.
      field.Below = (limit - 1) / std::pow(10.0, -scale);
      break;
    }
    case SQL_FLOAT:
      field.Kind = TIBStoreField::sfDouble;
      field.Below = std::nextafter(static_cast<double>(std::numeric_limits<float>::max()), HUGE_VAL);
      break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
      field.Kind = TIBStoreField::sfDouble;
      field.Below = HUGE_VAL;
      break;
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME: field.Kind = TIBStoreField::sfTimestamp; break;
    case SQL_BOOLEAN: field.Kind = TIBStoreField::sfBoolean; break;
    case SQL_BLOB: field.Kind = TIBStoreField::sfBlobId; break;
    default: return std::nullopt;
  }
  return field;
}

std::string TIBStoreRequest::BuildBLR(const std::string& table, const std::vector<TIBStoreColumn>& columns, int rows,
                                      std::vector<TIBStoreField>& fields, std::size_t& messageLength) {
  if (rows < 1 || rows > 255) throw EZPL_DatabaseError(Format("%d rows cannot be stored by one request.", rows));
  // The values from the widest alignment down, then the NULL flags: every field lands on an
  // offset its type wants, so the engine lays the message out as it is laid out here.
  const auto marks = fields.size();
  std::vector<std::size_t> order(marks);
  for (std::size_t i = 0; i < marks; ++i) order[i] = i;
  auto rank = [&](std::size_t mark) {
    switch (fields[mark].Kind) {
      case TIBStoreField::sfInt64:
      case TIBStoreField::sfDouble: return 0;
      case TIBStoreField::sfTimestamp:
      case TIBStoreField::sfBlobId: return 1;
      case TIBStoreField::sfText: return 2;
      case TIBStoreField::sfBoolean: return 4;
    }
    return 4;
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });

  std::string blr;
  blr += static_cast<char>(blr_version5);
  blr += static_cast<char>(blr_begin);
  blr += static_cast<char>(blr_message);
  blr += '\0';
  AddWord(blr, static_cast<unsigned>(2 * marks));
  // Message field numbers: the values in `order`, then the flags in the same order, booleans
  // last of all.
  std::vector<unsigned> valueNumber(marks), nullNumber(marks);
  std::size_t offset = 0;
  unsigned number = 0;
  std::vector<std::size_t> booleans;
  for (std::size_t mark : order) {
    if (fields[mark].Kind == TIBStoreField::sfBoolean) {
      booleans.push_back(mark);
      continue;
    }
    AddType(blr, fields[mark]);
    fields[mark].Offset = offset;
    offset += Size(fields[mark]);
    valueNumber[mark] = number++;
  }
  for (std::size_t mark : order) {
    blr += static_cast<char>(blr_short);
    blr += '\0';
    fields[mark].NullOffset = offset;
    offset += sizeof(short);
    nullNumber[mark] = number++;
  }
  for (std::size_t mark : booleans) {
    AddType(blr, fields[mark]);
    fields[mark].Offset = offset;
    offset += Size(fields[mark]);
    valueNumber[mark] = number++;
  }
  if (offset > MaxMessageLength) throw EZPL_DatabaseError("The row is too long for one message.");
  messageLength = offset;

  const auto perRow = static_cast<std::size_t>(
      std::count_if(columns.begin(), columns.end(), [](const TIBStoreColumn& column) { return column.Mark >= 0; }));
  // Each store has a context of its own.
  auto addStore = [&](int row) {
    const std::size_t firstMark = static_cast<std::size_t>(row) * perRow;
    blr += static_cast<char>(blr_store);
    blr += static_cast<char>(blr_relation);
    AddName(blr, table);
    blr += static_cast<char>(row);
    blr += static_cast<char>(blr_begin);
    for (const TIBStoreColumn& column : columns) {
      blr += static_cast<char>(blr_assignment);
      if (column.Mark >= 0) {
        const auto mark = firstMark + static_cast<std::size_t>(column.Mark);
        if (mark >= marks) throw EZPL_DatabaseError(Format("The column \"%s\" has no parameter.", column.Name));
        blr += static_cast<char>(blr_parameter2);
        blr += '\0';
        AddWord(blr, valueNumber[mark]);
        AddWord(blr, nullNumber[mark]);
      } else {
        blr += static_cast<char>(blr_gen_id);
        AddName(blr, column.Generator);
        blr += static_cast<char>(blr_literal);
        blr += static_cast<char>(blr_long);
        blr += '\0';
        AddWord(blr, 1);
        AddWord(blr, 0);
      }
      blr += static_cast<char>(blr_field);
      blr += static_cast<char>(row);
      AddName(blr, column.Name);
    }
    blr += static_cast<char>(blr_end);
  };
  blr += static_cast<char>(blr_loop);
  blr += static_cast<char>(blr_receive);
  blr += '\0';
  if (rows == 1) {
    addStore(0);
  } else {
    // A block without handlers: a refused row undoes the rows stored before it in the message.
    blr += static_cast<char>(blr_block);
    blr += static_cast<char>(blr_begin);
    for (int row = 0; row < rows; ++row) addStore(row);
    blr += static_cast<char>(blr_end);
    blr += static_cast<char>(blr_end);  // no handlers
  }
  blr += static_cast<char>(blr_end);
  blr += static_cast<char>(blr_eoc);
  if (blr.size() > MaxMessageLength) throw EZPL_DatabaseError("The row has too many columns for one request.");
  return blr;
}

TIBStoreRequest::TIBStoreRequest(const TIBClientLibrary& library, std::vector<TIBStoreField> fields,
                                 const std::string& blr, std::size_t messageLength)
    : library_(library), fields_(std::move(fields)), blr_(blr), message_(messageLength, '\0') {}

TIBStoreRequest::~TIBStoreRequest() { Release(); }

bool TIBStoreRequest::Compile(isc_db_handle* database, ISC_STATUS* status) {
  library_.isc_compile_request(status, database, &handle_, static_cast<short>(blr_.size()), blr_.data());
  return !(status[0] == 1 && status[1]);
}

void TIBStoreRequest::SetNull(int mark, bool isNull) {
  const short flag = isNull ? -1 : 0;
  std::memcpy(message_.data() + fields_[static_cast<std::size_t>(mark)].NullOffset, &flag, sizeof flag);
}

bool TIBStoreRequest::Ready(isc_tr_handle* transaction, ISC_STATUS* status) {
  // CURRENT_TIMESTAMP is the time the request started at. Started again when the millisecond
  // has moved on, each row takes the time a statement of its own would give it; a start costs
  // about as much as a stored row, so not for every row.
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  if (!started_ || startedIn_ != *transaction || startedAt_ != now) {
    library_.isc_start_request(status, &handle_, transaction, 0);
    if (status[0] == 1 && status[1]) {
      started_ = false;
      return false;
    }
    started_ = true;
    startedIn_ = *transaction;
    startedAt_ = now;
  }
  return true;
}

bool TIBStoreRequest::Send(ISC_STATUS* status) {
  library_.isc_send(status, &handle_, 0, static_cast<short>(message_.size()), message_.data(), 0);
  if (status[0] == 1 && status[1]) {
    // The engine has undone the row and ended the request.
    started_ = false;
    return false;
  }
  return true;
}

void TIBStoreRequest::Release() noexcept {
  if (!handle_) return;
  ISC_STATUS_ARRAY status{};
  library_.isc_release_request(status, &handle_);
  handle_ = 0;
  started_ = false;
}

}  // namespace kor
