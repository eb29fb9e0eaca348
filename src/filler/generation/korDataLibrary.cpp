/*
 * Serves numbered word lists (names, cities, streets and others), each read as the lines of one
 * encrypted zip archive in the data folder and cached for the life of the library. Older IDs are
 * remapped first. Union IDs are built by joining other lists, whose archives are loaded on several
 * threads before being joined. Preload may load lists on one background thread ahead of need.
 * Every method that touches the cache or the password joins that thread first (GetList,
 * SetPasswordPrefix, the destructor), so the cache is never used by two callers at once.
 */
#include "filler/generation/korDataLibrary.h"

#include <zip.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <system_error>
#include <thread>
#include <utility>

#include "foundation/korEncoding.h"
#include "foundation/korFolders.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {
namespace {

// Category groups the entries as their names show, for example 1 for city lists and 2 for street
// lists.
struct TCatalogueEntry {
  int Category;
  int ID;
  std::string_view Name;
};

// GetInfo indexes this array, and both finders search it from the end, so for a repeated name the
// last entry wins: FindByName("All Locales") gives 2099, not 4099 or 1099.
constexpr TCatalogueEntry Catalogue[] = {
    {4, 4000, "All Available Last Names"},
    {4, 4099, "All Locales"},
    {4, 4001, "American"},
    {4, 4032, "Belgian"},
    {4, 4055, "Brazilian"},
    {4, 4031, "Dutch"},
    {4, 4033, "French"},
    {4, 4049, "German"},
    {4, 4039, "Italian"},
    {4, 4048, "Polish"},
    {4, 4034, "Spanish"},
    {3, 30000, "Male"},
    {3, 30001, "Female"},
    {3, 3000, "Male & Female"},
    {3, 30990, "All Locales: Male"},
    {3, 30991, "All Locales: Female"},
    {3, 3099, "All Locales: Male & Female"},
    {3, 30010, "American: Male"},
    {3, 30011, "American: Female"},
    {3, 3001, "American: Male & Female"},
    {3, 30320, "Belgian: Male"},
    {3, 30321, "Belgian: Female"},
    {3, 3032, "Belgian: Male & Female"},
    {3, 30550, "Brazilian: Male"},
    {3, 30551, "Brazilian: Female"},
    {3, 3055, "Brazilian: Male & Female"},
    {3, 30310, "Dutch: Male"},
    {3, 30311, "Dutch: Female"},
    {3, 3031, "Dutch: Male & Female"},
    {3, 30330, "French: Male"},
    {3, 30331, "French: Female"},
    {3, 3033, "French: Male & Female"},
    {3, 30490, "German: Male"},
    {3, 30491, "German: Female"},
    {3, 3049, "German: Male & Female"},
    {3, 30390, "Italian: Male"},
    {3, 30391, "Italian: Female"},
    {3, 3039, "Italian: Male & Female"},
    {3, 30480, "Polish: Male"},
    {3, 30481, "Polish: Female"},
    {3, 3048, "Polish: Male & Female"},
    {3, 30340, "Spanish: Male"},
    {3, 30341, "Spanish: Female"},
    {3, 3034, "Spanish: Male & Female"},
    {1, 1000, "All Available Cities"},
    {1, 1099, "All Locales"},
    {1, 1061, "Australia"},
    {1, 1032, "Belgium"},
    {1, 1055, "Brazil"},
    {1, 1033, "France"},
    {1, 1049, "Germany"},
    {1, 1039, "Italy"},
    {1, 1048, "Poland"},
    {1, 1034, "Spain"},
    {1, 1031, "The Netherlands"},
    {1, 1044, "United Kingdom"},
    {1, 1001, "United States"},
    {2, 2000, "All Available Streets"},
    {2, 2099, "All Locales"},
    {2, 2061, "Australia"},
    {2, 2032, "Belgium"},
    {2, 2055, "Brazil"},
    {2, 2033, "France"},
    {2, 2049, "Germany"},
    {2, 2039, "Italy"},
    {2, 2048, "Poland"},
    {2, 2034, "Spain"},
    {2, 2031, "The Netherlands"},
    {2, 2044, "United Kingdom"},
    {2, 2001, "United States"},
    {0, 304, "Book Genres"},
    {0, 300, "Book Titles"},
    {0, 312, "Categories"},
    {0, 308, "Colours"},
    {0, 100, "Countries"},
    {0, 200, "Company Names"},
    {0, 6099, "Company Names: All Locales"},
    {0, 6001, "Company Names: American"},
    {0, 6055, "Company Names: Brazilian"},
    {0, 6031, "Company Names: Dutch"},
    {0, 6033, "Company Names: French"},
    {0, 6049, "Company Names: German"},
    {0, 6039, "Company Names: Italian"},
    {0, 6048, "Company Names: Polish"},
    {0, 6034, "Company Names: Spanish"},
    {0, 320, "Country Codes (2 letters)"},
    {0, 321, "Country Codes (3 letters)"},
    {0, 322, "Country Codes (numeric)"},
    {0, 306, "Departments"},
    {0, 313, "Domain Names"},
    {0, 301, "Film Titles"},
    {0, 307, "Job Titles"},
    {0, 309, "Languages"},
    {0, 315, "Lorem Words"},
    {0, 311, "Media Types"},
    {0, 303, "Music Genres"},
    {0, 305, "Product Names"},
    {0, 302, "Song Titles"},
    {0, 310, "Units"},
    {0, 152, "US State Codes"},
    {0, 151, "US State Names"},
    {0, 314, "Usernames"},
};

// Older IDs, and the Belgian name lists that the Dutch ones serve.
constexpr std::pair<int, int> MappedIDs[] = {
    {1, 4000},      {2, 100},       {3, 200},       {4, 2000},  {5, 3000},
    {7, 30001},     {8, 30000},     {9, 152},       {10, 151},  {50, 30340},
    {51, 30341},    {52, 4034},     {53, 3034},     {3032, 3031}, {4032, 4031},
    {30320, 30310}, {30321, 30311},
};

// A list made by joining the lists of its parts in order; a part may itself be a union.
struct TUnion {
  int ID;
  std::initializer_list<int> Parts;
};

// Unions nest: 3099 joins 30990 and 30991, each of which joins eight single archives, so one
// request can draw on sixteen archives.
const TUnion Unions[] = {
    {3000, {30000, 30001}},
    {30000, {30010, 30310, 30340}},
    {30001, {30011, 30311, 30341}},
    {3001, {30010, 30011}},
    {3031, {30310, 30311}},
    {3034, {30340, 30341}},
    {4000, {4034, 4031, 4001}},
    {1000, {1001, 1031, 1032, 1034, 1033, 1044, 1049, 1061}},
    {2000, {2001, 2031, 2032, 2034, 2033, 2044, 2049, 2061}},
    // The eight locales by phone code, 99 standing for all of them: 01, 49, 33, 34, 31, 39, 55, 48.
    {3049, {30490, 30491}},
    {3033, {30330, 30331}},
    {3039, {30390, 30391}},
    {3055, {30550, 30551}},
    {3048, {30480, 30481}},
    {30990, {30010, 30490, 30330, 30340, 30310, 30390, 30550, 30480}},
    {30991, {30011, 30491, 30331, 30341, 30311, 30391, 30551, 30481}},
    {3099, {30990, 30991}},
    {4099, {4001, 4049, 4033, 4034, 4031, 4039, 4055, 4048}},
    {1099, {1001, 1049, 1033, 1034, 1031, 1039, 1055, 1048}},
    {2099, {2001, 2049, 2033, 2034, 2031, 2039, 2055, 2048}},
    {5099, {5001, 5049, 5033, 5034, 5031, 5039, 5055, 5048}},
    {6099, {6001, 6049, 6033, 6034, 6031, 6039, 6055, 6048}},
};

// Returns the first union with that ID, or nullptr for an ID that names a single archive.
const TUnion* FindUnion(int ID) {
  for (const TUnion& u : Unions)
    if (u.ID == ID) return &u;
  return nullptr;
}

// Maps only one step: 3032 becomes 3031, which is then looked up as a union without any further
// remapping.
int ResolveID(int ID) {
  for (const auto& [from, to] : MappedIDs)
    if (from == ID) return to;
  return ID;
}

TDataLibraryInfo ToInfo(const TCatalogueEntry& entry) { return {std::string(entry.Name), entry.ID, entry.Category}; }

// Deleters for unique_ptr. zip_discard closes a read-only archive without writing anything back.
struct TZipDiscard {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct TZipFileClose {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

// The folder is joined to the file name as it is, with no separator added between them.
TDataLibrary::TDataLibrary(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

// The preload thread captures this, so it must finish before the members it uses go away.
TDataLibrary::~TDataLibrary() { FinishPreload(); }

// LoadArchive reads passwordPrefix_ on the preload thread, so that thread must be joined before
// the prefix changes.
void TDataLibrary::SetPasswordPrefix(std::string prefix) {
  FinishPreload();
  passwordPrefix_ = std::move(prefix);
}

// The lists callback runs on the background thread; if it throws, nothing is loaded ahead.
void TDataLibrary::Preload(std::function<std::vector<int>()> lists) {
  FinishPreload();
  auto load = [this, lists = std::move(lists)] {
    std::vector<int> IDs;
    try {
      IDs = lists();
    } catch (const std::exception&) {
      return;
    }
    // The caller's databases open meanwhile: one archive at a time leaves them their core.
    loadingAhead_ = true;
    for (int ID : IDs) {
      // The keys present before the load, so that a failed call can drop every slot it added,
      // including union parts that did load.
      std::vector<int> before;
      for (const auto& entry : lists_) before.push_back(entry.first);
      try {
        FindOrLoad(ID);
      } catch (const std::exception&) {
        // Left as it was, so that the request itself meets the failure and its reason.
        std::erase_if(lists_,
                      [&](const auto& entry) { return std::ranges::find(before, entry.first) == before.end(); });
      }
    }
    loadingAhead_ = false;
  };
  // Keeps FinishPreload from joining while preload_ is being assigned.
  std::lock_guard guard(preloadLock_);
  // Without a thread the lists load on request, as ever.
  try {
    preload_ = std::thread(std::move(load));
  } catch (const std::system_error&) {
  }
}

// Once the thread has been joined it is no longer joinable, so later calls return at once.
void TDataLibrary::FinishPreload() {
  std::lock_guard guard(preloadLock_);
  if (preload_.joinable()) preload_.join();
}

const TDataLibraryList& TDataLibrary::GetList(int ID) {
  FinishPreload();
  return FindOrLoad(ID);
}

// Returns a reference that stays valid for the library's lifetime, because each list lives behind
// its own unique_ptr in the map. The range check applies to the ID after remapping.
const TDataLibraryList& TDataLibrary::FindOrLoad(int ID) {
  ID = ResolveID(ID);
  if (ID < 0 || ID > MaxID) throw EDataLibraryError(Format("Invalid data library ID: %d", ID));
  auto found = lists_.find(ID);
  if (found != lists_.end()) return *found->second;
  // The slot exists before loading, so that a failed load is not retried.
  TDataLibraryList& list = *lists_.emplace(ID, std::make_unique<TDataLibraryList>()).first->second;
  // Filled apart from the slot, so a load that throws leaves the slot empty and cached.
  TDataLibraryList loaded;
  LoadList(ID, loaded);
  list = std::move(loaded);
  return list;
}

// For a union, the archives of every nested part not yet cached are gathered without duplicates
// and loaded together. The direct parts are then joined in order through FindOrLoad, which builds
// and caches inner unions. It also loads one by one any archive the batch left out, raising that
// archive's own error.
void TDataLibrary::LoadList(int ID, TDataLibraryList& list) {
  const TUnion* u = FindUnion(ID);
  if (!u) {
    LoadArchive(ID, list);
    return;
  }
  std::vector<int> archives;
  auto collect = [&](auto& self, const TUnion& whole) -> void {
    for (int part : whole.Parts) {
      if (const TUnion* inner = FindUnion(part)) self(self, *inner);
      else if (!lists_.contains(part) && std::find(archives.begin(), archives.end(), part) == archives.end())
        archives.push_back(part);
    }
  };
  collect(collect, *u);
  LoadArchivesAtOnce(archives);
  for (int part : u->Parts) {
    const TDataLibraryList& items = FindOrLoad(part);
    list.insert(list.end(), items.begin(), items.end());
  }
}

// Uses at most one thread per archive and no more than the hardware reports (at least 1). With
// fewer than two threads it returns and leaves loading to FindOrLoad. The calling thread works
// alongside threads - 1 helpers.
void TDataLibrary::LoadArchivesAtOnce(const std::vector<int>& IDs) {
  const std::size_t threads =
      loadingAhead_ ? 1 : std::min<std::size_t>(IDs.size(), std::max(1u, std::thread::hardware_concurrency()));
  if (threads < 2) return;
  std::vector<TDataLibraryList> loaded(IDs.size());
  std::vector<char> failed(IDs.size(), 0);  // not vector<bool>: threads write neighbouring entries
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic counter hands each index to exactly one thread.
    for (std::size_t k; (k = next++) < IDs.size();) {
      try {
        LoadArchive(IDs[k], loaded[k]);
      } catch (const std::exception&) {
        failed[k] = 1;
      }
    }
  };
  std::vector<std::thread> helpers;
  for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  // The map is written only after every thread has joined. Failed archives stay uncached, so
  // FindOrLoad reports them when it retries.
  for (std::size_t k = 0; k < IDs.size(); ++k)
    if (!failed[k]) lists_.emplace(IDs[k], std::make_unique<TDataLibraryList>(std::move(loaded[k])));
}

void TDataLibrary::LoadArchive(int ID, TDataLibraryList& list) const {
  // For folder F and ID 1001 this is F + "datalib1001.dlb".
  const std::string fileName = dataFolder_ + "datalib" + IntToStr(ID) + ".dlb";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec))
    throw EDataLibraryError(Format("File \"%s\" does not exist, is the data library ID %d correct?", fileName, ID));

