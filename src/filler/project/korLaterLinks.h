#pragma once
// Links set after the rows: a run inserts the rows of such a column with NULL, and once every
// item is in, gives each of the run's rows a row of the referenced table. A link to its own
// table makes trees; a link to a table filled later closes a cycle.

#include <cstdint>
#include <string>
#include <vector>

#include "filler/generation/korFillFields.h"

namespace kor {

class TkorFillableRelation;

// For rows in the order they are given, the parent of each among the rows before it (-1: a
// root), so that no row is its own ancestor.
std::vector<std::int64_t> PlanTree(std::int64_t rows, const TLaterLink& link);
// For rows, the index of the referenced row each takes among `candidates` (-1: none).
std::vector<std::int64_t> PlanLinks(std::int64_t rows, std::int64_t candidates, const TLaterLink& link);

// The statements of one column's pass. Rows: the key of each row this run inserted (the
// transactions after `since`) that has no link yet, then for a tree the referenced column.
// Candidates: the referenced rows it may take (none for a tree). Update: the link, then the key.
struct TLaterLinkStatements {
  std::string Rows;
  std::string Candidates;
  std::string Update;
  bool Tree = false;
  std::size_t KeyColumns = 0;
};

// Raises, naming the column, for settings out of range and for a table without a key to find
// its rows by.
TLaterLinkStatements LaterLinkStatements(TkorFillableRelation& item, const TCustomFillField& field,
                                         std::int64_t since);

}  // namespace kor
