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

// Paths: "/" inside the program; a Windows drive ("C:\", "C:/") or UNC ("\\server") start counts as absolute.
constexpr char PathDelim = '/';
std::string IncludeTrailingPathDelimiter(std::string_view path);
std::string ExcludeTrailingPathDelimiter(std::string_view path);
bool IsAbsolutePath(std::string_view path);
std::string ExtractFilePath(std::string_view fileName);  // with the trailing delimiter
std::string ExtractFileName(std::string_view fileName);
std::string ExtractFileExt(std::string_view fileName);  // with the dot

}  // namespace kor
