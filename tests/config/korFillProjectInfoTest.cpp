// Stored projects, their link rows and their run logs in a real configuration database.

#include "config/korFillProjectInfo.h"

#include <gtest/gtest.h>

#include "config/dUser.h"
#include "config/korDBRegistrationManager.h"
#include "filler/project/korFillProject.h"
#include "korConfigTestSupport.h"

namespace kor {
namespace {

// GIDs of the two presets that SetUp writes into PRESETS, so a project's dependency links have
// rows to point at.
const char* const PresetA = "{4552B53F-A8E4-4A06-9E50-F5B6A9EE628B}";
const char* const PresetB = "{C33A924D-1AFB-438C-BD15-B723CDA57BE9}";

// Two registrations, two presets, and the managers on them.
class StoredProjects : public ::testing::Test {
protected:
  // The presets are written straight in SQL, and the two registrations are created through a
  // manager. The registration finder is set before any project manager is built, so stored
  // registration IDs can be turned into objects.
  void SetUp() override {
    for (const char* id : {PresetA, PresetB})
      config_.DB().ExecuteInOwnTransaction(
          std::string("insert into PRESETS (PRESETID, PR_NAME, PR_DATATYPE, PR_TYPE, PR_FILLTYPE) values ('") + id +
          "', 'Preset', 1, 0, 8)");
    registrations_ = std::make_unique<TDBRegistrationManager>(config_.DB());
    main_ = registrations_->CreateRegistration(zctInterBase, "Main", "", "SYSDBA", nullptr, "", "/data/main.fdb");
    extra_ = registrations_->CreateRegistration(zctInterBase, "Extra", "", "SYSDBA", nullptr, "", "/data/extra.fdb");
    ASSERT_TRUE(main_ && extra_);
    // The finder is global state and captures this fixture, which is why TearDown sets it back to
    // null. It reads registrations_ at each call, so it follows a replaced manager.
    SetDBRegistrationFinder([this](std::string_view gid) { return registrations_->FindByGID(gid); });
    projects_ = std::make_unique<TkorFillProjectManager>(config_.DB());
  }
  void TearDown() override { SetDBRegistrationFinder(nullptr); }

  // Makes a header that points at Main and holds a short document, and hands it to the project
  // manager. The manager keeps ownership and returns a reference to its own object.
  TkorFillProjectInfo& NewProject(const std::string& name) {
    auto header = projects_->NewHeader();
    header->Alias = name;
    header->SetDefaultDatabase(main_);
    header->DocumentText = "<project/>";
    return projects_->Add(std::move(header));
  }
  std::int64_t Count(const std::string& sql) { return config_.Count(sql); }

