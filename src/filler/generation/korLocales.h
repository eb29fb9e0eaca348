#pragma once
// Locales: the country whose names, streets, places and companies a text draws. A locale's
// lists in the data library are numbered by the country's calling code (cc): first names
// 30cc0 (men) and 30cc1 (women), both 30cc, family names 40cc, cities 10cc, streets 20cc,
// places 50cc and companies 60cc; "mixed" (cc 99) holds every locale's entries.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kor {

struct TLocale {
  std::string_view Code;
  int CountryCode;
  std::string_view Name;
  // How a man and a woman are addressed.
  std::string_view Mister;
  std::string_view Madam;
  // A phone number after the country's prefix: N a digit, D one of 2 to 9, others as they are.
  std::string_view PhoneFormat;

  int MaleFirstNamesID() const { return 30000 + CountryCode * 10; }
  int FemaleFirstNamesID() const { return MaleFirstNamesID() + 1; }
  int FirstNamesID() const { return 3000 + CountryCode; }
  int LastNamesID() const { return 4000 + CountryCode; }
  int CitiesID() const { return 1000 + CountryCode; }
  int StreetsID() const { return 2000 + CountryCode; }
  int PlacesID() const { return 5000 + CountryCode; }
  int CompaniesID() const { return 6000 + CountryCode; }
};

inline constexpr std::array<TLocale, 9> Locales = {{
    {"en_US", 1, "English (United States)", "Mr.", "Ms.", "DNN DNN NNNN"},
    {"de_DE", 49, "German (Germany)", "Herr", "Frau", "DNN NNNNNNN"},
    {"fr_FR", 33, "French (France)", "M.", "Mme", "D NN NN NN NN"},
    {"es_ES", 34, "Spanish (Spain)", "Sr.", "Sra.", "DNN NNN NNN"},
    {"nl_NL", 31, "Dutch (Netherlands)", "Dhr.", "Mevr.", "DN NNN NNNN"},
    {"it_IT", 39, "Italian (Italy)", "Sig.", "Sig.ra", "0N NNNN NNNN"},
    {"pt_BR", 55, "Portuguese (Brazil)", "Sr.", "Sra.", "DN 9NNNN-NNNN"},
    {"pl_PL", 48, "Polish (Poland)", "Pan", "Pani", "DN NNN NN NN"},
    {"mixed", 99, "Mixed (all of these)", "Mr.", "Ms.", "NN NNNNNNN"},
}};

inline constexpr std::string_view DefaultLocale = "en_US";

// The locale of the code, ignoring case and taking "-" for "_"; nullptr for an unknown one.
const TLocale* FindLocale(std::string_view code);
// The known locale codes, comma-separated.
std::string LocaleCodes();
// The locale of the code; raises an Exception naming the code and the known ones.
const TLocale& LocaleOf(std::string_view code);

// The parts of a place record, in the order a record of the places lists holds them
// (separated by tabs). ppPhone is not stored: a number made with the record's prefix.
enum TPlacePart : std::uint8_t {
  ppCity,
  ppRegion,
  ppRegionCode,
  ppPostcode,
  ppCountry,
  ppCountryCode2,
  ppCountryCode3,
  ppPhonePrefix,
  ppPhone,
};

inline constexpr std::array<std::string_view, 9> PlacePartNames = {
    "City", "Region", "Region code", "Postcode", "Country", "Country code (2 letters)", "Country code (3 letters)",
    "Phone prefix", "Phone number"};

// The parts of the row's person that follow the columns of its names: the gender and the
// salutation of its first name, a username made of its names.
enum TPersonPart : std::uint8_t {
  psGender,
  psSalutation,
  psUsername,
};

inline constexpr std::array<std::string_view, 3> PersonPartNames = {"Gender", "Salutation", "Username"};

// The format of a phone number after the prefix ("+49"): that of the locale of the country
// it calls, a plain one for another country.
std::string_view PhoneFormatOf(std::string_view prefix);
// How many characters a number with the prefix is without its separators.
std::size_t CompactPhoneLength(std::string_view prefix);

// The gender a word stands for, in the languages of the locales: 0 a man ("M", "male", "Herr",
// "H" for homme), 1 a woman ("F", "W", "Frau", "Mme"), -1 neither (other, unknown, divers).
int GenderOfWord(std::string_view word);

}  // namespace kor
