/*
 * Measures a database's shape and turns that shape into fill settings. MeasureShapes reads every
 * row of the chosen tables inside a read-only transaction, then rolls it back. For each column it
 * records NULLs, an estimate of distinct values, sorted samples of values or text lengths, and
 * small value sets. For each foreign key it records how many parents have each number of children.
 * CompareShapes sets two such measurements side by side as distances between zero and one.
 * LearnShapes writes a measurement into a project's items, setting row counts, per-master rows,
 * NULL shares, ranges and histograms, and returns one reason for each change.
 */
#include "filler/suggest/korShapes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <set>

#include "db/korDBAccess.h"
#include "db/korDBConnectivityFactory.h"
#include "filler/generation/korDistribution.h"
#include "filler/generation/korFillFields.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillable.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {

namespace {

// Bins of a learned histogram: fine enough that a column's KS distance to its source stays
// below 1/64 from the binning.
constexpr int LearnedBins = 64;

// Spreads the bits of a 64-bit value so that inputs differing in a few bits end far apart. The
// distinct-count sketch relies on hashes being spread evenly over the whole 64-bit range.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// Folds each byte into the hash by xor, then multiplication, then passes the result through Mix.
// Equal texts always hash equal, so each value counts once in TDistinctCount.
std::uint64_t Hash(std::string_view text) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (unsigned char c : text) hash = (hash ^ c) * 0x100000001B3ULL;
  return Mix(hash);
}

// Different values from the k smallest hashes seen: exact below k, within a few percent above,
// in constant memory.
class TDistinctCount {
public:
  // Keeps the K smallest distinct hashes. A hash already held makes insert return false, so
  // nothing is erased and duplicates never change the set. A new hash below the current largest
  // replaces that largest, so the size stays at K.
  void Add(std::uint64_t hash) {
    if (smallest_.size() < K) {
      smallest_.insert(hash);
    } else if (hash < *smallest_.rbegin() && smallest_.insert(hash).second) {
      smallest_.erase(std::prev(smallest_.end()));
    }
  }
  // With fewer than K hashes the set holds every distinct value, so its size is exact. Otherwise
  // the K-th smallest hash, scaled into [0, 1), shows how densely hashes fill the range. For
  // example, if it sits at 0.01, the estimate is 4095 / 0.01 = 409500.
  std::int64_t Estimate() const {
    if (smallest_.size() < K) return static_cast<std::int64_t>(smallest_.size());
    const double largest = static_cast<double>(*smallest_.rbegin()) / 18446744073709551616.0;
    return static_cast<std::int64_t>(std::llround((K - 1) / largest));
  }

private:
  // Fixes the set's largest size, and with it the memory used and the accuracy.
  static constexpr std::size_t K = 4096;
  std::set<std::uint64_t> smallest_;
};

// Counts every byte except UTF-8 continuation bytes (10xxxxxx), which gives characters rather than
// bytes for UTF-8 text. For example, "é" as 0xC3 0xA9 counts 1.
std::int64_t CharCount(std::string_view text) {
  return std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// Sorts a driver field type into the shape measured for it. Booleans and GUIDs are read as text,
// so their spread is measured as values, not as numbers.
std::optional<TShapeKind> KindOf(TFieldType type) {
  switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
    case ftExtended:
    case ftShortInt:
    case ftByte:
    case ftLongWord:
      return skNumber;
    case ftDate:
    case ftDateTime:
    case ftTimeStamp:
      return skDate;
    case ftTime:
      return skTime;
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftFixedWideChar:
    case ftBoolean:
    case ftGuid:
      return skText;
    default:
      return std::nullopt;  // BLOBs and arrays: no shape of their own here
  }
}

// Runs queries for the measuring code on one connection, all inside the single transaction
// MeasureShapes opened, so every read sees the same snapshot that transaction gives. Names are
// quoted through the schema so that mixed-case or reserved names reach the server intact.
class TReader {
public:
  TReader(TZPL_Connection& connection, TZPL_Transaction& transaction, IZPL_Schema& schema)
      : connection_(connection), transaction_(transaction), schema_(schema) {}

  std::string Quoted(std::string_view name) const { return schema_.QuoteName(name, true); }
  std::string ColumnList(const std::vector<std::string>& names) const {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + Quoted(name);
    return text;
  }

  // Each cursor is bound to the shared transaction before it opens. The caller owns the returned
  // cursor and closes it by letting it go.
  std::unique_ptr<TZPL_Cursor> Open(const std::string& sql) {
    std::unique_ptr<TZPL_Cursor> cursor = CreateCursor(connection_);
    cursor->SetTransaction(&transaction_);
    cursor->SetSQL(sql);
    cursor->Open();
    return cursor;
  }
  // An empty result counts as zero rows instead of reading a field that is not there.
  std::int64_t Count(const std::string& table) {
    auto cursor = Open("select count(*) from " + Quoted(table));
    return cursor->GetEof() ? 0 : cursor->FieldAsInt64(0);
  }

private:
  TZPL_Connection& connection_;
  TZPL_Transaction& transaction_;
  IZPL_Schema& schema_;
};

// Unites the columns of the primary key and of each unique constraint. These are columns whose
// values must not repeat, so their spread is never learned or compared.
std::set<std::string> KeyColumns(IZPL_Table& table) {
  std::set<std::string> keys;
  auto add = [&keys](const std::vector<std::string>& names) { keys.insert(names.begin(), names.end()); };
  if (IZPL_PrimaryKey* primary = table.GetPrimaryKey()) add(primary->GetColumnNames());
  for (IZPL_UniqueConstraint& key : ListOf<IZPL_UniqueConstraint>(table.GetUniqueConstraints()))
    add(key.GetColumnNames());
  return keys;
}

// True when the column appears in any foreign key of the table, whether that key has one column or
// several.
bool References(IZPL_Table& table, const std::string& column) {
  return std::ranges::any_of(ListOf<IZPL_ForeignKey>(table.GetForeignKeys()), [&](IZPL_ForeignKey& key) {
    return std::ranges::find(key.GetColumnNames(), column) != key.GetColumnNames().end();
  });
}

// Reads the whole table once. Every row feeds the NULL count, the distinct sketch and the category
// counts. Only sampled rows feed Values and Lengths, which keeps their memory bounded by
// sampleRows.
TTableShape MeasureTable(TReader& reader, IZPL_Table& schemaTable, std::int64_t sampleRows) {
  const std::string table = schemaTable.GetName();
  const std::set<std::string> keys = KeyColumns(schemaTable);
  TTableShape shape;
  shape.Name = table;
  shape.Rows = reader.Count(table);
  // Every n-th row's values: a sample spread over the whole table, the same on every read.
  const std::int64_t every =
      std::max<std::int64_t>(1, (shape.Rows + sampleRows - 1) / std::max<std::int64_t>(sampleRows, 1));
  // For example, 1000 counted rows and sampleRows 300 give every = (1000 + 299) / 300 = 4, so rows
  // 0, 4, 8 … are sampled, 250 in all.
  auto cursor = reader.Open("select * from " + reader.Quoted(table));
  // Parallel to shape.Columns by index: which cursor field feeds the column, whether trailing pad
  // blanks must be cut, and its sketch.
  struct TColumn {
    int Field;
    bool FixedChar;
    TDistinctCount Distinct;
  };
  std::vector<TColumn> columns;
  // Columns of types KindOf does not place, such as BLOBs, are skipped, so the cursor's field
  // numbers and the shape's column indices can differ. TColumn.Field keeps the link between them.
  for (int i = 0; i < cursor->GetFieldCount(); ++i) {
    const TFieldType type = cursor->GetFieldDataType(i);
    std::optional<TShapeKind> kind = KindOf(type);
    if (!kind) continue;
    TColumnShape column;
    column.Name = cursor->GetFieldName(i);
    column.Kind = *kind;
    column.Key = keys.contains(column.Name) || References(schemaTable, column.Name);
    shape.Columns.push_back(std::move(column));
    columns.push_back({i, type == ftFixedChar || type == ftFixedWideChar, {}});
  }
  // The row counter runs over rows actually read, so the sample stays spaced even if the count
  // made earlier has gone stale.
  for (std::int64_t row = 0; !cursor->GetEof(); ++row, cursor->Next()) {
    const bool sampled = row % every == 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      TColumnShape& column = shape.Columns[c];
      const int field = columns[c].Field;
      ++column.Rows;
      // A NULL counts toward the column's rows but adds no value, length, hash or category.
      if (cursor->FieldIsNull(field)) {
        ++column.Nulls;
        continue;
      }
      std::string text;
      double value = 0;
      switch (column.Kind) {
        // The text form is parsed first so that exact decimals survive. FieldAsFloat is used only
        // when the text does not parse.
        case skNumber: {
          text = cursor->FieldAsString(field);
          if (!TryStrToFloat(text, value)) value = cursor->FieldAsFloat(field);
          break;
        }
        case skDate:
          value = cursor->FieldAsDateTime(field);
          text = FloatToStr(value);
          break;
        // Times become seconds since midnight. For example, a value of 0.75 of a day gives 64800.
        case skTime: {
          const double day = cursor->FieldAsDateTime(field);
          value = (day - std::floor(day)) * 86400;
          text = FloatToStr(value);
          break;
        }
        case skText:
          text = cursor->FieldAsString(field);
          // Fixed-width columns come back padded. Without trimming, every value would have the
          // declared length and the lengths learned would say nothing.
          if (columns[c].FixedChar) text = TrimRight(text);
          if (sampled) column.Lengths.push_back(static_cast<double>(CharCount(text)));
          break;
      }
      if (sampled && column.Kind != skText) column.Values.push_back(value);
      // All kinds hash their text form, so two dates or numbers count as one distinct value
      // exactly when their printed forms match.
      columns[c].Distinct.Add(Hash(text));
      // Exact counts per value are kept only while there are at most MaxCategories of them. Once
      // that is exceeded, the counts are dropped for good and ManyValues stays set, so a column's
      // categories are always either complete or empty.
      if (!column.ManyValues) {
        ++column.Categories[text];
        if (column.Categories.size() > TColumnShape::MaxCategories) {
          column.ManyValues = true;
          column.Categories.clear();
        }
      }
    }
  }
  // Sorting is a precondition of the vector KolmogorovSmirnov, and it lets the learner read the
  // smallest and largest values as front() and back().
  for (std::size_t c = 0; c < columns.size(); ++c) {
    TColumnShape& column = shape.Columns[c];
    column.Distinct = columns[c].Distinct.Estimate();
    std::ranges::sort(column.Values);
    std::ranges::sort(column.Lengths);
  }
  // The rows read, not the count that spaced the sample: a transaction that reads committed
  // rows may see others by now.
  shape.Rows = shape.Columns.empty() ? shape.Rows : shape.Columns.front().Rows;
  return shape;
}

// Builds the children-per-parent distribution of one foreign key. The inner query counts the child
// rows for each non-NULL key value. The outer query counts how many key values have each such
// count.
TParentShape MeasureParents(TReader& reader, const std::string& table, IZPL_ForeignKey& key, std::int64_t parentRows) {
  TParentShape shape;
  shape.Child = table;
  shape.Columns = key.GetColumnNames();
  shape.Parent = key.GetReferencedTableName();
  shape.ParentColumns = key.GetReferencedColumnNames();
  std::string notNull;
  for (const std::string& column : shape.Columns)
    notNull += (notNull.empty() ? " where " : " and ") + reader.Quoted(column) + " is not null";
  // The NULL filter keeps rows that name no parent out of every group. The grouping uses all of
  // the key's columns, so a composite key counts per combination.
  auto cursor = reader.Open("select n, count(*) from (select count(*) n from " + reader.Quoted(table) + notNull +
                            " group by " + reader.ColumnList(shape.Columns) + ") group by n");
  std::int64_t withChildren = 0;
  for (; !cursor->GetEof(); cursor->Next()) {
    shape.ParentsByChildren[cursor->FieldAsInt64(0)] = cursor->FieldAsInt64(1);
    withChildren += cursor->FieldAsInt64(1);
  }
  // Parents that no child names appear in no group. They are added as count 0 from the parent's
  // row total. For example, 10 parents with {1: 4, 3: 2} give withChildren = 6, so bucket 0 gets
  // 4.
  if (parentRows > withChildren) shape.ParentsByChildren[0] = parentRows - withChildren;
  return shape;
}

}  // namespace

// The sketch can overshoot the number of non-NULL values, so the share is capped at 1. A column
// with only NULLs gives 0.
double TColumnShape::DistinctShare() const {
  const std::int64_t values = Rows - Nulls;
  return values > 0 ? std::min(1.0, static_cast<double>(Distinct) / static_cast<double>(values)) : 0;
}

// A column counts as categorical only when its non-NULL rows average at least two per value. For
// example, 10 values need at least 20 non-NULL rows, which keeps columns that are nearly all
// unique out.
bool TColumnShape::IsCategory() const {
  return !ManyValues && !Categories.empty() && Rows - Nulls >= 2 * static_cast<std::int64_t>(Categories.size());
}

// Serves as the identity of a reference when two measurements are matched, so it must be built the
// same way on both sides.
std::string TParentShape::Name() const {
  return Child + "(" + JoinStrings(Columns, ", ") + ") -> " + Parent;
}

