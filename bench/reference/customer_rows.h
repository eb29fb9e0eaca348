/*
 * Generates benchmark CUSTOMER rows one at a time from a seeded linear congruential generator and
 * fixed word lists, then formats their fields into a caller's buffer. NextRow draws every field in
 * a fixed order from one Lcg, so a seed fixes the whole sequence of rows. The Put functions write
 * those fields as text and each returns the new end, so calls chain. Dates are kept as days since
 * 1970-01-01 and turned into year, month and day only when printed.
 */
#pragma once
// The CUSTOMER row of the benchmark, drawn from small in-memory word lists with the same
// 32-bit LCG as Korvane, so that the C++ references spend their time on the work itself.

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace bench {

struct Lcg {
  // This is the generator's whole state, so the same start seed always yields the same rows.
  std::uint32_t seed;
  // Uniform over [0, n): the high 32 bits of seed * n.
  std::uint32_t Random(std::uint32_t n) {
    // Unsigned arithmetic wraps modulo 2^32, which is the generator's modulus.
    seed = seed * 134775813u + 1u;
    // Because seed is below 2^32, the product shifted right by 32 is below n; for example, seed
    // 2^31 with n 32 gives 16.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * n) >> 32);
  }
};

constexpr std::array<std::string_view, 32> FirstNames = {
    "James", "Mary", "Robert", "Patricia", "John", "Jennifer", "Michael", "Linda",
    "David", "Elizabeth", "William", "Barbara", "Richard", "Susan", "Joseph", "Jessica",
    "Thomas", "Sarah", "Charles", "Karen", "Daniel", "Lisa", "Matthew", "Nancy",
    "Anthony", "Betty", "Mark", "Margaret", "Donald", "Sandra", "Steven", "Ashley"};
constexpr std::array<std::string_view, 32> LastNames = {
    "Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia", "Miller", "Davis",
    "Rodriguez", "Martinez", "Hernandez", "Lopez", "Gonzalez", "Wilson", "Anderson", "Thomas",
    "Taylor", "Moore", "Jackson", "Martin", "Lee", "Perez", "Thompson", "White",
    "Harris", "Sanchez", "Clark", "Ramirez", "Lewis", "Robinson", "Walker", "Young"};
constexpr std::array<std::string_view, 16> Cities = {
    "New York", "Los Angeles", "Chicago", "Houston", "Phoenix", "Philadelphia",
    "San Antonio", "San Diego", "Dallas", "San Jose", "Austin", "Jacksonville",
    "Fort Worth", "Columbus", "Charlotte", "Indianapolis"};
constexpr std::array<std::string_view, 16> Streets = {
    "Main", "Oak", "Pine", "Maple", "Cedar", "Elm", "Washington", "Lake",
    "Hill", "Walnut", "Park", "Sunset", "Lincoln", "Jackson", "Church", "Highland"};
constexpr std::array<std::string_view, 6> StreetKinds = {"Street", "Avenue", "Road", "Lane", "Drive", "Court"};
constexpr std::array<std::string_view, 4> MailDomains = {"example.com", "mail.test", "inbox.test", "post.test"};

// Days since 1970-01-01 of a civil date and back (proleptic Gregorian).
constexpr std::int32_t DaysFromCivil(std::int32_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, so a leap day is the last day of
  // the shifted year and doy needs no leap test.
  y -= m <= 2;
  const std::int32_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the shifted year, with March 1 as 0; for 1970-01-01 the month 1 becomes 10 and doy is
  // 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Traced for 1970-01-01: y 1969, era 4, yoe 369, doe 135080, and 4 * 146097 + 135080 - 719468
  // gives 0.
  return era * 146097 + static_cast<std::int32_t>(doe) - 719468;
}
// Inverse of DaysFromCivil: 0 gives 1970, 1, 1.
inline void CivilFromDays(std::int32_t z, std::int32_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int32_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  // Adds back the year that was taken off for January and February.
  y = static_cast<std::int32_t>(yoe) + era * 400 + (m <= 2);
}

// Bounds of the birth days drawn, both inclusive.
constexpr std::int32_t FirstBirthDay = DaysFromCivil(1950, 1, 1);
constexpr std::int32_t LastBirthDay = DaysFromCivil(2005, 12, 31);

struct CustomerRow {
  std::int32_t id;
  std::string_view firstName, lastName, city, street, streetKind, mailDomain;
  // Positions in FirstNames and LastNames, kept beside the views.
  unsigned firstIndex, lastIndex;
  unsigned houseNumber;
  std::int32_t birthDay;  // days since 1970-01-01
  std::int64_t balanceCents;
  std::int32_t score;
  // Three letters then five digits, with no terminating zero, so readers take exactly 8 bytes.
  char code[8];
};

inline void NextRow(Lcg& rng, std::int32_t id, CustomerRow& row) {
  row.id = id;
  // The order of the Random calls fixes which draw feeds which field; reordering them changes
  // every row for a given seed.
  row.firstIndex = rng.Random(FirstNames.size());
  row.lastIndex = rng.Random(LastNames.size());
  row.firstName = FirstNames[row.firstIndex];
  row.lastName = LastNames[row.lastIndex];
  row.mailDomain = MailDomains[rng.Random(MailDomains.size())];
  row.city = Cities[rng.Random(Cities.size())];
  // House numbers run from 1 to 9999.
  row.houseNumber = 1 + rng.Random(9999);
  row.street = Streets[rng.Random(Streets.size())];
  row.streetKind = StreetKinds[rng.Random(StreetKinds.size())];
  // Adds 0 to LastBirthDay - FirstBirthDay days, so the date stays within both bounds.
  row.birthDay = FirstBirthDay + static_cast<std::int32_t>(rng.Random(LastBirthDay - FirstBirthDay + 1));
  // Random gives 0 to 10,100,000, and subtracting 100,000 yields -100,000 to 10,000,000 cents.
  row.balanceCents = static_cast<std::int64_t>(rng.Random(10'100'001)) - 100'000;  // -1000.00..100000.00
  row.score = 1 + static_cast<std::int32_t>(rng.Random(100));
  for (int i = 0; i < 3; ++i) row.code[i] = static_cast<char>('A' + rng.Random(26));
  for (int i = 3; i < 8; ++i) row.code[i] = static_cast<char>('0' + rng.Random(10));
}

// Appenders into a caller's buffer that has room for one row; each returns the new end.
inline char* Put(char* out, std::string_view text) {
  // No bounds check: the caller's buffer must have room for the whole text.
  for (char c : text) *out++ = c;
  return out;
}
// to_chars is given 24 bytes, more than the 20 characters of the longest int64.
inline char* PutInt(char* out, std::int64_t value) { return std::to_chars(out, out + 24, value).ptr; }
inline char* PutLower(char* out, std::string_view text) {
  // Lowers ASCII letters only; any other byte passes through unchanged.
  for (char c : text) *out++ = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  return out;
}
// Expects a value below 100; 7 gives "07".
inline char* PutTwo(char* out, unsigned value) {
  *out++ = static_cast<char>('0' + value / 10);
  *out++ = static_cast<char>('0' + value % 10);
  return out;
}
inline char* PutEmail(char* out, const CustomerRow& row) {
  out = PutLower(out, row.firstName);
  *out++ = '.';
  out = PutLower(out, row.lastName);
  *out++ = '@';
  return Put(out, row.mailDomain);
}
inline char* PutStreet(char* out, const CustomerRow& row) {
  out = PutInt(out, row.houseNumber);
  *out++ = ' ';
  out = Put(out, row.street);
  *out++ = ' ';
  return Put(out, row.streetKind);
}
// YYYY-MM-DD
inline char* PutDate(char* out, std::int32_t days) {
  std::int32_t y;
  unsigned m, d;
  CivilFromDays(days, y, m, d);
  // Writes the year as two pairs of digits, 1987 giving "19" then "87"; every year from 1950 to
  // 2005 fits four digits.
  out = PutTwo(out, static_cast<unsigned>(y) / 100);
  out = PutTwo(out, static_cast<unsigned>(y) % 100);
  *out++ = '-';
  out = PutTwo(out, m);
  *out++ = '-';
  return PutTwo(out, d);
}
inline char* PutMoney(char* out, std::int64_t cents) {
  // For -5 cents this writes "-", then 0, ".", "05", giving "-0.05".
  if (cents < 0) {
    *out++ = '-';
    cents = -cents;
  }
  out = PutInt(out, cents / 100);
  *out++ = '.';
  return PutTwo(out, static_cast<unsigned>(cents % 100));
}

}  // namespace bench
