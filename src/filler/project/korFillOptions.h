#pragma once
// Name=value option lists: the project's option store and the copy each data writer reads.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kor {

// Keys of the project options.
inline constexpr std::string_view CSV_COLUMN_DELIM = "CSV_COLUMN_DELIM";
inline constexpr std::string_view CSV_TEXT_DELIM = "CSV_TEXT_DELIM";
inline constexpr std::string_view CSV_NULL_AS = "CSV_NULL_AS";
inline constexpr std::string_view CSV_USE_WINDOWS_DATE = "CSV_USE_WINDOWS_DATE";
inline constexpr std::string_view CSV_INCLUDE_HEADER = "CSV_INCLUDE_HEADER";
inline constexpr std::string_view DB_EMPTY_TABLES_REVERSE_ORDER = "DB_EMPTY_TABLES_REVERSE_ORDER";
inline constexpr std::string_view FILE_FILENAME = "FILE_FILENAME";
inline constexpr std::string_view FILE_FOLDER = "FILE_FOLDER";
inline constexpr std::string_view FILE_OVERWRITE = "FILE_OVERWRITE";
inline constexpr std::string_view SCRIPT_INSERT_COMMIT = "SCRIPT_INSERT_COMMIT";
inline constexpr std::string_view SCRIPT_STATEMENT_DELIMITER = "SCRIPT_STATEMENT_DELIMITER";
inline constexpr std::string_view EXTERNAL_FOLDER = "EXTERNAL_FOLDER";
// Random texts from library lists draw only entries that fit their column (default off).
inline constexpr std::string_view TEXT_FIT_COLUMN = "TEXT_FIT_COLUMN";
// The locale whose names, streets and places suggestions give texts (empty: en_US).
inline constexpr std::string_view LOCALE = "LOCALE";

// "True" in any case or a non-zero integer reads true; everything else, absence included, false.
bool OptionTextIsTrue(std::string_view text);

// Names compare without regard to case; an empty value is the same as no entry, so writing
// one removes the entry. Entries keep the order in which they were first written.
class TkorOptionList {
public:
  virtual ~TkorOptionList() = default;

  bool HasOption(std::string_view key) const;
  std::string GetText(std::string_view key) const;
  bool GetBoolean(std::string_view key) const { return OptionTextIsTrue(GetText(key)); }
  // Both write only when the stored text differs, and then report the change.
  void SetText(std::string_view key, std::string_view value);
  void SetBoolean(std::string_view key, bool value) { SetText(key, value ? "True" : "False"); }

  int Count() const { return static_cast<int>(entries_.size()); }
  const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }
  void Assign(const TkorOptionList& source);
  void Clear();

  std::function<void()> OnChange;

protected:
  // Runs before OnChange on every change of the list.
  virtual void Changing() {}

private:
  void Changed();
  std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace kor
