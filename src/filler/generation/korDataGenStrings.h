#pragma once
// Character and domain tables shared by the random-text generators and the macro language.

#include <array>
#include <string_view>

namespace kor {

// "!" (33) to "_" (95), then "a" to "z": 89 characters.
extern const std::string_view RandomCharacters;
extern const std::string_view UpperCaseLetters;
extern const std::string_view LowerCaseLetters;
extern const std::string_view MixedCaseLetters;
extern const std::string_view Digits;
extern const std::string_view HexDigits;

// Top-level suffixes of generated domains, in draw order.
extern const std::array<std::string_view, 34> DomainSuffixes;
// Labels of made-up free mail providers; a generated domain is a label, a dot and a suffix.
extern const std::array<std::string_view, 47> MailProviderLabels;

}  // namespace kor
