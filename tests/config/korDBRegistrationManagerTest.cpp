// Registered databases stored in a real configuration database.

#include "config/korDBRegistrationManager.h"

#include <gtest/gtest.h>

#include "config/dUser.h"
#include "korConfigTestSupport.h"

namespace kor {
namespace {

// Builds one registration through the manager with fixed options, password and user, and a
// description padded with spaces. It returns whatever CreateRegistration returns, so null means
// the manager refused, and the reason goes into error when a string is passed.
TCustomDBRegistration* Create(TDBRegistrationManager& manager, const std::string& alias,
                              const std::string& connectString = "/data/db.fdb", std::string* error = nullptr) {
  TNameValueList options;
  options.Add("CHARACTERSET=UTF8");
  options.Add("SQLROLE=READER");
  // The description goes in with two spaces on each side, and the first test expects it back
  // trimmed as "about it".
  return manager.CreateRegistration(zctInterBase, alias, "pass word", "SYSDBA", &options, "  about it  ",
                                    connectString, error);
}

TEST(DBRegistrationManager, ARegistrationReadsBackAsSavedAndSavingAgainKeepsOneRow) {
  test::TConfigTestDatabase config;
  TDBRegistrationManager manager(config.DB());
  TCustomDBRegistration* registration = Create(manager, "Test");
  ASSERT_NE(registration, nullptr);
  // The manager hands back the new registration already clean, before SetPassword changes it.
  EXPECT_TRUE(registration->IsClean());
  // Emptying the password makes the object differ from its row, so the next save writes it, and
  // the reload shows that an empty password is stored as empty.
  registration->SetPassword("");
  manager.SaveRegistration(*registration);
  // Saving a registration that already has a row updates that row and does not add another.
  EXPECT_EQ(config.Count("select count(*) from REGISTERED_DATABASES"), 1);

  // A second manager reads the rows afresh, so every field compared below comes from storage and
  // not from the first manager's object.
  TDBRegistrationManager reloaded(config.DB());
  ASSERT_EQ(reloaded.Count(), 1);
  TCustomDBRegistration& back = reloaded.GetItem(0);
  EXPECT_EQ(back.GID, registration->GID);
  EXPECT_EQ(back.Alias, "Test");
  EXPECT_EQ(back.Description, "about it");
  EXPECT_EQ(back.ConnectString, "/data/db.fdb");
  EXPECT_EQ(back.UserName, "SYSDBA");
  EXPECT_EQ(back.Password, "");
  EXPECT_EQ(back.Options.Lines(), registration->Options.Lines());
  EXPECT_TRUE(back.IsClean());
  // The GID lookup returns the reloaded manager's own object.
  EXPECT_EQ(reloaded.FindByGIDString(registration->GID), &back);
}

TEST(DBRegistrationManager, AliasesDifferingInCaseCannotBothExist) {
  test::TConfigTestDatabase config;
  TDBRegistrationManager manager(config.DB());
  ASSERT_NE(Create(manager, "Test"), nullptr);
  std::string error;
  // The alias check ignores case, so "TEST" clashes with "Test" even with another connect string.
  // At creation the refusal comes back as null plus an error text, not as an exception.
  EXPECT_EQ(Create(manager, "TEST", "/data/other.fdb", &error), nullptr);
  EXPECT_EQ(error, "Cannot register a database with alias \"TEST\" for this connection type, it already exists.");

  TCustomDBRegistration* other = Create(manager, "Other");
  ASSERT_NE(other, nullptr);
  // Renaming an existing registration onto a taken alias is only caught when it is saved.
  other->SetAlias("test");
  try {
    // At save time the clash is thrown as EDBRegAliasAlreadyExists rather than reported through a
    // string.
    manager.SaveRegistration(*other);
    ADD_FAILURE() << "renamed onto a taken alias";
  } catch (const EDBRegAliasAlreadyExists& e) {
    EXPECT_STREQ(e.what(),
                 "Cannot save this database registration with alias \"test\" for this connection type, it already "
                 "exists.");
  }
  // A registration built outside the manager and handed over with AddRegistration meets the same
  // case-blind check.
  auto imported = std::make_unique<TCustomDBRegistration>();
  imported->NewGID();
  imported->Alias = "tEsT";
  EXPECT_THROW(manager.AddRegistration(std::move(imported)), EDBRegAliasAlreadyExists);
  // Only the first "Test" row exists: the renamed "Other" kept its stored alias, and the imported
  // one was never written.
  EXPECT_EQ(config.Count("select count(*) from REGISTERED_DATABASES where upper(DB_ALIAS) = 'TEST'"), 1);
}

TEST(DBRegistrationManager, OnlyInterBaseRegistrationsAreLoadedOrCreated) {
  test::TConfigTestDatabase config;
  // The row is written straight in SQL with a server type this manager does not load, so the
  // manager must skip it.
  config.DB().ExecuteInOwnTransaction(
      "insert into REGISTERED_DATABASES (DBID, DB_ALIAS, SERVER_TYPE, CONNECT_STRING) "
      "values ('{11111111-1111-4111-8111-111111111111}', 'Firebird', 4, 'x')");
  TDBRegistrationManager manager(config.DB());
  EXPECT_EQ(manager.Count(), 0);
  std::string error;
  // Asking for a type other than zctInterBase is refused the same way, with null and an error
  // text, and nothing is written: the count stays at the one inserted row.
  EXPECT_EQ(manager.CreateRegistration(zctFirebird, "Fb", "", "", nullptr, "", "x", &error), nullptr);
  EXPECT_EQ(error, "Cannot load or create database registration with alias \"Fb\" of that connection type.");
  EXPECT_EQ(config.Count("select count(*) from REGISTERED_DATABASES"), 1);
}

TEST(DBRegistrationManager, AConnectStringHasFewerThan1000Characters) {
  test::TConfigTestDatabase config;
  TDBRegistrationManager manager(config.DB());
  // 999 characters is the longest connect string accepted; 1000 is refused, as the next create
  // shows.
  ASSERT_NE(Create(manager, "Long", std::string(999, 'x')), nullptr);
  std::string error;
  EXPECT_EQ(Create(manager, "Longer", std::string(1000, 'x'), &error), nullptr);
  EXPECT_EQ(error, "The connect string of the database registration \"Longer\" is longer than 999 characters.");
  EXPECT_EQ(manager.Count(), 1);
  EXPECT_EQ(config.Count("select count(*) from REGISTERED_DATABASES"), 1);
  // The refused create leaves no write transaction open.
  EXPECT_FALSE(config.DB().InWrite());
}

TEST(DBRegistrationManager, DeletingRemovesTheRowAndTheObject) {
  test::TConfigTestDatabase config;
  TDBRegistrationManager manager(config.DB());
  TCustomDBRegistration* registration = Create(manager, "Gone");
  ASSERT_NE(registration, nullptr);
  // Deleting removes the manager's object as well as the stored row.
  manager.DeleteRegistration(*registration);
  EXPECT_EQ(manager.Count(), 0);
  EXPECT_EQ(config.Count("select count(*) from REGISTERED_DATABASES"), 0);
}

}  // namespace
}  // namespace kor
