// Backup and restore of the configuration database.

#include <gtest/gtest.h>

#include <filesystem>

#include "config/dUser.h"
#include "config/korDBRegistrationManager.h"
#include "korConfigTestSupport.h"

namespace fs = std::filesystem;

namespace kor {
namespace {

// The backup file is private (0600), and restoring it undoes every change made afterwards. The
// restored database keeps mode 0600, and no user_temp.dat is left in the korvane folder.
TEST(ConfigBackup, RestoreGivesTheBackedUpState) {
  test::TConfigTestDatabase config;
  TDBRegistrationManager manager(config.DB());
  ASSERT_NE(manager.CreateRegistration(zctInterBase, "Kept", "", "", nullptr, "", "/data/kept.fdb"), nullptr);
  std::string backup = config.Folder().File("user.korbak");
  config.DB().BackupConfigDB(backup);
  EXPECT_EQ(test::FileMode(backup), 0600u);

  // Both changes happen after the backup, so the restore must remove Later and bring Kept back.
  manager.DeleteRegistration(manager.GetItem(0));
  ASSERT_NE(manager.CreateRegistration(zctInterBase, "Later", "", "", nullptr, "", "/data/later.fdb"), nullptr);
  config.DB().RestoreConfigDB(backup);

  EXPECT_EQ(config.Scalar("select list(DB_ALIAS) from REGISTERED_DATABASES"), "Kept");
  EXPECT_EQ(test::FileMode(config.Name()), 0600u);
  EXPECT_FALSE(fs::exists(config.Folder().File("korvane/user_temp.dat")));
}

TEST(ConfigBackup, AFileThatIsNoBackupLeavesTheDatabaseAlone) {
  test::TConfigTestDatabase config;
  TDBRegistrationManager manager(config.DB());
  ASSERT_NE(manager.CreateRegistration(zctInterBase, "Kept", "", "", nullptr, "", "/data/kept.fdb"), nullptr);
  std::string backup = config.Folder().File("user.korbak");
  config.DB().BackupConfigDB(backup);
  std::string bytes = test::ReadFile(backup);
  std::string truncated = config.Folder().File("truncated.korbak"), garbage = config.Folder().File("garbage.korbak");
  // Three kinds of bad input are tried: the first half of a real backup, plain text, and a file
  // that does not exist.
  test::WriteFile(truncated, bytes.substr(0, bytes.size() / 2));
  test::WriteFile(garbage, "not a backup at all");
  for (const std::string& file : {truncated, garbage, config.Folder().File("missing.korbak")}) {
    try {
      config.DB().RestoreConfigDB(file);
      ADD_FAILURE() << file << " restored";
    } catch (const EkorConfigRestoreFailed& e) {
      // Each one must raise EkorConfigRestoreFailed saying the database is unchanged. It must
      // leave no temporary file behind and keep the registration list as just Kept.
      EXPECT_NE(std::string(e.what()).find("the configuration database is unchanged"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(config.Folder().File("korvane/user_temp.dat"))) << file;
    EXPECT_EQ(config.Scalar("select list(DB_ALIAS) from REGISTERED_DATABASES"), "Kept") << file;
  }
}

}  // namespace
}  // namespace kor
