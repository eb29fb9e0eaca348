/*
 * Implements the text, number and path helpers on bytes. Case rules touch only ASCII letters and
 * trimming drops every byte up to the blank, so bytes of 128 and up pass through untouched.
 * Numbers are read with std::from_chars and written with std::to_string or a digit loop, so no
 * locale takes part. Each reader comes as a Try form that reports failure with false, plus forms
 * built on it that return a fallback or raise EConvertError.
 */
#include "foundation/korText.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <iterator>

#include "foundation/korException.h"
#include "foundation/korFormat.h"

namespace kor {

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

// Bytes compare as unsigned, so bytes of 128 and up sort after ASCII; a prefix sorts first:
// ("abc", "ABD") gives -1, ("ab", "AB") 0, ("ab", "abc") -1.
int CompareText(std::string_view a, std::string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareText(a, b) == 0; }

bool StartsText(std::string_view prefix, std::string_view text) {
  return text.size() >= prefix.size() && SameText(prefix, text.substr(0, prefix.size()));
}

bool EndsText(std::string_view suffix, std::string_view text) {
  return text.size() >= suffix.size() && SameText(suffix, text.substr(text.size() - suffix.size()));
}

std::string TrimLeft(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
  return std::string(text.substr(i));
}

std::string TrimRight(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && static_cast<unsigned char>(text[n - 1]) <= ' ') --n;
  return std::string(text.substr(0, n));
}

std::string Trim(std::string_view text) {
  // The back loop stops at i, so text of only blanks gives an empty string.
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
  std::size_t n = text.size();
  while (n > i && static_cast<unsigned char>(text[n - 1]) <= ' ') --n;
  return std::string(text.substr(i, n - i));
}

bool IsEmptyText(std::string_view text, bool trimFirst) { return trimFirst ? Trim(text).empty() : text.empty(); }

std::string StringReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty pattern would match at every position without advancing, so the text comes back
  // unchanged.
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  // Matches are found left to right without overlap, and replaced text is not searched again:
  // "aaa" with "aa" to "b" gives "ba".
  while (true) {
    std::size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text, pos, hit - pos);
    out.append(to);
    pos = hit + from.size();
  }
  out.append(text, pos, std::string_view::npos);
  return out;
}

std::string JoinStrings(const std::vector<std::string>& parts, std::string_view delimiter) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined.append(delimiter);
    joined.append(parts[i]);
  }
  return joined;
}

// Every delimiter ends a part, so empty text gives one empty part and "a,,b," gives "a", "", "b",
// "".
std::vector<std::string> SplitString(std::string_view text, char delimiter) {
  std::vector<std::string> parts;
  std::size_t pos = 0;
  while (true) {
    std::size_t hit = text.find(delimiter, pos);
    if (hit == std::string_view::npos) {
      parts.emplace_back(text.substr(pos));
      return parts;
    }
    parts.emplace_back(text.substr(pos, hit - pos));
    pos = hit + 1;
  }
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t p = 0; p < text.size(); ++p) {
    if (text[p] != '\r' && text[p] != '\n') continue;
    lines.emplace_back(text.substr(start, p - start));
    // A CR directly followed by LF is one line end: "a\r\n\nb" gives "a", "", "b", and empty text
    // gives no entries.
    if (text[p] == '\r' && p + 1 < text.size() && text[p + 1] == '\n') ++p;
    start = p + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

std::string Int128ToStr(__int128 value) {
  // The magnitude as unsigned: the smallest value has no positive counterpart.
  unsigned __int128 magnitude = value < 0 ? 0 - static_cast<unsigned __int128>(value) : value;
  // Forty characters hold the 39 digits of the largest magnitude plus a sign; digits are written
  // from the end backwards.
  char digits[40];
  char* start = std::end(digits);
  do {
    *--start = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--start = '-';
  return std::string(start, std::end(digits));
}

bool TryStrToInt128(std::string_view text, __int128& value) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
  // Empty text or a sign alone is not a number.
  if (i == text.size()) return false;
  constexpr unsigned __int128 Largest = ~static_cast<unsigned __int128>(0) >> 1;
  // The negative limit is one more than the largest positive value, so the smallest 128-bit
  // integer is read without overflow.
  const unsigned __int128 limit = negative ? Largest + 1 : Largest;
  unsigned __int128 magnitude = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    const auto digit = static_cast<unsigned>(text[i] - '0');
    // Rejects the digit when magnitude * 10 + digit would pass the limit, tested before
    // multiplying so the unsigned value never wraps.
    if (magnitude > (limit - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  value = negative ? static_cast<__int128>(0 - magnitude) : static_cast<__int128>(magnitude);
  return true;
}

std::string ScaledDecimalText(__int128 units, int decimals) {
  std::string digits = Int128ToStr(units);
  // Non-positive decimals return the plain integer without scaling it.
  if (decimals <= 0) return digits;
  const bool negative = units < 0;
  if (negative) digits.erase(0, 1);
  const auto places = static_cast<std::size_t>(decimals);
  // Pads with zeros so one digit stays before the point: (5, 3) gives "5", padded to "0005", then
  // "0.005".
  if (digits.size() <= places) digits = std::string(places + 1 - digits.size(), '0') + digits;
  const std::size_t whole = digits.size() - places;
  return (negative ? "-" : "") + digits.substr(0, whole) + "." + digits.substr(whole);
}

bool IsPlainDecimal(std::string_view text) {
  std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9')
      digits = true;
    else if (text[i] == '.' && !point)
      point = true;
    else
      return false;
  }
  // A point needs a digit beside it: ".5" and "5." pass, while ".", "+" and empty text fail.
  return digits;
}

bool TryStrToInt64(std::string_view text, std::int64_t& value) {
  if (text.empty()) return false;
  bool negative = false;
  std::size_t i = 0;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    i = 1;
  }
  bool hex = false;
  // A sign may precede the hex mark; "$" or "0x"/"0X" select base 16, so "-$FF" reads as -255.
  if (i < text.size() && text[i] == '$') {
    hex = true;
    i += 1;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (hex) {
    std::uint64_t u = 0;
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), u, 16);
    // from_chars reads no sign, so a second sign fails; i == size rejects a bare sign or hex mark,
    // and the end test rejects trailing characters.
    if (ec != std::errc() || end != text.data() + text.size() || i == text.size()) return false;
    value = negative ? static_cast<std::int64_t>(0 - u) : static_cast<std::int64_t>(u);
    return true;
  }
  std::uint64_t u = 0;
  auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), u, 10);
  if (ec != std::errc() || end != text.data() + text.size() || i == text.size()) return false;
  if (negative) {
    // The negative limit admits INT64_MAX + 1, so "-9223372036854775808" yields INT64_MIN.
    if (u > static_cast<std::uint64_t>(INT64_MAX) + 1) return false;
    value = static_cast<std::int64_t>(0 - u);
  } else {
    if (u > static_cast<std::uint64_t>(INT64_MAX)) return false;
    value = static_cast<std::int64_t>(u);
  }
  return true;
}

