#include "filler/generation/korDataGen.h"

#include <gtest/gtest.h>

#include "filler/generation/korDataLookup.h"

namespace kor {
namespace {

class TLookupStub : public TCustomDataLookup {
public:
  explicit TLookupStub(int rows) : TCustomDataLookup(nullptr) { Rows.resize(static_cast<std::size_t>(rows)); }
  TLookupType GetLookupType() const override { return ltTable; }
  std::string GetName() const override { return "STUB"; }
  std::unique_ptr<TCustomDataLookup> Clone() const override { return nullptr; }
  void Prepare(const TLookupMessage&) override {}
};

std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(DataGenerator, ItemGetModeIsKeptForItemFillTypesOnly) {
  TCustomDataGenerator list(dtText, fltValuesFromList, igmUnique, "C", nullptr);
  TCustomDataGenerator fixed(dtText, fltFixedValue, igmUnique, "C", nullptr);
  EXPECT_EQ(list.GetItemGetMode(), igmUnique);
  EXPECT_EQ(fixed.GetItemGetMode(), igmRandom);
  fixed.SetItemGetMode(igmSequential);
  EXPECT_EQ(fixed.GetItemGetMode(), igmRandom);
}

TEST(DataGenerator, SequentialLookupValuesMoveOncePerRow) {
  struct Case {
    bool wrap;
    std::vector<int> indexes;
  };
  const Case cases[] = {{false, {1, 2, 3, 4}}, {true, {1, 2, 0, 1}}};
  for (const Case& c : cases) {
    TLookupStub lookup(3);
    TCustomDataGenerator generator(dtText, fltValueFromLookup, igmSequential, "C", nullptr);
    generator.SetLookup(&lookup);
    generator.Prepare();
    generator.Wrap = c.wrap;
    EXPECT_EQ(generator.ItemCount, 3);
    std::vector<int> indexes;
    for (int i = 0; i < 4; ++i) {
      generator.MasterHasAdvanced();
      indexes.push_back(generator.ItemIndex);
    }
    EXPECT_EQ(indexes, c.indexes);
  }
}

TEST(DataGenerator, ValidationMessages) {
  TCustomDataGenerator preset(dtText, fltTemplate, igmRandom, "NAME", nullptr);
  EXPECT_EQ(MessageOf([&] { preset.Validate(); }), "DataGenerator cannot have \"Template\" as filltype.");
  TCustomDataGenerator lookup(dtText, fltValueFromLookup, igmRandom, "NAME", nullptr);
  EXPECT_EQ(MessageOf([&] { lookup.Validate(); }), "LookupColumn for column \"NAME\" cannot be below 0.");
  TCustomDataGenerator master(dtText, fltValueFromMaster, igmRandom, "NAME", nullptr);
  EXPECT_EQ(MessageOf([&] { master.Validate(); }), "MasterColumn for column \"NAME\" cannot be empty.");
  EXPECT_EQ(MessageOf([&] { master.GetValue(); }), "No implemented for class TCustomDataGenerator");
  TCustomDataGenerator unknownMode(dtText, fltValueFromLookup, static_cast<TItemGetMode>(7), "NAME", nullptr);
  EXPECT_EQ(MessageOf([&] { unknownMode.MasterHasAdvanced(); }),
            "Unhandled GetItemMode in TCustomDataGenerator.MasterHasAdvanced");
}

TEST(DataGenerator, ExhaustionIsAnAbort) {
  try {
    throw EDataListExhausted();
  } catch (const EDataGeneratorAbort& e) {
    EXPECT_STREQ(e.what(), "No more values available, list exhausted.");
  }
}

}  // namespace
}  // namespace kor
