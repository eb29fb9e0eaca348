/*
 * Builds the configuration database file when it is missing, either by copying a shipped empty
 * database or by creating one and running a schema script on it. EnsureConfigDatabaseFile is the
 * entry point: it prepares a private folder, builds the file under a process-specific temporary
 * name and links it into place, so the shared target name only ever shows a complete file.
 * CreateConfigDatabase parses the script before it creates anything, then opens an embedded
 * InterBase connection and runs the statements in script order.
 */
#include "config/korConfigDBSchema.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "db/korDBConnectivityFactory.h"
#include "foundation/korEncoding.h"
#include "foundation/korFolders.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "interbase/uZPL_InterBaseServices.h"
#include "interbase/uZPLC_InterBase.h"

namespace fs = std::filesystem;

namespace kor {
namespace {

// Statements end with ";" at a line's end; "--" lines are comments.
std::vector<std::string> ScriptStatements(const std::string& scriptFileName) {
  std::ifstream in(scriptFileName, std::ios::binary);
  if (!in) throw EInstallError(Format("Cannot read the configuration database script \"%s\".", scriptFileName));
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> statements;
  std::string current;
  for (const std::string& line : SplitLines(text.str())) {
    std::string trimmed = Trim(line);
    // "--" lines are skipped even in the middle of a statement, and blank lines never end one.
    if (trimmed.empty() || trimmed.starts_with("--")) continue;
    current += line + "\n";
    // Lines are collected untrimmed, each followed by "\n". A statement ends at a line whose
    // trimmed text ends in ";", and pop_back removes that ";". For example, "CREATE TABLE T (\n  A
    // INT\n);" becomes "CREATE TABLE T (\n  A INT\n)".
    if (trimmed.ends_with(";")) {
      current = Trim(current);
      current.pop_back();
      statements.push_back(current);
      current.clear();
    }
  }
  // Text left after the last ";" is an unterminated statement, and it is refused rather than run.
  if (!Trim(current).empty())
    throw EInstallError(Format("The configuration database script \"%s\" ends inside a statement.", scriptFileName));
  return statements;
}

TNameValueList EmbeddedParams() {
  TNameValueList params;
  params.SetValue("USER_NAME", "SYSDBA");
  params.SetValue("CHARACTERSET", "UTF8");
  return params;
}

}  // namespace

void MakeFilePrivate(const std::string& fileName) {
  std::error_code ec;
  fs::permissions(fileName, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  if (ec) throw EFCreateError(Format("Cannot make the file \"%s\" private: %s", fileName, ec.message()));
}

void CreateConfigDatabase(const std::string& fileName, const std::string& scriptFileName) {
  // The script is parsed first, so a missing or unterminated script raises before any database
  // file exists.
  std::vector<std::string> statements = ScriptStatements(scriptFileName);
  RegisterInterBaseConnectivity();
  TNameValueList params = EmbeddedParams();
  IBCreateDatabase(fileName, params, "UTF8");
  MakeFilePrivate(fileName);
  std::unique_ptr<TZPL_Connection> connection = CreateConnection(zctInterBase);
  connection->DatabaseName = fileName;
  connection->Params = params;
  OpenConnection(*connection);
  // Statements run one at a time, in script order, on the same connection.
  for (const std::string& sql : statements) connection->ExecuteCustom("CUSTOM", sql);
  CloseConnection(*connection);
}

void EnsureConfigDatabaseFile(const std::string& fileName) {
  std::error_code ec;
  // An existing file is left untouched; an error from exists counts as absent, and creation goes
  // on.
  if (fs::exists(fileName, ec)) return;
  fs::path folder = fs::path(fileName).parent_path();
  if (!fs::exists(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) throw EInstallError(Format("Cannot create the folder \"%s\": %s", folder.string(), ec.message()));
    // Only a folder made here is limited to its owner; a folder that already existed keeps its
    // permissions.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  }
  // Made under a name of this process, then linked into place: link never replaces a file
  // another process made in the meantime.
  std::string temporary = fileName + "." + std::to_string(::getpid()) + ".new";
  // A leftover from an earlier run with the same process id is removed, so the copy or creation
  // starts with no file.
  fs::remove(temporary, ec);
  std::string empty = Folders().DataFolder + "user_empty.dat";
  if (fs::exists(empty, ec)) {
    fs::copy_file(empty, temporary, ec);
    if (ec) throw EInstallError(Format("Cannot copy \"%s\" to \"%s\": %s", empty, temporary, ec.message()));
    MakeFilePrivate(temporary);
  } else {
    CreateConfigDatabase(temporary, Folders().DataFolder + "user_empty.sql");
  }
  // On success fileName and the temporary name refer to the same file, so removing the temporary
  // afterwards leaves the database in place. errno is saved first because remove may change it.
  int linked = ::link(temporary.c_str(), fileName.c_str());
  int error = errno;
  fs::remove(temporary, ec);
  // EEXIST means another process linked its own file first; that file is kept and this one is
  // dropped without error.
  if (linked != 0 && error != EEXIST)
    throw EInstallError(Format("Cannot create the configuration database \"%s\": %s", fileName, std::strerror(error)));
}

}  // namespace kor
