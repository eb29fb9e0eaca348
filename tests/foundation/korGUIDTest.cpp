#include <gtest/gtest.h>

#include "foundation/korException.h"
#include "foundation/korGUID.h"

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

TEST(GUID, CreatedGUIDsDifferAndRoundTrip) {
  TGUID a = CreateGUID(), b = CreateGUID();
  EXPECT_NE(a, b);
  EXPECT_EQ(GUIDToString(a).size(), 38u);
  EXPECT_EQ(StringToGUID(GUIDToString(a)), a);
}

}  // namespace
}  // namespace kor
