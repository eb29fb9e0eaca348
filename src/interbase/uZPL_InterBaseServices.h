#pragma once
// Whole-database work through the client library: creating a database, and backing it up and
// restoring it through the server's service manager (the embedded engine has one too).

#include <functional>
#include <string>

#include "db/korDBAccess.h"

namespace kor {

// The parameters read are those of a connection: USER_NAME, PASSWORD, CLIENT_LIBRARY.
// Database names are file paths or "host[/port]:path"; backup files are paths as the server
// sees them.
using TIBServiceOutput = std::function<void(const std::string& line)>;

// A dialect 3 database with the default character set ("" for NONE).
void IBCreateDatabase(const std::string& databaseName, const TNameValueList& params,
                      const std::string& defaultCharacterSet);
void IBBackupDatabase(const std::string& databaseName, const std::string& backupFile, const TNameValueList& params,
                      const TIBServiceOutput& output = {});
// With replace set an existing database file is overwritten; otherwise it must not exist.
void IBRestoreDatabase(const std::string& backupFile, const std::string& databaseName, bool replace,
                       const TNameValueList& params, const TIBServiceOutput& output = {});

}  // namespace kor
