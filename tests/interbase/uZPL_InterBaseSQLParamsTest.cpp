/*
 * Checks that ParseIBSQLParams turns each :name mark into a ? in the text sent to the server.
 * Marks inside string literals, double-quoted identifiers and comments are skipped. Each distinct
 * name is recorded once, with one position per mark.
 */
#include "interbase/uZPL_InterBaseSQLParams.h"

#include <gtest/gtest.h>

namespace kor {
namespace {

struct TParseCase {
  const char* SQL;
  const char* ServerText;
  std::vector<std::string> Names;
  std::vector<int> Positions;
};

TEST(ParseIBSQLParams, FindsMarksOutsideQuotesAndComments) {
  // Names that differ only in case share a position and keep the first spelling, and a quoted name
  // keeps its case. A create procedure stays as written, an execute block converts only its
  // parameter list, and an unterminated literal hides the rest.
  const TParseCase cases[] = {
      {"insert into T (A, B) values (:A, :b_2)", "insert into T (A, B) values (?, ?)", {"A", "b_2"}, {0, 1}},
      {"select * from T where A = :X or B = :x", "select * from T where A = ? or B = ?", {"X"}, {0, 0}},
      {"select ':NOPE', 'it''s :no' from T where A = :YES", "select ':NOPE', 'it''s :no' from T where A = ?", {"YES"}, {0}},
      {"select \"odd:name\" from T where A = :P", "select \"odd:name\" from T where A = ?", {"P"}, {0}},
      {"select 1 -- :NOT here\nfrom T where A = :P /* nor :THIS */", "select 1 -- :NOT here\nfrom T where A = ? /* nor :THIS */", {"P"}, {0}},
      {"update T set A = ?, B = ?", "update T set A = ?, B = ?", {"", ""}, {0, 1}},
      {"select * from T where A = :\"Mixed Case\"", "select * from T where A = ?", {"Mixed Case"}, {0}},
      {"select * from T where A = :P1 and B = :P10", "select * from T where A = ? and B = ?", {"P1", "P10"}, {0, 1}},
      {"  -- a comment first\n create procedure P (X int) as begin X = :X; end",
       "  -- a comment first\n create procedure P (X int) as begin X = :X; end", {}, {}},
      {"execute block (X int = :X) returns (Y int) as begin Y = :X; suspend; end",
       "execute block (X int = ?) returns (Y int) as begin Y = :X; suspend; end", {"X"}, {0}},
      {"select 'unterminated :A", "select 'unterminated :A", {}, {}},
  };
  for (const TParseCase& c : cases) {
    SCOPED_TRACE(c.SQL);
    TIBParsedSQL parsed = ParseIBSQLParams(c.SQL);
    EXPECT_EQ(parsed.Text, c.ServerText);
    EXPECT_EQ(parsed.Names, c.Names);
    EXPECT_EQ(parsed.Positions, c.Positions);
  }
}

}  // namespace
}  // namespace kor
