/*
 * Drives the program's stored-configuration commands (database registrations, projects, logs,
 * presets, backups and config export and import) as separate processes, each test on a store of
 * its own. TStore puts KORVANE_HOME inside a temporary folder, so two stores in one test stay
 * apart and nothing touches the user's store. Most tests follow a fixed order: register a
 * database, import the example shop project for it, then run, list, export or remove. ExitUsage is
 * expected for malformed arguments and ExitErrors for arguments that name nothing or fail at run
 * time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "commandline/korCommandLine.h"
#include "korProcess.h"
#include "korTestSupport.h"

namespace kor::test {
namespace {

// The example project lives in the source tree, found through the KORVANE_SOURCE_DIR macro.
const std::string ShopProject = std::string(KORVANE_SOURCE_DIR) + "/examples/shop/shop-project.xml";

// The program on a store of its own in the folder.
class TStore {
public:
  // Every run of this store sets KORVANE_HOME to the folder's "home" path, so the store's files
  // stay in the temporary folder.
  explicit TStore(const TempFolder& folder) : environment_("env KORVANE_HOME='" + folder.File("home") + "'") {}
  // `environment` is appended after KORVANE_HOME, so a test can add variables such as ISC_PASSWORD
  // for one call.
  ProcessResult Run(const std::string& arguments, const std::string& environment = "") const {
    return RunKorvane(environment_ + " " + environment, arguments);
  }

private:
  std::string environment_;
};

// Arguments a store command refuses: its exit code and a part of its message.
struct TRefusal {
  std::string arguments;
  int exitCode;
  const char* message;
};

// Runs each refusal on the store and checks both its exit code and that its message contains the
// expected part.
void ExpectRefusals(const TStore& store, const std::vector<TRefusal>& cases) {
  for (const TRefusal& c : cases) {
    ProcessResult result = store.Run(c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << ": " << result.output;
    EXPECT_TRUE(Contains(result.output, c.message)) << c.arguments << ": " << result.output;
  }
}

// The number "Log N saved" names.
std::string SavedLog(const std::string& output) {
  // Records a failure when no "Log N saved" line is found and then returns "0", so the callers'
  // later comparisons still run.
  std::smatch match;
  EXPECT_TRUE(std::regex_search(output, match, std::regex("Log ([0-9]+) saved"))) << output;
  return match.size() > 1 ? match[1].str() : "0";
}

// The shop registered as "shop", and its project stored for it.
void StoreShopProject(TStore& store, const std::string& shop) {
  // ASSERT in a void helper only ends the helper; callers wrap it in ASSERT_NO_FATAL_FAILURE to
  // stop the test.
  ASSERT_EQ(store.Run("database add shop --database '" + shop + "'").exitCode, ExitOk);
  ASSERT_EQ(store.Run("project import '" + ShopProject + "' --database shop").exitCode, ExitOk);
}

// A DBA's day with the store: register, import, run by number (and a file-based run whose
// log joins the stored project's), read the logs, export and import again, and clean up;
// a registration in use is not removed.
TEST(StoreCommands, StoredProjectWorkflow) {
  TempFolder folder;
  TStore store(folder);
  std::string shop = CreateShop(folder);

  // The registration's alias "shop" is what later commands and the imported project refer to.
  ProcessResult added = store.Run("database add shop --database '" + shop + "' --description 'The shop'");
  ASSERT_EQ(added.exitCode, ExitOk) << added.output;
  ProcessResult listed = store.Run("database list");
  EXPECT_TRUE(Contains(listed.output, "shop")) << listed.output;
  EXPECT_TRUE(Contains(listed.output, shop)) << listed.output;
  EXPECT_EQ(store.Run("database test shop").exitCode, ExitOk);

  ProcessResult imported = store.Run("project import '" + ShopProject + "' --database shop");
  ASSERT_EQ(imported.exitCode, ExitOk) << imported.output;
  ProcessResult projects = store.Run("project list");
  // The first imported project is number 1 and is listed with its name, its database alias and a
  // 36-character GUID in braces.
  EXPECT_TRUE(std::regex_search(projects.output,
                                std::regex(R"(\s1\s+shop-project\s+shop\s+\{[0-9A-F-]{36}\})")))
      << projects.output;

  ProcessResult run = store.Run("project run 1 --quiet");
  ASSERT_EQ(run.exitCode, ExitOk) << run.output;
  std::string firstLog = SavedLog(run.output);
  // A run of the project file, not of the stored project, whose saved log must still be listed
  // under shop-project.
  ProcessResult fileRun = store.Run("run '" + ShopProject + "' --database shop --target sql --out '" +
                                    folder.File("shop.sql") + "' --save-log --quiet");
  // A script has no place for the procedure item: the run reports it, and so does its log.
  ASSERT_EQ(fileRun.exitCode, ExitErrors) << fileRun.output;
  std::string secondLog = SavedLog(fileRun.output);
  // Each run saves a log of its own with a new number.
  EXPECT_NE(firstLog, secondLog);

  ProcessResult logs = store.Run("log list shop-project");
  // The regex ties each log number to its project and to its error count: 0 for the stored run, 1
  // for the script run.
  EXPECT_TRUE(std::regex_search(logs.output, std::regex("\\b" + firstLog + "\\b.*shop-project.*0 errors"))) << logs.output;
  EXPECT_TRUE(std::regex_search(logs.output, std::regex("\\b" + secondLog + "\\b.*shop-project.*1 errors"))) << logs.output;
  ProcessResult shown = store.Run("log show " + firstLog);
  EXPECT_EQ(shown.exitCode, ExitOk) << shown.output;
  EXPECT_TRUE(Contains(shown.output, "[message] Data generation started.")) << shown.output;
  // Filtering by kinds leaves out message lines.
  ProcessResult problems = store.Run("log show " + firstLog + " --kinds warnings,errors");
  EXPECT_FALSE(Contains(problems.output, "[message]")) << problems.output;

  std::string exported = folder.File("exported.xml");
  ASSERT_EQ(store.Run("project export shop-project --out '" + exported + "'").exitCode, ExitOk);
  ProcessResult again = store.Run("project import '" + exported + "' --database shop --name Again");
  ASSERT_EQ(again.exitCode, ExitOk) << again.output;
  // A copy gets the name with "_Copy" appended.
  ProcessResult copied = store.Run("project copy Again");
  EXPECT_TRUE(Contains(copied.output, "\"Again_Copy\"")) << copied.output;
  // The same name twice would make a name designate two projects.
  ProcessResult twice = store.Run("project import '" + exported + "' --database shop --name again");
  EXPECT_EQ(twice.exitCode, ExitErrors);
  EXPECT_TRUE(Contains(twice.output, "There is already a project named \"again\"")) << twice.output;

  // Removal is refused while projects use the registration, and the message names each of them.
  ProcessResult refused = store.Run("database remove shop");
  EXPECT_EQ(refused.exitCode, ExitErrors);
  EXPECT_TRUE(Contains(refused.output, "The database registration \"shop\" is in use by the following project(s):"))
      << refused.output;
  for (const char* name : {"shop-project (default database: shop)", "Again (default database: shop)", "Again_Copy"})
    EXPECT_TRUE(Contains(refused.output, name)) << name << "\n" << refused.output;
  EXPECT_TRUE(Contains(store.Run("database list").output, shop));

  // Removes all three projects so the registration is free again.
  for (const char* name : {"shop-project", "Again", "Again_Copy"})
    EXPECT_EQ(store.Run(std::string("project remove ") + name).exitCode, ExitOk) << name;
  // The logs went with their project.
  EXPECT_TRUE(Contains(store.Run("log list").output, "No log is stored.")) << store.Run("log list").output;
  // With no project left, the same removal now succeeds and the list is empty.
  ProcessResult removed = store.Run("database remove shop");
  EXPECT_EQ(removed.exitCode, ExitOk) << removed.output;
  EXPECT_TRUE(Contains(store.Run("database list").output, "No database is registered."));
}

// The password of a registration comes from the environment (or a prompt), is stored, and is
// never shown; the command line has no place for it.
TEST(StoreCommands, PasswordsStayOffTheCommandLineAndTheScreen) {
  TempFolder folder;
  TStore store(folder);
  std::string shop = CreateShop(folder);
  // There is no --password option; it is refused as a usage error.
  ProcessResult onTheLine = store.Run("database add shop --database '" + shop + "' --password secret-word");
  EXPECT_EQ(onTheLine.exitCode, ExitUsage);
  EXPECT_TRUE(Contains(onTheLine.output, "unknown option \"--password\"")) << onTheLine.output;

  // The password is read from ISC_PASSWORD at add time.
  ASSERT_EQ(store.Run("database add shop --database '" + shop + "'", "ISC_PASSWORD=secret-word").exitCode, ExitOk);
  // --new-password takes the new password from ISC_PASSWORD as well, while --alias renames the
  // registration to Shop2.
  ProcessResult edited = store.Run("database edit shop --alias Shop2 --description 'Moved' --new-password",
                                   "ISC_PASSWORD=other-word");
  ASSERT_EQ(edited.exitCode, ExitOk) << edited.output;
  EXPECT_TRUE(Contains(store.Run("database list").output, "Shop2")) << store.Run("database list").output;
  // The test connects with the stored, edited registration.
  EXPECT_EQ(store.Run("database test Shop2").exitCode, ExitOk);
  // Neither the first nor the second password may appear in any listing, test or help output.
  for (const char* command : {"database list", "database test Shop2", "project list", "database --help"}) {
    ProcessResult result = store.Run(command);
    EXPECT_FALSE(Contains(result.output, "secret-word")) << command << ": " << result.output;
    EXPECT_FALSE(Contains(result.output, "other-word")) << command << ": " << result.output;
  }
}

// A target database that is gone ends a stored project's run before it starts, as in the
// desktop program: the error says so, and the project keeps a log of it.
TEST(StoreCommands, AnUnreachableDatabaseIsTheRunsFailureAndItsLog) {
  TempFolder folder;
  TStore store(folder);
  std::string shop = CreateShop(folder);
  ASSERT_NO_FATAL_FAILURE(StoreShopProject(store, shop));
  // Deleting the file after registering and importing makes the target unreachable when the run
  // starts.
  std::filesystem::remove(shop);

  ProcessResult run = store.Run("project run shop-project --quiet");
  EXPECT_EQ(run.exitCode, ExitErrors) << run.output;
  EXPECT_TRUE(Contains(run.output, "Unable to connect to target database, message:")) << run.output;
  ProcessResult logs = store.Run("log list shop-project");
  // The failed connection still leaves a log with one error for the project.
  EXPECT_TRUE(Contains(logs.output, "1 errors")) << logs.output;
}

// What the user typed is named when it designates nothing; wrong usage is exit code 2.
TEST(StoreCommands, WrongNamesAndUsage) {
  TempFolder folder;
  TStore store(folder);
  // Names that designate nothing give ExitErrors and quote the name; missing or malformed
  // arguments give ExitUsage.
  const std::vector<TRefusal> cases = {
      {"database test nowhere", ExitErrors, "No database is registered with the alias \"nowhere\""},
      {"database remove nowhere", ExitErrors, "No database is registered with the alias \"nowhere\""},
      {"database edit nowhere --user X", ExitErrors, "No database is registered with the alias \"nowhere\""},
      {"database add", ExitUsage, "database add takes one alias and --database DB"},
      {"database add lost --database /nowhere/lost.fdb", ExitErrors, "The database file \"/nowhere/lost.fdb\" does not exist."},
      {"project run 3", ExitErrors, "There is no project number 3"},
      {"project remove Nothing", ExitErrors, "There is no project \"Nothing\""},
      {"project export {00000000-0000-0000-0000-000000000001} --out x.xml", ExitErrors,
       "There is no project \"{00000000-0000-0000-0000-000000000001}\""},
      {"project import x.xml", ExitUsage, "project import takes one project file and --database ALIAS"},
      {"log show 12", ExitErrors, "There is no log 12"},
      {"log show twelve", ExitUsage, "\"twelve\" is not a log number"},
      {"log show 1 --kinds info", ExitUsage, "unknown kind \"info\""},
      {"log remove", ExitUsage, "log remove takes one log number or --project PROJECT"},
      {"project frobnicate", ExitUsage, "project: unknown command \"frobnicate\""},
      {"database", ExitUsage, "database needs a command"},
  };
  ExpectRefusals(store, cases);
}

// The store's backup restores what was registered after it away.
TEST(StoreCommands, BackupAndRestore) {
  TempFolder folder;
  TStore store(folder);
  std::string shop = CreateShop(folder);
  // "before" exists at backup time and "after" only after it, so the restore must keep the first
  // and drop the second.
  ASSERT_EQ(store.Run("database add before --database '" + shop + "'").exitCode, ExitOk);
  ProcessResult backup = store.Run("config backup '" + folder.File("store.fbk") + "'");
  ASSERT_EQ(backup.exitCode, ExitOk) << backup.output;
  ASSERT_EQ(store.Run("database add after --database '" + shop + "'").exitCode, ExitOk);
  ProcessResult restored = store.Run("config restore '" + folder.File("store.fbk") + "'");
  ASSERT_EQ(restored.exitCode, ExitOk) << restored.output;
  std::string list = store.Run("database list").output;
  EXPECT_TRUE(Contains(list, "before")) << list;
  EXPECT_FALSE(Contains(list, "after")) << list;
  // Files that are no backup, each restored a few times: the engine's threads once crashed the
  // exit after a failed restore now and then.
  std::string backupBytes = ReadFile(folder.File("store.fbk"));
  // A backup cut to a third of its length, and 20000 copies of one byte, are files that are not
  // valid backups.
  WriteFile(folder.File("truncated.korbak"), backupBytes.substr(0, backupBytes.size() / 3));
  WriteFile(folder.File("noise.korbak"), std::string(20000, '\x5a'));
  // The shop database file is a third file that is not a backup; each file is tried three times.
  for (const std::string& file : {shop, folder.File("truncated.korbak"), folder.File("noise.korbak")}) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      ProcessResult notABackup = store.Run("config restore '" + file + "'");
      EXPECT_EQ(notABackup.exitCode, ExitErrors) << file << ": " << notABackup.output;
      EXPECT_TRUE(Contains(notABackup.output, "could not be restored; the configuration database is unchanged"))
          << file << ": " << notABackup.output;
    }
  }
  // After all the refused restores the store still holds the restored registration.
  EXPECT_TRUE(Contains(store.Run("database list").output, "before"));
}

// The templates of a fresh store are its samples; a type narrows the list.
TEST(StoreCommands, PresetsAreListedAndShown) {
  TempFolder folder;
  TStore store(folder);
  ProcessResult all = store.Run("preset list");
  ASSERT_EQ(all.exitCode, ExitOk) << all.output;
  // A fresh store already lists its sample templates, with their type, name and fill type in
  // columns.
  EXPECT_TRUE(std::regex_search(all.output, std::regex(R"(Text\s+Postcode: UK\s+Random values)"))) << all.output;
  EXPECT_TRUE(Contains(all.output, "Sequence, starting at 1")) << all.output;
  ProcessResult integers = store.Run("preset list --type integer");
  EXPECT_TRUE(Contains(integers.output, "Sequence, starting at 1")) << integers.output;
  EXPECT_FALSE(Contains(integers.output, "Postcode")) << integers.output;
  // The template name is found regardless of case.
  ProcessResult shown = store.Run("preset show 'postcode: uk'");
  ASSERT_EQ(shown.exitCode, ExitOk) << shown.output;
  for (const char* line : {"Template \"Postcode: UK\" {1146C5DC-D025-4424-83DF-EC5436F7B147}", "Data type: Text",
                           "Fill type: Random values", "Text fill type: Macro", "Value: AAN[ ]NAA"})
    EXPECT_TRUE(Contains(shown.output, line)) << line << "\n" << shown.output;

  // A type that does not exist and a missing name are usage errors; a name that matches nothing is
  // a run error.
  const std::vector<TRefusal> cases = {
      {"preset list --type Colour", ExitUsage, "unknown type \"Colour\""},
      {"preset show Nothing", ExitErrors, "There is no template \"Nothing\""},
      {"preset show", ExitUsage, "preset show"},
  };
  ExpectRefusals(store, cases);
}

// What one installation exports another imports; the password only travels when asked for,
// and questions need an answer: --yes, --no, or a terminal.
TEST(StoreCommands, ConfigExportAndImportBetweenTwoHomes) {
  TempFolder folder, otherFolder;
  TStore store(folder), other(otherFolder);
  std::string shop = CreateShop(folder);
  // The registration stores the password from ISC_PASSWORD, which the exports below either leave
  // out or carry.
  ASSERT_EQ(store.Run("database add shop --database '" + shop + "'", "ISC_PASSWORD=secret-word").exitCode, ExitOk);
  ASSERT_EQ(store.Run("project import '" + ShopProject + "' --database shop").exitCode, ExitOk);

  const std::string plain = folder.File("out/plain.korx");
  ProcessResult exported = store.Run("config export '" + plain + "'");
  ASSERT_EQ(exported.exitCode, ExitOk) << exported.output;
  EXPECT_TRUE(Contains(exported.output, "Exported")) << exported.output;
  EXPECT_FALSE(Contains(ReadFile(plain), "secret-word"));
  EXPECT_FALSE(Contains(ReadFile(plain), "PASSWORD="));
  // The export file is made readable and writable by its owner only.
  EXPECT_EQ(std::filesystem::status(plain).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const std::string withPasswords = folder.File("secret.korx");
  // The project is selected twice, by number and by name, and "Exported 2 objects" counts it once
  // beside the database; templates are not selected, so none are written.
  ProcessResult selected =
      store.Run("config export '" + withPasswords + "' --with-passwords --databases shop --projects 1,shop-project");
  ASSERT_EQ(selected.exitCode, ExitOk) << selected.output;
  EXPECT_TRUE(Contains(selected.output, "Exported 2 objects")) << selected.output;
  EXPECT_TRUE(Contains(ReadFile(withPasswords), "PASSWORD=\"secret-word\""));
  EXPECT_FALSE(Contains(ReadFile(withPasswords), "Postcode"));

  // With stdin from /dev/null and neither --yes nor --no, the import cannot ask its questions and
  // is refused as usage.
  ProcessResult unanswered = other.Run("config import '" + plain + "' < /dev/null");
  EXPECT_EQ(unanswered.exitCode, ExitUsage) << unanswered.output;
  EXPECT_TRUE(Contains(unanswered.output, "there is no terminal: give --yes or --no")) << unanswered.output;

  // The samples are in both stores already.
  ProcessResult imported = other.Run("config import '" + plain + "' --yes");
  ASSERT_EQ(imported.exitCode, ExitOk) << imported.output;
  EXPECT_TRUE(Contains(imported.output, "warning: Template \"Postcode: UK\" already exists, import skipped."))
      << imported.output;
  // The template is skipped as already present, so only the registration and the project are
  // counted.
  EXPECT_TRUE(Contains(imported.output, "1 database registration, 0 templates and 1 project imported."))
      << imported.output;
  EXPECT_TRUE(Contains(other.Run("project list").output, "shop-project")) << other.Run("project list").output;
  ProcessResult run = other.Run("project run shop-project --quiet");
  EXPECT_EQ(run.exitCode, ExitOk) << run.output;

  // The second import finds everything present; --no declines the overwrite question and the
  // project is skipped.
  ProcessResult again = other.Run("config import '" + plain + "' --no");
  ASSERT_EQ(again.exitCode, ExitOk) << again.output;
  EXPECT_TRUE(Contains(again.output, "Database registration \"shop\" already exists, do you want to overwrite"))
      << again.output;
  EXPECT_TRUE(Contains(again.output, "warning: Project \"shop-project\" already exists, import skipped."))
      << again.output;
  EXPECT_TRUE(Contains(again.output, "0 database registrations, 0 templates and 0 projects imported."))
      << again.output;

  // On a terminal (script gives the program one) the question is asked until it is answered.
  ProcessResult asked = RunProcess("printf 'maybe\\ny\\n' | script -qec \"env KORVANE_HOME='" +
                                   otherFolder.File("home") + "' " + KORVANE_EXE + " config import '" + plain +
                                   "'\" /dev/null");
  EXPECT_EQ(asked.exitCode, ExitOk) << asked.output;
  EXPECT_TRUE(Contains(asked.output, "[y]es, [n]o, [c]ancel? [y]es, [n]o, [c]ancel? ")) << asked.output;
  EXPECT_TRUE(Contains(asked.output, "0 database registrations, 0 templates and 0 projects imported."))
      << asked.output;

  const std::string notAnExport = folder.File("project.korx");
  // A project file renamed to .korx has the right extension but is not a config export.
  WriteFile(notAnExport, ReadFile(ShopProject));
  const std::vector<TRefusal> cases = {
      {"config import '" + notAnExport + "' --yes", ExitErrors, "File is not a valid configuration export file."},
      {"config import '" + ShopProject + "' --yes", ExitUsage, "must have the extension .korx"},
      {"config import '" + plain + "' --yes --no", ExitUsage, "--yes or --no, not both"},
      {"config export '" + folder.File("x.xml") + "'", ExitUsage, "must have the extension .korx"},
      {"config export '" + folder.File("x.korx") + "' --projects Nothing", ExitErrors, "There is no project \"Nothing\""},
  };
  // The refusals run on the second store, where plain.korx has already been imported.
  ExpectRefusals(other, cases);
}

// A template column of a project file finds its preset in the store.
TEST(StoreCommands, ATemplateColumnOfAFileProjectWritesThePresetsValues) {
  TempFolder folder;
  TStore store(folder);
  std::string shop = CreateShop(folder);
  const std::string project = folder.File("categories.xml");
  // A file project whose NAME column uses a template by its name, with 12 rows.
  WriteFile(project,
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
            "<TEST_DATA_GENERATOR FILETYPE=\"FILLPROJECT\" DATA_TARGET=\"0\">\r\n"
            "<TABLE_PROJECTS>\r\n"
            "<TABLE_PROJECT NAME=\"CATEGORY\" SEQUENCE=\"1\" FILLMODE=\"0\" ROWS=\"12\" PER_TRANSACTION=\"1000\" "
            "DISABLE_INDICES=\"0\" DISABLE_TRIGGERS=\"0\" EMPTY_TABLE=\"0\">\r\n"
            "<COLUMNS>\r\n"
            "<COLUMN NAME=\"ID\" FILL_TYPE=\"8\" STATIC_VALUE=\"1\" RAN_FROM=\"1\" RAN_TO=\"0\" ROUND_TO=\"1\">\r\n"
            "</COLUMN>\r\n"
            "<COLUMN NAME=\"NAME\" FILL_TYPE=\"9\" PRESET=\"Sequence, 4 digits, leading zeros\">\r\n"
            "</COLUMN>\r\n"
            "</COLUMNS>\r\n"
            "</TABLE_PROJECT>\r\n"
            "</TABLE_PROJECTS>\r\n"
            "</TEST_DATA_GENERATOR>\r\n");
  const std::string script = folder.File("categories.sql");
  // Runs with a database path instead of an alias, writing a script instead of rows.
  ProcessResult run =
      store.Run("run '" + project + "' --database '" + shop + "' --target sql --out '" + script + "' --quiet");
  ASSERT_EQ(run.exitCode, ExitOk) << run.output;
  const std::string text = ReadFile(script);
  // The first and last of the 12 rows must show the preset's values, 0001 and 0012.
  for (const char* value : {"'0001'", "'0012'"}) EXPECT_TRUE(Contains(text, value)) << value << "\n" << text;
}

// The unattended switches on the program: the run of a stored project by its number.
TEST(StoreCommands, SwitchesRunStoredProjects) {
  TempFolder folder;
  TStore store(folder);
  std::string shop = CreateShop(folder);
  ASSERT_NO_FATAL_FAILURE(StoreShopProject(store, shop));
  // -r runs the listed project numbers in order; 9 does not exist and is skipped, which makes the
  // whole run an error.
  ProcessResult run = store.Run("-r 1,9 -s");
  EXPECT_EQ(run.exitCode, ExitErrors) << run.output;
  EXPECT_TRUE(Contains(run.output, "Attempting to run project 1...\nCATEGORY: 20 rows attempted, 20 inserted"))
      << run.output;
  EXPECT_TRUE(Contains(run.output, "Project ID 9 will be skipped.\n\nFinished!")) << run.output;
  EXPECT_TRUE(Contains(store.Run("log list").output, "shop-project"));
  // -x exports project 1 into the -p folder under the project's name.
  ProcessResult exported = store.Run("-x 1 -p '" + folder.Path().string() + "'");
  EXPECT_EQ(exported.exitCode, ExitOk) << exported.output;
  EXPECT_TRUE(Contains(ReadFile(folder.File("shop-project.xml")), "TEST_DATA_GENERATOR"));
}

}  // namespace
}  // namespace kor::test
