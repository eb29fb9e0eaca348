/*
 * Builds the assertion message from the caller's text, the source file name without its folders
 * and the line number, and throws it as EAssertionFailed.
 */
#include "foundation/korException.h"

#include "foundation/korFormat.h"

namespace kor {

void AssertionFailure(std::string_view message, const char* file, int line) {
  std::string_view unit(file);
  if (auto slash = unit.find_last_of('/'); slash != std::string_view::npos) unit.remove_prefix(slash + 1);
  throw EAssertionFailed(Format("%s (Assertion failure, %s, line %d)", message, unit, line));
}

}  // namespace kor
