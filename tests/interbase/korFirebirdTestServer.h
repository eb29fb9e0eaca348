#pragma once
// A Firebird server of the tests' own: the installed Firebird 3 or the Firebird 5 built for
// the tests, started as a child process on a free port of 127.0.0.1, with a root folder of its
// own (configuration, lock files and a security database whose SYSDBA password is set first),
// and stopped when the object goes.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "korTestSupport.h"

namespace kor::test {

// Where a Firebird's programs, client and shared files are.
struct TFirebirdInstall {
  std::filesystem::path Shared;  // plugins/, intl/, firebird.msg, plugins.conf
  std::string Server;
  std::string Isql;
  std::string ClientLibrary;
  std::string SecurityFile;  // the security database's name in a root folder
  std::string Missing;       // what to install when the server is not there
};

// The packages' Firebird 3.
const TFirebirdInstall& Firebird3();
// The Firebird 5 that scripts/firebird5.sh builds into $KORVANE_FB5 (by default
// ~/.cache/korvane/firebird-5.0.4), or nothing when it is not built.
std::optional<TFirebirdInstall> Firebird5();
// The Firebird whose client and engine this process loads: Firebird 5 where FIREBIRD names its
// build (a test program run again under ClientEnvironment), the packages' Firebird 3 otherwise.
const TFirebirdInstall& ProcessFirebird();
// What to put before a command, "env …", for a program to load the install's client and engine,
// with a lock folder of its own.
std::string ClientEnvironment(const TFirebirdInstall& install, const std::string& lockFolder);
// Runs this test program again under ClientEnvironment of the install (with a lock folder of
// its own), with the arguments that name its tests (quoted for the shell, e.g. a gtest filter
// or QTest functions); the exit code and the output.
std::pair<int, std::string> RunThisProgramOn(const TFirebirdInstall& install, const std::string& arguments);
// The line a test skipped for want of Firebird 5 says.
inline constexpr const char* Firebird5Missing =
    "Firebird 5 is not built; bash scripts/firebird5.sh builds it (about 25 minutes)";

class TFirebirdTestServer {
public:
  // Raises std::runtime_error naming what went wrong.
  explicit TFirebirdTestServer(const TFirebirdInstall& install = ProcessFirebird());
  ~TFirebirdTestServer();
  TFirebirdTestServer(const TFirebirdTestServer&) = delete;
  TFirebirdTestServer& operator=(const TFirebirdTestServer&) = delete;

  int Port() const { return port_; }
  const std::string& Password() const { return password_; }
  // "127.0.0.1/port:" — put it before a path the server can reach.
  std::string ConnectPrefix() const;
  // Ends the server now, as a server that goes away under its clients (done at the end
  // anyway): a shutdown, or with killed a SIGKILL that leaves the clients' sockets broken.
  void Stop(bool killed = false) noexcept;

private:
  // What the install's programs run with: its root folder, lock folder and client.
  std::vector<std::string> Environment() const;
  void PrepareRoot();
  bool Start();

  TFirebirdInstall install_;
  TempFolder root_;
  std::string password_;
  int port_ = 0;
  pid_t pid_ = 0;
};

// A Firebird root folder (for the variable FIREBIRD) with the given firebird.conf: the
// install's messages, character sets and plugins, and a lock folder "lock" (for FIREBIRD_LOCK).
void MakeFirebirdRoot(const std::filesystem::path& root, const std::string& configuration,
                      const TFirebirdInstall& install = Firebird3());

// A port on 127.0.0.1 that nothing listens on at the moment.
int FreeLocalPort();

}  // namespace kor::test
