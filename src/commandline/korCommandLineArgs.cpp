/*
 * Parses one command's argument list against a table of option specs into positionals and a
 * name-to-values map, and sends a group's first argument to the subcommand of that name. Each
 * usage error raises EUsageError from the constructor, so a handler never gets a half-parsed list.
 * The constructor must finish before Has, Value or Values are asked. RunSubcommand strips the
 * command's name and hands the rest to that command's handler.
 */
#include "commandline/korCommandLineArgs.h"

#include <ostream>

#include "foundation/korFormat.h"

namespace kor {

TCommandLineArgs::TCommandLineArgs(const std::vector<std::string>& args, const std::vector<TOptionSpec>& options,
                                   std::size_t positionals, std::string_view command,
                                   std::string_view positionalsText) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An argument shorter than three characters or not starting with "--" is positional: "-", "--"
    // and "-h" all land here, so a lone "--" does not end option parsing.
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      positionals_.push_back(arg);
      continue;
    }
    std::string name = arg.substr(2);
    std::string value;
    bool inlineValue = false;
    // "--out=a=b" splits at the first '=': name "out", value "a=b". "--out=" gives an empty inline
    // value that still counts as given.
    if (std::size_t eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.erase(eq);
      inlineValue = true;
    }
    const TOptionSpec* spec = nullptr;
    // Names are compared whole, so "--use" does not match "user".
    for (const TOptionSpec& option : options)
      if (name == option.Name) spec = &option;
    if (!spec) throw EUsageError(Format("%s: unknown option \"--%s\"", command, name));
    if (spec->Kind == okFlag) {
      if (inlineValue) throw EUsageError(Format("%s: option \"--%s\" takes no value", command, name));
    } else if (!inlineValue) {
      // "--out --quiet" forgot the value; taking the next option as it would write a file named "--quiet".
      if (i + 1 >= args.size() || args[i + 1].starts_with("--"))
        throw EUsageError(Format("%s: option \"--%s\" needs a value", command, name));
      // The value is consumed here, so the loop skips it. "--rows -5" takes "-5", since only a
      // leading "--" marks an option.
      value = args[++i];
    }
    // operator[] creates the slot, so a flag that is given is recorded with an empty string and
    // Has answers true for it.
    auto& slot = values_[name];
    // Only okValue refuses a repeat. A flag given twice gains a second empty entry, and okRepeated
    // gathers its values in order.
    if (spec->Kind == okValue && !slot.empty())
      throw EUsageError(Format("%s: option \"--%s\" is given twice", command, name));
    slot.push_back(value);
  }
  // The count is checked only after every argument is read, so an unknown option is reported
  // before a wrong number of positionals.
  if (positionals_.size() != positionals)
    throw EUsageError(Format("%s takes %s", command, positionalsText));
}

std::string TCommandLineArgs::Value(std::string_view name, std::string_view fallback) const {
  auto it = values_.find(std::string(name));
  // back() gives the last value given; an okValue option holds only one, and for okRepeated this
  // is the latest.
  return it == values_.end() ? std::string(fallback) : it->second.back();
}

const std::vector<std::string>& TCommandLineArgs::Values(std::string_view name) const {
  // A function-local static gives the not-found case a reference that outlives the call.
  static const std::vector<std::string> none;
  auto it = values_.find(std::string(name));
  return it == values_.end() ? none : it->second;
}

}  // namespace kor

namespace kor {

int RunSubcommand(const std::vector<std::string>& args, const std::vector<TSubcommand>& commands,
                  std::string_view group, std::ostream& out, std::ostream& err) {
  // With no arguments the usage goes to out and then EUsageError is raised, so the exit code is 2;
  // with --help or -h it is 0.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    out << "Usage:\n";
    for (const TSubcommand& command : commands) out << "  korvane " << group << ' ' << command.Usage << '\n';
    if (args.empty()) throw EUsageError(Format("%s needs a command: see korvane %s --help", group, group));
    return 0;
  }
  for (const TSubcommand& command : commands)
    if (args[0] == command.Name) return command.Run(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  throw EUsageError(Format("%s: unknown command \"%s\"", group, args[0]));
}

}  // namespace kor
