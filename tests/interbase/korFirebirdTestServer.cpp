/*
 * Runs a private Firebird server for tests. The server uses a throwaway root folder, a loopback
 * port and a random SYSDBA password. The constructor first calls PrepareRoot, which writes the
 * configuration and builds the security database with isql through the embedded engine. It then
 * calls Start up to three times; each call picks a new port, spawns the server and polls until
 * that server accepts our login. Stop ends the process with SIGTERM and, if needed, SIGKILL.
 * RunThisProgramOn reruns the test executable under a chosen install's client environment and
 * returns its exit code and output.
 */
#include "korFirebirdTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "interbase/uZPL_InterBaseClient.h"

namespace kor::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string RandomPassword() {
  std::random_device device;
  const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string password;
  // Builds 16 characters, each picked from the 36-symbol alphabet by taking a random_device value
  // modulo 36.
  for (int i = 0; i < 16; ++i) password += digits[device() % 36];
  return password;
}

// Runs a program with the environment additions, its output going to the file; returns the
// pid. Everything the child needs is made before fork: the engine's threads may hold locks.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& additions,
            const std::string& outputFile) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& entry : additions) envp.push_back(const_cast<char*>(entry.c_str()));
  // The additions replace the program's own values (the loader takes a variable's last one).
  auto added = [&](std::string_view entry) {
    // The name keeps its '=', so an addition "FIREBIRD=/r" does not replace "FIREBIRD_LOCK=/x". An
    // entry without '=' gives npos + 1 = 0, an empty name that every addition starts with.
    const std::string_view name = entry.substr(0, entry.find('=') + 1);
    return std::ranges::any_of(additions, [&](const std::string& addition) { return addition.starts_with(name); });
  };
  // Inherited entries that an addition overrides are dropped, so each added variable appears once,
  // ahead of the rest.
  for (char** entry = environ; *entry; ++entry)
    if (!added(*entry)) envp.push_back(*entry);
  envp.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // The child dies with the test program, whatever happens to it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Stdin comes from /dev/null so the child never waits for input; stdout and stderr both go to
    // the truncated output file.
    int in = open("/dev/null", O_RDONLY);
    int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    // execve does no PATH search, so args[0] must be a full path. If it fails, the child exits
    // with 127, which the parent sees as a non-zero exit.
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return pid;
}

