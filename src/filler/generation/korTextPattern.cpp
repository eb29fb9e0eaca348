/*
 * Parses a SIMILAR TO pattern into a flat list of nodes (character sets, sequences, choices and
 * repetitions), each holding its children's indexes and the fewest characters it matches. The node
 * tree is then used three ways: Generate draws a random text within a length, Match checks a text
 * by backtracking, and Count bounds how many texts Generate can make. The parser adds children
 * before their parent, so each child's index is lower and MinLength can be summed as nodes are
 * built. StandardPattern rewrites a LIKE pattern, or one with its own ESCAPE, into the
 * backslash-escaped form the parser reads.
 */
#include "filler/generation/korTextPattern.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "foundation/korEncoding.h"
#include "foundation/korException.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {

namespace {

// Every code point from from through to, in order; empty when to is below from.
std::u32string Range(char32_t from, char32_t to) {
  std::u32string chars;
  for (char32_t c = from; c <= to; ++c) chars.push_back(c);
  return chars;
}

// What "%" and "_" are made of: letters, which read as text (they match any character).
const std::u32string& AnyCharacters() {
  // Built once on first use. Set stores a sorted copy, and Count assumes exactly these 26 letters
  // for any set marked Any.
  static const std::u32string any = Range(U'a', U'z');
  return any;
}

// Printable ASCII: what a class of exclusions leaves its characters from.
const std::u32string& Printable() {
  // Space through tilde: the fallback when excluding letters, digits and the blank leaves nothing.
  static const std::u32string printable = Range(U' ', U'~');
  return printable;
}

}  // namespace

// Recursive descent over the pattern's characters.
// Recursive descent over the pattern's characters.
class TTextPattern::TParser {
public:
  // The text is read as code points, so at_ counts characters rather than bytes; Fail reports at_
  // + 1 as the position.
  TParser(TTextPattern& pattern, std::string_view text) : pattern_(pattern), text_(text), chars_(UTF8ToCodePoints(text)) {}

