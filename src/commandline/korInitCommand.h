#pragma once
// "korvane init DB --out PROJECT-FILE [--rows N]": a project with suggested settings for every
// table and procedure of the database, written as a project document, and the reasons printed.

#include <iosfwd>
#include <string>
#include <vector>

namespace kor {

int RunInitCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor
