/*
 * Builds database registrations for the commands from a connection string and the shared options,
 * finding the user and password as the header describes. ResolveDatabase is the entry point: it
 * opens the configuration store, installs the password source, then answers a stored registration
 * found by alias, or makes one and parks it in the caller's made vector. The returned reference
 * lives only as long as that vector keeps it. PasswordFor serves both freshly made registrations
 * and, through the installed source, stored ones.
 */
#include "commandline/korDatabaseOptions.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/korAppDatabases.h"
#include "interbase/uZPL_InterBaseClient.h"

namespace kor {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// Reads a line from the terminal with echo off; empty when there is no terminal.
std::string AskPassword(const std::string& database) {
  // /dev/tty is opened directly, so the prompt and the reply bypass a redirected stdin or stdout;
  // when it cannot be opened, the password is empty.
  FILE* tty = std::fopen("/dev/tty", "r+");
  if (!tty) return {};
  std::fprintf(tty, "Password for %s: ", database.c_str());
  std::fflush(tty);
  termios saved{};
  int fd = fileno(tty);
  // The mode is restored only if it was read; when tcgetattr fails, the reply is read with echo
  // on.
  bool restore = tcgetattr(fd, &saved) == 0;
  if (restore) {
    termios silent = saved;
    silent.c_lflag &= static_cast<tcflag_t>(~ECHO);
    // TCSAFLUSH drops typed-ahead input before echo goes off.
    tcsetattr(fd, TCSAFLUSH, &silent);
  }
  char buffer[512];
  std::string password;
  // fgets keeps at most 511 characters; the rest of a longer reply stays unread.
  if (std::fgets(buffer, sizeof buffer, tty)) password = buffer;
  if (restore) tcsetattr(fd, TCSAFLUSH, &saved);
  std::fprintf(tty, "\n");
  std::fclose(tty);
  while (!password.empty() && (password.back() == '\n' || password.back() == '\r')) password.pop_back();
  return password;
}

bool IsEmbedded(const std::string& database) {
  std::string server, path;
  // A string for which SplitIBConnectString finds no server part counts as a file for the embedded
  // engine.
  return !SplitIBConnectString(database, server, path);
}

}  // namespace

const std::vector<TOptionSpec>& DatabaseOptionSpecs() {
  static const std::vector<TOptionSpec> specs = {
      {"user", okValue}, {"role", okValue}, {"charset", okValue}, {"client-library", okValue}};
  return specs;
}

std::string PasswordFor(const std::string& database) {
  std::string password = Env("ISC_PASSWORD");
  // An embedded database is never prompted for: its password stays empty when ISC_PASSWORD is
  // unset.
  if (password.empty() && !IsEmbedded(database)) password = AskPassword(database);
  return password;
}

void InstallPasswordSource() {
  SetDBPasswordSource([](const TCustomDBRegistration& registration) {
    return PasswordFor(registration.ConnectString);
  });
}

std::unique_ptr<TCustomDBRegistration> MakeRegistration(const std::string& database, const TCommandLineArgs& args) {
  auto registration = std::make_unique<TCustomDBRegistration>();
  registration->Alias = database;
  registration->ConnectString = database;
  registration->UserName = args.Value("user", Env("ISC_USER"));
  // Only a file falls back to SYSDBA; for a server, an unset --user and ISC_USER leave the user
  // empty.
  if (registration->UserName.empty() && IsEmbedded(database)) registration->UserName = "SYSDBA";
  registration->Password = PasswordFor(database);
  // The character set is UTF8 unless --charset is given. Role and client library are set only when
  // given, so otherwise the registration keeps its defaults.
  registration->Options.SetValue("CHARACTERSET", args.Value("charset", "UTF8"));
  if (args.Has("role")) registration->Options.SetValue("SQLROLE", args.Value("role"));
  if (args.Has("client-library")) registration->Options.SetValue("CLIENT_LIBRARY", args.Value("client-library"));
  return registration;
}

const TCustomDBRegistration& ResolveDatabase(const std::string& text, const TCommandLineArgs& args,
                                             std::vector<std::unique_ptr<TCustomDBRegistration>>& made) {
  OpenConfigStore();
  InstallPasswordSource();
  // A registered alias wins over reading the text as a connection string; the stored registration
  // is used as stored, without this command's options.
  if (const TCustomDBRegistration* registered = FindRegistrationByAlias(text)) return *registered;
  made.push_back(MakeRegistration(text, args));
  // made owns the new registration. The reference stays valid while made holds it, since growing
  // the vector moves the unique_ptrs, not the objects.
  return *made.back();
}

}  // namespace kor
