#pragma once
// "korvane init DB --out PROJECT-FILE [--rows N]": a project with suggested settings for every
// table and procedure of the database, written as a project document, and the reasons printed;
// with --like SOURCE, shaped like SOURCE's data. "korvane compare DB1 DB2": how far apart the
// shapes of two databases' data lie.

#include <iosfwd>
#include <string>
#include <vector>

namespace kor {

int RunInitCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCompareCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor
