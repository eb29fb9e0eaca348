// Feeds arbitrary bytes to the INI reader as a settings file, reads the program's settings and
// a don't-show-again entry from it, and writes an entry back: the file must read back with it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/korException.h"
#include "foundation/lxIniFile.h"
#include "foundation/lxSettings.h"

namespace {

const std::string& FileName() {
  static const std::string name =
      (std::filesystem::temp_directory_path() / ("korvane-ini-fuzz-" + std::to_string(getpid()) + ".ini")).string();
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(FileName(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    kor::TProgramSettings settings(FileName());
    settings.Settings.Load();
    settings.DontShowForMessagesOnly->AsInteger();
    kor::GetDSADontShow(FileName(), "Fuzz Message");
    int result = kor::GetDSAModalResult(FileName(), "Fuzz Message") + 1;
    kor::SetDSAModalResult(FileName(), "Fuzz Message", result);
    if (kor::GetDSAModalResult(FileName(), "Fuzz Message") != result) __builtin_trap();
    settings.Settings.Save();
  } catch (const kor::EAssertionFailed&) {
    __builtin_trap();
  } catch (const kor::Exception&) {
  }
  return 0;
}
