#pragma once
// "korvane schema DB": what the program reads of a database's schema, as it would build a
// project from it.

#include <iosfwd>
#include <string>
#include <vector>

namespace kor {

// DB is a file path (embedded engine) or "host[/port]:path"; the user and password come from
// ISC_USER and ISC_PASSWORD, the user of the embedded engine defaulting to SYSDBA.
int RunSchemaCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor
