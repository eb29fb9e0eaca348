#include <iostream>

#include "commandline/korCommandLine.h"
#include "interbase/uZPL_InterBaseClient.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int exitCode = kor::RunCommandLine(args, std::cout, std::cerr);
  kor::ShutdownIBClientLibraries();
  return exitCode;
}
