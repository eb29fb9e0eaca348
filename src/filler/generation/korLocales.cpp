/*
 * Looks up locales in the fixed Locales table by code, joins their codes for messages, finds the
 * phone format for a calling prefix and maps a gender or salutation word to 0, 1 or -1. LocaleOf
 * builds on FindLocale and raises an error that lists every known code.
 */
#include "filler/generation/korLocales.h"

#include <algorithm>
#include <charconv>

#include "foundation/korException.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {

const TLocale* FindLocale(std::string_view code) {
  // Example: " de-de " becomes "de_de", which matches "de_DE" because the comparison ignores case.
  std::string wanted(Trim(code));
  for (char& c : wanted)
    if (c == '-') c = '_';
  for (const TLocale& locale : Locales)
    if (SameText(locale.Code, wanted)) return &locale;
  return nullptr;
}

std::string LocaleCodes() {
  std::string known;
  // The codes are joined in table order with ", " between them, for example "en_US, de_DE, ...,
  // mixed".
  for (const TLocale& locale : Locales) known += (known.empty() ? "" : ", ") + std::string(locale.Code);
  return known;
}

const TLocale& LocaleOf(std::string_view code) {
  if (const TLocale* locale = FindLocale(code)) return *locale;
  throw Exception(Format("Unknown locale \"%s\"; known locales: %s.", std::string(code), LocaleCodes()));
}

std::string_view PhoneFormatOf(std::string_view prefix) {
  if (prefix.starts_with('+')) prefix.remove_prefix(1);
  int code = 0;
  const auto [end, error] = std::from_chars(prefix.data(), prefix.data() + prefix.size(), code);
  // The digits after an optional "+" must parse as a whole, so "+49" gives 49, while "+49 " or
  // "+1-800" stop early and get the plain format. The mixed locale (99) is skipped, so "+99" also
  // gets the plain format.
  if (error == std::errc() && end == prefix.data() + prefix.size())
    for (const TLocale& locale : Locales)
      if (locale.CountryCode != 99 && locale.CountryCode == code) return locale.PhoneFormat;
  return "NN NNNNNNN";
}

std::size_t CompactPhoneLength(std::string_view prefix) {
  const std::string_view format = PhoneFormatOf(prefix);
  // Example: "+49" has 3 characters and "DNN NNNNNNN" has 10 that are not separators, so the
  // result is 13.
  return prefix.size() + static_cast<std::size_t>(std::ranges::count_if(format, [](char c) { return c != ' ' && c != '-'; }));
}

int GenderOfWord(std::string_view word) {
  // ISO 5218 numbers a man 1 and a woman 2.
  static constexpr std::string_view Men[] = {
      "M", "MALE", "MAN", "MEN", "MR", "MR.", "MASCULINE", "1", "H", "HOMME", "HERR", "HR.", "MANN", "MANNLICH",
      "MAENNLICH", "MASCULIN", "HOMBRE", "MASCULINO", "SR.", "SR", "DHR.", "DHR", "MANNELIJK", "UOMO", "MASCHIO",
      "MASCHILE", "SIG.", "SIG", "PAN", "MEZCZYZNA", "MESKI"};
  static constexpr std::string_view Women[] = {
      "F", "FEMALE", "WOMAN", "WOMEN", "MS", "MS.", "MRS", "MRS.", "MISS", "FEMININE", "2", "W", "FRAU", "FR.",
      "WEIBLICH", "FEMME", "MME", "MME.", "FEMININ", "MUJER", "FEMENINO", "SRA.", "SRA", "V", "VROUW",
      "MEVR.", "MEVR", "VROUWELIJK", "DONNA", "FEMMINA", "FEMMINILE", "SIG.RA", "SIGNORA", "FEMININO", "K", "PANI",
      "KOBIETA", "ZENSKI"};
  // Letters beyond ASCII are compared as they are: the words are listed without them.
  const std::string wanted = UpperCase(std::string(Trim(word)));
  // Men are checked first. The word "1" gives 0 and "2" gives 1, which shifts the ISO numbering
  // down by one.
  for (std::string_view man : Men)
    if (wanted == man) return 0;
  for (std::string_view woman : Women)
    if (wanted == woman) return 1;
  // Any word in neither list gives -1, including an empty one.
  return -1;
}

}  // namespace kor
