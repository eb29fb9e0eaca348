/*
 * Checks ChooseEngineLockFolder against a table of environments. The fields of
 * TEngineLockEnvironment are, in order: a FIREBIRD_LOCK value, a Firebird root whose firebird.conf
 * gives the server mode, a runtime folder, a cache folder ending in a slash, and the engine's own
 * lock folder. An empty expected result means no private folder is chosen.
 */
#include "interbase/uIBEngineLock.h"

#include <gtest/gtest.h>

#include "korTestSupport.h"

namespace kor {
namespace {

// Which lock folder the engine gets. A missing default folder stands for one the user cannot
// write to, so that the cases mean the same for root, who may write anywhere.
TEST(EngineLockFolder, PrivateFolderOnlyWhereTheEnginesOwnWillNotDoAndFilesAreNotShared) {
  test::TempFolder temp;
  const std::string writable = temp.Path().string();
  const std::string missing = temp.File("missing");
  // The commented "Classic" line and the trailing comment in superclassic.conf check that the mode
  // is read only from live settings, whatever the spacing.
  test::WriteFile(temp.File("super.conf"), "# ServerMode = Classic\nServerMode = Super\n");
  test::WriteFile(temp.File("classic.conf"), "ServerMode=Classic\n");
  test::WriteFile(temp.File("superclassic.conf"), "  ServerMode = SuperClassic   # shared\n");
  // Each call gives one of the .conf files its own root folder named firebird.conf, so a case can
  // point the chooser at it.
  auto root = [&](const std::string& conf) {
    std::filesystem::create_directories(temp.File(conf + ".root"));
    std::filesystem::copy_file(temp.File(conf + ".conf"), temp.File(conf + ".root/firebird.conf"));
    return temp.File(conf + ".root");
  };
  const std::string cache = temp.File("cache/korvane/");

  // Each expected path is the runtime or cache folder with a fixed suffix, or empty where the
  // user's variable or the engine's own writable folder is already enough.
  struct Case {
    const char* what;
    TEngineLockEnvironment environment;
    std::string expected;
  } cases[] = {
      {"FIREBIRD_LOCK set by the user", {"/somewhere", "", writable, cache, missing}, ""},
      {"the engine's folder is writable", {"", "", writable, cache, writable}, ""},
      {"runtime folder first", {"", "", writable, cache, missing}, writable + "/korvane/firebird-lock"},
      {"no runtime folder: the cache folder", {"", "", "", cache, missing}, cache + "firebird-lock"},
      {"runtime folder missing: the cache folder", {"", "", missing, cache, missing}, cache + "firebird-lock"},
      {"Super mode configured", {"", root("super"), "", cache, missing}, cache + "firebird-lock"},
      {"Classic shares files", {"", root("classic"), "", cache, missing}, ""},
      {"SuperClassic shares files", {"", root("superclassic"), "", cache, missing}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseEngineLockFolder(c.environment), c.expected) << c.what;
}

}  // namespace
}  // namespace kor
