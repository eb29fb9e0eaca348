#pragma once
// A Firebird server of the tests' own: /usr/sbin/firebird started as a child process on a
// free port of 127.0.0.1, with a root folder of its own (configuration, lock files and a
// security database whose SYSDBA password is set first), and stopped when the object goes.

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "korTestSupport.h"

namespace kor::test {

class TFirebirdTestServer {
public:
  // Raises std::runtime_error naming what went wrong.
  TFirebirdTestServer();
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
  void PrepareRoot();
  bool Start();

  TempFolder root_;
  std::string password_;
  int port_ = 0;
  pid_t pid_ = 0;
};

// A Firebird root folder (for the variable FIREBIRD) with the given firebird.conf: the
// installed messages, character sets and plugins, and a lock folder "lock" (for FIREBIRD_LOCK).
void MakeFirebirdRoot(const std::filesystem::path& root, const std::string& configuration);

// A port on 127.0.0.1 that nothing listens on at the moment.
int FreeLocalPort();

}  // namespace kor::test
