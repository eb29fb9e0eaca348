#pragma once
// The root of every failure the system reports, and the internal consistency check.

#include <exception>
#include <string>
#include <string_view>

namespace kor {

// Carries the message text exactly as the user sees it.
class Exception : public std::exception {
public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }

private:
  std::string message_;
};

#define KOR_DECLARE_EXCEPTION(Name, Base) \
  class Name : public Base {              \
  public:                                 \
    using Base::Base;                     \
  }

// Programming errors: a broken internal rule, not bad user input.
KOR_DECLARE_EXCEPTION(EAssertionFailed, Exception);
// A text that does not convert to the value asked for.
KOR_DECLARE_EXCEPTION(EConvertError, Exception);

[[noreturn]] void AssertionFailure(std::string_view message, const char* file, int line);

}  // namespace kor

#define KOR_ASSERT(condition, message)                                \
  do {                                                                \
    if (!(condition)) ::kor::AssertionFailure((message), __FILE__, __LINE__); \
  } while (0)
