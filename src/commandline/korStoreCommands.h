#pragma once
// The commands over the configuration store: registered databases, stored projects, their run
// logs, the templates, and the store's backup, restore, export and import.

#include <iosfwd>
#include <string>
#include <vector>

namespace kor {

int RunDatabaseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunProjectCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunLogCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunPresetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunConfigCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor
