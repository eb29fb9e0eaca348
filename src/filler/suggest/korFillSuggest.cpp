#include "filler/suggest/korFillSuggest.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "db/korDBAccess.h"
#include "db/korDBConnectivityFactory.h"
#include "filler/generation/korDataLibrary.h"
#include "filler/generation/korDataLookup.h"
#include "filler/generation/korDateTimeDataGen.h"
#include "filler/generation/korFillFields.h"
#include "filler/generation/korTextPattern.h"
#include "filler/project/korFillOptions.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillable.h"
#include "foundation/korEncoding.h"
#include "foundation/korFolders.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {
namespace {

// Library lists (see the data library's catalogue); names, streets, places and companies come
// from the locale's lists.
constexpr int LibCountries = 100;
constexpr int LibCountryCodes2 = 320;
constexpr int LibCountryCodes3 = 321;
// The entries of a dictionary table (genres, categories, languages).
constexpr std::int64_t DictionaryRows = 24;

// ---- what the schema says about one table

struct TReference {
  std::string Table;
  std::string Column;
  bool MultiColumn = false;
};

struct TForeignKeyFacts {
  std::string Table;
  std::vector<std::string> Columns;
  std::vector<std::string> Referenced;
};

// A column that takes its value from one of the item's lookups.
struct TFromLookup {
  std::string Lookup;
  std::string Column;
  std::string Reason;
};

struct TTableFacts {
  std::vector<std::vector<std::string>> Keys;  // the primary key first, then the unique constraints
  std::set<std::string> KeyColumns;            // columns that make their key unique with values of their own
  std::vector<TForeignKeyFacts> ForeignKeys;
  std::map<std::string, TReference> References;
  std::map<std::string, std::string> TriggerSet;  // column -> trigger that assigns it on insert
  std::set<std::string> Identity;                 // columns the database numbers itself
  std::vector<std::string> Checks;
  std::map<std::string, TFromLookup> FromLookup;
  std::set<std::string> InUnreadChecks;  // upper-case words of the checks not understood
  std::vector<std::string> UnreadChecks;
};

std::string Words(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// "NEW.COL =" (and ":NEW.COL" forms) in an insert trigger's body.
bool TriggerAssigns(const std::string& upperSource, const std::string& column) {
  for (const std::string& prefix : {std::string("NEW.") + column, std::string("NEW.\"") + column + "\""}) {
    std::size_t at = 0;
    while ((at = upperSource.find(prefix, at)) != std::string::npos) {
      std::size_t after = at + prefix.size();
      bool wordEnds = after >= upperSource.size() || !(std::isalnum(static_cast<unsigned char>(upperSource[after])) ||
                                                       upperSource[after] == '_' || upperSource[after] == '$');
      std::size_t next = upperSource.find_first_not_of(" \t\r\n", after);
      if (wordEnds && next != std::string::npos && upperSource[next] == '=' &&
          (next + 1 >= upperSource.size() || upperSource[next + 1] != '='))
        return true;
      at = after;
    }
  }
  return false;
}

TTableFacts FactsOf(IZPL_Table& table) {
  TTableFacts facts;
  for (IZPL_ForeignKey& key : ListOf<IZPL_ForeignKey>(table.GetForeignKeys())) {
    const auto& columns = key.GetColumnNames();
    const auto& referenced = key.GetReferencedColumnNames();
    if (columns.size() != referenced.size()) continue;
    facts.ForeignKeys.push_back({key.GetReferencedTableName(), columns, referenced});
    for (std::size_t c = 0; c < columns.size(); ++c)
      if (!facts.References.contains(columns[c]))
        facts.References[columns[c]] = {key.GetReferencedTableName(), referenced[c], columns.size() > 1};
  }
  if (IZPL_PrimaryKey* primary = table.GetPrimaryKey()) facts.Keys.push_back(primary->GetColumnNames());
  for (IZPL_UniqueConstraint& key : ListOf<IZPL_UniqueConstraint>(table.GetUniqueConstraints()))
    facts.Keys.push_back(key.GetColumnNames());
  for (IZPL_CheckConstraint& check : ListOf<IZPL_CheckConstraint>(table.GetCheckConstraints()))
    facts.Checks.push_back(check.GetCheckSource());
  for (IZPL_Trigger& trigger : ListOf<IZPL_Trigger>(table.GetTriggers())) {
    if (!trigger.IsActive() || trigger.GetTriggerTime() != ttBefore || !(trigger.GetTriggerEvent() & teInsert))
      continue;
    const std::string source = UpperCase(Words(trigger.GetSource()));
    for (IZPL_Column& column : ListOf<IZPL_Column>(table.GetColumns()))
      if (TriggerAssigns(source, UpperCase(column.GetName()))) facts.TriggerSet[column.GetName()] = trigger.GetName();
  }
  for (IZPL_Column& column : ListOf<IZPL_Column>(table.GetColumns()))
    if (column.GetIdentity() != zidNone) facts.Identity.insert(column.GetName());
  return facts;
}

bool IsNotNull(IZPL_Column& column) {
  return column.GetNotNull() || (column.GetDomain() && column.GetDomain()->GetNotNull());
}

// Whether every one of the columns is NOT NULL (a reference with a nullable column can be NULL).
bool AllNotNull(IZPL_Table& table, const std::vector<std::string>& names) {
  return std::ranges::none_of(ListOf<IZPL_Column>(table.GetColumns()), [&](IZPL_Column& column) {
    return std::ranges::find(names, column.GetName()) != names.end() && !IsNotNull(column);
  });
}

bool IsColumnOf(IZPL_Table& table, const std::string& name) {
  return ListOf<IZPL_Column>(table.GetColumns()).FindByName(name, true) != nullptr;
}

// ---- simple CHECK conditions

// What the conditions allow for one column: bounds and/or a list of values.
struct TLimits {
  std::optional<double> Low, High;
  bool LowStrict = false, HighStrict = false;
  std::optional<std::vector<std::string>> Values;
  // Values a condition rules out (NOT (COL = 'x' AND ...)).
  std::vector<std::string> Forbidden;
  // Compared with text constants: the database judges the candidates, not these bounds.
  bool TextCompared = false;
  // "COL IS NULL OR ...": NULL is one of the values the check names.
  bool NullAllowed = false;
  // COL SIMILAR TO '...' or LIKE '...', as a pattern of the text kind.
  std::optional<std::string> Pattern;
  std::vector<std::string> Sources;  // the checks that set them, for the reason
  bool Empty() const { return !Low && !High && !Values && Forbidden.empty() && !Pattern; }
};

// A column held within a value of another table's row:
// CHECK (SALARY >= (SELECT MIN_SALARY FROM JOB WHERE ...)).
struct TParentBound {
  std::string Column;
  std::string Table;
  std::string ParentColumn;
  bool Lower = false;  // the column is at least the parent's value
  bool Strict = false;
  std::string Source;
};

// A column held below or above another one (CHECK (LOW < HIGH)).
struct TOrdering {
  std::string Lower, Upper;
  std::string Source;
};

struct TToken {
  enum TKind { tkWord, tkNumber, tkString, tkSymbol } Kind;
  std::string Text;
};

std::vector<TToken> Tokenize(std::string_view text) {
  std::vector<TToken> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isspace(c)) {
      ++i;
    } else if (std::isalpha(c) || c == '_') {
      std::size_t start = i;
      while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_' || text[i] == '$'))
        ++i;
      tokens.push_back({TToken::tkWord, UpperCase(text.substr(start, i - start))});
    } else if (c == '"') {
      std::size_t end = text.find('"', i + 1);
      if (end == std::string_view::npos) end = text.size();
      tokens.push_back({TToken::tkWord, std::string(text.substr(i + 1, end - i - 1))});
      i = end + 1;
    } else if (std::isdigit(c) || c == '.') {
      std::size_t start = i;
      while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) ++i;
      tokens.push_back({TToken::tkNumber, std::string(text.substr(start, i - start))});
    } else if (c == '\'') {
      std::string value;
      ++i;
      while (i < text.size()) {
        if (text[i] == '\'' && i + 1 < text.size() && text[i + 1] == '\'') {
          value += '\'';
          i += 2;
        } else if (text[i] == '\'') {
          ++i;
          break;
        } else {
          value += text[i++];
        }
      }
      tokens.push_back({TToken::tkString, value});
    } else {
      std::string symbol(1, static_cast<char>(c));
      if (i + 1 < text.size() && std::string_view("<>=!^").find(static_cast<char>(c)) != std::string_view::npos &&
          (text[i + 1] == '=' || text[i + 1] == '>'))
        symbol += text[i + 1];
      i += symbol.size();
      tokens.push_back({TToken::tkSymbol, symbol});
    }
  }
  return tokens;
}

// Reads one CHECK condition made of comparisons of a column (or VALUE) with constants, BETWEEN,
// IN, IS NULL alternatives and comparisons of two columns, joined by AND. Anything else makes it
// "not understood" and it is reported instead.
class TCheckReader {
public:
  TCheckReader(std::string_view source, std::string valueName)
      : tokens_(Tokenize(source)), valueName_(std::move(valueName)) {}

  // Column name -> limits; false when the condition is not of the simple kind.
  bool Read(std::map<std::string, TLimits>& limits, std::vector<TOrdering>& orderings) {
    if (!tokens_.empty() && tokens_[0].Kind == TToken::tkWord && tokens_[0].Text == "CHECK") ++pos_;
    try {
      std::map<std::string, TLimits> found;
      std::vector<TOrdering> order;
      if (!Conjunction(found, order) || pos_ != tokens_.size()) return false;
      for (auto& [column, limit] : found) Merge(limits[column], limit);
      orderings.insert(orderings.end(), order.begin(), order.end());
      return true;
    } catch (const std::out_of_range&) {
      return false;
    }
  }

  // Bounds taken from other tables' rows, found by the last Read.
  std::vector<TParentBound> ParentBounds;

  static void Merge(TLimits& into, const TLimits& from) {
    into.TextCompared = into.TextCompared || from.TextCompared;
    into.NullAllowed = into.NullAllowed || from.NullAllowed;
    into.Forbidden.insert(into.Forbidden.end(), from.Forbidden.begin(), from.Forbidden.end());
    // Two patterns: the first is followed, the database judges the second.
    if (!into.Pattern) into.Pattern = from.Pattern;
    if (from.Low && (!into.Low || *from.Low > *into.Low)) into.Low = from.Low, into.LowStrict = from.LowStrict;
    if (from.High && (!into.High || *from.High < *into.High)) into.High = from.High, into.HighStrict = from.HighStrict;
    if (from.Values) {
      if (!into.Values) into.Values = from.Values;
      else std::erase_if(*into.Values, [&](const std::string& v) { return std::ranges::find(*from.Values, v) == from.Values->end(); });
    }
  }

private:
  const TToken& Peek() const { return tokens_.at(pos_); }
  bool AtWord(std::string_view word) const {
    return pos_ < tokens_.size() && tokens_[pos_].Kind == TToken::tkWord && tokens_[pos_].Text == word;
  }
  bool AtSymbol(std::string_view symbol) const {
    return pos_ < tokens_.size() && tokens_[pos_].Kind == TToken::tkSymbol && tokens_[pos_].Text == symbol;
  }
  std::string ColumnName(const TToken& token) const { return token.Text == "VALUE" ? valueName_ : token.Text; }

  std::optional<std::string> Constant() {
    bool negative = false;
    if (AtSymbol("-")) negative = true, ++pos_;
    const TToken& token = Peek();
    if (token.Kind != TToken::tkNumber && token.Kind != TToken::tkString) return std::nullopt;
    textConstant_ = token.Kind == TToken::tkString;
    ++pos_;
    return (negative ? "-" : "") + token.Text;
  }

  // One or more alternatives joined by OR, of which IS NULL ones are dropped (the value may be
  // left NULL, but need not be); equalities on one column become its list.
  bool Alternatives(std::map<std::string, TLimits>& found, std::vector<TOrdering>& order) {
    std::vector<std::map<std::string, TLimits>> alternatives;
    std::vector<TOrdering> ordered;
    std::vector<std::string> nullable;
    int orderings = 0;
    do {
      std::map<std::string, TLimits> one;
      std::vector<TOrdering> some;
      bool isNull = false;
      if (!Predicate(one, some, isNull)) return false;
      if (isNull) nullable.push_back(nullColumn_);
      if (!some.empty()) ++orderings, ordered.insert(ordered.end(), some.begin(), some.end());
      else if (!isNull) alternatives.push_back(std::move(one));
    } while (AtWord("OR") && ++pos_);
    // An ordering holds alone or with IS NULL alternatives (a NULL passes a check anyway).
    if (orderings > 0) {
      if (orderings > 1 || !alternatives.empty()) return false;
      order.insert(order.end(), ordered.begin(), ordered.end());
      return true;
    }
    for (const std::string& column : nullable)
      if (!alternatives.empty()) found[column].NullAllowed = true;
    if (alternatives.size() == 1) {
      for (auto& [column, limit] : alternatives[0]) Merge(found[column], limit);
      return true;
    }
    // Several: only lists of one column join.
    std::string column;
    std::vector<std::string> values;
    for (const auto& alternative : alternatives) {
      if (alternative.size() != 1 || !alternative.begin()->second.Values) return false;
      if (!column.empty() && column != alternative.begin()->first) return false;
      column = alternative.begin()->first;
      const auto& more = *alternative.begin()->second.Values;
      values.insert(values.end(), more.begin(), more.end());
    }
    if (!column.empty()) found[column].Values = values;
    return true;
  }

  bool Conjunction(std::map<std::string, TLimits>& found, std::vector<TOrdering>& order) {
    if (!Alternatives(found, order)) return false;
    while (AtWord("AND")) {
      ++pos_;
      if (!Alternatives(found, order)) return false;
    }
    return true;
  }

  bool Predicate(std::map<std::string, TLimits>& found, std::vector<TOrdering>& order, bool& isNull) {
    if (AtWord("NOT") && pos_ + 1 < tokens_.size() && tokens_[pos_ + 1].Text == "(") return Forbids(found);
    if (AtSymbol("(")) {
      ++pos_;
      std::map<std::string, TLimits> inner;
      std::vector<TOrdering> innerOrder;
      if (!Conjunction(inner, innerOrder) || !AtSymbol(")")) return false;
      ++pos_;
      // "(A IS NULL)" alone reads as no condition.
      for (auto& [column, limit] : inner) Merge(found[column], limit);
      order.insert(order.end(), innerOrder.begin(), innerOrder.end());
      return true;
    }
    const TToken first = Peek();
    if (first.Kind != TToken::tkWord) {
      // constant op column
      auto constant = Constant();
      if (!constant || Peek().Kind != TToken::tkSymbol) return false;
      std::string op = Peek().Text;
      ++pos_;
      if (Peek().Kind != TToken::tkWord) return false;
      std::string column = ColumnName(Peek());
      ++pos_;
      static const std::map<std::string, std::string> mirrored = {{"<", ">"}, {">", "<"}, {"<=", ">="},
                                                                   {">=", "<="}, {"=", "="}};
      if (!mirrored.contains(op)) return false;
      return Compare(found[column], mirrored.at(op), *constant);
    }
    ++pos_;
    const std::string column = ColumnName(first);
    if (AtWord("IS")) {
      ++pos_;
      bool negated = AtWord("NOT");
      if (negated) ++pos_;
      if (!AtWord("NULL")) return false;
      ++pos_;
      isNull = !negated;
      nullColumn_ = column;
      return true;
    }
    bool negated = AtWord("NOT");
    if (negated) return false;
    if (AtWord("SIMILAR") || AtWord("LIKE")) {
      const bool like = AtWord("LIKE");
      pos_ += like ? 1 : 2;
      if (!like && tokens_.at(pos_ - 1).Text != "TO") return false;
      if (Peek().Kind != TToken::tkString) return false;
      const std::string pattern = Peek().Text;
      ++pos_;
      std::string escape;
      if (AtWord("ESCAPE")) {
        ++pos_;
        if (Peek().Kind != TToken::tkString) return false;
        escape = Peek().Text;
        ++pos_;
      }
      try {
        found[column].Pattern = StandardPattern(pattern, like, escape);
        static_cast<void>(TTextPattern(*found[column].Pattern));
      } catch (const Exception&) {
        return false;
      }
      return true;
    }
    if (AtWord("BETWEEN")) {
      ++pos_;
      auto low = Constant();
      if (!low || !AtWord("AND")) return false;
      ++pos_;
      auto high = Constant();
      return high && Compare(found[column], ">=", *low) && Compare(found[column], "<=", *high);
    }
    if (AtWord("IN")) {
      ++pos_;
      if (!AtSymbol("(")) return false;
      ++pos_;
      std::vector<std::string> values;
      do {
        auto value = Constant();
        if (!value) return false;
        values.push_back(*value);
      } while (AtSymbol(",") && ++pos_);
      if (!AtSymbol(")")) return false;
      ++pos_;
      found[column].Values = values;
      return true;
    }
    if (Peek().Kind != TToken::tkSymbol) return false;
    const std::string op = Peek().Text;
    ++pos_;
    if (AtSymbol("(") && pos_ + 1 < tokens_.size() && tokens_[pos_ + 1].Kind == TToken::tkWord &&
        tokens_[pos_ + 1].Text == "SELECT")
      return ParentBound(column, op);
    if (pos_ < tokens_.size() && tokens_[pos_].Kind == TToken::tkWord && !AtWord("VALUE") &&
        (pos_ + 1 == tokens_.size() || tokens_[pos_ + 1].Kind != TToken::tkSymbol || tokens_[pos_ + 1].Text == ")")) {
      // column op column
      std::string other = ColumnName(Peek());
      ++pos_;
      if (op == "<" || op == "<=") order.push_back({column, other, ""});
      else if (op == ">" || op == ">=") order.push_back({other, column, ""});
      else return false;
      return true;
    }
    auto constant = Constant();
    return constant && Compare(found[column], op, *constant);
  }

