#pragma once
// How the commands reach a database: the connection options they share, the user and password
// taken as Firebird's own tools take them, and a registered alias or a connection string.

#include <memory>
#include <string>
#include <vector>

#include "commandline/korCommandLineArgs.h"
#include "db/korDBRegistration.h"

namespace kor {

// --user, --role, --charset, --client-library.
const std::vector<TOptionSpec>& DatabaseOptionSpecs();

// ISC_PASSWORD, else asked for on the terminal when a server is to be reached (empty when
// there is no terminal); never taken from the command line.
std::string PasswordFor(const std::string& database);

// Registrations stored without a password get one the same way when they are used.
void InstallPasswordSource();

// A registration for a file path (embedded engine) or host[/port]:path. The user is --user,
// else ISC_USER, else SYSDBA for a file; the password comes from PasswordFor.
std::unique_ptr<TCustomDBRegistration> MakeRegistration(const std::string& database, const TCommandLineArgs& args);

// The registration of a registered alias, else one made for the connection string (kept in
// made). Opens the configuration store.
const TCustomDBRegistration& ResolveDatabase(const std::string& text, const TCommandLineArgs& args,
                                             std::vector<std::unique_ptr<TCustomDBRegistration>>& made);

}  // namespace kor
