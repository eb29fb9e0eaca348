#pragma once
// The version check of the configuration database at start-up.

#include <cstdint>

namespace kor {

class TdmUser;

// Raises "Unknown config database version, internal error." unless CONF holds DB_VERSION "1",
// the only version there is (so there are no upgrade steps). Returns AUTO_CONTENT_VERSION, 0
// when the row is missing.
std::int32_t CheckConfigDBVersion(TdmUser& database);

}  // namespace kor
