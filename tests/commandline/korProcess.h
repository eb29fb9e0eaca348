#pragma once
// The built korvane program run as a user runs it.

#include <array>
#include <cstdio>
#include <string>

#include "interbase/uIBEngineLock.h"

namespace kor::test {

struct ProcessResult {
  int exitCode;
  std::string output;  // standard output and error together
};

// A shell command line, its output collected. Firebird's own tools started this way use the
// engine lock folder the program uses.
inline ProcessResult RunProcess(const std::string& command) {
  PrepareEngineLockFolder();
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer;
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  int status = pclose(pipe);
  return {WEXITSTATUS(status), output};
}

// environment: put in front of the program, e.g. "env -u ISC_USER".
inline ProcessResult RunKorvane(const std::string& environment, const std::string& arguments) {
  return RunProcess(environment + " " + std::string(KORVANE_EXE) + " " + arguments);
}

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace kor::test
