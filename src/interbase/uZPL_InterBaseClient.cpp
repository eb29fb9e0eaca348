#include "interbase/uZPL_InterBaseClient.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "foundation/korFormat.h"
#include "interbase/uIBEngineLock.h"

namespace kor {
namespace {

constexpr const char* DefaultClientLibrary = "libfbclient.so.2";
// 1858-11-17 as a TDateTime.
constexpr std::int64_t IBDateOffset = 15018;
constexpr std::int64_t IBTimeUnitsPerMSec = 10;

template <typename T>
void Resolve(void* handle, const std::string& fileName, const char* name, T& entry) {
  entry = reinterpret_cast<T>(dlsym(handle, name));
  if (!entry) {
    throw EZPL_DatabaseError(
        Format("Cannot load the client library \"%s\": the entry point %s is missing.", fileName, name));
  }
}

std::unique_ptr<TIBClientLibrary> OpenLibrary(const std::string& fileName) {
  // The engine reads its lock folder once, when it starts.
  PrepareEngineLockFolder();
  // Global: the engine plugin of a Firebird 4/5 client takes some of its entry points from the
  // client itself, as the one client of the process. So one engine version per process.
  void* handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!handle) {
    const char* reason = dlerror();
    throw EZPL_DatabaseError(Format("Cannot load the client library \"%s\": %s", fileName, reason ? reason : ""));
  }
  auto library = std::make_unique<TIBClientLibrary>();
  library->FileName = fileName;
#define KOR_IB_RESOLVE(name) Resolve(handle, fileName, #name, library->name)
  KOR_IB_RESOLVE(isc_attach_database);
  KOR_IB_RESOLVE(isc_create_database);
  KOR_IB_RESOLVE(isc_detach_database);
  KOR_IB_RESOLVE(isc_drop_database);
  KOR_IB_RESOLVE(isc_database_info);
  KOR_IB_RESOLVE(isc_start_multiple);
  KOR_IB_RESOLVE(isc_commit_transaction);
  KOR_IB_RESOLVE(isc_rollback_transaction);
  KOR_IB_RESOLVE(isc_dsql_allocate_statement);
  KOR_IB_RESOLVE(isc_dsql_prepare);
  KOR_IB_RESOLVE(isc_dsql_describe);
  KOR_IB_RESOLVE(isc_dsql_describe_bind);
  KOR_IB_RESOLVE(isc_dsql_execute);
  KOR_IB_RESOLVE(isc_dsql_execute2);
  KOR_IB_RESOLVE(isc_dsql_execute_immediate);
  KOR_IB_RESOLVE(isc_dsql_fetch);
  KOR_IB_RESOLVE(isc_dsql_free_statement);
  KOR_IB_RESOLVE(isc_dsql_sql_info);
  KOR_IB_RESOLVE(isc_create_blob2);
  KOR_IB_RESOLVE(isc_open_blob2);
  KOR_IB_RESOLVE(isc_get_segment);
  KOR_IB_RESOLVE(isc_put_segment);
  KOR_IB_RESOLVE(isc_close_blob);
  KOR_IB_RESOLVE(isc_cancel_blob);
  KOR_IB_RESOLVE(isc_compile_request);
  KOR_IB_RESOLVE(isc_start_request);
  KOR_IB_RESOLVE(isc_send);
  KOR_IB_RESOLVE(isc_unwind_request);
  KOR_IB_RESOLVE(isc_release_request);
  KOR_IB_RESOLVE(isc_service_attach);
  KOR_IB_RESOLVE(isc_service_detach);
  KOR_IB_RESOLVE(isc_service_start);
  KOR_IB_RESOLVE(isc_service_query);
  KOR_IB_RESOLVE(fb_interpret);
  KOR_IB_RESOLVE(isc_sqlcode);
#undef KOR_IB_RESOLVE
  // The file the loader found: a bare name may stand for any of several installed clients.
  Dl_info found{};
  library->Path = dladdr(reinterpret_cast<void*>(library->isc_attach_database), &found) && found.dli_fname
                      ? found.dli_fname
                      : fileName;
  // InterBase's and older clients may lack it; the name of the file then stands alone.
  if (auto version = reinterpret_cast<decltype(&::isc_get_client_version)>(dlsym(handle, "isc_get_client_version"))) {
    char text[256] = {};
    version(text);
    library->Version = text;
  }
  // The statement's and transaction's interfaces came with Firebird 4, and batches with them.
  if (void* statement = dlsym(handle, "fb_get_statement_interface")) {
    library->fb_get_master_interface = reinterpret_cast<void* (*)()>(dlsym(handle, "fb_get_master_interface"));
    library->fb_get_statement_interface = reinterpret_cast<decltype(library->fb_get_statement_interface)>(statement);
    library->fb_get_transaction_interface = reinterpret_cast<decltype(library->fb_get_transaction_interface)>(
        dlsym(handle, "fb_get_transaction_interface"));
  }
  // The library stays loaded: the embedded engine keeps threads of its own in it.
  return library;
}

}  // namespace

void TIBClientLibrary::Check(const ISC_STATUS* status) const {
  if (status[0] == 1 && status[1] != 0) throw Error(status);
}

