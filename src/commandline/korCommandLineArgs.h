#pragma once
// The arguments of one command: positional values and --options, each option known in
// advance as a flag, a value or a repeatable value.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/korException.h"

namespace kor {

// Wrong usage: the message names what is wrong; the program ends with exit code 2.
KOR_DECLARE_EXCEPTION(EUsageError, Exception);

enum TOptionKind { okFlag, okValue, okRepeated };

struct TOptionSpec {
  const char* Name;  // without the leading "--"
  TOptionKind Kind;
};

class TCommandLineArgs {
public:
  // Raises EUsageError for an unknown option, a missing value or a wrong number of positionals.
  // positionalsText says what the command takes, for the message: "one database".
  TCommandLineArgs(const std::vector<std::string>& args, const std::vector<TOptionSpec>& options,
                   std::size_t positionals, std::string_view command, std::string_view positionalsText);

  const std::string& Positional(std::size_t index) const { return positionals_.at(index); }
  bool Has(std::string_view name) const { return values_.count(std::string(name)) > 0; }
  // The option's value, or the fallback when it was not given.
  std::string Value(std::string_view name, std::string_view fallback = "") const;
  const std::vector<std::string>& Values(std::string_view name) const;

private:
  std::vector<std::string> positionals_;
  std::map<std::string, std::vector<std::string>> values_;
};

}  // namespace kor

#include <functional>
#include <iosfwd>

namespace kor {

// One command of a group ("database add"): the handler gets the arguments after its name.
struct TSubcommand {
  const char* Name;
  const char* Usage;  // shown by the group's --help
  std::function<int(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)> Run;
};

// Runs the group's command the first argument names; --help (or nothing) lists the group's
// commands.
int RunSubcommand(const std::vector<std::string>& args, const std::vector<TSubcommand>& commands,
                  std::string_view group, std::ostream& out, std::ostream& err);

}  // namespace kor
