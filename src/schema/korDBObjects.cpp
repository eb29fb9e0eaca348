#include "schema/korDBObjects.h"

#include "foundation/korException.h"
#include "foundation/korText.h"

namespace kor {

TZPL_InterfaceList::TZPL_InterfaceList(TZPL_ObjectType itemType, bool ownsObjects)
    : itemType_(itemType), ownsObjects_(ownsObjects) {}

IZPL_BaseInterface* TZPL_InterfaceList::Get(int index) const {
  KOR_ASSERT(index >= 0 && index < Count(), "TZPL_InterfaceList.Get: index out of range");
  return items_[static_cast<std::size_t>(index)];
}

int TZPL_InterfaceList::Add(std::unique_ptr<IZPL_BaseInterface> object) {
  KOR_ASSERT(ownsObjects_ && object, "TZPL_InterfaceList.Add: owned object into a combined list");
  items_.push_back(object.get());
  owned_.push_back(std::move(object));
  return Count() - 1;
}

int TZPL_InterfaceList::Add(IZPL_BaseInterface* object) {
  KOR_ASSERT(!ownsObjects_ && object, "TZPL_InterfaceList.Add: borrowed object into an owning list");
  items_.push_back(object);
  return Count() - 1;
}

namespace {
bool NamesMatch(std::string_view a, std::string_view b, bool ignoreCase) {
  return ignoreCase ? SameText(a, b) : a == b;
}
}  // namespace

IZPL_BaseInterface* TZPL_InterfaceList::FindByName(std::string_view name, bool ignoreCase) const {
  for (IZPL_BaseInterface* item : items_)
    if (NamesMatch(item->GetName(), name, ignoreCase)) return item;
  return nullptr;
}

IZPL_BaseInterface* TZPL_InterfaceList::FindByDisplayName(std::string_view name, bool ignoreCase) const {
  for (IZPL_BaseInterface* item : items_) {
    auto* schemaObject = dynamic_cast<IZPL_SchemaObject*>(item);
    std::string itemName = schemaObject ? schemaObject->GetDisplayName() : item->GetName();
    if (NamesMatch(itemName, name, ignoreCase)) return item;
  }
  return nullptr;
}

std::string QuoteIdentifier(std::string_view name, bool force, bool dialect3) {
  if (name.find('"') != std::string_view::npos || !dialect3) return std::string(name);
  if (!force) {
    auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
    bool plain = !name.empty() && (isUpper(name[0]) || isLower(name[0]));
    bool hasUpper = false;
    for (char c : name) {
      if (isUpper(c)) hasUpper = true;
      else if (isLower(c)) plain = false;
      else if (!((c >= '0' && c <= '9') || c == '$' || c == '_')) plain = false;
    }
    if (plain && hasUpper) return std::string(name);
  }
  return "\"" + std::string(name) + "\"";
}

}  // namespace kor
