/*
 * Plans and phrases the links that are set once the rows exist. TOpenRows is the pool both
 * planners draw from: a row is taken at random and leaves once it reaches the child limit.
 * PlanTree gives each row a parent among the rows before it, within a level limit, and PlanLinks
 * gives each row an index among the referenced candidates. LaterLinkStatements checks one column's
 * settings, picks the key its rows are found by, and builds the SQL that reads the run's unlinked
 * rows, reads the candidates for a link to another table, and writes one link.
 */
#include "filler/project/korLaterLinks.h"

#include <algorithm>

#include "filler/project/korFillStructureEngine.h"
#include "filler/project/korFillable.h"
#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {
namespace {

// The referenced rows read for a link to another table: enough for any test run, bounded
// for a table of millions.
constexpr std::int64_t kMaxCandidates = 1000000;

// Rows that may take another child, drawn from at random.
class TOpenRows {
public:
  explicit TOpenRows(int most) : most_(most) {}
  bool Empty() const { return rows_.empty(); }
  void Add(std::int64_t row) { rows_.push_back({row, 0}); }
  // A row at random, counted; it leaves once it has the most children.
  std::int64_t Take() {
    const auto k = static_cast<std::size_t>(Rng().Random(static_cast<std::uint32_t>(rows_.size())));
    const std::int64_t row = rows_[k].Row;
    // With most_ 2, a row's first take leaves it in the pool with one child and its second take
    // removes it, while most_ 0 or less never removes a row. The last entry fills the freed slot,
    // so pool order is lost, which a random draw does not need.
    if (most_ > 0 && ++rows_[k].Children >= most_) {
      rows_[k] = rows_.back();
      rows_.pop_back();
    }
    return row;
  }

private:
  struct TOpen {
    std::int64_t Row;
    int Children;
  };
  int most_;
  std::vector<TOpen> rows_;
};

// Once allows one child per referenced row; otherwise Children applies, and 0 sets no limit.
int MostChildren(const TLaterLink& link) { return link.Once ? 1 : link.Children; }

// A draw below NullPercentage leaves the row unlinked: at 30, roughly 30 of every 100 rows stay
// NULL.
bool LeftWithout(const TLaterLink& link) {
  return static_cast<int>(Rng().Random(100)) < link.NullPercentage;
}

// The columns the rows are found by: the primary key, else a unique key of NOT NULL columns.
std::vector<std::string> RowKey(IZPL_Table& table) {
  if (IZPL_PrimaryKey* key = table.GetPrimaryKey(); key && !key->GetColumnNames().empty())
    return key->GetColumnNames();
  // A unique key qualifies only if every one of its columns is found in the table and is NOT NULL;
  // the first such key wins.
  for (IZPL_UniqueConstraint& unique : ListOf<IZPL_UniqueConstraint>(table.GetUniqueConstraints())) {
    if (unique.GetColumnNames().empty()) continue;
    const bool notNull = std::ranges::all_of(unique.GetColumnNames(), [&](const std::string& name) {
      IZPL_Column* column = ListOf<IZPL_Column>(table.GetColumns()).FindByName(name);
      return column && column->GetNotNull();
    });
    if (notNull) return unique.GetColumnNames();
  }
  return {};
}

}  // namespace

std::vector<std::int64_t> PlanTree(std::int64_t rows, const TLaterLink& link) {
  std::vector<std::int64_t> parents(static_cast<std::size_t>(std::max<std::int64_t>(rows, 0)), -1);
  std::vector<int> depth(parents.size(), 1);
  TOpenRows open(MostChildren(link));
  for (std::size_t row = 0; row < parents.size(); ++row) {
    // Row 0 always finds the pool empty and becomes a root. The random draw is made only when
    // there is a parent to take.
    if (!open.Empty() && !LeftWithout(link)) {
      const auto parent = static_cast<std::size_t>(open.Take());
      parents[row] = static_cast<std::int64_t>(parent);
      depth[row] = depth[parent] + 1;
    }
    // A row joins the pool only after its own parent is chosen, so every parent index is lower
    // than its child's and no cycle can form. With Depth 2, roots (depth 1) join the pool and
    // their children (depth 2) do not; Depth 0 sets no limit.
    if (link.Depth <= 0 || depth[row] < link.Depth) open.Add(static_cast<std::int64_t>(row));
  }
  return parents;
}