// Bucket 0 counts as parents too. For example, {0: 4, 1: 4, 3: 2} gives (0 + 4 + 6) / 10 = 1.0.
double TParentShape::MeanChildren() const {
  double children = 0, parents = 0;
  for (const auto& [count, rows] : ParentsByChildren) {
    children += static_cast<double>(count * rows);
    parents += static_cast<double>(rows);
  }
  return parents > 0 ? children / parents : 0;
}

// For the same example, bucket 0 holds 4 of 10 parents, giving 0.4. Without a bucket 0 the share
// is 0.
double TParentShape::ShareWithout() const {
  double parents = 0;
  for (const auto& [count, rows] : ParentsByChildren) parents += static_cast<double>(rows);
  auto none = ParentsByChildren.find(0);
  return parents > 0 && none != ParentsByChildren.end() ? static_cast<double>(none->second) / parents : 0;
}

const TTableShape* TDatabaseShape::FindTable(const std::string& name) const {
  for (const TTableShape& table : Tables)
    if (table.Name == name) return &table;
  return nullptr;
}

// The tables follow options.Tables when it is given, matched without regard to case and kept in
// the order given. Any unknown name stops the measurement before a single row is read.
TDatabaseShape MeasureShapes(TZPL_Connection& connection, IZPL_Schema& schema, const TMeasureOptions& options) {
  std::vector<IZPL_Table*> tables;
  for (IZPL_Table& table : ListOf<IZPL_Table>(schema.GetTables())) tables.push_back(&table);
  if (tables.empty()) throw EShapes("The database has no tables.");
  if (!options.Tables.empty()) {
    std::vector<IZPL_Table*> chosen;
    for (const std::string& name : options.Tables) {
      auto found = std::ranges::find_if(tables, [&](IZPL_Table* table) { return SameText(table->GetName(), name); });
      if (found == tables.end()) throw EShapes(Format("The database has no table \"%s\".", name));
      chosen.push_back(*found);
    }
    tables = std::move(chosen);
  }

  // The transaction is read-only and is rolled back both on success and on any exception, so the
  // measurement never writes to the database.
  std::unique_ptr<TZPL_Transaction> transaction = CreateTransaction(connection);
  transaction->SetReadOnly(true);
  transaction->StartTransaction();
  TDatabaseShape shape;
  try {
    TReader reader(connection, *transaction, schema);
    for (IZPL_Table* table : tables) shape.Tables.push_back(MeasureTable(reader, *table, options.SampleRows));
    // References are measured after all tables, so a parent that was measured reuses its row
    // total. A parent outside the chosen tables is counted with its own query.
    for (IZPL_Table* table : tables)
      for (IZPL_ForeignKey& key : ListOf<IZPL_ForeignKey>(table->GetForeignKeys())) {
        const TTableShape* parent = shape.FindTable(key.GetReferencedTableName());
        const std::int64_t parentRows = parent ? parent->Rows : reader.Count(key.GetReferencedTableName());
        shape.Parents.push_back(MeasureParents(reader, table->GetName(), key, parentRows));
      }
  } catch (...) {
    transaction->Rollback();
    throw;
  }
  transaction->Rollback();
  return shape;
}

// Expects both samples sorted ascending. Compares the two samples' cumulative shares and returns
// the largest gap. One empty sample against a non-empty one gives the full distance 1.
double KolmogorovSmirnov(const std::vector<double>& first, const std::vector<double>& second) {
  if (first.empty() || second.empty()) return first.empty() && second.empty() ? 0 : 1;
  const auto n = static_cast<double>(first.size()), m = static_cast<double>(second.size());
  std::size_t i = 0, j = 0;
  double distance = 0;
  // Equal values on either side are stepped over together, so ties move both cumulative shares at
  // once. For example, {1, 2} against {2, 3} gives 0.5 at value 1 and 0.5 at value 2. Once one
  // side is used up, its share is 1 and the gap can only shrink, so the loop may stop there.
  while (i < first.size() && j < second.size()) {
    const double value = std::min(first[i], second[j]);
    while (i < first.size() && first[i] == value) ++i;
    while (j < second.size() && second[j] == value) ++j;
    distance = std::max(distance, std::fabs(static_cast<double>(i) / n - static_cast<double>(j) / m));
  }
  return distance;
}

