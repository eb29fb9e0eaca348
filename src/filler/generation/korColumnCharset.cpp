/*
 * Decides for each text column how generated texts must change to fit its character set and
 * length. The constructor sorts a column into one of three kinds: counted in bytes (NONE, OCTETS),
 * single-byte (ASCII, or a set the system converter knows by name), or neither. For a named set it
 * asks iconv which characters the set's upper 128 bytes stand for. Fit then either cuts a
 * byte-counted text at a character's start, or replaces each character a single-byte set lacks
 * with ASCII letters or "?" and cuts to the length in characters.
 */
#include "filler/generation/korColumnCharset.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "foundation/korEncoding.h"
#include "foundation/korText.h"

namespace kor {
namespace {

// The system's name of a Firebird single-byte character set; empty for those it does not
// know by name (ASCII holds nothing above 127 and needs none).
std::string ConverterName(const std::string& name) {
  auto after = [&](std::string_view prefix) { return name.substr(prefix.size()); };
  // WIN1252 gives CP1252 and DOS850 gives CP850. The part after the prefix is kept as it is.
  if (StartsText("WIN", name)) return "CP" + after("WIN");
  if (StartsText("DOS", name)) return "CP" + after("DOS");
  if (StartsText("ISO8859_", name)) return "ISO-8859-" + after("ISO8859_");
  if (name == "KOI8R") return "KOI8-R";
  if (name == "KOI8U") return "KOI8-U";
  if (name == "TIS620") return "TIS-620";
  return {};
}

// The characters the set's bytes 128 to 255 stand for.
std::vector<char32_t> UpperCharacters(const std::string& converter) {
  std::vector<char32_t> characters;
  iconv_t cd = iconv_open("UTF-32LE", converter.c_str());
  // A set the converter cannot open gives an empty list, so the column is not treated as
  // single-byte and its texts pass unchanged.
  if (cd == reinterpret_cast<iconv_t>(-1)) return characters;
  for (int byte = 128; byte < 256; ++byte) {
    char in = static_cast<char>(byte);
    std::array<char, 8> out{};
    char* inPtr = &in;
    char* outPtr = out.data();
    std::size_t inLeft = 1;
    std::size_t outLeft = out.size();
    // The state is reset before each byte, so one byte's failure does not carry into the next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // A byte the set leaves undefined, or one that does not give exactly one 4-byte character, is
    // skipped and so counts as not held.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || outLeft != 4) continue;
    char32_t c = 0;
    // The four bytes are read as little-endian, the last one highest.
    for (int i = 3; i >= 0; --i) c = (c << 8) | static_cast<unsigned char>(out[static_cast<std::size_t>(i)]);
    characters.push_back(c);
  }
  iconv_close(cd);
  // Sorted so that Holds can use a binary search.
  std::ranges::sort(characters);
  return characters;
}

bool IsASCII(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

}  // namespace

std::string_view ASCIILetters(char32_t c) {
  // U+00C0 to U+00FF, then U+0100 to U+017F (one letter each; "*" marks the ligatures).
  static constexpr std::string_view Latin1[] = {
      "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
      "D", "N", "O", "O", "O", "O", "O", "",  "O", "U", "U", "U", "U", "Y", "Th", "ss",
      "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
      "d", "n", "o", "o", "o", "o", "o", "",  "o", "u", "u", "u", "u", "y", "th", "y"};
  static constexpr std::string_view LatinExtendedA =
      "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi**JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo**RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
  // The table is indexed from U+00C0. Empty entries have no letter, and Fit writes "?" for them.
  if (c >= 0xC0 && c <= 0xFF) return Latin1[c - 0xC0];
  switch (c) {
    case 0x132: return "IJ";
    case 0x133: return "ij";
    case 0x152: return "OE";
    case 0x153: return "oe";
    default: break;
  }
  // One character per code point from U+0100. The "*" entries are the ligatures, handled by the
  // switch above and never reached here.
  if (c >= 0x100 && c <= 0x17F) return LatinExtendedA.substr(c - 0x100, 1);
  if (c >= 0x218 && c <= 0x21B) return std::string_view("SsTt").substr(c - 0x218, 1);  // comma below
  return {};
}

TColumnCharset::TColumnCharset(std::string_view name, std::size_t length) : length_(length) {
  const std::string upper = UpperCase(Trim(std::string(name)));
  // A length of zero leaves every flag off, so Active is false and no text is fitted.
  if (length == 0) return;
  if (upper == "NONE" || upper == "OCTETS") {
    inBytes_ = true;
  } else if (upper == "ASCII") {
    singleByte_ = true;
  } else if (const std::string converter = ConverterName(upper); !converter.empty()) {
    upper_ = UpperCharacters(converter);
    // The set counts as single-byte only when the converter gave its characters.
    singleByte_ = !upper_.empty();
  }
}

// Every set is taken to hold all of ASCII.
bool TColumnCharset::Holds(char32_t c) const { return c < 0x80 || std::ranges::binary_search(upper_, c); }

std::size_t TColumnCharset::LengthOf(std::string_view text) const {
  return inBytes_ ? text.size() : CharacterCount(text);
}

void TColumnCharset::Fit(std::string& text) const {
  if (inBytes_) {
    CutAtCharacter(text, length_);
    return;
  }
  // A text of pure ASCII fits any single-byte set and is kept as it is.
  if (!singleByte_ || IsASCII(text)) return;
  std::u32string held;
  bool changed = false;
  for (char32_t c : UTF8ToCodePoints(text)) {
    if (Holds(c)) {
      held.push_back(c);
      continue;
    }
    changed = true;
    const std::string_view letters = ASCIILetters(c);
    if (letters.empty() || letters == "*") held.push_back(U'?');
    else held.append(letters.begin(), letters.end());
  }
  if (!changed) return;
  // A letter written as two may have made it longer.
  if (held.size() > length_) held.resize(length_);
  text = CodePointsToUTF8(held);
}

}  // namespace kor
