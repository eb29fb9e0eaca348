/*
 * Parses an INI file into ordered sections of name/value pairs held in memory, answers every read
 * from that copy with case-insensitive lookups, and records in a dirty flag whether a write
 * changed anything. Reads and writes all go through Find, which returns the first section whose
 * name matches. Changes reach the disk only when UpdateFile is called, and only when the flag is
 * set. UpdateFile writes the whole structure to a temporary file and renames it over the target.
 */
#include "foundation/lxIniFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {

// A file that cannot be opened leaves the object empty and not dirty. Each line is trimmed as a
// whole, and only the key is trimmed again after splitting at the first "=": "a = b" gives key "a"
// and value " b". Entry lines before any section header, and lines without "=", are dropped.
TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
  std::ifstream in(fileName_, std::ios::binary);
  if (!in) return;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    // The three-byte prefix is removed from the first line only, so it never becomes part of a
    // section or key name.
    if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    first = false;
    std::string text = Trim(line);
    if (text.empty() || text[0] == ';') continue;
    if (text.front() == '[' && text.back() == ']') {
      // A repeated header makes a second section of the same name, but Find only ever returns the
      // first one.
      sections_.push_back({text.substr(1, text.size() - 2), {}});
      continue;
    }
    std::size_t eq = text.find('=');
    if (eq == std::string::npos || sections_.empty()) continue;
    sections_.back().Entries.emplace_back(Trim(text.substr(0, eq)), text.substr(eq + 1));
  }
}

const TIniFile::Section* TIniFile::Find(std::string_view section) const {
  for (const Section& s : sections_)
    if (SameText(s.Name, section)) return &s;
  return nullptr;
}

bool TIniFile::SectionExists(std::string_view section) const { return Find(section) != nullptr; }

bool TIniFile::ValueExists(std::string_view section, std::string_view ident) const {
  if (const Section* s = Find(section))
    for (const auto& entry : s->Entries)
      if (SameText(entry.first, ident)) return true;
  return false;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident, std::string_view fallback) const {
  if (const Section* s = Find(section))
    for (const auto& entry : s->Entries)
      if (SameText(entry.first, ident)) return entry.second;
  return std::string(fallback);
}

std::int64_t TIniFile::ReadInteger(std::string_view section, std::string_view ident, std::int64_t fallback) const {
  return StrToInt64Def(ReadString(section, ident, ""), fallback);
}

// Any stored integer other than 0 reads as true; the fallback goes through ReadInteger as 1 or 0.
bool TIniFile::ReadBool(std::string_view section, std::string_view ident, bool fallback) const {
  return ReadInteger(section, ident, fallback ? 1 : 0) != 0;
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> names;
  if (const Section* s = Find(section))
    for (const auto& entry : s->Entries) names.push_back(entry.first);
  return names;
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  // A value is one line in the file: line breaks would split it.
  std::string clean = StringReplaceAll(StringReplaceAll(value, "\r", " "), "\n", " ");
  // Find is const so that readers can use it. The section it returns belongs to this non-const
  // object, so changing it here is allowed.
  Section* target = const_cast<Section*>(Find(section));
  if (!target) {
    sections_.push_back({std::string(section), {}});
    target = &sections_.back();
  }
  for (auto& entry : target->Entries) {
    if (SameText(entry.first, ident)) {
      // Writing the value already held leaves dirty_ alone, so a later UpdateFile writes nothing.
      if (entry.second != clean) {
        entry.second = clean;
        dirty_ = true;
      }
      return;
    }
  }
  // A new entry goes to the end of its section and keeps the spelling of ident as given.
  target->Entries.emplace_back(std::string(ident), clean);
  dirty_ = true;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view ident, std::int64_t value) {
  WriteString(section, ident, IntToStr(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

// Only the first section with that name is removed.
void TIniFile::EraseSection(std::string_view section) {
  for (auto it = sections_.begin(); it != sections_.end(); ++it) {
    if (SameText(it->Name, section)) {
      sections_.erase(it);
      dirty_ = true;
      return;
    }
  }
}

void TIniFile::UpdateFile() {
  if (!dirty_) return;
  std::ostringstream text;
  for (const Section& s : sections_) {
    text << '[' << s.Name << "]\n";
    for (const auto& entry : s.Entries) text << entry.first << '=' << entry.second << '\n';
    // Every section, the last included, is followed by one blank line.
    text << '\n';
  }
  std::filesystem::path target(fileName_);
  std::error_code ec;
  // An error while creating the folder is ignored here; it shows up as a failed write below.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  // Writing a sibling ".tmp" file and renaming it over the target means a failed write leaves the
  // old file untouched.
  std::string temp = fileName_ + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.flush();
    // The stream check after flush catches a failed open as well as a failed write.
    if (!out) throw EIniFileError(Format("Cannot write the settings file \"%s\": %s", fileName_, std::strerror(errno)));
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    // The temporary file is removed on failure, and its own error is ignored.
    std::filesystem::remove(temp, ec);
    throw EIniFileError(Format("Cannot write the settings file \"%s\".", fileName_));
  }
  // The flag is cleared only after the rename succeeds, so a failed update can be retried with the
  // same changes.
  dirty_ = false;
}

}  // namespace kor
