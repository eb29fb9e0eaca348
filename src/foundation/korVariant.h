#pragma once
// The one variant of the system: NULL, boolean, 64-bit integer, double, date-time or text.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "foundation/korDateTime.h"
#include "foundation/korVisit.h"

namespace kor {

// A date-time kept apart from plain doubles (both are doubles underneath).
struct TVarDateTime {
  TDateTime Value = 0;
  bool operator==(const TVarDateTime&) const = default;
};

using TVariant = std::variant<std::monostate, bool, std::int64_t, double, TVarDateTime, std::string>;

inline bool VarIsNull(const TVariant& value) { return std::holds_alternative<std::monostate>(value); }

// A variant's value read where it lies: the text is a view of the text it holds.
using TVariantView = std::variant<std::monostate, bool, std::int64_t, double, TVarDateTime, std::string_view>;

inline bool VarIsNull(const TVariantView& value) { return std::holds_alternative<std::monostate>(value); }

inline TVariantView ViewOf(const TVariant& value) {
  return std::visit([](const auto& v) -> TVariantView {
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return std::string_view(v);
    else return v;
  }, value);
}

// Equality as a user reads it: integers, doubles and date-times compare by number; otherwise
// both values must be of the same kind and equal.
inline bool VarSameValue(const TVariant& a, const TVariant& b) {
  auto number = [](const TVariant& v, double& out) {
    if (auto* i = std::get_if<std::int64_t>(&v)) out = static_cast<double>(*i);
    else if (auto* d = std::get_if<double>(&v)) out = *d;
    else if (auto* t = std::get_if<TVarDateTime>(&v)) out = t->Value;
    else return false;
    return true;
  };
  double x = 0, y = 0;
  if (number(a, x) && number(b, y)) return x == y;
  return a == b;
}

}  // namespace kor
