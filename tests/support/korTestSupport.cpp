/*
 * Gives each test program a private KORVANE_HOME and temporary folders. The static PrivateHome
 * creates a unique folder under KORVANE_TEST_TMP, or under the system temp directory when that
 * variable is unset or empty, and points KORVANE_HOME at it. Its destructor removes that folder
 * when the program's statics are torn down. TempFolder uses the same folder maker, and WriteFile
 * and ReadFile move whole files as raw bytes.
 */
#include "korTestSupport.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kor::test {
namespace {

std::filesystem::path TempRoot() {
  const char* base = std::getenv("KORVANE_TEST_TMP");
  std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(root);
  return root;
}

std::filesystem::path MakeUniqueFolder(const std::string& prefix) {
  // mkdtemp replaces the six X's in place, so after the call pattern holds the path of the folder
  // it created.
  std::string pattern = (TempRoot() / (prefix + "XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temp folder under " + TempRoot().string());
  return pattern;
}

// Every test program runs with its own KORVANE_HOME, removed at exit.
struct PrivateHome {
  PrivateHome() : path(MakeUniqueFolder("korvane-home-")) { setenv("KORVANE_HOME", path.c_str(), 1); }
  ~PrivateHome() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};
PrivateHome privateHome;

}  // namespace

TempFolder::TempFolder() : path_(MakeUniqueFolder("korvane-test-")) {}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::string& fileName, const std::string& bytes) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + fileName);
}

std::string ReadFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + fileName);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace kor::test
