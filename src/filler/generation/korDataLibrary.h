#pragma once
// The data library: lists of realistic words (names, cities, streets, countries, company
// names, US states, paragraphs) by numeric library ID. Each elementary list is a
// password-protected archive "datalib<ID>.dlb" in the data folder; some IDs are unions of
// other lists, and older IDs are mapped onto current ones.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/korException.h"

namespace kor {

KOR_DECLARE_EXCEPTION(EDataLibraryError, Exception);

// Nine characters; an archive's password is the prefix followed by the list ID in decimal.
inline constexpr std::string_view DefaultDataLibraryPasswordPrefix = "Kv3dL!b9q";

// Category texts, indexed by TDataLibraryInfo::Category.
inline constexpr std::array<std::string_view, 5> DataLibraryCategories = {
    "Miscellaneous", "City Names", "Street Names", "First Names", "Family Names"};

// The list of paragraph texts for large text values; not in the catalogue.
inline constexpr int DataLibraryParagraphsID = 99;

struct TDataLibraryInfo {
  std::string Name;
  int ID = 0;
  int Category = 0;
};

using TDataLibraryList = std::vector<std::string>;

class TDataLibrary {
public:
  static constexpr int MaxID = 99999;

  // dataFolder ends with "/"; the process-wide library uses the installed data folder.
  explicit TDataLibrary(std::string dataFolder);
  TDataLibrary(const TDataLibrary&) = delete;
  TDataLibrary& operator=(const TDataLibrary&) = delete;

  const std::string& PasswordPrefix() const { return passwordPrefix_; }
  void SetPasswordPrefix(std::string prefix) { passwordPrefix_ = std::move(prefix); }

  // The list for the ID, loaded on first request and owned by the library. A load that
  // failed leaves the list empty; later requests return it empty without retrying.
  const TDataLibraryList& GetList(int ID);

  int Count() const;
  TDataLibraryInfo GetInfo(int index) const;
  // The last catalogue entry with the ID.
  std::optional<TDataLibraryInfo> FindByID(int ID) const;
  // The last catalogue entry whose name equals the text, ignoring case.
  std::optional<TDataLibraryInfo> FindByName(std::string_view name) const;

private:
  void LoadList(int ID, TDataLibraryList& list);
  void LoadArchive(int ID, TDataLibraryList& list) const;
  // Reads these archives side by side, as unlocking each one takes a while; one that fails
  // is left to be read, and to fail, where it is asked for.
  void LoadArchivesAtOnce(const std::vector<int>& IDs);

  std::string dataFolder_;
  std::string passwordPrefix_{DefaultDataLibraryPasswordPrefix};
  std::unordered_map<int, std::unique_ptr<TDataLibraryList>> lists_;
};

// The process-wide library on the installed data folder, created on first call.
TDataLibrary& DataLibrary();

}  // namespace kor
