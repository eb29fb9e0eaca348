#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>

#include "commandline/korCommandLine.h"
#include "foundation/korVersion.h"

namespace kor {
namespace {

struct ProcessResult {
  int exitCode;
  std::string output;
};

// Runs the built program as a user would, capturing standard output and error.
ProcessResult RunKorvane(const std::string& arguments) {
  std::string command = std::string(KORVANE_EXE) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer;
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  int status = pclose(pipe);
  return {WEXITSTATUS(status), output};
}

TEST(CommandLine, ProgramAnswersVersionHelpAndWrongUsage) {
  struct Case {
    const char* args;
    int exitCode;
    const char* expectedText;
  } cases[] = {
      {"--version", ExitOk, "Korvane 3.1.0"},
      {"--help", ExitOk, "Usage: korvane"},
      {"", ExitUsage, "Usage: korvane"},
      {"--bogus", ExitUsage, "unknown command or option \"--bogus\""},
  };
  for (const Case& c : cases) {
    ProcessResult result = RunKorvane(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.args;
    EXPECT_NE(result.output.find(c.expectedText), std::string::npos) << c.args << ": " << result.output;
  }
}

}  // namespace
}  // namespace kor
