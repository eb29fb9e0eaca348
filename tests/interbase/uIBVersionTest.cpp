/*
 * Checks how the driver tells InterBase and Firebird servers apart. An ODS string becomes a class
 * number, a version key becomes a server version with a name, and a field type with its sub type
 * becomes a data type and a storage type. A catalogue of version stamps, read from an ini file,
 * identifies a server from its version string, and the dialect and ODS class come from a
 * connection's information lines. The last test deletes the user's catalogue and lets the shipped
 * copy be copied back, which the schema tests then read.
 */
#include "interbase/uIBVersion.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/korFolders.h"
#include "interbase/uZPL_InterBase.h"
#include "korTestSupport.h"

namespace kor {
namespace {

// ODS strings go by tens: 80 and 89 give class 0, and each further ten gives the next class up to
// 140. The exception is that 110 and 111 stay in class 3 and 112 starts class 4. "79" gives 7, the
// same as "140".
TEST(IBVersion, ClassifiesOnDiskStructures) {
  struct Case {
    const char* ods;
    int odsClass;
  } cases[] = {{"80", 0}, {"89", 0},  {"90", 1},  {"99", 1},  {"100", 2}, {"109", 2}, {"110", 3}, {"111", 3},
               {"112", 4}, {"119", 4}, {"120", 5}, {"129", 5}, {"130", 6}, {"139", 6}, {"140", 7}, {"79", 7}};
  for (const Case& c : cases) EXPECT_EQ(ODSClassOf(c.ods), c.odsClass) << c.ods;
  // An empty string fails an assertion, while "12.0" fails conversion instead.
  EXPECT_THROW(ODSClassOf(""), EAssertionFailed);
  EXPECT_THROW(ODSClassOf("12.0"), EConvertError);
}

// Keys must match exactly: the upper-case "V6" and the empty key fall back to XE, the same as
// "v10".
TEST(IBVersion, MapsVersionKeysAndNamesVersions) {
  struct Case {
    const char* key;
    TIBServerVersion version;
    const char* name;
  } cases[] = {{"v10", ibsvXE, "XE"},  {"v9", ibsv2009, "2009"}, {"v8", ibsv2007, "2007"}, {"v75", ibsv75, "7.5"},
               {"v71", ibsv71, "7.1"}, {"v7", ibsv7, "7"},       {"v6.5", ibsv65, "6.5"},  {"v6", ibsv6, "6"},
               {"v5", ibsv5, "5"},     {"v4", ibsv4, "4"},       {"V6", ibsvXE, "XE"},     {"", ibsvXE, "XE"}};
  for (const Case& c : cases) {
    EXPECT_EQ(VersionKeyToServerVersion(c.key), c.version) << c.key;
    EXPECT_EQ(IBServerVersionName(VersionKeyToServerVersion(c.key)), c.name) << c.key;
  }
}

// Every case runs with ibsv6 and dialect 3. For codes 7, 8, 16, 26 and 27, sub type 1 gives
// numeric and 2 gives decimal, while the storage type stays that of sub type 0; sub type 3 of code
// 7 is unknown. For code 261 only sub type 1 gives text, and 0, 2 and -5 give BLOB.
TEST(IBVersion, MapsServerTypeCodes) {
  struct Case {
    int fieldType;
    int subType;
    TZPL_DataType dataType;
    TZPL_DataType storageType;
  } cases[] = {
      {7, 0, zdtInt16, zdtInt16},
      {7, 1, zdtNumeric, zdtInt16},
      {7, 2, zdtDecimal, zdtInt16},
      {7, 3, zdtUnknown, zdtUnknown},
      {8, 0, zdtInt32, zdtInt32},
      {8, 1, zdtNumeric, zdtInt32},
      {16, 0, zdtInt64, zdtInt64},
      {16, 2, zdtDecimal, zdtInt64},
      {27, 0, zdtReal, zdtReal},
      {27, 1, zdtNumeric, zdtReal},
      {10, 0, zdtFloat, zdtFloat},
      {12, 0, zdtDate, zdtDate},
      {13, 0, zdtTime, zdtTime},
      {14, 0, zdtChar, zdtChar},
      {37, 0, zdtVarChar, zdtVarChar},
      {40, 0, zdtCString, zdtCString},
      {17, 0, zdtBoolean, zdtBoolean},
      {23, 0, zdtBoolean, zdtBoolean},
      {261, 0, zdtBLOB, zdtBLOB},
      {261, 1, zdtText, zdtText},
      {261, 2, zdtBLOB, zdtBLOB},
      {261, -5, zdtBLOB, zdtBLOB},
      // Firebird 4 on: INT128 (and the numerics stored in it), DECFLOAT(16), DECFLOAT(34), time
      // and timestamp with zone.
      {26, 0, zdtInt128, zdtInt128},
      {26, 1, zdtNumeric, zdtInt128},
      {26, 2, zdtDecimal, zdtInt128},
      {24, 0, zdtDecFloat16, zdtDecFloat16},
      {25, 0, zdtDecFloat34, zdtDecFloat34},
      {28, 0, zdtTimeTZ, zdtTimeTZ},
      {29, 0, zdtTimeStampTZ, zdtTimeStampTZ},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapServerType(c.fieldType, c.subType, ibsv6, true), c.dataType) << c.fieldType << "/" << c.subType;
    EXPECT_EQ(MapServerStorageType(c.fieldType, c.subType, ibsv6, true), c.storageType)
        << c.fieldType << "/" << c.subType;
  }
}

// Code 35 turns on version and dialect: ibsv4 and ibsv5 give a date even in dialect 3. ibsv6 and
// ibsv75 give a date in dialect 1, ibsv6 and ibsv7 give a date and time in dialect 3, and ibsv2007
// gives a date and time even in dialect 1.
TEST(IBVersion, MapsTimestampsByServerVersion) {
  struct Case {
    TIBServerVersion version;
    bool dialect3;
    TZPL_DataType dataType;
  } cases[] = {{ibsv4, true, zdtDate},      {ibsv5, true, zdtDate},      {ibsv6, false, zdtDate},
               {ibsv6, true, zdtDateTime},  {ibsv7, true, zdtDateTime},  {ibsv75, false, zdtDate},
               {ibsv2007, false, zdtDateTime}, {ibsvXE, true, zdtDateTime}};
  for (const Case& c : cases) EXPECT_EQ(MapServerType(35, 0, c.version, c.dialect3), c.dataType) << int(c.version);
}

// A connection that only carries information lines.
class TInfoConnection : public TZPL_InterBaseConnection {
public:
  // The ODS line lets GetServerVersionInfo find an ODS class without attaching a database; "112"
  // gives class 4, as in the first test.
  explicit TInfoConnection(const std::string& ods) { DatabaseInfo.SetValue("ODS", ods); }
};

TEST(IBVersion, FindsVersionsByStampInAnyCase) {
  test::TempFolder folder;
  std::string file = folder.File("ibtypes.ini");
  test::WriteFile(file, "[IB 7.5]\r\nstamp=-V7.5\r\nversion=v75\r\n[Defaults]\r\n");
  TDBTypeCatalogue catalogue = LoadDBTypeCatalogue(file);
  ASSERT_EQ(catalogue.Entries.size(), 2u);
  // The Defaults section, which has no keys, still becomes an entry, with stamp "10." and version
  // "v10".
  EXPECT_EQ(catalogue.Entries[1].Stamp, "10.");
  EXPECT_EQ(catalogue.Entries[1].Version, "v10");
  TInfoConnection connection("112");
  TIBServerVersionInfo info = GetServerVersionInfo(catalogue, "wi-v7.5.1.80", "3", connection);
  EXPECT_EQ(info.ServerVersion, ibsv75);
  EXPECT_EQ(IBServerVersionName(info.ServerVersion), "7.5");
  EXPECT_TRUE(info.Dialect3);
  EXPECT_EQ(info.ODSClass, 4);
  EXPECT_FALSE(GetServerVersionInfo(catalogue, "WI-V7.5", "1", connection).Dialect3);
  // "WI-V6.0.1" contains neither "-V7.5" nor "10.", so no entry matches and the server counts as
  // XE.
  EXPECT_EQ(GetServerVersionInfo(catalogue, "WI-V6.0.1", "3", connection).ServerVersion, ibsvXE);
}

// A missing file gives a warning and no entries instead of an exception, and any version string
// then maps to XE.
TEST(IBVersion, MissingCatalogueWarnsAndCountsEveryServerAsXE) {
  test::TempFolder folder;
  TDBTypeCatalogue catalogue = LoadDBTypeCatalogue(folder.File("missing.ini"));
  EXPECT_EQ(catalogue.Warning, "Database compatible information file not found.");
  EXPECT_TRUE(catalogue.Entries.empty());
  TInfoConnection connection("120");
  EXPECT_EQ(GetServerVersionInfo(catalogue, "WI-V6.5.0", "3", connection).ServerVersion, ibsvXE);
}

TEST(IBVersion, ShippedCatalogueKnowsFirebirdAndInterBase) {
  TDBTypeCatalogue catalogue = LoadDBTypeCatalogue(Folders().DataFolder + "ibtypes.ini");
  ASSERT_TRUE(catalogue.Warning.empty());
  struct Case {
    const char* version;
    const char* section;
  } cases[] = {
      // What Firebird answers to the version request the driver makes, and its own request.
      {"LI-V6.3.11.33637 Firebird 3.0", "Firebird 3"},
      {"LI-V3.0.11.33637 Firebird 3.0", "Firebird 3"},
      {"WI-V6.3.10.26778 Firebird 2.5", "Firebird 2.5"},
      {"WI-V2.5.9.27139 Firebird 2.5", "Firebird 2.5"},
      {"LI-V6.3.0.2000 Firebird 4.0", "Firebird 4"},
      {"WI-V6.3.1.1 Firebird 5.0", "Firebird 5"},
      {"WI-V6.2.794 Firebird 1.0", "Firebird 1.0"},
      {"WI-V7.5.1.80", "InterBase 7.5"},
      {"WI-V7.1.0.131", "InterBase 7.1"},
      {"WI-V7.0.1.1", "InterBase 7.0"},
      {"WI-V6.5.0.28", "InterBase 6.5"},
      {"WI-V6.0.1.6", "InterBase 6"},
      {"WI-V8.0.0.123", "InterBase 2007"},
      {"WI-V10.0.5.595", "InterBase XE"},
      {"LI-V5.6.0.29", "InterBase 5"},
  };
  // FindTypeInfo gives null when no stamp matches; ASSERT_NE ends the test before that null entry
  // is dereferenced.
  for (const Case& c : cases) {
    const TDBTypeInfo* entry = FindTypeInfo(catalogue, c.version);
    ASSERT_NE(entry, nullptr) << c.version;
    EXPECT_EQ(entry->Name, c.section) << c.version;
  }
}

TEST(IBVersion, CopiesTheShippedCatalogueOnlyWhenTheUserHasNone) {
  // Removing the file first makes EnsureIBTypesFile find none, whatever earlier runs left behind.
  std::filesystem::remove(GetIBTypesFileName());
  EnsureIBTypesFile();
  EXPECT_EQ(test::ReadFile(GetIBTypesFileName()), test::ReadFile(Folders().DataFolder + "ibtypes.ini"));
  test::WriteFile(GetIBTypesFileName(), "[Mine]\nstamp=X\n");
  EnsureIBTypesFile();
  EXPECT_EQ(test::ReadFile(GetIBTypesFileName()), "[Mine]\nstamp=X\n");
  // The schema tests of this program read the user's catalogue.
  std::filesystem::remove(GetIBTypesFileName());
  EnsureIBTypesFile();
}

}  // namespace
}  // namespace kor
