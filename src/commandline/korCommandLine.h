#pragma once
// The command-line program: parses the arguments and runs the chosen command.

#include <iosfwd>
#include <string>
#include <vector>

namespace kor {

// Exit codes: 0 success, 1 the run reported errors, 2 wrong usage.
constexpr int ExitOk = 0;
constexpr int ExitErrors = 1;
constexpr int ExitUsage = 2;

// Rows of cells in columns as wide as their widest cell (in characters), under the headers
// and a rule; the last column is not padded.
void PrintColumns(const std::vector<std::string>& headers, const std::vector<std::vector<std::string>>& rows,
                  std::ostream& out);

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor
