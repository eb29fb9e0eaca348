#pragma once
// Lookups: named tables of rows an item loads before its rows are made. Fields read a lookup's
// values, and an item can run once per lookup row.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "filler/generation/korFillTypes.h"
#include "foundation/korVariant.h"

namespace kor {

class IFillableItem;

using TLookupDataRow = std::vector<TVariant>;
// Free-text progress while a lookup loads.
using TLookupMessage = std::function<void(const std::string&)>;

class TCustomDataLookup {
public:
  explicit TCustomDataLookup(IFillableItem* owner) : owner_(owner) {}
  virtual ~TCustomDataLookup() = default;
  TCustomDataLookup(const TCustomDataLookup&) = delete;
  TCustomDataLookup& operator=(const TCustomDataLookup&) = delete;

  virtual std::string ClassName() const { return "TCustomDataLookup"; }
  virtual TLookupType GetLookupType() const = 0;
  virtual std::string GetName() const = 0;
  virtual void SetName(const std::string& name) {}
  // The same kind of lookup with the same source and settings; Wrap is not copied.
  virtual std::unique_ptr<TCustomDataLookup> Clone() const = 0;
  // Loads the rows; RowPointer stands before the first row afterwards.
  virtual void Prepare(const TLookupMessage& message) = 0;
  virtual void Unprepare() { Rows.clear(); }

  std::int64_t RowCount() const { return static_cast<std::int64_t>(Rows.size()); }
  // Moves to the next row by GetMode and answers the row count.
  std::int64_t GenerateRowPointer();
  bool IsExhausted() const;
  TVariant GetValue(int column, std::int64_t row) const;
  TVariant GetCurrentValue(int column) const { return GetValue(column, RowPointer); }

  IFillableItem* GetOwner() const { return owner_; }

  // 0 random, 1 sequential, 2 unique.
  std::uint8_t GetMode = 0;
  std::int64_t RowPointer = -1;
  bool Wrap = false;
  std::vector<TLookupDataRow> Rows;

protected:
  // For Clone: the settings every kind of lookup shares.
  void CopySettingsTo(TCustomDataLookup& target) const { target.GetMode = GetMode; }

private:
  IFillableItem* owner_;
};

}  // namespace kor