// The same distance for count tables, such as children per parent. Each map gives value to number
// of rows, and the totals weigh the steps.
double KolmogorovSmirnov(const std::map<std::int64_t, std::int64_t>& first,
                         const std::map<std::int64_t, std::int64_t>& second) {
  auto total = [](const std::map<std::int64_t, std::int64_t>& counts) {
    double sum = 0;
    for (const auto& [value, count] : counts) sum += static_cast<double>(count);
    return sum;
  };
  const double n = total(first), m = total(second);
  if (n == 0 || m == 0) return n == 0 && m == 0 ? 0 : 1;
  std::set<std::int64_t> values;
  for (const auto& [value, count] : first) values.insert(value);
  for (const auto& [value, count] : second) values.insert(value);
  double a = 0, b = 0, distance = 0;
  // Walks the union of both maps' values in ascending order and adds each side's count when it has
  // the value. A value one side lacks leaves that side's cumulative share flat.
  for (std::int64_t value : values) {
    if (auto found = first.find(value); found != first.end()) a += static_cast<double>(found->second);
    if (auto found = second.find(value); found != second.end()) b += static_cast<double>(found->second);
    distance = std::max(distance, std::fabs(a / n - b / m));
  }
  return distance;
}

namespace {

std::string Percent(double share) {
  return Format("%.1f%%", share * 100);
}

std::string Share(double share) {
  return Format("%.3f", share);
}

// The distance is the largest of the gap in NULL share, the gap in distinct share, and, where one
// applies, a measure of the values' spread. Detail shows both sides of each.
TShapeDistance ColumnDistance(const TTableShape& table, const TColumnShape& a, const TColumnShape& b) {
  TShapeDistance result{table.Name, a.Name, "NULLs, distinct", "", 0};
  const double nulls = std::fabs(a.NullShare() - b.NullShare());
  const double distinct = std::fabs(a.DistinctShare() - b.DistinctShare());
  result.Detail = Format("NULLs %s / %s, distinct %s / %s", Percent(a.NullShare()), Percent(b.NullShare()),
                         Share(a.DistinctShare()), Share(b.DistinctShare()));
  result.Distance = std::max(nulls, distinct);
  double shape = 0;
  if (a.Key || b.Key) {
    // Which rows the values name is measured per reference, as children per parent.
  } else if (a.Kind != skText && b.Kind != skText) {
    shape = KolmogorovSmirnov(a.Values, b.Values);
    result.Measure += ", KS";
    result.Detail += ", KS " + Share(shape);
  } else if (a.IsCategory() || b.IsCategory()) {
    shape = TotalVariation(a.Categories, b.Categories);
    result.Measure += ", values";
    result.Detail += Format(", %d / %d values, TV %s", static_cast<std::int64_t>(a.Categories.size()),
                            static_cast<std::int64_t>(b.Categories.size()), Share(shape));
  }
  result.Distance = std::max(result.Distance, shape);
  return result;
}

}  // namespace

// Reports each table, column and reference of the first measurement against the second. Whatever
// exists only in the second is not reported.
std::vector<TShapeDistance> CompareShapes(const TDatabaseShape& first, const TDatabaseShape& second) {
  std::vector<TShapeDistance> distances;
  for (const TTableShape& table : first.Tables) {
    const TTableShape* other = second.FindTable(table.Name);
    if (!other) {
      distances.push_back({table.Name, "", "rows", "missing in the second database", 1});
      continue;
    }
    // An empty first table against a non-empty second gives a ratio of 1e9. Both empty give 1. The
    // row line itself carries a distance of 0.
    const double ratio = table.Rows > 0    ? static_cast<double>(other->Rows) / static_cast<double>(table.Rows)
                         : other->Rows > 0 ? 1e9
                                           : 1;
    distances.push_back(
        {table.Name, "", "rows", Format("%d / %d, ratio %.2f", table.Rows, other->Rows, ratio), 0, false});
    for (const TColumnShape& column : table.Columns) {
      auto found =
          std::ranges::find_if(other->Columns, [&](const TColumnShape& each) { return each.Name == column.Name; });
      if (found == other->Columns.end())
        distances.push_back({table.Name, column.Name, "column", "missing in the second database", 1});
      else
        distances.push_back(ColumnDistance(table, column, *found));
    }
  }
  // References are matched by Name().
  for (const TParentShape& parents : first.Parents) {
    auto found =
        std::ranges::find_if(second.Parents, [&](const TParentShape& each) { return each.Name() == parents.Name(); });
    // When the child table itself is missing, its table line already reports it, so the reference
    // is not reported again.
    if (found == second.Parents.end()) {
      if (second.FindTable(parents.Child))
        distances.push_back(
            {parents.Child, parents.Name(), "children per parent", "missing in the second database", 1});
      continue;
    }
    const double distance = KolmogorovSmirnov(parents.ParentsByChildren, found->ParentsByChildren);
    distances.push_back({parents.Child, parents.Name(), "children per parent",
                         Format("mean %.2f / %.2f, none %s / %s, KS %s", parents.MeanChildren(), found->MeanChildren(),
                                Percent(parents.ShareWithout()), Percent(found->ShareWithout()), Share(distance)),
                         distance});
  }
  return distances;
}

