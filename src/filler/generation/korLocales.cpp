#include "filler/generation/korLocales.h"

#include "foundation/korException.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {

const TLocale* FindLocale(std::string_view code) {
  std::string wanted(Trim(code));
  for (char& c : wanted)
    if (c == '-') c = '_';
  for (const TLocale& locale : Locales)
    if (SameText(locale.Code, wanted)) return &locale;
  return nullptr;
}

std::string LocaleCodes() {
  std::string known;
  for (const TLocale& locale : Locales) known += (known.empty() ? "" : ", ") + std::string(locale.Code);
  return known;
}

const TLocale& LocaleOf(std::string_view code) {
  if (const TLocale* locale = FindLocale(code)) return *locale;
  throw Exception(Format("Unknown locale \"%s\"; known locales: %s.", std::string(code), LocaleCodes()));
}

}  // namespace kor
