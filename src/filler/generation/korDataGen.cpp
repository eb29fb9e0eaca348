#include "filler/generation/korDataGen.h"

#include <limits>

#include "filler/generation/korDataLookup.h"
#include "foundation/korFormat.h"

namespace kor {

TCustomDataGenerator::TCustomDataGenerator(TDataType dataType, TFillType fillType, TItemGetMode itemGetMode,
                                           std::string columnName, IFillableItem* owner)
    : dataType_(dataType),
      fillType_(fillType),
      itemGetMode_(IsItemFillType(fillType) ? itemGetMode : igmRandom),
      columnName_(std::move(columnName)),
      owner_(owner) {}

void TCustomDataGenerator::SetItemGetMode(TItemGetMode value) {
  if (IsItemFillType(fillType_)) itemGetMode_ = value;
}

void TCustomDataGenerator::SetLookup(TCustomDataLookup* lookup) {
  KOR_ASSERT(lookup != nullptr, "TCustomDataGenerator.SetLookup: no lookup");
  lookup_ = lookup;
}

void TCustomDataGenerator::Prepare() {
  ItemIndex = 0;
  if (fillType_ == fltValueFromLookup) {
    KOR_ASSERT(lookup_ != nullptr, "TCustomDataGenerator.Prepare: no lookup");
    std::int64_t rows = lookup_->RowCount();
    if (rows > std::numeric_limits<int>::max()) throw ERangeError();
    ItemCount = static_cast<int>(rows);
  }
}

void TCustomDataGenerator::Validate() {
  if (fillType_ == fltTemplate) throw Exception("DataGenerator cannot have \"Template\" as filltype.");
  if (fillType_ == fltValueFromLookup && LookupColumn < 0)
    throw Exception(Format("LookupColumn for column \"%s\" cannot be below 0.", columnName_));
  if (fillType_ == fltValueFromMaster && MasterColumn.empty())
    throw Exception(Format("MasterColumn for column \"%s\" cannot be empty.", columnName_));
}

TVariant TCustomDataGenerator::GetValue() { throw Exception("No implemented for class " + ClassName()); }

void TCustomDataGenerator::MasterHasAdvanced() {
  if (fillType_ != fltValueFromLookup) return;
  switch (itemGetMode_) {
    case igmRandom:
    case igmLookupDefined:
      break;
    case igmSequential:
      ++ItemIndex;
      if (ItemIndex == ItemCount && Wrap) ItemIndex = 0;
      break;
    default:
      throw Exception("Unhandled GetItemMode in TCustomDataGenerator.MasterHasAdvanced");
  }
}

}  // namespace kor
