// Makes the shipped empty configuration database (user_empty.dat) from its schema script:
//   korMakeConfigTemplate <user_empty.sql> <user_empty.dat>

#include <filesystem>
#include <iostream>

#include "config/korConfigDBSchema.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: korMakeConfigTemplate <schema script> <database file>\n";
    return 2;
  }
  try {
    std::filesystem::path target(argv[2]);
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::remove(target);
    kor::CreateConfigDatabase(target.string(), argv[1]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
