/*
 * Converts between the UTF-8 strings the program holds and the byte forms of the named text
 * encodings. Every decode goes through DecodeChar, which yields one code point at a time; the
 * point is then written out by AppendUTF8 or AppendEncoded. Malformed input becomes U+FFFD rather
 * than an error, while UTF-7 and unknown encodings throw EEncodingError. Byte-order marks found by
 * DetectBOM pick the encoding for whole buffers and for TTextReader, which decodes a stream
 * through a compacted buffer and a read position. Files are written to a temporary name and then
 * renamed over the target.
 */
#include "foundation/korEncoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/korFormat.h"

namespace kor {

namespace {

// U+FFFD, substituted for any byte sequence that cannot be decoded.
constexpr char32_t ReplacementChar = 0xFFFD;

// Windows-1252 bytes 0x80 to 0x9F; the five bytes Windows leaves undefined map to the
// C1 control with the same number, as Windows itself converts them, so every byte round-trips.
constexpr char32_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const std::string_view UTF8BOM("\xEF\xBB\xBF", 3);
const std::string_view UTF16LEBOM("\xFF\xFE", 2);
const std::string_view UTF16BEBOM("\xFE\xFF", 2);

// The > test relies on encUTF8 being the last supported value in the enum's order.
void CheckSupported(TTextEncoding encoding) {
  if (encoding == encUTF7) throw EEncodingError("The text encoding UTF-7 is not supported.");
  if (encoding > encUTF8) throw EEncodingError(Format("Unhandled text encoding %d.", int(encoding)));
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Example: E2 82 AC gives extra 2 and c = 2, then (2<<6)|0x02 = 0x82 and (0x82<<6)|0x2C = 0x20AC.
char32_t DecodeUTF8Char(const unsigned char*& p, const unsigned char* end) {
  unsigned char b = *p++;
  if (b < 0x80) return b;
  int extra;
  char32_t c, minimum;
  if ((b & 0xE0) == 0xC0) extra = 1, c = b & 0x1F, minimum = 0x80;
  else if ((b & 0xF0) == 0xE0) extra = 2, c = b & 0x0F, minimum = 0x800;
  else if ((b & 0xF8) == 0xF0) extra = 3, c = b & 0x07, minimum = 0x10000;
  else return ReplacementChar;
  // A broken sequence costs only its first byte, so the following text resynchronises.
  if (end - p < extra) return ReplacementChar;
  // Every continuation byte is checked before any is consumed, so a failure leaves p just past the
  // lead byte.
  for (int i = 0; i < extra; ++i)
    if (!IsContinuation(p[i])) return ReplacementChar;
  for (int i = 0; i < extra; ++i) c = (c << 6) | (p[i] & 0x3F);
  // Rejects overlong forms (C0 80 yields 0, below the minimum of 0x80), values above U+10FFFF, and
  // surrogate code points.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return ReplacementChar;
  p += extra;
  return c;
}

char32_t DecodeUTF16Char(const unsigned char*& p, const unsigned char* end, bool bigEndian) {
  auto unit = [bigEndian](const unsigned char* q) -> char32_t {
    return bigEndian ? (char32_t(q[0]) << 8) | q[1] : (char32_t(q[1]) << 8) | q[0];
  };
  // A lone trailing byte is consumed whole, so the caller's loop still ends.
  if (end - p < 2) {
    p = end;
    return ReplacementChar;
  }
  char32_t first = unit(p);
  p += 2;
  if (first < 0xD800 || first > 0xDFFF) return first;
  // A low surrogate with no high one, or a high one at the end of input, costs only its own two
  // bytes.
  if (first >= 0xDC00 || end - p < 2) return ReplacementChar;
  char32_t second = unit(p);
  // When the second unit is not a low surrogate it is left unread, so it is decoded as the next
  // character.
  if (second < 0xDC00 || second > 0xDFFF) return ReplacementChar;
  p += 2;
  return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

// The one decoding step everything goes through: one character from p (p < end),
// advancing p by the bytes it took.
char32_t DecodeChar(TTextEncoding encoding, const unsigned char*& p, const unsigned char* end) {
  switch (encoding) {
    case encUTF8:
      return DecodeUTF8Char(p, end);
    case encUnicode:
      return DecodeUTF16Char(p, end, false);
    case encBigEndianUnicode:
      return DecodeUTF16Char(p, end, true);
    case encASCII: {
      unsigned char b = *p++;
      // Bytes above 0x7F are not ASCII and become '?'.
      return b < 0x80 ? b : U'?';
    }
    case encANSI: {
      unsigned char b = *p++;
      // Only 0x80..0x9F differ from Latin-1; every other byte is its own code point.
      return b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : b;
    }
    case encUTF7:
      break;
  }
  // Reached only by UTF-7 or a value outside the switch; CheckSupported throws for these.
  CheckSupported(encoding);
  return ReplacementChar;
}

void AppendEncoded(std::string& out, char32_t c, TTextEncoding encoding) {
  switch (encoding) {
    case encUTF8:
      AppendUTF8(out, c);
      return;
    case encUnicode:
    case encBigEndianUnicode: {
      auto put = [&](char32_t unit) {
        char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
        if (encoding == encUnicode) out += lo, out += hi;
        else out += hi, out += lo;
      };
      // Example: U+1F600 gives 0xF600, so the pair is 0xD800+0x3D = 0xD83D and 0xDC00+0x200 =
      // 0xDE00.
      if (c >= 0x10000) {
        put(0xD800 + ((c - 0x10000) >> 10));
        put(0xDC00 + ((c - 0x10000) & 0x3FF));
      } else {
        put(c);
      }
      return;
    }
    case encASCII:
      out += c < 0x80 ? static_cast<char>(c) : '?';
      return;
    case encANSI: {
      // ASCII and 0xA0..0xFF are the same bytes in Windows-1252; only the 32 table bytes need a
      // search.
      if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        out += static_cast<char>(c);
        return;
      }
      for (int i = 0; i < 32; ++i)
        if (Cp1252High[i] == c) {
          out += static_cast<char>(0x80 + i);
          return;
        }
      out += '?';
      return;
    }
    case encUTF7:
      break;
  }
  CheckSupported(encoding);
}

std::string SystemReason() { return std::strerror(errno); }

// A folder opens like a file and then reads as empty; refuse it as the system would.
std::unique_ptr<std::ifstream> OpenForReading(const std::string& fileName) {
  std::error_code ignored;
  // The error_code overload keeps a missing path from throwing here; the stream open below reports
  // that case instead.
  if (std::filesystem::is_directory(fileName, ignored))
    throw EFOpenError(Format("Cannot open file \"%s\". %s", fileName, std::strerror(EISDIR)));
  auto in = std::make_unique<std::ifstream>(fileName, std::ios::binary);
  if (!*in) throw EFOpenError(Format("Cannot open file \"%s\". %s", fileName, SystemReason()));
  return in;
}

}  // namespace

std::string EncodingName(TTextEncoding encoding) {
  switch (encoding) {
    case encANSI: return "ANSI";
    case encASCII: return "ASCII";
    case encUnicode: return "Unicode";
    case encBigEndianUnicode: return "Big Endian Unicode";
    case encUTF7: return "UTF-7";
    case encUTF8: return "UTF-8";
  }
  // Reached only for a value outside the enum's named cases.
  return "";
}

std::optional<TTextEncoding> EncodingFromName(std::string_view name) {
  // The match is exact, so the name must have the same case and spacing that EncodingName returns.
  for (TTextEncoding e : {encANSI, encASCII, encUnicode, encBigEndianUnicode, encUTF7, encUTF8})
    if (EncodingName(e) == name) return e;
  return std::nullopt;
}

std::vector<TEncodingListEntry> FillEncodingList(bool withAutodetect) {
  std::vector<TEncodingListEntry> list;
  if (withAutodetect) list.push_back({"[autodetect]", std::nullopt});
  // ASCII and UTF-7 are left out of this list, but EncodingFromName still accepts their names.
  for (TTextEncoding e : {encANSI, encUnicode, encBigEndianUnicode, encUTF8}) list.push_back({EncodingName(e), e});
  return list;
}

std::string_view EncodingPreamble(TTextEncoding encoding) {
  switch (encoding) {
    case encUTF8: return UTF8BOM;
    case encUnicode: return UTF16LEBOM;
    case encBigEndianUnicode: return UTF16BEBOM;
    default: return {};
  }
}

std::optional<TTextEncoding> DetectBOM(std::string_view bytes) {
  for (TTextEncoding e : {encUTF8, encUnicode, encBigEndianUnicode})
    if (bytes.starts_with(EncodingPreamble(e))) return e;
  return std::nullopt;
}

TTextEncoding DetectFileEncoding(const std::string& fileName, TTextEncoding fallback) {
  // On a file shorter than five bytes, the zero bytes that remain cannot complete any of the three
  // marks, so the fallback is returned.
  std::string head(5, '\0');
  OpenForReading(fileName)->read(head.data(), 5);
  return DetectBOM(head).value_or(fallback);
}

std::string DecodeText(std::string_view bytes, TTextEncoding encoding) {
  CheckSupported(encoding);
  std::string out;
  // The reservation is only a starting size; multi-byte output simply grows the string.
  out.reserve(bytes.size());
  auto p = reinterpret_cast<const unsigned char*>(bytes.data());
  auto end = p + bytes.size();
  while (p < end) AppendUTF8(out, DecodeChar(encoding, p, end));
  return out;
}

std::string EncodeText(std::string_view utf8, TTextEncoding encoding) {
  CheckSupported(encoding);
  std::string out;
  // UTF-16 takes at least two bytes for every character.
  out.reserve(encoding == encUnicode || encoding == encBigEndianUnicode ? utf8.size() * 2 : utf8.size());
  auto p = reinterpret_cast<const unsigned char*>(utf8.data());
  auto end = p + utf8.size();
  while (p < end) AppendEncoded(out, DecodeUTF8Char(p, end), encoding);
  return out;
}

std::string DecodeBufferByBOM(std::string_view bytes, TTextEncoding fallback) {
  if (auto bom = DetectBOM(bytes)) {
    std::string_view text = bytes.substr(EncodingPreamble(*bom).size());
    // Well-formed UTF-8 is already what the program holds.
    if (*bom == encUTF8 && IsValidUTF8(text)) return std::string(text);
    // Decoding malformed UTF-8 replaces each bad byte with U+FFFD.
    return DecodeText(text, *bom);
  }
  return DecodeText(bytes, fallback);
}

std::size_t ASCIIPrefix(std::string_view bytes) {
  // Eight bytes at a time: most texts are all ASCII.
  std::size_t i = 0;
  // memcpy reads the word without any alignment demand; one high bit in any byte stops the fast
  // loop, and the byte loop then finds that exact byte.
  for (std::uint64_t word; i + sizeof word <= bytes.size(); i += sizeof word) {
    std::memcpy(&word, bytes.data() + i, sizeof word);
    if (word & 0x8080808080808080u) break;
  }
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

bool IsValidUTF8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Skipping ASCII in bulk leaves only the multi-byte lead bytes for the checks below.
    i += ASCIIPrefix(bytes.substr(i));
    if (i == bytes.size()) break;
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    std::size_t extra;
    char32_t minimum;
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      minimum = 0x10000;
    } else {
      return false;
    }
    // Needs i + extra to be the index of a real byte, meaning the sequence ends inside the buffer.
    if (i + extra >= bytes.size()) return false;
    // The mask is 0x1F, 0x0F or 0x07 for one, two or three continuation bytes.
    char32_t code = c & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::string DecodeSystemText(std::string_view bytes) {
  if (DetectBOM(bytes)) return DecodeBufferByBOM(bytes, encUTF8);
  // Without a mark, text that is not valid UTF-8 is read as Windows-1252, so every byte still
  // gives some character.
  return IsValidUTF8(bytes) ? std::string(bytes) : DecodeText(bytes, encANSI);
}

void AppendUTF8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::size_t CharacterCount(std::string_view utf8) {
  // Each byte that is not 10xxxxxx starts a character, so "é" (C3 A9) counts as one.
  return static_cast<std::size_t>(std::ranges::count_if(utf8, [](char c) { return !IsContinuation(static_cast<unsigned char>(c)); }));
}

void CutAtCharacter(std::string& utf8, std::size_t bytes) {
  if (utf8.size() <= bytes) return;
  std::size_t end = bytes;
  while (end > 0 && IsContinuation(static_cast<unsigned char>(utf8[end]))) --end;
  utf8.resize(end);
}

std::u32string UTF8ToCodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  auto p = reinterpret_cast<const unsigned char*>(utf8.data());
  auto end = p + utf8.size();
  while (p < end) out += DecodeUTF8Char(p, end);
  return out;
}

std::string CodePointsToUTF8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t c : codePoints) AppendUTF8(out, c);
  return out;
}

