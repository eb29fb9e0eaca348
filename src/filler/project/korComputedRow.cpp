/*
 * Packs computed rows one after another into a byte buffer that grows as needed, and reads a
 * packed row back into a row that is reused. PackRow appends at the caller's `used` offset and
 * moves it forward. UnpackRow walks one packed row through TPackedRowReader, so both sides must
 * agree on the byte layout for each kind.
 */
#include "filler/project/korComputedRow.h"

#include <algorithm>
#include <type_traits>

namespace kor {
namespace {

// Kind bytes are the variant's indexes, so the reader's cases 1 to 5 hold only while the variant
// keeps six alternatives, with text at index 5.
static_assert(std::variant_size_v<TVariant> == 6 && std::is_same_v<std::variant_alternative_t<5, TVariant>, std::string>,
              "PackRow and TPackedRowReader know each kind of value");

template <class T>
char* Put(char* at, const T& value) {
  // memcpy writes at any byte offset, because packed values have no alignment.
  std::memcpy(at, &value, sizeof value);
  return at + sizeof value;
}

}  // namespace

void PackRow(const TComputedRow& row, std::vector<char>& bytes, std::size_t& used) {
  // The size is an upper bound: each column reserves a kind byte and eight value bytes plus its
  // text, yet a text writes four length bytes and a flag writes one. For an int64 and the text
  // "abc", 4 + 9 + 12 = 25 bytes are reserved and 21 are written.
  std::size_t size = sizeof(std::uint32_t);
  for (const TVariant& value : row.Values) {
    size += 1 + sizeof(std::uint64_t);
    if (const auto* text = std::get_if<std::string>(&value)) size += text->size();
  }
  // Doubling keeps repeated appends cheap, and `at` is taken only after the resize, so it points
  // into the current storage.
  if (used + size > bytes.size()) bytes.resize(std::max(2 * bytes.size(), used + size));
  char* at = Put(bytes.data() + used, static_cast<std::uint32_t>(row.Values.size()));
  for (std::size_t c = 0; c < row.Values.size(); ++c) {
    const TVariant& value = row.Values[c];
    *at++ = static_cast<char>(value.index() | (row.IsNull[c] ? TPackedRowReader::NullFlag : 0));
    if (const auto* flag = std::get_if<bool>(&value)) {
      *at++ = static_cast<char>(*flag);
    } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
      at = Put(at, *integer);
    } else if (const auto* number = std::get_if<double>(&value)) {
      at = Put(at, *number);
    } else if (const auto* date = std::get_if<TVarDateTime>(&value)) {
      at = Put(at, date->Value);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      at = Put(at, static_cast<std::uint32_t>(text->size()));
      std::memcpy(at, text->data(), text->size());
      at += text->size();
    }
  }
  // Taken from the real end rather than the reserved size, so the next row starts right after this
  // one.
  used = static_cast<std::size_t>(at - bytes.data());
}

void UnpackRow(const char* at, TComputedRow& row) {
  TPackedRowReader reader(at);
  row.Values.resize(reader.Columns());
  row.IsNull.resize(reader.Columns());
  for (std::size_t c = 0; c < reader.Columns(); ++c) {
    bool isNull;
    TVariantView view = reader.Next(isNull);
    row.IsNull[c] = isNull;
    TVariant& value = row.Values[c];
    // A text reuses the string already held in the column, keeping its capacity, and replaces the
    // alternative only when the column held another kind.
    if (const auto* text = std::get_if<std::string_view>(&view)) {
      auto* kept = std::get_if<std::string>(&value);
      if (!kept) kept = &value.emplace<std::string>();
      kept->assign(*text);
    } else {
      // Other kinds are assigned directly; the string_view case is excluded at compile time
      // because it was handled above.
      std::visit([&](const auto& v) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::string_view>) value = v;
      }, view);
    }
  }
}

}  // namespace kor
