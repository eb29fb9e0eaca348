#pragma once
// A computed row, and its packed form: rows computed ahead go from one thread to the other
// packed one after the other in one block of memory, which the writer's core reads as a
// stream and the writers read in place.

#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/korVariant.h"

namespace kor {

// Per writer column, whether its value is NULL: a byte each, read and set without bit masks.
using TNullFlags = std::vector<std::uint8_t>;

// One row's values, per writer column.
struct TComputedRow {
  std::vector<TVariant> Values;
  TNullFlags IsNull;
};

// Appends the row at `used` in `bytes`, growing them when needed: its column count, then per
// column the value's kind (the NULL flag in the top bit) and the value: a byte for a flag,
// eight for a number or date, a 32-bit length and the bytes for a text.
void PackRow(const TComputedRow& row, std::vector<char>& bytes, std::size_t& used);

// Reads a packed row's values in column order; its texts are views of the packed bytes.
class TPackedRowReader {
public:
  TPackedRowReader() = default;
  explicit TPackedRowReader(const char* at) { at_ = Get(at, columns_); }

  std::uint32_t Columns() const { return columns_; }
  TVariantView Next(bool& isNull) {
    const auto kind = static_cast<unsigned char>(*at_++);
    isNull = (kind & NullFlag) != 0;
    switch (kind & ~NullFlag) {
      case 1: return *at_++ != 0;
      case 2: return Read<std::int64_t>();
      case 3: return Read<double>();
      case 4: return TVarDateTime{Read<TDateTime>()};
      case 5: {
        const auto length = Read<std::uint32_t>();
        std::string_view text(at_, length);
        at_ += length;
        return text;
      }
      default: return {};
    }
  }

  static constexpr unsigned char NullFlag = 0x80;

private:
  template <class T>
  static const char* Get(const char* at, T& value) {
    std::memcpy(&value, at, sizeof value);
    return at + sizeof value;
  }
  template <class T>
  T Read() {
    T value;
    at_ = Get(at_, value);
    return value;
  }

  const char* at_ = nullptr;
  std::uint32_t columns_ = 0;
};

// Into `row`, whose texts keep their memory from row to row.
void UnpackRow(const char* at, TComputedRow& row);

}  // namespace kor