std::string ReadFileBytes(const std::string& fileName) {
  auto in = OpenForReading(fileName);
  std::ostringstream bytes;
  // An empty file gives an empty string; only a bad input stream counts as a read failure.
  bytes << in->rdbuf();
  if (in->bad()) throw EFOpenError(Format("Cannot read file \"%s\". %s", fileName, SystemReason()));
  return std::move(bytes).str();
}

void WriteFileBytes(const std::string& fileName, std::string_view bytes, bool ownerOnly) {
  // The temporary file sits beside the target, so the rename stays on one filesystem; the process
  // id keeps concurrent processes apart.
  std::string tempName = fileName + Format(".%d.tmp", int(getpid()));
  {
    // Made with its mode before the stream opens it: truncating keeps the mode.
    if (ownerOnly) {
      int handle = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (handle >= 0) {
        ::fchmod(handle, 0600);
        ::close(handle);
      }
    }
    std::ofstream out(tempName, std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // close() flushes the data, so a failing write shows up in the stream state checked next.
    if (out) out.close();
    if (!out) {
      std::string reason = SystemReason();
      std::error_code ignored;
      std::filesystem::remove(tempName, ignored);
      throw EFCreateError(Format("Cannot create file \"%s\". %s", fileName, reason));
    }
  }
  std::error_code ec;
  // The target only ever holds its old content or the complete new bytes, never a partly written
  // file.
  std::filesystem::rename(tempName, fileName, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(tempName, ignored);
    throw EFCreateError(Format("Cannot create file \"%s\". %s", fileName, ec.message()));
  }
}

TTextReader::TTextReader(const std::string& fileName, TTextEncoding encoding, bool detectBOM, std::size_t bufferSize)
    : TTextReader(OpenForReading(fileName), encoding, detectBOM, bufferSize) {}

TTextReader::TTextReader(std::unique_ptr<std::istream> stream, TTextEncoding encoding, bool detectBOM,
                         std::size_t bufferSize)
    : stream_(std::move(stream)), encoding_(encoding), bufferSize_(bufferSize < 16 ? 16 : bufferSize) {
  Start(detectBOM);
}

TTextReader::~TTextReader() = default;

void TTextReader::Start(bool detectBOM) {
  CheckSupported(encoding_);
  Fill(3);
  std::string_view head = std::string_view(buffer_).substr(position_);
  std::optional<TTextEncoding> bom = DetectBOM(head);
  // With detection off, a mark is still skipped when it names the encoding the reader was given.
  if (bom && (detectBOM || *bom == encoding_)) {
    encoding_ = *bom;
    position_ += EncodingPreamble(*bom).size();
  }
}

void TTextReader::Fill(std::size_t count) {
  // Refills only when fewer than count bytes remain unread; once the stream has ended, what is
  // left is final.
  if (buffer_.size() - position_ >= count || streamEnded_) return;
  // Dropping the consumed prefix keeps the buffer from growing over a long stream.
  buffer_.erase(0, position_);
  position_ = 0;
  std::size_t want = std::max(count, bufferSize_);
  while (buffer_.size() < count && !streamEnded_) {
    std::size_t had = buffer_.size();
    buffer_.resize(had + want);
    stream_->read(buffer_.data() + had, static_cast<std::streamsize>(want));
    buffer_.resize(had + static_cast<std::size_t>(stream_->gcount()));
    // End of input sets failbit and ends the stream quietly; badbit is a real read error and
    // throws.
    if (!*stream_) {
      if (stream_->bad()) throw EFOpenError(Format("Cannot read the text stream. %s", SystemReason()));
      streamEnded_ = true;
    }
  }
}

bool TTextReader::EndOfStream() {
  Fill(1);
  return position_ >= buffer_.size();
}

bool TTextReader::ReadChar(char32_t& c) {
  // A sequence cut off at the end of the stream still decodes, to U+FFFD, because the decoders
  // check the end pointer.
  Fill(4);  // the longest sequence of any supported encoding
  if (position_ >= buffer_.size()) return false;
  auto begin = reinterpret_cast<const unsigned char*>(buffer_.data());
  const unsigned char* p = begin + position_;
  c = DecodeChar(encoding_, p, begin + buffer_.size());
  position_ = static_cast<std::size_t>(p - begin);
  return true;
}

}  // namespace kor
