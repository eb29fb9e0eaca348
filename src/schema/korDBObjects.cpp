/*
 * Holds lists of schema objects, search results, the default name order and identifier quoting for
 * dialect 3 SQL. TZPL_InterfaceList keeps its items in order in items_; a list that owns its
 * objects also holds them in owned_. Every add, remove, change, reload and the list's destruction
 * is announced through Fire to the registered listeners. Remove frees an owned object only after
 * the listeners have seen it, while RemoveKeep moves it into removed_ so the pointer it returns
 * stays usable.
 */
#include "schema/korDBObjects.h"

#include <algorithm>
#include <typeinfo>

#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "schema/korDBObjectsImpl.h"

namespace kor {

void ZPL_NotSupported(const IZPL_BaseInterface& object, const char* operation) {
  throw EZPL_SchemaError(Format("%s not supported for object \"%s\"", operation, object.GetName()));
}

TZPL_InterfaceList::TZPL_InterfaceList(TZPL_ObjectType itemType, bool ownsObjects)
    : itemType_(itemType), ownsObjects_(ownsObjects) {}

// Listeners hear lekDestroying with no object while the items are still in place.
TZPL_InterfaceList::~TZPL_InterfaceList() { Fire(lekDestroying, nullptr); }

IZPL_BaseInterface* TZPL_InterfaceList::Get(int index) const {
  KOR_ASSERT(index >= 0 && index < Count(), "TZPL_InterfaceList.Get: index out of range");
  return items_[static_cast<std::size_t>(index)];
}

int TZPL_InterfaceList::IndexOf(const IZPL_BaseInterface* object) const {
  auto it = std::ranges::find(items_, object);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

int TZPL_InterfaceList::Add(std::unique_ptr<IZPL_BaseInterface> object) {
  // An owning list takes only unique_ptr objects, and a borrowing list takes only plain pointers;
  // mixing them fails the assertion.
  KOR_ASSERT(ownsObjects_ && object, "TZPL_InterfaceList.Add: owned object into a combined list");
  IZPL_BaseInterface* added = object.get();
  items_.push_back(added);
  owned_.push_back(std::move(object));
  Fire(lekAdded, added);
  // The index is found by searching. If the same pointer was already in the list, this returns the
  // earlier index, not the new last one.
  return IndexOf(added);
}

int TZPL_InterfaceList::Add(IZPL_BaseInterface* object) {
  KOR_ASSERT(!ownsObjects_ && object, "TZPL_InterfaceList.Add: borrowed object into an owning list");
  items_.push_back(object);
  Fire(lekAdded, object);
  return IndexOf(object);
}

int TZPL_InterfaceList::AddUnique(std::unique_ptr<IZPL_BaseInterface> object) {
  // A name already present, as FindByName matches it by default, gives -1; the object passed in is
  // then destroyed when the unique_ptr parameter goes.
  if (FindByName(object->GetName())) return -1;
  return Add(std::move(object));
}

int TZPL_InterfaceList::AddUnique(IZPL_BaseInterface* object) {
  if (FindByName(object->GetName())) return -1;
  return Add(object);
}

void TZPL_InterfaceList::AddAll(const TZPL_InterfaceList& list) {
  // Goes through the borrowing Add, so it works only for a non-owning list, and the items stay
  // owned by the source list.
  for (IZPL_BaseInterface* item : list.items_) Add(item);
}

std::unique_ptr<IZPL_BaseInterface> TZPL_InterfaceList::TakeOut(IZPL_BaseInterface* object) {
  // Erases every occurrence of the pointer. Ownership is handed back when this list held the
  // object, and null is returned otherwise.
  std::erase(items_, object);
  std::unique_ptr<IZPL_BaseInterface> owned;
  auto it = std::ranges::find_if(owned_, [&](const auto& entry) { return entry.get() == object; });
  if (it != owned_.end()) {
    owned = std::move(*it);
    owned_.erase(it);
  }
  return owned;
}

bool TZPL_InterfaceList::Remove(IZPL_BaseInterface* object) {
  // An object not in the list gives false and fires no event.
  if (IndexOf(object) < 0) return false;
  // Freed only after the listeners have seen it.
  std::unique_ptr<IZPL_BaseInterface> owned = TakeOut(object);
  Fire(lekRemoved, object);
  return true;
}

bool TZPL_InterfaceList::RemoveByName(std::string_view name) {
  IZPL_BaseInterface* object = FindByName(name);
  return object && Remove(object);
}

IZPL_BaseInterface* TZPL_InterfaceList::RemoveKeep(std::string_view name) {
  IZPL_BaseInterface* object = FindByName(name);
  if (!object) return nullptr;
  std::unique_ptr<IZPL_BaseInterface> owned = TakeOut(object);
  // In an owning list the object moves into removed_ and lives as long as the list; a borrowing
  // list has nothing to keep.
  if (owned) removed_.push_back(std::move(owned));
  Fire(lekRemoved, object);
  return object;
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
    // Schema objects are matched by their display name and other items by their plain name; the
    // first match wins.
    auto* schemaObject = dynamic_cast<IZPL_SchemaObject*>(item);
    std::string itemName = schemaObject ? schemaObject->GetDisplayName() : item->GetName();
    if (NamesMatch(itemName, name, ignoreCase)) return item;
  }
  return nullptr;
}

bool TZPL_InterfaceList::AnyModified() const {
  return std::ranges::any_of(items_, [](IZPL_BaseInterface* item) {
    // Items with no object behind them are skipped here, in AnyNew and in SetAllClean.
    return item->GetObject() && item->GetObject()->IsModified();
  });
}

bool TZPL_InterfaceList::AnyNew() const {
  return std::ranges::any_of(items_, [](IZPL_BaseInterface* item) {
    return item->GetObject() && item->GetObject()->IsNew();
  });
}

void TZPL_InterfaceList::SetAllClean() {
  for (IZPL_BaseInterface* item : items_)
    if (item->GetObject()) item->GetObject()->SetClean();
}

void TZPL_InterfaceList::Swap(int index, int other) {
  // No range check: the callers pass only indices they found in the list.
  std::swap(items_[static_cast<std::size_t>(index)], items_[static_cast<std::size_t>(other)]);
}

void TZPL_InterfaceList::MoveUp(IZPL_BaseInterface* object) {
  int index = IndexOf(object);
  // An item not in the list raises; moving the first item up leaves the list unchanged, as moving
  // the last item down does.
  if (index < 0) throw EZPL_SchemaError(Format("Item \"%s\" not found in list.", object->GetName()));
  if (index > 0) Swap(index, index - 1);
}

void TZPL_InterfaceList::MoveDown(IZPL_BaseInterface* object) {
  int index = IndexOf(object);
  if (index < 0) throw EZPL_SchemaError(Format("Item \"%s\" not found in list.", object->GetName()));
  if (index < Count() - 1) Swap(index, index + 1);
}

int ZPL_NameCompare(const IZPL_BaseInterface& a, const IZPL_BaseInterface& b) {
  // Names decide first. Only ties between two procedures go on to compare package names, and any
  // other tie is 0.
  const int byName = CompareText(a.GetName(), b.GetName());
  if (byName != 0) return byName;
  // A procedure of its own before the packages' procedures of its name: a name alone finds it.
  const auto* procedureA = dynamic_cast<const IZPL_Procedure*>(&a);
  const auto* procedureB = dynamic_cast<const IZPL_Procedure*>(&b);
  // For two procedures named CALC, the one with an empty package name sorts before the one in
  // package PKG.
  return procedureA && procedureB ? CompareText(procedureA->GetPackage(), procedureB->GetPackage()) : 0;
}

namespace {
// The classic quicksort with the middle entry as pivot, so that entries of equal names keep
// the order users know.
void QuickSort(std::vector<IZPL_BaseInterface*>& list, int left, int right, const TZPL_InterfaceList::TCompare& compare) {
  int i;
  do {
    i = left;
    int j = right;
    IZPL_BaseInterface* pivot = list[static_cast<std::size_t>((left + right) / 2)];
    do {
      while (compare(*list[static_cast<std::size_t>(i)], *pivot) < 0) ++i;
      while (compare(*list[static_cast<std::size_t>(j)], *pivot) > 0) --j;
      if (i <= j) {
        // With i equal to j no swap is needed, but both bounds still move past the entry.
        if (i != j) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        ++i;
        --j;
      }
    } while (i <= j);
    // After each partition only the left part recurses; the outer loop then sorts [i, right] in
    // place of a second recursive call.
    if (left < j) QuickSort(list, left, j, compare);
    left = i;
  } while (i < right);
}
}  // namespace

void TZPL_InterfaceList::Sort(const TCompare& compare) {
  // Lists of 0 or 1 items are left as they are; with no compare given, ZPL_NameCompare is used.
  if (items_.size() > 1) QuickSort(items_, 0, Count() - 1, compare ? compare : TCompare(ZPL_NameCompare));
}

void TZPL_InterfaceList::NotifyChanged(IZPL_BaseInterface* object, IZPL_BaseInterface* data) {
  Fire(lekChanged, object, data);
}

void TZPL_InterfaceList::NotifyReloaded(IZPL_BaseInterface* object) { Fire(lekReloaded, object); }

void TZPL_InterfaceList::AddListener(IZPL_SchemaListener* listener) {
  // A listener already registered is not added again.
  if (std::ranges::find(listeners_, listener) == listeners_.end()) listeners_.push_back(listener);
}

void TZPL_InterfaceList::RemoveListener(IZPL_SchemaListener* listener) { std::erase(listeners_, listener); }

void TZPL_InterfaceList::AttachListeners(const std::vector<IZPL_SchemaListener*>& listeners) {
  for (IZPL_SchemaListener* listener : listeners) AddListener(listener);
  // lekListenersAttached fires once after all are added, even when every listener was already
  // registered.
  Fire(lekListenersAttached, nullptr);
}

void TZPL_InterfaceList::Fire(TZPL_ListEventKind kind, IZPL_BaseInterface* object, IZPL_BaseInterface* data) {
  TZPL_ListEvent event{kind, this, data, object};
  // A listener may leave the list while it hears the event.
  std::vector<IZPL_SchemaListener*> listeners = listeners_;
  for (IZPL_SchemaListener* listener : listeners)
    if (std::ranges::find(listeners_, listener) != listeners_.end()) listener->ListEvent(event);
}

void TSearchResults::Add(TSearchResult result) {
  // A result with no item stands for its object itself.
  if (!result.Item) result.Item = result.Object;
  // objectCount_ counts distinct objects: three results on two objects give Count 3 and an object
  // count of 2.
  bool known = std::ranges::any_of(results_, [&](const TSearchResult& r) { return r.Object == result.Object; });
  if (!known) ++objectCount_;
  results_.push_back(std::move(result));
}

void TSearchResults::Clear() {
  results_.clear();
  objectCount_ = 0;
}

const TSearchResult& TSearchResults::Get(int index) const {
  KOR_ASSERT(index >= 0 && index < Count(), "TSearchResults.Get: index out of range");
  return results_[static_cast<std::size_t>(index)];
}

namespace {
bool IsIdentifierStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Between double quotes, every inner double quote doubled.
bool IsQuotedIdentifier(std::string_view name) {
  // "a""b" is quoted; "a"b" is not, because its inner quote is single.
  if (name.size() < 2 || name.front() != '"' || name.back() != '"') return false;
  std::string_view inner = name.substr(1, name.size() - 2);
  for (std::size_t i = 0; i < inner.size(); ++i) {
    if (inner[i] != '"') continue;
    if (i + 1 >= inner.size() || inner[i + 1] != '"') return false;
    ++i;
  }
  return true;
}
}  // namespace

std::string QuoteIdentifier(std::string_view name, bool force, bool dialect3) {
  // Outside dialect 3 names are returned unchanged, as are names that are already quoted.
  if (!dialect3 || IsQuotedIdentifier(name)) return std::string(name);
  if (!force) {
    // A name stays bare only if it starts with an ASCII letter, holds only upper-case letters,
    // digits, $ and _, and has at least one upper-case letter. So CUSTOMER_1 stays bare, while
    // Customer and _X get quoted.
    bool plain = !name.empty() && IsIdentifierStart(name[0]);
    bool hasUpper = false;
    for (char c : name) {
      if (c >= 'A' && c <= 'Z') hasUpper = true;
      else if (!((c >= '0' && c <= '9') || c == '$' || c == '_')) plain = false;
    }
    if (plain && hasUpper) return std::string(name);
  }
  // Inner quotes are doubled: ab"c becomes "ab""c".
  return "\"" + StringReplaceAll(name, "\"", "\"\"") + "\"";
}

}  // namespace kor
