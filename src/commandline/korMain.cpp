#include <iostream>

#include "commandline/korCommandLine.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return kor::RunCommandLine(args, std::cout, std::cerr);
}
