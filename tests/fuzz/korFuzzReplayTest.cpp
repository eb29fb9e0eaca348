// Replays the kept fuzz inputs (seeds and former crashers) and the real documents through the
// fuzz target's entry point: each must be read or refused cleanly, with the target's own checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/korText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace kor {
namespace {

// The files named, and those in the folders named, in order.
std::vector<std::filesystem::path> Inputs() {
  std::vector<std::filesystem::path> files;
  for (const std::string& place : SplitString(KOR_FUZZ_INPUTS, '|')) {
    if (place.empty()) continue;
    if (!std::filesystem::is_directory(place)) {
      files.emplace_back(place);
      continue;
    }
    std::vector<std::filesystem::path> inFolder;
    for (const auto& entry : std::filesystem::directory_iterator(place)) inFolder.push_back(entry.path());
    std::sort(inFolder.begin(), inFolder.end());
    files.insert(files.end(), inFolder.begin(), inFolder.end());
  }
  return files;
}

// The suite is named after the fuzz target.
TEST(KOR_FUZZ_SUITE, KeptInputsAreReadOrRefusedCleanly) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(nullptr, nullptr);
  const std::vector<std::filesystem::path> inputs = Inputs();
  ASSERT_FALSE(inputs.empty()) << KOR_FUZZ_INPUTS;
  for (const auto& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    ASSERT_TRUE(in) << input;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed check stops the program: its last line names the input.
    std::fprintf(stderr, "replaying %s\n", input.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
}

}  // namespace
}  // namespace kor
