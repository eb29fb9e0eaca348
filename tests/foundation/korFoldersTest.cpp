/*
 * Checks start-up folder setup against a fake install. A fixture points the home and
 * installed-data environment variables at temporary folders and fills the data folder with a
 * configuration template and samples. InitFolders must then derive the user data, documents and
 * data folders, and copy the samples and the template once with owner-only permissions. It must
 * also keep user changes on later starts and stop with EInstallError on a broken install.
 * CopyFiles is checked for its mask and overwrite flag.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "foundation/korException.h"
#include "foundation/korFolders.h"
#include "korTestSupport.h"

namespace fs = std::filesystem;

namespace kor {
namespace {

// A private home and a private installed-data folder, put back afterwards.
class FoldersTest : public ::testing::Test {
protected:
  // Runs before each test, after both TempFolder members exist, so InitFolders reads these
  // variables and finds Data and Samples ready.
  void SetUp() override {
    savedHome_ = getenv("KORVANE_HOME");
    setenv("KORVANE_HOME", home_.Path().c_str(), 1);
    setenv("KORVANE_DATA_DIR", common_.Path().c_str(), 1);
    fs::create_directories(common_.Path() / "Data");
    fs::create_directories(common_.Path() / "Samples" / "Sample Data" / "Product Images");
    // user_empty.dat is the file the configuration database is copied from on first start.
    test::WriteFile(common_.File("Data/user_empty.dat"), "empty config");
    test::WriteFile(common_.File("Samples/Example.xml"), "sample");
    test::WriteFile(common_.File("Samples/Sample Data/names.txt"), "names");
    // A hidden file in a nested folder checks that the sample data copy reaches subfolders and
    // keeps dot files.
    test::WriteFile(common_.File("Samples/Sample Data/Product Images/.hidden.png"), "png");
  }
  // Puts the home variable back and drops the data variable.
  void TearDown() override {
    setenv("KORVANE_HOME", savedHome_.c_str(), 1);
    unsetenv("KORVANE_DATA_DIR");
  }

  std::string savedHome_;
  test::TempFolder home_, common_;
};

TEST_F(FoldersTest, FirstStartCopiesSamplesAndConfigurationOnce) {
  InitFolders();
  const TAppFolders& f = Folders();
  // Folder paths end in a slash, so file names are appended directly.
  EXPECT_EQ(f.UserDataFolder, home_.File(".local/share/korvane/"));
  EXPECT_EQ(f.DocumentsFolder, home_.File("Documents/Korvane/"));
  EXPECT_EQ(f.DataFolder, common_.File("Data/"));
  EXPECT_EQ(LastFolder(), f.DocumentsFolder);
  EXPECT_EQ(test::ReadFile(f.DocumentsFolder + "Example.xml"), "sample");
  EXPECT_EQ(test::ReadFile(f.SampleDataFolder + "names.txt"), "names");
  EXPECT_TRUE(fs::exists(f.SampleDataFolder + "Product Images/.hidden.png"));
  EXPECT_EQ(test::ReadFile(GetConfigDatabaseFileName()), "empty config");
  // The configuration database holds stored passwords: owner only.
  EXPECT_EQ(fs::status(f.UserDataFolder).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(GetConfigDatabaseFileName()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // Second start: the user's deletions and changes stay.
  fs::remove(f.DocumentsFolder + "Example.xml");
  test::WriteFile(GetConfigDatabaseFileName(), "user data");
  // A second InitFolders must neither recopy the deleted sample nor overwrite the changed
  // database.
  InitFolders();
  EXPECT_FALSE(fs::exists(f.DocumentsFolder + "Example.xml"));
  EXPECT_EQ(test::ReadFile(GetConfigDatabaseFileName()), "user data");
}

TEST_F(FoldersTest, BrokenInstallStopsTheStart) {
  // Removing the only file in Data leaves the folder empty.
  fs::remove(common_.File("Data/user_empty.dat"));
  try {
    InitFolders();
    FAIL() << "an empty data folder must stop the start";
  } catch (const EInstallError& e) {
    EXPECT_EQ(e.Message(), "Something is wrong with the install, the \"" + common_.File("Data/") +
                               "\" folder should exist and shouldn't be empty.");
  }
  // A missing folder counts as an install error rather than as empty.
  EXPECT_THROW(IsFolderEmpty(common_.File("missing")), EInstallError);
}

TEST_F(FoldersTest, CopyFilesHonoursMaskAndOverwrite) {
  test::TempFolder target;
  test::WriteFile(target.File("Example.xml"), "mine");
  // With overwrite off an existing target file is kept; with it on, the source file replaces it.
  CopyFiles(common_.File("Samples"), target.Path().string(), "*.xml", false);
  EXPECT_EQ(test::ReadFile(target.File("Example.xml")), "mine");
  CopyFiles(common_.File("Samples"), target.Path().string(), "*.xml", true);
  EXPECT_EQ(test::ReadFile(target.File("Example.xml")), "sample");
  EXPECT_FALSE(fs::exists(target.File("Sample Data")));  // folders are not copied
  // A missing source folder fails an assertion.
  EXPECT_THROW(CopyFiles(common_.File("nope"), target.Path().string(), "*", true), EAssertionFailed);
}

}  // namespace
}  // namespace kor
