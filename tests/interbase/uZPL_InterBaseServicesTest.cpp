/*
 * Tests backing up a database to a file and restoring it, checking that the rows read the same
 * before and after. ReadRows opens its own connection, transaction and cursor over table T and
 * writes each row as "ID|NAME|length of DATA". The test compares that output against one expected
 * list at three points: before the backup, after a restore to a new file, and after a restore that
 * overwrites that file. It then checks that a restore onto an existing file without the overwrite
 * flag fails, and that a garbage backup or a missing source database raises EZPL_InterBaseError.
 */
#include "interbase/uZPL_InterBaseServices.h"

#include <gtest/gtest.h>

#include "korIBTestDatabase.h"

namespace kor {
namespace {

std::vector<std::string> ReadRows(const TNameValueList& params, const std::string& databaseName) {
  TZPL_InterBaseConnection connection;
  connection.DatabaseName = databaseName;
  connection.Params = params;
  OpenConnection(connection);
  TZPL_InterBaseTransaction transaction;
  transaction.SetConnection(&connection);
  // Built with true, the same flag that in the driver tests gives a cursor whose Prior fails, so
  // this only walks forward.
  TZPL_InterBaseDataset cursor(true);
  cursor.SetConnection(&connection);
  cursor.SetTransaction(&transaction);
  cursor.SetSQL("select ID, NAME, DATA from T order by ID");
  std::vector<std::string> rows;
  for (cursor.Open(); !cursor.GetEof(); cursor.Next()) {
    // The blob is reduced to its length, so a NULL DATA prints as 0 (row 1) and the padded blob as
    // 8000 (row 2).
    rows.push_back(cursor.FieldAsString(0) + "|" + cursor.FieldAsString(1) + "|" + std::to_string(cursor.FieldAsString(2).size()));
  }
  return rows;
}

TEST(InterBaseServices, BackupThenRestoreKeepsTheData) {
  test::TIBTestDatabase db;
  db.Execute({"create table T (ID integer, NAME varchar(20), DATA blob)",
              "insert into T values (1, 'Ärger', null)",
              "insert into T values (2, '日本', lpad('', 8000, 'x'))"});
  const std::vector<std::string> expected = {"1|Ärger|0", "2|日本|8000"};
  ASSERT_EQ(ReadRows(db.Params(), db.Name()), expected);

  std::string backup = db.Folder().File("test.korbak");
  std::vector<std::string> lines;
  // The callback collects the backup's progress lines; the test only requires that there is at
  // least one.
  IBBackupDatabase(db.Name(), backup, db.Params(), [&](const std::string& line) { lines.push_back(line); });
  EXPECT_FALSE(lines.empty());
  ASSERT_TRUE(std::filesystem::exists(backup));

  std::string restored = db.Folder().File("restored.fdb");
  // The false means the target must not exist yet, which the throwing call below relies on.
  IBRestoreDatabase(backup, restored, false, db.Params());
  EXPECT_EQ(ReadRows(db.Params(), restored), expected);

  // A restore does not overwrite a database unless asked to.
  EXPECT_THROW(IBRestoreDatabase(backup, restored, false, db.Params()), EZPL_InterBaseError);
  // With true the existing restored file is replaced and still reads the same rows.
  EXPECT_NO_THROW(IBRestoreDatabase(backup, restored, true, db.Params()));
  EXPECT_EQ(ReadRows(db.Params(), restored), expected);

  test::WriteFile(db.Folder().File("garbage.korbak"), "not a backup");
  EXPECT_THROW(IBRestoreDatabase(db.Folder().File("garbage.korbak"), db.Folder().File("x.fdb"), false, db.Params()),
               EZPL_InterBaseError);
  // Called without a line callback, on a database file that was never created.
  EXPECT_THROW(IBBackupDatabase(db.Folder().File("missing.fdb"), db.Folder().File("y.korbak"), db.Params()),
               EZPL_InterBaseError);
}

}  // namespace
}  // namespace kor
