#pragma once
// Text encodings at the program's edges: UTF-8 inside, UTF-16 (both byte orders),
// Windows-1252 ("ANSI", the code page files written on Windows come in) and ASCII
// outside. Byte-order marks, whole-buffer conversions, and a buffered reader that
// decodes a file or a byte buffer one character at a time.

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/korException.h"

namespace kor {

// Text that cannot be converted (UTF-7 is named but not supported).
KOR_DECLARE_EXCEPTION(EEncodingError, Exception);
// A file that cannot be opened or written; the message names it and the system's reason.
KOR_DECLARE_EXCEPTION(EFOpenError, Exception);
KOR_DECLARE_EXCEPTION(EFCreateError, Exception);

// encUnicode is UTF-16 little-endian, encBigEndianUnicode UTF-16 big-endian.
enum TTextEncoding : std::uint8_t { encANSI, encASCII, encUnicode, encBigEndianUnicode, encUTF7, encUTF8 };

// "ANSI", "ASCII", "Unicode", "Big Endian Unicode", "UTF-7", "UTF-8".
std::string EncodingName(TTextEncoding encoding);
// The encoding whose name is exactly the text, or none.
std::optional<TTextEncoding> EncodingFromName(std::string_view name);

struct TEncodingListEntry {
  std::string Text;
  std::optional<TTextEncoding> Encoding;  // none for "[autodetect]"
};
// The choices a user is offered, in display order; "[autodetect]" first when asked.
std::vector<TEncodingListEntry> FillEncodingList(bool withAutodetect);

// The byte-order mark written for the encoding; empty for those without one.
std::string_view EncodingPreamble(TTextEncoding encoding);
// Recognises a UTF-8, UTF-16LE or UTF-16BE byte-order mark at the start of the bytes.
std::optional<TTextEncoding> DetectBOM(std::string_view bytes);
// The encoding named by the byte-order mark in the first 5 bytes of the file, else the fallback.
TTextEncoding DetectFileEncoding(const std::string& fileName, TTextEncoding fallback = encANSI);

// Bytes in the encoding to UTF-8 (no byte-order mark is expected or removed). Malformed
// sequences become U+FFFD; bytes ASCII cannot hold become "?".
std::string DecodeText(std::string_view bytes, TTextEncoding encoding);
// UTF-8 to bytes in the encoding, without a byte-order mark. Characters the target
// cannot hold become "?".
std::string EncodeText(std::string_view utf8, TTextEncoding encoding);
// Decodes by the byte-order mark (which is dropped), else in the fallback encoding.
std::string DecodeBufferByBOM(std::string_view bytes, TTextEncoding fallback);
// Text files of unknown origin: by the byte-order mark; without one, UTF-8 when the bytes are
// valid UTF-8 (files written here), else Windows-1252 (files written on Windows).
std::string DecodeSystemText(std::string_view bytes);
// How many bytes the text starts with that are ASCII.
std::size_t ASCIIPrefix(std::string_view bytes);
bool IsValidUTF8(std::string_view bytes);

// Unicode code points and UTF-8.
void AppendUTF8(std::string& out, char32_t c);
// The characters of UTF-8 text (its bytes that start one).
std::size_t CharacterCount(std::string_view utf8);
// UTF-8 text cut to at most `bytes` bytes, at a character's start.
void CutAtCharacter(std::string& utf8, std::size_t bytes);
std::u32string UTF8ToCodePoints(std::string_view utf8);
std::string CodePointsToUTF8(std::u32string_view codePoints);

// Whole files as bytes. Writing goes through a temp file beside the target, so a failed
// write leaves the former file as it was. ownerOnly: the file is readable by its owner only
// (0600) from its first byte on, for files that may hold passwords.
std::string ReadFileBytes(const std::string& fileName);
void WriteFileBytes(const std::string& fileName, std::string_view bytes, bool ownerOnly = false);

// Decodes a stream a buffer at a time. With detectBOM a byte-order mark at the start
// selects the encoding; without it, a mark that matches the given encoding is skipped.
class TTextReader {
public:
  TTextReader(const std::string& fileName, TTextEncoding encoding, bool detectBOM, std::size_t bufferSize = 4096);
  // Reads any byte stream, a std::istringstream over bytes held in memory for example.
  TTextReader(std::unique_ptr<std::istream> stream, TTextEncoding encoding, bool detectBOM,
              std::size_t bufferSize = 4096);
  virtual ~TTextReader();
  TTextReader(const TTextReader&) = delete;
  TTextReader& operator=(const TTextReader&) = delete;

  virtual bool EndOfStream();
  // The next character; false when the stream gives no more.
  bool ReadChar(char32_t& c);
  TTextEncoding CurrentEncoding() const { return encoding_; }

private:
  void Start(bool detectBOM);
  // Keeps at least `count` bytes buffered unless the stream ends first.
  void Fill(std::size_t count);

  std::unique_ptr<std::istream> stream_;
  TTextEncoding encoding_;
  std::size_t bufferSize_;
  std::string buffer_;
  std::size_t position_ = 0;
  bool streamEnded_ = false;
};

}  // namespace kor
