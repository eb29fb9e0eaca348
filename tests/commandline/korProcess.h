#pragma once
// The built korvane program run as a user runs it.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "interbase/uIBEngineLock.h"
#include "korTestSupport.h"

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

// The built program started as a terminal starts a job: in a session and process group of its
// own, so that signals can go to the group as Ctrl-C sends them. Its output goes to the file.
// A job still running when the object goes is killed.
class TKorvaneJob {
public:
  TKorvaneJob(const std::string& environment, const std::string& arguments, const std::string& outputFile)
      : outputFile_(outputFile) {
    // Everything is made before fork: the test program's threads may hold locks.
    const std::string command = "exec " + environment + " " + std::string(KORVANE_EXE) + " " + arguments;
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      int in = open("/dev/null", O_RDONLY);
      int out = open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(in, 0);
      dup2(out, 1);
      dup2(out, 2);
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~TKorvaneJob() {
    if (!exitCode_ && pid_ > 0) {
      kill(-pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  TKorvaneJob(const TKorvaneJob&) = delete;
  TKorvaneJob& operator=(const TKorvaneJob&) = delete;

  // To the whole process group, as a terminal sends Ctrl-C.
  void SignalGroup(int signal) const { kill(-pid_, signal); }
  // The exit code once the program has ended (128 + the signal's number when a signal ended
  // it), or nothing when it still runs after the limit.
  std::optional<int> WaitForExit(std::chrono::seconds limit) {
    WaitUntil([&] { return Ended(); }, limit);
    return exitCode_;
  }
  // Until the output holds the text: false when the program ended or the limit passed first.
  bool WaitForOutput(const std::string& text, std::chrono::seconds limit) {
    WaitUntil([&] { return Output().find(text) != std::string::npos || Ended(); }, limit);
    return Output().find(text) != std::string::npos;
  }
  std::string Output() const {
    std::ifstream in(outputFile_);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Polls the condition every 50 ms until it holds (true) or the limit has passed (false).
  static bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
  }

private:
  bool Ended() {
    int status = 0;
    if (exitCode_) return true;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    exitCode_ = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    return true;
  }

  std::string outputFile_;
  pid_t pid_ = -1;
  std::optional<int> exitCode_;
};

// A fresh database (embedded engine) in the folder, made by the statements.
inline std::string CreateDatabase(const TempFolder& folder, const std::string& name, const std::string& statements,
                                  const std::string& characterSet = "UTF8") {
  std::string database = folder.File(name);
  std::string script = folder.File(name + ".sql");
  WriteFile(script, "create database '" + database + "' default character set " + characterSet + ";\n" + statements);
  ProcessResult created = RunProcess("isql-fb -q -user SYSDBA -i '" + script + "'");
  EXPECT_EQ(created.exitCode, 0) << created.output;
  return database;
}

#ifdef KORVANE_SOURCE_DIR
// A fresh example shop database in the folder.
inline std::string CreateShop(const TempFolder& folder, const std::string& name = "shop.fdb") {
  return CreateDatabase(folder, name, ReadFile(std::string(KORVANE_SOURCE_DIR) + "/examples/shop/shop.sql"));
}
#endif

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace kor::test
