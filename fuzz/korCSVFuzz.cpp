// Feeds arbitrary bytes to the CSV reader in each encoding it accepts. The first byte picks the
// encoding, whether a byte-order mark is looked for, the delimiter and the quote character, and
// a small buffer so that characters straddle buffer ends.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/korException.h"
#include "foundation/lxCSVTools.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // UTF-7 is refused before anything is read.
  static constexpr kor::TTextEncoding Encodings[] = {kor::encANSI, kor::encASCII, kor::encUnicode,
                                                     kor::encBigEndianUnicode, kor::encUTF8};
  static constexpr char32_t Delimiters[] = {U',', U';', U'\t', U'|'};
  static constexpr char32_t Quotes[] = {U'"', U'\'', U'\u00A7', U'\U0001F600'};
  const std::uint8_t control = data[0];
  const kor::TTextEncoding encoding = Encodings[(control & 7) % 5];
  const bool detectBOM = (control & 8) != 0;
  const char32_t delimiter = Delimiters[(control >> 4) & 3];
  const char32_t quote = Quotes[(control >> 6) & 3];
  auto stream = std::make_unique<std::istringstream>(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  try {
    kor::TCSVStreamReader reader(std::move(stream), encoding, detectBOM, 16);
    std::vector<kor::TCSVStrings> records;
    while (!reader.EndOfStream()) kor::TlxCSVTools::GetSampleData(reader, &records, delimiter, quote, 3);
  } catch (const kor::EAssertionFailed&) {
    __builtin_trap();
  } catch (const kor::Exception&) {
    // an unreadable file is a correct answer
  }
  return 0;
}