std::string ReadText(const std::string& fileName) {
  std::ifstream in(fileName);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool CanConnect(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // This is a single blocking attempt; the socket is closed whether or not it connected.
  bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

// Whether the server on the port is ours: it lets SYSDBA in with our password. The test
// program's own client asks, whichever server it is.
bool AcceptsLogin(int port, const std::string& password) {
  const kor::TIBClientLibrary& library = kor::LoadIBClientLibrary(kor::ResolveIBClientLibrary(""));
  kor::TIBParamBuffer spb(isc_spb_version);
  spb.AddTag(isc_spb_current_version);
  spb.AddString(isc_spb_user_name, "SYSDBA", "user name");
  spb.AddString(isc_spb_password, password, "password");
  std::string service = "127.0.0.1/" + std::to_string(port) + ":service_mgr";
  ISC_STATUS_ARRAY status{};
  isc_svc_handle handle = 0;
  library.isc_service_attach(status, 0, service.c_str(), &handle, static_cast<unsigned short>(spb.Length()), spb.Data());
  // A status vector whose first element is 1 and second is non-zero reports an error, here meaning
  // a refused login or no service.
  if (status[0] == 1 && status[1]) return false;
  library.isc_service_detach(status, &handle);
  return true;
}

}  // namespace

const TFirebirdInstall& Firebird3() {
  // Fixed paths of the system package, built once on first use.
  static const TFirebirdInstall install{"/usr/lib/x86_64-linux-gnu/firebird/3.0",
                                        "/usr/sbin/firebird",
                                        "/usr/bin/isql-fb",
                                        "libfbclient.so.2",
                                        "security3.fdb",
                                        "install the package firebird3.0-server"};
  return install;
}

std::optional<TFirebirdInstall> Firebird5() {
  const char* own = std::getenv("KORVANE_FB5");
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // The root is KORVANE_FB5 when it is set and non-empty. Otherwise it is
  // XDG_CACHE_HOME/korvane/firebird-5.0.4, and failing that HOME/.cache/korvane/firebird-5.0.4,
  // with "/" if HOME is unset.
  fs::path root = own && *own       ? fs::path(own)
                  : cache && *cache ? fs::path(cache) / "korvane/firebird-5.0.4"
                                    : fs::path(home ? home : "/") / ".cache/korvane/firebird-5.0.4";
  // The install counts only if its client library is readable and its server is executable.
  if (access((root / "lib/libfbclient.so").c_str(), R_OK) != 0 || access((root / "bin/firebird").c_str(), X_OK) != 0)
    return std::nullopt;
  return TFirebirdInstall{root,
                          (root / "bin/firebird").string(),
                          (root / "bin/isql").string(),
                          (root / "lib/libfbclient.so").string(),
                          "security5.fdb",
                          Firebird5Missing};
}

const TFirebirdInstall& ProcessFirebird() {
  // Firebird5 is looked up once per process, but FIREBIRD is read on every call. Only a FIREBIRD
  // equal to that install's Shared folder selects it.
  static const std::optional<TFirebirdInstall> firebird5 = Firebird5();
  const char* root = std::getenv("FIREBIRD");
  if (firebird5 && root && fs::path(root) == firebird5->Shared) return *firebird5;
  return Firebird3();
}

std::string ClientEnvironment(const TFirebirdInstall& install, const std::string& lockFolder) {
  // Gives a shell prefix such as "env LD_LIBRARY_PATH='/x/lib' FIREBIRD='/x'
  // FIREBIRD_LOCK='/tmp/l'" for popen commands.
  return "env LD_LIBRARY_PATH='" + fs::path(install.ClientLibrary).parent_path().string() + "' FIREBIRD='" +
         install.Shared.string() + "' FIREBIRD_LOCK='" + lockFolder + "'";
}

std::pair<int, std::string> RunThisProgramOn(const TFirebirdInstall& install, const std::string& arguments) {
  // The lock folder stays alive until this function returns, which is after pclose has waited for
  // the child.
  TempFolder lock;
  const std::string command = ClientEnvironment(install, lock.Path().string()) + " '" +
                              fs::read_symlink("/proc/self/exe").string() + "' " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::string output;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  // A signal death is reported the way shells do: SIGKILL (9) gives 137.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output};
}

int FreeLocalPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // Binding to port 0 makes the kernel pick a free port, which getsockname then reads back.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    throw std::runtime_error("no free port on 127.0.0.1");
  }
  // The socket is closed before returning, so the port is free again but not held for the server.
  close(fd);
  return ntohs(address.sin_port);
}

TFirebirdTestServer::TFirebirdTestServer(const TFirebirdInstall& install)
    : install_(install), password_(RandomPassword()) {
  // Fails early with the install's hint on how to get the missing server.
  if (access(install_.Server.c_str(), X_OK) != 0)
    throw std::runtime_error(install_.Server + " is missing: " + install_.Missing);
  PrepareRoot();
  // Another program may take the port between choosing and binding it; try a few ports.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (Start()) return;
  }
  // After three failed starts, the error carries both the server's console output and its log.
  throw std::runtime_error("the Firebird server did not start; its output:\n" +
                           ReadText(root_.File("server.out")) + ReadText(root_.File("firebird.log")));
}

TFirebirdTestServer::~TFirebirdTestServer() { Stop(); }

std::string TFirebirdTestServer::ConnectPrefix() const { return "127.0.0.1/" + std::to_string(port_) + ":"; }

void MakeFirebirdRoot(const fs::path& root, const std::string& configuration, const TFirebirdInstall& install) {
  fs::create_directories(root / "lock");
  // copy_file with default options throws if the target exists, so the root must be new.
  fs::copy_file(install.Shared / "plugins.conf", root / "plugins.conf");
  fs::copy_file(install.Shared / "firebird.msg", root / "firebird.msg");
  fs::create_directory_symlink(install.Shared / "intl", root / "intl");
  fs::create_directory_symlink(install.Shared / "plugins", root / "plugins");
  // Firebird 4 on: the time zone names.
  if (fs::exists(install.Shared / "tzdata")) fs::create_directory_symlink(install.Shared / "tzdata", root / "tzdata");
  WriteFile((root / "firebird.conf").string(), configuration);
}

