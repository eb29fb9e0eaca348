// Export files moved between two configuration databases, and the import's decisions.

#include "config/korConfigDBImportExport.h"

#include <gtest/gtest.h>

#include <functional>

#include "config/dUser.h"
#include "config/korDBRegistrationManager.h"
#include "config/korFillProjectInfo.h"
#include "config/korPresetObjects.h"
#include "foundation/lxXMLParser.h"
#include "korConfigTestSupport.h"

namespace kor {
namespace {

// Answers every question the same way and records them.
class TScriptedQuestions : public IConfigImportQuestions {
public:
  // pick_ is the answer to every registration choice; nullptr means the user chose none.
  explicit TScriptedQuestions(TImportAnswer answer, const TCustomDBRegistration* pick = nullptr)
      : answer_(answer), pick_(pick) {}
  // Records each question in the order asked, so tests can check both the exact wording and how
  // many questions were asked.
  TImportAnswer Ask(const std::string& question) override {
    Asked.push_back(question);
    return answer_;
  }
  const TCustomDBRegistration* PickRegistration(const std::string&) override { return pick_; }
  std::vector<std::string> Asked;

private:
  TImportAnswer answer_;
  const TCustomDBRegistration* pick_;
};

// One configuration database (one KORVANE_HOME's user.dat) with its managers.
struct TSide {
  TSide() { Reload(); }
  // Fresh managers that read what is stored, as the next process would.
  void Reload() {
    // The managers are dropped before the database is opened again, in the reverse of the order
    // they are created below.
    projects.reset();
    presets.reset();
    registrations.reset();
    config.Open();
    registrations = std::make_unique<TDBRegistrationManager>(config.DB());
    presets = std::make_unique<TPresetManager>(config.DB());
    projects = std::make_unique<TkorFillProjectManager>(config.DB());
  }
  // This bundles the database with the three managers that StoreImportedObjects writes into.
  TConfigStore Store() { return {config.DB(), *registrations, *presets, *projects}; }
  // Import has two steps. ImportConfig only parses the file into objects, then
  // StoreImportedObjects stores them and asks the questions.
  TConfigImportResult Import(const std::string& fileName, IConfigImportQuestions& questions) {
    TkorBasePersistentObjectList objects;
    ImportConfig(fileName, objects, &config.DB());
    return StoreImportedObjects(objects, Store(), questions);
  }
  TkorFillProjectInfo& AddProject(const std::string& name, const TCustomDBRegistration* registration,
                                  const std::string& presetID = "") {
    // The header is saved to the database first, then handed to the manager. The returned
    // reference points at the manager's copy.
    auto header = projects->NewHeader();
    header->Alias = name;
    header->Description = name + " described";
    header->SetDefaultDatabase(registration);
    // What the DATA text must keep: markup, entities, "]]>", line breaks, non-ASCII. (The XML layer reads
    // every line trimmed, so indentation would not come back; project documents read the same.)
    header->DocumentText = "<FILLPROJECT NAME=\"" + name + "\">\r\n<NOTE TEXT=\"a &lt; b &amp; ü ]]> end\"/>\r\n" +
                           (presetID.empty() ? "" : "<COLUMN NAME=\"C\" FILL_TYPE=\"9\" PRESETID=\"" + presetID + "\"/>\r\n") +
                           "</FILLPROJECT>";
    // The dependency IDs produce the PRESET_PROJECT_DEPENDENCY row that the first transfer test
    // expects to be copied.
    if (!presetID.empty()) header->SetPresetDependencyIDs({presetID});
    config.DB().SaveObject(*header);
    return projects->Add(std::move(header));
  }

