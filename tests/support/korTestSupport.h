#pragma once
// Shared by every test program: temp folders, and a private KORVANE_HOME so that no
// test touches the real home folders.

#include <filesystem>
#include <string>

namespace kor::test {

// A fresh folder that is removed with everything in it when the object goes.
class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Path of a name inside the folder, as text.
  std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
  std::filesystem::path path_;
};

// Writes bytes to a file as they are.
void WriteFile(const std::string& fileName, const std::string& bytes);
std::string ReadFile(const std::string& fileName);

}  // namespace kor::test
