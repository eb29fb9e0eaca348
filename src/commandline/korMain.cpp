#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "commandline/korCommandLine.h"
#include "app/korAppProjects.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int exitCode = kor::RunCommandLine(args, std::cout, std::cerr);
  kor::FinishProjectFileLists();
  // Every attachment is closed and every file written by now. The client library's unloading
  // at exit races with the embedded engine's own service threads (a failed restore crashed the
  // exit now and then), so the program ends without it.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  _exit(exitCode);
}
