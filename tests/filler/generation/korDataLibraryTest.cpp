#include "filler/generation/korDataLibrary.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <set>

#include "foundation/korFolders.h"
#include "korTestSupport.h"

namespace kor {
namespace {

// Writes a one-entry archive the way the library's archives are made.
void WriteArchive(const std::string& fileName, const std::string& text, const std::string& password) {
  int errorCode = 0;
  zip_t* archive = zip_open(fileName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
  ASSERT_NE(archive, nullptr);
  zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
  zip_int64_t index = zip_file_add(archive, "list.txt", source, ZIP_FL_ENC_UTF_8);
  ASSERT_GE(index, 0);
  ASSERT_EQ(zip_file_set_encryption(archive, index, ZIP_EM_AES_256, password.c_str()), 0);
  ASSERT_EQ(zip_close(archive), 0);
}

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
  ASSERT_EQ(library.Count(), 42);
  for (int i = 0; i < library.Count(); ++i) {
    TDataLibraryInfo info = library.GetInfo(i);
    SCOPED_TRACE(info.Name + " " + std::to_string(info.ID));
    ASSERT_LT(info.Category, static_cast<int>(DataLibraryCategories.size()));
    const TDataLibraryList& list = library.GetList(info.ID);
    ASSERT_FALSE(list.empty());
    EXPECT_FALSE(list.front().starts_with("\xEF\xBB\xBF")) << "byte-order mark left in the first item";
    EXPECT_FALSE(list.back().empty());
  }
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
  };
  for (const auto& [unionID, parts] : cases) {
    TDataLibraryList expected;
    for (int part : parts) {
      const TDataLibraryList& items = library.GetList(part);
      expected.insert(expected.end(), items.begin(), items.end());
    }
    EXPECT_EQ(library.GetList(unionID), expected) << unionID;
  }
}

TEST(DataLibraryTest, IDsOutsideTheRangeAreRejected) {
  TDataLibrary library("/nonexistent/");
  EXPECT_EQ(ErrorOf(library, 100000), "Invalid data library ID: 100000");
  EXPECT_EQ(ErrorOf(library, -1), "Invalid data library ID: -1");
}

TEST(DataLibraryTest, AFailedLoadReportsOnceAndThenGivesTheEmptyList) {
  test::TempFolder folder;
  const std::string dataFolder = folder.Path().string() + "/";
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
  const Case cases[] = {
      {4001, "\xEF\xBB\xBFSmith\r\nJones\r\n\r\nM\xC3\xBCller\r\n", {"Smith", "Jones", "", "M\xC3\xBCller"}},
      {4031, std::string("\xFF\xFEJ\0\xE9\0\n\0B\0o\0s\0", 14), {"J\xC3\xA9", "Bos"}},
      {4034, "Pe\xF1" "a\nRuiz", {"Pe\xC3\xB1" "a", "Ruiz"}},
  };
  test::TempFolder folder;
  TDataLibrary library(folder.Path().string() + "/");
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
  const Case byName[] = {
      {"australia", 2061, 2}, {"UNITED KINGDOM", 2044, 2}, {"Dutch", 4031, 4}, {"male & female", 3000, 3}};
  for (const Case& c : byName) {
    std::optional<TDataLibraryInfo> info = library.FindByName(c.Name);
    ASSERT_TRUE(info) << c.Name;
    EXPECT_EQ(info->ID, c.ID) << c.Name;
    EXPECT_EQ(info->Category, c.Category) << c.Name;
  }
  EXPECT_FALSE(library.FindByName("Atlantis"));

  std::optional<TDataLibraryInfo> belgian = library.FindByID(4032);
  ASSERT_TRUE(belgian);
  EXPECT_EQ(belgian->Name, "Belgian");
  EXPECT_FALSE(library.FindByID(DataLibraryParagraphsID));
}

}  // namespace
}  // namespace kor
