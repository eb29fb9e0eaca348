/*
 * Implements the support helpers whose bodies are not inline: error capture, variant-to-text
 * conversion, and the stub item's lookup search and reference query.
 */
#include "korGenerationTestSupport.h"

#include "db/korDBConnectivityFactory.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor::test {

// Only std::exception is caught. Returning "(no error)" lets a test compare the message of an
// action that failed to throw and see that result plainly.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

std::string Text(const TVariant& value) {
  if (VarIsNull(value)) return "NULL";
  if (auto* text = std::get_if<std::string>(&value)) return *text;
  if (auto* integer = std::get_if<std::int64_t>(&value)) return IntToStr(*integer);
  if (auto* number = std::get_if<double>(&value)) return FloatToStr(*number);
  if (auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  // Every alternative not matched above is read as TVarDateTime and printed through FloatToStr of
  // its Value.
  return "date " + FloatToStr(std::get<TVarDateTime>(value).Value);
}

TCustomDataLookup* TStubItem::FindLookup(std::string_view name) const {
  TCustomDataLookup* found = nullptr;
  // There is no early exit, so when two lookups match the name, the last one wins.
  for (const auto& lookup : Lookups)
    if (SameText(lookup->GetName(), name)) found = lookup.get();
  return found;
}

void TStubItem::ReferenceValues(const std::string& table, const std::string& column, std::vector<std::string>& values,
                                const std::vector<std::string>& orderBy, const std::string& where) {
  // orderBy and where are ignored. The FAIL check comes first, and a key missing from Reference
  // answers an empty list.
  if (table == "FAIL") throw Exception("connection lost");
  auto it = Reference.find(table + "." + column);
  values = it == Reference.end() ? std::vector<std::string>() : it->second;
}

}  // namespace kor::test