  int Parse() {
    const int root = Alternation();
    // Alternation returns only at the end or at an unescaped ")", so a leftover here is a ")" that
    // no "(" opened.
    if (at_ < chars_.size()) Fail(chars_[at_] == U')' ? "a \")\" closes no \"(\"" : "this character must be escaped");
    return root;
  }

private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw Exception(Format("The pattern \"%s\" is not understood at character %d: %s.", text_, at_ + 1, what));
  }
  bool AtEnd() const { return at_ >= chars_.size(); }
  bool Escaped() const { return !AtEnd() && chars_[at_] == U'\\'; }
  // The escaped character after the escape.
  char32_t TakeEscaped() {
    // Steps over the backslash; a backslash as the pattern's last character has nothing to escape.
    ++at_;
    if (AtEnd()) Fail("the escape character ends it");
    return chars_[at_++];
  }

  int Set(std::u32string chars, bool any = false) {
    // Sorting and removing duplicates lets Match find a character by binary search and gives each
    // character one equal chance in Generate; a set matches exactly one character, hence MinLength
    // 1.
    std::ranges::sort(chars);
    chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
    if (chars.empty()) Fail("a class of characters that holds none");
    return pattern_.Add({nkSet, std::move(chars), any, {}, 0, 0, 1});
  }
  int Sequence(std::vector<int> children) {
    // A sequence's shortest match is the sum of its parts'; an empty sequence, as in "a|" or "()",
    // matches only the empty text.
    std::size_t length = 0;
    for (int child : children) length += pattern_.nodes_[static_cast<std::size_t>(child)].MinLength;
    return pattern_.Add({nkSequence, {}, false, std::move(children), 0, 0, length});
  }
  int Repeat(int child, std::size_t min, std::size_t max) {
    // The shortest match is min copies of the child's, so "a*" has MinLength 0 and "[0-9]{3}" has
    // 3.
    return pattern_.Add(
        {nkRepeat, {}, false, {child}, min, max, min * pattern_.nodes_[static_cast<std::size_t>(child)].MinLength});
  }

  int Alternation() {
    std::vector<int> choices{Term()};
    while (!AtEnd() && !Escaped() && chars_[at_] == U'|') {
      ++at_;
      choices.push_back(Term());
    }
    // A single choice is returned as is, without a choice node.
    if (choices.size() == 1) return choices[0];
    // The choice's MinLength is its shortest branch's, which lets Generate always find a branch
    // that fits.
    std::size_t shortest = Unbounded;
    for (int choice : choices) shortest = std::min(shortest, pattern_.nodes_[static_cast<std::size_t>(choice)].MinLength);
    return pattern_.Add({nkChoice, {}, false, std::move(choices), 0, 0, shortest});
  }

  int Term() {
    std::vector<int> factors;
    while (!AtEnd() && (Escaped() || (chars_[at_] != U'|' && chars_[at_] != U')'))) factors.push_back(Factor());
    return Sequence(std::move(factors));
  }

  int Factor() {
    int primary = Primary();
    // Postfix operators apply in turn to what is already built, so "a?*" repeats the optional a.
    while (!AtEnd() && !Escaped()) {
      const char32_t c = chars_[at_];
      if (c == U'*') primary = Repeat(primary, 0, Unbounded);
      else if (c == U'+') primary = Repeat(primary, 1, Unbounded);
      else if (c == U'?') primary = Repeat(primary, 0, 1);
      else if (c == U'{') {
        primary = Bounds(primary);
        // Bounds consumes its own characters, so the shared ++at_ below is skipped.
        continue;
      } else break;
      ++at_;
    }
    return primary;
  }

  // {m}, {m,} or {m,n} after the primary.
  int Bounds(int primary) {
    ++at_;
    auto number = [&]() -> std::optional<std::size_t> {
      std::size_t value = 0;
      bool any = false;
      for (; !AtEnd() && chars_[at_] >= U'0' && chars_[at_] <= U'9'; ++at_, any = true) {
        value = value * 10 + (chars_[at_] - U'0');
        // Capping each number as it is read keeps the accumulated value from overflowing.
        if (value > 10000) Fail("a repetition of more than 10000");
      }
      return any ? std::optional(value) : std::nullopt;
    };
    const std::optional<std::size_t> min = number();
    if (!min) Fail("a \"{\" without the number of repetitions");
    // {m} means exactly m; after a comma, a missing number leaves the top open, so {2,} becomes 2
    // to Unbounded.
    std::size_t max = *min;
    if (!AtEnd() && chars_[at_] == U',') {
      ++at_;
      max = number().value_or(Unbounded);
    }
    if (AtEnd() || chars_[at_] != U'}') Fail("a \"{\" is not closed by \"}\"");
    ++at_;
    if (max < *min) Fail("the upper bound of a repetition is below its lower one");
    return Repeat(primary, *min, max);
  }

  int Primary() {
    // Term checks AtEnd before calling Factor, so a character is always present here.
    if (Escaped()) return Set({TakeEscaped()});
    const char32_t c = chars_[at_];
    switch (c) {
      case U'(': {
        ++at_;
        const int inner = Alternation();
        if (AtEnd() || chars_[at_] != U')') Fail("a \"(\" is not closed by \")\"");
        ++at_;
        return inner;
      }
      case U'[': return Class();
      // "%" is any run of characters, including none: a repetition of the any-set with no upper
      // bound.
      case U'%': ++at_; return Repeat(Set(AnyCharacters(), true), 0, Unbounded);
      case U'_': ++at_; return Set(AnyCharacters(), true);
      // These characters have a meaning only after a primary or inside brackets, so unescaped they
      // cannot start one.
      case U']': case U'^': case U'-': case U'+': case U'*': case U'?': case U'{': case U'}':
        Fail(Format("\"%s\" must be escaped, or written in brackets", CodePointsToUTF8(std::u32string(1, c))));
      default: ++at_; return Set({c});
    }
  }

  // [abc], [a-z], [[:DIGIT:]], [^x], [a-z^q]: the characters included, less those after "^".
  int Class() {
    // start keeps the "[" position, so an unclosed class is reported there rather than at the end.
    const std::size_t start = at_++;
    std::u32string included;
    std::u32string excluded;
    bool excluding = false;
    bool any = false;  // an item before "^": a class of exclusions alone leaves them out of every character
    for (;;) {
      if (AtEnd()) {
        at_ = start;
        Fail("a \"[\" is not closed by \"]\"");
      }
      // Items before "^" go into included, those after it into excluded.
      std::u32string& into = excluding ? excluded : included;
      const char32_t c = chars_[at_];
      if (c == U']' && !Escaped()) {
        ++at_;
        break;
      }
      if (c == U'^' && !Escaped()) {
        if (excluding) Fail("a second \"^\" in a class of characters");
        excluding = true;
        ++at_;
        continue;
      }
      if (c == U'[' && !Escaped()) {
        into += NamedClass();
        any = any || !excluding;
        continue;
      }
      const char32_t from = Escaped() ? TakeEscaped() : chars_[at_++];
      // A "-" makes a range only when another character follows that is not "]", so in "[a-]" the
      // "-" is a member of its own.
      if (!AtEnd() && chars_[at_] == U'-' && at_ + 1 < chars_.size() && chars_[at_ + 1] != U']') {
        ++at_;
        const char32_t to = Escaped() ? TakeEscaped() : chars_[at_++];
        if (to < from) Fail("a range of characters that ends before it starts");
        into += Range(from, to);
      } else {
        into.push_back(from);
      }
      any = any || !excluding;
    }
    // Exclusions alone leave letters, digits and blanks, which read as text, else any other.
    auto without = [&](std::u32string chars) {
      std::erase_if(chars, [&](char32_t c) { return excluded.find(c) != std::u32string::npos; });
      return chars;
    };
    // Example: "[a-c^b]" leaves "ac"; "[^0-9]" leaves the letters and the blank; "[^[:ALNUM:] ]"
    // empties that default and falls back to printable ASCII without those characters.
    std::u32string chars = without(any ? included : Range(U'0', U'9') + Range(U'A', U'Z') + Range(U'a', U'z') + U" ");
    if (chars.empty() && !any) chars = without(Printable());
    return Set(std::move(chars));
  }

  // [:ALPHA:] and the others, whose characters a value may hold.
  std::u32string NamedClass() {
    // at_ is on the "["; the name runs from after "[:" to the next ":]", and at_ then moves past
    // it, leaving the class's own "]" for Class to read.
    const std::size_t close = std::u32string_view(chars_).find(U":]", at_);
    if (at_ + 1 >= chars_.size() || chars_[at_ + 1] != U':' || close == std::u32string::npos)
      Fail("a \"[\" in a class of characters that names no class such as [:ALPHA:]");
    // Upper-cased, so [:digit:] names the same class as [:DIGIT:].
    const std::string name = UpperCase(CodePointsToUTF8(std::u32string_view(chars_).substr(at_ + 2, close - at_ - 2)));
    at_ = close + 2;
    const std::u32string upper = Range(U'A', U'Z');
    const std::u32string lower = Range(U'a', U'z');
    const std::u32string digits = Range(U'0', U'9');
    if (name == "ALPHA") return upper + lower;
    if (name == "UPPER") return upper;
    if (name == "LOWER") return lower;
    if (name == "DIGIT") return digits;
    if (name == "ALNUM") return upper + lower + digits;
    // A blank matches either; the other white space would only look odd in a value.
    if (name == "SPACE" || name == "WHITESPACE") return U" ";
    Fail(Format("\"[:%s:]\" is no class of characters (ALPHA, UPPER, LOWER, DIGIT, ALNUM, SPACE, WHITESPACE)", name));
  }

  TTextPattern& pattern_;
  std::string_view text_;
  std::u32string chars_;
  std::size_t at_ = 0;
};

// Rewrites character by character into a pattern whose only escape is the backslash. Example, LIKE
// with escape "!": "A[1]!%_" becomes "A\[1\]\%_", with the brackets and the escaped "%" taken
// literally and "_" still any one character.
std::string StandardPattern(std::string_view pattern, bool like, std::string_view escape) {
  const std::u32string escapeChars = UTF8ToCodePoints(escape);
  if (escapeChars.size() > 1) throw Exception(Format("The escape \"%s\" of a pattern is more than one character.", escape));
  static constexpr std::u32string_view Special = U"[]()|^-+*?{}\\";
  std::string out;
  const std::u32string chars = UTF8ToCodePoints(pattern);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    char32_t c = chars[i];
    // The escape marks the next character as literal; an escape that is the last character is
    // handled by the branch below as an ordinary one.
    if (!escapeChars.empty() && c == escapeChars[0] && i + 1 < chars.size()) {
      c = chars[++i];
      // An escaped character stands for itself.
      if (Special.find(c) != std::u32string_view::npos || c == U'%' || c == U'_') out.push_back('\\');
    } else if (like ? Special.find(c) != std::u32string_view::npos : c == U'\\') {
      out.push_back('\\');
    }
    AppendUTF8(out, c);
  }
  return out;
}

TTextPattern::TTextPattern(std::string_view pattern) {
  TParser parser(*this, pattern);
  // root_ is the index of the outermost node the parser built.
  root_ = parser.Parse();
}

