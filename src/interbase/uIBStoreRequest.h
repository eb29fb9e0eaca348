#pragma once
// A request compiled from BLR that stores one row into a table for every message it is
// sent, and then waits for the next one. The engine keeps it started for the whole
// transaction: where an INSERT statement is mapped, started and finished for each row, the
// row here costs the engine little more than the store itself.

#include <ibase.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kor {

struct TIBClientLibrary;

// One column the request stores: the value of a parameter mark, or the next value of a
// generator.
struct TIBStoreColumn {
  std::string Name;
  int Mark = -1;
  std::string Generator;
};

// The form in which a parameter mark's value travels in the message.
struct TIBStoreField {
  enum TKind : std::uint8_t { sfText, sfInt64, sfDouble, sfTimestamp, sfBoolean, sfBlobId };
  TKind Kind = sfText;
  short CharSet = 0;
  // The longest text in bytes.
  unsigned short Length = 0;
  // For numbers: magnitudes below it surely fit the parameter's type. The statement converts a
  // number to that type before the row is run and reports an overflow as its own error, where
  // the request would meet it in the middle of the row; a number that may not fit goes through
  // the statement.
  double Below = 0;
  std::size_t Offset = 0, NullOffset = 0;
};

class TIBStoreRequest {
public:
  // The field of a parameter of the described type, or none for a type the request does not
  // carry (arrays). Texts take the described length, made even so that every field after them
  // stays aligned whatever alignment the engine gives each type.
  static std::optional<TIBStoreField> FieldFor(short sqlType, short subType, short length, short scale);
  // The BLR of the request: message 0 with, for each mark, its value and its NULL flag, then
  // `rows` stores of the columns, row r taking the marks after those of the rows before it;
  // the fields' offsets are set. Several rows are stored all or none. Raises when a name or
  // the message is too long for BLR.
  static std::string BuildBLR(const std::string& table, const std::vector<TIBStoreColumn>& columns, int rows,
                              std::vector<TIBStoreField>& fields, std::size_t& messageLength);

  TIBStoreRequest(const TIBClientLibrary& library, std::vector<TIBStoreField> fields, const std::string& blr,
                  std::size_t messageLength);
  ~TIBStoreRequest();
  TIBStoreRequest(const TIBStoreRequest&) = delete;
  TIBStoreRequest& operator=(const TIBStoreRequest&) = delete;

  // False with the status filled when the engine refuses the request.
  bool Compile(isc_db_handle* database, ISC_STATUS* status);
  const TIBStoreField& Field(int mark) const { return fields_[static_cast<std::size_t>(mark)]; }
  char* Value(int mark) { return message_.data() + fields_[static_cast<std::size_t>(mark)].Offset; }
  void SetNull(int mark, bool isNull);
  // Starts the request when it is not yet running in the transaction, or was started in
  // another millisecond; false with the status filled when the engine refuses. Called before
  // the row's BLOBs are made: starting again ends the running request, and with it the BLOBs
  // the transaction made for it that no row holds yet ("invalid BLOB ID" on the send).
  bool Ready(isc_tr_handle* transaction, ISC_STATUS* status);
  // Sends the message of a ready request: one row stored. False with the status filled when
  // the engine refused the row; the request is started again for the next one.
  bool Send(ISC_STATUS* status);
  // The transaction ended: the engine has let go of the request.
  void TransactionEnded() { started_ = false; }
  // Gives the request back to the engine, quietly.
  void Release() noexcept;

private:
  const TIBClientLibrary& library_;
  std::vector<TIBStoreField> fields_;
  std::string blr_;
  std::string message_;
  isc_req_handle handle_ = 0;
  bool started_ = false;
  isc_tr_handle startedIn_ = 0;
  // The millisecond of the system clock the request started in.
  std::int64_t startedAt_ = 0;
};

}  // namespace kor
