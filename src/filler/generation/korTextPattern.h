#pragma once
// Texts that match a pattern of the database's SIMILAR TO or LIKE: codes that a CHECK such as
// CODE SIMILAR TO '[A-Z]{3}-[0-9]{2,4}' lets through.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/korRandom.h"

namespace kor {

// A pattern of SIMILAR TO with a backslash as its escape, the form text kinds keep: a LIKE
// pattern (like) or one with an ESCAPE of its own (escape, one character or none) rewritten.
std::string StandardPattern(std::string_view pattern, bool like, std::string_view escape);

class TTextPattern {
public:
  // A pattern of SIMILAR TO whose escape is the backslash; raises naming what is wrong and where.
  explicit TTextPattern(std::string_view pattern);

  // The fewest characters a match has.
  std::size_t MinLength() const { return nodes_[root_].MinLength; }
  // A match of at most maxLength characters (0: a length of its own), appended to out; a
  // pattern whose MinLength exceeds maxLength gives its shortest match.
  void Append(std::string& out, TRandomGenerator& random, std::size_t maxLength) const;
  // How many different texts Append can make, at most (a choice's branches may overlap);
  // infinity for a repetition without bound.
  double Count() const { return Count(root_); }
  // Whether the whole text matches, as SIMILAR TO judges it (letters in their case).
  bool Matches(std::string_view text) const;

private:
  enum TKind : std::uint8_t { nkSet, nkSequence, nkChoice, nkRepeat };
  struct TNode {
    TKind Kind;
    std::u32string Chars;        // nkSet: the characters it is made of
    bool Any = false;            // nkSet: matches any character ("%", "_")
    std::vector<int> Children;   // nkSequence, nkChoice; nkRepeat: the one repeated
    std::size_t Min = 0;         // nkRepeat
    std::size_t Max = 0;         // nkRepeat; Unbounded for none
    std::size_t MinLength = 0;   // of a match
  };
  static constexpr std::size_t Unbounded = static_cast<std::size_t>(-1);

  class TParser;
  int Add(TNode node);
  // Appends a match within room characters (room >= the node's MinLength).
  void Generate(int node, std::u32string& out, TRandomGenerator& random, std::size_t room) const;
  double Count(int node) const;
  // Whether the node matches the text from at, followed by what next accepts of the rest.
  bool Match(int node, const std::u32string& text, std::size_t at, const std::function<bool(std::size_t)>& next) const;

  std::vector<TNode> nodes_;
  int root_ = 0;
};

}  // namespace kor
