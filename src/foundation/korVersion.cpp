/*
 * Hands out the version string the build supplies as KORVANE_VERSION.
 */
#include "foundation/korVersion.h"

namespace kor {

const char* ProgramVersion() { return KORVANE_VERSION; }

}  // namespace kor
