/*
 * Formats numbers and messages in a fixed style that ignores the locale. FormatList walks the
 * format text once and copies literal characters. For each placeholder it reads an optional index,
 * alignment, width and precision and takes the matching argument. It renders the value through
 * Fixed, AddThousands, Scientific, General or plain integer conversion, then pads the result.
 * General tries FewDecimals for short decimals and uses std::to_chars otherwise, then lays the
 * digits out in fixed or scientific form. Any mismatch between placeholder and argument ends in
 * Invalid, which throws.
 */
#include "foundation/korFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "foundation/korException.h"

namespace kor {
namespace {

[[noreturn]] void Invalid(std::string_view format) {
  std::string message = "Format '";
  message.append(format);
  message.append("' invalid or incompatible with argument");
  throw EConvertError(message);
}

// Example: "-1234567.50" has 7 integer digits after the sign. A comma goes before positions 1 and
// 4, where the digits still to come number a multiple of three, giving "-1,234,567.50".
std::string AddThousands(const std::string& digits) {
  // digits: optional '-', integer part, optional fraction
  std::size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
  std::size_t dot = digits.find('.');
  std::size_t intEnd = dot == std::string::npos ? digits.size() : dot;
  std::string out = digits.substr(0, start);
  std::size_t len = intEnd - start;
  for (std::size_t i = 0; i < len; ++i) {
    if (i > 0 && (len - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[start + i]);
  }
  out.append(digits, intEnd, std::string::npos);
  return out;
}

// Scientific form with a sign and at least three exponent digits ("1.50000000000000E+003").
std::string Scientific(double value, int precision) {
  // Precision counts significant digits, so printf gets one decimal fewer. 1500 with 15 gives
  // "1.50000000000000E+03", and the loop below pads the exponent to "003".
  if (precision < 1) precision = 1;
  if (precision > 18) precision = 18;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*E", precision - 1, value);
  std::string text(buffer);
  std::size_t e = text.find('E');
  // NAN and INF carry no exponent and are returned as printf wrote them.
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  char sign = text[e + 1];
  std::string exponent = text.substr(e + 2);
  while (exponent.size() < 3) exponent.insert(exponent.begin(), '0');
  return mantissa + "E" + sign + exponent;
}

// The digits and exponent of a positive value that is an integer or has at most four
// decimals, when those are no more than the precision: the common case of generated numbers,
// found without formatting a double. Any decimal of at most the precision's digits that reads
// back as the value is the value rounded to the precision (it lies within half a unit in the
// last place of the double, which is less than half a unit of its last digit); the integer
// divided by the power of ten is correctly rounded, so comparing it with the value is that
// reading back.
bool FewDecimals(double value, int precision, char* digits, std::size_t& count, int& exponent) {
  static constexpr double kPowers[] = {1, 10, 100, 1000, 10000};
  const double limit = kPowers[4] * 1e11;  // 10^15: at most fifteen digits
  for (int decimals = 0; decimals < 5; ++decimals) {
    const double scaled = value * kPowers[decimals];
    // Keeps the scaled value under 2^53, where doubles hold every integer exactly; NaN fails this
    // test too.
    if (!(scaled < limit)) return false;
    const double whole = std::nearbyint(scaled);
    // Example: 2.5 gives 2 at zero decimals (nearbyint rounds half to even in the default mode),
    // which does not read back. At one decimal it gives 25, which does, so digits are "25", count
    // 2 and exponent 2-1-1 = 0.
    if (whole / kPowers[decimals] != value) continue;
    char* end = std::to_chars(digits, digits + 20, static_cast<std::int64_t>(whole)).ptr;
    count = static_cast<std::size_t>(end - digits);
    // Too many digits for the precision: the caller rounds through to_chars instead.
    if (static_cast<int>(count) > precision) return false;
    exponent = static_cast<int>(count) - 1 - decimals;
    return true;
  }
  return false;
}

// General form: the shortest of fixed and scientific for the given significant digits.
void AppendGeneral(std::string& out, double value, int precision) {
  // Precision outside 1..15 falls back to 15; both positive and negative zero print as "0".
  if (precision < 1 || precision > 15) precision = 15;
  if (value == 0) {
    out.push_back('0');
    return;
  }
  if (std::isnan(value)) {
    out.append("NAN");
    return;
  }
  if (std::isinf(value)) {
    out.append(value > 0 ? "INF" : "-INF");
    return;
  }
  bool negative = value < 0;
  char digits[32];
  std::size_t count = 0;
  int exponent = 0;
  if (!FewDecimals(std::fabs(value), precision, digits, count, exponent)) {
    // d.ddddE+x: the significant digits and the exponent, rounded as printf rounds. The
    // shortest digits that read back as the value are those digits whenever there are no more
    // than the precision, and they cost a fraction of the rounding.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t e = text.find('e');
    // Counts the significant digits: the position of 'e' less the sign and the dot. Example: 0.1 +
    // 0.2 gives "3.0000000000000004e-01", which is 17 digits and more than 15, so it is rounded
    // again to "3.00000000000000e-01".
    if (static_cast<int>(e) - negative - (text.find('.') < e) > precision) {
      result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1);
      text = std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
      e = text.find('e');
    }
    // from_chars does not accept a leading '+', so it is skipped; a '-' is parsed along with the
    // number.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
      if (text[i] != '.') digits[count++] = text[i];
  }
  while (count > 1 && digits[count - 1] == '0') --count;
  // The digits have lost their trailing zeros by now: 1500 leaves "15" with exponent 3, and the
  // 0.1 + 0.2 case leaves "3" with exponent -1.
  if (negative) out.push_back('-');
  // Scientific form is used when the integer part would need more digits than the precision or the
  // value is below 1E-5. 1e20 gives "1E20" and -2.5e-7 gives "-2.5E-7"; the exponent gets no '+'
  // and no padding.
  if (exponent >= precision || exponent < -5) {
    out.push_back(digits[0]);
    if (count > 1) {
      out.push_back('.');
      out.append(digits + 1, count - 1);
    }
    out.push_back('E');
    if (exponent < 0) out.push_back('-');
    char exponentText[8];
    auto end = std::to_chars(exponentText, exponentText + sizeof exponentText, std::abs(exponent)).ptr;
    out.append(exponentText, end);
    return;
  }
  // Example: 0.0015 has digits "15" and exponent -3, so two zeros follow "0.", giving "0.0015".
  if (exponent < 0) {
    out.append("0.");
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out.append(digits, count);
    return;
  }
  std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
  // 1500, with digits "15" and four integer digits, gets "00" appended; 123.45, with digits
  // "12345" and exponent 2, splits into "123.45".
  if (count <= intDigits) {
    out.append(digits, count);
    out.append(intDigits - count, '0');
  } else {
    out.append(digits, intDigits);
    out.push_back('.');
    out.append(digits + intDigits, count - intDigits);
  }
}

std::string General(double value, int precision) {
  std::string out;
  AppendGeneral(out, value, precision);
  return out;
}

std::string Fixed(double value, int decimals) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text(buffer);
  // "-0.00" reads oddly in messages; print the plain zero.
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

}  // namespace

// Width counts every character written, so 7 with width 3 gives "007"; a longer number is never
// cut.
void AppendZeroPadded(std::string& out, long long value, int width) {
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  int length = static_cast<int>(end - digits);
  if (length < width) out.append(static_cast<std::size_t>(width - length), '0');
  out.append(digits, end);
}

std::string FloatToStr(double value) { return General(value, 15); }

void AppendFloatToStr(std::string& out, double value) { AppendGeneral(out, value, 15); }

std::string FloatToStrF(double value, int decimals) { return Fixed(value, decimals); }

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args) {
  const FormatArg* const argv = args.begin();

  std::string out;
  out.reserve(format.size() + 16 * args.size());
  // next is the index of the argument the next placeholder takes. An "index:" prefix moves it, and
  // later placeholders continue from there.
  std::size_t next = 0;
  std::size_t i = 0;
  // Reads a width or precision. '*' takes it from the next argument, which must be an integer;
  // otherwise it reads decimal digits. Returns whether anything was read.
  auto takeNumber = [&](int& value) -> bool {
    if (i < format.size() && format[i] == '*') {
      ++i;
      if (next >= args.size()) Invalid(format);
      const auto& v = argv[next++].Value();
      if (auto p = std::get_if<std::int64_t>(&v)) value = static_cast<int>(*p);
      else if (auto q = std::get_if<std::uint64_t>(&v)) value = static_cast<int>(*q);
      else Invalid(format);
      return true;
    }
    bool any = false;
    value = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      value = value * 10 + (format[i] - '0');
      ++i;
      any = true;
    }
    return any;
  };

  while (i < format.size()) {
    char c = format[i];
    if (c != '%') {
      out.push_back(c);
      ++i;
      continue;
    }
    ++i;
    if (i >= format.size()) Invalid(format);
    if (format[i] == '%') {
      out.push_back('%');
      ++i;
      continue;
    }
    // [index ":"] ["-"] [width] ["." precision] type
    int number = 0;
    std::size_t mark = i;
    // Digits followed by ':' are an argument index: after "%1:s" the next placeholder uses
    // argument 2. Otherwise i goes back so that the same digits are read again as the width.
    if (takeNumber(number) && i < format.size() && format[i] == ':') {
      next = static_cast<std::size_t>(number);
      ++i;
    } else {
      i = mark;
    }
    bool left = false;
    if (i < format.size() && format[i] == '-') {
      left = true;
      ++i;
    }
    int width = 0;
    takeNumber(width);
    int precision = -1;
    if (i < format.size() && format[i] == '.') {
      ++i;
      int p = 0;
      takeNumber(p);
      precision = p;
    }
    if (i >= format.size()) Invalid(format);
    // OR-ing 0x20 lowercases letters, so "%S" and "%D" work like "%s" and "%d".
    char type = static_cast<char>(format[i] | 0x20);
    ++i;
    // Running out of arguments, or an index past them, is rejected.
    if (next >= args.size()) Invalid(format);
    const auto& value = argv[next++].Value();

    // The usual plain %s and %d go straight into the text.
    if (width == 0) {
      // Only a width-free %s without precision and integers needing no zero padding skip the
      // general path. A negative signed value under %u goes on to it, so that it prints as its
      // 32-bit two's complement.
      if (auto* text = std::get_if<std::string_view>(&value); text && type == 's' && precision < 0) {
        out.append(*text);
        continue;
      }
      if (auto* number = std::get_if<std::int64_t>(&value);
          number && precision <= 0 && (type == 'd' || (type == 'u' && *number >= 0))) {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, *number).ptr);
        continue;
      }
      if (auto* number = std::get_if<std::uint64_t>(&value); number && precision <= 0 && (type == 'd' || type == 'u')) {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, *number).ptr);
        continue;
      }
    }
    std::string piece;
    // Only integer arguments serve %d, %u and %x; a double or a text is rejected.
    auto asInteger = [&](bool& isSigned, std::int64_t& s, std::uint64_t& u) {
      if (auto p = std::get_if<std::int64_t>(&value)) {
        isSigned = true;
        s = *p;
      } else if (auto q = std::get_if<std::uint64_t>(&value)) {
        isSigned = false;
        u = *q;
      } else {
        Invalid(format);
      }
    };
    // The floating placeholders also accept integers, converted to double.
    auto asFloat = [&]() -> double {
      if (auto p = std::get_if<double>(&value)) return *p;
      if (auto p = std::get_if<std::int64_t>(&value)) return static_cast<double>(*p);
      if (auto p = std::get_if<std::uint64_t>(&value)) return static_cast<double>(*p);
      Invalid(format);
    };
    switch (type) {
      case 'd':
      case 'u': {
        bool isSigned = false;
        std::int64_t s = 0;
        std::uint64_t u = 0;
        asInteger(isSigned, s, u);
        bool negative = false;
        std::string digits;
        if (isSigned && type == 'd') {
          negative = s < 0;
          // Subtracting from unsigned zero gives the magnitude even for the most negative int64,
          // whose signed negation would overflow.
          digits = std::to_string(negative ? 0 - static_cast<std::uint64_t>(s) : static_cast<std::uint64_t>(s));
        } else {
          // %u of a negative number shows its 32-bit two's complement, as the texts expect.
          std::uint64_t v = isSigned ? (s < 0 ? static_cast<std::uint32_t>(s) : static_cast<std::uint64_t>(s)) : u;
          digits = std::to_string(v);
        }
        // Precision zero-pads the digits inside the sign: "%.3d" of -5 gives "-005".
        if (precision > 0 && static_cast<int>(digits.size()) < precision)
          digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
        piece = negative ? "-" + digits : digits;
        break;
      }
      case 'x': {
        bool isSigned = false;
        std::int64_t s = 0;
        std::uint64_t u = 0;
        asInteger(isSigned, s, u);
        std::uint64_t v = isSigned ? static_cast<std::uint64_t>(s) : u;
        // Negative values that fit in 32 bits print as 32-bit hex, so -1 gives "FFFFFFFF"; more
        // negative values keep all 64 bits.
        if (isSigned && s < 0 && s >= INT32_MIN) v = static_cast<std::uint32_t>(s);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(v));
        piece = buffer;
        if (precision > 0 && static_cast<int>(piece.size()) < precision)
          piece.insert(0, static_cast<std::size_t>(precision) - piece.size(), '0');
        break;
      }
      case 'f':
        // %f and %n default to two decimals, %e and %g to 15 significant digits.
        piece = Fixed(asFloat(), precision < 0 ? 2 : precision);
        break;
      case 'n':
        piece = AddThousands(Fixed(asFloat(), precision < 0 ? 2 : precision));
        break;
      case 'e':
        piece = Scientific(asFloat(), precision < 0 ? 15 : precision);
        break;
      case 'g':
        piece = General(asFloat(), precision < 0 ? 15 : precision);
        break;
      case 's': {
        auto p = std::get_if<std::string_view>(&value);
        if (!p) Invalid(format);
        // A precision cuts the text to at most that many bytes.
        piece.assign(precision >= 0 && static_cast<std::size_t>(precision) < p->size() ? p->substr(0, precision) : *p);
        break;
      }
      default:
        Invalid(format);
    }
    // Width only pads, with spaces on the left, or on the right after '-'; a longer piece is never
    // cut.
    if (static_cast<int>(piece.size()) < width) {
      std::string pad(static_cast<std::size_t>(width) - piece.size(), ' ');
      piece = left ? piece + pad : pad + piece;
    }
    out.append(piece);
  }
  return out;
}

}  // namespace kor