  test::TConfigTestDatabase config;
  std::unique_ptr<TDBRegistrationManager> registrations;
  std::unique_ptr<TPresetManager> presets;
  std::unique_ptr<TkorFillProjectManager> projects;
};

class ConfigTransfer : public ::testing::Test {
protected:
  // On the source: one registration with a password, two presets, two projects on it.
  void SetUp() override {
    TNameValueList options;
    options.Add("CHARACTERSET=UTF8");
    // The arguments are type, alias, password, user, options, description and connect string,
    // matching the properties compared after import. nullptr means creation failed.
    registration_ = source_.registrations->CreateRegistration(zctInterBase, "Shop", "s3cret", "SYSDBA", &options,
                                                              "The shop", "/data/shop.fdb");
    ASSERT_NE(registration_, nullptr);
    auto list = TPresetManager::CreatePreset(dtText);
    list->Alias = "Colours";
    list->SetFillType(fltValuesFromList);
    list->SetValueList({"red", "green", "blue"});
    // The list preset hands out its values in sequence; Set writes a setting through a member
    // pointer.
    list->Set(&TFillPreset::ItemGetMode, igmSequential);
    source_.presets->SavePreset(std::move(list));
    auto range = TPresetManager::CreatePreset(dtInteger);
    range->Alias = "Small numbers";
    range->SetFillType(fltRandomValues);
    range->Set(&TFillPreset::IntValue1, std::int64_t{5});
    range->Set(&TFillPreset::IntValue2, std::int64_t{50});
    source_.presets->SavePreset(std::move(range));
    // The first uses a template: the link that keeps the template from being deleted comes along.
    source_.AddProject("First", registration_, source_.presets->FindPreset("Colours", dtText)->GID);
    source_.AddProject("Second", registration_);
  }

  // Presets come first, then the registration, then the projects, all taken from the source side.
  std::vector<const TkorBasePersistentObject*> Everything() {
    std::vector<const TkorBasePersistentObject*> objects;
    for (int i = 0; i < source_.presets->Count(); ++i) objects.push_back(&source_.presets->GetItem(i));
    objects.push_back(registration_);
    for (int i = 0; i < source_.projects->Count(); ++i) objects.push_back(&source_.projects->GetItem(i));
    return objects;
  }

