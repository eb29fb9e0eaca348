#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace kor {

// korvane run PROJECT-FILE --database DB [options]: fills the database or writes the files.
int RunRunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor
