#pragma once
// Suggested fill settings: reads a project's schema (keys, references, NOT NULL, checks,
// triggers, generators, types and column names) and gives every field without a fill rule
// one that inserts valid rows, each with the reason the user reads.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/korDateTime.h"

namespace kor {

class TkorFillable;
class TkorFillProject;

struct TFillSuggestion {
  std::string Item;
  std::string Field;  // empty: about the item itself (rows, order, fill)
  std::string Setting;
  std::string Reason;
  bool Text = false;      // about a text column
  bool Fallback = false;  // the column says nothing of itself: words fitted to its length
};

struct TSuggestOptions {
  // Rows of a table that references no other; a child gets twice its largest parent's.
  std::int64_t Rows = 100;
  // Replace the rules fields already have, not only fill the empty ones.
  bool Replace = false;
  // The moment that "created" and "updated" ranges end at.
  TDateTime Now = 0;
  // The locale whose names, streets and places texts get (a locale code); empty: the project's
  // (its option LOCALE), else en_US. A locale given here becomes the project's.
  std::string Locale;
};

// Suggests settings for the items (all of the project's when empty); the project keeps its
// structure engine, whose connection answers a few questions (identity columns, how many key
// values are left). Puts the tables in foreign-key order, turns on texts that fit their
// columns, and gives items the lookups their keys and references read.
std::vector<TFillSuggestion> SuggestFillSettings(TkorFillProject& project, const std::vector<TkorFillable*>& items,
                                                 const TSuggestOptions& options);

// How far the names told what the text columns hold: a line of counts, then a line per column
// left at the fallback, with its reason.
std::vector<std::string> RealismSummary(const std::vector<TFillSuggestion>& suggestions);

}  // namespace kor