  bool Compare(TLimits& limit, const std::string& op, const std::string& constant) const {
    if (op == "=") {
      limit.Values = std::vector<std::string>{constant};
      return true;
    }
    if (textConstant_) {
      limit.TextCompared = true;
      // A date written as text ('2000-01-01') bounds a date column.
      int year = 0, month = 0, day = 0;
      TDateTime date = 0;
      if (std::sscanf(constant.c_str(), "%4d-%2d-%2d", &year, &month, &day) == 3 && TryEncodeDate(year, month, day, date)) {
        if (op == ">" || op == ">=") limit.Low = date, limit.LowStrict = op == ">";
        if (op == "<" || op == "<=") limit.High = date, limit.HighStrict = op == "<";
      }
      return op == ">" || op == ">=" || op == "<" || op == "<=" || op == "<>" || op == "!=";
    }
    double number = 0;
    if (!TryStrToFloat(constant, number)) return false;
    if (op == ">" || op == ">=") {
      limit.Low = number;
      limit.LowStrict = op == ">";
    } else if (op == "<" || op == "<=") {
      limit.High = number;
      limit.HighStrict = op == "<";
    } else {
      return false;
    }
    return true;
  }

  // column op (SELECT X FROM T WHERE ...): the value of another table's row bounds it.
  bool ParentBound(const std::string& column, const std::string& op) {
    pos_ += 2;
    if (Peek().Kind != TToken::tkWord) return false;
    TParentBound bound{column, "", Peek().Text, op == ">" || op == ">=", op == ">" || op == "<", ""};
    ++pos_;
    if (!AtWord("FROM") || op == "=" || op == "<>") return false;
    ++pos_;
    if (Peek().Kind != TToken::tkWord) return false;
    bound.Table = Peek().Text;
    SkipToClosing();
    ParentBounds.push_back(bound);
    return true;
  }

  // NOT (COL = 'x' AND ...): whatever the rest says, leaving out 'x' keeps the row valid.
  bool Forbids(std::map<std::string, TLimits>& found) {
    pos_ += 2;
    const std::size_t start = pos_;
    SkipToClosing();
    bool any = false;
    for (std::size_t i = start; i + 3 < pos_; ++i) {
      const bool joined = i == start || tokens_[i - 1].Text == "AND";
      const std::size_t after = i + 3;
      const bool ends = after + 1 == pos_ || tokens_[after].Text == "AND";
      if (joined && ends && tokens_[i].Kind == TToken::tkWord && tokens_[i + 1].Text == "=" &&
          (tokens_[i + 2].Kind == TToken::tkString || tokens_[i + 2].Kind == TToken::tkNumber)) {
        found[ColumnName(tokens_[i])].Forbidden.push_back(tokens_[i + 2].Text);
        any = true;
      }
    }
    return any;
  }

  // Past the parenthesis that closes the one just opened.
  void SkipToClosing() {
    for (int depth = 1; depth > 0; ++pos_) {
      const TToken& token = tokens_.at(pos_);  // past the end: not understood
      if (token.Kind == TToken::tkSymbol && token.Text == "(") ++depth;
      else if (token.Kind == TToken::tkSymbol && token.Text == ")") --depth;
    }
  }

  std::vector<TToken> tokens_;
  std::string valueName_;
  std::size_t pos_ = 0;
  bool textConstant_ = false;
  std::string nullColumn_;
};

// ---- names

// The single words column names are made of, for names written without separators (Firebird
// upper-cases BillingCity to BILLINGCITY). A word listed here is never split itself; joined
// ones (FIRSTNAME) are split like any name, so that CUSTOMERFIRSTNAME reads as FIRST NAME too.
const std::set<std::string_view>& NameVocabulary() {
  static const std::set<std::string_view> words = {
      "ACTIVE", "ADDR", "ADDRESS", "AGE", "AMOUNT", "AMT", "AREA", "BALANCE", "BILL", "BILLING", "BIRTH", "BODY",
      "BORN", "BUDGET", "CAPTION", "CATEGORY", "CURRENCY", "CELL", "CHANGED", "CITY", "COLOR", "COLOUR", "CODE", "COMMENT", "COMMENTS", "COMPANY", "CONTACT",
      "COST", "COUNT", "COUNTRY", "COUNTY", "CREATED", "COURTESY", "CUSTOMER", "DATE", "DAY", "DAYS", "DELETED", "DELIVERY",
      "DEPARTMENT", "DESC", "DESCR", "DESCRIPTION", "DETAILS", "DISABLED", "DISCOUNT", "DISTRICT", "DOMAIN", "DURATION", "EMAIL", "EMPLOYEE", "EMPLOYER",
      "ENABLED", "END", "FAMILY", "FAX", "FEE", "FILM", "FIRST", "FLAG", "FULL", "GENDER", "GENRE", "GIVEN", "HEADLINE", "HIRE", "HOME",
      "INSERTED", "INVOICE", "JOB", "LANGUAGE", "LAST", "LOCATION", "LOGIN", "LENGTH", "LINE", "LOAN", "LOCKED", "MAIL", "MAILING", "MEDIA", "MEMO", "MILLISECONDS",
      "MINUTES", "MOBILE", "MODIFIED", "NAME", "NATION", "NOTE", "NOTES", "NUMBER", "ORDER", "PAGE", "PAY", "PERCENT",
      "PERIOD", "PERSON", "PHONE", "POST", "POSTAL", "PRICE", "PRODUCT", "PROVINCE", "PURCHASE", "QUANTITY", "RATE", "RATING",
      "RATIO", "RECIPIENT", "REGION", "RELEASE", "REMARK", "REMARKS", "RENTAL", "REVENUE", "RUNTIME", "SALARY", "SALUTATION", "SEX",
      "SCORE", "SHIP", "SHIPPING", "SITE", "SONG", "STAMP", "STARS", "START", "STATE", "STREET", "SUBJECT", "SUMMARY",
      "SUPPLIER", "SURNAME", "TELEPHONE", "TEXT", "TIME", "TITLE", "TOTAL", "TOWN", "TRACK", "TYPE", "UNIT", "UPDATED", "USER", "USERNAME",
      "VALID", "VALUE", "VENDOR", "VISIBLE", "WAGE", "WEB", "WORK", "YEAR", "ZIP"};
  return words;
}

// The fewest known words the name is made of, or the name itself when it is one, is short, or
// is not made of known words alone.
std::vector<std::string> SplitJoinedWord(const std::string& word) {
  const std::set<std::string_view>& vocabulary = NameVocabulary();
  if (word.size() < 6 || vocabulary.contains(word)) return {word};
  // parts[i]: the fewest words that make the first i letters, and where the last one starts.
  std::vector<std::pair<int, std::size_t>> parts(word.size() + 1, {-1, 0});
  parts[0] = {0, 0};
  for (std::size_t end = 2; end <= word.size(); ++end)
    for (std::size_t start = 0; start + 2 <= end; ++start)
      if (parts[start].first >= 0 && vocabulary.contains(std::string_view(word).substr(start, end - start)) &&
          (parts[end].first < 0 || parts[start].first + 1 < parts[end].first))
        parts[end] = {parts[start].first + 1, start};
  if (parts[word.size()].first < 2) return {word};
  std::vector<std::string> words;
  for (std::size_t end = word.size(); end > 0; end = parts[end].second)
    words.push_back(word.substr(parts[end].second, end - parts[end].second));
  std::reverse(words.begin(), words.end());
  return words;
}

// The column name as upper-case words: FIRST_NAME, FirstName and FIRSTNAME read alike.
std::vector<std::string> NameWords(const std::string& name) {
  std::vector<std::string> words;
  std::string word;
  auto add = [&words](const std::string& joined) {
    for (std::string& part : SplitJoinedWord(UpperCase(joined))) words.push_back(std::move(part));
  };
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    bool boundary = c == '_' || c == ' ' || c == '$';
    bool camel = i > 0 && std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(name[i - 1]));
    if ((boundary || camel) && !word.empty()) add(word), word.clear();
    if (!boundary) word += c;
  }
  if (!word.empty()) add(word);
  return words;
}

bool HasWord(const std::vector<std::string>& words, std::initializer_list<std::string_view> any) {
  for (const std::string& word : words)
    for (std::string_view candidate : any)
      if (word == candidate) return true;
  return false;
}

bool Joined(const std::vector<std::string>& words, std::initializer_list<std::string_view> any) {
  std::string all;
  for (const std::string& word : words) all += word;
  for (std::string_view candidate : any)
    if (all == candidate) return true;
  return false;
}

enum TNameKind : std::uint8_t {
  nkNone, nkFirstName, nkLastName, nkFullName, nkEmail, nkPhone, nkStreet, nkCity, nkState, nkPostcode,
  nkCountry, nkCompany, nkURL, nkTitle, nkDescription, nkMoney, nkQuantity, nkBirthDate, nkStamp, nkFlag,
  nkAge, nkPercent, nkYear, nkMinutes, nkDays, nkMilliseconds, nkRating, nkStatus, nkCode, nkSecret, nkCurrency,
  nkGender, nkSalutation, nkUsername,
};

// The library lists of texts named for what they are: a word of the column, or of the table
// for a NAME or TITLE column, chooses the list.
struct TListKind {
  std::initializer_list<std::string_view> Column;  // words of the column
  std::initializer_list<std::string_view> Table;   // words of the table, for NAME and TITLE
  int List;
  const char* What;
};

const TListKind ListKinds[] = {
    {{"JOBTITLE", "JOB", "POSITION", "OCCUPATION", "PROFESSION"},
     {"EMPLOYEE", "EMPLOYEES", "STAFF", "PERSON", "PERSONS", "PEOPLE", "WORKER", "WORKERS"}, 307, "job titles"},
    {{}, {"FILM", "FILMS", "MOVIE", "MOVIES", "SHOW", "SHOWS", "EPISODE", "EPISODES"}, 301, "film titles"},
    {{}, {"BOOK", "BOOKS", "NOVEL", "NOVELS", "PUBLICATION", "PUBLICATIONS"}, 300, "book titles"},
    {{"SONG", "TRACKNAME"}, {"TRACK", "TRACKS", "SONG", "SONGS", "ALBUM", "ALBUMS", "RECORD", "RECORDS"}, 302,
     "song and album titles"},
    {{"PRODUCT", "PRODUCTNAME", "ARTICLE", "ITEMNAME"}, {"PRODUCT", "PRODUCTS", "ARTICLE", "ARTICLES", "ITEM", "ITEMS"},
     305, "product names"},
    {{"GENRE"}, {"GENRE", "GENRES"}, 303, "genres"},
    {{"CATEGORY", "CATEGORYNAME"}, {"CATEGORY", "CATEGORIES"}, 312, "categories"},
    {{"LANGUAGE", "LANG"}, {"LANGUAGE", "LANGUAGES"}, 309, "languages"},
    {{"MEDIATYPE"}, {"MEDIATYPE", "MEDIATYPES"}, 311, "media types"},
    {{"DEPARTMENT", "DEPT", "DIVISION"}, {"DEPARTMENT", "DEPARTMENTS", "DEPT", "DIVISION", "DIVISIONS"}, 306,
     "departments"},
    {{"COLOR", "COLOUR"}, {"COLOR", "COLORS", "COLOUR", "COLOURS"}, 308, "colours"},
    {{"UNIT", "UOM"}, {"UNIT", "UNITS"}, 310, "units"},
    {{"USERNAME", "LOGIN", "NICKNAME", "HANDLE", "USERID"}, {}, 314, "usernames"},
    {{}, {"COUNTRY", "COUNTRIES", "NATION", "NATIONS"}, 100, "countries"},
    {{"DOMAIN", "HOSTNAME", "HOST"}, {}, 313, "domain names"},
};

// The list for the column; byColumn tells whether the column's own words chose it (they win
// over what the name says of a person or place), not only the table's.
const TListKind* ListKindOf(const std::vector<std::string>& column, const std::vector<std::string>& table,
                            bool& byColumn) {
  for (const TListKind& kind : ListKinds)
    for (std::string_view word : kind.Column)
      if (HasWord(column, {word}) || Joined(column, {word})) return byColumn = true, &kind;
  byColumn = false;
  // A TITLE in a table of people is a job's; their NAME is their own.
  const bool titled = HasWord(column, {"TITLE"});
  const bool named = titled || HasWord(column, {"NAME", "DESCRIPTION", "LABEL"});
  for (const TListKind& kind : ListKinds)
    if (kind.List == 307 ? titled : named)
      for (std::string_view word : kind.Table)
        if (HasWord(table, {word}) || Joined(table, {word})) return &kind;
  return nullptr;
}

