/*
 * Decides whether the embedded engine needs a private lock folder and, when it does, creates that
 * folder and exports FIREBIRD_LOCK. ChooseEngineLockFolder makes the decision from a snapshot of
 * the environment and touches nothing. PrepareEngineLockFolder fills that snapshot from the
 * process, creates the chosen folder for the owner only and sets the variable, so it has to run
 * before anything starts the engine.
 */
#include "interbase/uIBEngineLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "db/korDBAccess.h"
#include "foundation/korFolders.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace fs = std::filesystem;

namespace kor {
namespace {

// A usable folder is an existing directory with write and search (X_OK) rights. An empty name, a
// plain file or a missing path all count as not writable.
bool IsWritableFolder(const std::string& folder) {
  struct stat info{};
  return !folder.empty() && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// In Super mode (the default) an engine opens a database file exclusively, so engines with
// different lock folders can never share a file; in the other modes they would share it
// without seeing each other's locks.
bool EngineOpensFilesExclusively(const std::string& firebirdRoot) {
  // With FIREBIRD unset, the configuration is read from /etc/firebird/3.0. A missing or unreadable
  // file gives no lines, so mode stays "super" and exclusive opening is assumed.
  std::string conf = (firebirdRoot.empty() ? std::string("/etc/firebird/3.0") : firebirdRoot) + "/firebird.conf";
  std::ifstream in(conf);
  std::string line;
  std::string mode = "super";
  while (std::getline(in, line)) {
    std::string text = Trim(line);
    std::size_t equals = text.find('=');
    if (text.empty() || text[0] == '#' || equals == std::string::npos) continue;
    // The key is compared without regard to case, and every matching line overwrites mode, so the
    // last ServerMode line in the file wins.
    if (!SameText(Trim(text.substr(0, equals)), "ServerMode")) continue;
    mode = LowerCase(Trim(text.substr(equals + 1)));
    // Cuts off anything after the first word, so "SuperClassic   # shared" becomes "superclassic".
    mode = mode.substr(0, mode.find_first_of(" \t#"));
  }
  return mode == "super" || mode == "threadeddedicated";
}

}  // namespace

std::string ChooseEngineLockFolder(const TEngineLockEnvironment& environment) {
  // The engine's own choice stands when the user set FIREBIRD_LOCK or when /tmp/firebird (the
  // default) is usable.
  if (!environment.FirebirdLock.empty() || IsWritableFolder(environment.DefaultFolder)) return {};
  if (!EngineOpensFilesExclusively(environment.FirebirdRoot)) return {};
  if (IsWritableFolder(environment.RuntimeFolder))
    return IncludeTrailingPathDelimiter(environment.RuntimeFolder) + "korvane/firebird-lock";
  return environment.CacheFolder + "firebird-lock";
}

void PrepareEngineLockFolder() {
  static std::once_flag once;
  // If the lambda throws, call_once leaves the flag unset, so a later call tries again.
  std::call_once(once, [] {
    TEngineLockEnvironment environment;
    environment.FirebirdLock = Env("FIREBIRD_LOCK");
    environment.FirebirdRoot = Env("FIREBIRD");
    environment.RuntimeFolder = Env("XDG_RUNTIME_DIR");
    environment.CacheFolder = ComputeFolders().CacheFolder;
    std::string folder = ChooseEngineLockFolder(environment);
    if (folder.empty()) return;
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The 0700 mode is applied only to the last folder; parents made by create_directories keep
    // their default mode. A failure in either step raises.
    if (!ec) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec)
      throw EZPL_DatabaseError(Format("Cannot create the database engine's lock folder \"%s\": %s", folder, ec.message()));
    ::setenv("FIREBIRD_LOCK", folder.c_str(), 1);
  });
}

}  // namespace kor
