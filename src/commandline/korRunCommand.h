#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commandline/korCommandLineArgs.h"

namespace kor {

class TInterruptWatch;
class TkorFillProject;
struct TDataGenMessage;

// korvane run PROJECT-FILE --database DB [options]: fills the database or writes the files.
int RunRunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The switches every run takes: --target, --out, --seed, --now, --quiet, --verbose.
const std::vector<TOptionSpec>& RunSwitchSpecs();
struct TRunSwitches {
  std::string Command;  // for the messages: "run"
  std::optional<std::uint8_t> Target;
  std::optional<std::string> Out;
  bool Quiet = false;
  bool Verbose = false;
};
// Reads them; --seed and --now take effect at once.
TRunSwitches ReadRunSwitches(const TCommandLineArgs& args, std::string_view command);
// Target and output path; refuses what cannot go together (extras: further databases given).
void ApplyRunSwitches(TkorFillProject& project, const TRunSwitches& switches, bool extras);
// Runs the project with progress, messages and a summary; answers the exit code and, when
// asked, the run's messages.
int RunLoadedProject(TkorFillProject& project, const TRunSwitches& switches, TInterruptWatch& interrupts,
                     std::ostream& out, std::ostream& err, std::vector<TDataGenMessage>* messages);
void PrintSavedLog(std::int64_t logID, std::ostream& out);

}  // namespace kor
