#include "commandline/korDatabaseOptions.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "db/korDBConnectivityFactory.h"
#include "filler/project/korFillProjectDocument.h"
#include "foundation/korFormat.h"
#include "interbase/uIBSDatabase.h"
#include "interbase/uZPLC_InterBase.h"
#include "interbase/uZPL_InterBaseClient.h"
#include "schema/korDBSchemaFactory.h"

namespace kor {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// Reads a line from the terminal with echo off; empty when there is no terminal.
std::string AskPassword(const std::string& database) {
  FILE* tty = std::fopen("/dev/tty", "r+");
  if (!tty) return {};
  std::fprintf(tty, "Password for %s: ", database.c_str());
  std::fflush(tty);
  termios saved{};
  int fd = fileno(tty);
  bool restore = tcgetattr(fd, &saved) == 0;
  if (restore) {
    termios silent = saved;
    silent.c_lflag &= static_cast<tcflag_t>(~ECHO);
    tcsetattr(fd, TCSAFLUSH, &silent);
  }
  char buffer[512];
  std::string password;
  if (std::fgets(buffer, sizeof buffer, tty)) password = buffer;
  if (restore) tcsetattr(fd, TCSAFLUSH, &saved);
  std::fprintf(tty, "\n");
  std::fclose(tty);
  while (!password.empty() && (password.back() == '\n' || password.back() == '\r')) password.pop_back();
  return password;
}

}  // namespace

const std::vector<TOptionSpec>& DatabaseOptionSpecs() {
  static const std::vector<TOptionSpec> specs = {
      {"user", okValue}, {"role", okValue}, {"charset", okValue}, {"client-library", okValue}};
  return specs;
}

void RegisterDatabaseSupport() {
  RegisterInterBaseConnectivity();
  RegisterInterBaseSchema();
}

TCustomDBRegistration MakeRegistration(const std::string& database, const TCommandLineArgs& args) {
  std::string server, path;
  bool embedded = !SplitIBConnectString(database, server, path);
  TCustomDBRegistration registration;
  registration.Alias = database;
  registration.ConnectString = database;
  registration.UserName = args.Value("user", Env("ISC_USER"));
  if (registration.UserName.empty() && embedded) registration.UserName = "SYSDBA";
  registration.Password = Env("ISC_PASSWORD");
  if (registration.Password.empty() && !embedded) registration.Password = AskPassword(database);
  registration.Options.SetValue("CHARACTERSET", args.Value("charset", "UTF8"));
  if (args.Has("role")) registration.Options.SetValue("SQLROLE", args.Value("role"));
  if (args.Has("client-library")) registration.Options.SetValue("CLIENT_LIBRARY", args.Value("client-library"));
  return registration;
}

TOpenDatabase OpenDatabase(const TCustomDBRegistration& registration) {
  TOpenDatabase database;
  database.Connection = registration.CreateConnection();
  OpenConnection(*database.Connection);
  database.Schema = CreateSchemaForConnection(*database.Connection);
  return database;
}

void LoadProjectFor(TkorFillProject& project, const std::string& fileName, const std::string& database) {
  std::vector<std::string> missing = LoadProjectFromFile(project, fileName, false);
  if (missing.empty()) return;
  std::string names;
  for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
  throw Exception(Format("The database \"%s\" has no %s named in the project: %s", database,
                         missing.size() == 1 ? "table or procedure" : "tables or procedures", names));
}

}  // namespace kor
