#pragma once
// A UTF-8 INI file held in memory: sections and entries keep their order, names are found
// without regard to case, and UpdateFile replaces the file as a whole so that a failed
// write never leaves half a file behind.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/korException.h"

namespace kor {

KOR_DECLARE_EXCEPTION(EIniFileError, Exception);

class TIniFile {
public:
  // Reads the file when it exists; a missing file is an empty one.
  explicit TIniFile(std::string fileName);

  const std::string& FileName() const { return fileName_; }

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view ident) const;
  std::string ReadString(std::string_view section, std::string_view ident, std::string_view fallback) const;
  std::int64_t ReadInteger(std::string_view section, std::string_view ident, std::int64_t fallback) const;
  bool ReadBool(std::string_view section, std::string_view ident, bool fallback) const;
  std::vector<std::string> ReadSection(std::string_view section) const;  // the entry names

  void WriteString(std::string_view section, std::string_view ident, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view ident, std::int64_t value);
  void WriteBool(std::string_view section, std::string_view ident, bool value);
  void EraseSection(std::string_view section);

  // Writes the file (creating its folder) when anything was changed.
  void UpdateFile();

private:
  struct Section {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Entries;
  };
  const Section* Find(std::string_view section) const;

  std::string fileName_;
  std::vector<Section> sections_;
  bool dirty_ = false;
};

}  // namespace kor
