#include "commandline/korCommandLine.h"

#include <ostream>

#include "foundation/korVersion.h"

namespace kor {
namespace {

void PrintUsage(std::ostream& out) {
  out << "Usage: korvane [--help] [--version]\n"
         "\n"
         "Korvane generates realistic test data for Firebird and InterBase databases.\n"
         "\n"
         "Options:\n"
         "  --help       show this text\n"
         "  --version    show the program version\n";
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintUsage(out);
    return args.empty() ? ExitUsage : ExitOk;
  }
  if (args[0] == "--version") {
    out << ProductName << ' ' << ProgramVersion() << '\n';
    return ExitOk;
  }
  err << "korvane: unknown command or option \"" << args[0] << "\" (see korvane --help)\n";
  return ExitUsage;
}

}  // namespace kor
