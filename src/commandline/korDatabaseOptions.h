#pragma once
// How the commands reach a database: the connection options they share, the user and password
// taken as Firebird's own tools take them, and the registration made from them.

#include <memory>

#include "db/korDBAccess.h"
#include "schema/korDBObjects.h"
#include <string>
#include <vector>

#include "commandline/korCommandLineArgs.h"
#include "db/korDBRegistration.h"

namespace kor {

class IZPL_Schema;
class TkorFillProject;
class TZPL_Connection;

// --user, --role, --charset, --client-library.
const std::vector<TOptionSpec>& DatabaseOptionSpecs();

// Registers the Firebird driver and its schema loader; once per program.
void RegisterDatabaseSupport();

// A registration for a file path (embedded engine) or host[/port]:path. The user is --user,
// else ISC_USER, else SYSDBA for a file; the password is ISC_PASSWORD, else asked for on the
// terminal when a server is to be reached; it is never taken from the command line.
TCustomDBRegistration MakeRegistration(const std::string& database, const TCommandLineArgs& args);

// An open connection and the schema read from it; the schema goes first, before the
// connection its statements run on.
struct TOpenDatabase {
  std::unique_ptr<TZPL_Connection> Connection;
  std::unique_ptr<IZPL_Schema> Schema;
};
TOpenDatabase OpenDatabase(const TCustomDBRegistration& registration);

// Loads a project document into a project attached to the database's structure engine. A
// project that names tables or procedures the database does not have is refused, naming
// them: it would run nothing, or only part of what it says.
void LoadProjectFor(TkorFillProject& project, const std::string& fileName, const std::string& database);

}  // namespace kor
