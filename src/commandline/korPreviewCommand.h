#pragma once
// "korvane preview PROJECT-FILE --database DB --rows N": the first rows each item to fill
// would get, as tables, to check a project; nothing is written to the database or to files.

#include <iosfwd>
#include <string>
#include <vector>

namespace kor {

int RunPreviewCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor
