#pragma once
// The shape of a database's data, measured from its rows: per column the share of NULLs, the
// spread of numbers and dates, the values of columns with few of them, how many values differ;
// per reference how many children the parent rows have. Learning a project from it and telling
// how far two databases' shapes lie apart both start here.

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/korException.h"

namespace kor {

class IZPL_Schema;
class TZPL_Connection;
class TkorFillProject;

KOR_DECLARE_EXCEPTION(EShapes, Exception);

enum TShapeKind : std::uint8_t { skNumber, skDate, skTime, skText };

struct TColumnShape {
  std::string Name;
  TShapeKind Kind = skText;
  // A column of a key or a reference: its values name rows, their spread says nothing.
  bool Key = false;
  std::int64_t Rows = 0;  // rows read
  std::int64_t Nulls = 0;
  // Numbers; dates and time stamps in days; times in seconds: the sampled rows' values, sorted.
  std::vector<double> Values;
  // Each value's rows while the column has at most MaxCategories values; empty after.
  std::map<std::string, std::int64_t> Categories;
  bool ManyValues = false;
  // Estimated different values among those not NULL.
  std::int64_t Distinct = 0;
  // Texts: the sampled values' lengths in characters, sorted.
  std::vector<double> Lengths;

  static constexpr std::size_t MaxCategories = 64;
  double NullShare() const { return Rows > 0 ? static_cast<double>(Nulls) / static_cast<double>(Rows) : 0; }
  // Different values over the values not NULL.
  double DistinctShare() const;
  // Few values, each repeated: a status, a type, a flag.
  bool IsCategory() const;
};

struct TTableShape {
  std::string Name;
  std::int64_t Rows = 0;
  std::vector<TColumnShape> Columns;
};

// Children per parent row of one reference: parent rows by how many rows point to them.
struct TParentShape {
  std::string Child;
  std::vector<std::string> Columns;
  std::string Parent;
  std::vector<std::string> ParentColumns;
  std::map<std::int64_t, std::int64_t> ParentsByChildren;
  std::string Name() const;  // CHILD(COLUMNS) -> PARENT
  double MeanChildren() const;
  double ShareWithout() const;  // of the parents, those without children
};

struct TDatabaseShape {
  std::vector<TTableShape> Tables;
  std::vector<TParentShape> Parents;
  const TTableShape* FindTable(const std::string& name) const;
};

struct TMeasureOptions {
  // All tables when empty; a name the database lacks is an error.
  std::vector<std::string> Tables;
  // Of a larger table, every n-th row's values are kept, so at most about this many.
  std::int64_t SampleRows = 100000;
};

// Reads the tables in one read-only transaction. Raises EShapes for a table the database
// lacks or a database without tables.
TDatabaseShape MeasureShapes(TZPL_Connection& connection, IZPL_Schema& schema, const TMeasureOptions& options);

struct TShapeDistance {
  std::string Table;
  std::string Column;   // the reference's name for children per parent; empty for the table's row count
  std::string Measure;  // what the distance is, e.g. "NULLs, KS" or "children per parent"
  std::string Detail;   // the figures of both sides
  double Distance = 0;  // 0: the same shape, 1: nothing in common
  // The row count's ratio is a figure, not a distance: a project may scale it on purpose.
  bool Counted = true;
};

// Per table of the first shape: its row count ratio, then per column the largest of the
// differences of NULL share and distinct share and the Kolmogorov-Smirnov distance (numbers,
// dates, times) or total variation (categories); per reference the Kolmogorov-Smirnov distance
// of the children per parent. A table or column the second lacks has distance 1.
std::vector<TShapeDistance> CompareShapes(const TDatabaseShape& first, const TDatabaseShape& second);

// Two-sample Kolmogorov-Smirnov distance of sorted samples, or of counts of values.
double KolmogorovSmirnov(const std::vector<double>& first, const std::vector<double>& second);
double KolmogorovSmirnov(const std::map<std::int64_t, std::int64_t>& first,
                         const std::map<std::int64_t, std::int64_t>& second);
// Total variation distance of two counts of the same kind of keys: half the sum of the
// differences of their shares.
template <typename Key>
double TotalVariation(const std::map<Key, std::int64_t>& first, const std::map<Key, std::int64_t>& second) {
  auto total = [](const std::map<Key, std::int64_t>& counts) {
    double sum = 0;
    for (const auto& [key, count] : counts) sum += static_cast<double>(count);
    return sum;
  };
  const double a = total(first), b = total(second);
  if (a == 0 || b == 0) return a == 0 && b == 0 ? 0 : 1;
  double difference = 0;
  for (const auto& [key, count] : first) {
    auto other = second.find(key);
    difference += std::fabs(static_cast<double>(count) / a -
                            (other == second.end() ? 0 : static_cast<double>(other->second) / b));
  }
  for (const auto& [key, count] : second)
    if (!first.contains(key)) difference += static_cast<double>(count) / b;
  return difference / 2;
}

struct TLearnOptions {
  double Scale = 1;
  // Values of columns with few of them may be copied into the project.
  bool CopyCategories = true;
};

struct TLearnedSetting {
  std::string Item;
  std::string Field;  // empty: the item's rows
  std::string Setting;
  std::string Reason;
};

// Gives the project's tables (already suggested) the measured shapes: row counts times the
// scale, NULL shares, ranges and histograms of numbers and dates, weighted values of columns
// with few values, children per parent as rows per master row. Keys, references the shape
// does not follow and texts of many values keep their suggested rules.
std::vector<TLearnedSetting> LearnShapes(TkorFillProject& project, const TDatabaseShape& shape,
                                         const TLearnOptions& options);

}  // namespace kor
