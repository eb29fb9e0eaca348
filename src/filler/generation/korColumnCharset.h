#pragma once
// What a text column's character set holds. A column of NONE or OCTETS counts its length in
// bytes, so a text of accented letters that fits in characters may not fit there; a single-byte
// set (WIN1252, ISO8859_2, ...) lacks most of Unicode, and the engine refuses a character it
// cannot hold. Texts are fitted to both before they go out.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kor {

class TColumnCharset {
public:
  // A column whose texts need no fitting.
  TColumnCharset() = default;
  // The column's character set by its Firebird name, and its length in characters.
  TColumnCharset(std::string_view name, std::size_t length);

  // Whether texts must be fitted at all.
  bool Active() const { return inBytes_ || singleByte_; }
  // The length a text takes in the column: bytes for NONE and OCTETS, else characters.
  std::size_t LengthOf(std::string_view text) const;
  std::size_t Length() const { return length_; }
  bool InBytes() const { return inBytes_; }
  bool SingleByte() const { return singleByte_; }
  // The text as the column can hold it: a character the set lacks as its letter without
  // accents ("?" when it has none), then cut to the length at a character's start.
  void Fit(std::string& text) const;

private:
  bool Holds(char32_t c) const;

  std::size_t length_ = 0;
  bool inBytes_ = false;
  bool singleByte_ = false;
  // The characters above ASCII a single-byte set holds, in order.
  std::vector<char32_t> upper_;
};

// A Latin letter written in ASCII ("é" → "e", "ß" → "ss", "Ł" → "L"); empty for any other
// character.
std::string_view ASCIILetters(char32_t c);

}  // namespace kor
