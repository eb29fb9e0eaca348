#pragma once
// The first rows the items of a project would get, as text, with nothing written: the
// command line prints them as tables and the project editor shows them under an item. And how
// a field's values spread, from a larger sample of them.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filler/project/korAbstractDataWriter.h"

namespace kor {

class TCustomFillField;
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

class TFillStructureEngine;
class TkorFillProject;

// The project's first rows as a run would make them, with nothing written: its items to fill
// in order, each reading the values the ones before it made. `only`, when not empty, ends the
// preview at that item, previewed even when it is not to be filled, and shows just that one.
// Each item shown goes to `shown` with its rows and the error that ended them early, if any.
void PreviewProject(TkorFillProject& project, TFillStructureEngine& engine, int rows, const std::string& only,
                    const std::function<void(TkorFillable& item, const TPreviewWriter& preview,
                                             const std::string& error)>& shown);

// Whether the field's values follow its distribution: random numbers, integers and dates, and
// random picks from a list, the referenced rows or a lookup.
bool TakesDistribution(const TCustomFillField& field);

// How a field's values spread, counted from a sample.
struct TValueSpread {
  // From the lowest value to the highest; picks from the first entry to the last, a bar per
  // entry or per run of neighbouring entries. A bar spanning more possible values than the
  // others is scaled to their width, so that an even spread stands level.
  std::vector<double> Bars;
  // The lowest and the highest value (picks: the first and the last entry) as the preview
  // shows them.
  std::string Low;
  std::string High;
};

// The spread of `sample` values of the field as a run of its item's project would draw them,
// from a copy of that project on the item's connection and with a fixed seed: the same settings
// give the same bars, and neither the item's objects nor this thread's random sequence change.
// Nothing when the settings make no values, when picks need rows and there is no connection,
// or when the values have no place on a line (texts, zoned times).
std::optional<TValueSpread> SampleValueSpread(TkorFillable& item, const TCustomFillField& field, int sample = 2000,
                                              int bars = 24);

}  // namespace kor
