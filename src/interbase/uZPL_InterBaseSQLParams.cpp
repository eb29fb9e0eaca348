/*
 * Turns an SQL text with ":NAME", ":"Quoted Name"" and "?" marks into the text the server takes,
 * where every mark is a "?", along with the parameter names and the parameter behind each mark.
 * One left-to-right scan copies quoted texts and comments whole through SkipLength, so marks
 * inside them stay as written. Before the scan, LeadingWords reads the first two words to decide
 * whether the text takes parameters at all, and whether it is an EXECUTE BLOCK whose body must
 * pass through untouched. ParamIndexOf lets repeats of a name share one entry in Names.
 */
#include "interbase/uZPL_InterBaseSQLParams.h"

#include <cctype>

#include "foundation/korText.h"

namespace kor {
namespace {

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// Length of the quoted text, comment or blank run starting at i; 0 when there is none.
std::size_t SkipLength(std::string_view sql, std::size_t i) {
  char c = sql[i];
  // A doubled quote inside is an escaped one, so 'it''s' is taken whole as 7 characters; an
  // unclosed quote runs to the end of the text.
  if (c == '\'' || c == '"') {
    std::size_t j = i + 1;
    while (j < sql.size()) {
      if (sql[j] == c) {
        if (j + 1 < sql.size() && sql[j + 1] == c) {
          j += 2;
          continue;
        }
        return j + 1 - i;
      }
      ++j;
    }
    return sql.size() - i;
  }
  // A line comment stops before its newline, so the newline is then copied as an ordinary
  // character.
  if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
    std::size_t end = sql.find('\n', i);
    return (end == std::string_view::npos ? sql.size() : end) - i;
  }
  if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
    std::size_t end = sql.find("*/", i + 2);
    return (end == std::string_view::npos ? sql.size() : end + 2) - i;
  }
  return 0;
}

// The first words of the text outside comments, upper-cased.
std::vector<std::string> LeadingWords(std::string_view sql, std::size_t count) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < sql.size() && words.size() < count) {
    // Only comments are skipped here. A quoted text matches no branch below and ends the scan, so
    // a text starting with a quoted name yields no words.
    if (std::size_t skip = SkipLength(sql, i); skip && sql[i] != '\'' && sql[i] != '"') {
      i += skip;
    } else if (IsNameStart(sql[i])) {
      std::size_t start = i;
      while (i < sql.size() && IsNameChar(sql[i])) ++i;
      // Upper-cased so that the callers' tests against "CREATE", "EXECUTE" and "BLOCK" can compare
      // exactly.
      words.push_back(UpperCase(sql.substr(start, i - start)));
    } else if (std::isspace(static_cast<unsigned char>(sql[i]))) {
      ++i;
    } else {
      break;
    }
  }
  return words;
}

int ParamIndexOf(TIBParsedSQL& parsed, const std::string& name) {
  // An unnamed "?" never matches, so each one gets its own new entry. Names compare by SameText,
  // so :id and :ID are one parameter.
  if (!name.empty()) {
    for (std::size_t i = 0; i < parsed.Names.size(); ++i) {
      if (SameText(parsed.Names[i], name)) return static_cast<int>(i);
    }
  }
  parsed.Names.push_back(name);
  return static_cast<int>(parsed.Names.size()) - 1;
}

}  // namespace

TIBParsedSQL ParseIBSQLParams(std::string_view sql) {
  TIBParsedSQL parsed;
  std::vector<std::string> words = LeadingWords(sql, 2);
  // A definition is returned with its text as is and no Names or Positions.
  if (!words.empty() && (words[0] == "CREATE" || words[0] == "ALTER" || words[0] == "RECREATE")) {
    parsed.Text = sql;
    return parsed;
  }
  // Both words are required, so EXECUTE PROCEDURE is parsed like any other statement.
  bool executeBlock = words.size() == 2 && words[0] == "EXECUTE" && words[1] == "BLOCK";

  std::size_t i = 0;
  while (i < sql.size()) {
    char c = sql[i];
    if (std::size_t skip = SkipLength(sql, i)) {
      parsed.Text.append(sql.substr(i, skip));
      i += skip;
    } else if (c == '?') {
      parsed.Positions.push_back(ParamIndexOf(parsed, std::string()));
      parsed.Text += '?';
      ++i;
    } else if (c == ':' && i + 1 < sql.size() && (IsNameStart(sql[i + 1]) || sql[i + 1] == '"')) {
      std::string name;
      std::size_t j = i + 1;
      if (sql[j] == '"') {
        std::size_t quoted = SkipLength(sql, j);
        // The outer quotes are dropped and inner doubled quotes are halved: :"A""B" names the
        // parameter A"B.
        name = StringReplaceAll(sql.substr(j + 1, quoted >= 2 ? quoted - 2 : 0), "\"\"", "\"");
        j += quoted;
      } else {
        while (j < sql.size() && IsNameChar(sql[j])) ++j;
        name = sql.substr(i + 1, j - i - 1);
      }
      parsed.Positions.push_back(ParamIndexOf(parsed, name));
      parsed.Text += '?';
      i = j;
    } else if (IsNameStart(c)) {
      std::size_t j = i;
      while (j < sql.size() && IsNameChar(sql[j])) ++j;
      std::string_view word = sql.substr(i, j - i);
      // In EXECUTE BLOCK the first AS outside quotes and comments ends parsing. For EXECUTE BLOCK
      // (x INT = :x) AS ..., the head's :x becomes "?" while the body's marks stay.
      if (executeBlock && SameText(word, "AS")) {
        // The block's body belongs to its own language.
        parsed.Text.append(sql.substr(i));
        break;
      }
      parsed.Text.append(word);
      i = j;
    } else {
      parsed.Text += c;
      ++i;
    }
  }
  return parsed;
}

}  // namespace kor