bool TryStrToInt(std::string_view text, std::int32_t& value) {
  std::int64_t v;
  // Reads as 64 bits first, then rejects values outside the 32-bit range instead of truncating
  // them.
  if (!TryStrToInt64(text, v) || v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) {
  std::int32_t v;
  return TryStrToInt(text, v) ? v : fallback;
}

std::int64_t StrToInt64Def(std::string_view text, std::int64_t fallback) {
  std::int64_t v;
  return TryStrToInt64(text, v) ? v : fallback;
}

std::int32_t StrToInt(std::string_view text) {
  std::int32_t v;
  if (!TryStrToInt(text, v)) throw EConvertError(Format("'%s' is not a valid integer value", text));
  return v;
}

std::int64_t StrToInt64(std::string_view text) {
  std::int64_t v;
  if (!TryStrToInt64(text, v)) throw EConvertError(Format("'%s' is not a valid integer value", text));
  return v;
}

bool TryStrToFloat(std::string_view text, double& value, char decimalSeparator) {
  // Unlike the integer readers, surrounding blanks are trimmed first.
  std::string s = Trim(text);
  if (s.empty()) return false;
  // The given separator becomes "."; with another separator a "." rejects the text, so "1.5" fails
  // with ",", while "  1,5 " reads as 1.5.
  for (char& c : s) {
    if (c == decimalSeparator) c = '.';
    else if (c == '.' && decimalSeparator != '.') return false;
  }
  const char* first = s.data();
  // std::from_chars takes "-" but not "+", so a leading plus is stepped over.
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, s.data() + s.size(), value, std::chars_format::general);
  return ec == std::errc() && end == s.data() + s.size();
}

double StrToFloat(std::string_view text, char decimalSeparator) {
  double v;
  if (!TryStrToFloat(text, v, decimalSeparator))
    throw EConvertError(Format("'%s' is not a valid floating point value", text));
  return v;
}

std::string IncludeTrailingPathDelimiter(std::string_view path) {
  std::string out(path);
  // Either slash counts as present; otherwise, empty text included, PathDelim is appended, so ""
  // becomes "/".
  if (out.empty() || (out.back() != '/' && out.back() != '\\')) out.push_back(PathDelim);
  return out;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path) {
  std::string out(path);
  while (out.size() > 1 && (out.back() == '/' || out.back() == '\\')) out.pop_back();
  return out;
}

bool IsAbsolutePath(std::string_view path) {
  if (path.empty()) return false;
  if (path[0] == '/') return true;
  if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') return true;
  bool letter = (path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z');
  // A drive letter counts only with a slash after the colon, so "C:" and "C:dir" are relative.
  return letter && path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
}

namespace {
std::size_t LastDelimiter(std::string_view fileName) { return fileName.find_last_of("/\\"); }
}  // namespace

std::string ExtractFilePath(std::string_view fileName) {
  std::size_t p = LastDelimiter(fileName);
  // The path keeps its delimiter; with none, the path is empty.
  return p == std::string_view::npos ? std::string() : std::string(fileName.substr(0, p + 1));
}

std::string ExtractFileName(std::string_view fileName) {
  std::size_t p = LastDelimiter(fileName);
  return std::string(p == std::string_view::npos ? fileName : fileName.substr(p + 1));
}

std::string ExtractFileExt(std::string_view fileName) {
  std::string name = ExtractFileName(fileName);
  // Searched in the name alone, so a dot in a directory does not count: "v1.2/readme" gives "".
  std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

}  // namespace kor
