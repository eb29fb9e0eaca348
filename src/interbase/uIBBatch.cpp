#include "interbase/uIBBatch.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "foundation/korException.h"
#include "interbase/uZPL_InterBaseClient.h"

namespace kor {
namespace {

// An object of the client's interface: a word the library keeps for itself, then its table of
// entry points. The table starts with a word of its own and the interface's version; each
// entry takes the object first.
struct TFbObject {
  void* dummy;
  void** table;
};

std::uintptr_t VersionOf(void* object) {
  return reinterpret_cast<std::uintptr_t>(static_cast<TFbObject*>(object)->table[1]);
}

template <class Result, class... Args>
Result Call(void* object, int entry, Args... args) {
  auto function = reinterpret_cast<Result (*)(void*, Args...)>(static_cast<TFbObject*>(object)->table[2 + entry]);
  return function(object, args...);
}

// Places of the entries in the tables, after those of the base interfaces.
namespace Status {
constexpr int Dispose = 0, Init = 1, GetState = 2, GetErrors = 7;
constexpr unsigned StateErrors = 2;
}  // namespace Status
namespace Master {
constexpr int GetStatus = 0, GetMetadataBuilder = 7;
}
namespace RefCounted {
constexpr int Release = 1;
}
namespace Metadata {
constexpr int GetOffset = 13, GetNullOffset = 14, GetMessageLength = 16;
}
namespace Builder {
constexpr int SetType = 2, SetSubType = 3, SetLength = 4, SetCharSet = 5, SetScale = 6, GetMetadata = 11;
}
namespace Statement {
constexpr int CreateBatch = 15;
// The version from which statements make batches (Firebird 4).
constexpr std::uintptr_t BatchVersion = 4;
}  // namespace Statement
namespace Batch {
constexpr int Add = 2, AddBlob = 3, Execute = 7, Cancel = 8, DeprecatedClose = 12, Close = 13;
// The version whose batches close by the entry Close (Firebird 4.0.1).
constexpr std::uintptr_t CloseVersion = 4;
constexpr unsigned char Version1 = 1, TagMultiError = 1, TagBufferBytesSize = 3, TagBlobPolicy = 4,
                        TagDetailedErrors = 5, BlobIdEngine = 1;
}  // namespace Batch
namespace Completion {
constexpr int Dispose = 0, GetSize = 1, GetState = 2, GetStatus = 4;
constexpr int ExecuteFailed = -1;
}  // namespace Completion

// What the engine keeps of one batch: messages and BLOBs. A batch is sent before it would
// hold more than SendAtBytes; with a BLOB of the most a row sends, it stays within the buffer.
constexpr std::size_t SendAtBytes = 16u << 20;
constexpr std::size_t BufferBytes = SendAtBytes + TIBBatch::MaxBlobBytes + (1u << 20);

bool IsText(short type) {
  return type == SQL_TEXT || type == SQL_VARYING;
}

std::size_t Aligned(std::size_t value, std::size_t alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

}  // namespace

struct TIBBatch::TInterfaces {
  void* Master = nullptr;
  void* Status = nullptr;
  void* Statement = nullptr;
  void* Batch = nullptr;
  ISC_STATUS (*GetTransaction)(ISC_STATUS*, void*, isc_tr_handle*) = nullptr;

