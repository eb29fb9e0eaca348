#pragma once
// The lock folder of the embedded engine. The engine's own (/tmp/firebird) belongs to the
// firebird group, so an ordinary user cannot open any database with it; such a user gets a
// private folder instead, chosen before the client library starts the engine.

#include <string>

namespace kor {

constexpr const char* DefaultEngineLockFolder = "/tmp/firebird";

struct TEngineLockEnvironment {
  std::string FirebirdLock;    // FIREBIRD_LOCK as set by the user
  std::string FirebirdRoot;    // FIREBIRD: where the engine finds firebird.conf
  std::string RuntimeFolder;   // XDG_RUNTIME_DIR
  std::string CacheFolder;     // the user's cache folder, ending in "/"
  std::string DefaultFolder = DefaultEngineLockFolder;
};

// The folder to put into FIREBIRD_LOCK, or "" when the engine's choice stands: the user set
// one, the engine's own folder is writable, or the engine shares database files between
// processes (Classic, SuperClassic), where only a common lock folder keeps them consistent.
std::string ChooseEngineLockFolder(const TEngineLockEnvironment& environment);

// Sets FIREBIRD_LOCK for this process and the programs it starts when the engine's own folder
// will not do, creating the private folder (0700). Done once; later calls do nothing.
void PrepareEngineLockFolder();

}  // namespace kor
