#include "filler/generation/korDataLookup.h"

#include "filler/generation/korDataGen.h"
#include "foundation/korException.h"
#include "foundation/korFormat.h"
#include "foundation/korRandom.h"

namespace kor {

std::int64_t TCustomDataLookup::GenerateRowPointer() {
  switch (GetMode) {
    case 0:
      RowPointer = Rng().Random(static_cast<std::uint32_t>(RowCount()));
      break;
    case 1:
      ++RowPointer;
      if (RowPointer == RowCount() && Wrap) RowPointer = 0;
      break;
    case 2:
      if (RowPointer >= 0) {
        KOR_ASSERT(RowPointer < RowCount(), "TCustomDataLookup.GenerateRowPointer: row pointer outside the rows");
        Rows.erase(Rows.begin() + RowPointer);
      }
      RowPointer = Rng().Random(static_cast<std::uint32_t>(RowCount()));
      break;
    default:
      throw Exception("Unhandled \"get mode\" in TCustomDataLookup.GenerateRowPointer");
  }
  return RowCount();
}

bool TCustomDataLookup::IsExhausted() const { return GetMode != 0 && RowPointer >= RowCount(); }

TVariant TCustomDataLookup::GetValue(int column, std::int64_t row) const {
  KOR_ASSERT(column >= 0, Format("(%s) Colomn: %d", ClassName(), column));
  KOR_ASSERT(row >= 0, Format("(%s) Row: %d", ClassName(), row));
  if (row >= RowCount()) throw EDataListExhausted();
  const TLookupDataRow& values = Rows[static_cast<std::size_t>(row)];
  KOR_ASSERT(column < static_cast<int>(values.size()), Format("(%s) Colomn: %d", ClassName(), column));
  return values[static_cast<std::size_t>(column)];
}

}  // namespace kor
