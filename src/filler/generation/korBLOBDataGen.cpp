/*
 * Supplies BLOB values in two ways. For fill types other than random values, it picks at random
 * one item from the list SetBLOBs took pointers to. For random values, it builds a text from the
 * library's paragraphs, wraps it in the prefix and suffix, and encodes it with encUnicode. Only
 * pointers to the list's items are kept, so the list must outlive the generator.
 */
#include "filler/generation/korBLOBDataGen.h"

#include <utility>

#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"

namespace kor {

TBLOBDataGenerator::TBLOBDataGenerator(TDataType dataType, TFillType fillType, TItemGetMode itemGetMode,
                                       std::string columnName, IFillableItem* owner)
    : TCustomDataGenerator(dataType, fillType, itemGetMode, std::move(columnName), owner) {
  KOR_ASSERT(dataType == dtLargeBinary || dataType == dtLargeText, "TBLOBDataGenerator: not a BLOB data type");
}

void TBLOBDataGenerator::SetBLOBs(const TBLOBList& blobs) {
  BLOBItems.clear();
  // TBLOBList holds each item through a unique_ptr, so these addresses stay valid while the list
  // grows.
  for (int i = 0; i < blobs.Count(); ++i) BLOBItems.push_back(&blobs.Item(i));
  ItemCount = blobs.Count();
}

void TBLOBDataGenerator::Validate() {
  TCustomDataGenerator::Validate();
  if (BLOBItems.empty() && !Paragraphs)
    throw Exception(Format("No BLOB values or strings available for column \"%s\".", GetColumnName()));
}

const std::string& TBLOBDataGenerator::GetBLOB() {
  if (GetFillType() != fltRandomValues) {
    // An empty list throws here as well as failing Validate.
    if (BLOBItems.empty()) throw ERangeError();
    CurrentBLOB = BLOBItems[Rng().Random(static_cast<std::uint32_t>(BLOBItems.size()))];
    return CurrentBLOB->Bytes;
  }
  if (!Paragraphs || Paragraphs->empty()) throw ERangeError();
  auto pick = [&]() -> const std::string& {
    return (*Paragraphs)[Rng().Random(static_cast<std::uint32_t>(Paragraphs->size()))];
  };
  text_.clear();
  if (MultipleParagraphs) {
    // An upper bound below the lower one gives the lower bound's count.
    std::int64_t span = std::max<std::int64_t>(std::int64_t{ParagraphsTo} - ParagraphsFrom, 0);
    // From 2 and To 5 give a span of 3 and counts 2 to 4.
    int count = ParagraphsFrom + static_cast<int>(Rng().Random(static_cast<std::uint32_t>(span)));
    for (int i = 0; i < count; ++i) text_.append(ParagraphPrefix).append(pick()).append(ParagraphSuffix).append("\r\n\r\n");
  } else {
    text_ = pick();
  }
  // Trim drops the blank lines after the last paragraph before the prefix and suffix are added.
  TextStream = EncodeText(Prefix + Trim(text_) + Suffix, encUnicode);
  return TextStream;
}

}  // namespace kor
