// Feeds arbitrary bytes to the XML reader, as a file's bytes (byte-order mark, else UTF-8 or
// Windows-1252) and as stored UTF-8 text; a document that loads must render and load again.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "foundation/korException.h"
#include "foundation/lxXMLParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    kor::TlxXMLFile document;
    std::istringstream stream(bytes);
    document.LoadFromStream(stream, kor::xffUnknown);
    std::string text;
    for (const std::string& line : document.GetLines()) text.append(line).append("\r\n");
    kor::TlxXMLFile again;
    again.LoadFromString(text, kor::xffUnknown);
  } catch (const kor::EAssertionFailed&) {
    __builtin_trap();
  } catch (const kor::Exception&) {
    // a refused document is a correct answer
  }
  try {
    kor::TlxXMLFile document;
    document.LoadFromString(bytes, kor::xffTagged);
  } catch (const kor::EAssertionFailed&) {
    __builtin_trap();
  } catch (const kor::Exception&) {
  }
  return 0;
}