  test::TConfigTestDatabase config_;
  std::unique_ptr<TDBRegistrationManager> registrations_;
  std::unique_ptr<TkorFillProjectManager> projects_;
  TCustomDBRegistration* main_ = nullptr;
  TCustomDBRegistration* extra_ = nullptr;
};

TEST_F(StoredProjects, SavingTwiceKeepsOneRowAndOneLinkPerPreset) {
  TkorFillProjectInfo& header = NewProject("Demo");
  header.SetPresetDependencyIDs({PresetA, PresetB});
  // The same additional database named twice is stored as one link row, as the count of 1 below
  // shows.
  header.SetAdditionalDatabaseIDs({extra_->GID, extra_->GID});
  config_.DB().SaveObject(header);
  header.DocumentText = "<project changed=\"1\"/>";
  config_.DB().SaveObject(header);
  EXPECT_EQ(Count("select count(*) from FILLPROJECTS"), 1);
  // Two presets give two dependency rows, and the second save replaces them instead of adding two
  // more.
  EXPECT_EQ(Count("select count(*) from PRESET_PROJECT_DEPENDENCY"), 2);
  EXPECT_EQ(Count("select count(*) from FILLPROJECT_ADDITIONALDATABASE"), 1);

  // No template column left: the links go with the next save.
  header.SetPresetDependencyIDs({});
  config_.DB().SaveObject(header);
  EXPECT_EQ(Count("select count(*) from PRESET_PROJECT_DEPENDENCY"), 0);

  // A fresh manager reads from storage. Because of the finder, DefaultDatabase comes back as the
  // very object main_ points to.
  TkorFillProjectManager reloaded(config_.DB());
  ASSERT_EQ(reloaded.Count(), 1);
  TkorFillProjectInfo& back = reloaded.GetItem(0);
  EXPECT_EQ(back.GID, header.GID);
  EXPECT_EQ(back.Alias, "Demo");
  EXPECT_EQ(back.DocumentText, "<project changed=\"1\"/>");
  EXPECT_EQ(back.DefaultDatabase, main_);
  EXPECT_EQ(back.AdditionalDatabaseIDs(), std::vector<std::string>{extra_->GID});
  EXPECT_TRUE(back.PresetDependencyIDs().empty());
}

// A project is stored with a link to PresetA, then changed so that its second save must fail.
TEST_F(StoredProjects, AFailedSaveLeavesTheStoredRowsAsTheyWere) {
  TkorFillProjectInfo& header = NewProject("Demo");
  header.SetPresetDependencyIDs({PresetA});
  config_.DB().SaveObject(header);
  header.DocumentText = "<lost/>";
  // SetUp never inserted a PRESETS row for the second ID, so writing its link fails. The document
  // changed in the same save must not reach the table either, which shows that the row and its
  // links are written together.
  header.SetPresetDependencyIDs({PresetB, "{00000000-0000-4000-8000-0000000000FF}"});
  EXPECT_THROW(config_.DB().SaveObject(header), Exception);
  // The failure leaves no write transaction open.
  EXPECT_FALSE(config_.DB().InWrite());
  EXPECT_EQ(config_.Scalar("select FP_DATA from FILLPROJECTS"), "<project/>");
  EXPECT_EQ(config_.Scalar("select PRESETID from PRESET_PROJECT_DEPENDENCY"), PresetA);
  EXPECT_EQ(Count("select count(*) from PRESET_PROJECT_DEPENDENCY"), 1);
}

TEST_F(StoredProjects, AUsedRegistrationCannotBeDeletedAndAMissingOneLeavesItsID) {
  TkorFillProjectInfo& header = NewProject("Demo");
  header.SetAdditionalDatabaseIDs({extra_->GID});
  config_.DB().SaveObject(header);
  // Each registration in use, paired with the foreign key name expected in the refusal: Main
  // through the project's default database, Extra through its additional-database link.
  const struct {
    TCustomDBRegistration* registration;
    const char* key;
  } used[] = {{main_, "FK_FILLPROJECTS_DATABASE"}, {extra_, "FK_ADD_DBS_DATABASES"}};
  for (const auto& c : used) {
    try {
      registrations_->DeleteRegistration(*c.registration);
      ADD_FAILURE() << "deleted a registration in use";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
  // Both refused deletes leave the manager holding both registrations.
  EXPECT_EQ(registrations_->Count(), 2);

  // The registration is gone from the ones this program holds (here: a type it does not load).
  std::string mainID = main_->GID;
  // With its stored server type changed, the row is skipped when the registrations are loaded
  // again, so the finder no longer finds Main.
  config_.DB().ExecuteInOwnTransaction("update REGISTERED_DATABASES set SERVER_TYPE = 4 where DBID = '" + mainID + "'");
  // The new manager replaces the old one, and the finder reaches it through registrations_.
  registrations_ = std::make_unique<TDBRegistrationManager>(config_.DB());
  TkorFillProjectManager reloaded(config_.DB());
  // The object is null, but the project keeps the stored ID of its default database.
  EXPECT_EQ(reloaded.GetItem(0).DefaultDatabase, nullptr);
  EXPECT_EQ(reloaded.GetItem(0).DefaultDatabaseID, mainID);
}

TEST_F(StoredProjects, ProjectsForADatabaseIncludeItsAdditionalUse) {
  TkorFillProjectInfo& first = NewProject("First");
  config_.DB().SaveObject(first);
  TkorFillProjectInfo& second = NewProject("Second");
  second.SetAdditionalDatabaseIDs({extra_->GID});
  config_.DB().SaveObject(second);
  TkorFillProjectManager reloaded(config_.DB());
  // A project is found for a database whether it is the default or an additional one. Extra is
  // only Second's additional database, while Main is the default of both projects, giving 1 and 2.
  std::vector<TkorFillProjectInfo*> forExtra = reloaded.ProjectsForDatabase(extra_->GID);
  ASSERT_EQ(forExtra.size(), 1u);
  EXPECT_EQ(forExtra[0]->Alias, "Second");
  EXPECT_EQ(reloaded.ProjectsForDatabase(main_->GID).size(), 2u);
}

TEST_F(StoredProjects, AFullProjectIsSavedThroughItsHeader) {
  auto header = projects_->NewHeader();
  header->Alias = "Full";
  header->SetDefaultDatabase(main_);
  // The full project object comes from the header. SaveProject writes it back, and afterwards the
  // header's DocumentText matches FP_DATA and IsClean holds.
  std::unique_ptr<TkorFillProject> project = header->CreateProject();
  project->Description = "from the editor";
  header->SaveProject(*project);
  EXPECT_TRUE(header->IsClean());
  EXPECT_EQ(config_.Scalar("select FP_DESCRIPTION from FILLPROJECTS"), "from the editor");
  EXPECT_EQ(config_.Scalar("select FP_DATA from FILLPROJECTS"), header->DocumentText);
  // The stored document is the serialized project, not the short placeholder NewProject uses.
  EXPECT_NE(header->DocumentText.find("<TABLE_PROJECTS>"), std::string::npos) << header->DocumentText;
}

TEST_F(StoredProjects, ARunLogIsStoredAsNumberedRowsAndReadBackEqual) {
  TkorFillProjectInfo& header = NewProject("Logged");
  config_.DB().SaveObject(header);
  // Three messages of kinds 2, 1 and 0, with timestamps that have fractional seconds. The second
  // message has non-ASCII text and a detail.
  std::vector<TDataGenMessage> messages = {
      {2, EncodeDateTime(2026, 1, 2, 3, 4, 5, 6), "Run started.", ""},
      {1, EncodeDateTime(2026, 1, 2, 3, 4, 6, 0), "Violation of PRIMARY KEY \u00e9", "CUSTOMERS"},
      {0, EncodeDateTime(2026, 1, 2, 3, 4, 7, 500), "Process aborted.", ""},
  };
  std::unique_ptr<TDataGenLog> log = header.NewRunLog(messages);
  // HasKinds is asked of the log in memory, before it is saved.
  EXPECT_TRUE(log->HasKinds({0, 1}));
  config_.DB().SaveObject(*log);
  config_.DB().SaveObject(*log);  // saved again: still one row per message
  // One LOG row, and the item IDs are numbered from 1 in message order: 1,2,3.
  EXPECT_EQ(Count("select count(*) from LOG"), 1);
  EXPECT_EQ(config_.Scalar("select list(LOGITEMID, ',') from (select LOGITEMID from LOG_ITEM order by LOGITEMID)"),
            "1,2,3");

  // Dropping the logs held in memory makes RunLogs read them from storage, so everything compared
  // below is what was stored.
  header.ReleaseLogs();
  ASSERT_EQ(header.RunLogs().Count(), 1);
  TDataGenLog& back = header.RunLogs().GetLog(0);
  EXPECT_EQ(back.ID, log->ID);
  EXPECT_EQ(back.ProjectName, "Logged");
  EXPECT_EQ(back.ProjectGID, header.GID);
  EXPECT_DOUBLE_EQ(back.Timestamp, messages[0].Timestamp);
  ASSERT_EQ(back.EntryCount(), 3);
  for (int i = 0; i < 3; ++i) {
    TDataGenMessage entry = back.GetEntry(i);
    EXPECT_EQ(entry.Kind, messages[i].Kind);
    EXPECT_EQ(entry.Text, messages[i].Text);
    EXPECT_EQ(entry.Detail, messages[i].Detail);
    // Timestamps only need to agree within 1e-9 after the round trip, not bit for bit.
    EXPECT_NEAR(entry.Timestamp, messages[i].Timestamp, 1e-9);
    EXPECT_EQ(entry.LogItemID, i + 1);
  }
  EXPECT_TRUE(header.RunLogs().AnyHasKinds({1}));

  // Deleting the log removes its LOG_ITEM rows too.
  header.DeleteLog(back);
  EXPECT_EQ(header.RunLogs().Count(), 0);
  EXPECT_EQ(Count("select count(*) from LOG_ITEM"), 0);
}

// A log of kind-2 messages only: asking for kind 1, or for kinds 0 and 1, finds nothing.
TEST(RunLog, MessagesOfOneKindDoNotCountAsAnother) {
  std::unique_ptr<TDataGenLog> log = TDataGenLog::FromRun("{11111111-1111-4111-8111-111111111111}", "P",
                                                          {{2, 1.0, "Row 1", ""}, {2, 2.0, "Row 2", ""}});
  EXPECT_FALSE(log->HasKinds({1}));
  EXPECT_FALSE(log->HasKinds({0, 1}));
  EXPECT_TRUE(log->HasKinds({2}));
  // An empty message list fails an assertion instead of making an empty log.
  EXPECT_THROW(TDataGenLog::FromRun("x", "P", {}), EAssertionFailed);
}

TEST_F(StoredProjects, DeletingAProjectTakesItsLinksAndLogsAlong) {
  TkorFillProjectInfo& header = NewProject("Gone");
  header.SetPresetDependencyIDs({PresetA});
  header.SetAdditionalDatabaseIDs({extra_->GID});
  config_.DB().SaveObject(header);
  config_.DB().SaveObject(*header.NewRunLog({{2, 1.0, "Done.", ""}}));
  // The project's own row goes, along with every row that refers to it: dependency links,
  // additional-database links, logs and log items.
  projects_->Delete(header);
  EXPECT_EQ(projects_->Count(), 0);
  for (const char* table : {"FILLPROJECTS", "PRESET_PROJECT_DEPENDENCY", "FILLPROJECT_ADDITIONALDATABASE", "LOG",
                            "LOG_ITEM"})
    EXPECT_EQ(Count(std::string("select count(*) from ") + table), 0) << table;
  // The registrations and presets it used stay.
  EXPECT_EQ(Count("select count(*) from REGISTERED_DATABASES"), 2);
  EXPECT_EQ(Count("select count(*) from PRESETS"), 2);
}

}  // namespace
}  // namespace kor