namespace {

// Whether any code of the status vector says the attachment is gone; the first code is often
// a general one ("Unable to complete network request") with the cause further on.
bool SaysConnectionLost(const ISC_STATUS* status) {
  static const ISC_STATUS lostCodes[] = {isc_network_error, isc_net_read_err, isc_net_write_err, isc_shutdown,
                                         isc_att_shutdown,  isc_lost_db_connection, isc_conn_lost};
  for (const ISC_STATUS* cursor = status; *cursor != isc_arg_end;) {
    ISC_STATUS argument = *cursor++;
    if (argument == isc_arg_gds) {
      for (ISC_STATUS code : lostCodes)
        if (*cursor == code) return true;
    }
    // Every argument is one value, but a counted string has its length first.
    cursor += argument == isc_arg_cstring ? 2 : 1;
  }
  return false;
}

}  // namespace

EZPL_InterBaseError TIBClientLibrary::Error(const ISC_STATUS* status) const {
  std::string message;
  char line[1024];
  const ISC_STATUS* cursor = status;
  while (fb_interpret(line, sizeof line, &cursor) > 0) {
    if (!message.empty()) message += '\n';
    message += line;
  }
  return EZPL_InterBaseError(message, static_cast<int>(isc_sqlcode(status)), status[1], SaysConnectionLost(status));
}

std::string ResolveIBClientLibrary(const std::string& clientLibrary) {
  std::error_code ec;
  if (!clientLibrary.empty() && std::filesystem::is_regular_file(clientLibrary, ec)) return clientLibrary;
  return DefaultClientLibrary;
}

const TIBClientLibrary& LoadIBClientLibrary(const std::string& fileName) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<TIBClientLibrary>> libraries;
  std::lock_guard<std::mutex> lock(mutex);
  auto& library = libraries[fileName];
  if (!library) {
    // One client per process: a second one's entry points would resolve to the first's, and
    // its engine would not start. The same file under another name is that one client.
    if (libraries.size() > 1 && !dlopen(fileName.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
      libraries.erase(fileName);
      const TIBClientLibrary& first = *std::find_if(libraries.begin(), libraries.end(), [](const auto& entry) {
                                         return entry.second != nullptr;
                                       })->second;
      throw EZPL_DatabaseError(
          Format("Cannot load the client library \"%s\" beside \"%s\", which this program loaded first: a program "
                 "holds one Firebird client. Start it with that library's folder first in LD_LIBRARY_PATH, and a "
                 "KORVANE_HOME of its own, instead.",
                 fileName, first.Path));
    }
    try {
      library = OpenLibrary(fileName);
    } catch (...) {
      libraries.erase(fileName);
      throw;
    }
  }
  return *library;
}

bool SplitIBConnectString(const std::string& connectString, std::string& server, std::string& path) {
  std::size_t colon = connectString.find(':');
  // A leading "/" or "." is a local path; a single letter before the colon is a Windows drive.
  bool local = connectString.empty() || connectString[0] == '/' || connectString[0] == '.' ||
               colon == std::string::npos || colon == 1;
  if (!local && connectString[0] == '[') {
    std::size_t bracket = connectString.find(']');
    colon = bracket == std::string::npos ? std::string::npos : connectString.find(':', bracket);
    local = colon == std::string::npos;
  }
  if (local) {
    server.clear();
    path = connectString;
    return false;
  }
  server = connectString.substr(0, colon);
  path = connectString.substr(colon + 1);
  return true;
}

void TIBParamBuffer::AddString(std::uint8_t tag, std::string_view text, std::string_view what) {
  if (text.size() > 255) throw EZPL_DatabaseError(Format("The %s is longer than 255 bytes.", what));
  AddTag(tag);
  bytes_.push_back(static_cast<char>(text.size()));
  bytes_.append(text);
}

void TIBParamBuffer::AddString2(std::uint8_t tag, std::string_view text) {
  AddTag(tag);
  bytes_.push_back(static_cast<char>(text.size() & 0xFF));
  bytes_.push_back(static_cast<char>((text.size() >> 8) & 0xFF));
  bytes_.append(text);
}

void TIBParamBuffer::AddInt(std::uint8_t tag, std::int32_t value) {
  AddTag(tag);
  bytes_.push_back(4);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
}

void TIBParamBuffer::AddInt4(std::uint8_t tag, std::uint32_t value) {
  AddTag(tag);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void TIBParamBuffer::AddByteValue(std::uint8_t tag, std::uint8_t value) {
  AddTag(tag);
  bytes_.push_back(1);
  bytes_.push_back(static_cast<char>(value));
}

std::int64_t IBInfoInteger(const char* bytes, int length) {
  std::uint64_t value = 0;
  for (int i = 0; i < length; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  // Sign-extend from the reply's own width.
  if (length > 0 && length < 8 && (bytes[length - 1] & 0x80)) value |= ~0ULL << (8 * length);
  return static_cast<std::int64_t>(value);
}

ISC_TIMESTAMP DateTimeToIBTimestamp(TDateTime value) {
  std::int64_t msecs = DateTimeToMSecs(value);
  std::int64_t days = msecs / MSecsPerDay;
  std::int64_t msecOfDay = msecs % MSecsPerDay;
  if (msecOfDay < 0) {
    msecOfDay += MSecsPerDay;
    --days;
  }
  ISC_TIMESTAMP result;
  result.timestamp_date = static_cast<ISC_DATE>(days - DateDelta + IBDateOffset);
  result.timestamp_time = static_cast<ISC_TIME>(msecOfDay * IBTimeUnitsPerMSec);
  return result;
}

TDateTime IBTimestampToDateTime(ISC_DATE date, ISC_TIME time) {
  std::int64_t days = static_cast<std::int64_t>(date) - IBDateOffset + DateDelta;
  return MSecsToDateTime(days * MSecsPerDay + static_cast<std::int64_t>(time) / IBTimeUnitsPerMSec);
}

}  // namespace kor
