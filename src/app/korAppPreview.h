#pragma once
// The first rows the items of a project would get, as text, with nothing written: the
// command line prints them as tables and the project editor shows them under an item.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "filler/project/korAbstractDataWriter.h"

namespace kor {

class TkorFillable;

// Characters, not bytes, for the column widths of UTF-8 text.
std::size_t DisplayWidth(std::string_view text);

// A writer that keeps the rows it is given as text. It binds, writes and commits nothing;
// columns whose value only the database makes (sequences, stored routines) are named, not run.
class TPreviewWriter : public TAbstractDataWriter {
public:
  // Dates come as values, shown in ISO form as the column's type has them.
  TPreviewWriter() : TAbstractDataWriter(true) {}
  void StartTransaction() override {}
  void Commit() override {}
  void PrepareItem(TkorFillable& item) override;
  void UnprepareItem(TkorFillable*) override {}
  void WriteRow(TRowReader& row) override;

  std::vector<std::string> Headers;
  std::vector<std::vector<std::string>> Rows;
  // Per column, the text and number values as a list of values would hold them.
  std::vector<std::vector<std::string>> ColumnValues;
  // The column of the field whose values failed, set by PreviewItem; empty when the failure
  // belongs to no column.
  std::string ErrorColumn;

protected:
  void DrawBLOBColumn(int column, TVariant& value) override;

private:
  std::vector<std::string> namedValues_;
  std::vector<bool> textBLOB_;
};

// How the preview shows dates and times: ISO dates, times to the second (a run writes the
// milliseconds too).
TFormatSettings PreviewFormatSettings();

// The values the items shown so far would have written, by "TABLE.COLUMN" in upper case.
using TPreviewedValues = std::map<std::string, std::vector<std::string>>;

// The values the writer was given for the item, kept for the items that follow.
void KeepPreviewedValues(const TkorFillable& item, const TPreviewWriter& writer, TPreviewedValues& previewed);
// The item's first rows, as a run would make them; the error that ended them early, if any.
std::string PreviewItem(TkorFillable& item, TPreviewWriter& writer, int rows, const TPreviewedValues& previewed);

}  // namespace kor
