#pragma once
// The readers that take a file name get the fuzz input through one file per process, removed
// when the process ends.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace kor {

inline const std::string& WriteFuzzFile(const std::uint8_t* data, std::size_t size, const char* suffix) {
  struct TFile {
    std::string Name;
    ~TFile() {
      std::error_code ec;
      std::filesystem::remove(Name, ec);
    }
  };
  static const TFile file{(std::filesystem::temp_directory_path() /
                           ("korvane-fuzz-" + std::to_string(getpid()) + suffix))
                              .string()};
  std::ofstream out(file.Name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file.Name;
}

}  // namespace kor
