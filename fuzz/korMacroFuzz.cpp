// Feeds arbitrary text to the macro compiler and, when it compiles, through the editor's
// command objects and back: nothing may crash, hang or fail an internal check.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "filler/generation/korMaskedValue.h"
#include "foundation/korException.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view macro(reinterpret_cast<const char*>(data), size);
  try {
    kor::TMaskedCommands commands = kor::CompileMacro(macro);
    kor::MacroHasColumnReference(commands);
    std::string text = kor::MacroFromCommands(kor::MacroCommandList(commands));
    kor::CompileMacro(text);
  } catch (const kor::EAssertionFailed&) {
    __builtin_trap();
  } catch (const kor::Exception&) {
    // a refused macro is a correct answer
  }
  return 0;
}
