/*
 * Classifies a connected InterBase/Firebird server and maps its column type codes to generic
 * types. The catalogue of version stamps is read once from the user's copy of "ibtypes.ini", which
 * EnsureIBTypesFile first copies from the shared data folder if the user has none.
 * GetServerVersionInfo finds the first section whose stamp occurs in the server's version text and
 * turns its version key into a TIBServerVersion. It adds the dialect flag, the ODS class from the
 * connection's "ODS" information line, and whether the server is Firebird 3 or later.
 * MapServerType and MapServerStorageType take that version and dialect to decide how code 35 maps.
 */
#include "interbase/uIBVersion.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "db/korDBAccess.h"
#include "foundation/korException.h"
#include "foundation/korFolders.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "foundation/lxIniFile.h"

namespace fs = std::filesystem;

namespace kor {

std::string IBServerVersionName(TIBServerVersion version) {
  // The array is indexed by the enumerator's value, so its order must follow TIBServerVersion; a
  // value of 11 or more throws instead of reading past the end.
  static const std::array<const char*, 11> names = {"UNKNOWN", "4",   "5",    "6",    "6.5", "7",
                                                    "7.1",     "7.5", "2007", "2009", "XE"};
  if (version >= names.size()) throw Exception(Format("Unhandled value %d in IBServerVersionName", int(version)));
  return names[version];
}

TIBServerVersion VersionKeyToServerVersion(std::string_view key) {
  struct Entry {
    std::string_view Key;
    TIBServerVersion Version;
  };
  // Keys are compared whole, so "v7" does not match "v75" and the order of the entries does not
  // change the result; any key not listed, an empty one included, gives XE.
  static constexpr Entry entries[] = {{"v10", ibsvXE}, {"v9", ibsv2009}, {"v8", ibsv2007}, {"v75", ibsv75},
                                      {"v71", ibsv71}, {"v7", ibsv7},    {"v6.5", ibsv65}, {"v6", ibsv6},
                                      {"v5", ibsv5},   {"v4", ibsv4}};
  for (const Entry& entry : entries)
    if (entry.Key == key) return entry.Version;
  return ibsvXE;
}

TDBTypeCatalogue LoadDBTypeCatalogue(const std::string& fileName) {
  TDBTypeCatalogue catalogue;
  std::ifstream in(fileName, std::ios::binary);
  std::error_code ec;
  // A path that opens but is not a regular file counts as missing. Entries then stays empty,
  // FindTypeInfo finds nothing, and GetServerVersionInfo falls back to XE.
  if (!in || !fs::is_regular_file(fileName, ec)) {
    catalogue.Warning = "Database compatible information file not found.";
    return catalogue;
  }
  // The INI class answers values; the section names, in file order, come from the lines.
  TIniFile ini(fileName);
  std::string line;
  while (std::getline(in, line)) {
    std::string text = Trim(line);
    // Only a trimmed line that starts with '[' and ends with ']' is a section header; "[]" passes
    // the size check and gives an empty section name.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') continue;
    std::string section = text.substr(1, text.size() - 2);
    // Sections are appended in file order, which matters because FindTypeInfo takes the first
    // stamp that matches; a header that appears twice is added twice.
    catalogue.Entries.push_back(
        {section, ini.ReadString(section, "version", "v10"), ini.ReadString(section, "stamp", "10.")});
  }
  return catalogue;
}

std::string GetIBTypesFileName() { return Folders().UserDataFolder + "ibtypes.ini"; }

void EnsureIBTypesFile() {
  std::error_code ec;
  std::string target = GetIBTypesFileName();
  std::string shipped = Folders().DataFolder + "ibtypes.ini";
  // An existing user copy is never overwritten, so the user's edits survive; with no shipped file
  // nothing is created, and loading later sets the warning.
  if (fs::exists(target, ec) || !fs::exists(shipped, ec)) return;
  fs::create_directories(Folders().UserDataFolder, ec);
  fs::copy_file(shipped, target, ec);
}

const TDBTypeCatalogue& DBTypeCatalogue() {
  // C++ initializes this local static once, even when first calls run concurrently, so changes to
  // the file are not seen until the program restarts.
  static const TDBTypeCatalogue catalogue = [] {
    EnsureIBTypesFile();
    return LoadDBTypeCatalogue(GetIBTypesFileName());
  }();
  return catalogue;
}

const TDBTypeInfo* FindTypeInfo(const TDBTypeCatalogue& catalogue, std::string_view versionString) {
  // Both sides are upper-cased, so case does not matter. An entry with an empty stamp matches
  // every text, and when stamps "6." and "6.5" both occur in a version text, the section listed
  // first wins.
  std::string version = UpperCase(versionString);
  for (const TDBTypeInfo& entry : catalogue.Entries)
    if (version.find(UpperCase(entry.Stamp)) != std::string::npos) return &entry;
  return nullptr;
}

std::uint8_t ODSClassOf(std::string_view odsText) {
  KOR_ASSERT(!odsText.empty(), "ODS string is empty");
  // Example: ODS 11.2 is stored by the connection as "ODS=112" (major times ten plus minor), which
  // falls in 112..119 and gives class 4; 11.0 gives 110 and class 3, and anything outside the
  // ranges gives 7.
  std::int32_t ods = StrToInt(odsText);
  if (ods >= 80 && ods <= 89) return 0;
  if (ods >= 90 && ods <= 99) return 1;
  if (ods >= 100 && ods <= 109) return 2;
  if (ods == 110 || ods == 111) return 3;
  if (ods >= 112 && ods <= 119) return 4;
  if (ods >= 120 && ods <= 129) return 5;
  if (ods >= 130 && ods <= 139) return 6;
  return 7;
}

int FirebirdMajor(std::string_view version) {
  std::size_t at = version.find("Firebird ");
  // Takes the text after "Firebird " up to the next dot. For "... Firebird 5.0" the substring is
  // "5" and the result is 5; with no dot, the rest of the text is taken, and text that does not
  // parse gives 0.
  return at == std::string_view::npos ? 0 : StrToIntDef(version.substr(at + 9, version.find('.', at) - at - 9), 0);
}

TIBServerVersionInfo GetServerVersionInfo(const TDBTypeCatalogue& catalogue, std::string_view versionString,
                                          std::string_view dialect, const TZPL_Connection& connection) {
  TIBServerVersionInfo info;
  const TDBTypeInfo* entry = FindTypeInfo(catalogue, versionString);
  // No matching stamp, including an empty catalogue, counts as XE.
  info.ServerVersion = entry ? VersionKeyToServerVersion(entry->Version) : ibsvXE;
  std::int32_t dialectNumber = 0;
  // Only dialect text that parses as 1 clears Dialect3; empty or unparseable text keeps dialect 3.
  info.Dialect3 = !(TryStrToInt(dialect, dialectNumber) && dialectNumber == 1);
  info.ODSClass = ODSClassOf(connection.DatabaseInfo.Value("ODS"));
  info.Firebird3Catalogue = FirebirdMajor(versionString) >= 3;
  return info;
}

namespace {
// Sub type 0 is a plain column of the given type and 1 and 2 are NUMERIC and DECIMAL held in it;
// any other sub type gives Unknown.
TZPL_DataType ExactNumeric(int subType, TZPL_DataType plain) {
  switch (subType) {
    case 0: return plain;
    case 1: return zdtNumeric;
    case 2: return zdtDecimal;
    default: return zdtUnknown;
  }
}
}  // namespace

TZPL_DataType MapServerType(int fieldType, int subType, TIBServerVersion version, bool dialect3) {
  switch (fieldType) {
    case 7: return ExactNumeric(subType, zdtInt16);
    case 8: return ExactNumeric(subType, zdtInt32);
    case 16: return ExactNumeric(subType, zdtInt64);
    case 26:
      return ExactNumeric(subType, zdtInt128);
    case 24:
      return zdtDecFloat16;
    case 25:
      return zdtDecFloat34;
    case 28:
      return zdtTimeTZ;
    case 29:
      return zdtTimeStampTZ;
    case 27: return ExactNumeric(subType, zdtReal);
    case 10: return zdtFloat;
    case 12: return zdtDate;
    case 13: return zdtTime;
    case 35:
      // Code 35 is a date on versions 4 and 5, and on 6 through 7.5 when the connection is not
      // dialect 3; on Unknown, 2007, 2009 and XE it is always DateTime.
      if (version == ibsv4 || version == ibsv5) return zdtDate;
      if (version >= ibsv6 && version <= ibsv75 && !dialect3) return zdtDate;
      return zdtDateTime;
    case 14: return zdtChar;
    case 37: return zdtVarChar;
    case 40: return zdtCString;
    case 17:  // InterBase
    case 23:  // Firebird 3 and later
      return zdtBoolean;
    case 261: return subType == 1 ? zdtText : zdtBLOB;
    default: return zdtUnknown;
  }
}

TZPL_DataType MapServerStorageType(int fieldType, int subType, TIBServerVersion version, bool dialect3) {
  // Example: code 8 with sub type 1 is mapped as sub type 0 and gives zdtInt32, where
  // MapServerType alone gives zdtNumeric; code 27 with sub type 2 gives zdtReal.
  bool numericOnStorage = (fieldType == 7 || fieldType == 8 || fieldType == 16 || fieldType == 26 || fieldType == 27) &&
                          (subType == 1 || subType == 2);
  return MapServerType(fieldType, numericOnStorage ? 0 : subType, version, dialect3);
}

}  // namespace kor
