/*
 * Runs the built program once for each argument string and checks its exit code. It also checks
 * that the expected text appears somewhere in its output. An empty string starts it with no
 * arguments, which counts as wrong usage and prints the usage text.
 */
#include <gtest/gtest.h>

#include "commandline/korCommandLine.h"
#include "foundation/korVersion.h"
#include "korProcess.h"

namespace kor {
namespace {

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
      {"help database", ExitOk, "korvane database add ALIAS"},
      {"database --help", ExitOk, "korvane database add ALIAS"},
      {"help run", ExitOk, "Usage: korvane run PROJECT-FILE --database DB"},
      {"run --help", ExitOk, "Usage: korvane run PROJECT-FILE --database DB"},
      {"help bogus", ExitUsage, "no help on \"bogus\""},
  };
  for (const Case& c : cases) {
    // The output is searched for a fragment, not compared whole, so the rest of each help text may
    // change freely.
    test::ProcessResult result = test::RunKorvane("", c.args);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.args;
    EXPECT_NE(result.output.find(c.expectedText), std::string::npos) << c.args << ": " << result.output;
  }
}

}  // namespace
}  // namespace kor
