#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "commandline/korCommandLine.h"
#include "korProcess.h"
#include "korTestSupport.h"

namespace kor::test {
namespace {

// The names in the first column of "korvane --help".
std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  std::istringstream lines(RunKorvane("", "--help").output);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("  ") && line.size() > 2 && line[2] != ' ')
      names.push_back(line.substr(2, line.find(' ', 2) - 2));
  return names;
}

// What a line of help looks like in the manual page's source.
std::string AsRoff(std::string line) {
  std::string roff;
  for (char c : line) roff += c == '\\' ? std::string("\\e") : c == '-' ? std::string("\\-") : std::string(1, c);
  return roff;
}

// The manual shows every command's help as the program prints it (a command group added to
// the table without its own reference, or a row changed since the page was made, shows here),
// and says what each option in it does.
TEST(InstalledHelp, ManualPageHoldsEveryCommandsHelpAndOption) {
  const std::string page = ReadFile(KORVANE_MAN_PAGE);
  const std::size_t from = page.find(".SH OPTIONS"), to = page.find(".SH ENVIRONMENT");
  ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
  const std::string options = page.substr(from, to - from);
  const std::regex option("--[a-z][-a-z]*");
  const std::vector<std::string> names = CommandNames();
  ASSERT_GT(names.size(), 5u);
  for (const std::string& name : names) {
    ProcessResult help = RunKorvane("", "help " + name);
    ASSERT_EQ(help.exitCode, ExitOk) << name << ": " << help.output;
    std::istringstream lines(help.output);
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("Usage:")) {
        EXPECT_TRUE(Contains(page, AsRoff(line))) << name << ": \"" << line << '"';
      }
      for (std::sregex_iterator it(line.begin(), line.end(), option), end; it != end; ++it) {
        const std::string described = AsRoff(it->str());
        EXPECT_TRUE(Contains(options, described + " ") || Contains(options, described + "\n"))
            << name << ": " << it->str() << " is not described under OPTIONS";
      }
    }
  }
}

// The bash completion over a store of its own: commands, a group's commands and a command's
// options come from the help; aliases and project names from the store.
TEST(InstalledHelp, BashCompletionOffersCommandsOptionsAliasesAndProjects) {
  TempFolder folder;
  const std::string environment = "env KORVANE_HOME='" + folder.File("home") + "'";
  std::string shop = CreateShop(folder);
  ASSERT_EQ(RunKorvane(environment, "database add 'shop db' --database '" + shop + "'").exitCode, ExitOk);
  ASSERT_EQ(RunKorvane(environment, "project import '" + std::string(KORVANE_SOURCE_DIR) +
                                        "/examples/shop/shop-project.xml' --database 'shop db'")
                .exitCode,
            ExitOk);

  // words: what is typed, the last one being completed; the program is the built one.
  auto complete = [&](const std::string& words) {
    const std::string line = std::string(KORVANE_EXE) + " " + words;
    const std::string script = "source /usr/share/bash-completion/bash_completion\n"
                               "source '" KORVANE_SOURCE_DIR "/packaging/korvane.bash-completion'\n"
                               "COMP_LINE=\"$1\"; COMP_POINT=${#COMP_LINE}\n"
                               "read -ra COMP_WORDS <<<\"$COMP_LINE\"\n"
                               "[[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')\n"
                               "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                               "_korvane; printf '%s\\n' \"${COMPREPLY[@]}\"\n";
    WriteFile(folder.File("complete.sh"), script);
    return RunProcess(environment + " bash '" + folder.File("complete.sh") + "' '" + line + "'").output;
  };
  struct Case {
    const char* words;
    std::vector<const char*> offered;
  } cases[] = {
      {"da", {"database"}},
      {"project ", {"list", "import", "export", "copy", "remove", "run"}},
      {"help con", {"config"}},
      {"run shop.xml --t", {"--target"}},
      {"project run shop-project --a", {"--all-databases"}},
      {"run shop.xml --target c", {"csv"}},
      {"run shop.xml --database sh", {"shop db"}},
      {"database test ", {"shop db"}},
      {"project export ", {"shop-project"}},
      {"log list sh", {"shop-project"}},
  };
  for (const Case& c : cases) {
    std::string offered = complete(c.words);
    for (const char* word : c.offered)
      EXPECT_TRUE(Contains(offered, std::string(word) + "\n")) << c.words << " -> " << offered;
  }
}

}  // namespace
}  // namespace kor::test
