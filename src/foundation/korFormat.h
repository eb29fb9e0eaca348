#pragma once
// Message formatting with the placeholders the system's texts are written in:
// %s %d %u %x %e %f %g %n, optional "index:", "-", width and ".precision", and %%.
// Numbers always use "." for decimals and "," for thousands, whatever the locale.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace kor {

class FormatArg {
public:
  template <typename T>
    requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, bool>)
  FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
  template <typename T>
    requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
  FormatArg(T v) : value_(static_cast<std::uint64_t>(v)) {}
  FormatArg(bool v) : value_(std::string_view(v ? "True" : "False")) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(const char* v) : value_(std::string_view(v)) {}
  FormatArg(std::string_view v) : value_(v) {}
  FormatArg(const std::string& v) : value_(std::string_view(v)) {}

  const std::variant<std::int64_t, std::uint64_t, double, std::string_view>& Value() const { return value_; }

private:
  std::variant<std::int64_t, std::uint64_t, double, std::string_view> value_;
};

// Raises EConvertError "Format '%s' invalid or incompatible with argument" on a
// placeholder that does not fit its argument or runs out of arguments.
std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, {FormatArg(args)...});
}

// A non-negative number with at least width digits, zeros in front ("007").
void AppendZeroPadded(std::string& out, long long value, int width);

// Float in the general form with 15 significant digits ("1.5", "1E20", "-2.5E-7").
std::string FloatToStr(double value);
// The same, appended: no text is made on the way.
void AppendFloatToStr(std::string& out, double value);
// Fixed number of decimals, no thousands separators.
std::string FloatToStrF(double value, int decimals);

}  // namespace kor
