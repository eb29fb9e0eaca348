// Texts made for a pattern, judged by the engine's own SIMILAR TO and LIKE.

#include <gtest/gtest.h>

#include "filler/generation/korTextPattern.h"
#include "foundation/korException.h"
#include "foundation/korFormat.h"
#include "korIBTestDatabase.h"

namespace kor {
namespace {

using test::TIBTestDatabase;

// Wraps the text in single quotes and doubles every quote inside it, so any drawn value can sit in
// a statement as an SQL string literal; for example O'Neil becomes 'O''Neil'.
std::string Quoted(std::string_view text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

// Each pattern draws 1000 texts from one seeded generator, checks each with the class's own
// Matches, then has the database count the matches in groups of 200; a group passes only if all
// 200 match and none is longer than the room.
TEST(TextPatternTest, EveryDrawMatchesAsTheEngineJudges) {
  // Like picks LIKE over SIMILAR TO, an empty Escape adds no escape clause, and Room bounds both
  // the drawn length and the char_length check below.
  const struct {
    const char* Pattern;
    bool Like = false;
    const char* Escape = "";
    std::size_t Room = 40;  // characters a match may have
  } cases[] = {
      {"[A-Z]{3}[-][0-9]{2,4}"},
      {"(Trailers(,Commentaries)?(,Deleted Scenes)?(,Behind the Scenes)?|Commentaries(,Deleted Scenes)?|Behind the "
       "Scenes)",
       false, "", 60},
      {"[A-Z]{2}", false, "", 2},
      {"%@%.com"},
      {"[[:ALPHA:]^[:LOWER:]]{2,5}"},
      {"[^0-9]+", false, "", 6},
      {"[[:DIGIT:]]{5}([-][[:DIGIT:]]{4})?", false, "", 10},
      {"(a|bc)*d", false, "", 12},
      {"x{0}y{1,}z{2}"},
      {"[-a][a-z-][[:SPACE:]]?[[:ALNUM:]]+"},
      {"Café [0-9]_"},
      {"[A-Z]{3}%", false, "", 5},  // the open end within the room
      {"!(%!)!%", false, "!"},       // an escape of its own
      {"a\\b%"},                     // a backslash that escapes nothing
      {"AB!_%", true, "!"},          // LIKE, an escaped wildcard
      {"(x)|[y]-%", true},           // LIKE: the characters SIMILAR TO reads are plain
      {"100%", true},
  };
  TIBTestDatabase database;
  auto connection = database.Connect();
  TRandomGenerator random;
  // A fixed seed makes a failing draw repeat on every run.
  random.SetSeed(2026);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Pattern);
    // The pattern is built from the same text, LIKE flag and escape character that the engine is
    // given below, so both judge the same pattern.
    const TTextPattern pattern(StandardPattern(test.Pattern, test.Like, test.Escape));
    std::vector<std::string> values;
    for (int i = 0; i < 1000; ++i) {
      // emplace_back adds an empty string that Append then fills, with Room as the most characters
      // it may add.
      pattern.Append(values.emplace_back(), random, test.Room);
      ASSERT_TRUE(pattern.Matches(values.back())) << values.back();
    }
    // The engine judges them in groups (a statement holds at most 255 contexts).
    for (std::size_t start = 0; start < values.size(); start += 200) {
      // The 1000 draws make five groups, and the inner loop reads start to start + 199, so the
      // draw count must stay a multiple of 200.
      std::string rows;
      for (std::size_t i = start; i < start + 200; ++i)
        rows += (rows.empty() ? "" : " union all ") + Format("select cast(%s as varchar(100)) as V from RDB$DATABASE",
                                                             Quoted(values[i]));
      // Only the first character is tested: an empty Escape leaves the statement without an escape
      // clause.
      const std::string escape = *test.Escape ? Format(" escape %s", Quoted(test.Escape)) : std::string();
      const std::string select = Format("select count(*) from (%s) where V %s %s%s and char_length(V) <= %d", rows,
                                        test.Like ? "like" : "similar to", Quoted(test.Pattern), escape, test.Room);
      const auto counted = database.Query(select);
      // The count comes back as text, so it is compared with "200".
      ASSERT_EQ(counted.at(0).at(0), "200") << values[start] << " ...";
    }
  }
}

// Whether a text matches, as the engine says: the entries of a list kept for a pattern.
TEST(TextPatternTest, MatchesAsTheEngineDoes) {
  // Each text is judged by the engine and by the class, and the two answers must agree, whether
  // the engine says yes or no.
  const struct {
    const char* Pattern;
    const char* Text;
  } cases[] = {
      {"[A-Z]{2}", "US"},       {"[A-Z]{2}", "USA"},         {"[A-Z]{2}", "us"},
      {"[A-Z]{2}", ""},         {"(a|ab)(c|bcd)(d*)", "abcd"}, {"(a|ab)(c|bcd)(d*)", "abcdd"},
      {"a*a*a*b", "aaaaaaaaa"}, {"(xy){2}z", "xyxyz"},         {"%Scenes", "Behind the Scenes"},
      {"%Scenes", "Scenes!"},   {"[^[:DIGIT:]]+", "a1"},     {"[[:ALPHA:]^[:LOWER:]]+", "ABc"},
      {"Café", "Café"},         {"x{2,}", "xxxxx"},          {"x{2,3}", "xxxx"},
      {"_{3}", "abc"},          {"\\%", "%"},                {"\\%", "a"},
  };
  TIBTestDatabase database;
  for (const auto& test : cases) {
    // The engine is always told that a backslash escapes, so the "\\%" cases ask for a literal
    // percent sign.
    const auto engine = database.Query(Format("select case when %s similar to %s escape '\\' then 'yes' else 'no' end "
                                              "from RDB$DATABASE",
                                              Quoted(test.Text), Quoted(test.Pattern)));
    EXPECT_EQ(TTextPattern(test.Pattern).Matches(test.Text) ? "yes" : "no", engine.at(0).at(0))
        << test.Pattern << " on " << test.Text;
  }
}

// Each malformed pattern must make the constructor throw, and the message must hold both the
// expected wording and the pattern itself.
TEST(TextPatternTest, PatternsTheEngineRefusesAreNamed) {
  const struct {
    const char* Pattern;
    const char* Message;
  } cases[] = {
      {"[A-Z]{3}-[0-9]", "at character 9: \"-\" must be escaped, or written in brackets"},
      {"(ab", "a \"(\" is not closed by \")\""},
      {"ab)", "a \")\" closes no \"(\""},
      {"[a-", "at character 1: a \"[\" is not closed by \"]\""},
      {"x{2,1}", "the upper bound of a repetition is below its lower one"},
      {"x{,3}", "a \"{\" without the number of repetitions"},
      {"[[:FOO:]]", "\"[:FOO:]\" is no class of characters"},
      {"[z-a]", "a range of characters that ends before it starts"},
      {"[A-Z^A-Z]", "a class of characters that holds none"},
      {"ab\\", "the escape character ends it"},
  };
  for (const auto& test : cases) {
    try {
      TTextPattern pattern(test.Pattern);
      // Reached only when construction did not throw.
      ADD_FAILURE() << test.Pattern << " was taken";
    } catch (const Exception& error) {
      // A substring check, so the message may carry more text around the expected wording.
      EXPECT_NE(std::string(error.what()).find(test.Message), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(test.Pattern), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace kor
