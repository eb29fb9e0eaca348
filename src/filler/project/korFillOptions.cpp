/*
 * Keeps text options under keys that compare without regard to case, and an empty value means the
 * option is absent. Each call that actually alters the list runs between Changing and Changed, and
 * Changed raises OnChange.
 */
#include "filler/project/korFillOptions.h"

#include <algorithm>

#include "foundation/korText.h"

namespace kor {

// True for "True" in any case or for any integer other than zero; "False", "0" and any non-numeric
// text are false.
bool OptionTextIsTrue(std::string_view text) {
  if (SameText(text, "True")) return true;
  std::int64_t number = 0;
  return TryStrToInt64(text, number) && number != 0;
}

bool TkorOptionList::HasOption(std::string_view key) const {
  return std::ranges::any_of(entries_, [&](const auto& e) { return SameText(e.first, key); });
}

std::string TkorOptionList::GetText(std::string_view key) const {
  for (const auto& [name, value] : entries_)
    if (SameText(name, key)) return value;
  return {};
}

void TkorOptionList::SetText(std::string_view key, std::string_view value) {
  auto it = std::ranges::find_if(entries_, [&](const auto& e) { return SameText(e.first, key); });
  if (it == entries_.end()) {
    // An empty value for a missing key changes nothing; for an existing key it removes the entry.
    if (value.empty()) return;
    Changing();
    // New keys are stored upper-cased; lookups ignore case either way.
    entries_.emplace_back(UpperCase(key), std::string(value));
  } else {
    // An equal value returns before Changing, so listeners hear only of real changes.
    if (it->second == value) return;
    Changing();
    if (value.empty()) entries_.erase(it);
    else it->second = std::string(value);
  }
  Changed();
}

void TkorOptionList::Assign(const TkorOptionList& source) {
  // Comparing first keeps OnChange silent when an identical list is assigned.
  if (entries_ == source.entries_) return;
  Changing();
  entries_ = source.entries_;
  Changed();
}

void TkorOptionList::Clear() {
  if (entries_.empty()) return;
  Changing();
  entries_.clear();
  Changed();
}

void TkorOptionList::Changed() {
  if (OnChange) OnChange();
}

}  // namespace kor
