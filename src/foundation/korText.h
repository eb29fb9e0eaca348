#pragma once
// Text helpers with the system's rules: case folding of ASCII letters only, trimming of
// everything up to the blank, numbers read and written without the locale.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kor {

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
// <0, 0, >0 like strcmp, ignoring ASCII case.
int CompareText(std::string_view a, std::string_view b);
bool StartsText(std::string_view prefix, std::string_view text);
bool EndsText(std::string_view suffix, std::string_view text);

// Removes characters up to and including the blank (control characters too).
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
bool IsEmptyText(std::string_view text, bool trimFirst = true);
inline bool IsNotEmptyText(std::string_view text, bool trimFirst = true) { return !IsEmptyText(text, trimFirst); }

std::string StringReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> SplitString(std::string_view text, char delimiter);
// The parts with the delimiter between them: what SplitString splits.
std::string JoinStrings(const std::vector<std::string>& parts, std::string_view delimiter);
// One entry per line; CR LF, LF and CR each end a line, and a final line end adds no entry.
std::vector<std::string> SplitLines(std::string_view text);

std::string IntToStr(std::int64_t value);
// Decimal integers with an optional sign, or "$" followed by hex digits; no blanks.
bool TryStrToInt(std::string_view text, std::int32_t& value);
bool TryStrToInt64(std::string_view text, std::int64_t& value);
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);
std::int64_t StrToInt64Def(std::string_view text, std::int64_t fallback);
// Raise EConvertError "'%s' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);
std::int64_t StrToInt64(std::string_view text);
// "." as the decimal separator, optional exponent.
bool TryStrToFloat(std::string_view text, double& value, char decimalSeparator = '.');
double StrToFloat(std::string_view text, char decimalSeparator = '.');

// 128-bit integers, for INT128 columns and exact numerics of up to 38 digits.
std::string Int128ToStr(__int128 value);
// Decimal only, with an optional sign; false beyond 128 bits.
bool TryStrToInt128(std::string_view text, __int128& value);
// The exact decimal text of units counted in 10^-decimals: (-12345, 2) gives "-123.45".
std::string ScaledDecimalText(__int128 units, int decimals);
// An optional sign, digits and at most one point among them: a number every database and file
// format reads as one.
bool IsPlainDecimal(std::string_view text);

// Paths: "/" inside the program; a Windows drive ("C:\", "C:/") or UNC ("\\server") start counts as absolute.
constexpr char PathDelim = '/';
std::string IncludeTrailingPathDelimiter(std::string_view path);
std::string ExcludeTrailingPathDelimiter(std::string_view path);
bool IsAbsolutePath(std::string_view path);
std::string ExtractFilePath(std::string_view fileName);  // with the trailing delimiter
std::string ExtractFileName(std::string_view fileName);
std::string ExtractFileExt(std::string_view fileName);  // with the dot

}  // namespace kor
