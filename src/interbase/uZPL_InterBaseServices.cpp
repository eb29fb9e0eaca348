/*
 * Runs whole-database jobs through the client library chosen by the CLIENT_LIBRARY parameter.
 * Creating a database creates it and detaches at once. Backup and restore split the database name
 * into server and path, attach a TIBService to that server's service manager, build an action
 * buffer and Run it. Run passes the verbose output lines to the caller and then waits for the
 * service to stop running. TIBService holds the service handle and detaches in its destructor, so
 * a failure raised during Run still leaves the service detached.
 */
#include "interbase/uZPL_InterBaseServices.h"

#include <chrono>
#include <thread>

#include "interbase/uZPL_InterBaseClient.h"

namespace kor {
namespace {

using namespace std::chrono_literals;

// An attachment to a service manager, detached when it goes.
class TIBService {
public:
  TIBService(const std::string& server, const TNameValueList& params)
      : library_(LoadIBClientLibrary(ResolveIBClientLibrary(params.Value("CLIENT_LIBRARY")))) {
    // An empty server means the local service manager; a server "srv" gives "srv:service_mgr".
    std::string serviceName = server.empty() ? "service_mgr" : server + ":service_mgr";
    TIBParamBuffer spb(isc_spb_version);
    spb.AddTag(isc_spb_current_version);
    // User name and password go into the buffer only when they are not empty.
    if (std::string user = params.Value("USER_NAME"); !user.empty()) spb.AddString(isc_spb_user_name, user, "user name");
    if (std::string password = params.Value("PASSWORD"); !password.empty()) {
      spb.AddString(isc_spb_password, password, "password");
    }
    ISC_STATUS_ARRAY status{};
    library_.isc_service_attach(status, 0, serviceName.c_str(), &handle_, static_cast<unsigned short>(spb.Length()),
                                spb.Data());
    // After an error status the handle is set back to 0, so no handle from a failed attach is
    // kept.
    if (status[0] == 1 && status[1]) handle_ = 0;
    library_.Check(status);
  }
  ~TIBService() {
    ISC_STATUS_ARRAY status{};
    if (handle_) library_.isc_service_detach(status, &handle_);
  }
  TIBService(const TIBService&) = delete;
  TIBService& operator=(const TIBService&) = delete;

  // Starts the action and passes its output on line by line until it has finished; a failure
  // of the action is raised at the end.
  void Run(const TIBParamBuffer& action, const TIBServiceOutput& output) {
    ISC_STATUS_ARRAY status{};
    library_.isc_service_start(status, &handle_, nullptr, static_cast<unsigned short>(action.Length()), action.Data());
    library_.Check(status);
    // Each query asks for one line of the service's output.
    static const char request[] = {isc_info_svc_line};
    char reply[8192];
    for (;;) {
      library_.isc_service_query(status, &handle_, nullptr, 0, nullptr, sizeof request, request, sizeof reply, reply);
      library_.Check(status);
      // A reply that is not a line item, or a line of length 0, ends the output.
      if (reply[0] != isc_info_svc_line) break;
      // The line's length is the 2-byte integer after the item tag, and its text starts right
      // after that length, at reply + 3.
      auto length = static_cast<std::size_t>(IBInfoInteger(reply + 1, 2));
      if (length == 0) break;
      // The lines are read even when no output callback is given, so the service's output is
      // drained.
      if (output) output(std::string(reply + 3, length));
    }
    // The engine's service thread may still be winding up after its last line; the detach, and
    // the exit of the program after it, wait for it.
    static const char running[] = {isc_info_svc_running};
    // Polls every 10 ms for up to 30 s, about 3000 queries. It stops early on an error status, on
    // an unexpected reply, or once the running flag reads 0.
    for (auto waited = 0ms; waited < 30s; waited += 10ms) {
      library_.isc_service_query(status, &handle_, nullptr, 0, nullptr, sizeof running, running, sizeof reply, reply);
      if ((status[0] == 1 && status[1]) || reply[0] != isc_info_svc_running || IBInfoInteger(reply + 1, 4) == 0) break;
      std::this_thread::sleep_for(10ms);
    }
  }

private:
  const TIBClientLibrary& library_;
  isc_svc_handle handle_ = 0;
};

}  // namespace

void IBCreateDatabase(const std::string& databaseName, const TNameValueList& params,
                      const std::string& defaultCharacterSet) {
  const TIBClientLibrary& library = LoadIBClientLibrary(ResolveIBClientLibrary(params.Value("CLIENT_LIBRARY")));
  TIBParamBuffer dpb(isc_dpb_version1);
  // Added with an empty value as a flag, which marks the database file name as UTF-8.
  dpb.AddString(isc_dpb_utf8_filename, "", "file name flag");
  if (std::string user = params.Value("USER_NAME"); !user.empty()) dpb.AddString(isc_dpb_user_name, user, "user name");
  if (std::string password = params.Value("PASSWORD"); !password.empty()) {
    dpb.AddString(isc_dpb_password, password, "password");
  }
  if (!defaultCharacterSet.empty()) dpb.AddString(isc_dpb_set_db_charset, defaultCharacterSet, "character set");
  // The database is created in SQL dialect 3.
  dpb.AddInt(isc_dpb_sql_dialect, SQL_DIALECT_V6);
  ISC_STATUS_ARRAY status{};
  isc_db_handle handle = 0;
  library.isc_create_database(status, 0, databaseName.c_str(), &handle, dpb.Length(), dpb.Data(), 0);
  library.Check(status);
  // The creation handle is not kept; a failure to detach is raised like a failure to create.
  library.isc_detach_database(status, &handle);
  library.Check(status);
}

void IBBackupDatabase(const std::string& databaseName, const std::string& backupFile, const TNameValueList& params,
                      const TIBServiceOutput& output) {
  std::string server, path;
  SplitIBConnectString(databaseName, server, path);
  TIBService service(server, params);
  TIBParamBuffer action;
  action.AddTag(isc_action_svc_backup);
  // The path is passed as the server sees it; the server part was used only to reach the service
  // manager.
  action.AddString2(isc_spb_dbname, path);
  action.AddString2(isc_spb_bkp_file, backupFile);
  // With verbose set the service reports its progress as lines, which Run passes on.
  action.AddTag(isc_spb_verbose);
  service.Run(action, output);
}

void IBRestoreDatabase(const std::string& backupFile, const std::string& databaseName, bool replace,
                       const TNameValueList& params, const TIBServiceOutput& output) {
  std::string server, path;
  SplitIBConnectString(databaseName, server, path);
  TIBService service(server, params);
  TIBParamBuffer action;
  action.AddTag(isc_action_svc_restore);
  action.AddString2(isc_spb_bkp_file, backupFile);
  action.AddString2(isc_spb_dbname, path);
  // replace selects isc_spb_res_replace, which overwrites an existing file; otherwise
  // isc_spb_res_create.
  action.AddInt4(isc_spb_options, replace ? isc_spb_res_replace : isc_spb_res_create);
  action.AddTag(isc_spb_verbose);
  service.Run(action, output);
}

}  // namespace kor
