/*
 * Entry point of the command-line front end. It maps the arguments to a row of the command table,
 * to help text, or to the unattended switches. The table's usage texts double as help: a group
 * row's text names its own --help, which IsGroup detects to forward help requests. Every command
 * runs with the arguments after its name, and any exception it raises becomes a message on the
 * error stream and an exit code.
 */
#include "commandline/korCommandLine.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <ostream>
#include <string_view>

#include "app/korCommandLineSwitches.h"
#include "app/korProgramStart.h"
#include "commandline/korCommandLineArgs.h"
#include "commandline/korDatabaseOptions.h"
#include "commandline/korInitCommand.h"
#include "commandline/korPreviewCommand.h"
#include "commandline/korRunCommand.h"
#include "commandline/korSchemaCommand.h"
#include "commandline/korStoreCommands.h"
#include "foundation/korException.h"
#include "foundation/korText.h"
#include "foundation/korVersion.h"

namespace kor {

void PrintColumns(const std::vector<std::string>& headers, const std::vector<std::vector<std::string>>& rows,
                  std::ostream& out) {
  // Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "Zürich" is 7 bytes but
  // width 6.
  auto width = [](std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
  };
  std::vector<std::size_t> widths;
  for (const std::string& header : headers) widths.push_back(width(header));
  // The last column is neither measured nor padded, so lines carry no trailing filler. Widths are
  // sized by the headers, so a row must not have more cells than there are headers.
  for (const auto& row : rows)
    for (std::size_t c = 0; c + 1 < row.size(); ++c) widths[c] = std::max(widths[c], width(row[c]));
  auto line = [&](const std::vector<std::string>& row) {
    std::string text;
    for (std::size_t c = 0; c < row.size(); ++c)
      text += (c > 0 ? " | " : "") + row[c] + (c + 1 < row.size() ? std::string(widths[c] - width(row[c]), ' ') : "");
    // TrimRight removes the padding a line keeps when its last cell is empty.
    out << TrimRight(text) << '\n';
  };
  line(headers);
  std::string rule;
  // For widths 2 and 4 the rule is "---+-----", matching " | " between cells.
  for (std::size_t c = 0; c < widths.size(); ++c) rule += (c > 0 ? "-+-" : "") + std::string(widths[c], '-');
  out << rule << '\n';
  for (const auto& row : rows) line(row);
}

namespace {

using TCommandArgs = std::vector<std::string>;

struct TCommand {
  const char* Name;
  // The same text is the command's row in the usage list and its "help NAME" answer.
  const char* Usage;  // shown by --help
  std::function<int(const TCommandArgs& args, std::ostream& out, std::ostream& err)> Run;
};

int PrintVersion(const TCommandArgs&, std::ostream& out, std::ostream&) {
  out << ProductName << ' ' << ProgramVersion() << '\n';
  return ExitOk;
}

const std::vector<TCommand>& Commands();

int PrintUsage(const TCommandArgs&, std::ostream& out, std::ostream&) {
  out << "Usage: korvane COMMAND [OPTIONS]\n"
         "       korvane -r IDS | -x IDS -p FOLDER [-s]   run or export stored projects by their numbers\n"
         "\n"
         "Korvane generates realistic test data for Firebird and InterBase databases.\n"
         "\n"
         "Commands:\n";
  for (const TCommand& command : Commands()) out << "  " << command.Usage << '\n';
  return ExitOk;
}

// A group's row in the table points to its own --help; "help GROUP" and the manual show that.
bool IsGroup(const TCommand& command) {
  // "database" is a group because its usage contains "(korvane database --help)"; "run" is not.
  return std::string_view(command.Usage).find(std::string("(korvane ") + command.Name + " --help)") !=
         std::string_view::npos;
}

// "korvane help NAME" and "korvane NAME --help": the command's row, or the group's own list.
int PrintCommandHelp(const TCommand& command, std::ostream& out, std::ostream& err) {
  // A group answers help through its own handler, which prints its subcommand list.
  if (IsGroup(command)) return command.Run({"--help"}, out, err);
  out << "Usage: korvane " << command.Usage << '\n';
  return ExitOk;
}

// Every command of the program; a command's handler gets the arguments after its name.
const std::vector<TCommand>& Commands() {
  // Built once on first use and shared by usage, help and dispatch.
  static const std::vector<TCommand> commands = {
      {"--help", "--help       show this text", PrintUsage},
      {"--version", "--version    show the program version", PrintVersion},
      {"schema", "schema DB    show the tables, procedures and generators read from a database", RunSchemaCommand},
      {"init",
       "init DB --out PROJECT-FILE [--rows N] [--locale LOCALE]\n"
       "             [--like SOURCE [--scale F] [--copy-values none|categories] [--sample N]]\n"
       "             write a project with suggested settings for every table, and why;\n"
       "             LOCALE (en_US, de_DE, fr_FR, es_ES, nl_NL, it_IT, pt_BR, pl_PL or mixed)\n"
       "             chooses the country of names, streets and places; --like learns rows,\n"
       "             NULLs, spreads, few-valued columns and children per parent from SOURCE",
       RunInitCommand},
      {"compare",
       "compare DB1 DB2 [--tables T,...] [--max-distance D] [--sample N]\n"
       "             how far the second database's data lies from the shape of the first's:\n"
       "             per column NULLs, distinct values, spread or values, per reference\n"
       "             children per parent; exit code 1 when a distance is above D",
       RunCompareCommand},
      {"run",
       "run PROJECT-FILE --database DB [--target db|sql|csv|xml|yaml] [--out PATH]\n"
       "             [--extra-database DB]... [--seed N] [--now \"YYYY-MM-DD hh:mm:ss\"] [--quiet | --verbose]\n"
       "             [--save-log]   DB is a connection string or a registered alias\n"
       "             fill the database (or write files) as the project says",
       RunRunCommand},
      {"preview",
       "preview PROJECT-FILE --database DB --rows N\n"
       "             show the first N rows each item would get, writing nothing",
       RunPreviewCommand},
      {"database", "database add|list|test|edit|remove ...   the registered databases (korvane database --help)",
       RunDatabaseCommand},
      {"project", "project list|import|export|copy|remove|run ...   the stored projects (korvane project --help)",
       RunProjectCommand},
      {"log", "log list|show|remove ...   the stored run logs (korvane log --help)", RunLogCommand},
      {"preset", "preset list|show ...   the stored templates (korvane preset --help)", RunPresetCommand},
      {"config", "config backup|restore|export|import FILE   the configuration database (korvane config --help)",
       RunConfigCommand},
  };
  return commands;
}

// The unattended switches write their lines to standard output; there is no window to close
// or to keep open, so -s and the pause after the last line change nothing here.
class TStandardOutputHost : public ICommandLineHost {
public:
  TStandardOutputHost(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
  // Each line is flushed so progress shows while a run is still going.
  void AddLine(const std::string& text) override { out_ << text << '\n' << std::flush; }
  void Pause(int) override {}
  void Terminate() override {}
  void ShowError(const std::string& message) override { err_ << "korvane: " << message << '\n'; }

private:
  std::ostream& out_;
  std::ostream& err_;
};

int RunSwitches(const TCommandArgs& args, std::ostream& out, std::ostream& err) {
  // The settings are loaded before HandleCommandLineSwitches opens the config store.
  StartProgram();
  InstallPasswordSource();
  TStandardOutputHost host(out, err);
  return HandleCommandLineSwitches(args, host) ? ExitOk : ExitErrors;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // No arguments at all prints the usage but exits with ExitUsage, since no command was given.
  if (args.empty()) {
    PrintUsage(args, out, err);
    return ExitUsage;
  }
  // Help for a command takes exactly two arguments: "help run", "run --help" or "run -h" all print
  // run's row. For "foo --help" no command matches, and it falls through to the unknown-command
  // error.
  const bool helpFor = args.size() == 2 && (args[0] == "help" || args[1] == "--help" || args[1] == "-h");
  std::string name = args[0] == "-h" || args[0] == "help" ? "--help" : args[0];
  if (helpFor) {
    const std::string& wanted = args[0] == "help" ? args[1] : args[0];
    for (const TCommand& command : Commands())
      if (wanted == command.Name) return PrintCommandHelp(command, out, err);
    if (args[0] == "help") {
      err << "korvane: no help on \"" << wanted << "\": not a command (see korvane --help)\n";
      return ExitUsage;
    }
  }
  // Switches win only when the first argument is not a command name, so "run proj.xml -r" stays
  // the run command.
  const bool switches = HasCommandLineSwitches(args) && std::none_of(Commands().begin(), Commands().end(),
                                                                     [&](const TCommand& c) { return name == c.Name; });
  if (switches) {
    try {
      return RunSwitches(args, out, err);
    } catch (const std::exception& e) {
      err << "korvane: " << e.what() << '\n';
      return ExitErrors;
    }
  }
  for (const TCommand& command : Commands()) {
    if (name != command.Name) continue;
    try {
      return command.Run(TCommandArgs(args.begin() + 1, args.end()), out, err);
    } catch (const EUsageError& e) {
      err << "korvane: " << e.Message() << " (see korvane --help)\n";
      return ExitUsage;
    } catch (const Exception& e) {
      err << "korvane: " << e.Message() << '\n';
      return ExitErrors;
    } catch (const std::exception& e) {
      // The standard library's failures (memory, file system) end the command the same way.
      err << "korvane: " << e.what() << '\n';
      return ExitErrors;
    }
  }
  err << "korvane: unknown command or option \"" << args[0] << "\" (see korvane --help)\n";
  return ExitUsage;
}

}  // namespace kor