std::vector<std::int64_t> PlanLinks(std::int64_t rows, std::int64_t candidates, const TLaterLink& link) {
  std::vector<std::int64_t> links(static_cast<std::size_t>(std::max<std::int64_t>(rows, 0)), -1);
  TOpenRows open(MostChildren(link));
  // Every candidate starts in the pool. With 3 candidates, Once, 5 rows and NullPercentage 0,
  // three rows take 0, 1 and 2 in random order and two keep -1.
  for (std::int64_t candidate = 0; candidate < candidates; ++candidate) open.Add(candidate);
  for (std::int64_t& taken : links)
    if (!open.Empty() && !LeftWithout(link)) taken = open.Take();
  return links;
}

TLaterLinkStatements LaterLinkStatements(TkorFillableRelation& item, const TCustomFillField& field,
                                         std::int64_t since) {
  const std::string column = item.Name + "." + field.GetName();
  const TLaterLink& link = field.Later;
  if (link.NullPercentage < 0 || link.NullPercentage > 100)
    throw EKORProject(Format("Column \"%s\": the rows left without a link must be 0 to 100 %%, not %d.", column,
                             link.NullPercentage));
  if (link.Children < 0 || link.Depth < 0)
    throw EKORProject(Format("Column \"%s\": children per row and levels of a tree must not be negative.", column));
  if (IsEmptyText(field.RefTable) || IsEmptyText(field.RefColumn))
    throw EKORProject(Format("Column \"%s\": the link names no referenced table and column.", column));
  // Without a table the key is empty and the call raises here, so item.Table is non-null from here
  // on.
  const std::vector<std::string> key = item.Table ? RowKey(*item.Table) : std::vector<std::string>();
  if (key.empty())
    throw EKORProject(Format("Column \"%s\": table \"%s\" has no primary or unique key of NOT NULL columns to find "
                             "its rows by, so its links cannot be set after the rows.",
                             column, item.Name));

  TFillStructureEngine& engine = item.GetStructureEngine();
  auto quote = [&](const std::string& name) { return engine.QuoteName(name); };
  const std::string target = item.GetQualifiedName();
  const std::string linked = quote(field.GetName());
  TLaterLinkStatements statements;
  statements.KeyColumns = key.size();
  // The link makes a tree when it names this item's own table, either by the item's name or by the
  // schema table's name.
  statements.Tree = SameText(field.RefTable, item.Name) || SameText(field.RefTable, item.Table->GetName());
  std::string keys;
  std::string match;
  for (const std::string& name : key) {
    keys += (keys.empty() ? "" : ", ") + quote(name);
    match += (match.empty() ? "" : " AND ") + quote(name) + " = ?";
  }
  // The run's rows: written by the transactions that started after it did.
  statements.Rows = Format("SELECT %s%s FROM %s WHERE RDB$RECORD_VERSION > %d AND %s IS NULL", keys,
                           statements.Tree ? ", " + quote(field.RefColumn) : std::string(), target, since, linked);
  // A tree reads its referenced column with the rows, after the KeyColumns key values, and needs
  // no candidate query.
  if (!statements.Tree) {
    const std::string referenced = quote(field.RefColumn);
    std::string where = Format("R.%s IS NOT NULL", referenced);
    if (!Trim(field.RefWhere).empty()) where += " AND (" + field.RefWhere + ")";
    // With Once, referenced values that some row of the target already holds are left out, so a
    // value already linked is not offered again.
    if (link.Once) where += Format(" AND NOT EXISTS (SELECT 1 FROM %s X WHERE X.%s = R.%s)", target, linked, referenced);
    statements.Candidates = Format("SELECT FIRST %d DISTINCT R.%s FROM %s R WHERE %s", kMaxCandidates, referenced,
                                   quote(field.RefTable), where);
  }
  // The first parameter is the link value, followed by the key columns in the key's order.
  statements.Update = Format("UPDATE %s SET %s = ? WHERE %s", target, linked, match);
  return statements;
}

}  // namespace kor