  int errorCode = 0;
  std::unique_ptr<zip_t, TZipDiscard> archive(zip_open(fileName.c_str(), ZIP_RDONLY, &errorCode));
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, errorCode);
    std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw EDataLibraryError(Format("File \"%s\" is not a readable data library archive: %s", fileName, reason));
  }
  if (zip_get_num_entries(archive.get(), 0) <= 0) throw EDataLibraryError(Format("File \"%s\" holds not data files.", fileName));

  // Only the archive's first entry is read, decrypted with the prefix followed by the ID.
  const std::string password = passwordPrefix_ + IntToStr(ID);
  std::unique_ptr<zip_file_t, TZipFileClose> entry(zip_fopen_index_encrypted(archive.get(), 0, 0, password.c_str()));
  if (!entry)
    throw EDataLibraryError(Format("File \"%s\" cannot be read: %s", fileName, zip_strerror(archive.get())));
  std::string bytes;
  char buffer[65536];
  zip_int64_t count;
  while ((count = zip_fread(entry.get(), buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(count));
  if (count < 0)
    throw EDataLibraryError(Format("File \"%s\" cannot be read: %s", fileName, zip_file_strerror(entry.get())));
  // The bytes are decoded as system text, and each line becomes one list item.
  list = SplitLines(DecodeSystemText(bytes));
}

// Counts catalogue entries only; IDs that exist only in the remap or union tables, such as 5099,
// are not listed.
int TDataLibrary::Count() const { return static_cast<int>(std::size(Catalogue)); }

TDataLibraryInfo TDataLibrary::GetInfo(int index) const {
  KOR_ASSERT(index >= 0 && index < Count(), "Data library catalogue index out of range");
  return ToInfo(Catalogue[index]);
}

std::optional<TDataLibraryInfo> TDataLibrary::FindByID(int ID) const {
  for (auto it = std::rbegin(Catalogue); it != std::rend(Catalogue); ++it)
    if (it->ID == ID) return ToInfo(*it);
  return std::nullopt;
}

std::optional<TDataLibraryInfo> TDataLibrary::FindByName(std::string_view name) const {
  for (auto it = std::rbegin(Catalogue); it != std::rend(Catalogue); ++it)
    if (SameText(it->Name, name)) return ToInfo(*it);
  return std::nullopt;
}

// Built on first use from the configured data folder; on exit its destructor waits for any preload
// still running.
TDataLibrary& DataLibrary() {
  static TDataLibrary library(Folders().DataFolder);
  return library;
}

}  // namespace kor
