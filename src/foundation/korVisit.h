#pragma once
// Choosing by kind without casts: a class family declares a visitor with one Visit per kind and
// an Accept on its base; TKindCall turns an overload set into such a visitor.

#include <optional>
#include <type_traits>

namespace kor {

// One visit over a set of kinds: TOverloaded{[](std::int64_t i) {...}, [](auto&&) {...}}.
template <class... Kinds>
struct TOverloaded : Kinds... {
  using Kinds::operator()...;
};

namespace visit_detail {

// One override of Visitor::Visit per kind, each handing the kind on to Call.
template <class Call, class Visitor, class... Kinds>
class TSlots;

template <class Call, class Visitor>
class TSlots<Call, Visitor> : public Visitor {
public:
  using Visitor::Visit;
};

template <class Call, class Visitor, class Kind, class... Rest>
class TSlots<Call, Visitor, Kind, Rest...> : public TSlots<Call, Visitor, Rest...> {
public:
  using TSlots<Call, Visitor, Rest...>::Visit;
  void Visit(Kind& kind) override { static_cast<Call&>(*this).Take(kind); }
};

}  // namespace visit_detail

// A Visitor (Kinds: the kinds it has a Visit for) that calls the one of `overloads` taking the
// visited kind and keeps what it returns; with AsConst the overloads see const references.
template <class Visitor, bool AsConst, class Overloads, class TResult, class... Kinds>
class TKindCall final
    : public visit_detail::TSlots<TKindCall<Visitor, AsConst, Overloads, TResult, Kinds...>, Visitor, Kinds...> {
public:
  explicit TKindCall(Overloads& overloads) : overloads_(overloads) {}

  template <class Kind>
  void Take(Kind& kind) {
    using TArgument = std::conditional_t<AsConst, const Kind&, Kind&>;
    if constexpr (std::is_void_v<TResult>)
      overloads_(static_cast<TArgument>(kind));
    else
      result_.emplace(overloads_(static_cast<TArgument>(kind)));
  }
  TResult Result() {
    if constexpr (!std::is_void_v<TResult>) return std::move(*result_);
  }

private:
  Overloads& overloads_;
  std::conditional_t<std::is_void_v<TResult>, bool, std::optional<TResult>> result_{};
};

// Visits `object` (its Accept takes Visitor) with the overload set; a const object reaches only
// const references. The result type is what the overloads return for the first kind.
template <class Visitor, class First, class... Kinds, class Object, class Overloads>
auto VisitKinds(Object& object, Overloads overloads) {
  constexpr bool asConst = std::is_const_v<Object>;
  using TResult = std::invoke_result_t<Overloads&, std::conditional_t<asConst, const First&, First&>>;
  TKindCall<Visitor, asConst, Overloads, TResult, First, Kinds...> call(overloads);
  const_cast<std::remove_const_t<Object>&>(object).Accept(call);
  return call.Result();
}

// The object as Kind (or a kind built on it), or nullptr, asked through its family's visit
// (visit(object, overloads)); Base is the family's base class, and const stays const.
template <class Kind, class Base, class Object, class Visit>
auto* KindOrNull(Object* object, Visit visit) {
  using TKind = std::conditional_t<std::is_const_v<Object>, const Kind, Kind>;
  using TBase = std::conditional_t<std::is_const_v<Object>, const Base, Base>;
  if (!object) return static_cast<TKind*>(nullptr);
  return visit(*object, TOverloaded{[](TKind& kind) { return &kind; }, [](TBase&) -> TKind* { return nullptr; }});
}

}  // namespace kor
