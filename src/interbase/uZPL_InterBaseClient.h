#pragma once
// The Firebird/InterBase client library, loaded at run time, and what every part of the
// driver needs around it: the error class, parameter buffers, information replies and the
// server's date and time forms.

#include <ibase.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "db/korDBAccess.h"
#include "foundation/korDateTime.h"

namespace kor {

// A failure reported by the server or the client library, with its codes.
class EZPL_InterBaseError : public EZPL_DatabaseError {
public:
  EZPL_InterBaseError(std::string message, int sqlCode, std::int64_t gdsCode, bool connectionLost = false)
      : EZPL_DatabaseError(std::move(message)), sqlCode_(sqlCode), gdsCode_(gdsCode), connectionLost_(connectionLost) {}
  int SQLCode() const { return sqlCode_; }
  std::int64_t GDSCode() const { return gdsCode_; }
  // The attachment is gone: the network failed, the server stopped or the database was shut
  // down. Nothing more can be done through it.
  bool ConnectionLost() const { return connectionLost_; }

private:
  int sqlCode_;
  std::int64_t gdsCode_;
  bool connectionLost_;
};

// The entry points the driver uses, with the declarations of ibase.h.
struct TIBClientLibrary {
  std::string FileName;
  std::string Path;     // the file loaded for FileName
  std::string Version;  // as the library tells it, e.g. "LI-V6.3.4.1812 Firebird 5.0"; may be empty
#define KOR_IB_ENTRY(name) decltype(&::name) name = nullptr
  KOR_IB_ENTRY(isc_attach_database);
  KOR_IB_ENTRY(isc_create_database);
  KOR_IB_ENTRY(isc_detach_database);
  KOR_IB_ENTRY(isc_drop_database);
  KOR_IB_ENTRY(isc_database_info);
  KOR_IB_ENTRY(isc_start_multiple);
  KOR_IB_ENTRY(isc_commit_transaction);
  KOR_IB_ENTRY(isc_rollback_transaction);
  KOR_IB_ENTRY(isc_dsql_allocate_statement);
  KOR_IB_ENTRY(isc_dsql_prepare);
  KOR_IB_ENTRY(isc_dsql_describe);
  KOR_IB_ENTRY(isc_dsql_describe_bind);
  KOR_IB_ENTRY(isc_dsql_execute);
  KOR_IB_ENTRY(isc_dsql_execute2);
  KOR_IB_ENTRY(isc_dsql_execute_immediate);
  KOR_IB_ENTRY(isc_dsql_fetch);
  KOR_IB_ENTRY(isc_dsql_free_statement);
  KOR_IB_ENTRY(isc_dsql_sql_info);
  KOR_IB_ENTRY(isc_create_blob2);
  KOR_IB_ENTRY(isc_open_blob2);
  KOR_IB_ENTRY(isc_get_segment);
  KOR_IB_ENTRY(isc_put_segment);
  KOR_IB_ENTRY(isc_close_blob);
  KOR_IB_ENTRY(isc_cancel_blob);
  KOR_IB_ENTRY(isc_compile_request);
  KOR_IB_ENTRY(isc_start_request);
  KOR_IB_ENTRY(isc_send);
  KOR_IB_ENTRY(isc_unwind_request);
  KOR_IB_ENTRY(isc_release_request);
  KOR_IB_ENTRY(isc_service_attach);
  KOR_IB_ENTRY(isc_service_detach);
  KOR_IB_ENTRY(isc_service_start);
  KOR_IB_ENTRY(isc_service_query);
  KOR_IB_ENTRY(fb_interpret);
  KOR_IB_ENTRY(isc_sqlcode);
#undef KOR_IB_ENTRY
  // Firebird 4 and later: the interfaces behind the handles, for batches (uIBBatch.h); null
  // in older clients.
  void* (*fb_get_master_interface)() = nullptr;
  ISC_STATUS (*fb_get_statement_interface)(ISC_STATUS*, void*, isc_stmt_handle*) = nullptr;
  ISC_STATUS (*fb_get_transaction_interface)(ISC_STATUS*, void*, isc_tr_handle*) = nullptr;

  // Raises EZPL_InterBaseError when the status holds an error.
  void Check(const ISC_STATUS* status) const;
  EZPL_InterBaseError Error(const ISC_STATUS* status) const;
};

// The library a CLIENT_LIBRARY setting stands for: the named file when it exists, otherwise
// the system's "libfbclient.so.2".
std::string ResolveIBClientLibrary(const std::string& clientLibrary);
// Splits "host[/port]:path" into its server ("host[/port]") and path; false (and no server)
// for a local path, which the embedded engine opens.
bool SplitIBConnectString(const std::string& connectString, std::string& server, std::string& path);

// Loaded once per file and kept for the life of the program; raises EZPL_DatabaseError
// "Cannot load the client library "%s": %s".
const TIBClientLibrary& LoadIBClientLibrary(const std::string& fileName);

// The clumps of tagged values that the API takes for attachments, transactions, BLOBs and
// services.
class TIBParamBuffer {
public:
  explicit TIBParamBuffer(std::uint8_t version) { bytes_.push_back(static_cast<char>(version)); }
  TIBParamBuffer() = default;
  void AddTag(std::uint8_t tag) { bytes_.push_back(static_cast<char>(tag)); }
  // Tag, one length byte, the text; raises when the text is longer than 255 bytes.
  void AddString(std::uint8_t tag, std::string_view text, std::string_view what);
  // Tag, two length bytes, the text (service actions).
  void AddString2(std::uint8_t tag, std::string_view text);
  // Tag, length 4, the value (attachments).
  void AddInt(std::uint8_t tag, std::int32_t value);
  // Tag, the value in four bytes (service actions).
  void AddInt4(std::uint8_t tag, std::uint32_t value);
  // Tag, length 1, the value (BLOB parameters).
  void AddByteValue(std::uint8_t tag, std::uint8_t value);
  const char* Data() const { return bytes_.data(); }
  short Length() const { return static_cast<short>(bytes_.size()); }

private:
  std::string bytes_;
};

// Little-endian integer of an information reply.
std::int64_t IBInfoInteger(const char* bytes, int length);

// The server's dates are days since 1858-11-17 and its times units of 1/10000 second.
ISC_TIMESTAMP DateTimeToIBTimestamp(TDateTime value);
TDateTime IBTimestampToDateTime(ISC_DATE date, ISC_TIME time);

}  // namespace kor
