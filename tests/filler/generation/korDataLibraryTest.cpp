/*
 * Tests the data library, which serves word lists by numeric ID from encrypted archives in a data
 * folder. It covers the shared library's catalogue and its installed lists, older IDs mapped to
 * current ones, unions built by appending parts, and the sizes and contents that seeded runs rely
 * on. It also covers error messages for bad IDs and failed loads, loading ahead with Preload, text
 * decoding by byte-order mark, and lookups by name and ID. Most tests use the shared
 * DataLibrary(); the others build a library over a temporary folder and write their own archives
 * with libzip.
 */
#include "filler/generation/korDataLibrary.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <ranges>
#include <regex>
#include <set>
#include <tuple>

#include "foundation/korFolders.h"
#include "korTestSupport.h"

namespace kor {
namespace {

// Writes a one-entry archive the way the library's archives are made.
void WriteArchive(const std::string& fileName, const std::string& text, const std::string& password) {
  int errorCode = 0;
  // ZIP_TRUNCATE replaces any archive already at that name.
  zip_t* archive = zip_open(fileName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
  ASSERT_NE(archive, nullptr);
  // With flag 0, libzip does not free the buffer, and it reads the buffer only when zip_close
  // writes the archive. So the text must stay alive until then.
  zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
  zip_int64_t index = zip_file_add(archive, "list.txt", source, ZIP_FL_ENC_UTF_8);
  ASSERT_GE(index, 0);
  // The entry is encrypted with AES-256 under the given password, so the library can read it only
  // if it derives the same password.
  ASSERT_EQ(zip_file_set_encryption(archive, index, ZIP_EM_AES_256, password.c_str()), 0);
  ASSERT_EQ(zip_close(archive), 0);
}

// Returns the message of the library error that GetList throws, or a marker text when it throws
// none; other exceptions pass through.
std::string ErrorOf(TDataLibrary& library, int ID) {
  try {
    library.GetList(ID);
  } catch (const EDataLibraryError& e) {
    return e.Message();
  }
  return "(no error)";
}

TEST(DataLibraryTest, EveryCatalogueEntryAndTheParagraphsLoadFromTheInstalledArchives) {
  TDataLibrary& library = DataLibrary();
  // The catalogue holds 102 entries, and each must name a valid category and load a non-empty
  // list.
  ASSERT_EQ(library.Count(), 102);
  for (int i = 0; i < library.Count(); ++i) {
    TDataLibraryInfo info = library.GetInfo(i);
    SCOPED_TRACE(info.Name + " " + std::to_string(info.ID));
    ASSERT_LT(info.Category, static_cast<int>(DataLibraryCategories.size()));
    const TDataLibraryList& list = library.GetList(info.ID);
    ASSERT_FALSE(list.empty());
    EXPECT_FALSE(list.front().starts_with("\xEF\xBB\xBF")) << "byte-order mark left in the first item";
    EXPECT_FALSE(list.back().empty());
  }
  // Paragraphs have an ID outside the catalogue, as FindByID shows below, and must hold at least
  // 300 distinct texts.
  const TDataLibraryList& paragraphs = library.GetList(DataLibraryParagraphsID);
  EXPECT_GE(std::set<std::string>(paragraphs.begin(), paragraphs.end()).size(), 300u);
}

TEST(DataLibraryTest, OlderAndBelgianIDsServeTheSameListObjects) {
  TDataLibrary& library = DataLibrary();
  const std::pair<int, int> cases[] = {
      {1, 4000},  {2, 100},   {3, 200},     {4, 2000},    {5, 3000},      {7, 30001},
      {8, 30000}, {9, 152},   {10, 151},    {50, 30340},  {51, 30341},    {52, 4034},
      {53, 3034}, {3032, 3031}, {4032, 4031}, {30320, 30310}, {30321, 30311},
  };
  for (const auto& [older, current] : cases)
    EXPECT_EQ(&library.GetList(older), &library.GetList(current)) << older << " -> " << current;
}

TEST(DataLibraryTest, UnionsAppendTheirPartsInOrder) {
  TDataLibrary& library = DataLibrary();
  const std::pair<int, std::vector<int>> cases[] = {
      {4000, {4034, 4031, 4001}},
      {3000, {30000, 30001}},
      {30000, {30010, 30310, 30340}},
      {1000, {1001, 1031, 1032, 1034, 1033, 1044, 1049, 1061}},
      {2000, {2001, 2031, 2032, 2034, 2033, 2044, 2049, 2061}},
      // The eight locales, all of them under 99.
      {3049, {30490, 30491}},
      {3055, {30550, 30551}},
      {30990, {30010, 30490, 30330, 30340, 30310, 30390, 30550, 30480}},
      {30991, {30011, 30491, 30331, 30341, 30311, 30391, 30551, 30481}},
      {3099, {30990, 30991}},
      {4099, {4001, 4049, 4033, 4034, 4031, 4039, 4055, 4048}},
      {1099, {1001, 1049, 1033, 1034, 1031, 1039, 1055, 1048}},
      {2099, {2001, 2049, 2033, 2034, 2031, 2039, 2055, 2048}},
      {5099, {5001, 5049, 5033, 5034, 5031, 5039, 5055, 5048}},
      {6099, {6001, 6049, 6033, 6034, 6031, 6039, 6055, 6048}},
  };
  // Builds each union's expected list by appending its parts' lists in the given order, then
  // compares the lists item by item, so both order and duplicates count.
  for (const auto& [unionID, parts] : cases) {
    TDataLibraryList expected;
    for (int part : parts) {
      const TDataLibraryList& items = library.GetList(part);
      expected.insert(expected.end(), items.begin(), items.end());
    }
    EXPECT_EQ(library.GetList(unionID), expected) << unionID;
  }
}

// Seeded runs of users' projects draw from these lists: their sizes are those they shipped with.
TEST(DataLibraryTest, ShippedListsKeepTheirSizes) {
  TDataLibrary& library = DataLibrary();
  const std::pair<int, std::size_t> cases[] = {
      {30010, 1391}, {30011, 1563}, {30310, 603},  {30311, 520},  {30340, 107},  {30341, 120},
      {4001, 473},   {4031, 157},   {4034, 625},   {1001, 12348}, {1031, 1554},  {1032, 1714},
      {1033, 8787},  {1034, 7127},  {1044, 4408},  {1049, 7271},  {1061, 3645},  {2001, 382},
      {2031, 1500},  {2032, 2000},  {2033, 594},   {2034, 1500},  {2044, 401},   {2049, 1031},
      {2061, 1500},  {100, 249},    {200, 2000},   {151, 50},     {152, 50},     {99, 1057},
      {1000, 46854}, {2000, 8908},  {30000, 2101}, {30001, 2203}, {3000, 4304},  {4000, 1255},
  };
  for (const auto& [ID, size] : cases) EXPECT_EQ(library.GetList(ID).size(), size) << ID;
}

// Splits at each tab. A record without tabs gives one field, and a trailing tab gives an empty
// last field.
std::vector<std::string> FieldsOf(const std::string& record) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = record.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(record.substr(start, tab - start));
  fields.push_back(record.substr(start));
  return fields;
}

TEST(DataLibraryTest, PlaceRecordsHoldTheirCountryAndAPostcodeOfItsForm) {
  TDataLibrary& library = DataLibrary();
  struct Case {
    int ID;
    std::string Country, Code2, Code3, Prefix, Postcode;
  };
  const Case cases[] = {
      {5001, "United States", "US", "USA", "+1", R"(\d{5})"},
      {5049, "Germany", "DE", "DEU", "+49", R"(\d{5})"},
      {5033, "France", "FR", "FRA", "+33", R"(\d{5})"},
      {5034, "Spain", "ES", "ESP", "+34", R"(\d{5})"},
      {5031, "Netherlands", "NL", "NLD", "+31", R"(\d{4} [A-Z]{2})"},
      {5039, "Italy", "IT", "ITA", "+39", R"(\d{5})"},
      {5055, "Brazil", "BR", "BRA", "+55", R"(\d{5}-\d{3})"},
      {5048, "Poland", "PL", "POL", "+48", R"(\d{2}-\d{3})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ID);
    const TDataLibraryList& records = library.GetList(c.ID);
    ASSERT_GE(records.size(), 1000u);
    EXPECT_LE(records.size(), 3000u);
    const std::regex postcode(c.Postcode);
    std::set<std::string> cities, regions;
    for (const std::string& record : records) {
      const std::vector<std::string> fields = FieldsOf(record);
      // Each record has eight fields: city, region, a third field (the department number for
      // France), postcode, then country name, two-letter code, three-letter code and dialing
      // prefix.
      ASSERT_EQ(fields.size(), 8u) << record;
      for (const std::string& f : fields) EXPECT_FALSE(f.empty()) << record;
      EXPECT_TRUE(std::regex_match(fields[3], postcode)) << record;
      EXPECT_EQ(std::vector<std::string>(fields.begin() + 4, fields.end()),
                (std::vector<std::string>{c.Country, c.Code2, c.Code3, c.Prefix}))
          << record;
      // French postcodes begin with the department's number.
      if (c.Code2 == "FR" && std::regex_match(fields[2], std::regex(R"(\d\d)"))) {
        EXPECT_TRUE(fields[3].starts_with(fields[2])) << record;
      }
      // A city name may appear only once in each list.
      EXPECT_TRUE(cities.insert(fields[0]).second) << "city twice: " << record;
      regions.insert(fields[1]);
    }
    // Spread over the country, not the first regions of the alphabet.
    EXPECT_GE(regions.size(), 10u);
  }
}

// UTF-8 characters, not bytes.
std::size_t Characters(const std::string& text) {
  // Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), so "ü", stored as two bytes,
  // counts as one character.
  return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

TEST(DataLibraryTest, WordListsHoldDistinctTrimmedItemsOfAtMost60Characters) {
  TDataLibrary& library = DataLibrary();
  // ID, fewest items, longest item.
  const std::tuple<int, std::size_t, std::size_t> cases[] = {
      {300, 200, 60},  {301, 1500, 40}, {302, 900, 60},  {303, 200, 60},  {304, 20, 60},
      {305, 2000, 60}, {306, 20, 60},   {307, 1000, 60}, {308, 30, 60},   {309, 60, 60},
      {310, 25, 60},   {311, 60, 60},   {312, 40, 60},   {313, 1000, 60}, {314, 2000, 60},
      {315, 900, 60},  {320, 249, 2},   {321, 249, 3},   {322, 249, 3},   {6001, 1000, 60},
      {6049, 1000, 60}, {6033, 1000, 60}, {6034, 1000, 60}, {6031, 1000, 60}, {6039, 1000, 60},
      {6055, 1000, 60}, {6048, 1000, 60},
  };
  for (const auto& [ID, fewest, longest] : cases) {
    SCOPED_TRACE(ID);
    const TDataLibraryList& items = library.GetList(ID);
    EXPECT_GE(items.size(), fewest);
    // The set is only as large as the list when no item repeats.
    EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size()) << "repeated items";
    for (const std::string& item : items) {
      // Items must be non-empty and carry no leading or trailing space.
      EXPECT_FALSE(item.empty() || item.front() == ' ' || item.back() == ' ') << '"' << item << '"';
      EXPECT_LE(Characters(item), longest) << item;
    }
  }
  // The first company names are drawn as those of list 200.
  const TDataLibraryList& companies = library.GetList(200);
  EXPECT_TRUE(std::ranges::equal(library.GetList(6001), companies | std::views::take(1000)));
}

TEST(DataLibraryTest, IDsOutsideTheRangeAreRejected) {
  // A folder that does not exist is enough here, since the error reports the ID rather than a
  // missing file.
  TDataLibrary library("/nonexistent/");
  EXPECT_EQ(ErrorOf(library, 100000), "Invalid data library ID: 100000");
  EXPECT_EQ(ErrorOf(library, -1), "Invalid data library ID: -1");
}

TEST(DataLibraryTest, AFailedLoadReportsOnceAndThenGivesTheEmptyList) {
  test::TempFolder folder;
  const std::string dataFolder = folder.Path().string() + "/";
  // Three files fail in different ways. The first begins like an archive but, by its message,
  // holds no data files. The second is encrypted with a password not built from the library's
  // prefix. The third is plain text.
  test::WriteFile(folder.File("datalib100.dlb"), std::string("PK\x05\x06", 4) + std::string(18, '\0'));
  WriteArchive(folder.File("datalib151.dlb"), "Alabama\n", "wrongpass151");
  test::WriteFile(folder.File("datalib152.dlb"), "not an archive");

  // Texts after the colon come from libzip, so only the part before it is compared.
  struct Case {
    int ID;
    std::string Message;
    bool WithReason;
  };
  const Case cases[] = {
      {200, "File \"" + dataFolder + "datalib200.dlb\" does not exist, is the data library ID 200 correct?", false},
      {100, "File \"" + dataFolder + "datalib100.dlb\" holds not data files.", false},
      {151, "File \"" + dataFolder + "datalib151.dlb\" cannot be read: ", true},
      {152, "File \"" + dataFolder + "datalib152.dlb\" is not a readable data library archive: ", true},
      // A union whose first part fails.
      {4, "File \"" + dataFolder + "datalib2001.dlb\" does not exist, is the data library ID 2001 correct?", false},
  };
  // Loaded ahead, each list fails where it is asked for, as if it had not been.
  for (bool ahead : {false, true}) {
    TDataLibrary library(dataFolder);
    if (ahead)
      library.Preload([&] {
        std::vector<int> IDs;
        for (const Case& c : cases) IDs.push_back(c.ID);
        return IDs;
      });
    for (const Case& c : cases) {
      const std::string message = ErrorOf(library, c.ID);
      if (c.WithReason)
        EXPECT_TRUE(message.starts_with(c.Message) && message.size() > c.Message.size()) << message;
      else
        EXPECT_EQ(message, c.Message);
      // After its error is reported once, the same ID gives an empty list instead of throwing
      // again.
      EXPECT_TRUE(library.GetList(c.ID).empty()) << c.ID;
    }
  }
}

TEST(DataLibraryTest, ListsLoadedAheadAreTheListsLoadedOnRequest) {
  const std::string dataFolder = Folders().DataFolder;
  TDataLibrary onRequest(dataFolder);
  TDataLibrary ahead(dataFolder);
  ahead.Preload([] { return std::vector<int>{4000, 2, 30000}; });
  // Asked for while loading: the union 3000 holds 30000.
  EXPECT_EQ(ahead.GetList(3000), onRequest.GetList(3000));
  // 1000 was not among the preloaded IDs, so it is loaded on request.
  for (int ID : {4000, 2, 30000, 1000}) EXPECT_EQ(ahead.GetList(ID), onRequest.GetList(ID)) << ID;
  // A function that cannot say which lists loads none; the library goes on as before.
  ahead.Preload([]() -> std::vector<int> { throw EDataLibraryError("no such file"); });
  EXPECT_EQ(ahead.GetList(2000), onRequest.GetList(2000));
}

TEST(DataLibraryTest, ReadsOneItemPerLineInTheEncodingOfTheByteOrderMark) {
  struct Case {
    int ID;
    std::string Bytes;
    TDataLibraryList Items;
  };
  // The same loader must handle a UTF-8 mark, a UTF-16 mark and no mark. Items come out as UTF-8,
  // split at CR LF or LF, with an empty line kept as an empty item. Without a mark, a byte such as
  // 0xF1 is read as one character and re-encoded as two UTF-8 bytes.
  const Case cases[] = {
      {4001, "\xEF\xBB\xBFSmith\r\nJones\r\n\r\nM\xC3\xBCller\r\n", {"Smith", "Jones", "", "M\xC3\xBCller"}},
      {4031, std::string("\xFF\xFEJ\0\xE9\0\n\0B\0o\0s\0", 14), {"J\xC3\xA9", "Bos"}},
      {4034, "Pe\xF1" "a\nRuiz", {"Pe\xC3\xB1" "a", "Ruiz"}},
  };
  test::TempFolder folder;
  TDataLibrary library(folder.Path().string() + "/");
  // A new library starts with the default prefix. After SetPasswordPrefix, each archive's password
  // is the prefix followed by the list ID, which is how WriteArchive encrypts them here.
  EXPECT_EQ(library.PasswordPrefix(), DefaultDataLibraryPasswordPrefix);
  library.SetPasswordPrefix("Other1234");
  for (const Case& c : cases) {
    WriteArchive(folder.File("datalib" + std::to_string(c.ID) + ".dlb"), c.Bytes, "Other1234" + std::to_string(c.ID));
    EXPECT_EQ(library.GetList(c.ID), c.Items) << c.ID;
  }
}

TEST(DataLibraryTest, FindPicksTheLastMatchingCatalogueEntry) {
  TDataLibrary& library = DataLibrary();
  struct Case {
    std::string Name;
    int ID;
    int Category;
  };
  // Names match regardless of case. When several entries match a name, the last one in the
  // catalogue wins, which fixes the IDs expected here.
  const Case byName[] = {
      {"australia", 2061, 2},    {"UNITED KINGDOM", 2044, 2},           {"Dutch", 4031, 4},
      {"male & female", 3000, 3}, {"German: Female", 30491, 3},          {"all locales", 2099, 2},
      {"Polish", 4048, 4},        {"Company Names: Brazilian", 6055, 0}, {"Film Titles", 301, 0},
  };
  for (const Case& c : byName) {
    std::optional<TDataLibraryInfo> info = library.FindByName(c.Name);
    ASSERT_TRUE(info) << c.Name;
    EXPECT_EQ(info->ID, c.ID) << c.Name;
    EXPECT_EQ(info->Category, c.Category) << c.Name;
  }
  EXPECT_FALSE(library.FindByName("Atlantis"));

  // 4032 has a catalogue entry of its own named Belgian, even though its list is the one for 4031.
  std::optional<TDataLibraryInfo> belgian = library.FindByID(4032);
  ASSERT_TRUE(belgian);
  EXPECT_EQ(belgian->Name, "Belgian");
  // The paragraphs and the place lists load by ID but have no catalogue entry.
  EXPECT_FALSE(library.FindByID(DataLibraryParagraphsID));
  for (int places : {5001, 5099}) EXPECT_FALSE(library.FindByID(places)) << places;
}

}  // namespace
}  // namespace kor
