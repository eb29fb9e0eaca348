/*
 * Provides the base of the configuration store's persistent objects: statement parameters bound by
 * name, identity and change-time upkeep, a fixed order of save and delete steps, XML identity, and
 * an owning list that informs listeners. TkorParams remembers which parameter positions received a
 * value, so FirstUnbound can name one the hooks skipped. SaveSequence and DeleteSequence call the
 * subclass hooks in a set order and finish with SetClean. Clone and AssignFrom both copy through
 * the virtual AssignTo. The list calls its listeners before it changes its vector.
 */
#include "db/korBaseObject.h"

#include <algorithm>

#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korGUID.h"
#include "foundation/korText.h"
#include "foundation/lxXMLParser.h"

namespace kor {

// Names are collected once, by position, so a name that appears twice in the statement holds two
// entries here.
TkorParams::TkorParams(TZPL_Statement& statement) : statement_(statement) {
  for (int i = 0; i < statement.GetParamCount(); ++i) names_.push_back(statement.GetParamName(i));
  bound_.assign(names_.size(), false);
}

// Case-insensitive, returning the first position only; Set itself scans for every position.
int TkorParams::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (SameText(names_[i], name)) return static_cast<int>(i);
  return -1;
}

bool TkorParams::Contains(std::string_view name) const { return IndexOf(name) >= 0; }

void TkorParams::Set(std::string_view name, const TVariant& value) {
  // A name may stand more than once in the text; every place gets the value.
  bool found = false;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (!SameText(names_[i], name)) continue;
    // A null variant clears the parameter, which binds NULL, instead of setting a value.
    if (VarIsNull(value)) statement_.ClearParam(static_cast<int>(i));
    else statement_.SetParamValue(static_cast<int>(i), value);
    bound_[i] = found = true;
  }
  if (!found) statement_.ParamIndex(name);  // raises the layer's "not found" error
}

// Positions are checked in statement order, so the earliest forgotten parameter is reported.
std::string TkorParams::FirstUnbound() const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (!bound_[i]) return names_[i];
  return {};
}

void TkorParams::ResetBound() { std::fill(bound_.begin(), bound_.end(), false); }

// Modified is initialized from Created, which works because Created is declared before Modified.
TkorBasePersistentObject::TkorBasePersistentObject() : Created(Now()), Modified(Created) {}

void TkorBasePersistentObject::Change() {
  TStatedInterfaceObject::Change();
  // During loading, Modified keeps the value read from the store or source instead of the current
  // time.
  if (!IsLoading()) Modified = Now();
}

// Only names the statement holds are bound, because Set raises for a name the statement lacks.
void TkorBasePersistentObject::SetDeleteParams(TkorParams& params) {
  if (params.Contains("GID")) params.Set("GID", GID);
  if (params.Contains("ID")) params.Set("ID", ID);
}

// Owner is not copied, so a copy keeps its own link to a project header.
void TkorBasePersistentObject::AssignTo(TkorBasePersistentObject& target, int mode) const {
  target.ID = ID;
  target.GID = GID;
  target.Alias = Alias;
  target.Description = Description;
  target.Created = Created;
  target.Modified = Modified;
}

std::unique_ptr<TkorBasePersistentObject> TkorBasePersistentObject::Clone(int mode) const {
  std::unique_ptr<TkorBasePersistentObject> copy = NewInstance();
  copy->BeginCopy();
  AssignTo(*copy, mode);
  copy->EndCopy();
  return copy;
}

// BeginLoad keeps Change from touching Modified while the source's fields arrive; SetClean then
// ends the load.
void TkorBasePersistentObject::AssignFrom(const TkorBasePersistentObject& source) {
  BeginLoad();
  source.AssignTo(*this, 0);
  SetClean();
}

// Round-trips through TGUID, so the stored text takes GUIDToString's form whatever the case of the
// input.
void TkorBasePersistentObject::SetGIDString(std::string_view text) { GID = GUIDToString(StringToGUID(text)); }

void TkorBasePersistentObject::NewGID() { GID = GUIDToString(CreateGUID()); }

void TkorBasePersistentObject::EnsureGID() {
  TGUID guid;
  // Only an empty GID or a null GUID is replaced; a non-empty text that does not parse stays as it
  // is.
  if (GID.empty() || (TryStringToGUID(GID, guid) && IsNullGUID(guid))) NewGID();
}

void TkorBasePersistentObject::EnsureID(IkorConfigDatabase& database) {
  // 0 means no ID yet; an existing ID is kept across later saves.
  if (ID == 0) ID = database.GetNewID("OBJECTID");
}

void TkorBasePersistentObject::SetAlias(const std::string& value) {
  if (value == Alias) return;
  Alias = value;
  Change();
}

void TkorBasePersistentObject::SetDescription(const std::string& value) {
  // Trimming comes before the comparison, so setting " x " while Description is "x" reports no
  // change.
  std::string trimmed = Trim(value);
  if (trimmed == Description) return;
  Description = trimmed;
  Change();
}

