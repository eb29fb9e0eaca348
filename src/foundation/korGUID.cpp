/*
 * Converts GUIDs to and from the braced 38-character text and creates random version 4 GUIDs.
 * FromBytes reads the first eight bytes big-endian into D1, D2 and D3, so bytes parsed from the
 * text come back out in the same order. CreateGUID draws from the generator that SeedGUIDs set in
 * GenerationContext when there is one, which repeats the same sequence for the same seed.
 * Otherwise it draws from the kernel's getrandom.
 */
#include "foundation/korGUID.h"

#include <sys/random.h>

#include <cstdio>
#include <optional>

#include "foundation/korException.h"
#include "foundation/korFormat.h"
#include "foundation/korRandom.h"

namespace kor {

std::string GUIDToString(const TGUID& g) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.D1, g.D2, g.D3,
                g.D4[0], g.D4[1], g.D4[2], g.D4[3], g.D4[4], g.D4[5], g.D4[6], g.D4[7]);
  return buffer;
}

namespace {
bool HexValue(char c, int& v) {
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else return false;
  return true;
}
// Bytes in the order the text shows them.
TGUID FromBytes(const std::uint8_t (&bytes)[16]) {
  TGUID guid;
  guid.D1 = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
            bytes[3];
  guid.D2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
  guid.D3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
  for (int i = 0; i < 8; ++i) guid.D4[i] = bytes[8 + i];
  return guid;
}
}  // namespace

bool TryStringToGUID(std::string_view text, TGUID& guid) {
  // The dashes sit at positions 9, 14, 19 and 24, leaving 32 hex digits for the 16 bytes; hex
  // digits of either case are accepted.
  if (text.size() != 38 || text[0] != '{' || text[37] != '}' || text[9] != '-' || text[14] != '-' ||
      text[19] != '-' || text[24] != '-')
    return false;
  std::uint8_t bytes[16];
  std::size_t pos = 1;
  for (int b = 0; b < 16; ++b) {
    // Steps over the dash that comes before bytes 4, 6, 8 and 10.
    if (text[pos] == '-') ++pos;
    int hi, lo;
    if (!HexValue(text[pos], hi) || !HexValue(text[pos + 1], lo)) return false;
    bytes[b] = static_cast<std::uint8_t>(hi * 16 + lo);
    pos += 2;
  }
  guid = FromBytes(bytes);
  return true;
}

TGUID StringToGUID(std::string_view text) {
  TGUID guid;
  if (!TryStringToGUID(text, guid)) throw EConvertError(Format("'%s' is not a valid GUID value", text));
  return guid;
}

void SeedGUIDs(std::uint32_t seed) {
  std::optional<TRandomGenerator>& guids = GenerationContext().GUIDs;
  guids.emplace();
  guids->SetSeed(seed);
}

TGUID CreateGUID() {
  std::uint8_t bytes[16];
  if (std::optional<TRandomGenerator>& seeded = GenerationContext().GUIDs) {
    for (int i = 0; i < 16; i += 4) {
      // Each 32-bit draw fills four bytes, lowest byte first.
      std::uint32_t bits = seeded->Next();
      for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(bits >> (8 * k));
    }
  } else {
    std::size_t got = 0;
    // getrandom may return fewer bytes than asked or fail; the loop retries until all 16 are
    // filled.
    while (got < sizeof bytes) {
      ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
      if (n > 0) got += static_cast<std::size_t>(n);
    }
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return FromBytes(bytes);
}

const TGUID& NullGUID() {
  static const TGUID null{};
  return null;
}

bool IsNullGUID(const TGUID& guid) { return guid == NullGUID(); }

}  // namespace kor
