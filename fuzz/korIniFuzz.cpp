// Feeds arbitrary bytes to the INI reader as a settings file, reads the program's settings and
// a don't-show-again entry from it, and writes an entry back: the file must read back with it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/korException.h"
#include "foundation/lxIniFile.h"
#include "foundation/lxSettings.h"
#include "korFuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& fileName = kor::WriteFuzzFile(data, size, ".ini");
  try {
    kor::TProgramSettings settings(fileName);
    settings.Settings.Load();
    settings.DontShowForMessagesOnly->AsInteger();
    kor::GetDSADontShow(fileName, "Fuzz Message");
    int result = kor::GetDSAModalResult(fileName, "Fuzz Message") + 1;
    kor::SetDSAModalResult(fileName, "Fuzz Message", result);
    if (kor::GetDSAModalResult(fileName, "Fuzz Message") != result) __builtin_trap();
    settings.Settings.Save();
  } catch (const kor::EAssertionFailed&) {
    __builtin_trap();
  } catch (const kor::Exception&) {
  }
  return 0;
}
