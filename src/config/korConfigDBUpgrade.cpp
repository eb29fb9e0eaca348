/*
 * Checks at start-up that the configuration database's CONF table names a known schema version,
 * and reads its automatic content version, both inside one session.
 */
#include "config/korConfigDBUpgrade.h"

#include <array>
#include <string>

#include "config/dUser.h"
#include "foundation/korText.h"

namespace kor {
namespace {

// found tells a missing row apart from a stored empty value; if several rows match, the last one
// read wins.
std::string ConfValue(TdmUser& database, const std::string& name, bool& found) {
  std::string value;
  found = false;
  database.ReadRows(
      "SELECT CONF_VALUE FROM CONF WHERE CONF_NAME = :CONF_NAME",
      [&](TZPL_Statement& query) { query.SetParamAsStringByName("CONF_NAME", name); },
      [&](TZPL_Cursor& row) {
        value = row.FieldAsString("CONF_VALUE");
        found = true;
      });
  return value;
}

}  // namespace

std::int32_t CheckConfigDBVersion(TdmUser& database) {
  TdmUser::TSession session(database);
  // Index 0 is a placeholder, so both a missing DB_VERSION and the value "--" leave position at 0
  // and raise.
  static const std::array<const char*, 2> versions = {"--", "1"};
  bool found = false;
  std::string version = ConfValue(database, "DB_VERSION", found);
  int position = 0;
  for (std::size_t i = 0; i < versions.size(); ++i)
    if (found && version == versions[i]) position = static_cast<int>(i);
  if (position == 0) throw EkorException("Unknown config database version, internal error.");
  std::string content = ConfValue(database, "AUTO_CONTENT_VERSION", found);
  std::int32_t contentVersion = 0;
  // A non-numeric AUTO_CONTENT_VERSION also gives 0.
  return found && TryStrToInt(content, contentVersion) ? contentVersion : 0;
}

}  // namespace kor