void TkorBasePersistentObject::SaveSequence(IkorConfigDatabase& database) {
  // BeforeSave can refuse by raising before any statement runs. An exception in any step skips
  // SetClean, so the object stays marked as changed.
  BeforeSave(database);
  TkorParams& params = database.GetParams(GetSaveSQL());
  SetSaveParams(params);
  database.ExecuteParams(params);
  AfterSave(database);
  SetClean();
}

void TkorBasePersistentObject::DeleteSequence(IkorConfigDatabase& database) {
  BeforeDelete(database);
  TkorParams& params = database.GetParams(GetDeleteSQL());
  SetDeleteParams(params);
  database.ExecuteParams(params);
  AfterDelete(database);
  SetClean();
}

void CheckTextLength(const std::string& value, int limit, const std::string& what) {
  // Counts code points, not bytes: "é" takes two UTF-8 bytes but counts as one character.
  if (UTF8ToCodePoints(value).size() > static_cast<std::size_t>(limit))
    throw EkorException(Format("The %s is longer than %d characters.", what, limit));
}

void TkorBasePersistentObject::LoadFromXMLNode(const TlxXMLNode& element, int mode) {
  BeginLoad();
  ID = element.ReadInt64("ID", 0);
  // GID is read only when there is no ID; SetGIDString raises for text that is not a braced GUID.
  if (ID == 0) SetGIDString(element.FindAttribute("GID", true)->AsString());
  Alias = element.FindAttribute("ALIAS", true)->AsString();
  Description = element.ReadString("DESC");
  LoadFromXMLData(element, mode);
  SetClean();
}

void TkorBasePersistentObject::SaveToXMLNode(TlxXMLNode& element, int mode) const {
  KOR_ASSERT(ID != 0 || !GID.empty(), "Cannot save an object that has no ID or GID.");
  // Identity and names are written only in mode 1; other modes write only the subclass data.
  if (mode == 1) {
    if (ID == 0) {
      element.AddAttribute("GID", GID);
    } else {
      // IDs are written as 32-bit attributes, so larger values are refused here.
      KOR_ASSERT(ID <= INT32_MAX && ID >= INT32_MIN, "ID out of range.");
      element.AddIntegerAttribute("ID", ID);
    }
    element.AddAttribute("ALIAS", Alias);
    if (!Description.empty()) element.AddAttribute("DESC", Description);
  }
  SaveToXMLData(element, mode);
}

TkorBasePersistentObject& TkorBasePersistentObjectList::GetItem(int index) const {
  KOR_ASSERT(index >= 0 && index < Count(), "List index out of bounds.");
  return *items_[static_cast<std::size_t>(index)];
}

int TkorBasePersistentObjectList::IndexOf(const TkorBasePersistentObject* item) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == item) return static_cast<int>(i);
  return -1;
}

TkorBasePersistentObject& TkorBasePersistentObjectList::Add(std::unique_ptr<TkorBasePersistentObject> item) {
  KOR_ASSERT(item != nullptr, "No object to add.");
  // Listeners are called before the push, so during the call the item is not yet in the list.
  Notify(laAdded, *item);
  items_.push_back(std::move(item));
  return *items_.back();
}

std::unique_ptr<TkorBasePersistentObject> TkorBasePersistentObjectList::Extract(const TkorBasePersistentObject* item) {
  int index = IndexOf(item);
  if (index < 0) return nullptr;
  // The item is still in the list while listeners are called.
  Notify(laRemoved, *items_[static_cast<std::size_t>(index)]);
  std::unique_ptr<TkorBasePersistentObject> taken = std::move(items_[static_cast<std::size_t>(index)]);
  items_.erase(items_.begin() + index);
  return taken;
}

void TkorBasePersistentObjectList::Clear() {
  while (!items_.empty()) Extract(items_.back().get());
}

TkorBasePersistentObject* TkorBasePersistentObjectList::FindByGID(std::string_view gid) const {
  for (const auto& item : items_)
    if (SameText(item->GID, gid)) return item.get();
  return nullptr;
}

TkorBasePersistentObject* TkorBasePersistentObjectList::FindByGIDString(std::string_view text) const {
  // Normalizes the text first, so any case form of the same braced GUID finds the item.
  return FindByGID(GUIDToString(StringToGUID(text)));
}

TkorBasePersistentObject* TkorBasePersistentObjectList::FindByID(std::int64_t id) const {
  for (const auto& item : items_)
    if (item->ID == id) return item.get();
  return nullptr;
}

void TkorBasePersistentObjectList::AddListener(IkorListListener* listener) { listeners_.push_back(listener); }

void TkorBasePersistentObjectList::RemoveListener(IkorListListener* listener) {
  // Removes every registration of this listener, not only the first.
  std::erase(listeners_, listener);
}

void TkorBasePersistentObjectList::Notify(TkorListAction action, TkorBasePersistentObject& item) {
  for (IkorListListener* listener : listeners_) listener->ListEvent(action, item);
}

}  // namespace kor
