#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/korCommandLineSwitches.h"
#include "korTestSupport.h"

namespace kor::test {
namespace {

// Keeps what the switches did, as the progress frame would show it.
class TRecordingHost : public ICommandLineHost {
public:
  void EnterCommandLineMode() override { entered = true; }
  void AddLine(const std::string& text) override { lines.push_back(text); }
  void Pause(int milliseconds) override { paused += milliseconds; }
  void Terminate() override { terminated = true; }
  void ShowError(const std::string& message) override { errors.push_back(message); }

  bool entered = false;
  bool terminated = false;
  int paused = 0;
  std::vector<std::string> lines;
  std::vector<std::string> errors;
};

TEST(CommandLineSwitches, EdgeCases) {
  struct TCase {
    std::vector<std::string> args;
    std::vector<std::string> lines;  // exactly these, in order
    bool entered, terminated;
    std::vector<std::string> errors;
  };
  const std::string missingX = "Command line switch \"x\" not found or no value specified.";
  const std::vector<TCase> cases = {
      // Two of the three items are numbers; the folder gets its trailing delimiter. The store
      // has no projects: each is skipped, and the export ends normally.
      {{"-x", "12,abc,7", "-p", "/out"},
       {"Found 2 project IDs in string \"12,abc,7\"...", "Exporting to folder \"/out/\".",
        "Attempting to export project 12...", "Error: There is no project number 12 (see korvane project list)",
        "Project ID 12 will be skipped.", "Attempting to export project 7...",
        "Error: There is no project number 7 (see korvane project list)", "Project ID 7 will be skipped.", "Finished!"},
       true, false, {}},
      // The slash form selects the export, but the value lookup takes only the dash form.
      {{"/x", "5", "/p", "/out"}, {"", "", "Error: " + missingX}, true, false, {}},
      // Run wins over export: no export line. -r has no value of its own, so it runs -x's IDs.
      {{"-r", "-x", "5"},
       {"Attempting to run project 5...", "Error: There is no project number 5 (see korvane project list)",
        "Project ID 5 will be skipped.", "", "Finished!"},
       true, false, {}},
      // -r's own value; -1 and words are dropped; quotes group an item.
      // -R selects the run, but the value lookup is case-sensitive: -r has no value, nor has -x.
      {{"-R", "3"}, {"", "", "Error: " + missingX}, true, false, {}},
      {{"-r", "\"3\",-1,x"},
       {"Attempting to run project 3...", "Error: There is no project number 3 (see korvane project list)",
        "Project ID 3 will be skipped.", "", "Finished!"},
       true, false, {}},
      // -s alone ends at once, nothing shown.
      {{"-s"}, {}, false, true, {}},
      {{"/S", "nosplash"}, {}, false, true, {}},
      // An error skips -s.
      {{"-x", "1", "-s"},
       {"Found 1 project IDs in string \"1\"...", "", "",
        "Error: Command line switch \"p\" not found or no value specified."},
       true, false, {}},
  };
  for (const TCase& c : cases) {
    std::string label;
    for (const std::string& arg : c.args) label += arg + " ";
    TRecordingHost host;
    HandleCommandLineSwitches(c.args, host);
    EXPECT_EQ(host.lines, c.lines) << label;
    EXPECT_EQ(host.entered, c.entered) << label;
    EXPECT_EQ(host.terminated, c.terminated) << label;
    EXPECT_EQ(host.errors, c.errors) << label;
    // The pause of a finished walk lets the lines be read before -s closes the window.
    EXPECT_EQ(host.paused, !c.lines.empty() && c.lines.back() == "Finished!" ? 2000 : 0) << label;
  }
}

TEST(CommandLineSwitches, ProjectIDListKeepsTheIntegers) {
  EXPECT_EQ(ProjectIDList("12,abc,7"), (std::vector<int>{12, 7}));
  EXPECT_EQ(ProjectIDList("1 2,,3"), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ProjectIDList("\"4 5\",-1,-2"), (std::vector<int>{-2}));
  EXPECT_TRUE(ProjectIDList("").empty());
}

}  // namespace
}  // namespace kor::test
