#pragma once
// How a connected InterBase/Firebird server is classified: its version from the catalogue of
// version stamps in "ibtypes.ini", the on-disk-structure class, and the generic type of each
// server type code.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schema/korDBDatatypeStrings.h"

namespace kor {

class TZPL_Connection;

enum TIBServerVersion : std::uint8_t {
  ibsvUnknown,
  ibsv4,
  ibsv5,
  ibsv6,
  ibsv65,
  ibsv7,
  ibsv71,
  ibsv75,
  ibsv2007,
  ibsv2009,
  ibsvXE,
};

// "UNKNOWN", "4", "5", "6", "6.5", "7", "7.1", "7.5", "2007", "2009", "XE".
std::string IBServerVersionName(TIBServerVersion version);
// "v10" 10, "v9" 9, "v8" 8, "v75" 7, "v71" 6, "v7" 5, "v6.5" 4, "v6" 3, "v5" 2, "v4" 1, else XE.
TIBServerVersion VersionKeyToServerVersion(std::string_view key);

// One section of "ibtypes.ini".
struct TDBTypeInfo {
  std::string Name;
  std::string Version;
  std::string Stamp;
};

struct TDBTypeCatalogue {
  std::vector<TDBTypeInfo> Entries;
  // "Database compatible information file not found." when the file could not be read.
  std::string Warning;
};

// Each section one entry: stamp (default "10."), version (default "v10").
TDBTypeCatalogue LoadDBTypeCatalogue(const std::string& fileName);
// The user's "ibtypes.ini", copied from the shared data folder when it is missing, read once.
const TDBTypeCatalogue& DBTypeCatalogue();
std::string GetIBTypesFileName();
// Copies the shipped "ibtypes.ini" to the user data folder unless the user has one.
void EnsureIBTypesFile();

// The first entry whose stamp occurs in the version text (both in upper case), or nullptr.
const TDBTypeInfo* FindTypeInfo(const TDBTypeCatalogue& catalogue, std::string_view versionString);

// 80..89 class 0, 90..99 1, 100..109 2, 110..111 3, 112..119 4, 120..129 5, 130..139 6, else 7.
// Class 2 and above stores a declared precision.
std::uint8_t ODSClassOf(std::string_view odsText);

struct TIBServerVersionInfo {
  TIBServerVersion ServerVersion = ibsvXE;
  bool Dialect3 = true;
  std::uint8_t ODSClass = 0;
  // Firebird 3 and later: the catalogue has identity columns and packages.
  bool Firebird3Catalogue = false;
};

// The major version in a version text such as "LI-V6.3.4.1812 Firebird 5.0"; 0 when the
// text names no Firebird (InterBase).
int FirebirdMajor(std::string_view version);

// The version from the catalogue (XE when no stamp matches), the dialect-3 flag (false only
// for the dialect text 1) and the ODS class from the connection's "ODS" information line.
TIBServerVersionInfo GetServerVersionInfo(const TDBTypeCatalogue& catalogue, std::string_view versionString,
                                          std::string_view dialect, const TZPL_Connection& connection);

// The generic type of an RDB$FIELD_TYPE code and sub type. Codes the catalogue does not know
// (newer servers' INT128, DECFLOAT, time zone types) give Unknown, so that such a column is
// unsupported instead of failing the schema.
TZPL_DataType MapServerType(int fieldType, int subType, TIBServerVersion version, bool dialect3);
// The type the value is stored as: an integer or double code holding a NUMERIC or DECIMAL
// gives its storage type, every other code what MapServerType gives.
TZPL_DataType MapServerStorageType(int fieldType, int subType, TIBServerVersion version, bool dialect3);

}  // namespace kor
