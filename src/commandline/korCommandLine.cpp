#include "commandline/korCommandLine.h"

#include <exception>
#include <functional>
#include <ostream>

#include "commandline/korSchemaCommand.h"
#include "commandline/korCommandLineArgs.h"
#include "commandline/korInitCommand.h"
#include "commandline/korRunCommand.h"
#include "commandline/korPreviewCommand.h"
#include "foundation/korException.h"
#include "foundation/korVersion.h"

namespace kor {
namespace {

using TCommandArgs = std::vector<std::string>;

struct TCommand {
  const char* Name;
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
         "\n"
         "Korvane generates realistic test data for Firebird and InterBase databases.\n"
         "\n"
         "Commands:\n";
  for (const TCommand& command : Commands()) out << "  " << command.Usage << '\n';
  return ExitOk;
}

// Every command of the program; a command's handler gets the arguments after its name.
const std::vector<TCommand>& Commands() {
  static const std::vector<TCommand> commands = {
      {"--help", "--help       show this text", PrintUsage},
      {"--version", "--version    show the program version", PrintVersion},
      {"schema", "schema DB    show the tables, procedures and generators read from a database", RunSchemaCommand},
      {"init",
       "init DB --out PROJECT-FILE [--rows N]\n"
       "             write a project with suggested settings for every table, and why",
       RunInitCommand},
      {"run",
       "run PROJECT-FILE --database DB [--target db|sql|csv|xml|yaml] [--out PATH]\n"
       "             [--extra-database DB]... [--seed N] [--now \"YYYY-MM-DD hh:mm:ss\"] [--quiet | --verbose]\n"
       "             fill the database (or write files) as the project says",
       RunRunCommand},
      {"preview",
       "preview PROJECT-FILE --database DB --rows N\n"
       "             show the first N rows each item would get, writing nothing",
       RunPreviewCommand},
  };
  return commands;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    PrintUsage(args, out, err);
    return ExitUsage;
  }
  std::string name = args[0] == "-h" || args[0] == "help" ? "--help" : args[0];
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
