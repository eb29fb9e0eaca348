// The configuration database shared with other processes, and a save killed half-way.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "config/dUser.h"
#include "config/korFillProjectInfo.h"
#include "interbase/uIBEngineLock.h"
#include "korConfigTestSupport.h"

namespace kor {
namespace {

// One stored project for the workers to use.
std::string StoreProject(test::TConfigTestDatabase& config) {
  TkorFillProjectManager projects(config.DB());
  auto header = projects.NewHeader();
  header->Alias = "Shared";
  header->DocumentText = std::string(4 << 20, 'A');
  config.DB().SaveObject(*header);
  return header->GID;
}

pid_t Start(const std::vector<std::string>& arguments, int* output = nullptr) {
  PrepareEngineLockFolder();  // the workers share this process's engine lock folder
  int pipeEnds[2];
  if (output && pipe(pipeEnds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    if (output) {
      dup2(pipeEnds[1], STDOUT_FILENO);
      close(pipeEnds[0]);
    }
    std::vector<char*> argv;
    std::string exe = KOR_CONFIG_WORKER;
    argv.push_back(exe.data());
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  if (output) {
    close(pipeEnds[1]);
    *output = pipeEnds[0];
  }
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST(ConfigProcesses, TwoProgramsStoreTheirLogsAtTheSameTime) {
  test::TConfigTestDatabase config;
  std::string project = StoreProject(config);
  pid_t first = Start({config.Name(), "logs", project, "15"});
  pid_t second = Start({config.Name(), "logs", project, "15"});
  // This process reads while the others write.
  for (int i = 0; i < 10; ++i) config.Count("select count(*) from LOG");
  EXPECT_EQ(Wait(first), 0);
  EXPECT_EQ(Wait(second), 0);
  EXPECT_EQ(config.Count("select count(*) from LOG"), 30);
  EXPECT_EQ(config.Count("select count(distinct cast(MSG_RELATION as varchar(20))) from LOG_ITEM"), 2);
}

TEST(ConfigProcesses, AProgramThatNeverLetsGoIsReportedAfterTheTimeout) {
  test::TConfigTestDatabase config;
  TdmUser::TSession holding(config.DB());
  pid_t other = Start({config.Name(), "logs", "{00000000-0000-4000-8000-000000000001}", "1", "500"});
  // The worker waits for BusyTimeout and then names the file it could not have.
  EXPECT_EQ(Wait(other), 1);
}

TEST(ConfigProcesses, ASaveKilledHalfWayLeavesTheOldOrTheNewProject) {
  test::TConfigTestDatabase config;
  std::string project = StoreProject(config);
  for (int round = 0; round < 3; ++round) {
    int output = -1;
    pid_t worker = Start({config.Name(), "churn", project}, &output);
    // Killed somewhere inside a later save, after some saves have been committed.
    FILE* lines = fdopen(output, "r");
    char line[64];
    for (int saved = 0; saved < round + 1 && fgets(line, sizeof line, lines);) saved += line[0] == 's';
    std::this_thread::sleep_for(std::chrono::milliseconds(20 * round));
    kill(worker, SIGKILL);
    Wait(worker);
    fclose(lines);
    config.Open();
    std::string document = config.Scalar("select FP_DATA from FILLPROJECTS");
    ASSERT_EQ(document.size(), std::size_t{4} << 20);
    EXPECT_TRUE(document.find_first_not_of(document[0]) == std::string::npos && (document[0] == 'A' || document[0] == 'B'));
    EXPECT_EQ(config.Count("select count(*) from FILLPROJECTS"), 1);
  }
}

}  // namespace
}  // namespace kor
