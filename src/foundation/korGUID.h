#pragma once
// GUIDs, held as 16 bytes and written as 38-character braced upper-case text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kor {

struct TGUID {
  std::uint32_t D1 = 0;
  std::uint16_t D2 = 0;
  std::uint16_t D3 = 0;
  std::array<std::uint8_t, 8> D4{};

  friend bool operator==(const TGUID&, const TGUID&) = default;
};

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
std::string GUIDToString(const TGUID& guid);
bool TryStringToGUID(std::string_view text, TGUID& guid);
// Raises EConvertError naming the text when it is not a braced GUID.
TGUID StringToGUID(std::string_view text);
// A new random (version 4) GUID from the operating system's entropy, or, after SeedGUIDs,
// from a generator of its own so that a seeded run repeats its GUIDs too.
TGUID CreateGUID();
// Seeds that generator of this thread's generation context; it is kept apart from the random
// sequence, so seeding it changes no other value of a run.
void SeedGUIDs(std::uint32_t seed);

const TGUID& NullGUID();
bool IsNullGUID(const TGUID& guid);

}  // namespace kor