  ~TInterfaces() {
    if (Batch) Call<int>(Batch, RefCounted::Release);
    if (Statement) Call<int>(Statement, RefCounted::Release);
    if (Status) Call<void>(Status, Status::Dispose);
  }
};

std::unique_ptr<TIBBatch> TIBBatch::Create(const TIBClientLibrary& library, isc_stmt_handle* statement,
                                           const XSQLDA& described) {
  if (!library.fb_get_master_interface || !library.fb_get_statement_interface || !library.fb_get_transaction_interface)
    return nullptr;
  auto api = std::make_unique<TInterfaces>();
  api->Master = library.fb_get_master_interface();
  api->GetTransaction = library.fb_get_transaction_interface;
  ISC_STATUS_ARRAY status{};
  if (library.fb_get_statement_interface(status, &api->Statement, statement) || !api->Statement ||
      VersionOf(api->Statement) < Statement::BatchVersion)
    return nullptr;
  api->Status = Call<void*>(api->Master, Master::GetStatus);
  std::unique_ptr<TIBBatch> batch(new TIBBatch(library, std::move(api)));
  std::vector<TForm> forms;
  for (int mark = 0; mark < described.sqld; ++mark) {
    const XSQLVAR& var = described.sqlvar[mark];
    const auto type = static_cast<short>(var.sqltype & ~1);
    // Texts are bound as VARYINGs as long as their mark, BLOBs with no character set.
    forms.push_back(TForm{IsText(type) ? static_cast<short>(SQL_VARYING) : type, var.sqlsubtype, var.sqllen,
                          IsText(type) || type == SQL_BLOB ? short{0} : var.sqlscale});
  }
  try {
    batch->Open(forms);
  } catch (const EZPL_DatabaseError&) {
    // A server before Firebird 4.
    return nullptr;
  }
  return batch;
}

TIBBatch::TIBBatch(const TIBClientLibrary& library, std::unique_ptr<TInterfaces> interfaces)
    : library_(library), api_(std::move(interfaces)) {}

TIBBatch::~TIBBatch() {
  Release();
}

void TIBBatch::Check() {
  if (Call<unsigned>(api_->Status, Status::GetState) & Status::StateErrors) Raise();
}

void TIBBatch::Raise() {
  throw library_.Error(Call<const ISC_STATUS*>(api_->Status, Status::GetErrors));
}

void TIBBatch::Open(const std::vector<TForm>& forms) {
  void* status = api_->Status;
  Call<void>(status, Status::Init);
  const auto count = static_cast<unsigned>(forms.size());
  void* builder = Call<void*>(api_->Master, Master::GetMetadataBuilder, status, count);
  Check();
  void* metadata = nullptr;
  // A statement has one batch at a time.
  Release();
  try {
    for (unsigned i = 0; i < count; ++i) {
      const TForm& form = forms[i];
      // As the client reads an input area: a text's set is its sub-type. The type goes without
      // the NULL bit, as the engine's own descriptions give it (it finds BLOBs by the type);
      // every message carries the NULL flags all the same.
      Call<void>(builder, Builder::SetType, status, i, static_cast<unsigned>(form.Type));
      if (IsText(form.Type)) {
        Call<void>(builder, Builder::SetCharSet, status, i, static_cast<unsigned>(form.SubType));
        Call<void>(builder, Builder::SetSubType, status, i, form.SubType == 1 ? 0 : 1);
      } else {
        Call<void>(builder, Builder::SetSubType, status, i, static_cast<int>(form.SubType));
        Call<void>(builder, Builder::SetScale, status, i, static_cast<int>(form.Scale));
      }
      Call<void>(builder, Builder::SetLength, status, i, static_cast<unsigned>(form.Length));
      Check();
    }
    metadata = Call<void*>(builder, Builder::GetMetadata, status);
    Check();
    offsets_.assign(count, 0);
    nullOffsets_.assign(count, 0);
    for (unsigned i = 0; i < count; ++i) {
      offsets_[i] = Call<unsigned>(metadata, Metadata::GetOffset, status, i);
      nullOffsets_[i] = Call<unsigned>(metadata, Metadata::GetNullOffset, status, i);
    }
    messageLength_ = Call<unsigned>(metadata, Metadata::GetMessageLength, status);
    Check();

    // Every refused row keeps its status; BLOBs get their identifiers from the engine.
    std::string parameters(1, static_cast<char>(Batch::Version1));
    auto add = [&](unsigned char tag, std::uint32_t value) {
      parameters += static_cast<char>(tag);
      const std::uint32_t length = sizeof value;
      parameters.append(reinterpret_cast<const char*>(&length), sizeof length);
      parameters.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    add(Batch::TagMultiError, 1);
    add(Batch::TagDetailedErrors, MaxMessages);
    add(Batch::TagBlobPolicy, Batch::BlobIdEngine);
    add(Batch::TagBufferBytesSize, BufferBytes);
    void* batch =
        Call<void*>(api_->Statement, Statement::CreateBatch, status, metadata, static_cast<unsigned>(parameters.size()),
                    reinterpret_cast<const unsigned char*>(parameters.data()));
    Check();
    api_->Batch = batch;
  } catch (...) {
    if (metadata) Call<int>(metadata, RefCounted::Release);
    Call<int>(builder, RefCounted::Release);
    throw;
  }
  Call<int>(metadata, RefCounted::Release);
  Call<int>(builder, RefCounted::Release);
  forms_ = forms;
  message_.assign(Aligned(messageLength_, sizeof(std::uint64_t)) / sizeof(std::uint64_t), 0);
}

void TIBBatch::Close() noexcept {
  Cancel();
  Release();
}

void TIBBatch::Release() noexcept {
  if (!api_ || !api_->Batch) return;
  void* batch = std::exchange(api_->Batch, nullptr);
  // Closing lets the statement make its next batch, and releases the batch when it succeeds.
  Call<void>(api_->Status, Status::Init);
  Call<void>(batch, VersionOf(batch) >= Batch::CloseVersion ? Batch::Close : Batch::DeprecatedClose, api_->Status);
  if (Call<unsigned>(api_->Status, Status::GetState) & Status::StateErrors) Call<int>(batch, RefCounted::Release);
}

TIBBatch::TForm TIBBatch::FormOf(const XSQLVAR& var, std::size_t mark) const {
  const auto type = static_cast<short>(var.sqltype & ~1);
  if (!IsText(type)) return TForm{type, var.sqlsubtype, var.sqllen, var.sqlscale};
  // Room for longer texts to come, so that their lengths rarely change the messages.
  const TForm& now = forms_[mark];
  short length = std::max<short>(var.sqllen, 64);
  if (now.Type == SQL_VARYING && now.SubType == var.sqlsubtype)
    length = static_cast<short>(std::min(32765, std::max<int>(length, now.Length * 2)));
  return TForm{SQL_VARYING, var.sqlsubtype, length, 0};
}

void TIBBatch::Add(const XSQLDA& row, const std::vector<std::string_view>& blobs, isc_tr_handle* transaction) {
  KOR_ASSERT(row.sqld == static_cast<short>(forms_.size()), "TIBBatch.Add: the row has other marks than the batch");
  const auto marks = forms_.size();
  auto isNull = [&](std::size_t mark) { return *row.sqlvar[mark].sqlind == -1; };

  // Other forms only where a row needs them: copied at the first.
  std::optional<std::vector<TForm>> wanted;
  std::size_t blobBytes = 0;
  for (std::size_t mark = 0; mark < marks; ++mark) {
    if (isNull(mark)) continue;
    const XSQLVAR& var = row.sqlvar[mark];
    const TForm& form = forms_[mark];
    const auto type = static_cast<short>(var.sqltype & ~1);
    const bool fits = IsText(type)
                          ? form.Type == SQL_VARYING && form.SubType == var.sqlsubtype && var.sqllen <= form.Length
                          : form == TForm{type, var.sqlsubtype, var.sqllen, var.sqlscale};
    if (!fits) {
      if (!wanted) wanted = forms_;
      (*wanted)[mark] = FormOf(var, mark);
    }
    if (type == SQL_BLOB) blobBytes += blobs[mark].size();
  }
  // No batch after a failure: the next row makes one.
  if (wanted || !api_->Batch) {
    Send(transaction);
    Open(wanted ? *wanted : forms_);
  } else if (waiting_.size() == MaxMessages || (bytes_ > 0 && bytes_ + messageLength_ + blobBytes > SendAtBytes)) {
    Send(transaction);
  }

  void* status = api_->Status;
  char* message = reinterpret_cast<char*>(message_.data());
  for (std::size_t mark = 0; mark < marks; ++mark) {
    const short flag = isNull(mark) ? -1 : 0;
    std::memcpy(message + nullOffsets_[mark], &flag, sizeof flag);
    if (flag) continue;
    const XSQLVAR& var = row.sqlvar[mark];
    char* value = message + offsets_[mark];
    switch (var.sqltype & ~1) {
      case SQL_TEXT: {
        const auto length = static_cast<ISC_USHORT>(var.sqllen);
        std::memcpy(value, &length, sizeof length);
        std::memcpy(value + sizeof length, var.sqldata, length);
        break;
      }
      case SQL_VARYING: {
        ISC_USHORT length = 0;
        std::memcpy(&length, var.sqldata, sizeof length);
        std::memcpy(value, var.sqldata, sizeof length + length);
        break;
      }
      case SQL_BLOB: {
        ISC_QUAD id{};
        Call<void>(status, Status::Init);
        Call<void>(api_->Batch, Batch::AddBlob, status, static_cast<unsigned>(blobs[mark].size()),
                   static_cast<const void*>(blobs[mark].data()), &id, 0u, static_cast<const unsigned char*>(nullptr));
        Check();
        std::memcpy(value, &id, sizeof id);
        break;
      }
      default:
        std::memcpy(value, var.sqldata, static_cast<std::size_t>(var.sqllen));
        break;
    }
  }
  Call<void>(status, Status::Init);
  Call<void>(api_->Batch, Batch::Add, status, 1u, static_cast<const void*>(message));
  Check();
  bytes_ += messageLength_ + blobBytes;
  outcomes_.emplace_back();
  waiting_.push_back(outcomes_.size() - 1);
}

void TIBBatch::Send(isc_tr_handle* transaction) {
  if (waiting_.empty()) return;
  void* status = api_->Status;
  void* tra = nullptr;
  ISC_STATUS_ARRAY handleStatus{};
  if (api_->GetTransaction(handleStatus, &tra, transaction)) library_.Check(handleStatus);
  Call<void>(status, Status::Init);
  void* state = Call<void*>(api_->Batch, Batch::Execute, status, tra);
  Call<int>(tra, RefCounted::Release);
  Check();

  // One status at a time: the texts of an error live in the status that holds it.
  void* rowStatus = Call<void*>(api_->Master, Master::GetStatus);
  const unsigned size = Call<unsigned>(state, Completion::GetSize, status);
  for (std::size_t i = 0; i < waiting_.size(); ++i) {
    const auto position = static_cast<unsigned>(i);
    if (position < size && Call<int>(state, Completion::GetState, status, position) != Completion::ExecuteFailed)
      continue;
    Call<void>(rowStatus, Status::Init);
    if (position < size) Call<void>(state, Completion::GetStatus, status, rowStatus, position);
    std::exception_ptr error;
    if (Call<unsigned>(rowStatus, Status::GetState) & Status::StateErrors)
      error = std::make_exception_ptr(library_.Error(Call<const ISC_STATUS*>(rowStatus, Status::GetErrors)));
    else
      error = std::make_exception_ptr(EZPL_DatabaseError("The server refused the row and kept no reason."));
    outcomes_[waiting_[i]] = error;
  }
  Call<void>(rowStatus, Status::Dispose);
  Call<void>(state, Completion::Dispose);
  waiting_.clear();
  bytes_ = 0;
}

std::vector<std::exception_ptr> TIBBatch::Run(isc_tr_handle* transaction) {
  try {
    Send(transaction);
  } catch (...) {
    Cancel();
    throw;
  }
  std::vector<std::exception_ptr> outcomes;
  outcomes.swap(outcomes_);
  return outcomes;
}

void TIBBatch::Cancel() noexcept {
  if (!waiting_.empty() && api_->Batch) {
    Call<void>(api_->Status, Status::Init);
    Call<void>(api_->Batch, Batch::Cancel, api_->Status);
  }
  waiting_.clear();
  outcomes_.clear();
  bytes_ = 0;
}

}  // namespace kor
