#pragma once
// Binary and text BLOB values: whole files, fixed texts and random paragraph texts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "filler/generation/korDataGen.h"

namespace kor {

// One BLOB value: the file name or list entry it came from (empty for a fixed text) and
// its bytes.
class TBLOBItem {
public:
  TBLOBItem(std::string name, std::string bytes)
      : Name(std::move(name)), Size(static_cast<std::int64_t>(bytes.size())), Bytes(std::move(bytes)) {}
  std::string Name;
  std::int64_t Size;
  std::string Bytes;
};

class TBLOBList {
public:
  TBLOBItem& Add(std::string name, std::string bytes) {
    items_.push_back(std::make_unique<TBLOBItem>(std::move(name), std::move(bytes)));
    return *items_.back();
  }
  int Count() const { return static_cast<int>(items_.size()); }
  const TBLOBItem& Item(int index) const { return *items_.at(static_cast<std::size_t>(index)); }
  void Clear() { items_.clear(); }

private:
  std::vector<std::unique_ptr<TBLOBItem>> items_;
};

class TBLOBDataGenerator : public TCustomDataGenerator {
public:
  TBLOBDataGenerator(TDataType dataType, TFillType fillType, TItemGetMode itemGetMode, std::string columnName,
                     IFillableItem* owner);
  std::string ClassName() const override { return "TBLOBDataGenerator"; }

  void SetBLOBs(const TBLOBList& blobs) override;
  void ClearValues() override { BLOBItems.clear(); }
  void Validate() override;
  // The chosen file or fixed text, or a new random text as UTF-16LE.
  const std::string& GetBLOB() override;

  int ParagraphsFrom = 0;
  int ParagraphsTo = 0;
  bool MultipleParagraphs = false;
  // Not owned: the data library's paragraph list.
  const std::vector<std::string>* Paragraphs = nullptr;
  std::string Prefix;
  std::string Suffix;
  std::string ParagraphPrefix;
  std::string ParagraphSuffix;
  bool IsTextBLOB = false;

private:
  std::vector<const TBLOBItem*> BLOBItems;
  std::string text_;
  std::string TextStream;
};

}  // namespace kor