TNameKind NameKindOf(const std::string& column, const std::string& table) {
  const auto w = NameWords(column);
  // A contact's FIRST and LAST need no NAME to be names.
  const bool person = HasWord(w, {"NAME", "CONTACT", "PERSON"});
  if (Joined(w, {"FIRSTNAME", "FNAME", "GIVENNAME", "FORENAME"}) || (HasWord(w, {"FIRST", "GIVEN"}) && person))
    return nkFirstName;
  if (Joined(w, {"LASTNAME", "LNAME", "SURNAME", "FAMILYNAME"}) || (HasWord(w, {"LAST", "FAMILY"}) && person) ||
      HasWord(w, {"SURNAME"}))
    return nkLastName;
  if (Joined(w, {"FULLNAME", "CONTACTNAME", "PERSONNAME"}) || (HasWord(w, {"FULL", "CONTACT"}) && HasWord(w, {"NAME"})))
    return nkFullName;
  // People named by what they do: a track's composer, a book's author.
  if (w.size() == 1 && HasWord(w, {"COMPOSER", "AUTHOR", "DIRECTOR", "ARTIST", "ACTOR", "WRITER", "SINGER", "MANAGER",
                                   "SALESPERSON", "SALESMAN", "TEACHER", "INSTRUCTOR"}))
    return nkFullName;
  if (HasWord(w, {"EMAIL", "MAIL", "EMAILADDRESS"}) || Joined(w, {"EMAIL", "EMAILADDRESS"})) return nkEmail;
  if (HasWord(w, {"GENDER", "SEX"})) return nkGender;
  if (HasWord(w, {"SALUTATION", "HONORIFIC", "COURTESY"}) || Joined(w, {"NAMEPREFIX"})) return nkSalutation;
  if (HasWord(w, {"USERNAME", "LOGIN", "NICKNAME", "NICK", "HANDLE"}) || Joined(w, {"USERNAME", "LOGINNAME"})) return nkUsername;
  if (HasWord(w, {"PHONE", "TEL", "TELEPHONE", "MOBILE", "CELL", "FAX", "PHONENUMBER", "PHONENO", "EXT"})) return nkPhone;
  if (HasWord(w, {"STREET", "ADDRESS", "ADDR", "ADDRESS1", "ADDRESS2", "ADDRESSLINE", "ADDRESSLINE1", "ADDRESSLINE2"}))
    return nkStreet;
  if (HasWord(w, {"CITY", "TOWN", "LOCATION"})) return nkCity;
  if (HasWord(w, {"STATE", "PROVINCE", "REGION", "COUNTY", "DISTRICT"}) && !HasWord(w, {"STATUS"})) return nkState;
  if (HasWord(w, {"ZIP", "ZIPCODE", "POSTCODE", "POSTALCODE", "POSTAL", "PLZ"}) || (HasWord(w, {"POST"}) && HasWord(w, {"CODE"})))
    return nkPostcode;
  if (HasWord(w, {"COUNTRY", "NATION"})) return nkCountry;
  if (HasWord(w, {"COMPANY", "FIRM", "SUPPLIER", "VENDOR", "EMPLOYER", "ORGANISATION", "ORGANIZATION", "CUSTOMER"}))
    return nkCompany;
  if (HasWord(w, {"URL", "WEBSITE", "WEB", "HOMEPAGE", "SITE", "WWW"}) || (HasWord(w, {"HOME"}) && HasWord(w, {"PAGE"})))
    return nkURL;
  if (HasWord(w, {"TITLE", "SUBJECT", "HEADLINE", "CAPTION"})) return nkTitle;
  if (HasWord(w, {"DESCRIPTION", "DESCR", "DESC", "NOTES", "NOTE", "COMMENT", "COMMENTS", "REMARK", "REMARKS", "MEMO",
                  "TEXT", "BODY", "DETAILS", "SUMMARY"}))
    return nkDescription;
  if (HasWord(w, {"PRICE", "AMOUNT", "AMT", "TOTAL", "COST", "SALARY", "BUDGET", "FEE", "BALANCE", "WAGE", "PAY",
                  "REVENUE", "VALUE"}))
    return nkMoney;
  if (HasWord(w, {"QUANTITY", "QTY", "COUNT", "CNT", "AMOUNTOF"})) return nkQuantity;
  if (Joined(w, {"BIRTHDATE", "DATEOFBIRTH", "DOB", "BIRTHDAY", "BORN"}) || HasWord(w, {"BIRTH", "DOB", "BIRTHDAY"}))
    return nkBirthDate;
  if (HasWord(w, {"CREATED", "UPDATED", "MODIFIED", "CHANGED", "INSERTED", "TIMESTAMP", "TS", "AT", "ON", "STAMP"}))
    return nkStamp;
  if (HasWord(w, {"ACTIVE", "ENABLED", "DISABLED", "DELETED", "VISIBLE", "FLAG", "IS", "HAS", "VALID", "LOCKED"}))
    return nkFlag;
  if (HasWord(w, {"AGE"})) return nkAge;
  // Spans: a rental's or loan's in days, a track's in milliseconds, a film's or call's in minutes.
  if (HasWord(w, {"MILLISECONDS", "MS", "MSEC"})) return nkMilliseconds;
  if (HasWord(w, {"DAYS"}) || (HasWord(w, {"DURATION", "PERIOD", "TERM"}) && HasWord(w, {"RENTAL", "LOAN", "LEASE"})))
    return nkDays;
  if (HasWord(w, {"LENGTH", "DURATION", "RUNTIME", "MINUTES", "MINS"})) return nkMinutes;
  if (HasWord(w, {"RATING", "STARS", "SCORE"})) return nkRating;
  if (HasWord(w, {"PERCENT", "PCT", "RATE", "DISCOUNT", "RATIO"})) return nkPercent;
  if (HasWord(w, {"YEAR", "YR"})) return nkYear;
  if (HasWord(w, {"STATUS"})) return nkStatus;
  if (HasWord(w, {"PASSWORD", "PASSWD", "PWD", "HASH", "PASSWORDHASH", "SALT", "TOKEN"})) return nkSecret;
  if (HasWord(w, {"CODE", "SKU", "PARTNO", "PARTNUMBER", "SERIAL", "SERIALNO", "NUM", "NO", "NR", "NUMBER"}))
    return nkCode;
  if (HasWord(w, {"CURRENCY"})) return nkCurrency;
  // A plain NAME: a person's in a table of people, a company's in one of firms; the name of whom
  // something is billed or shipped to is a person's.
  if (HasWord(w, {"NAME"})) {
    if (HasWord(w, {"SHIP", "SHIPPING", "BILL", "BILLING", "DELIVERY", "RECIPIENT", "INVOICE", "MAILING"}))
      return nkFullName;
    const auto t = NameWords(table);
    if (HasWord(t, {"CUSTOMER", "CUSTOMERS", "EMPLOYEE", "EMPLOYEES", "PERSON", "PERSONS", "PEOPLE", "USER", "USERS",
                    "CONTACT", "CONTACTS", "AUTHOR", "AUTHORS", "MEMBER", "MEMBERS", "STUDENT", "STUDENTS", "CLIENT",
                    "CLIENTS", "STAFF", "ARTIST", "ARTISTS", "ACTOR", "ACTORS", "DIRECTOR", "DIRECTORS", "COMPOSER",
                    "COMPOSERS", "WRITER", "WRITERS", "SINGER", "SINGERS", "TEACHER", "TEACHERS", "PATIENT", "PATIENTS"}))
      return nkFullName;
    if (HasWord(t, {"COMPANY", "COMPANIES", "SUPPLIER", "SUPPLIERS", "VENDOR", "VENDORS", "FIRM", "ORGANIZATION"}))
      return nkCompany;
    if (HasWord(w, {"CUSTOMER", "CUST"})) return nkCompany;
  }
  return nkNone;
}

// The item's field itself, or a field standing in for it (what the name alone would suggest).
bool SameField(const TCustomFillField& one, const TCustomFillField& other) {
  return &one == &other || SameText(one.GetName(), other.GetName());
}

// The columns of the field's item that name the row's person: its first and last name, else
// its full name, else its first name; none when the item has none of them.
std::vector<std::string> PersonNameColumns(const TCustomFillField& field, const std::string& table) {
  if (!field.Owner) return {};
  std::string first, last, full;
  for (const auto& other : field.Owner->GetFields()) {
    if (SameField(*other, field) || other->GetDataType() != dtText) continue;
    const TNameKind kind = NameKindOf(other->GetName(), table);
    std::string* slot = kind == nkFirstName ? &first : kind == nkLastName ? &last : kind == nkFullName ? &full : nullptr;
    if (slot && slot->empty()) *slot = other->GetName();
  }
  if (!first.empty() && !last.empty()) return {first, last};
  if (!full.empty()) return {full};
  // A first name alone still tells a gender.
  if (!first.empty()) return {first};
  return {};
}

// The check's words for a man and a woman ("M" and "F", "Herr" and "Frau"); none when the
// values do not name both.
std::optional<std::array<std::string, 2>> GenderWordsOf(const std::vector<std::string>& values) {
  std::array<std::string, 2> words;
  for (const std::string& value : values)
    if (const int gender = GenderOfWord(value); gender >= 0 && words[static_cast<std::size_t>(gender)].empty())
      words[static_cast<std::size_t>(gender)] = value;
  // Spanish forms write hombre and mujer: H and M.
  const auto has = [&](const char* word) { return std::ranges::any_of(values, [&](const auto& v) { return SameText(v, word); }); };
  if (words[1].empty() && has("H") && has("M")) {
    words[0] = *std::ranges::find_if(values, [](const auto& v) { return SameText(v, "H"); });
    words[1] = *std::ranges::find_if(values, [](const auto& v) { return SameText(v, "M"); });
  }
  if (words[0].empty() || words[1].empty()) return std::nullopt;
  return words;
}

// Place columns: one place per row and qualifier (BILLING_CITY and BILLING_COUNTRY share a
// place, SHIP_CITY has another). The qualifier is what the name says besides the place.
bool IsPlaceKind(TNameKind kind) { return kind == nkCity || kind == nkState || kind == nkPostcode || kind == nkCountry; }

std::string PlaceQualifier(const std::string& column) {
  std::string qualifier;
  for (const std::string& word : NameWords(column))
    if (!HasWord({word}, {"CITY", "TOWN", "STATE", "PROVINCE", "REGION", "COUNTY", "DISTRICT", "ZIP", "ZIPCODE",
                          "POSTCODE", "POSTALCODE", "POSTAL", "PLZ", "POST", "CODE", "COUNTRY", "NATION", "NAME", "ISO",
                          "PHONE", "TEL", "TELEPHONE", "MOBILE", "CELL", "FAX", "PHONENUMBER", "PHONENO", "NUMBER", "NO",
                          "NR", "NUM"}))
      qualifier += word + " ";
  return qualifier;
}

// The column that draws the place the field's place part belongs to: of the item's place
// columns with the field's qualifier, the city, else the first one. A phone takes the place of
// its qualifier, else the item's first place. Null: the item has no place but the field's
// own, or (for a country) no place at all besides it.
const TCustomFillField* PlaceAnchor(const TCustomFillField& field, const std::string& table, TNameKind kind) {
  if (!field.Owner) return nullptr;
  const std::string qualifier = PlaceQualifier(field.GetName());
  const TCustomFillField* first = nullptr;
  const TCustomFillField* city = nullptr;
  const TCustomFillField* anyFirst = nullptr;
  const TCustomFillField* anyCity = nullptr;
  for (const auto& other : field.Owner->GetFields()) {
    if (other->GetDataType() != dtText) continue;
    const TNameKind otherKind = NameKindOf(other->GetName(), table);
    if (!IsPlaceKind(otherKind)) continue;
    if (!anyFirst) anyFirst = other.get();
    if (otherKind == nkCity && !anyCity) anyCity = other.get();
    if (PlaceQualifier(other->GetName()) != qualifier) continue;
    if (!first) first = other.get();
    if (otherKind == nkCity && !city) city = other.get();
  }
  if (kind == nkPhone && !first) return anyCity ? anyCity : anyFirst;
  return city ? city : first;
}

// Whether other columns of the field's item are parts of the same place (same qualifier).
bool HasPlaceCompanions(const TCustomFillField& field, const std::string& table) {
  if (!field.Owner) return false;
  const std::string qualifier = PlaceQualifier(field.GetName());
  for (const auto& other : field.Owner->GetFields())
    if (!SameField(*other, field) && other->GetDataType() == dtText && IsPlaceKind(NameKindOf(other->GetName(), table)) &&
        PlaceQualifier(other->GetName()) == qualifier)
      return true;
  return false;
}

// Dates of one row whose names give their order: the later one (or a birth date, the earlier)
// is the other one moved by a span that fits the meaning.
struct TDateMeaning {
  std::initializer_list<std::string_view> Derived;  // words of the column that follows the other
  std::initializer_list<std::string_view> Source;   // words of the column it follows
  int Unit;                                          // of the date field's Inc: 3 days, 5 years
  std::int64_t From, To;
  const char* Why;
};

constexpr int IncDays = 3, IncYears = 5;

const TDateMeaning DateMeanings[] = {
    {{"BIRTH", "BIRTHDAY", "BORN", "DOB"}, {"HIRE", "HIRED", "JOINED", "EMPLOYED"}, IncYears, -60, -18,
     "born 18 to 60 years before being hired"},
    {{"SHIP", "SHIPPED", "SHIPPING", "DELIVERED", "DELIVERY", "DISPATCHED"}, {"ORDER", "ORDERED", "PURCHASE", "PURCHASED"},
     IncDays, 0, 10, "shipped 0 to 10 days after the order"},
    {{"RETURN", "RETURNED"}, {"RENTAL", "RENTED", "LOAN", "LOANED", "BORROWED", "CHECKOUT"}, IncDays, 1, 14,
     "returned 1 to 14 days after"},
    {{"END", "ENDS", "ENDED", "FINISH", "FINISHED", "CLOSED"}, {"START", "STARTS", "STARTED", "BEGIN", "OPENED"}, IncDays, 1,
     30, "ends 1 to 30 days after it starts"},
};

// ---- building settings

std::int64_t CharLength(IZPL_TypedObject& typed) {
  std::int64_t length = StrToInt64Def(typed.GetSize(), 0);
  return length > 0 ? length : 32;
}

int ScaleOf(IZPL_TypedObject& typed) { return std::abs(StrToIntDef(typed.GetScale(), 0)); }

// The largest value a numeric column holds, from its type and precision.
double TypeMaximum(IZPL_TypedObject& typed) {
  const int scale = ScaleOf(typed);
  const std::int64_t digits = StrToInt64Def(typed.GetSize(), 0);
  double maximum = 2147483647.0;
  switch (typed.GetDataType()) {
    case zdtInt16: maximum = 32767; break;
    case zdtInt64:
    case zdtInt128:
      maximum = 9.0e18;
      break;
    case zdtFloat:
    case zdtReal:
    case zdtDoublePrecision:
    case zdtDecFloat16:
    case zdtDecFloat34:
      maximum = 1.0e9;
      break;
    default: break;
  }
  if (digits > 0 && digits < 19 && (typed.GetDataType() == zdtNumeric || typed.GetDataType() == zdtDecimal ||
                                    scale > 0))
    maximum = std::min(maximum, std::pow(10.0, static_cast<double>(digits - scale)) - std::pow(10.0, -scale));
  return maximum;
}

// Letters and digits, never longer than the column.
std::string FitMacro(const std::string& pattern, std::int64_t length) {
  std::string macro;
  std::int64_t used = 0;
  for (std::size_t i = 0; i < pattern.size() && used < length; ++i) {
    if (pattern[i] == '[') {
      std::size_t end = pattern.find(']', i);
      std::string constant = pattern.substr(i + 1, end - i - 1);
      if (used + static_cast<std::int64_t>(constant.size()) > length) break;
      macro += "[" + constant + "]";
      used += static_cast<std::int64_t>(constant.size());
      i = end;
    } else {
      macro += pattern[i];
      ++used;
    }
  }
  return macro;
}

// Bounds a check or an ordering of two columns sets; either side may be open.
using TRange = std::pair<std::optional<double>, std::optional<double>>;

struct TSuggestion {
  std::string Setting;
  std::string Reason;
  bool Fallback = false;
};

std::string Number(double value, int scale) {
  if (scale <= 0) return IntToStr(static_cast<std::int64_t>(std::llround(value)));
  return Format("%.*f", scale, value);
}

// ---- lookups of the database's own rows

