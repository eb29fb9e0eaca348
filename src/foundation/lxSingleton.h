#pragma once
// Classes of which the process holds at most one instance, created on first request and
// freed when the program ends.

#include <memory>
#include <string>
#include <string_view>

#include "foundation/korException.h"

namespace kor {

KOR_DECLARE_EXCEPTION(ElxSingletonException, Exception);

class TlxSingleton {
public:
  virtual ~TlxSingleton();
  TlxSingleton(const TlxSingleton&) = delete;
  TlxSingleton& operator=(const TlxSingleton&) = delete;

protected:
  // Registers the instance under its class name; a second one raises ElxSingletonException.
  explicit TlxSingleton(std::string className);

private:
  std::string className_;
};

namespace singleton_detail {
TlxSingleton* Find(std::string_view className);
// The registry takes ownership and frees the instance when the program ends.
void Own(std::unique_ptr<TlxSingleton> instance);
}  // namespace singleton_detail

// T names itself with a static constexpr ClassName and derives from TlxSingleton.
template <typename T>
T& GetInstance() {
  if (TlxSingleton* existing = singleton_detail::Find(T::ClassName)) return static_cast<T&>(*existing);
  auto created = std::make_unique<T>();
  T& result = *created;
  singleton_detail::Own(std::move(created));
  return result;
}

}  // namespace kor
