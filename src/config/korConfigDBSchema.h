#pragma once
// The configuration database's file: made from the shipped empty database (user_empty.dat),
// or from the schema script it is made of (user_empty.sql) when no empty database is shipped.

#include <string>

namespace kor {

// A new configuration database at fileName (which must not exist) from the script, readable
// by its owner only.
void CreateConfigDatabase(const std::string& fileName, const std::string& scriptFileName);

// Nothing when the file exists; otherwise a copy of the data folder's user_empty.dat, or a
// database made from its user_empty.sql. The folder is made private, the file appears whole or
// not at all, and a file another process made meanwhile is kept.
void EnsureConfigDatabaseFile(const std::string& fileName);

// Owner-only access (0600) for the configuration database and its backups.
void MakeFilePrivate(const std::string& fileName);

}  // namespace kor