  test::TempFolder folder_;
  // Two independent configuration databases: objects are exported from source_ and imported into
  // target_.
  TSide source_, target_;
  TCustomDBRegistration* registration_ = nullptr;
};

TEST_F(ConfigTransfer, ExportThenImportGivesEqualObjectsAndASecondImportSkipsEverything) {
  // The folder is made; the file is private, it holds a password.
  const std::string fileName = folder_.File("out/all.korx");
  // The out folder does not exist yet and must be created. The last argument true writes passwords
  // into the file.
  ExportConfig(fileName, Everything(), true);
  EXPECT_EQ(test::FileMode(fileName), 0600u);

  TScriptedQuestions questions(iaYes);
  TConfigImportResult first = target_.Import(fileName, questions);
  // The target is empty, so nothing is asked and nothing is reported apart from the summary.
  EXPECT_TRUE(questions.Asked.empty());
  EXPECT_TRUE(first.Messages.empty());
  EXPECT_EQ(first.Summary(), "1 database registration, 2 templates and 2 projects imported.");

  // Reloading makes the checks below read the stored rows, not the objects the import built in
  // memory.
  target_.Reload();
  ASSERT_EQ(target_.registrations->Count(), 1);
  const TCustomDBRegistration& copy = target_.registrations->GetItem(0);
  // The GID is kept across the import, which is how the second import recognises each object as
  // already present.
  EXPECT_EQ(copy.GID, registration_->GID);
  EXPECT_EQ(copy.Alias, "Shop");
  EXPECT_EQ(copy.Description, "The shop");
  EXPECT_EQ(copy.ConnectString, "/data/shop.fdb");
  EXPECT_EQ(copy.UserName, "SYSDBA");
  EXPECT_EQ(copy.Password, "s3cret");
  EXPECT_EQ(copy.Options.Lines(), registration_->Options.Lines());
  ASSERT_EQ(target_.presets->Count(), source_.presets->Count());
  for (int i = 0; i < source_.presets->Count(); ++i) {
    const TCustomPreset& original = source_.presets->GetItem(i);
    const TCustomPreset* imported = target_.presets->FindByGID(original.GID);
    ASSERT_NE(imported, nullptr) << original.Alias;
    EXPECT_EQ(imported->Alias, original.Alias);
    EXPECT_TRUE(imported->Settings() == original.Settings()) << original.Alias;
  }
  ASSERT_EQ(target_.projects->Count(), 2);
  for (int i = 0; i < source_.projects->Count(); ++i) {
    const TkorFillProjectInfo& original = source_.projects->GetItem(i);
    const TkorFillProjectInfo* imported = target_.projects->FindByID(original.GID);
    ASSERT_NE(imported, nullptr) << original.Alias;
    EXPECT_EQ(imported->Alias, original.Alias);
    EXPECT_EQ(imported->Description, original.Description);
    // The projects point at the imported registration because it kept the source GID.
    EXPECT_EQ(imported->DefaultDatabaseID, registration_->GID);
    // The document text must come back byte for byte, including entities, "]]>", CRLF line breaks
    // and ü.
    EXPECT_EQ(imported->DocumentText, original.DocumentText);
  }
  EXPECT_EQ(target_.config.Scalar("select list(trim(d.PRESETID)) from PRESET_PROJECT_DEPENDENCY d join FILLPROJECTS p "
                                  "on p.FPID = d.FPID where p.FP_NAME = 'First'"),
            source_.presets->FindPreset("Colours", dtText)->GID);
  // Only First has a preset link, so exactly one dependency row exists.
  EXPECT_EQ(target_.config.Count("select count(*) from PRESET_PROJECT_DEPENDENCY"), 1);

  // The registration is offered for overwriting (declined here); the rest is reported.
  TScriptedQuestions declining(iaCancel);
  // Only the registration triggers a question. Cancel declines the overwrite, so it counts as not
  // imported.
  TConfigImportResult second = target_.Import(fileName, declining);
  EXPECT_EQ(declining.Asked,
            std::vector<std::string>{"Database registration \"Shop\" already exists, do you want to overwrite the "
                                     "current database registration properties?"});
  std::vector<std::string> texts;
  for (const TImportMessage& message : second.Messages) texts.push_back(message.Text);
  // Each existing preset and project gets a skip notice in export order, and the summary comes
  // last.
  EXPECT_EQ(texts, (std::vector<std::string>{"Template \"Colours\" already exists, import skipped.",
                                             "Template \"Small numbers\" already exists, import skipped.",
                                             "Project \"First\" already exists, import skipped.",
                                             "Project \"Second\" already exists, import skipped.",
                                             "0 database registrations, 0 templates and 0 projects imported."}));
  // The summary has Kind 0, and the skip notices, checked through the first one, have Kind 1.
  EXPECT_EQ(second.Messages.back().Kind, 0);
  EXPECT_EQ(second.Messages.front().Kind, 1);
  // No duplicate projects were stored.
  EXPECT_EQ(target_.config.Count("select count(*) from FILLPROJECTS"), 2);
}

// A file without passwords leaves the stored password alone.
TEST_F(ConfigTransfer, AnOverwriteAnsweredYesTakesTheImportedPropertiesButKeepsThePassword) {
  const std::string fileName = folder_.File("shop.korx");
  // The first import, with passwords, fills an empty target without asking anything.
  ExportConfig(fileName, {registration_}, true);
  TScriptedQuestions yes(iaYes);
  target_.Import(fileName, yes);
  registration_->ConnectString = "/data/moved.fdb";
  source_.registrations->SaveRegistration(*registration_);
  // The second export leaves out passwords and carries the changed connect string.
  ExportConfig(fileName, {registration_}, false);
  TConfigImportResult result = target_.Import(fileName, yes);
  // Only the second import asks: once, about overwriting Shop.
  EXPECT_EQ(yes.Asked.size(), 1u);
  // An overwrite does not count as an imported registration.
  EXPECT_EQ(result.Registrations, 0);
  target_.Reload();
  // The new connect string is taken, while the password missing from the file leaves s3cret in
  // place.
  EXPECT_EQ(target_.registrations->GetItem(0).ConnectString, "/data/moved.fdb");
  EXPECT_EQ(target_.registrations->GetItem(0).Password, "s3cret");
}

TEST_F(ConfigTransfer, PasswordsAreWrittenOnlyWhenAskedFor) {
  const std::string fileName = folder_.File("plain.korx");
  ExportConfig(fileName, {registration_}, false);
  // Without passwords, neither the value nor the PASSWORD attribute appears. The in-memory
  // registration keeps its password.
  EXPECT_EQ(test::ReadFile(fileName).find("s3cret"), std::string::npos);
  EXPECT_EQ(test::ReadFile(fileName).find("PASSWORD"), std::string::npos);
  EXPECT_EQ(registration_->Password, "s3cret");
  TScriptedQuestions questions(iaYes);
  target_.Import(fileName, questions);
  target_.Reload();
  // The imported registration gets an empty password.
  EXPECT_EQ(target_.registrations->GetItem(0).Password, "");

  ExportConfig(fileName, {registration_}, true);
  EXPECT_NE(test::ReadFile(fileName).find("PASSWORD=\"s3cret\""), std::string::npos);
}

TEST_F(ConfigTransfer, OnePresetWritesEmptyGroupsAroundIt) {
  const std::string fileName = folder_.File("one.korx");
  ExportConfig(fileName, {&source_.presets->GetItem(0)}, false);
  TlxXMLFile document;
  document.LoadFromFile(fileName);
  const TlxXMLNode* root = document.FindNode("TEST_DATA_GENERATOR");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->ReadString("FILETYPE"), "CONFIG_EXPORT");
  // Even for one preset the root holds all three groups, in this order, with empty ones for the
  // kinds not chosen.
  ASSERT_EQ(root->NodeCount(), 3u);
  EXPECT_EQ(root->Nodes(0).Name, "DBREGS");
  EXPECT_EQ(root->Nodes(1).Name, "PRESETS");
  EXPECT_EQ(root->Nodes(2).Name, "DGPPROJECTS");
  EXPECT_EQ(root->Nodes(0).NodeCount(), 0u);
  EXPECT_EQ(root->Nodes(1).NodeCount(), 1u);
  EXPECT_EQ(root->Nodes(2).NodeCount(), 0u);
}

// The user unticks the registration: the project's default database is unknown there.
TEST_F(ConfigTransfer, AProjectWithoutItsDatabaseIsStoredOnlyOnAPickedOne) {
  const std::string fileName = folder_.File("project.korx");
  ExportConfig(fileName, {&source_.projects->GetItem(0)}, false);
  TCustomDBRegistration* other =
      target_.registrations->CreateRegistration(zctInterBase, "Other", "", "SYSDBA", nullptr, "", "/data/other.fdb");
  ASSERT_NE(other, nullptr);
  struct TCase {
    TImportAnswer answer;
    const TCustomDBRegistration* pick;
    int stored;
  };
  // No stores nothing even when a registration would be picked. Yes with no pick also stores
  // nothing. Only Yes with Other stores the project. The first two cases leave no project behind,
  // so each run is treated as a new project and asks the same single question.
  for (const TCase& c : {TCase{iaNo, other, 0}, TCase{iaYes, nullptr, 0}, TCase{iaYes, other, 1}}) {
    TScriptedQuestions questions(c.answer, c.pick);
    TConfigImportResult result = target_.Import(fileName, questions);
    EXPECT_EQ(questions.Asked,
              std::vector<std::string>{"Database registration for for project \"First\" not found, do you want to "
                                       "select a different database from your current list of registered databases?"});
    EXPECT_TRUE(result.Messages.empty());
    EXPECT_EQ(result.Projects, c.stored);
    EXPECT_EQ(target_.config.Count("select count(*) from FILLPROJECTS"), c.stored);
  }
  target_.Reload();
  // The stored project's default database is the picked registration, not the one from the source.
  EXPECT_EQ(target_.projects->GetItem(0).DefaultDatabaseID, other->GID);
}

// The trigger raises E_REFUSED only for the project Second, so the import gets partway before
// failing.
TEST_F(ConfigTransfer, ADatabaseErrorEndsTheImportNamingTheObjectAndKeepsWhatWasStored) {
  const std::string fileName = folder_.File("all.korx");
  ExportConfig(fileName, Everything(), false);
  target_.config.DB().ExecuteInOwnTransaction("CREATE EXCEPTION E_REFUSED 'refused by the test'");
  target_.config.DB().ExecuteInOwnTransaction(
      "CREATE TRIGGER T_REFUSE FOR FILLPROJECTS BEFORE INSERT AS BEGIN "
      "IF (NEW.FP_NAME = 'Second') THEN EXCEPTION E_REFUSED; END");
  TScriptedQuestions questions(iaYes);
  try {
    target_.Import(fileName, questions);
    FAIL() << "the refused project was imported";
  } catch (const EkorException& e) {
    // The error names the object being stored and carries the database's own message.
    EXPECT_NE(std::string(e.what()).find("The import stopped at the project \"Second\""), std::string::npos)
        << e.what();
    EXPECT_NE(std::string(e.what()).find("refused by the test"), std::string::npos) << e.what();
  }
  // The presets, the registration and First were stored before the failure and stay stored. The
  // project manager holds only First, and no write transaction is left open.
  EXPECT_EQ(target_.config.Count("select count(*) from PRESETS where PR_NAME in ('Colours', 'Small numbers')"), 2);
  EXPECT_EQ(target_.config.Count("select count(*) from REGISTERED_DATABASES"), 1);
  EXPECT_EQ(target_.config.Scalar("select list(FP_NAME) from FILLPROJECTS"), "First");
  EXPECT_EQ(target_.projects->Count(), 1);
  EXPECT_FALSE(target_.config.DB().InWrite());
}

// Three files are refused: a wrong FILETYPE, a missing FILETYPE, and a correct FILETYPE on the
// wrong root element. Each gets the same message, and no object is added.
TEST(ConfigImport, AFileThatIsNotAnExportIsRefused) {
  test::TempFolder folder;
  test::TConfigTestDatabase config;
  const char* documents[] = {
      "<TEST_DATA_GENERATOR FILETYPE=\"PROJECT\"><DBREGS/></TEST_DATA_GENERATOR>",
      "<TEST_DATA_GENERATOR><DBREGS/></TEST_DATA_GENERATOR>",
      "<FILLPROJECT FILETYPE=\"CONFIG_EXPORT\"/>",
  };
  for (const char* document : documents) {
    const std::string fileName = folder.File("not.korx");
    test::WriteFile(fileName, document);
    TkorBasePersistentObjectList objects;
    try {
      ImportConfig(fileName, objects, &config.DB());
      ADD_FAILURE() << document;
    } catch (const EkorException& e) {
      EXPECT_STREQ(e.what(), "File is not a valid configuration export file.") << document;
    }
    EXPECT_EQ(objects.Count(), 0);
  }
}

TEST(ConfigImport, TheSummaryCountsInSingularOrPlural) {
  struct TCase {
    int registrations, templates, projects;
    const char* text;
  };
  // A count of 1 is singular; 0 and 2 are plural.
  for (const TCase& c : {TCase{1, 0, 2, "1 database registration, 0 templates and 2 projects imported."},
                         TCase{2, 1, 1, "2 database registrations, 1 template and 1 project imported."}}) {
    TConfigImportResult result;
    result.Registrations = c.registrations;
    result.Templates = c.templates;
    result.Projects = c.projects;
    EXPECT_EQ(result.Summary(), c.text);
  }
}

// A value the column cannot hold is refused before the database would cut or reject it,
// naming the limit; nothing is stored.
TEST(ConfigImport, ValuesLongerThanTheirColumnsAreRefusedNamingTheLimit) {
  test::TConfigTestDatabase config;
  struct TCase {
    const char* what;
    std::function<std::unique_ptr<TkorBasePersistentObject>()> make;
    const char* message;
    const char* table;
  };
  // This makes a factory for a valid registration, then applies one change that pushes a single
  // field past its limit.
  auto registration = [](auto change) {
    return [change]() -> std::unique_ptr<TkorBasePersistentObject> {
      auto made = std::make_unique<TCustomDBRegistration>();
      // NewGID gives the object the identity it needs to be saved.
      made->NewGID();
      made->Alias = "Long";
      made->ConnectString = "/data/db.fdb";
      change(*made);
      return made;
    };
  };
  const TCase cases[] = {
      {"registration name", registration([](TCustomDBRegistration& r) { r.Alias = std::string(251, 'a'); }),
       "is longer than 250 characters.", "REGISTERED_DATABASES"},
      {"connect string", registration([](TCustomDBRegistration& r) { r.ConnectString = std::string(1000, 'c'); }),
       "The connect string of the database registration \"Long\" is longer than 999 characters.",
       "REGISTERED_DATABASES"},
      {"user", registration([](TCustomDBRegistration& r) { r.UserName = std::string(64, 'u'); }),
       "The user name of the database registration \"Long\" is longer than 63 characters.", "REGISTERED_DATABASES"},
      {"password", registration([](TCustomDBRegistration& r) { r.Password = std::string(256, 'p'); }),
       "The password of the database registration \"Long\" is longer than 255 characters.", "REGISTERED_DATABASES"},
      {"project name",
       [&]() -> std::unique_ptr<TkorBasePersistentObject> {
         auto header = std::make_unique<TkorFillProjectInfo>(&config.DB());
         // 240 + 10 + 1 = 251 characters, one over the limit, with non-ASCII letters among them.
         header->Alias = std::string(240, 'p') + "éééééééééé" + "x";
         return header;
       },
       "is longer than 250 characters.", "FILLPROJECTS"},
  };
  for (const TCase& c : cases) {
    std::unique_ptr<TkorBasePersistentObject> object = c.make();
    try {
      // SaveObject itself must refuse the value. The check below confirms that no row reached the
      // table.
      config.DB().SaveObject(*object);
      ADD_FAILURE() << c.what;
    } catch (const EkorException& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
    EXPECT_EQ(config.Count(std::string("select count(*) from ") + c.table), 0) << c.what;
  }
}

}  // namespace
}  // namespace kor
