/*
 * Tests how TCustomDataLookup picks rows, using TRowsLookup, a small subclass whose Prepare fills
 * a given number of two-column rows. Walk steps the lookup with GenerateRowPointer and records
 * column 0 of each chosen row, or -1 once IsExhausted reports true. GetMode 1 walks the rows in
 * order, and Wrap decides whether it stops or starts again. GetMode 2 hands out every row once,
 * and the default mode draws rows at random. Other tests cover direct reads by row and column, an
 * unhandled mode, and what Clone carries over.
 */
#include "filler/generation/korDataLookup.h"

#include <gtest/gtest.h>

#include <set>

#include "filler/generation/korDataGen.h"
#include "foundation/korRandom.h"

namespace kor {
namespace {

// Row i is (i, letter 'a'+i), so row 1 reads (1, "b"). Prepare resets RowPointer to -1 so that no
// row is chosen until the first GenerateRowPointer.
class TRowsLookup : public TCustomDataLookup {
public:
  explicit TRowsLookup(int rows) : TCustomDataLookup(nullptr), count_(rows) {}
  TLookupType GetLookupType() const override { return ltCSVFile; }
  std::string GetName() const override { return "ROWS"; }
  // CopySettingsTo carries the base settings across, while the new copy keeps its own row count
  // and has no rows until it is prepared.
  std::unique_ptr<TCustomDataLookup> Clone() const override {
    auto copy = std::make_unique<TRowsLookup>(count_);
    CopySettingsTo(*copy);
    return copy;
  }
  void Prepare(const TLookupMessage&) override {
    RowPointer = -1;
    Rows.clear();
    for (int i = 0; i < count_; ++i) Rows.push_back({TVariant(std::int64_t{i}), TVariant(std::string(1, 'a' + i))});
  }

private:
  int count_;
};

std::vector<std::int64_t> Walk(TCustomDataLookup& lookup, int steps) {
  std::vector<std::int64_t> seen;
  for (int i = 0; i < steps; ++i) {
    lookup.GenerateRowPointer();
    // -1 records an exhausted lookup, because reading a value then would throw.
    seen.push_back(lookup.IsExhausted() ? -1 : std::get<std::int64_t>(lookup.GetCurrentValue(0)));
  }
  return seen;
}

TEST(DataLookup, SequentialStopsOrWraps) {
  struct Case {
    bool wrap;
    std::vector<std::int64_t> expected;
  };
  // With three rows and no wrap, the fourth step is exhausted; with wrap, steps four and five
  // begin again at 0 and 1.
  const Case cases[] = {{false, {0, 1, 2, -1}}, {true, {0, 1, 2, 0, 1}}};
  for (const Case& c : cases) {
    TRowsLookup lookup(3);
    lookup.GetMode = 1;
    lookup.Wrap = c.wrap;
    lookup.Prepare(nullptr);
    EXPECT_EQ(Walk(lookup, static_cast<int>(c.expected.size())), c.expected);
  }
}

TEST(DataLookup, UniqueUsesEveryRowOnceThenIsExhausted) {
  Rng().SetSeed(42);
  TRowsLookup lookup(3);
  lookup.GetMode = 2;
  lookup.Prepare(nullptr);
  std::vector<std::int64_t> seen = Walk(lookup, 3);
  // Comparing sets checks that each row came up once, whatever the random order.
  EXPECT_EQ(std::set<std::int64_t>(seen.begin(), seen.end()), (std::set<std::int64_t>{0, 1, 2}));
  lookup.GenerateRowPointer();
  EXPECT_TRUE(lookup.IsExhausted());
  EXPECT_THROW(lookup.GetCurrentValue(0), EDataListExhausted);
}

TEST(DataLookup, RandomNeverRunsOut) {
  TRowsLookup lookup(2);
  lookup.Prepare(nullptr);
  for (std::int64_t v : Walk(lookup, 50)) EXPECT_TRUE(v == 0 || v == 1);
  EXPECT_FALSE(lookup.IsExhausted());
}

TEST(DataLookup, ReadsOutsideTheRows) {
  TRowsLookup lookup(2);
  lookup.Prepare(nullptr);
  EXPECT_EQ(lookup.GetValue(1, 1), TVariant(std::string("b")));
  // Column 2 is past the two columns of a row, and it throws the same exhaustion error as running
  // out of rows.
  EXPECT_THROW(lookup.GetValue(0, 2), EDataListExhausted);
  EXPECT_THROW(lookup.GetValue(-1, 0), EAssertionFailed);
  EXPECT_THROW(lookup.GetValue(0, -1), EAssertionFailed);
  lookup.GetMode = 9;
  try {
    lookup.GenerateRowPointer();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Unhandled \"get mode\" in TCustomDataLookup.GenerateRowPointer");
  }
}

TEST(DataLookup, CloneKeepsTheModeNotTheWrap) {
  TRowsLookup lookup(2);
  lookup.GetMode = 2;
  lookup.Wrap = true;
  std::unique_ptr<TCustomDataLookup> copy = lookup.Clone();
  EXPECT_EQ(copy->GetMode, 2);
  EXPECT_FALSE(copy->Wrap);
  EXPECT_EQ(copy->RowCount(), 0);
}

}  // namespace
}  // namespace kor
