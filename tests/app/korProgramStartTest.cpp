/*
 * Checks that starting the program reads the user settings file into the data library and writes
 * the program version back to that same file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/korProgramStart.h"
#include "filler/generation/korDataLibrary.h"
#include "foundation/korFolders.h"
#include "foundation/korVersion.h"
#include "korTestSupport.h"

namespace kor {
namespace {

TEST(ProgramStart, SettingsReachTheDataLibraryAndTheVersionIsRecorded) {
  std::string settingsFile = ComputeFolders().UserDataFolder + "UserSettings.ini";
  std::filesystem::create_directories(ComputeFolders().UserDataFolder);
  // The settings file is written before StartProgram, so the first start reads it.
  test::WriteFile(settingsFile, "[Brimlow Raruzedadiz\\KOR30\\DataLibrary]\nPasswordPrefix=ABCDEFGHI\n");

  TProgramSettings& settings = StartProgram();
  EXPECT_EQ(&StartProgram(), &settings);  // once per program
  EXPECT_EQ(DataLibrary().PasswordPrefix(), "ABCDEFGHI");
  EXPECT_EQ(settings.Version->GetValue(), ProgramVersion());
  // The file is read back after start to show that the version was saved and the existing key was
  // kept.
  std::string text = test::ReadFile(settingsFile);
  EXPECT_NE(text.find(std::string("Version=") + ProgramVersion()), std::string::npos) << text;
  EXPECT_NE(text.find("PasswordPrefix=ABCDEFGHI"), std::string::npos) << text;
}

}  // namespace
}  // namespace kor