int TTextPattern::Add(TNode node) {
  // Nodes are never removed, so indexes stay valid; callers keep indexes, not references, because
  // push_back may move the vector's storage.
  nodes_.push_back(std::move(node));
  return static_cast<int>(nodes_.size() - 1);
}

void TTextPattern::Append(std::string& out, TRandomGenerator& random, std::size_t maxLength) const {
  std::u32string chars;
  // maxLength 0 leaves room unbounded; a limit below MinLength is raised to it, which meets
  // Generate's precondition and yields a shortest match.
  Generate(root_, chars, random, maxLength == 0 ? Unbounded : std::max(maxLength, MinLength()));
  for (char32_t c : chars) AppendUTF8(out, c);
}

bool TTextPattern::Matches(std::string_view text) const {
  const std::u32string chars = UTF8ToCodePoints(text);
  // The final continuation accepts only an end at the text's length, so the match must cover the
  // whole text.
  return Match(root_, chars, 0, [&](std::size_t end) { return end == chars.size(); });
}

bool TTextPattern::Match(int index, const std::u32string& text, std::size_t at,
                         const std::function<bool(std::size_t)>& next) const {
  const TNode& node = nodes_[static_cast<std::size_t>(index)];
  switch (node.Kind) {
    case nkSet:
      // Any-sets take any character; others are looked up in their sorted Chars, and next sees the
      // position after that one character.
      return at < text.size() && (node.Any || std::ranges::binary_search(node.Chars, text[at])) && next(at + 1);
    case nkSequence: {
      // Matches children left to right, each handing its possible end positions to the next, so a
      // later failure backtracks into earlier children.
      std::function<bool(std::size_t, std::size_t)> from = [&](std::size_t child, std::size_t position) {
        if (child == node.Children.size()) return next(position);
        return Match(node.Children[child], text, position, [&](std::size_t end) { return from(child + 1, end); });
      };
      return from(0, at);
    }
    case nkChoice:
      // Every branch is tried from the same position with the same continuation until one leads to
      // an accepted end.
      return std::ranges::any_of(node.Children, [&](int child) { return Match(child, text, at, next); });
    case nkRepeat: {
      // As few repetitions as will do first; one that takes no character ends them.
      std::function<bool(std::size_t, std::size_t)> times = [&](std::size_t count, std::size_t position) {
        if (count >= node.Min && next(position)) return true;
        if (count >= node.Max) return false;
        return Match(node.Children[0], text, position, [&](std::size_t end) {
          // Once Min is reached, a repetition that consumed nothing is rejected, so a child
          // matching the empty text, as in "(a*)*", cannot recurse forever.
          return (end != position || count < node.Min) && times(count + 1, end);
        });
      };
      return times(0, at);
    }
  }
  return false;
}