std::vector<std::string> TFirebirdTestServer::Environment() const {
  const std::string root = root_.Path().string();
  // The install's own client, whichever this program runs on (none named: the system's).
  return {"FIREBIRD=" + root, "FIREBIRD_LOCK=" + root + "/lock",
          "LD_LIBRARY_PATH=" + fs::path(install_.ClientLibrary).parent_path().string()};
}

void TFirebirdTestServer::PrepareRoot() {
  const fs::path root = root_.Path();
  // The security database is made with the embedded engine before the server runs.
  const std::string security = root_.File(install_.SecurityFile);
  // At this stage the configuration only names the security database; Start rewrites firebird.conf
  // with the port later.
  MakeFirebirdRoot(root, "SecurityDatabase = " + security + "\n", install_);
  WriteFile(root_.File("security.sql"), "create database '" + security +
                                            "' user 'SYSDBA';\n"
                                            "create or alter user SYSDBA password '" +
                                            password_ +
                                            "' using plugin Srp;\n"
                                            "commit;\n");
  // No server is running yet, so isql opens the local path through the embedded engine; the wait
  // blocks until it exits.
  pid_t isql = Spawn({install_.Isql, "-q", "-i", root_.File("security.sql")}, Environment(), root_.File("isql.out"));
  int status = 0;
  waitpid(isql, &status, 0);
  // An isql exit code of 0 is not enough on its own; the database file must also exist.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !fs::exists(security)) {
    throw std::runtime_error("cannot make the server's security database with " + install_.Isql + ":\n" +
                             ReadText(root_.File("isql.out")));
  }
}

bool TFirebirdTestServer::Start() {
  // Each attempt takes a new port and writes it into a fresh firebird.conf.
  port_ = FreeLocalPort();
  WriteFile(root_.File("firebird.conf"), "RemoteServicePort = " + std::to_string(port_) +
                                             "\n"
                                             "RemoteBindAddress = 127.0.0.1\n"
                                             "ServerMode = Super\n"
                                             "SecurityDatabase = " +
                                             root_.File(install_.SecurityFile) + "\n");
  pid_ = Spawn({install_.Server, "-p", std::to_string(port_)}, Environment(), root_.File("server.out"));
  // The polling lasts up to 15 s in 100 ms steps, which is 150 checks.
  for (auto waited = 0ms; waited < 15s; waited += 100ms) {
    int status = 0;
    // The server exited on its own, for example because it could not bind the port. It is already
    // reaped, so pid_ is cleared and the constructor may retry.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = 0;
      return false;
    }
    // Another program may have taken the port first; only our own server lets us in.
    if (CanConnect(port_) && AcceptsLogin(port_, password_)) return true;
    std::this_thread::sleep_for(100ms);
  }
  // Timed out: the server is stopped and reaped before this attempt reports failure.
  Stop();
  return false;
}

void TFirebirdTestServer::Stop(bool killed) noexcept {
  // A pid_ of zero means no process is running or it was already reaped, so repeated calls do
  // nothing.
  if (pid_ <= 0) return;
  // Firebird 3 now and then never finishes its shutdown after SIGTERM; everything of this
  // server is thrown away anyway, so it gets a short while and then SIGKILL.
  if (!killed) kill(pid_, SIGTERM);
  int status = 0;
  // With killed set, both the SIGTERM and this wait are skipped and control goes straight to
  // SIGKILL. Otherwise there are up to 60 checks 50 ms apart.
  for (auto waited = 0ms; !killed && waited < 3s; waited += 50ms) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = 0;
      return;
    }
    std::this_thread::sleep_for(50ms);
  }
  kill(pid_, SIGKILL);
  // The blocking waitpid reaps the killed process so no zombie is left.
  waitpid(pid_, &status, 0);
  pid_ = 0;
}

}  // namespace kor::test
