// The configuration data module on real embedded databases.

#include "config/dUser.h"

#include <gtest/gtest.h>

#include "config/korConfigDBUpgrade.h"
#include "korConfigTestSupport.h"

namespace kor {
namespace {

using test::FileMode;

// A fresh test database is created with the database file readable only by its owner (0600) and
// the korvane folder private (0700). It passes the version check, has each of the three named
// foreign keys exactly once, and has the OBJECTID generator.
TEST(ConfigDatabase, AMissingDatabaseIsMadePrivateFromTheShippedSchema) {
  test::TConfigTestDatabase config;
  EXPECT_EQ(FileMode(config.Name()), 0600u);
  EXPECT_EQ(FileMode(config.Folder().File("korvane")), 0700u);
  EXPECT_EQ(CheckConfigDBVersion(config.DB()), 0);
  // The names the registration and preset screens look for in a refused deletion.
  for (const char* name : {"FK_FILLPROJECTS_DATABASE", "FK_ADD_DBS_DATABASES", "FK_PRESET_FOR_FILLPROJECT"})
    EXPECT_EQ(config.Count(std::string("select count(*) from rdb$relation_constraints where rdb$constraint_name = '") +
                           name + "'"),
              1)
        << name;
  EXPECT_EQ(config.Count("select count(*) from rdb$generators where rdb$generator_name = 'OBJECTID'"), 1);
}

TEST(ConfigDatabase, AnUnknownVersionIsRefused) {
  test::TConfigTestDatabase config;
  // A non-numeric value, a number other than the accepted one, and an empty value must all be
  // refused with the same message.
  for (const char* version : {"--", "2", ""}) {
    config.DB().ExecuteInOwnTransaction(std::string("update CONF set CONF_VALUE = '") + version +
                                        "' where CONF_NAME = 'DB_VERSION'");
    try {
      CheckConfigDBVersion(config.DB());
      ADD_FAILURE() << "version \"" << version << "\" accepted";
    } catch (const EkorException& e) {
      EXPECT_STREQ(e.what(), "Unknown config database version, internal error.");
    }
  }
  // With every CONF row gone there is no DB_VERSION at all, and the check must still throw.
  config.DB().ExecuteInOwnTransaction("delete from CONF");
  EXPECT_THROW(CheckConfigDBVersion(config.DB()), EkorException);
}

TEST(ConfigDatabase, ParametersAreCachedByTrimmedTextAndMustAllBeBound) {
  test::TConfigTestDatabase config;
  TdmUser& db = config.DB();
  db.StartWrite();
  TkorParams& first = db.GetParams("insert into CONF (CONF_NAME, CONF_VALUE) values (:NAME, :VAL)");
  // This text differs from the first only in letter case, in the blanks around it and in the
  // trailing line break, yet it must return the same cached list.
  TkorParams& second = db.GetParams("  INSERT INTO conf (conf_name, conf_value) VALUES (:name, :val)\r\n");
  EXPECT_EQ(&first, &second);
  first.Set("NAME", std::string("X"));
  try {
    // Only NAME is bound, so execution is refused, and the message names VAL.
    db.ExecuteParams(first);
    ADD_FAILURE() << "executed with a parameter unbound";
  } catch (const EkorException& e) {
    EXPECT_STREQ(e.what(), "Parameter \"VAL\" has no value or NULL bound.");
  }
  // An empty TVariant counts as a bound NULL: it passes the check and stores CONF_VALUE as null.
  first.Set("VAL", TVariant());
  db.ExecuteParams(first);
  // Handed out again, the list must be bound anew.
  TkorParams& again = db.GetParams("insert into CONF (CONF_NAME, CONF_VALUE) values (:NAME, :VAL)");
  // NAME is reported first because it comes first in the statement.
  EXPECT_EQ(again.FirstUnbound(), "NAME");
  db.CommitWrite();
  EXPECT_EQ(config.Count("select count(*) from CONF where CONF_NAME = 'X' and CONF_VALUE is null"), 1);
  // Committing the write also leaves the database detached.
  EXPECT_FALSE(db.Attached());
}

TEST(ConfigDatabase, WriteTransactionRulesAndIDs) {
  test::TConfigTestDatabase config;
  TdmUser& db = config.DB();
  // Commit, rollback and GetParams outside a write transaction fail their assertion, and so does a
  // second StartWrite.
  EXPECT_THROW(db.CommitWrite(), EAssertionFailed);
  EXPECT_THROW(db.RollbackWrite(), EAssertionFailed);
  EXPECT_THROW(db.GetParams("select 1 from rdb$database"), EAssertionFailed);
  db.StartWrite();
  EXPECT_THROW(db.StartWrite(), EAssertionFailed);
  db.ExecuteSQL("insert into CONF (CONF_NAME, CONF_VALUE) values ('GONE', '1')");
  db.RollbackWrite();
  EXPECT_EQ(config.Count("select count(*) from CONF where CONF_NAME = 'GONE'"), 0);
  // A failing statement in its own transaction leaves nothing behind and no transaction open.
  EXPECT_THROW(db.ExecuteInOwnTransaction("insert into CONF (CONF_NAME) values ('DB_VERSION')"), Exception);
  EXPECT_FALSE(db.InWrite());
  EXPECT_EQ(config.Scalar("select CONF_VALUE from CONF where CONF_NAME = 'DB_VERSION'"), "1");
  std::int64_t id = db.GetNewID("OBJECTID");
  // Two calls in a row on the same generator give consecutive IDs.
  EXPECT_EQ(db.GetNewID("OBJECTID"), id + 1);
  EXPECT_FALSE(db.Attached());
}

}  // namespace
}  // namespace kor