namespace {

// Writes a measured shape into the project's items in the order of the shape's tables. Each change
// is recorded as a TLearnedSetting for the caller to show.
class TLearner {
public:
  TLearner(TkorFillProject& project, const TDatabaseShape& shape, const TLearnOptions& options)
      : project_(project), shape_(shape), options_(options) {}

  // Tables without a matching project item, or whose item is not backed by a schema table, are
  // skipped without a setting.
  std::vector<TLearnedSetting> Run() {
    if (std::ranges::all_of(shape_.Tables, [](const TTableShape& table) { return table.Rows == 0; }))
      throw EShapes("The database has no rows to learn from.");
    for (const TTableShape& table : shape_.Tables) {
      auto* item = project_.FindItem<TkorFillableRelation>(table.Name);
      if (!item) continue;
      auto* schemaTable = dynamic_cast<IZPL_Table*>(item->SchemaObject());
      if (!schemaTable) continue;
      const std::set<std::string> keys = KeyColumns(*schemaTable);
      // A table that has a suitable master reference gets one fill per master row. Any other table
      // gets a fixed row count.
      const TParentShape* master = Master(*item, table, keys);
      if (master)
        FollowMaster(*item, *master);
      else
        LearnRows(*item, table);
      for (const TColumnShape& column : table.Columns) {
        TCustomFillField* field = FieldOf(*item, column.Name);
        // Key columns are left alone so that their values stay unique. The master column is left
        // alone because it takes its value from the master row.
        if (!field || keys.contains(column.Name) || (master && column.Name == master->Columns.front())) continue;
        LearnNulls(*item, *field, column);
        // Referencing columns learn only their NULL share. Their values must name existing parent
        // rows, so no range is learned for them.
        if (References(*schemaTable, column.Name)) continue;
        LearnValues(*item, *field, column);
      }
    }
    return std::move(learned_);
  }

private:
  void Add(const TkorFillable& item, const std::string& field, const std::string& setting, const std::string& reason) {
    learned_.push_back({item.Name, field, setting, reason});
  }

  // Only fields bound to a column are matched, by exact name.
  static TCustomFillField* FieldOf(TkorFillable& item, const std::string& name) {
    for (const auto& field : item.GetFields())
      if (field->Column && field->GetName() == name) return field.get();
    return nullptr;
  }

  // The fill is turned off when the scaled count rounds to zero.
  void LearnRows(TkorFillableRelation& item, const TTableShape& table) {
    item.SetFillMode(fmFixedRows);
    // For example, 250 source rows at scale 0.5 give 125, and 3 rows at 0.5 give llround(1.5) = 2.
    item.Rows = std::llround(static_cast<double>(table.Rows) * options_.Scale);
    item.Fill = item.Rows > 0;
    Add(item, "", Format("%d rows", item.Rows),
        options_.Scale == 1 ? Format("%d rows in the source", table.Rows)
                            : Format("%d rows in the source times %s", table.Rows, FloatToStr(options_.Scale)));
  }

  // The reference whose children per parent the item follows: one column, never NULL, outside
  // the keys, to a table filled before it.
  const TParentShape* Master(TkorFillableRelation& item, const TTableShape& table, const std::set<std::string>& keys) {
    // The first reference that passes every test wins.
    for (const TParentShape& parents : shape_.Parents) {
      if (parents.Child != table.Name || parents.Columns.size() != 1 || parents.Parent == table.Name ||
          keys.contains(parents.Columns.front()))
        continue;
      auto column =
          std::ranges::find_if(table.Columns, [&](const TColumnShape& c) { return c.Name == parents.Columns.front(); });
      auto* parent = project_.FindItem<TkorFillableRelation>(parents.Parent);
      // The parent must be filled and must come no later than this item in the project, so its
      // rows exist when this item's rows are drawn per master row.
      if (column == table.Columns.end() || column->Nulls > 0 || !parent || !parent->Fill ||
          project_.IndexOfItem(parent) > project_.IndexOfItem(&item) || !FieldOf(item, parents.Columns.front()))
        continue;
      return &parents;
    }
    return nullptr;
  }