// A text as an SQL string literal.
std::string SQLText(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

// The check without its CHECK word, VALUE (a domain's) written as the column.
std::string CheckCondition(const std::string& source, const std::string& column) {
  std::string text = Trim(source);
  if (text.size() > 5 && SameText(text.substr(0, 5), "CHECK")) text = text.substr(5);
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\'' || c == '"') {
      const std::size_t end = std::min(text.find(c, i + 1), text.size() - 1);
      out += text.substr(i, end - i + 1);
      i = end + 1;
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      std::size_t end = i;
      while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_' || text[end] == '$'))
        ++end;
      const std::string word = text.substr(i, end - i);
      out += SameText(word, "VALUE") ? column : word;
      i = end;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

// The numbers 0 to 10^digits - 1 from ten digits crossed with themselves: no recursive query,
// whose depth the server limits.
constexpr const char* Digits =
    "WITH D (N) AS (SELECT 0 FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE UNION ALL SELECT 2 FROM "
    "RDB$DATABASE UNION ALL SELECT 3 FROM RDB$DATABASE UNION ALL SELECT 4 FROM RDB$DATABASE UNION ALL SELECT 5 FROM "
    "RDB$DATABASE UNION ALL SELECT 6 FROM RDB$DATABASE UNION ALL SELECT 7 FROM RDB$DATABASE UNION ALL SELECT 8 FROM "
    "RDB$DATABASE UNION ALL SELECT 9 FROM RDB$DATABASE)\n";

// "expression AS name FROM D D1 CROSS JOIN D D2 ...", the expression made of N, the number.
std::string FromNumbers(const std::string& expression, const std::string& name, int digits) {
  std::string number;
  std::string from;
  for (int d = 1; d <= digits; ++d) {
    number += Format("%sD%d.N * %s", d > 1 ? " + " : "", d, IntToStr(static_cast<std::int64_t>(std::pow(10, digits - d))));
    from += Format("%sD D%d", d > 1 ? " CROSS JOIN " : "", d);
  }
  std::string text = expression;
  for (std::size_t at; (at = text.find("{N}")) != std::string::npos;) text.replace(at, 3, "(" + number + ")");
  return "SELECT " + text + " AS " + name + " FROM " + from;
}

std::string ChosenLocale(const TkorFillProject& project, const TSuggestOptions& options) {
  if (!Trim(options.Locale).empty()) return options.Locale;
  const std::string stored = project.Options.GetText(LOCALE);
  return Trim(stored).empty() ? std::string(DefaultLocale) : stored;
}

// ---- arithmetic over several columns: CHECK (HOURS * RATE <= 2000)

// Comparisons of sums, differences, products and quotients of a row's numeric columns and
// constants, joined by AND, held by the columns' ranges: interval arithmetic tells whether every
// row the ranges give meets them, and the ranges are narrowed by halves until they do.
class TArithmeticCheck {
public:
  explicit TArithmeticCheck(std::string_view source) : tokens_(Tokenize(source)) {
    if (!tokens_.empty() && tokens_[0].Kind == TToken::tkWord && tokens_[0].Text == "CHECK")
      tokens_.erase(tokens_.begin());
    // The condition, within the check's own parentheses.
    while (!Parse() && tokens_.size() >= 2 && tokens_.front().Text == "(" && tokens_.back().Text == ")") {
      tokens_.erase(tokens_.begin());
      tokens_.pop_back();
    }
  }

  bool Understood() const { return !comparisons_.empty(); }
  const std::vector<std::string>& Columns() const { return columns_; }

  // Narrows the columns' ranges (in Columns' order) until every row meets the check; false,
  // leaving them as they were, when halving does not get there.
  bool Hold(std::vector<std::pair<double, double>>& ranges, const std::vector<bool>& whole) const {
    std::vector<std::pair<double, double>> narrowed = ranges;
    auto rounded = [&](std::vector<std::pair<double, double>> r) {
      for (std::size_t c = 0; c < r.size(); ++c)
        if (whole[c]) r[c] = {std::ceil(r[c].first), std::floor(r[c].second)};
      return r;
    };
    for (int step = 0; step < 200; ++step) {
      double excess = Excess(rounded(narrowed));
      if (excess <= 0) {
        ranges = rounded(narrowed);
        return true;
      }
      // The half of one column's range that leaves the least excess.
      std::size_t best = columns_.size();
      std::pair<double, double> bestRange;
      for (std::size_t c = 0; c < narrowed.size(); ++c) {
        const auto [low, high] = narrowed[c];
        if (high - low < (whole[c] ? 1 : 1e-6)) continue;
        const double middle = low + (high - low) / 2;
        for (const auto& half : {std::make_pair(low, middle), std::make_pair(middle, high)}) {
          auto tried = narrowed;
          tried[c] = half;
          if (const double left = Excess(rounded(tried)); left < excess) excess = left, best = c, bestRange = half;
        }
      }
      if (best == columns_.size()) return false;
      narrowed[best] = bestRange;
    }
    return false;
  }

private:
  struct TInterval {
    double Low, High;
  };
  struct TNode {
    char Op;  // 'c' constant, 'v' column, else + - * /
    double Value = 0;
    std::size_t Column = 0;
    int Left = -1, Right = -1;
  };
  struct TComparison {
    int Left, Right;
    std::string Op;
  };

  bool AtSymbol(std::string_view symbol) const { return pos_ < tokens_.size() && tokens_[pos_].Kind == TToken::tkSymbol && tokens_[pos_].Text == symbol; }

  bool Parse() {
    pos_ = 0;
    nodes_.clear();
    comparisons_.clear();
    columns_.clear();
    try {
      do {
        const int left = Sum();
        if (pos_ >= tokens_.size()) throw std::out_of_range("no comparison");
        const std::string op = tokens_[pos_].Text;
        if (op != "<" && op != "<=" && op != ">" && op != ">=") throw std::out_of_range("no comparison");
        ++pos_;
        comparisons_.push_back({left, Sum(), op});
      } while (pos_ < tokens_.size() && tokens_[pos_].Kind == TToken::tkWord && tokens_[pos_].Text == "AND" && ++pos_);
      if (pos_ != tokens_.size()) throw std::out_of_range("more");
      // Only a condition over two columns or more is this kind's.
      if (columns_.size() >= 2) return true;
    } catch (const std::out_of_range&) {
    }
    comparisons_.clear();
    columns_.clear();
    return false;
  }
  int Add(TNode node) {
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size()) - 1;
  }
  int Sum() {
    int left = Product();
    while (AtSymbol("+") || AtSymbol("-")) {
      const char op = tokens_[pos_++].Text[0];
      left = Add({op, 0, 0, left, Product()});
    }
    return left;
  }
  int Product() {
    int left = Factor();
    while (AtSymbol("*") || AtSymbol("/")) {
      const char op = tokens_[pos_++].Text[0];
      left = Add({op, 0, 0, left, Factor()});
    }
    return left;
  }
  int Factor() {
    const TToken& token = tokens_.at(pos_++);
    if (token.Kind == TToken::tkSymbol && token.Text == "-") return Add({'-', 0, 0, Add({'c', 0}), Factor()});
    if (token.Kind == TToken::tkSymbol && token.Text == "(") {
      const int inner = Sum();
      if (!AtSymbol(")")) throw std::out_of_range("no )");
      ++pos_;
      return inner;
    }
    if (token.Kind == TToken::tkNumber) return Add({'c', std::stod(token.Text)});
    if (token.Kind != TToken::tkWord || token.Text == "AND" || token.Text == "OR" || token.Text == "NOT" ||
        (pos_ < tokens_.size() && tokens_[pos_].Text == "("))
      throw std::out_of_range("not a column");
    auto found = std::ranges::find(columns_, token.Text);
    if (found == columns_.end()) columns_.push_back(token.Text), found = columns_.end() - 1;
    return Add({'v', 0, static_cast<std::size_t>(found - columns_.begin())});
  }

  TInterval Evaluate(int index, const std::vector<std::pair<double, double>>& ranges) const {
    const TNode& node = nodes_[static_cast<std::size_t>(index)];
    if (node.Op == 'c') return {node.Value, node.Value};
    if (node.Op == 'v') return {ranges[node.Column].first, ranges[node.Column].second};
    const TInterval a = Evaluate(node.Left, ranges);
    const TInterval b = Evaluate(node.Right, ranges);
    switch (node.Op) {
      case '+': return {a.Low + b.Low, a.High + b.High};
      case '-': return {a.Low - b.High, a.High - b.Low};
      case '/':
        // A divisor that may be 0 bounds nothing.
        if (b.Low <= 0 && b.High >= 0) return {-HUGE_VAL, HUGE_VAL};
        return Times(a, {1 / b.High, 1 / b.Low});
      default: return Times(a, b);
    }
  }
  static TInterval Times(TInterval a, TInterval b) {
    const double products[] = {a.Low * b.Low, a.Low * b.High, a.High * b.Low, a.High * b.High};
    return {*std::ranges::min_element(products), *std::ranges::max_element(products)};
  }
  // How far the worst row the ranges give is from meeting every comparison; 0 or less: all do.
  double Excess(const std::vector<std::pair<double, double>>& ranges) const {
    double worst = -HUGE_VAL;
    for (const TComparison& comparison : comparisons_) {
      const TInterval left = Evaluate(comparison.Left, ranges);
      const TInterval right = Evaluate(comparison.Right, ranges);
      // Strict comparisons need a margin: the values are rounded to their columns' scale.
      const double margin = comparison.Op.size() == 1 ? 1e-6 : 0;
      const double excess = comparison.Op[0] == '<' ? left.High - right.Low + margin : right.High - left.Low + margin;
      worst = std::max(worst, excess);
    }
    return worst;
  }

  std::vector<TToken> tokens_;
  std::size_t pos_ = 0;
  std::vector<TNode> nodes_;
  std::vector<TComparison> comparisons_;
  std::vector<std::string> columns_;
};

// A column's range narrowed to hold a check: its name and the range ("1 to 62").
struct TNarrowed {
  std::string Column;
  std::string Range;
};

// The check held by narrowing the random ranges of the numeric columns it names: what they
// became, or none when it is not arithmetic of that kind or halving does not hold it.
std::vector<TNarrowed> HoldArithmetic(TkorFillable& item, const std::string& check) {
  const TArithmeticCheck arithmetic(check);
  if (!arithmetic.Understood()) return {};
  std::vector<TCustomFillField*> fields;
  std::vector<std::pair<double, double>> ranges;
  std::vector<bool> whole;
  for (const std::string& name : arithmetic.Columns()) {
    auto found = std::ranges::find_if(item.GetFields(), [&](const auto& f) { return SameText(f->GetName(), name); });
    if (found == item.GetFields().end()) return {};
    TCustomFillField* field = found->get();
    const TFillType fill = field->GetFillType();
    if (auto* integer = AsField<TIntegerFillField>(field); integer && fill == fltRandomValues)
      ranges.emplace_back(static_cast<double>(integer->RandomFrom), static_cast<double>(integer->RandomTo));
    else if (integer && fill == fltFixedValue)
      ranges.emplace_back(static_cast<double>(integer->FixedValue), static_cast<double>(integer->FixedValue));
    else if (auto* number = AsField<TFloatFillField>(field); number && fill == fltRandomValues)
      ranges.emplace_back(static_cast<double>(number->RandomFrom), static_cast<double>(number->RandomTo));
    else if (number && fill == fltFixedValue)
      ranges.emplace_back(static_cast<double>(number->FixedValue), static_cast<double>(number->FixedValue));
    else
      return {};
    // A number rounded to a step is whole in that step's units; kept simple: steps of 1 and finer.
    whole.push_back(AsField<TIntegerFillField>(field) != nullptr);
    fields.push_back(field);
  }
  if (!arithmetic.Hold(ranges, whole)) return {};
  std::vector<TNarrowed> held;
  for (std::size_t c = 0; c < fields.size(); ++c) {
    if (auto* integer = AsField<TIntegerFillField>(fields[c]); integer && integer->GetFillType() == fltRandomValues) {
      integer->RandomFrom = static_cast<std::int64_t>(ranges[c].first);
      integer->RandomTo = static_cast<std::int64_t>(ranges[c].second);
    } else if (auto* number = AsField<TFloatFillField>(fields[c]); number && number->GetFillType() == fltRandomValues) {
      // Rounded values stay inside: the bounds on the rounding step.
      const long double step = number->RoundTo > 0 ? number->RoundTo : 0;
      number->RandomFrom = step > 0 ? std::ceil(ranges[c].first / step) * step : ranges[c].first;
      number->RandomTo = step > 0 ? std::floor(ranges[c].second / step) * step : ranges[c].second;
    }
    held.push_back({fields[c]->GetName(), Format("%s to %s", FloatToStr(ranges[c].first), FloatToStr(ranges[c].second))});
  }
  return held;
}

// A date held within days of the date it is based on: CHECK (END_DATE <= START_DATE + 30), or
// END_DATE - START_DATE < 7, or a lower bound with >= and >. The days it may be after the other
// are narrowed to those; empty when the check is not of that form or the date not based on it.
std::string HoldDateInterval(TkorFillable& item, const std::string& check) {
  std::vector<TToken> tokens = Tokenize(check);
  if (!tokens.empty() && tokens[0].Text == "CHECK") tokens.erase(tokens.begin());
  while (tokens.size() >= 2 && tokens.front().Text == "(" && tokens.back().Text == ")") {
    tokens.erase(tokens.begin());
    tokens.pop_back();
  }
  // A op B + N, or A - B op N.
  if (tokens.size() != 5 || tokens[0].Kind != TToken::tkWord || tokens[4].Kind != TToken::tkNumber) return {};
  std::string derived = tokens[0].Text, source, op;
  if (tokens[2].Kind == TToken::tkWord && tokens[3].Text == "+") source = tokens[2].Text, op = tokens[1].Text;
  else if (tokens[1].Text == "-" && tokens[2].Kind == TToken::tkWord) source = tokens[2].Text, op = tokens[3].Text;
  else return {};
  std::int32_t days = 0;
  if (!TryStrToInt(tokens[4].Text, days)) return {};
  auto* date = [&]() -> TDateFillField* {
    for (const auto& field : item.GetFields())
      if (SameText(field->GetName(), derived)) return AsField<TDateFillField>(field.get());
    return nullptr;
  }();
  if (!date || date->GetFillType() != fltBasedOnColumn || !SameText(date->BasedOnColumn, source)) return {};
  // Only whole days after the other date.
  for (std::size_t unit = 0; unit < date->Inc.size(); ++unit)
    if (unit != IncDays && (date->Inc[unit] != 0 || date->IncMax[unit] != 0)) return {};
  std::int64_t& least = date->Inc[IncDays];
  std::int64_t& most = date->IncMax[IncDays];
  if (op == "<=" || op == "<") {
    most = std::min<std::int64_t>(most, op == "<" ? days - 1 : days);
    least = std::min(least, most);
  } else if (op == ">=" || op == ">") {
    least = std::max<std::int64_t>(least, op == ">" ? days + 1 : days);
    most = std::max(most, least);
  } else {
    return {};
  }
  return Format("%s %d to %d days after %s", date->GetName(), least, most, date->BasedOnColumn);
}

class TSuggester {
public:
  TSuggester(TkorFillProject& project, const TSuggestOptions& options)
      : project_(project), options_(options), locale_(LocaleOf(ChosenLocale(project, options))) {
    now_ = options.Now != 0 ? options.Now : Now();
  }

  std::vector<TFillSuggestion> Run(const std::vector<TkorFillable*>& chosen);

private:
  void OrderTables();
  void SuggestTable(TkorFillableRelation& item, IZPL_Table& table);
  // Keys and references that take their values from lookups of the database's own rows.
  void PlanKeys(TkorFillableRelation& item, IZPL_Table& table, TTableFacts& facts,
                const std::map<std::string, TLimits>& limits);
  void PlanReferenceLookups(TkorFillableRelation& item, IZPL_Table& table, TTableFacts& facts,
                            const std::vector<TParentBound>& bounds);
  // Values the column's own checks let through, judged by the database; for a key (unique) only
  // values not yet in the table, one row each. False when the column needs no lookup.
  bool FreeValues(TkorFillableRelation& item, IZPL_Table& table, TTableFacts& facts, TCustomFillField& field,
                  const TLimits& limit, bool unique);
  // Text columns whose own checks the suggestions cannot turn into a list or range.
  void PlanCheckedTexts(TkorFillableRelation& item, IZPL_Table& table, TTableFacts& facts,
                        const std::map<std::string, TLimits>& limits);
  void KeyOfReferences(TkorFillableRelation& item, IZPL_Table& table, TTableFacts& facts,
                       const std::vector<std::string>& key);
  TSQLStatementDataLookup& AddLookup(TkorFillableRelation& item, const std::string& name, const std::string& sql,
                                     const std::vector<std::string>& columns);
  // The item inserts one row per row of the lookup (the first such lookup of the item).
  bool RowPerLookupRow(TkorFillableRelation& item, TSQLStatementDataLookup& lookup);
  std::string Quote(const std::string& name) const { return project_.GetStructureEngine()->QuoteName(name); }
  // Whether any of the columns still takes a suggestion (it has no rule, or rules are replaced).
  bool AnyOpen(TkorFillable& item, const std::vector<std::string>& columns) const {
    return std::ranges::any_of(item.GetFields(), [&](const auto& field) {
      return (options_.Replace || field->GetFillType() == fltNothing) &&
             std::ranges::find(columns, field->GetName()) != columns.end();
    });
  }
  // What a query answers on the target database (its first column); none without a connection
  // or on an error (a server without the system column it reads).
  std::optional<std::vector<std::string>> Values(const std::string& sql) const;
  std::optional<std::int64_t> Count(const std::string& sql) const;
  // Merges the column's domain check into its limits; false when that check is not understood.
  static bool WithDomain(IZPL_Column* column, TLimits& limit);
  void SuggestProcedure(TkorFillable& item);
  // The rules for one field in their order of precedence; false when it is to stay empty.
  void SuggestField(TkorFillable& item, TCustomFillField& field, const TTableFacts* facts,
                    const std::map<std::string, TLimits>& limits, const std::vector<TOrdering>& orderings);
  bool KeyValues(TCustomFillField& field, IZPL_TypedObject& typed, const std::string& tableName, const TLimits& limit,
                 TSuggestion& out);
  bool LimitedValues(TCustomFillField& field, IZPL_TypedObject& typed, const TLimits& limit, TSuggestion& out);
  // A text checked against a pattern: texts that match it; false when the field is no text.
  static bool PatternValues(TCustomFillField& field, IZPL_TypedObject& typed, const TLimits& limit, bool unique,
                            TSuggestion& out);
  // The project's item that holds the field.
  TkorFillable* OwnerOf(const TCustomFillField& field) const {
    for (const auto& item : project_.Items())
      if (item.get() == field.Owner) return item.get();
    return nullptr;
  }
  void NamedOrTyped(TCustomFillField& field, IZPL_TypedObject* typed, const std::string& tableName,
                    const TRange& range, bool notNull, TSuggestion& out);
  // A date whose name and another date column's give their order is based on that column;
  // false when no such pair is there (or a NULL there would leave a NOT NULL date empty).
  bool OrderByMeaning(TDateFillField& date, bool notNull, TSuggestion& out);
  void NumberRange(TCustomFillField& field, double from, double to, int scale);
  // The part of the row's person, of its name columns, with the words of the genders (the
  // default ones for none); false when those do not fit or a username has no names to follow.
  bool PersonPart(TTextFillField& text, TPersonPart part, const std::string& tableName, std::int64_t length,
                  std::vector<std::string> words, TSuggestion& out);
  // The longest text of the part among the locale's places.
  std::int64_t LongestPlacePart(TPlacePart part);
  std::map<int, std::int64_t> longestPlacePart_;
  void Add(const std::string& item, const std::string& field, const std::string& setting, const std::string& reason,
           bool text = false, bool fallback = false) {
    result_.push_back({item, field, setting, reason, text, fallback});
  }
  std::string SequenceFor(const std::string& table, const std::string& column) const;

  TkorFillProject& project_;
  TSuggestOptions options_;
  const TLocale& locale_;
  TDateTime now_;
  std::map<std::string, std::int64_t> rows_;      // by table name
  std::map<std::string, std::string> rowsReason_;  // by table name
  std::map<std::string, std::size_t> position_;   // by table name, in the fill order
  std::set<std::string> generatorsSetByTriggers_;
  std::set<std::string> dictionaries_;  // tables of a key and a name that others use
  std::vector<TFillSuggestion> result_;
};

void TSuggester::OrderTables() {
  // The project's order puts parents first; where references form a cycle, it is broken here at
  // a reference that may be NULL, so that the table it points to comes later.
  project_.ShuffleTables(smAllTables);
  std::vector<TkorFillable*> rest;
  std::vector<TkorFillable*> placed;
  for (const auto& item : project_.Items()) rest.push_back(item.get());
  auto remaining = [&](const std::string& name) -> IZPL_Table* {
    for (TkorFillable* item : rest)
      if (IZPL_Table* table = TableOf(item); table && table->GetName() == name) return table;
    return nullptr;
  };
  // The tables still to place that the table references (only through NOT NULL references).
  auto parents = [&](IZPL_Table& table, bool onlyNotNull) {
    std::vector<IZPL_Table*> found;
    for (IZPL_ForeignKey& key : ListOf<IZPL_ForeignKey>(table.GetForeignKeys())) {
      IZPL_Table* parent = remaining(key.GetReferencedTableName());
      if (parent && parent != &table && (!onlyNotNull || AllNotNull(table, key.GetColumnNames()))) found.push_back(parent);
    }
    return found;
  };
  auto inCycle = [&](IZPL_Table& table) {
    std::vector<IZPL_Table*> seen;
    std::vector<IZPL_Table*> open = parents(table, false);
    while (!open.empty()) {
      IZPL_Table* next = open.back();
      open.pop_back();
      if (next == &table) return true;
      if (std::ranges::find(seen, next) != seen.end()) continue;
      seen.push_back(next);
      for (IZPL_Table* parent : parents(*next, false)) open.push_back(parent);
    }
    return false;
  };
  while (!rest.empty()) {
    auto next = std::ranges::find_if(
        rest, [&](TkorFillable* item) { return TableOf(item) && parents(*TableOf(item), false).empty(); });
    if (next == rest.end())
      next = std::ranges::find_if(rest, [&](TkorFillable* item) {
        return TableOf(item) && inCycle(*TableOf(item)) && parents(*TableOf(item), true).empty();
      });
    // A cycle of NOT NULL references: its rows need rows that exist already (said on the columns).
    if (next == rest.end())
      next = std::ranges::find_if(rest, [&](TkorFillable* item) { return TableOf(item) != nullptr; });
    if (next == rest.end()) next = rest.begin();
    placed.push_back(*next);
    rest.erase(next);
  }
  project_.SetItemOrder(placed);
}

std::optional<std::int64_t> TSuggester::Count(const std::string& sql) const {
  std::optional<std::vector<std::string>> values = Values(sql);
  if (!values || values->empty()) return std::nullopt;
  return StrToInt64Def(values->front(), 0);
}

std::optional<std::vector<std::string>> TSuggester::Values(const std::string& sql) const {
  TZPL_Connection* connection = project_.GetStructureEngine()->GetConnection();
  if (!connection) return std::nullopt;
  std::unique_ptr<TZPL_Transaction> transaction = CreateTransaction(*connection);
  std::unique_ptr<TZPL_Cursor> cursor = CreateCursor(*connection);
  cursor->SetTransaction(transaction.get());
  try {
    transaction->StartTransaction();
    cursor->SetSQL(sql);
    cursor->Open();
    std::vector<std::string> values;
    for (; !cursor->GetEof(); cursor->Next()) values.push_back(Trim(cursor->FieldAsString(0)));
    cursor->Close();
    transaction->Commit();
    return values;
  } catch (const std::exception&) {
    // The lookup says what is wrong with the statement when the run loads it.
    try {
      if (transaction->GetActive()) transaction->Rollback();
    } catch (const std::exception&) {
      // The connection is gone: there is nothing left to end.
    }
    return std::nullopt;
  }
}

TSQLStatementDataLookup& TSuggester::AddLookup(TkorFillableRelation& item, const std::string& name,
                                               const std::string& sql, const std::vector<std::string>& columns) {
  std::string unique = name;
  for (int n = 2; item.FindLookup(unique); ++n) unique = Format("%s %d", name, n);
  auto lookup = std::make_unique<TSQLStatementDataLookup>(&item);
  lookup->LookupName = unique;
  lookup->SQLText = sql;
  for (std::size_t c = 0; c < columns.size(); ++c) lookup->Columns.Add(Format("%s=%d", columns[c], c + 1));
  return static_cast<TSQLStatementDataLookup&>(item.AddLookup(std::move(lookup)));
}

bool TSuggester::RowPerLookupRow(TkorFillableRelation& item, TSQLStatementDataLookup& lookup) {
  lookup.GetMode = 2;  // each row once, in random order
  if (item.GetFillMode() == fmAllFromLookup) return false;
  item.SetFillMode(fmAllFromLookup);
  item.AllFromLookupName = lookup.LookupName;
  return true;
}

void TSuggester::PlanKeys(TkorFillableRelation& item, IZPL_Table& table, TTableFacts& facts,
                          const std::map<std::string, TLimits>& limits) {
  auto fieldOf = [&](const std::string& name) -> TCustomFillField* {
    for (const auto& field : item.GetFields())
      if (field->GetName() == name) return field.get();
    return nullptr;
  };
  for (const auto& key : facts.Keys) {
    // The database gives the key (an insert trigger), or the user did.
    if (std::ranges::any_of(key, [&](const std::string& c) { return facts.TriggerSet.contains(c) || facts.Identity.contains(c); }))
      continue;
    if (std::ranges::all_of(key, [&](const std::string& c) { return facts.References.contains(c); })) {
      KeyOfReferences(item, table, facts, key);
      continue;
    }
    // One column of its own carries the key's uniqueness; the key's other columns take the
    // values their own rules give.
    TCustomFillField* carrier = nullptr;
    for (const std::string& column : key) {
      TCustomFillField* field = fieldOf(column);
      if (!carrier && field && !facts.References.contains(column) &&
          (AsField<TNumericFillField>(field) || AsField<TTextFillField>(field) || AsField<TGUIDFillField>(field)))
        carrier = field;
    }
    if (!carrier) {
      for (const std::string& column : key)
        if (!facts.References.contains(column)) facts.KeyColumns.insert(column);
      continue;
    }
    if (!options_.Replace && carrier->GetFillType() != fltNothing) continue;
    TLimits limit;
    if (auto found = limits.find(carrier->GetName()); found != limits.end()) limit = found->second;
    WithDomain(carrier->Column, limit);
    if (!FreeValues(item, table, facts, *carrier, limit, true)) facts.KeyColumns.insert(carrier->GetName());
  }
}

bool TSuggester::FreeValues(TkorFillableRelation& item, IZPL_Table& table, TTableFacts& facts, TCustomFillField& field,
                            const TLimits& limit, bool unique) {
  IZPL_TypedObject* typed = field.GetTypedObject();
  const std::string name = field.GetName();
  const std::string column = Quote(name);
  std::int64_t rows = rows_[table.GetName()];
  // A text of a pattern has its own kind, which makes matches.
  if (limit.Pattern && AsField<TTextFillField>(&field)) return false;
  // The column's own checks, as the database judges them: its domain's, and the table's that
  // name no other column and read no other table.
  std::vector<std::string> conditions;
  if (field.Column && field.Column->GetDomain() && !field.Column->GetDomain()->GetCheckSource().empty())
    conditions.push_back(CheckCondition(field.Column->GetDomain()->GetCheckSource(), column));
  for (const std::string& check : facts.Checks) {
    bool mine = false;
    bool other = false;
    for (const TToken& token : Tokenize(check)) {
      if (token.Kind != TToken::tkWord) continue;
      if (SameText(token.Text, name)) mine = true;
      else if (token.Text == "SELECT" || IsColumnOf(table, token.Text)) other = true;
    }
    if (mine && !other) conditions.push_back(CheckCondition(check, column));
  }
  // Twenty times the rows to choose from, in at most five digits (each shape is a cross join).
  int digits = 1;
  while (digits < 5 && std::pow(10.0, digits) < static_cast<double>(rows) * 20) ++digits;
  const bool checked = !conditions.empty();
  if (!unique && !checked) return false;
  std::vector<std::string> shapes;
  std::string what;
  if (AsField<TNumericFillField>(&field) && unique) {
    const double maximum = TypeMaximum(*typed);
    // A generator goes on by itself; a wide integer drawn at random rarely meets an earlier run.
    if (!SequenceFor(table.GetName(), name).empty()) return false;
    if (AsField<TIntegerFillField>(&field) && maximum >= 2147483647.0) return false;
    const double low = !limit.Low ? 1 : limit.LowStrict ? std::floor(*limit.Low) + 1 : std::ceil(*limit.Low);
    const double high = std::min(maximum, limit.High.value_or(maximum));
    shapes.push_back(FromNumbers(Number(low, 0) + " + {N}", column, digits));
    conditions.push_back(Format("%s <= %s", column, Number(std::floor(high), 0)));
    what = Format("unique key of a small type → numbers from %s not yet in the table", Number(low, 0));
  } else if (AsField<TTextFillField>(&field)) {
    const std::int64_t length = CharLength(*typed);
    if (length >= 12 && !checked) return false;
    // Digits, digits after a letter, and digits after each text the checks name (STARTING WITH 'V').
    std::vector<std::string> prefixes = {"", "K"};
    for (const std::string& condition : conditions)
      for (const TToken& token : Tokenize(condition))
        if (token.Kind == TToken::tkString && !token.Text.empty() && std::ranges::find(prefixes, token.Text) == prefixes.end())
          prefixes.push_back(token.Text);
    for (const std::string& prefix : prefixes) {
      const int room = static_cast<int>(std::min<std::int64_t>(length - static_cast<std::int64_t>(prefix.size()), digits));
      if (room >= 1)
        shapes.push_back(
            FromNumbers(Format("%s || LPAD(CAST({N} AS VARCHAR(5)), %d, '0')", SQLText(prefix), room), column, room));
    }
    what = unique ? Format("unique text key of %d characters → digits, alone or after a letter or a text its checks "
                           "name, not yet in the table",
                           length)
                  : Format("a check on the text not read here → digits, alone or after a letter or a text the check "
                           "names, that it lets through");
  } else {
    return false;
  }
  // The shapes may overlap ('0' + digits and digits): UNION keeps each value once.
  std::string candidates = " FROM (\n";
  for (std::size_t i = 0; i < shapes.size(); ++i) candidates += (i > 0 ? "\nUNION\n" : "") + shapes[i];
  candidates += unique ? Format("\n) C\nWHERE NOT EXISTS (SELECT 1 FROM %s T WHERE T.%s = C.%s)", Quote(table.GetName()),
                                column, column)
                       : std::string("\n) C\nWHERE 1 = 1");
  for (const std::string& condition : conditions) candidates += "\n  AND (" + Trim(condition) + ")";
  if (!unique) {
    // Any thousand of them to draw from; none at all: the column keeps its ordinary rule.
    if (Count(std::string(Digits) + "SELECT COUNT(*)" + candidates).value_or(1) == 0) return false;
    TSQLStatementDataLookup& lookup =
        AddLookup(item, "checked " + name, std::string(Digits) + "SELECT FIRST 1000 C." + column + candidates, {name});
    facts.FromLookup[name] = {lookup.LookupName, name, Format("%s, from the lookup \"%s\"", what, lookup.LookupName)};
    return true;
  }
  // None of these shapes passes: the key keeps its ordinary rule. Few values left: a quarter of
  // them, so that later runs find some too.
  const std::optional<std::int64_t> free = Count(std::string(Digits) + "SELECT COUNT(*)" + candidates);
  if (free == 0) return false;
  if (free && *free / 4 < rows) {
    rows = std::max<std::int64_t>(1, *free / 4);
    rows_[table.GetName()] = item.Rows = rows;
    Add(item.Name, "", Format("%d rows", rows),
        Format("a quarter of the %d values of %s not yet in the table, so that later runs find some", *free, name));
  }

  TSQLStatementDataLookup& lookup =
      AddLookup(item, "new " + name, std::string(Digits) + Format("SELECT FIRST %d C.%s", rows, column) + candidates, {name});
  const bool perRow = RowPerLookupRow(item, lookup);
  std::string reason = Format("%s, from the lookup \"%s\" (at most %d%s)", what, lookup.LookupName, rows,
                              checked ? ", its checks judged by the database" : "");
  if (perRow) reason += "; one row per value, so a later run inserts only new keys";
  facts.FromLookup[name] = {lookup.LookupName, name, reason};
  return true;
}

void TSuggester::PlanCheckedTexts(TkorFillableRelation& item, IZPL_Table& table, TTableFacts& facts,
                                  const std::map<std::string, TLimits>& limits) {
  for (const auto& field : item.GetFields()) {
    const std::string name = field->GetName();
    if (!AsField<TTextFillField>(field.get()) || (!options_.Replace && field->GetFillType() != fltNothing) ||
        facts.FromLookup.contains(name) || facts.References.contains(name) || facts.TriggerSet.contains(name) ||
        facts.KeyColumns.contains(name))
      continue;
    TLimits limit;
    if (auto found = limits.find(name); found != limits.end()) limit = found->second;
    const bool domainRead = WithDomain(field->Column, limit);
    // A list is a rule of its own; checks read as lists or ranges need no lookup.
    if (limit.Values || !(limit.TextCompared || !domainRead || facts.InUnreadChecks.contains(UpperCase(name)))) continue;
    FreeValues(item, table, facts, *field, limit, false);
  }
}

void TSuggester::KeyOfReferences(TkorFillableRelation& item, IZPL_Table& table, TTableFacts& facts,
                                 const std::vector<std::string>& key) {
  // The foreign keys that give the key's columns; a reference to the own table keeps its link.
  std::vector<const TForeignKeyFacts*> parents;
  for (const std::string& column : key) {
    auto found = std::ranges::find_if(facts.ForeignKeys, [&](const TForeignKeyFacts& fk) {
      return std::ranges::find(fk.Columns, column) != fk.Columns.end();
    });
    if (found == facts.ForeignKeys.end() || found->Table == table.GetName()) return;
    // A nullable one to a table filled later is set after the rows, each parent once.
    if (position_.contains(found->Table) && position_[found->Table] > position_[table.GetName()] &&
        !AllNotNull(table, found->Columns))
      return;
    if (std::ranges::find(parents, &*found) == parents.end()) parents.push_back(&*found);
  }
  if (!AnyOpen(item, key)) return;
  std::string select;
  std::string from;
  std::string same;
  std::string names;
  std::vector<std::string> columns;
  for (std::size_t p = 0; p < parents.size(); ++p) {
    const std::string alias = Format("P%d", p + 1);
    from += (p > 0 ? " CROSS JOIN " : "") + Quote(parents[p]->Table) + " " + alias;
    names += (p > 0 ? ", " : "") + parents[p]->Table;
    for (std::size_t c = 0; c < parents[p]->Columns.size(); ++c) {
      const std::string& child = parents[p]->Columns[c];
      const std::string parent = alias + "." + Quote(parents[p]->Referenced[c]);
      select += (columns.empty() ? "" : ", ") + parent + " AS " + Quote(child);
      columns.push_back(child);
      if (std::ranges::find(key, child) != key.end())
        same += (same.empty() ? "" : " AND ") + Format("X.%s = %s", Quote(child), parent);
    }
  }
  std::int64_t rows = rows_[table.GetName()];
  if (parents.size() == 1 && rows_.contains(parents[0]->Table) && rows_[parents[0]->Table] / 2 < rows)
    rows_[table.GetName()] = item.Rows = rows = std::max<std::int64_t>(1, rows_[parents[0]->Table] / 2);
  const std::string sql = Format("SELECT FIRST %d %s\nFROM %s\nWHERE NOT EXISTS (SELECT 1 FROM %s X WHERE %s)", rows,
                                 select, from, Quote(table.GetName()), same);
  TSQLStatementDataLookup& lookup = AddLookup(item, "new " + table.GetName(), sql, columns);
  const bool perRow = RowPerLookupRow(item, lookup);
  std::string reason =
      parents.size() == 1
          ? Format("a key that is a reference → rows of %s not yet referenced here, from the lookup \"%s\" (at most %d)",
                   names, lookup.LookupName, rows)
          : Format("a key of references → combinations of existing rows of %s not yet in the table, from the lookup "
                   "\"%s\" (at most %d)",
                   names, lookup.LookupName, rows);
  if (perRow) reason += "; one row for each, so a later run inserts only new ones";
  for (const std::string& column : columns)
    if (!facts.FromLookup.contains(column)) facts.FromLookup[column] = {lookup.LookupName, column, reason};
}

void TSuggester::PlanReferenceLookups(TkorFillableRelation& item, IZPL_Table& table, TTableFacts& facts,
                                      const std::vector<TParentBound>& bounds) {
  for (const TForeignKeyFacts& key : facts.ForeignKeys) {
    if (key.Table == table.GetName()) continue;
    if (std::ranges::all_of(key.Columns, [&](const std::string& c) { return facts.FromLookup.contains(c); })) continue;
    std::vector<const TParentBound*> bounded;
    for (const TParentBound& bound : bounds)
      if (SameText(bound.Table, key.Table)) bounded.push_back(&bound);
    // One column links on its own; several must come from one parent row, as must the columns
    // that checks hold within the parent row's values.
    if ((key.Columns.size() < 2 && bounded.empty()) || !AnyOpen(item, key.Columns)) continue;
    // A nullable reference to a table filled later stays NULL: the cycle is broken there.
    const bool later = position_.contains(key.Table) && position_[key.Table] > position_[table.GetName()];
    if (later && !AllNotNull(table, key.Columns)) continue;
    std::vector<std::string> columns = key.Referenced;
    for (const TParentBound* bound : bounded)
      if (std::ranges::find(columns, bound->ParentColumn) == columns.end()) columns.push_back(bound->ParentColumn);
    std::string select;
    for (const std::string& column : columns) select += (select.empty() ? "" : ", ") + Quote(column);
    TSQLStatementDataLookup& lookup =
        AddLookup(item, key.Table, Format("SELECT %s FROM %s", select, Quote(key.Table)), columns);
    std::string joined;
    for (const std::string& column : key.Columns) joined += (joined.empty() ? "" : ", ") + column;
    for (std::size_t c = 0; c < key.Columns.size(); ++c)
      facts.FromLookup[key.Columns[c]] = {
          lookup.LookupName, key.Referenced[c],
          Format("foreign key (%s) → an existing %s row, all its columns from the same row of the lookup \"%s\"%s", joined,
                 key.Table, lookup.LookupName,
                 later ? Format("; %s is filled later (a NOT NULL cycle): the rows need its existing rows", key.Table) : "")};
    // Held within the parent row's values: the bound itself meets it (a strict one would not).
    const TParentBound* chosen = nullptr;
    for (const TParentBound* bound : bounded)
      if (!bound->Strict && (!chosen || (bound->Lower && !chosen->Lower))) chosen = bound;
    if (chosen)
      facts.FromLookup[chosen->Column] = {
          lookup.LookupName, chosen->ParentColumn,
          Format("%s → %s's %s of the referenced row, from the same lookup row", Trim(chosen->Source), key.Table,
                 chosen->ParentColumn)};
  }
}

std::string TSuggester::SequenceFor(const std::string& table, const std::string& column) const {
  // A generator named after the table that no insert trigger already uses: GEN_T_ID, T_SEQ, ...
  std::string best;
  for (IZPL_Sequence& listed : ListOf<IZPL_Sequence>(project_.GetStructureEngine()->GetSchema().GetSequences())) {
    IZPL_Sequence* sequence = &listed;
    const std::string name = UpperCase(sequence->GetName());
    if (generatorsSetByTriggers_.contains(name)) continue;
    const auto words = NameWords(name);
    const auto tableWords = NameWords(table);
    bool namesTable = std::ranges::all_of(tableWords, [&](const std::string& w) { return HasWord(words, {w}); });
    if (!namesTable) continue;
    bool onlyTable = std::ranges::all_of(words, [&](const std::string& w) {
      return HasWord(tableWords, {w}) || w == "GEN" || w == "SEQ" || w == "ID" || w == "G" || w == "S" ||
             w == "SEQUENCE" || w == "GENERATOR" || w == UpperCase(column);
    });
    if (onlyTable) best = sequence->GetName();
  }
  return best;
}

std::vector<TFillSuggestion> TSuggester::Run(const std::vector<TkorFillable*>& chosen) {
  TFillStructureEngine* engine = project_.GetStructureEngine();
  KOR_ASSERT(engine != nullptr, "SuggestFillSettings: the project has no structure engine");
  project_.Options.SetBoolean(TEXT_FIT_COLUMN, true);
  if (!Trim(options_.Locale).empty()) project_.Options.SetText(LOCALE, locale_.Code);


  // Generators that insert triggers already draw from are theirs.
  for (IZPL_Table& table : ListOf<IZPL_Table>(engine->GetSchema().GetTables()))
    for (IZPL_Trigger& trigger : ListOf<IZPL_Trigger>(table.GetTriggers())) {
      std::string source = UpperCase(Words(trigger.GetSource()));
      for (IZPL_Sequence& sequence : ListOf<IZPL_Sequence>(engine->GetSchema().GetSequences()))
        if (source.find(UpperCase(sequence.GetName())) != std::string::npos)
          generatorsSetByTriggers_.insert(UpperCase(sequence.GetName()));
    }

  OrderTables();
  std::size_t place = 0;
  for (const auto& item : project_.Items())
    if (IZPL_Table* table = TableOf(item.get())) position_[table->GetName()] = place++;

  // Dictionaries: a key and a name or two, referenced by other tables, referencing none. They
  // hold a few dozen entries, however many rows the tables that use them get.
  std::set<std::string> referenced;
  for (const auto& item : project_.Items())
    if (IZPL_Table* table = TableOf(item.get()))
      for (const TForeignKeyFacts& key : FactsOf(*table).ForeignKeys)
        if (key.Table != table->GetName()) referenced.insert(key.Table);
  std::set<std::string>& dictionaries = dictionaries_;
  for (const auto& item : project_.Items()) {
    IZPL_Table* table = TableOf(item.get());
    if (!table || !referenced.contains(table->GetName()) || !FactsOf(*table).ForeignKeys.empty()) continue;
    const TFillFieldList& fields = item->GetFields();
    const bool named = std::ranges::any_of(fields, [&](const auto& field) {
      const auto words = NameWords(field->GetName());
      return field->GetDataType() == dtText && HasWord(words, {"NAME", "TITLE", "LABEL", "DESCRIPTION", "CAPTION"});
    });
    if (named && fields.size() <= 3) dictionaries.insert(table->GetName());
  }

  // Rows in fill order: a parent's count is known before its children's.
  for (const auto& item : project_.Items()) {
    IZPL_Table* table = TableOf(item.get());
    if (!table) continue;
    if (dictionaries.contains(table->GetName())) {
      rows_[table->GetName()] = std::min<std::int64_t>(options_.Rows, DictionaryRows);
      rowsReason_[table->GetName()] = "a dictionary (a key and a name, used by other tables): a few dozen entries";
      continue;
    }
    std::int64_t parentRows = 0;
    std::int64_t oneToOne = 0;
    const TTableFacts facts = FactsOf(*table);
    for (const TForeignKeyFacts& key : facts.ForeignKeys) {
      auto found = rows_.find(key.Table);
      if (found == rows_.end() || key.Table == table->GetName()) continue;
      // A dictionary's few entries say nothing of how many rows use them.
      if (!dictionaries.contains(key.Table)) parentRows = std::max(parentRows, found->second);
      // A key that is this one reference: half the parent's rows, so that a later run still
      // finds parent rows without one.
      if (std::ranges::any_of(facts.Keys, [&](const auto& columns) {
            return std::ranges::all_of(columns, [&](const std::string& c) {
              return std::ranges::find(key.Columns, c) != key.Columns.end();
            });
          }))
        oneToOne = std::max<std::int64_t>(1, found->second / 2);
    }
    if (oneToOne > 0) {
      rows_[table->GetName()] = oneToOne;
      rowsReason_[table->GetName()] = "half the rows of its parent: one row each, and parent rows left for a later run";
    } else if (parentRows > 0) {
      rows_[table->GetName()] = std::min(parentRows * 2, options_.Rows * 10);
      rowsReason_[table->GetName()] = "twice the rows of its largest parent";
    } else {
      rows_[table->GetName()] = options_.Rows;
      rowsReason_[table->GetName()] = "no table it references is filled before it: the default rows";
    }
  }

  // In fill order, so that the reasons read from parents to children.
  std::vector<TkorFillable*> items;
  for (const auto& item : project_.Items())
    if (chosen.empty() || std::ranges::find(chosen, item.get()) != chosen.end()) items.push_back(item.get());
  for (TkorFillable* item : items)
    VisitItem(*item, TOverloaded{
                         [&](TkorFillableRelation& relation) {
                           if (relation.Table) SuggestTable(relation, *relation.Table);
                         },
                         [&](TkorFillableStoredProcedure& procedure) { SuggestProcedure(procedure); },
                         [](TkorFillableSQLCommand&) {},
                     });
  return result_;
}

bool TSuggester::WithDomain(IZPL_Column* column, TLimits& limit) {
  if (!column || !column->GetDomain() || column->GetDomain()->GetCheckSource().empty()) return true;
  const std::string source = column->GetDomain()->GetCheckSource();
  std::map<std::string, TLimits> found;
  std::vector<TOrdering> ignored;
  TCheckReader reader(source, "\x01");
  if (!reader.Read(found, ignored) || !found.contains("\x01")) return false;
  TCheckReader::Merge(limit, found["\x01"]);
  limit.Sources.push_back(Format("domain %s %s", column->GetDomainName(), Trim(source)));
  return true;
}

void TSuggester::SuggestTable(TkorFillableRelation& item, IZPL_Table& table) {
  TTableFacts facts = FactsOf(table);
  std::map<std::string, TLimits> limits;
  std::vector<TOrdering> orderings;
  std::vector<TParentBound> bounds;
  for (const std::string& check : facts.Checks) {
    TCheckReader reader(check, "");
    std::map<std::string, TLimits> found;
    std::vector<TOrdering> order;
    if (reader.Read(found, order)) {
      for (auto& [column, limit] : found) {
        if (column.empty()) continue;
        TCheckReader::Merge(limits[column], limit);
        limits[column].Sources.push_back(Trim(check));
      }
      for (TOrdering& ordering : order) {
        ordering.Source = Trim(check);
        orderings.push_back(ordering);
      }
      for (TParentBound& bound : reader.ParentBounds) {
        bound.Source = Trim(check);
        bounds.push_back(bound);
      }
    } else {
      // Said once the columns have their values: arithmetic over them may be held by their ranges.
      facts.UnreadChecks.push_back(Trim(check));
      // NULL would pass it or not: the columns it names get none.
      for (const TToken& token : Tokenize(check))
        if (token.Kind == TToken::tkWord) facts.InUnreadChecks.insert(UpperCase(token.Text));
    }
  }

  if (!item.Fill || options_.Replace || item.Rows == 0) {
    std::int64_t rows = rows_[table.GetName()];
    bool changed = !item.Fill || item.Rows != rows;
    item.Fill = true;
    item.Rows = rows;
    item.SetFillMode(fmFixedRows);
    if (item.RowsPerTransaction <= 0) item.RowsPerTransaction = 1000;
    if (changed) Add(item.Name, "", Format("%d rows", rows), rowsReason_[table.GetName()]);
  }

  PlanKeys(item, table, facts, limits);
  PlanReferenceLookups(item, table, facts, bounds);
  PlanCheckedTexts(item, table, facts, limits);
  for (const auto& field : item.GetFields()) {
    if (!options_.Replace && field->GetFillType() != fltNothing) continue;
    SuggestField(item, *field, &facts, limits, orderings);
  }
  for (const std::string& check : facts.UnreadChecks) {
    if (const std::string within = HoldDateInterval(item, check); !within.empty()) {
      Add(item.Name, "", "", Format("%s → held: %s", check, within));
      continue;
    }
    const std::vector<TNarrowed> held = HoldArithmetic(item, check);
    if (held.empty()) {
      Add(item.Name, "", "", "not read, its columns get no NULLs (the database judges each row): " + check);
      continue;
    }
    // The columns' lines show the ranges narrowed.
    std::string ranges;
    for (const TNarrowed& narrowed : held) {
      ranges += (ranges.empty() ? "" : ", ") + narrowed.Column + " " + narrowed.Range;
      for (TFillSuggestion& line : result_)
        if (line.Item == item.Name && line.Field == narrowed.Column) {
          line.Setting = "random from " + narrowed.Range;
          line.Reason += "; narrowed so that every row meets " + check;
        }
    }
    Add(item.Name, "", "", Format("%s → held by narrowing the ranges: %s", check, ranges));
  }
}

void TSuggester::SuggestProcedure(TkorFillable& item) {
  // What a procedure does to the database is its own business: it is offered filled in, but not
  // run until the user turns it on.
  if (item.Rows == 0) item.Rows = options_.Rows;
  Add(item.Name, "", "not filled", "a procedure's effects are unknown: turn it on after reading its settings");
  for (const auto& field : item.GetFields()) {
    if (!options_.Replace && field->GetFillType() != fltNothing) continue;
    SuggestField(item, *field, nullptr, {}, {});
  }
}

void TSuggester::SuggestField(TkorFillable& item, TCustomFillField& field, const TTableFacts* facts,
                              const std::map<std::string, TLimits>& limits, const std::vector<TOrdering>& orderings) {
  IZPL_TypedObject* typed = field.GetTypedObject();
  const std::string name = field.GetName();
  const IZPL_SchemaObject* object = item.SchemaObject();
  const std::string tableName = object ? object->GetName() : item.Name;
  IZPL_Column* column = field.Column;
  const bool notNull = column && IsNotNull(*column);
  TSuggestion out;
  field.ClearFillType();
  field.IncludeNulls = false;

  auto report = [&]() {
    // Texts the run makes are fitted to what the column's character set holds.
    if (column && column->IsCharacterType() && field.GetFillType() != fltNothing &&
        field.GetFillType() != fltValueFromLookup && field.GetFillType() != fltReferentialLink) {
      const TColumnCharset charset(column->GetCharacterSetName(), StrToInt64Def(Trim(column->GetSize()), 0));
      if (charset.InBytes())
        out.Reason += Format("; character set %s counts bytes: texts fitted to its %d bytes",
                             column->GetCharacterSetName(), charset.Length());
      else if (charset.SingleByte())
        out.Reason += Format("; letters %s lacks are written without their accents", column->GetCharacterSetName());
    }
    Add(item.Name, name, out.Setting, out.Reason, field.GetDataType() == dtText, out.Fallback);
  };
  // Nullable plain columns get some NULLs; NOT NULL ones, keys and the columns of checks not
  // understood none.
  auto addNulls = [&](int percent) {
    if (notNull || !column || !facts || field.GetFillType() == fltNothing || facts->KeyColumns.contains(name) ||
        facts->InUnreadChecks.contains(UpperCase(name)) || field.GetDataType() == dtBoolean)
      return;
    // A place's other parts follow the one that draws it: without it they would each draw
    // another place.
    if (auto* text = AsField<TTextFillField>(&field);
        text && text->GetFillType() == fltRandomValues && text->StringFillType == sftPlaces &&
        text->PlaceOfColumn.empty() && HasPlaceCompanions(field, tableName))
      return;
    field.IncludeNulls = true;
    field.NullPercentage = percent;
    out.Setting += Format(", %d%% NULL", percent);
  };

  // Arrays take no parameter values.
  if (typed && !typed->GetArrayBounds().empty()) {
    out = {"NULL", "an array column: left NULL"};
    return report();
  }
  // 1. A trigger gives the value.
  if (facts) {
    auto trigger = facts->TriggerSet.find(name);
    if (trigger != facts->TriggerSet.end()) {
      out = {"left to the database", "set by the insert trigger " + trigger->second};
      return report();
    }
    if (facts->Identity.contains(name)) {
      out = {"left to the database", "an identity column: the database numbers the rows"};
      return report();
    }
  }
  // 2. Keys and references that come from a lookup of the database's rows.
  if (facts) {
    auto from = facts->FromLookup.find(name);
    if (from != facts->FromLookup.end()) {
      field.SetFillType(fltValueFromLookup);
      field.LookupName = from->second.Lookup;
      field.LookupColumn = from->second.Column;
      out = {Format("%s of the lookup \"%s\"", from->second.Column, from->second.Lookup), from->second.Reason};
      return report();
    }
  }
  // 3. References.
  if (facts) {
    auto reference = facts->References.find(name);
    if (reference != facts->References.end()) {
      const TReference& ref = reference->second;
      const bool self = ref.Table == tableName;
      const bool later = !self && position_.contains(ref.Table) && position_[ref.Table] > position_[tableName];
      if ((self || later) && !notNull) {
        if (ref.MultiColumn) {
          out = {"NULL", self ? "nullable reference of several columns to its own table: NULL"
                              : Format("nullable reference to %s, filled later (a cycle broken here): NULL", ref.Table)};
          return report();
        }
        // The rows go in without it; once every table has its rows, it is set.
        field.SetFillType(fltReferentialLink);
        field.RefTable = ref.Table;
        field.RefColumn = ref.Column;
        field.ItemGetMode = igmRandom;
        field.Later = {};
        field.Later.Enabled = true;
        field.Later.Once = std::ranges::any_of(facts->Keys, [&](const auto& key) { return key.size() == 1 && SameText(key[0], name); });
        if (self && !field.Later.Once) {
          field.Later.Children = 5;
          field.Later.Depth = 6;
        }
        const std::string once = field.Later.Once ? Format("; unique: each %s row at most once", ref.Table) : "";
        out = {Format("link to %s.%s, set after the rows", ref.Table, ref.Column),
               self ? Format("nullable reference to its own table → set after the rows are inserted: %s, %d%% of "
                             "rows starting one",
                             field.Later.Once ? "chains (a unique reference: each row taken once)"
                                              : "trees of up to 5 children per row and 6 levels",
                             field.Later.NullPercentage)
                    : Format("nullable reference to %s, filled later (a cycle broken here) → set after the rows are "
                             "inserted: an existing %s row, %d%% left NULL%s",
                             ref.Table, ref.Table, field.Later.NullPercentage, once)};
        return report();
      }
      const bool toKey = std::ranges::any_of(facts->Keys, [&](const auto& key) { return key.size() == 1 && key[0] == ref.Column; });
      if (self && !ref.MultiColumn && toKey) {
        field.SetFillType(fltCopyColumn);
        field.CopyColumn = ref.Column;
        out = {"copy of " + ref.Column, "NOT NULL reference to its own table: each row references itself"};
        return report();
      }
      field.SetFillType(fltReferentialLink);
      field.RefTable = ref.Table;
      field.RefColumn = ref.Column;
      field.ItemGetMode = igmRandom;
      out = {Format("link to %s.%s", ref.Table, ref.Column),
             Format("foreign key → existing %s.%s", ref.Table, ref.Column)};
      if (ref.MultiColumn) out.Reason += "; part of a key of several columns: pairs are drawn column by column";
      if (later) out.Reason += Format("; %s is filled later (a NOT NULL cycle): the rows need its existing rows", ref.Table);
      return report();
    }
  }
  if (!typed) {
    // A free statement's parameter: its type is all there is.
    NamedOrTyped(field, nullptr, tableName, {}, false, out);
    return report();
  }
  // 4. Checks on the column and its domain.
  TLimits limit;
  auto limited = limits.find(name);
  if (limited == limits.end()) limited = limits.find(UpperCase(name));
  if (limited != limits.end()) limit = limited->second;
  if (!WithDomain(column, limit))
    Add(item.Name, name, "",
        Format("domain %s check not understood, not followed: %s", column->GetDomainName(),
               Trim(column->GetDomain()->GetCheckSource())));
  // 5. Keys.
  if (facts && facts->KeyColumns.contains(name) && KeyValues(field, *typed, tableName, limit, out)) return report();
  // Two columns in order (LOW < HIGH): the lower one takes the lower half of the range.
  TRange range;
  std::string orderReason;
  for (const TOrdering& ordering : orderings) {
    const bool lower = SameText(ordering.Lower, name);
    const bool upper = SameText(ordering.Upper, name);
    if (!lower && !upper) continue;
    orderReason = Format("%s: %s takes the lower values, %s the upper", ordering.Source, ordering.Lower, ordering.Upper);
    if (field.GetDataType() == dtDateTime) {
      // Dates: the lower one in the first year of the recent three, the upper one in the last;
      // a birth long before: adults of today, and what they did in the recent three years.
      if (NameKindOf(ordering.Lower, tableName) == nkBirthDate)
        range = lower ? TRange(DateOf(IncYear(now_, -80)), DateOf(IncYear(now_, -18)))
                      : TRange(DateOf(IncYear(now_, -3)), DateOf(now_));
      else
        range = lower ? TRange(DateOf(IncYear(now_, -3)), DateOf(IncYear(now_, -2)))
                      : TRange(DateOf(IncYear(now_, -1)), DateOf(now_));
      continue;
    }
    const double low = limit.Low ? *limit.Low + 1 : 1;
    const double high = limit.High ? *limit.High - 1 : std::min(TypeMaximum(*typed), 1000000.0);
    const double middle = std::floor((low + high) / 2);
    range = lower ? TRange(low, middle - 1) : TRange(middle, high);
  }
  // A gender or salutation checked to a man's and a woman's word follows the row's first name.
  if (auto* text = AsField<TTextFillField>(&field); text && limit.Values) {
    const TNameKind kind = NameKindOf(name, tableName);
    std::vector<std::string> allowed = *limit.Values;
    std::erase_if(allowed, [&](const std::string& v) { return std::ranges::find(limit.Forbidden, v) != limit.Forbidden.end(); });
    if (auto words = GenderWordsOf(allowed);
        words && (kind == nkGender || kind == nkSalutation) &&
        PersonPart(*text, kind == nkGender ? psGender : psSalutation, tableName, CharLength(*typed),
                   {(*words)[0], (*words)[1]}, out)) {
      if (!limit.Sources.empty()) out.Reason += "; " + limit.Sources.front();
      addNulls(limit.NullAllowed ? 50 : 10);
      return report();
    }
  }
  // A text of a pattern takes the entries its name would give that match it (ISO codes for
  // [A-Z]{2}), else texts made for the pattern.
  if (auto* text = AsField<TTextFillField>(&field);
      text && column && orderReason.empty() && limit.Pattern && (!limit.Values || limit.Values->empty())) {
    TTextFillField named(field.Owner, column);
    TSuggestion namedOut;
    NamedOrTyped(named, typed, tableName, range, notNull, namedOut);
    const TTextPattern pattern(*limit.Pattern);
    std::vector<std::string> entries = named.GetFillType() == fltValuesFromList ? named.Values
                                       : named.GetFillType() == fltRandomValues && named.StringFillType == sftDataLibrary
                                           ? DataLibrary().GetList(named.DataLibraryID)
                                           : std::vector<std::string>{};
    std::erase_if(entries, [&](const std::string& entry) {
      return static_cast<std::int64_t>(CharacterCount(entry)) > CharLength(*typed) || !pattern.Matches(entry);
    });
    if (!entries.empty()) {
      // At most a thousand, spread over the whole list.
      const std::size_t taken = std::min<std::size_t>(entries.size(), 1000);
      field.Values.clear();
      for (std::size_t i = 0; i < taken; ++i) field.Values.push_back(entries[i * entries.size() / taken]);
      field.SetFillType(fltValuesFromList);
      field.ItemGetMode = named.GetFillType() == fltValuesFromList ? named.ItemGetMode : igmRandom;
      out = {Format("%d entries that match %s", taken, *limit.Pattern),
             namedOut.Reason + "; only the entries that match " + limit.Sources.front()};
      addNulls(limit.NullAllowed ? 50 : 10);
      return report();
    }
  }
  if (orderReason.empty() && !limit.Empty() && LimitedValues(field, *typed, limit, out)) {
    std::string sources;
    for (const std::string& source : limit.Sources)
      if (sources.find(source) == std::string::npos) sources += (sources.empty() ? "" : "; ") + source;
    out.Reason = out.Reason.empty() ? sources : out.Reason + "; " + sources;
    addNulls(limit.NullAllowed ? 50 : 10);
    return report();
  }
  if (orderReason.empty()) {
    if (limit.Low) range.first = *limit.Low + (limit.LowStrict ? 1 : 0);
    if (limit.High) range.second = *limit.High - (limit.HighStrict ? 1 : 0);
  }
  // 5. Names, 6. types.
  NamedOrTyped(field, typed, tableName, range, notNull, out);
  if (!orderReason.empty()) out.Reason = orderReason;
  else if (!limit.Sources.empty()) out.Reason += "; " + limit.Sources.front();
  addNulls(10);
  report();
}

bool TSuggester::KeyValues(TCustomFillField& field, IZPL_TypedObject& typed, const std::string& tableName,
                           const TLimits& limit, TSuggestion& out) {
  if (auto* numeric = AsField<TNumericFillField>(&field)) {
    std::string sequence = SequenceFor(tableName, field.GetName());
    if (!sequence.empty()) {
      field.SetFillType(fltLinkToSequence);
      numeric->GeneratorName = sequence;
      out = {"next value of " + sequence, "unique key → the generator " + sequence + " (a later run goes on from it)"};
      return true;
    }
  }
  if (auto* integer = AsField<TIntegerFillField>(&field)) {
    const double maximum = TypeMaximum(typed);
    if (maximum >= 2147483647.0) {
      // Drawn from the whole range: a later run of the same project does not meet the keys of
      // this one, as increasing values from the same start would.
      integer->SetFillType(fltRandomValues);
      integer->RandomFrom = !limit.Low ? 1
                            : static_cast<std::int64_t>(limit.LowStrict ? std::floor(*limit.Low) + 1 : std::ceil(*limit.Low));
      integer->RandomTo = static_cast<std::int64_t>(std::min({maximum, 9.0e15, limit.High.value_or(9.0e15)}));
      out = {Format("random from %s to %s", Int128ToStr(integer->RandomFrom), Int128ToStr(integer->RandomTo)),
             "unique key without a generator → random over the type's range, so later runs rarely meet it"};
    } else {
      integer->SetFillType(fltIncreasingValues);
      integer->RandomFrom = 1;
      integer->FixedValue = 1;
      out = {"increasing from 1", "unique key → increasing from 1 (a small type: a later run collides)"};
    }
    return true;
  }
  if (auto* number = AsField<TFloatFillField>(&field)) {
    number->SetFillType(fltIncreasingValues);
    number->RandomFrom = 1;
    number->FixedValue = 1;
    out = {"increasing from 1", "unique key → increasing from 1"};
    return true;
  }
  if (PatternValues(field, typed, limit, true, out)) {
    static_cast<TTextFillField&>(field).UniqueValues = true;
    out.Reason += ", each once (checked against the rows already there)";
    return true;
  }
  if (auto* text = AsField<TTextFillField>(&field)) {
    const std::int64_t length = CharLength(typed);
    // A key named like a kind of value takes that kind, each value once: an e-mail address
    // of the row's person, a username, a name with a number.
    NamedOrTyped(field, &typed, tableName, {}, true, out);
    const bool kind = text->GetFillType() == fltRandomValues && !out.Fallback && length >= 6 &&
                      text->StringFillType != sftPlaces && text->StringFillType != sftGUID &&
                      (text->StringFillType != sftPersons || text->PersonPart == psUsername);
    if (kind) {
      text->UniqueValues = true;
      out.Reason = "unique text key " + out.Reason +
                   "; each value once: one the table holds or the run made is drawn again, then given a number";
      return true;
    }
    text->Values.clear();
    text->NameColumns.clear();
    text->CaseConversion = ccNone;
    text->SetFillType(fltRandomValues);
    if (length >= 38) {
      text->StringFillType = sftGUID;
      out = {"GUID", "unique text key → a GUID, which does not repeat"};
    } else {
      text->StringFillType = sftMacro;
      text->Macro = std::string(static_cast<std::size_t>(std::min<std::int64_t>(length, 16)), 'H');
      out = {"macro " + text->Macro, Format("unique text key of %d characters → random hexadecimal digits", length)};
    }
    return true;
  }
  if (AsField<TGUIDFillField>(&field)) {
    field.SetFillType(fltRandomValues);
    out = {"GUID", "unique key → a new GUID per row"};
    return true;
  }
  return false;
}

bool TSuggester::PatternValues(TCustomFillField& field, IZPL_TypedObject& typed, const TLimits& limit, bool unique,
                               TSuggestion& out) {
  auto* text = AsField<TTextFillField>(&field);
  // A pattern whose shortest match the column cannot hold is left to the database.
  if (!limit.Pattern || !text || TTextPattern(*limit.Pattern).MinLength() > static_cast<std::size_t>(CharLength(typed)))
    return false;
  text->SetFillType(fltRandomValues);
  text->StringFillType = sftPattern;
  text->Pattern = *limit.Pattern;
  out = {"matching " + text->Pattern,
         unique ? Format("unique text key of %d characters, checked against a pattern → texts that match it",
                         CharLength(typed))
                : "checked against a pattern → texts that match it"};
  return true;
}

bool TSuggester::LimitedValues(TCustomFillField& field, IZPL_TypedObject& typed, const TLimits& limit,
                               TSuggestion& out) {
  if ((!limit.Values || limit.Values->empty()) && PatternValues(field, typed, limit, false, out)) return true;
  if (limit.Values && !limit.Values->empty()) {
    if (field.GetDataType() == dtLargeBinary || field.GetDataType() == dtLargeText) return false;
    std::vector<std::string> values = *limit.Values;
    std::erase_if(values, [&](const std::string& v) { return std::ranges::find(limit.Forbidden, v) != limit.Forbidden.end(); });
    std::erase_if(values, [&](const std::string& v) {
      double number = 0;
      return (limit.Low && TryStrToFloat(v, number) && number < *limit.Low) ||
             (limit.High && TryStrToFloat(v, number) && number > *limit.High);
    });
    if (values.empty()) return false;
    if (auto* flag = AsField<TBooleanFillField>(&field)) {
      flag->SetFillType(fltFixedValue);
      flag->FixedValue = SameText(values[0], "TRUE") || values[0] == "1";
    } else {
      field.SetFillType(fltValuesFromList);
      field.Values = values;
      field.ItemGetMode = igmRandom;
    }
    std::string shown;
    for (const std::string& value : values) shown += (shown.empty() ? "" : ", ") + value;
    out.Setting = "one of " + shown;
    return true;
  }
  if (!limit.Low && !limit.High) return false;
  const int scale = field.GetDataType() == dtNumber ? std::max(ScaleOf(typed), 2) : 0;
  const double unit = scale > 0 ? std::pow(10.0, -scale) : 1;
  double low = limit.Low ? *limit.Low + (limit.LowStrict ? unit : 0) : 1;
  double high = limit.High ? *limit.High - (limit.HighStrict ? unit : 0) : std::max(low, 0.0) + 1000;
  high = std::min(high, TypeMaximum(typed));
  if (!limit.Low && high < low) low = high - 1000;
  if (field.GetDataType() != dtInteger && field.GetDataType() != dtNumber) return false;
  NumberRange(field, low, high, ScaleOf(typed));
  out.Setting = Format("random from %s to %s", Number(low, ScaleOf(typed)), Number(high, ScaleOf(typed)));
  return true;
}

std::int64_t TSuggester::LongestPlacePart(TPlacePart part) {
  const int key = locale_.PlacesID() * 16 + part;
  if (auto found = longestPlacePart_.find(key); found != longestPlacePart_.end()) return found->second;
  // A phone number fits without its separators.
  std::int64_t longest = 0;
  for (const std::string& record : DataLibrary().GetList(locale_.PlacesID()))
    longest = std::max<std::int64_t>(
        longest, part == ppPhone ? static_cast<std::int64_t>(CompactPhoneLength(PlaceRecordPart(record, ppPhonePrefix)))
                                 : static_cast<std::int64_t>(CharacterCount(PlaceRecordPart(record, part))));
  return longestPlacePart_[key] = longest;
}

void TSuggester::NumberRange(TCustomFillField& field, double from, double to, int scale) {
  if (auto* integer = AsField<TIntegerFillField>(&field)) {
    auto low = static_cast<std::int64_t>(std::ceil(from));
    auto high = static_cast<std::int64_t>(std::floor(to));
    if (low == high) {
      integer->SetFillType(fltFixedValue);
      integer->FixedValue = low;
      return;
    }
    integer->SetFillType(fltRandomValues);
    integer->RandomFrom = low;
    integer->RandomTo = high;
  } else if (auto* number = AsField<TFloatFillField>(&field)) {
    number->SetFillType(fltRandomValues);
    number->RandomFrom = from;
    number->RandomTo = to;
    number->RoundTo = scale > 0 ? std::pow(10.0L, -scale) : 0.01L;
    if (from == to) {
      number->SetFillType(fltFixedValue);
      number->FixedValue = from;
    }
  }
}

bool TSuggester::PersonPart(TTextFillField& text, TPersonPart part, const std::string& tableName, std::int64_t length,
                            std::vector<std::string> words, TSuggestion& out) {
  std::vector<std::string> names = PersonNameColumns(text, tableName);
  if (part == psUsername && names.empty()) return false;
  const std::vector<std::string> shown = !words.empty()          ? words
                                         : part == psSalutation ? std::vector<std::string>{std::string(locale_.Mister),
                                                                                            std::string(locale_.Madam)}
                                                                : std::vector<std::string>{"M", "F"};
  if (part != psUsername && std::ranges::any_of(shown, [&](const auto& word) {
        return static_cast<std::int64_t>(CharacterCount(word)) > length;
      }))
    return false;
  text.SetFillType(fltRandomValues);
  text.StringFillType = sftPersons;
  text.PersonPart = part;
  text.Locale = locale_.Code;
  text.NameColumns = std::move(names);
  text.GenderWords = std::move(words);
  const std::string of = text.NameColumns.empty() ? std::string("a person of its own")
                                                  : "the person of " + JoinStrings(text.NameColumns, " ");
  if (part == psUsername)
    out = {"username of " + of, "named like a username → made of the row's names, kept unique"};
  else
    out = {Format("%s (%s) of %s", LowerCase(PersonPartNames[part]), JoinStrings(shown, " or "), of),
           text.NameColumns.empty() ? Format("named like a %s → a man's or a woman's", LowerCase(PersonPartNames[part]))
                                    : Format("named like a %s → the first name's", LowerCase(PersonPartNames[part]))};
  return true;
}

bool TSuggester::OrderByMeaning(TDateFillField& date, bool notNull, TSuggestion& out) {
  if (!date.Owner) return false;
  const auto words = NameWords(date.GetName());
  for (const TDateMeaning& meaning : DateMeanings) {
    if (!HasWord(words, meaning.Derived)) continue;
    for (const auto& other : date.Owner->GetFields()) {
      if (other.get() == &date || other->GetDataType() != dtDateTime || !HasWord(NameWords(other->GetName()), meaning.Source))
        continue;
      // The source's NULLs would be this column's.
      if (notNull && !(other->Column && IsNotNull(*other->Column))) continue;
      date.SetFillType(fltBasedOnColumn);
      date.BasedOnColumn = other->GetName();
      date.Inc = {};
      date.IncMax = {};
      date.Inc[static_cast<std::size_t>(meaning.Unit)] = meaning.From;
      date.IncMax[static_cast<std::size_t>(meaning.Unit)] = meaning.To;
      if (meaning.Unit == IncYears) {
        // Any day of the year, not the other date's day.
        date.Inc[IncDays] = -364;
        date.IncMax[IncDays] = -1;
      }
      out = {Format("based on %s", other->GetName()), Format("named so → %s", meaning.Why)};
      return true;
    }
  }
  return false;
}

void TSuggester::NamedOrTyped(TCustomFillField& field, IZPL_TypedObject* typed, const std::string& tableName,
                              const TRange& range, bool notNull, TSuggestion& out) {
  const TNameKind kind = NameKindOf(field.GetName(), tableName);
  const std::int64_t length = typed ? CharLength(*typed) : 40;
  const int scale = typed ? ScaleOf(*typed) : 2;
  const double maximum = typed ? TypeMaximum(*typed) : 2147483647.0;
  auto bounded = [&](double from, double to) {
    if (range.first) from = *range.first;
    if (range.second) to = *range.second;
    if (to < from) {
      if (range.first) to = from + 1000;
      else from = to - 1000;
    }
    return std::make_pair(std::max(from, -maximum), std::min(to, maximum));
  };

  switch (field.GetDataType()) {
    case dtText:
    case dtGUID: {
      auto* text = AsField<TTextFillField>(&field);
      if (!text) {
        field.SetFillType(fltRandomValues);
        out = {"GUID", "a GUID column"};
        return;
      }
      text->SetFillType(fltRandomValues);
      const bool dictionary = dictionaries_.contains(tableName);
      auto library = [&](int id, const std::string& what) {
        // A dictionary table holds each entry once.
        if (dictionary) {
          const TDataLibraryList& entries = DataLibrary().GetList(id);
          text->SetFillType(fltValuesFromList);
          text->ItemGetMode = igmUnique;
          // Spread over the whole list, not its first letters.
          std::vector<std::string> fitting;
          for (const std::string& entry : entries)
            if (static_cast<std::int64_t>(CharacterCount(entry)) <= length) fitting.push_back(entry);
          const std::size_t taken = std::min<std::size_t>(fitting.size(), DictionaryRows);
          text->Values.clear();
          for (std::size_t i = 0; i < taken; ++i) text->Values.push_back(fitting[i * fitting.size() / taken]);
          if (!text->Values.empty()) {
            // A list shorter than the dictionary's rows: as many rows as entries.
            const auto entriesCount = std::ssize(text->Values);
            if (TkorFillable* owner = OwnerOf(field); owner && owner->Rows > entriesCount) {
              rows_[tableName] = owner->Rows = entriesCount;
              for (TFillSuggestion& said : result_)
                if (said.Item == owner->Name && said.Field.empty() && said.Setting.ends_with(" rows"))
                  said.Setting = Format("%d rows", entriesCount);
            }
            out = {Format("%d %s, each once", text->Values.size(), what),
                   Format("a dictionary of %s → the library's entries, each once", what)};
            return;
          }
          text->SetFillType(fltRandomValues);
        }
        text->StringFillType = sftDataLibrary;
        text->DataLibraryID = id;
        out = {Format("library list %d", id), Format("named like %s → %s (only entries that fit)", what, what)};
      };
      // Dictionary words of a length between the bounds, as far as the column has room.
      auto words = [&](std::int64_t shortest, std::int64_t longest, const std::string& why) {
        text->StringFillType = sftWords;
        text->LengthTo = std::min(length, longest);
        text->LengthFrom = std::min(text->LengthTo, shortest);
        out = {Format("words of %d to %d characters", text->LengthFrom, text->LengthTo), why};
      };
      auto macro = [&](const std::string& pattern, const char* what) {
        text->StringFillType = sftMacro;
        text->Macro = FitMacro(pattern, length);
        out = {"macro " + text->Macro, Format("named like %s → %s", what, what)};
      };
      // One of the values that fit, at random; false when none fits.
      auto oneOf = [&](std::initializer_list<std::string_view> values, const char* why) {
        field.Values.clear();
        for (std::string_view value : values)
          if (std::ssize(value) <= length) field.Values.emplace_back(value);
        if (field.Values.empty()) return false;
        field.SetFillType(fltValuesFromList);
        field.ItemGetMode = igmRandom;
        out = {"one of " + JoinStrings(field.Values, ", "), why};
        return true;
      };
      const std::string localeCode(locale_.Code);
      // A part of the row's place: the column that draws it, or one that follows it.
      auto place = [&](TPlacePart part, const char* what) {
        const TCustomFillField* anchor = PlaceAnchor(field, tableName, kind);
        const bool own = !anchor || SameField(*anchor, field);
        // Entries that do not fit are left out of the place drawn; a part that follows it has
        // to fit whatever was drawn.
        const std::int64_t longest = LongestPlacePart(part);
        if (own ? length < std::min<std::int64_t>(longest, 10) : length < longest) return false;
        text->StringFillType = sftPlaces;
        text->Locale = localeCode;
        text->PlacePart = part;
        text->PlaceOfColumn = own ? std::string() : anchor->GetName();
        const std::string partName = LowerCase(PlacePartNames[part]);
        if (own)
          out = {Format("%s of a place (%s)", partName, localeCode),
                 Format("named like %s → a place of %s", what, locale_.Name)};
        else
          out = {Format("%s of the place of %s", partName, anchor->GetName()),
                 Format("named like %s → of the row's place, as %s", what, anchor->GetName())};
        return true;
      };
      if ((kind == nkGender || kind == nkSalutation || kind == nkUsername) &&
          PersonPart(*text, kind == nkGender ? psGender : kind == nkSalutation ? psSalutation : psUsername, tableName,
                     length, {}, out))
        return;
      bool listedByColumn = false;
      if (const TListKind* listed = ListKindOf(NameWords(field.GetName()), NameWords(tableName), listedByColumn);
          listed && (listedByColumn || kind == nkNone || kind == nkTitle))
        return library(listed->List, listed->What);
      switch (kind) {
        case nkFirstName: return library(locale_.FirstNamesID(), "a first name");
        case nkLastName: return library(locale_.LastNamesID(), "a last name");
        case nkFullName:
          text->StringFillType = sftFullNames;
          text->Locale = localeCode;
          out = {"full names", "named like a person's name → first and last names"};
          return;
        case nkEmail:
          text->StringFillType = sftEmail;
          text->Locale = localeCode;
          text->CaseConversion = ccLowerCase;
          text->NameColumns = PersonNameColumns(field, tableName);
          if (!text->NameColumns.empty()) {
            out = {"e-mail addresses of " + JoinStrings(text->NameColumns, " "),
                   "named like an e-mail address → the address of the row's person"};
            return;
          }
          out = {"e-mail addresses", "named like an e-mail address → e-mail addresses"};
          return;
        case nkPhone:
          if (place(ppPhone, "a phone number")) return;
          return macro(length >= 14 ? "[(]NNN[) ]NNN[-]NNNN" : "NNNNNNNNNNNNNN", "a phone number");
        case nkStreet:
          text->StringFillType = sftStreetAddresses;
          text->Locale = localeCode;
          out = {"street addresses", "named like an address → street and house number"};
          return;
        case nkCity:
          if (place(ppCity, "a city")) return;
          return library(locale_.CitiesID(), "a city");
        case nkState:
          if (length <= 3 ? place(ppRegionCode, "a region code") : place(ppRegion, "a region")) return;
          if (length > 3 && place(ppRegionCode, "a region code")) return;
          break;
        case nkPostcode:
          if (place(ppPostcode, "a postcode")) return;
          return macro("NNNNN", "a postcode");
        case nkCountry: {
          const TPlacePart part = length == 2 ? ppCountryCode2 : length == 3 ? ppCountryCode3 : ppCountry;
          // A country with no other part of a place beside it: a country of the world.
          if (HasPlaceCompanions(field, tableName) && place(part, "a country")) return;
          return library(length == 2 ? LibCountryCodes2 : length == 3 ? LibCountryCodes3 : LibCountries,
                         length <= 3 ? "a country code" : "a country");
        }
        case nkCompany: return library(locale_.CompaniesID(), "a company");
        case nkStatus:
          // The states an order or a task goes through.
          if (oneOf({"new", "open", "paid", "shipped", "closed", "cancelled"}, "named like a status → states of an order"))
            return;
          break;
        case nkCode: return macro("AAA[-]NNNN", "a code");
        case nkCurrency:
          if (oneOf({"Dollar", "Euro", "Pound", "Yen", "Franc", "Krone", "Zloty", "Real", "Peso", "Rupee"},
                    "named like a currency → currencies"))
            return;
          break;
        case nkSecret:
          // Lower-case hexadecimal of the column's length, as hashes are written.
          text->StringFillType = sftMacro;
          text->Macro = std::string(static_cast<std::size_t>(std::clamp<std::int64_t>(length, 1, 128)), 'H');
          text->CaseConversion = ccLowerCase;
          out = {"macro of " + IntToStr(static_cast<std::int64_t>(text->Macro.size())) + " hexadecimal digits",
                 "named like a password or hash → a hash's hexadecimal digits"};
          return;
        case nkURL:
          text->StringFillType = sftURL;
          out = {"URLs", "named like a web address → URLs"};
          return;
        case nkTitle: return words(8, 30, "named like a title → words");
        case nkDescription: return words(20, 80, "named like a text → words");
        case nkFlag:
          if (length == 1) {
            field.SetFillType(fltValuesFromList);
            field.Values = {"Y", "N"};
            out = {"one of Y, N", "named like a flag → Y or N"};
            return;
          }
          break;
        default: break;
      }
      if (length > 3) {
        words(5, 20, Format("text of %d characters, its name not understood → words", length));
        out.Fallback = true;
        return;
      }
      // Room for a code, not a word.
      text->StringFillType = sftMacro;
      text->Macro = std::string(static_cast<std::size_t>(std::max<std::int64_t>(length, 1)), 'A');
      out = {"macro " + text->Macro, Format("text of %d characters → a code of letters", length)};
      return;
    }
    case dtInteger:
    case dtNumber: {
      std::pair<double, double> bounds;
      const char* why = "a number";
      switch (kind) {
        case nkMoney: bounds = bounded(1, 1000), why = "named like an amount"; break;
        case nkQuantity: bounds = bounded(1, 20), why = "named like a quantity"; break;
        case nkAge: bounds = bounded(18, 90), why = "named like an age"; break;
        case nkPercent: bounds = bounded(0, field.GetDataType() == dtNumber && maximum < 10 ? 1 : 100), why = "named like a rate"; break;
        case nkYear: {
          // The last decades up to this year: a year to come is no year a row has seen.
          int year = 0, month = 0, day = 0;
          DecodeDate(now_, year, month, day);
          bounds = bounded(year - 40, year), why = "named like a year → the last decades up to this one";
          break;
        }
        case nkFlag: bounds = bounded(0, 1), why = "named like a flag"; break;
        case nkMinutes: bounds = bounded(5, 180), why = "named like a length in minutes"; break;
        case nkDays: bounds = bounded(1, 14), why = "named like a span of days"; break;
        case nkMilliseconds: bounds = bounded(60000, 480000), why = "named like a length in milliseconds"; break;
        case nkRating: bounds = bounded(1, 5), why = "named like a rating"; break;
        default: bounds = bounded(1, 1000); break;
      }
      NumberRange(field, bounds.first, bounds.second, scale);
      out = {Format("random from %s to %s", Number(bounds.first, scale), Number(bounds.second, scale)),
             std::string(why) + " → " + (range.first || range.second ? "within its check" : "a modest range")};
      return;
    }
    case dtDateTime: {
      auto* date = AsField<TDateFillField>(&field);
      date->SetFillType(fltRandomValues);
      date->TimeFrom = 0;
      date->TimeTo = EncodeTime(23, 59, 59, 0);
      if (range.first || range.second) {
        // Three years within the bounds, as near to now as they allow.
        date->DateTo = std::floor(range.second.value_or(std::max(DateOf(now_), range.first.value_or(0) + 3 * 365)));
        date->DateFrom = std::ceil(range.first.value_or(date->DateTo - 3 * 365));
        if (!range.first || !range.second) date->DateFrom = std::max(date->DateFrom, date->DateTo - 3 * 365);
        out = {Format("random from %s to %s", FormatDateTime("yyyy-mm-dd", date->DateFrom),
                      FormatDateTime("yyyy-mm-dd", date->DateTo)),
               "a date → within its check"};
      } else if (OrderByMeaning(*date, notNull, out)) {
        // Set as the meaning of the names says.
      } else if (kind == nkBirthDate) {
        // Adults of today: 18 to 80 years old.
        date->DateFrom = DateOf(IncYear(now_, -80));
        date->DateTo = DateOf(IncYear(now_, -18));
        out = {Format("random from %s to %s", FormatDateTime("yyyy-mm-dd", date->DateFrom),
                      FormatDateTime("yyyy-mm-dd", date->DateTo)),
               "named like a birth date → adults' birth dates, 18 to 80 years old"};
      } else if (typed && (typed->GetDataType() == zdtTime || typed->GetDataType() == zdtTimeTZ)) {
        out = {"random time of day", "a time → any time of day"};
      } else {
        date->DateFrom = DateOf(IncYear(now_, -3));
        date->DateTo = DateOf(now_);
        out = {Format("random in the last three years to %s", FormatDateTime("yyyy-mm-dd", now_)),
               kind == nkStamp ? "named like a time stamp → the recent past" : "a date → the recent past"};
      }
      // Zoned values where the locale's places are.
      if (typed && IsZoned(typed->GetDataType())) {
        const std::string_view code = locale_.Code;
        if (std::string zone = CountryTimeZone(code.substr(code.find('_') + 1)); !zone.empty()) {
          date->TimeZones = {zone};
          out.Setting += ", in " + zone;
          out.Reason += "; with a zone → the main zone of the locale " + std::string(locale_.Name);
        }
      }
      return;
    }
    case dtBoolean:
      field.SetFillType(fltRandomValues);
      out = {"random true or false", kind == nkFlag ? "named like a flag" : "a boolean"};
      return;
    case dtLargeText: {
      auto* text = AsField<TTextBLOBFillField>(&field);
      text->SetFillType(fltRandomValues);
      text->TextFillType = tbfMultipleParagraphs;
      text->ParagraphsFrom = 1;
      text->ParagraphsTo = 3;
      out = {"1 to 3 paragraphs", "a text BLOB → paragraphs"};
      return;
    }
    case dtLargeBinary:
      if (auto* binary = AsField<TBlobFillField>(&field); binary && notNull) {
        // Bytes have no random kind: the sample images every user gets are real files to send.
        binary->SetFillType(fltFilesFromFolder);
        binary->Folder = Folders().SampleDataFolder + "Product Images";
        binary->FileFilter = "*.*";
        out = {"files of " + binary->Folder, "a NOT NULL binary BLOB → the sample images"};
        return;
      }
      [[fallthrough]];
    default:
      out = {"NULL", "a binary BLOB or a type without values of its own: left NULL"};
      return;
  }
}

}  // namespace

std::vector<TFillSuggestion> SuggestFillSettings(TkorFillProject& project, const std::vector<TkorFillable*>& items,
                                                 const TSuggestOptions& options) {
  return TSuggester(project, options).Run(items);
}

std::vector<std::string> RealismSummary(const std::vector<TFillSuggestion>& suggestions) {
  std::vector<std::string> fallbacks;
  std::size_t texts = 0;
  for (const TFillSuggestion& suggestion : suggestions) {
    if (!suggestion.Text || suggestion.Field.empty()) continue;
    ++texts;
    if (suggestion.Fallback)
      fallbacks.push_back(Format("  %s.%s: %s", suggestion.Item, suggestion.Field, suggestion.Reason));
  }
  std::vector<std::string> lines{Format("Text columns: %d suggested, %d understood from their names, types, keys or "
                                        "checks, %d left at words fitted to their length%s",
                                        texts, texts - fallbacks.size(), fallbacks.size(), fallbacks.empty() ? "." : ":")};
  lines.insert(lines.end(), fallbacks.begin(), fallbacks.end());
  return lines;
}

}  // namespace kor
