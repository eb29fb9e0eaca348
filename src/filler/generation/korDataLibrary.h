#pragma once
// The data library: lists of realistic words (names, cities, streets, countries, company
// names, US states, titles, codes and other words, paragraphs) by numeric library ID. Each
// elementary list is a password-protected archive "datalib<ID>.dlb" in the data folder;
// some IDs are unions of other lists, and older IDs are mapped onto current ones.
//
// Lists 50cc (cc a country's phone code, 01 for the United States; 5099 all eight) hold
// place records, one a line, their fields separated by tabs: city, region, region code,
// postcode, country, ISO 3166 alpha-2 and alpha-3 codes, phone prefix. A record keeps its
// fields together, so these lists are not in the catalogue of words.

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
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
  ~TDataLibrary();
  TDataLibrary(const TDataLibrary&) = delete;
  TDataLibrary& operator=(const TDataLibrary&) = delete;

  const std::string& PasswordPrefix() const { return passwordPrefix_; }
  void SetPasswordPrefix(std::string prefix);

  // The list for the ID, loaded on first request and owned by the library. A load that
  // failed leaves the list empty; later requests return it empty without retrying.
  const TDataLibraryList& GetList(int ID);
  // Loads the lists that `lists` names on a thread of its own, while the caller goes on
  // (opening databases, say); the next request waits for it. What fails there, or what the
  // function raises, is left to fail where a list is asked for.
  void Preload(std::function<std::vector<int>()> lists);

  int Count() const;
  TDataLibraryInfo GetInfo(int index) const;
  // The last catalogue entry with the ID.
  std::optional<TDataLibraryInfo> FindByID(int ID) const;
  // The last catalogue entry whose name equals the text, ignoring case.
  std::optional<TDataLibraryInfo> FindByName(std::string_view name) const;

  // Waits for the lists Preload is loading, if any.
  void FinishPreload();

private:
  const TDataLibraryList& FindOrLoad(int ID);
  void LoadList(int ID, TDataLibraryList& list);
  void LoadArchive(int ID, TDataLibraryList& list) const;
  // Reads these archives side by side, as unlocking each one takes a while; one that fails
  // is left to be read, and to fail, where it is asked for.
  void LoadArchivesAtOnce(const std::vector<int>& IDs);

  std::string dataFolder_;
  std::string passwordPrefix_{DefaultDataLibraryPasswordPrefix};
  std::unordered_map<int, std::unique_ptr<TDataLibraryList>> lists_;
  std::mutex preloadLock_;
  std::thread preload_;
  bool loadingAhead_ = false;  // set by the preload's thread while it runs alone
};

// The process-wide library on the installed data folder, created on first call.
TDataLibrary& DataLibrary();

}  // namespace kor