  // Expands the counts map into one number per parent, ascending because the map is ordered. For
  // example, {0: 4, 1: 4, 3: 2} gives [0,0,0,0,1,1,1,1,3,3], so Rows = 0 and RowsTo = 3.
  void FollowMaster(TkorFillableRelation& item, const TParentShape& parents) {
    std::vector<double> counts;
    for (const auto& [children, rows] : parents.ParentsByChildren)
      counts.insert(counts.end(), static_cast<std::size_t>(rows), static_cast<double>(children));
    item.SetFillMode(fmForEachMaster);
    item.MasterObject = parents.Parent;
    item.MasterObjectType = motRelation;
    item.Rows = static_cast<std::int64_t>(counts.front());
    item.RowsTo = static_cast<std::int64_t>(counts.back());
    // When every parent has the same number of children, the range alone says it all and the
    // distribution stays at its default.
    item.RowsDistribution =
        item.Rows == item.RowsTo ? TDistribution() : TDistribution::HistogramOf(counts, 1, LearnedBins);
    TCustomFillField& field = *FieldOf(item, parents.Columns.front());
    field.SetFillType(fltValueFromMaster);
    // Only the first referenced column is used. Master() accepts only one-column references.
    field.RefColumn = parents.ParentColumns.front();
    field.IncludeNulls = false;
    Add(item, "", Format("for each %s row: %d to %d rows", parents.Parent, item.Rows, item.RowsTo),
        Format("children per parent as in the source: mean %.2f, %s of the parents without", parents.MeanChildren(),
               Format("%.1f%%", parents.ShareWithout() * 100)));
    Add(item, field.GetName(), "value of the master's " + field.RefColumn, "the reference the rows follow");
  }

  // Fields filled with nothing are left alone.
  void LearnNulls(const TkorFillable& item, TCustomFillField& field, const TColumnShape& column) {
    if (field.GetFillType() == fltNothing) return;
    const int percent = static_cast<int>(std::lround(column.NullShare() * 100));
    // Nothing changes and nothing is reported when the field already matches: NULLs off for 0%, or
    // on with the same percentage. For example, a share of 0.037 rounds to 4%.
    if (field.IncludeNulls == (percent > 0) && (percent == 0 || field.NullPercentage == percent)) return;
    field.IncludeNulls = percent > 0;
    field.NullPercentage = percent;
    Add(item, column.Name, percent > 0 ? Format("%d%% NULL", percent) : "no NULLs", "NULLs as in the source");
  }

