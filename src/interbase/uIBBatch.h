#pragma once
// The batch of Firebird 4 and later clients: the rows of a prepared statement, added as
// messages and sent to the engine together, each with an outcome of its own. The engine runs
// them one after another as if each were executed alone (a refused row leaves the others in
// place), and runs an INSERT's rows in one started request, as the embedded store request does.
//
// The batch belongs to the client's object interface, which the system's Firebird 3 headers do
// not have; the few interfaces it needs are called through their entry point tables here
// (uIBBatch.cpp). A Firebird 3 client, or a server before Firebird 4, has no batches.

#include <ibase.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

namespace kor {

struct TIBClientLibrary;

class TIBBatch {
public:
  // The most messages one batch holds before it is sent: each refused one keeps its own
  // status, and the engine keeps at most this many.
  static constexpr std::size_t MaxMessages = 256;
  // The longest BLOB a row sends in the batch.
  static constexpr std::size_t MaxBlobBytes = 16u << 20;

  // A batch over the prepared statement, with messages of the types the statement describes,
  // or nothing when the client library or the server has no batches.
  static std::unique_ptr<TIBBatch> Create(const TIBClientLibrary& library, isc_stmt_handle* statement,
                                          const XSQLDA& described);
  ~TIBBatch();
  TIBBatch(const TIBBatch&) = delete;
  TIBBatch& operator=(const TIBBatch&) = delete;

  // The values bound to the input area as the next row; the bytes of a BLOB mark are in
  // blobs (indexed by mark), its value in the area is not read. A row whose types differ
  // from the messages' sends the rows before it and starts messages of its types. Raises
  // what the client or the server raise for the batch as a whole.
  void Add(const XSQLDA& row, const std::vector<std::string_view>& blobs, isc_tr_handle* transaction);
  // The outcome of a row that went another way (refused before it reached the batch, or run on
  // its own after Send), in its place among the others.
  void AddOutcome(std::exception_ptr error) { outcomes_.push_back(std::move(error)); }
  // Sends the rows added so far; their outcomes wait for Run.
  void Send(isc_tr_handle* transaction);
  // Sends the rows not sent yet; the outcome of every row since the last Run in their order:
  // none for a stored row, the error of a refused one.
  std::vector<std::exception_ptr> Run(isc_tr_handle* transaction);
  // Drops the rows not sent yet.
  void Cancel() noexcept;
  // Closes the server's batch, which the statement cannot run beside, dropping the rows not
  // sent yet; the next Add opens one again.
  void Close() noexcept;

private:
  struct TForm {
    short Type = 0, SubType = 0, Length = 0, Scale = 0;
    bool operator==(const TForm&) const = default;
  };
  struct TInterfaces;

  TIBBatch(const TIBClientLibrary& library, std::unique_ptr<TInterfaces> interfaces);
  // The form a bound value travels in; a text of any length in the VARYING of its mark.
  TForm FormOf(const XSQLVAR& var, std::size_t mark) const;
  void Open(const std::vector<TForm>& forms);
  // Closes the server's batch; the rows' outcomes stay.
  void Release() noexcept;
  void Check();
  void Raise();

  const TIBClientLibrary& library_;
  std::unique_ptr<TInterfaces> api_;
  std::vector<TForm> forms_;
  std::vector<unsigned> offsets_, nullOffsets_;
  std::vector<std::uint64_t> message_;
  std::size_t messageLength_ = 0;
  // Bytes in the batch since it was last sent: messages and BLOBs.
  std::size_t bytes_ = 0;
  std::vector<std::exception_ptr> outcomes_;
  // The rows in the batch, as places in outcomes_.
  std::vector<std::size_t> waiting_;
};

}  // namespace kor