void TTextPattern::Generate(int index, std::u32string& out, TRandomGenerator& random, std::size_t room) const {
  const TNode& node = nodes_[static_cast<std::size_t>(index)];
  auto minOf = [&](int child) { return nodes_[static_cast<std::size_t>(child)].MinLength; };
  switch (node.Kind) {
    case nkSet:
      // Draws one of the set's characters; for an any-set these are the 26 small letters of
      // AnyCharacters.
      out.push_back(node.Chars[random.Random(static_cast<std::uint32_t>(node.Chars.size()))]);
      break;
    case nkSequence: {
      // Each part leaves the room the parts after it need.
      std::size_t later = node.MinLength;
      for (int child : node.Children) {
        later -= minOf(child);
        const std::size_t before = out.size();
        // Example: "[A-Z]{3}-[0-9]{2,4}" with room 8 has MinLength 6. The letters get room 5 and
        // write 3, the "-" gets room 3, and the digits get the 4 left, so they draw 2 to 4 digits.
        Generate(child, out, random, room - later);
        room -= out.size() - before;
      }
      break;
    }
    case nkChoice: {
      // Only branches whose shortest match fits are drawn from; the shortest one always does,
      // since room is at least the choice's MinLength.
      std::vector<int> fitting;
      for (int child : node.Children)
        if (minOf(child) <= room) fitting.push_back(child);
      Generate(fitting[random.Random(static_cast<std::uint32_t>(fitting.size()))], out, random, room);
      break;
    }
    case nkRepeat: {
      // Open ends repeat a few more times than they must, as far as the room allows.
      const std::size_t each = minOf(node.Children[0]);
      // Example: "[0-9]+" with room 5: most starts at 1 + 8 = 9 and the room caps it at 5, giving
      // 1 to 5 digits. A child of MinLength 0 leaves most uncapped by the room.
      std::size_t most = node.Max == Unbounded ? node.Min + 8 : node.Max;
      if (each > 0) most = std::min(most, room / each);
      most = std::max(most, node.Min);
      const std::size_t count = node.Min + random.Random(static_cast<std::uint32_t>(most - node.Min + 1));
      for (std::size_t i = 0; i < count; ++i) {
        const std::size_t before = out.size();
        // Each repetition leaves the minimum the remaining ones need, the same rule a sequence
        // follows.
        Generate(node.Children[0], out, random, room - (count - i - 1) * each);
        room -= out.size() - before;
      }
      break;
    }
  }
}

double TTextPattern::Count(int index) const {
  const TNode& node = nodes_[static_cast<std::size_t>(index)];
  switch (node.Kind) {
    case nkSet:
      // "%" and "_" are made of the 26 small letters.
      return node.Any ? 26.0 : static_cast<double>(node.Chars.size());
    case nkSequence: {
      // A sequence multiplies its parts' counts; a choice below adds its branches'.
      double count = 1;
      for (int child : node.Children) count *= Count(child);
      return count;
    }
    case nkChoice: {
      double count = 0;
      for (int child : node.Children) count += Count(child);
      return count;
    }
    case nkRepeat: {
      const double each = Count(node.Children[0]);
      if (node.Max == Unbounded) return each > 1 ? std::numeric_limits<double>::infinity() : 1;
      double count = 0;
      // A bounded repetition adds each^times for every allowed count: [0-9]{2,4} gives 100 + 1000
      // + 10000 = 11100.
      for (std::size_t times = node.Min; times <= node.Max; ++times) count += std::pow(each, static_cast<double>(times));
      return count;
    }
  }
  return 0;
}

}  // namespace kor
