/*
 * Tests the GUID helpers: parsing and formatting the braced text form, refusing malformed text
 * with EConvertError, and seeding GUID creation apart from the shared Rng() sequence so that
 * seeded runs repeat exactly.
 */
#include <gtest/gtest.h>

#include "foundation/korException.h"
#include "foundation/korGUID.h"
#include "foundation/korRandom.h"

namespace kor {
namespace {

TEST(GUID, TextRoundTripAndRejects) {
  TGUID g = StringToGUID("{0123abcd-4567-89AB-cdef-0123456789AB}");
  EXPECT_EQ(GUIDToString(g), "{0123ABCD-4567-89AB-CDEF-0123456789AB}");
  EXPECT_TRUE(IsNullGUID(StringToGUID("{00000000-0000-0000-0000-000000000000}")));
  for (const char* bad : {"", "0123ABCD-4567-89AB-CDEF-0123456789AB", "{0123ABCD-4567-89AB-CDEF-0123456789AG}",
                          "{0123ABCD+4567-89AB-CDEF-0123456789AB}", "{0123ABCD-4567-89AB-CDEF-0123456789AB"}) {
    EXPECT_THROW(StringToGUID(bad), EConvertError) << bad;
  }
}

// The series runs twice with the same seeds. The draw after the two GUIDs must equal a fresh Rng()
// draw from seed 7, so creating GUIDs takes nothing from the main generator.
TEST(GUID, SeededGUIDsRepeatWithoutTouchingTheMainSequence) {
  auto series = [] {
    SeedGUIDs(42);
    Rng().SetSeed(7);
    std::vector<std::string> values{GUIDToString(CreateGUID()), GUIDToString(CreateGUID())};
    values.push_back(std::to_string(Rng().Random(1000)));  // as if no GUID had been drawn
    return values;
  };
  std::vector<std::string> first = series();
  EXPECT_EQ(series(), first);
  EXPECT_NE(first[0], first[1]);
  Rng().SetSeed(7);
  EXPECT_EQ(first[2], std::to_string(Rng().Random(1000)));
}

TEST(GUID, CreatedGUIDsDifferAndRoundTrip) {
  TGUID a = CreateGUID(), b = CreateGUID();
  EXPECT_NE(a, b);
  // The text form is 38 characters: 32 hex digits, four hyphens and two braces.
  EXPECT_EQ(GUIDToString(a).size(), 38u);
  EXPECT_EQ(StringToGUID(GUIDToString(a)), a);
}

}  // namespace
}  // namespace kor