  // Only random, list and fixed-value fields are changed. Other fill types, such as values from
  // the master, keep their rules.
  void LearnValues(const TkorFillable& item, TCustomFillField& field, const TColumnShape& column) {
    const TFillType type = field.GetFillType();
    if (type != fltRandomValues && type != fltValuesFromList && type != fltFixedValue) return;
    if (column.Kind == skText) {
      auto* text = dynamic_cast<TTextFillField*>(&field);
      if (!text) return;
      // Text with many values keeps its rule and takes only the lengths of the source's texts.
      if (!column.IsCategory()) {
        LearnLengths(item, *text, column);
        return;
      }
      if (!options_.CopyCategories) return;
      // Values are ordered by count, most frequent first. The stable sort keeps ties in the order
      // Categories gives. Each weight is the value's row count.
      std::vector<std::pair<std::string, std::int64_t>> values(column.Categories.begin(), column.Categories.end());
      std::ranges::stable_sort(values, [](const auto& a, const auto& b) { return a.second > b.second; });
      std::vector<double> weights;
      field.Values.clear();
      for (const auto& [value, count] : values) {
        field.Values.push_back(value);
        weights.push_back(static_cast<double>(count));
      }
      field.SetFillType(fltValuesFromList);
      field.ItemGetMode = igmRandom;
      // The weights reach the distribution as its text form, for example "weighted(5, 3, 1)".
      field.Distribution = TDistribution::Parse(WeightedText(weights));
      Add(item, column.Name,
          Format("one of %d values, %s", static_cast<std::int64_t>(values.size()), field.Distribution.Text()),
          "few values: copied with their shares");
      return;
    }
    // No sampled value, as in a column that is all NULLs, leaves the field unchanged.
    if (column.Values.empty()) return;
    const double low = column.Values.front(), high = column.Values.back();
    // The range runs from the smallest sampled value to the largest. Bins of width at least 1 keep
    // the histogram on whole numbers.
    if (auto* integer = AsField<TIntegerFillField>(&field)) {
      integer->SetFillType(fltRandomValues);
      integer->RandomFrom = static_cast<__int128>(low);
      integer->RandomTo = static_cast<__int128>(high);
      integer->RoundTo = 0;
      field.Distribution = TDistribution::HistogramOf(column.Values, 1, LearnedBins);
    } else if (auto* number = AsField<TFloatFillField>(&field)) {
      // The column's declared scale sets the rounding step. For example, scale 2 gives 0.01, and
      // scale 0 turns rounding off.
      const int scale = std::abs(StrToIntDef(field.GetTypedObject()->GetScale(), 0));
      number->SetFillType(fltRandomValues);
      number->RandomFrom = low;
      number->RandomTo = high;
      number->RoundTo = scale > 0 ? std::pow(10.0L, -scale) : 0;
      field.Distribution =
          TDistribution::HistogramOf(column.Values, scale > 0 ? std::pow(10.0, -scale) : 0, LearnedBins);
    } else if (auto* date = AsField<TDateFillField>(&field); date && column.Kind == skDate) {
      // Whole-day columns shift each day by 0.5 so that its values sit inside the day's bin, not
      // on its edge.
      const bool wholeDays = field.GetTypedObject()->GetDataType() == zdtDate;
      // Days after the first; a date's day spans [d, d + 1), a drawn fraction falls away.
      std::vector<double> days;
      for (double value : column.Values) days.push_back(value - low + (wholeDays ? 0.5 : 0));
      date->SetFillType(fltRandomValues);
      date->TimeSeparate = false;
      date->UseFixedTime = false;
      date->DateFrom = std::floor(low);
      date->TimeFrom = low - std::floor(low);
      // For whole days the end is pushed to just before the next day, so the last day can still be
      // drawn. For example, a high of 45010 ends at day 45010 at time 0.999.
      const double last = wholeDays ? high + 0.999 : high;
      date->DateTo = std::floor(last);
      date->TimeTo = last - std::floor(last);
      field.Distribution = TDistribution::HistogramOf(days, wholeDays ? 1 : 0, LearnedBins);
    } else {
      return;
    }
    // The bin count is reported as half the distribution's parameter count.
    Add(item, column.Name,
        "random, histogram of " + IntToStr(static_cast<std::int64_t>(field.Distribution.Parameters().size() / 2)) +
            " bins",
        "the range and spread of the source's values");
  }

  // Random letters and words take the lengths of the source's texts.
  void LearnLengths(const TkorFillable& item, TTextFillField& text, const TColumnShape& column) {
    // Only random letters or words drawn at random take the learned lengths. Other text rules are
    // left as they are.
    if (column.Lengths.empty() || text.GetFillType() != fltRandomValues ||
        (text.StringFillType != sftRandom && text.StringFillType != sftWords))
      return;
    // Lengths are sorted, so front() and back() are the shortest and longest sampled texts.
    text.LengthFrom = static_cast<std::int64_t>(column.Lengths.front());
    text.LengthTo = static_cast<std::int64_t>(column.Lengths.back());
    text.Distribution = TDistribution::HistogramOf(column.Lengths, 1, LearnedBins);
    Add(item, column.Name,
        Format("%d to %d characters, histogram of %d bins", text.LengthFrom, text.LengthTo,
               static_cast<std::int64_t>(text.Distribution.Parameters().size() / 2)),
        "the lengths of the source's texts");
  }

  // Builds the text form that TDistribution::Parse reads, for example weights 5, 3, 1 give
  // "weighted(5, 3, 1)".
  static std::string WeightedText(const std::vector<double>& weights) {
    std::string text = "weighted(";
    for (std::size_t i = 0; i < weights.size(); ++i) text += (i > 0 ? ", " : "") + FloatToStr(weights[i]);
    return text + ")";
  }

  // The shape and options are held by reference and must outlive the learner. LearnShapes
  // guarantees this by using a temporary learner.
  TkorFillProject& project_;
  const TDatabaseShape& shape_;
  const TLearnOptions& options_;
  std::vector<TLearnedSetting> learned_;
};

}  // namespace

// Changes the project's items in place and returns the list of changes with their reasons.
std::vector<TLearnedSetting> LearnShapes(TkorFillProject& project, const TDatabaseShape& shape,
                                         const TLearnOptions& options) {
  return TLearner(project, shape, options).Run();
}

}  // namespace kor
