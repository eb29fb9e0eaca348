/*
 * Keeps an in-memory model of database schema objects (tables, views, columns, indices, triggers,
 * constraints, procedures, sequences, domains, external functions) and a schema that loads lists
 * of them on demand through one metadata cursor. Objects share name, owner, ID and GUID handling
 * and change signalling from a base. Copying goes through AssignFrom, which runs a virtual
 * AssignFields chain where each subclass copies its own fields after its parent's. Relations and
 * tables build their child lists on first access, either by asking the schema to load them or by
 * filtering the schema's lists by relation or table name. The schema keeps one list per
 * TZPL_SchemaList and loads related lists as a group. It listens to those lists, links added
 * objects to their table or relation, unlinks dependents on removal, then forwards each event to
 * its own listeners.
 */
#include "schema/korDBObjectsImpl.h"

#include <algorithm>

#include "db/korDBConnectivityFactory.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {

// ---- base objects

void TZPL_BaseSimpleObject::SetName(const std::string& name) {
  // An unchanged name returns early, so Change is not signalled.
  if (name == name_) return;
  name_ = name;
  // Only a new object whose name is already all lower case asks for quoting, e.g. a new "orders"
  // gets true and "Orders" gets false; renaming an object that is not new always clears the flag.
  QuotedName = IsNew() && name == LowerCase(name);
  Change();
}

std::string TZPL_BaseSimpleObject::GetQuotedName() const {
  IZPL_Schema* schema = GetSchema();
  // Without a schema there is no quoting rule, so the raw name is returned.
  return schema ? schema->QuoteName(name_, QuotedName) : name_;
}

void TZPL_BaseSimpleObject::SetOwner(const std::string& owner) { SetField(owner_, owner); }

void TZPL_BaseSimpleObject::SetID(std::int64_t id) { SetField(id_, id); }

void TZPL_BaseSimpleObject::SetGUID(const TGUID& guid) { SetField(guid_, guid); }

std::string TZPL_BaseSimpleObject::GetGUIDString() const {
  // A null GUID reads as an empty string rather than a formatted all-null value.
  return IsNullGUID(guid_) ? std::string() : GUIDToString(guid_);
}

void TZPL_BaseSimpleObject::SetGUIDString(std::string_view text) { SetGUID(StringToGUID(text)); }

void TZPL_BaseSimpleObject::EnsureGUID() {
  // A GUID is created only when none is set, so repeated calls keep the same one.
  if (IsNullGUID(guid_)) SetGUID(CreateGUID());
}

void TZPL_BaseSimpleObject::AssignFrom(const IZPL_BaseInterface& source) {
  // GetObject is not const, hence the cast; the dynamic types must match because every
  // AssignFields override static_casts the source to its own class.
  const TZPL_BaseSimpleObject* object = const_cast<IZPL_BaseInterface&>(source).GetObject();
  KOR_ASSERT(object && typeid(*object) == typeid(*this), "TZPL_BaseSimpleObject.AssignFrom: objects of different classes");
  // The copy sits between BeginLoad and SetClean, so AssignFrom ends with the object marked clean
  // rather than changed.
  BeginLoad();
  AssignFields(*object);
  SetClean();
}

void TZPL_BaseSimpleObject::AssignFields(const TZPL_BaseSimpleObject& source) {
  // Only name and owner are copied at this level; the target keeps its own ID and GUID.
  name_ = source.name_;
  owner_ = source.owner_;
}

TZPL_BaseObject::~TZPL_BaseObject() {
  // Listeners hear oekDestroying before the object goes; the list is copied because a listener may
  // call RemoveListener from its callback, which would break iteration over listeners_.
  TZPL_ObjectEvent event{this, oekDestroying};
  std::vector<IZPL_ObjectListener*> listeners = listeners_;
  for (IZPL_ObjectListener* listener : listeners) listener->ObjectEvent(event);
}

void TZPL_BaseObject::AddListener(IZPL_ObjectListener* listener) {
  // The same listener is added once; a repeated AddListener does nothing.
  if (std::ranges::find(listeners_, listener) == listeners_.end()) listeners_.push_back(listener);
}

void TZPL_BaseObject::RemoveListener(IZPL_ObjectListener* listener) { std::erase(listeners_, listener); }

void TZPL_BaseObject::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_BaseSimpleObject::AssignFields(source);
  // The static_cast depends on the type check in AssignFrom.
  description_ = static_cast<const TZPL_BaseObject&>(source).description_;
}

TZPL_Schema* ZPL_SchemaImpl(IZPL_Schema* schema) {
  // Yields null when there is no schema or when its object is not a TZPL_Schema.
  return schema ? dynamic_cast<TZPL_Schema*>(schema->GetObject()) : nullptr;
}

TZPL_Schema* TZPL_SchemaObject::SchemaImpl() const { return ZPL_SchemaImpl(GetSchema()); }

std::string TZPL_SchemaObject::GetDisplayName() const {
  TZPL_Schema* schema = SchemaImpl();
  // The schema decides the display form when present; otherwise owner and name are joined, e.g.
  // owner "APP" and name "ORDERS" give "APP.ORDERS".
  if (schema) return schema->DisplayNameOf(*this);
  return GetOwner().empty() ? GetName() : GetOwner() + "." + GetName();
}

std::string TZPL_SchemaObject::GetQualifiedName() const {
  TZPL_Schema* schema = SchemaImpl();
  // Without a schema the owner is left out and only the quoted name is returned.
  return schema ? schema->QualifiedNameOf(*this) : GetQuotedName();
}

const TZPL_Messages& TZPL_SchemaObject::Validate() {
  // Messages are rebuilt on every call, so results from an earlier Validate do not build up.
  messages_.clear();
  if (GetName().empty()) messages_.push_back({"No name assigned to object.", 2});
  return messages_;
}

// ---- type attributes

void TZPL_FieldDef::SetDataType(TZPL_DataType dataType) {
  // TimeStamp is folded into DateTime before the comparison, so setting TimeStamp on a DateTime
  // field changes nothing.
  if (dataType == zdtTimeStamp) dataType = zdtDateTime;
  if (dataType == dataType_) return;
  // Both the declared and the effective type are reset; SetServerType relies on this and
  // overwrites the declared one afterwards.
  declaredType_ = dataType_ = dataType;
  // Character set and collation only apply to character types, so switching to any other type
  // drops them.
  if (!kor::IsCharacterType(dataType)) {
    characterSetName_.clear();
    characterSetID_ = 0;
    collationName_.clear();
    collationID_ = 0;
  }
  Change();
}

void TZPL_FieldDef::SetServerType(TZPL_DataType declaredType, TZPL_DataType dataType) {
  // SetDataType must run first because it overwrites declaredType_; the assignment below then
  // restores the server's declared type.
  SetDataType(dataType);
  declaredType_ = declaredType == zdtTimeStamp ? zdtDateTime : declaredType;
}

void TZPL_FieldDef::SetSubType(const std::string& subType) {
  subType_ = subType;
  // The subtype refines exact numerics by declared type: "1" gives Numeric, "2" gives Decimal, and
  // other or unparsable text keeps the current type. Declared Int64 with subtype "2" becomes
  // Decimal while declaredType_ stays Int64.
  switch (declaredType_) {
    case zdtDecimal:
    case zdtNumeric:
    case zdtInt16:
    case zdtInt32:
    case zdtInt64:
    case zdtInt128: {
      std::int32_t number = StrToIntDef(subType, -1);
      if (number == 1) dataType_ = zdtNumeric;
      else if (number == 2) dataType_ = zdtDecimal;
      break;
    }
    default:
      break;
  }
  Change();
}

bool TZPL_FieldDef::StoredPrecisionCounts() const {
  TZPL_Schema* schema = ZPL_SchemaImpl(GetSchema());
  // Stored precision is used only for objects that are not new and whose schema reports
  // UsesStoredPrecision.
  return !IsNew() && schema && schema->UsesStoredPrecision();
}

std::string TZPL_FieldDef::GetSize() const {
  // Character, varchar and BLOB sizes come straight from size_; other types that are not exact
  // numerics have no size.
  if (dataType_ == zdtChar || dataType_ == zdtVarChar || dataType_ == zdtBLOB) return size_;
  if (!IsExactNumeric(dataType_)) return {};
  // A stored precision that is empty or "0" is skipped in favour of the defaults below.
  if (StoredPrecisionCounts() && !precision_.empty() && precision_ != "0") return precision_;
  // Defaults come from the declared type, e.g. a Decimal declared as Int32 with no usable stored
  // precision reports "9"; other declared types fall back to size_.
  switch (declaredType_) {
    case zdtInt16: return "5";
    case zdtInt32: return "9";
    case zdtInt64:
    case zdtReal: return "18";
    case zdtInt128:
      return "38";
    default: return size_;
  }
}

void TZPL_FieldDef::SetSize(const std::string& size) {
  // Types that IsSizedType rejects ignore the call entirely, without signalling Change.
  if (!IsSizedType(dataType_)) return;
  size_ = size;
  // For exact numerics the size is mirrored into precision_, so GetSize returns it once stored
  // precision counts.
  if (IsExactNumeric(dataType_)) precision_ = size;
  Change();
}

// Scale is reported only for exact numerics; other types yield an empty string.
std::string TZPL_FieldDef::GetScale() const { return IsExactNumeric(dataType_) ? scale_ : std::string(); }

void TZPL_FieldDef::SetScale(const std::string& scale) {
  scale_ = scale;
  // The text is stored as given; a non-zero scale on a type that IsExactNumeric rejects turns it
  // into Numeric, and text that does not parse counts as zero.
  if (StrToIntDef(scale, 0) != 0 && !IsExactNumeric(dataType_)) dataType_ = zdtNumeric;
  Change();
}

std::string TZPL_FieldDef::GetTypeText() const {
  std::string text;
  // Array bounds become a prefix and a lower bound of 1 is omitted, e.g. bounds {1,10} and {0,5}
  // give "array[10, 0:5] of ".
  if (!bounds_.empty()) {
    text = "array[";
    for (std::size_t i = 0; i < bounds_.size(); ++i) {
      if (i > 0) text += ", ";
      if (bounds_[i].Lower != 1) text += IntToStr(bounds_[i].Lower) + ":";
      text += IntToStr(bounds_[i].Upper);
    }
    text += "] of ";
  }
  text += ZPL_DataTypeName(dataType_);
  // Exact numerics always show both size and scale, e.g. "(18, 2)"; other sized types show a size
  // only when size_ is set.
  if (IsExactNumeric(dataType_)) text += "(" + GetSize() + ", " + GetScale() + ")";
  else if (IsSizedType(dataType_) && !size_.empty()) text += "(" + size_ + ")";
  return text;
}

void TZPL_FieldDef::SetCharacterSet(const std::string& name, std::int32_t id) {
  // The name and ID are stored without checking that the data type is a character type.
  characterSetName_ = name;
  characterSetID_ = id;
  Change();
}

void TZPL_FieldDef::SetCollation(const std::string& name, std::int32_t id) {
  collationName_ = name;
  collationID_ = id;
  Change();
}

void TZPL_FieldDef::AddArrayBounds(std::int32_t lower, std::int32_t upper) {
  // Bounds are appended in call order, which is the dimension order GetTypeText prints.
  bounds_.push_back({lower, upper});
  Change();
}

// Copies only the type attributes and signals no Change; used by AssignFields and when a column
// takes its domain's type.
void TZPL_FieldDef::CopyTypeFrom(const TZPL_FieldDef& source) {
  dataType_ = source.dataType_;
  declaredType_ = source.declaredType_;
  size_ = source.size_;
  scale_ = source.scale_;
  precision_ = source.precision_;
  subType_ = source.subType_;
  characterSetName_ = source.characterSetName_;
  characterSetID_ = source.characterSetID_;
  collationName_ = source.collationName_;
  collationID_ = source.collationID_;
  bounds_ = source.bounds_;
}

void TZPL_FieldDef::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_BaseObject::AssignFields(source);
  CopyTypeFrom(static_cast<const TZPL_FieldDef&>(source));
}

void TZPL_Domain::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_FieldDef::AssignFields(source);
  const auto& domain = static_cast<const TZPL_Domain&>(source);
  // Domain-only fields are copied after the shared type attributes.
  notNull_ = domain.notNull_;
  default_ = domain.default_;
  checkSource_ = domain.checkSource_;
  segmentLength_ = domain.segmentLength_;
}

// ---- columns and parameters

IZPL_Schema* TZPL_Column::GetSchema() const { return relation_ ? relation_->GetSchema() : nullptr; }

void TZPL_Column::SetDomainName(const std::string& name) {
  if (name == domainName_) return;
  domainName_ = name;
  // Names containing "RDB$" are marked implicit and never looked up as schema domains.
  implicitDomain_ = name.find("RDB$") != std::string::npos;
  // The old domain link is dropped first, so a name that is not found leaves the column with no
  // domain.
  domain_ = nullptr;
  if (!implicitDomain_) {
    if (IZPL_Schema* schema = GetSchema()) {
      // The lookup needs a schema; a column with no relation keeps a null domain.
      domain_ = ListOf<IZPL_Domain>(schema->GetDomains()).FindByName(name);
      if (auto* domain = dynamic_cast<TZPL_Domain*>(domain_)) {
        CopyTypeFrom(*domain);
        // The bounds come with the column's own rows.
        ClearArrayBounds();
      }
    }
  }
  Change();
}

bool TZPL_Column::IsPrimaryKeyColumn() const {
  // The answer is computed once and cached; AssignFields clears the cache. Relations that are not
  // tables, or tables with no primary key, give false.
  if (!primaryKeyColumn_) {
    auto* table = dynamic_cast<IZPL_Table*>(relation_);
    IZPL_PrimaryKey* key = table ? table->GetPrimaryKey() : nullptr;
    primaryKeyColumn_ = key && std::ranges::find(key->GetColumnNames(), GetName()) != key->GetColumnNames().end();
  }
  return *primaryKeyColumn_;
}

// Whitespace-only source text does not make a column computed.
bool TZPL_Column::IsComputed() const { return !Trim(computedSource_).empty(); }

void TZPL_Column::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_FieldDef::AssignFields(source);
  const auto& column = static_cast<const TZPL_Column&>(source);
  // The domain pointer is shared with the source, not looked up again.
  domain_ = column.domain_;
  domainName_ = column.domainName_;
  implicitDomain_ = column.implicitDomain_;
  notNull_ = column.notNull_;
  identity_ = column.identity_;
  default_ = column.default_;
  computedSource_ = column.computedSource_;
  position_ = column.position_;
  // The cached primary-key answer belongs to the source's relation, so it is reset to be
  // recomputed here.
  primaryKeyColumn_.reset();
}

IZPL_Schema* TZPL_Parameter::GetSchema() const { return procedure_ ? procedure_->GetSchema() : nullptr; }

std::string TZPL_Parameter::GetScale() const {
  if (!IsExactNumeric(GetDataType())) return {};
  std::string scale = TZPL_FieldDef::GetScale();
  // Unlike the base class, an exact-numeric parameter with no scale reports "0" instead of an
  // empty string.
  return scale.empty() ? "0" : scale;
}

void TZPL_Parameter::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_FieldDef::AssignFields(source);
  const auto& parameter = static_cast<const TZPL_Parameter&>(source);
  direction_ = parameter.direction_;
  number_ = parameter.number_;
}

// ---- relations

TZPL_InterfaceList& TZPL_Relation::GetColumns() {
  // The column list owns its items and is built on first access; only a relation that is not new,
  // with a schema, is filled by LoadColumns.
  if (!columns_) {
    columns_ = std::make_unique<TZPL_InterfaceList>(otColumn, true);
    TZPL_Schema* schema = SchemaImpl();
    if (schema && !IsNew()) schema->LoadColumns(*this);
  }
  return *columns_;
}

TZPL_InterfaceList& TZPL_Relation::GetTriggers() {
  // The trigger list does not own its items; it collects the schema's triggers whose relation name
  // equals this relation's name, once, on first access.
  if (!triggers_) {
    triggers_ = std::make_unique<TZPL_InterfaceList>(otTrigger, false);
    if (IZPL_Schema* schema = GetSchema()) {
      for (IZPL_Trigger& trigger : ListOf<IZPL_Trigger>(schema->GetTriggers()))
        if (trigger.GetRelationName() == GetName()) triggers_->AddUnique(&trigger);
    }
  }
  return *triggers_;
}

void TZPL_Relation::AddColumn(std::unique_ptr<IZPL_Column> column) {
  TZPL_InterfaceList& columns = GetColumns();
  // A column whose name is already present is not added; the unique_ptr still owns it and destroys
  // it on return, while Change is still signalled.
  if (columns.FindByName(column->GetName())) {
    Change();
    return;
  }
  // The back-link to this relation is set before ownership moves into the list.
  column->SetRelation(this);
  columns.Add(std::unique_ptr<IZPL_BaseInterface>(std::move(column)));
}

void TZPL_Relation::RemoveColumn(const std::string& name) {
  if (GetColumns().RemoveByName(name)) Change();
}

void TZPL_Relation::AddTrigger(IZPL_Trigger* trigger) {
  // While the schema's triggers are being read, this relation gathers them itself afterwards.
  if (!triggers_) return;
  triggers_->AddUnique(trigger);
}

void TZPL_Relation::RemoveTrigger(const std::string& name) {
  // Change is signalled even when no trigger list exists or the name is not found.
  if (triggers_) triggers_->RemoveByName(name);
  Change();
}

void TZPL_Relation::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_SchemaObject::AssignFields(source);
  system_ = static_cast<const TZPL_Relation&>(source).system_;
}

TZPL_InterfaceList& TZPL_Table::GetIndices() {
  // Built once from the schema's index list by relation name; AddIndex puts each match into the
  // list that was just created.
  if (!indices_) {
    indices_ = std::make_unique<TZPL_InterfaceList>(otIndex, false);
    if (IZPL_Schema* schema = GetSchema()) {
      for (IZPL_Index& index : ListOf<IZPL_Index>(schema->GetIndices()))
        if (index.GetRelationName() == GetName()) AddIndex(&index);
    }
  }
  return *indices_;
}

void TZPL_Table::AddIndex(IZPL_Index* index) {
  // An index already linked to another relation is left alone; otherwise it is linked here and
  // listed only if the list exists, since a later GetIndices gathers it anyway.
  if (index->GetRelation() && index->GetRelation() != this) return;
  index->SetRelation(this);
  if (indices_) indices_->AddUnique(index);
}

void TZPL_Table::RemoveIndex(const std::string& name) {
  if (indices_) indices_->RemoveByName(name);
}

void TZPL_Table::EnsureConstraintLists() {
  // All four lists are created together, so constraints_ alone tells whether they exist.
  if (constraints_) return;
  constraints_ = std::make_unique<TZPL_InterfaceList>(otConstraint, false);
  checks_ = std::make_unique<TZPL_InterfaceList>(otConstraint, false);
  uniques_ = std::make_unique<TZPL_InterfaceList>(otConstraint, false);
  foreignKeys_ = std::make_unique<TZPL_InterfaceList>(otConstraint, false);
  if (IZPL_Schema* schema = GetSchema()) {
    // AddConstraint calls back into this method, but constraints_ is already set, so it returns at
    // once.
    for (IZPL_Constraint& constraint : ListOf<IZPL_Constraint>(schema->GetConstraints()))
      if (constraint.GetTableName() == GetName()) AddConstraint(&constraint);
  }
}

TZPL_InterfaceList& TZPL_Table::GetConstraints() {
  EnsureConstraintLists();
  return *constraints_;
}

TZPL_InterfaceList& TZPL_Table::GetCheckConstraints() {
  EnsureConstraintLists();
  return *checks_;
}

TZPL_InterfaceList& TZPL_Table::GetUniqueConstraints() {
  EnsureConstraintLists();
  return *uniques_;
}

TZPL_InterfaceList& TZPL_Table::GetForeignKeys() {
  EnsureConstraintLists();
  return *foreignKeys_;
}

void TZPL_Table::AddConstraint(IZPL_Constraint* constraint) {
  EnsureConstraintLists();
  // Check, unique and foreign-key constraints also go to their own list; any other kind, such as a
  // primary key, lands only in the combined list.
  switch (constraint->GetConstraintKind()) {
    case ckCheck: checks_->AddUnique(constraint); break;
    case ckUnique: uniques_->AddUnique(constraint); break;
    case ckForeignKey: foreignKeys_->AddUnique(constraint); break;
    default: break;
  }
  // The combined list is sorted again only when AddUnique returns a non-negative result.
  if (constraints_->AddUnique(constraint) >= 0) constraints_->Sort();
}

void TZPL_Table::RemoveConstraint(IZPL_Constraint* constraint) {
  // If the lists were never built there is nothing to remove.
  if (!constraints_) return;
  std::string name = constraint->GetName();
  for (TZPL_InterfaceList* list : {constraints_.get(), checks_.get(), uniques_.get(), foreignKeys_.get()})
    list->RemoveByName(name);
  // Removing the table's primary key clears the cached lookup, so the next GetPrimaryKey searches
  // again.
  if (name == primaryKeyName_) primaryKey_.reset();
}

IZPL_PrimaryKey* TZPL_Table::GetPrimaryKey() {
  // The result is cached even when null, e.g. with an empty key name or no schema; only
  // SetPrimaryKeyName, RemoveConstraint of the key or AssignFields clears it.
  if (!primaryKey_) {
    IZPL_Schema* schema = GetSchema();
    primaryKey_ = primaryKeyName_.empty() || !schema
                      ? nullptr
                      : ListOf<IZPL_PrimaryKey>(schema->GetPrimaryKeys()).FindByName(primaryKeyName_);
  }
  return *primaryKey_;
}

void TZPL_Table::SetPrimaryKeyName(const std::string& name) {
  if (name == primaryKeyName_) return;
  primaryKeyName_ = name;
  primaryKey_.reset();
  Change();
}

void TZPL_Table::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_Relation::AssignFields(source);
  const auto& table = static_cast<const TZPL_Table&>(source);
  primaryKeyName_ = table.primaryKeyName_;
  primaryKey_.reset();
  externalFile_ = table.externalFile_;
}

const std::vector<std::string>& TZPL_View::GetBaseRelations() {
  // Loaded once and cached; a new view, or one with no schema, gets an empty list.
  if (!baseRelations_) {
    TZPL_Schema* schema = SchemaImpl();
    baseRelations_ = schema && !IsNew() ? schema->LoadBaseRelations(*this) : std::vector<std::string>();
  }
  return *baseRelations_;
}

void TZPL_View::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_Relation::AssignFields(source);
  source_ = static_cast<const TZPL_View&>(source).source_;
  // Cached base relations describe the old source, so they are dropped and reloaded on demand.
  baseRelations_.reset();
}

// ---- indices, triggers, constraints

void TZPL_Index::AddColumnName(const std::string& name) {
  // Index column names keep duplicates and call order, unlike constraint columns.
  columnNames_.push_back(name);
  Change();
}

void TZPL_Index::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_SchemaObject::AssignFields(source);
  const auto& index = static_cast<const TZPL_Index&>(source);
  relationName_ = index.relationName_;
  unique_ = index.unique_;
  active_ = index.active_;
  indexType_ = index.indexType_;
  columnNames_ = index.columnNames_;
  constraintIndex_ = index.constraintIndex_;
}

void TZPL_Trigger::SetTriggerType(TZPL_TriggerTime time, TZPL_TriggerEvent event) {
  time_ = time;
  event_ = event;
  Change();
}

void TZPL_Trigger::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_SchemaObject::AssignFields(source);
  const auto& trigger = static_cast<const TZPL_Trigger&>(source);
  relationName_ = trigger.relationName_;
  active_ = trigger.active_;
  time_ = trigger.time_;
  event_ = trigger.event_;
  sequence_ = trigger.sequence_;
  source_ = trigger.source_;
}

void TZPL_Constraint::SetTable(IZPL_Table* table) {
  table_ = table;
  // A null table clears the link but leaves tableName_ as it was.
  if (table) SetTableName(table->GetName());
}

void TZPL_Constraint::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_SchemaObject::AssignFields(source);
  const auto& constraint = static_cast<const TZPL_Constraint&>(source);
  tableName_ = constraint.tableName_;
  // The table pointer is shared with the source constraint.
  table_ = constraint.table_;
}

namespace {
void AddName(std::vector<std::string>& names, const std::string& name) {
  // Appends a name only if it is absent, so the first occurrence fixes its position.
  if (std::ranges::find(names, name) == names.end()) names.push_back(name);
}
}  // namespace

void TZPL_UniqueConstraint::AddColumn(const std::string& name) {
  AddName(columnNames_, name);
  Change();
}

void TZPL_UniqueConstraint::RemoveColumn(const std::string& name) {
  std::erase(columnNames_, name);
  Change();
}

void TZPL_UniqueConstraint::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_Constraint::AssignFields(source);
  const auto& constraint = static_cast<const TZPL_UniqueConstraint&>(source);
  indexName_ = constraint.indexName_;
  columnNames_ = constraint.columnNames_;
}

void TZPL_ForeignKey::AddColumn(const std::string& name) {
  AddName(columnNames_, name);
  Change();
}

void TZPL_ForeignKey::RemoveColumn(const std::string& name) {
  std::erase(columnNames_, name);
  Change();
}

IZPL_UniqueConstraint* TZPL_ForeignKey::GetReferencedConstraint() const {
  IZPL_Schema* schema = GetSchema();
  // Searches all of the schema's constraints by the referenced constraint name; without a schema
  // the result is null.
  return schema ? ListOf<IZPL_UniqueConstraint>(schema->GetConstraints()).FindByName(referencedConstraintName_)
                : nullptr;
}

void TZPL_ForeignKey::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_Constraint::AssignFields(source);
  const auto& key = static_cast<const TZPL_ForeignKey&>(source);
  referencedTableName_ = key.referencedTableName_;
  indexName_ = key.indexName_;
  columnNames_ = key.columnNames_;
  referencedColumnNames_ = key.referencedColumnNames_;
  referencedConstraintName_ = key.referencedConstraintName_;
  updateRule_ = key.updateRule_;
  deleteRule_ = key.deleteRule_;
}

void TZPL_CheckConstraint::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_Constraint::AssignFields(source);
  checkSource_ = static_cast<const TZPL_CheckConstraint&>(source).checkSource_;
}

// ---- procedures, sequences, external functions

TZPL_Procedure::TZPL_Procedure()
    : parameters_(otParameter, true), inputs_(otParameter, false), outputs_(otParameter, false) {}

IZPL_Parameter* TZPL_Procedure::GetInputParameter(int index) const {
  return &ListOf<IZPL_Parameter>(inputs_)[index];
}

IZPL_Parameter* TZPL_Procedure::GetOutputParameter(int index) const {
  return &ListOf<IZPL_Parameter>(outputs_)[index];
}

std::unique_ptr<IZPL_Parameter> TZPL_Procedure::CreateParameter() {
  auto parameter = std::make_unique<TZPL_Parameter>();
  // The parameter is linked to this procedure but not listed; the caller passes it to
  // AddParameter.
  parameter->SetProcedure(this);
  return parameter;
}

void TZPL_Procedure::AddParameter(std::unique_ptr<IZPL_Parameter> parameter) {
  IZPL_Parameter* added = parameter.get();
  // parameters_ owns the object while inputs_ and outputs_ only point to it; the side is chosen by
  // direction when the parameter is added.
  added->SetProcedure(this);
  parameters_.Add(std::unique_ptr<IZPL_BaseInterface>(std::move(parameter)));
  (added->GetDirection() == pdInput ? inputs_ : outputs_).Add(added);
}

void TZPL_Procedure::RemoveParameter(const std::string& name) {
  // The non-owning views are cleared before the owning list removes the parameter, so they never
  // point at a destroyed object.
  inputs_.RemoveByName(name);
  outputs_.RemoveByName(name);
  parameters_.RemoveByName(name);
}

std::string TZPL_Procedure::GetBody() const {
  std::string body;
  // Source lines are joined with CRLF and no trailing line break, e.g. {"BEGIN","END"} gives
  // "BEGIN\r\nEND".
  for (std::size_t i = 0; i < source_.size(); ++i) body += (i > 0 ? "\r\n" : "") + source_[i];
  return body;
}

bool TZPL_Procedure::IsSelectable() const {
  // Needs at least one parameter and "SUSPEND" anywhere in the upper-cased body, so the word
  // inside a comment or string also counts.
  return parameters_.HasItems() && UpperCase(GetBody()).find("SUSPEND") != std::string::npos;
}

std::int64_t TZPL_Sequence::GetCurrentValue() {
  // The value is read from the schema only while it still holds the not-read marker and the
  // sequence is not new; a loaded value is kept afterwards.
  if (currentValue_ == ZPL_SequenceValueNotRead && !IsNew()) {
    if (TZPL_Schema* schema = SchemaImpl()) currentValue_ = schema->LoadSequenceValue(*this);
  }
  return currentValue_;
}

void TZPL_ExternalFunction::SetEntry(const std::string& moduleName, const std::string& entryPoint,
                                     std::int32_t returnArgument) {
  // All three entry fields change together and Change is signalled once.
  moduleName_ = moduleName;
  entryPoint_ = entryPoint;
  returnArgument_ = returnArgument;
  Change();
}

void TZPL_ExternalFunction::AddArgument(const TZPL_FunctionArgument& argument) {
  arguments_.push_back(argument);
  Change();
}

void TZPL_ExternalFunction::AssignFields(const TZPL_BaseSimpleObject& source) {
  TZPL_SchemaObject::AssignFields(source);
  const auto& function = static_cast<const TZPL_ExternalFunction&>(source);
  moduleName_ = function.moduleName_;
  entryPoint_ = function.entryPoint_;
  returnArgument_ = function.returnArgument_;
  arguments_ = function.arguments_;
}

// ---- the schema

namespace {

// Tells how LoadGroup builds a schema list: which object type it holds, whether it owns its
// objects, and whether it is sorted after loading.
struct TListInfo {
  TZPL_ObjectType ItemType;
  bool OwnsObjects;
  bool Sorted;
};

// Relations and constraints are non-owning because they combine objects owned by the table, view
// and per-kind constraint lists; indices, constraint indices and data files keep load order.
TListInfo ListInfo(TZPL_SchemaList list) {
  switch (list) {
    case slRelations: return {otRelation, false, true};
    case slTables: return {otTable, true, true};
    case slRules: return {otRule, true, true};
    case slDefaults: return {otDefault, true, true};
    case slSystemTables: return {otTable, true, true};
    case slViews: return {otView, true, true};
    case slTriggers: return {otTrigger, true, true};
    case slIndices: return {otIndex, true, false};
    case slConstraintIndices: return {otIndex, true, false};
    case slProcedures: return {otProcedure, true, true};
    case slFunctions: return {otFunction, true, true};
    case slCharacterSets: return {otUnknown, true, true};
    case slDomains: return {otDomain, true, true};
    case slAliases: return {otAlias, true, true};
    case slExternalFunctions: return {otExternalFunction, true, true};
    case slRoles: return {otRole, true, true};
    case slSequences: return {otSequence, true, true};
    case slGroups: return {otGroup, true, true};
    case slConstraints: return {otConstraint, false, true};
    case slCheckConstraints:
    case slUniqueConstraints:
    case slPrimaryKeys:
    case slForeignKeys: return {otConstraint, true, true};
    case slCollations: return {otUnknown, true, true};
    case slDataFiles: return {otDataFile, true, false};
  }
  // A list value not handled above is reported as a schema error.
  throw EZPL_SchemaError("Unhandled list in TZPL_Schema.ListInfo");
}

// Lists that one load fills together: the first is loaded, the others come along.
std::vector<TZPL_SchemaList> GroupOf(TZPL_SchemaList list) {
  // The first list returned is the one LoadGroup loads; callers of any member get the whole group
  // created.
  switch (list) {
    case slRelations:
    case slTables:
    case slViews:
    case slSystemTables: return {slRelations, slTables, slViews, slSystemTables};
    case slConstraints:
    case slCheckConstraints:
    case slUniqueConstraints:
    case slForeignKeys: return {slConstraints, slCheckConstraints, slUniqueConstraints, slForeignKeys};
    default: return {list};
  }
}

// Rows hold singular and plural names, indexed directly by object type in GetObjectTypeName, so
// the row order has to follow TZPL_ObjectType.
const char* const ObjectTypeNames[][2] = {
    {"UNKNOWN", "UNKNOWN"},
    {"Alias", "Aliasses"},
    {"Table", "Tables"},
    {"View", "Views"},
    {"Relation", "Relations"},
    {"Index", "Indices"},
    {"Domain", "Domains"},
    {"Trigger", "Triggers"},
    {"Procedure", "Procedures"},
    {"Function", "Functions"},
    {"Role", "Roles"},
    {"Sequence", "Sequences"},
    {"Group", "Groups"},
    {"User", "Users"},
    {"Constraint", "Constraints"},
    {"Computed Field", "Computed Fields"},
    {"External Function", "External Functions"},
    {"BLOB Filter", "BLOB Filters"},
    {"Data File", "Data Files"},
    {"Column", "Columns"},
    {"Dependency", "Dependencies"},
    {"Parameter", "Parameters"},
    {"Module", "Modules"},
    {"Server User", "Server Users"},
    {"Server Role", "Server Roles"},
    {"Default", "Defaults"},
    {"Rule", "Rules"},
    {"Schema", ""},
};

}  // namespace

TZPL_Schema::~TZPL_Schema() {
  // Listeners are not saved on destruction; the schema then stops listening to its connection.
  FreeLists(false);
  if (connection_) connection_->RemoveListener(this);
}

TZPL_InterfaceList& TZPL_Schema::List(TZPL_SchemaList list) {
  // Asking for any member of a group loads the whole group, so sibling lists are already present
  // afterwards.
  if (!lists_[list]) LoadGroup(list);
  return *lists_[list];
}

void TZPL_Schema::LoadGroup(TZPL_SchemaList list) {
  std::vector<TZPL_SchemaList> group = GroupOf(list);
  for (TZPL_SchemaList member : group) {
    TListInfo info = ListInfo(member);
    // Listeners saved by an earlier Reload are attached to the new lists, so outside listeners
    // carry over.
    lists_[member] = std::make_unique<TZPL_InterfaceList>(info.ItemType, info.OwnsObjects);
    lists_[member]->AttachListeners(savedListeners_[member]);
  }
  // Only the first list of the group is loaded explicitly; the others are expected to be filled by
  // that load.
  LoadList(group.front());
  for (TZPL_SchemaList member : group) {
    // The schema starts listening only after the load, so loading does not run ObjectAdded for
    // each loaded object.
    if (ListInfo(member).Sorted) lists_[member]->Sort();
    lists_[member]->AddListener(this);
  }
  // After the relation group loads, primary keys are loaded too when GetSchemaType returns
  // non-zero.
  if (group.front() == slRelations && GetSchemaType() != 0) GetPrimaryKeys();
}

void TZPL_Schema::FreeLists(bool keepListeners) {
  for (int i = 0; i < ZPL_SchemaListCount; ++i) {
    if (!lists_[i]) continue;
    // The schema stops listening before the lists are freed, and with keepListeners the other
    // listeners are saved for the next load.
    lists_[i]->RemoveListener(this);
    if (keepListeners) savedListeners_[i] = lists_[i]->Listeners();
  }
  // The combined lists first: they point into the others.
  lists_[slRelations].reset();
  lists_[slConstraints].reset();
  for (auto& list : lists_) list.reset();
}

// Nothing is reloaded here; lists are freed and reloaded lazily by the next List call.
void TZPL_Schema::Reload() { FreeLists(true); }

TZPL_Transaction& TZPL_Schema::MetadataTransaction() {
  // Metadata queries need a connection; the read-only transaction is created once and reused.
  KOR_ASSERT(connection_ != nullptr, "TZPL_Schema: no connection");
  if (!metadataTransaction_) {
    metadataTransaction_ = CreateTransaction(*connection_);
    metadataTransaction_->SetReadOnly(true);
  }
  return *metadataTransaction_;
}

TZPL_Cursor& TZPL_Schema::MetadataCursor() {
  if (!metadataCursor_) {
    TZPL_Transaction& transaction = MetadataTransaction();
    // The transaction is created first and the cursor bound to it.
    metadataCursor_ = CreateCursor(*connection_);
    metadataCursor_->SetTransaction(&transaction);
  }
  return *metadataCursor_;
}

void TZPL_Schema::RunQuery(const std::vector<std::string>& lines, const std::function<void(TZPL_Cursor&)>& row) {
  TZPL_Cursor& cursor = MetadataCursor();
  // There is one shared cursor, so a row callback must not start another query through RunQuery.
  KOR_ASSERT(!cursor.GetActive(), "TZPL_Schema: the metadata cursor is in use by another query");
  std::string sql;
  // Lines are joined with "\n" and no trailing break.
  for (std::size_t i = 0; i < lines.size(); ++i) sql += (i > 0 ? "\n" : "") + lines[i];
  try {
    cursor.SetSQL(sql);
    cursor.Open();
    while (!cursor.GetEof()) {
      row(cursor);
      cursor.Next();
    }
    cursor.Close();
    // Every successful query commits the metadata transaction.
    MetadataTransaction().Commit();
  } catch (...) {
    // Errors raised while closing or rolling back are swallowed so the original exception is
    // rethrown.
    try {
      if (cursor.GetActive()) cursor.Close();
      if (MetadataTransaction().GetActive()) MetadataTransaction().Rollback();
    } catch (const std::exception&) {
      // The first error is the one to report.
    }
    throw;
  }
}

void TZPL_Schema::SetConnection(TZPL_Connection* connection) {
  // Cursor and transaction are dropped on every call, even for the same connection, and rebuilt on
  // first use.
  if (connection_ && connection_ != connection) connection_->RemoveListener(this);
  metadataCursor_.reset();
  metadataTransaction_.reset();
  connection_ = connection;
  if (connection_) {
    connection_->AddListener(this);
    OnConnectionSet();
  }
}

void TZPL_Schema::ConnectionEvent(const TZPL_ConnectionEvent& event) {
  // Only the destroying event of this schema's own connection matters.
  if (event.Kind != cekDestroying || event.Connection != connection_) return;
  // The dying connection detaches the cursor and transaction next; they go with the schema.
  connection_ = nullptr;
}

int TZPL_Schema::AddSchemaListener(IZPL_SchemaListener* listener) {
  auto it = std::ranges::find(schemaListeners_, listener);
  // The return value is 1-based: a listener already present gets its position, a new one the new
  // count.
  if (it != schemaListeners_.end()) return static_cast<int>(it - schemaListeners_.begin()) + 1;
  schemaListeners_.push_back(listener);
  return static_cast<int>(schemaListeners_.size());
}

void TZPL_Schema::RemoveSchemaListener(IZPL_SchemaListener* listener) {
  std::erase(schemaListeners_, listener);
  // The listener is also removed from saved and live lists so a reload does not bring it back.
  for (auto& saved : savedListeners_) std::erase(saved, listener);
  for (auto& list : lists_)
    if (list) list->RemoveListener(listener);
}

TZPL_SchemaList TZPL_Schema::ListOfObject(const IZPL_BaseInterface& object, const char* operation) {
  // Constraints map by kind; types not handled throw with the name of the operation that asked.
  switch (object.GetObjectType()) {
    case otConstraint:
      // A virtual base: only a dynamic cast reaches the constraint.
      switch (dynamic_cast<const IZPL_Constraint&>(object).GetConstraintKind()) {
        case ckCheck: return slCheckConstraints;
        case ckUnique: return slUniqueConstraints;
        case ckPrimaryKey: return slPrimaryKeys;
        case ckForeignKey: return slForeignKeys;
        default: break;
      }
      break;
    case otDomain: return slDomains;
    case otTable: return slTables;
    case otView: return slViews;
    case otSequence: return slSequences;
    case otIndex: return slIndices;
    case otProcedure: return slProcedures;
    case otTrigger: return slTriggers;
    case otExternalFunction: return slExternalFunctions;
    default: break;
  }
  throw EZPL_SchemaError(Format("%s not implemented for this object type.", operation));
}

IZPL_BaseInterface* TZPL_Schema::AddSchemaObject(std::unique_ptr<IZPL_BaseInterface> object) {
  IZPL_BaseInterface* added = object.get();
  TZPL_SchemaList list = ListOfObject(*added, "AddSchemaObject");
  // The schema link is set before the object enters the list and its listeners run.
  if (auto* schemaObject = dynamic_cast<IZPL_SchemaObject*>(added)) schemaObject->SetSchema(this);
  List(list).Add(std::move(object));
  // Constraints also go into the combined constraints list.
  if (auto* constraint = dynamic_cast<IZPL_Constraint*>(added)) GetConstraints().AddUnique(constraint);
  return added;
}

void TZPL_Schema::ModifySchemaObject(const IZPL_BaseInterface& object) {
  TZPL_InterfaceList& list = List(ListOfObject(object, "ModifySchemaObject"));
  // The listed object is found by name, overwritten via AssignFrom, and listeners get both the
  // listed and the passed object.
  IZPL_BaseInterface* listed = list.FindByName(object.GetName());
  if (!listed) throw EZPL_SchemaError(Format("Item %s not found in list", object.GetName()));
  listed->AssignFrom(object);
  list.NotifyChanged(listed, const_cast<IZPL_BaseInterface*>(&object));
}

void TZPL_Schema::RemoveSchemaObject(IZPL_BaseInterface& object) {
  // Dependents of the removed object are handled by ObjectRemoved when the list reports the
  // removal.
  List(ListOfObject(object, "RemoveSchemaObject")).RemoveByName(object.GetName());
}

namespace {
bool IsLoadableType(TZPL_ObjectType type) {
  // The first test is a contiguous range of TZPL_ObjectType values, so it depends on the enum's
  // order.
  return (type >= otAlias && type <= otFunction) || type == otSequence || type == otExternalFunction ||
         type == otDefault || type == otRule;
}
}  // namespace

void TZPL_Schema::LoadSchemaObject(const std::string& name, TZPL_ObjectType type) {
  // The load callback can veto an object; a veto returns quietly, before the type check.
  if (onLoadObject_ && !onLoadObject_(type, name)) return;
  if (!IsLoadableType(type)) throw EZPL_SchemaError("Unhandeld object type in TZPL_Schema.LoadSchemaObject");
  TZPL_InterfaceList* list = GetObjectList(type);
  KOR_ASSERT(list != nullptr, Format("TZPL_Schema.GetObjectList: result = nil, aType = %d", int(type)));
  LoadObject(type, name, *list);
}

void TZPL_Schema::ReloadSchemaObject(const IZPL_BaseInterface& object) {
  TZPL_ObjectType type = object.GetObjectType();
  // Loads into a temporary owning list; if nothing is found the call ends quietly, otherwise the
  // listed object takes the fresh fields.
  TZPL_InterfaceList fresh(type, true);
  if (!IsLoadableType(type) || !LoadObject(type, object.GetName(), fresh))
    throw EZPL_SchemaError("Unhandeld object type in TZPL_Schema.ReloadSchemaObject");
  if (fresh.HasItems()) ModifySchemaObject(*fresh.Get(0));
}

TZPL_InterfaceList* TZPL_Schema::GetObjectList(TZPL_ObjectType type) {
  switch (type) {
    case otAlias: return &GetAliases();
    case otTable: return &GetTables();
    case otView: return &GetViews();
    case otRelation: return &GetRelations();
    case otIndex: return &GetIndices();
    case otDomain: return &GetDomains();
    case otTrigger: return &GetTriggers();
    case otProcedure: return &GetProcedures();
    case otFunction: return &GetFunctions();
    case otRole: return &GetRoles();
    case otSequence: return &GetSequences();
    case otGroup: return &GetGroups();
    case otConstraint: return &GetConstraints();
    case otExternalFunction: return &GetExternalFunctions();
    case otDataFile: return &GetDataFiles();
    case otDefault: return &GetDefaults();
    case otRule: return &GetRules();
    default: return nullptr;
  }
}

IZPL_BaseInterface* TZPL_Schema::FindObject(TZPL_ObjectType type, std::string_view name) {
  TZPL_InterfaceList* list = GetObjectList(type);
  KOR_ASSERT(list != nullptr, Format("TZPL_Schema.GetObjectList: result = nil, aType = %d", int(type)));
  return list->FindByName(name);
}

std::string TZPL_Schema::GetObjectTypeName(TZPL_ObjectType type, bool plural) const {
  // otSchema is the last row of ObjectTypeNames, which bounds the index.
  KOR_ASSERT(type <= otSchema, "TZPL_Schema.GetObjectTypeName: no such object type");
  return ObjectTypeNames[type][plural ? 1 : 0];
}

void TZPL_Schema::SortLists() {
  // Only lists already loaded are sorted; unloaded ones are left for LoadGroup.
  for (TZPL_SchemaList list : {slRelations, slTables, slViews, slDomains, slTriggers, slProcedures, slConstraints,
                               slCheckConstraints, slUniqueConstraints, slPrimaryKeys, slForeignKeys})
    if (lists_[list]) lists_[list]->Sort();
}

std::string TZPL_Schema::DisplayNameOf(const TZPL_SchemaObject& object) const {
  return object.GetOwner().empty() ? object.GetName() : object.GetOwner() + "." + object.GetName();
}

std::string TZPL_Schema::QualifiedNameOf(const TZPL_SchemaObject& object) const {
  // Only the owner goes through QuoteName with its default flag; the name keeps its own QuotedName
  // choice.
  return object.GetOwner().empty() ? object.GetQuotedName()
                                   : QuoteName(object.GetOwner()) + "." + object.GetQuotedName();
}

bool TZPL_Schema::IsConstraintList(const TZPL_InterfaceList* list) const {
  for (TZPL_SchemaList kind : {slConstraints, slCheckConstraints, slUniqueConstraints, slPrimaryKeys, slForeignKeys})
    if (lists_[kind].get() == list) return true;
  return false;
}

void TZPL_Schema::ObjectAdded(const TZPL_ListEvent& event) {
  IZPL_BaseInterface* object = event.Object;
  // A new index is attached to the table named by its relation name, if that table exists.
  if (event.List == lists_[slIndices].get()) {
    auto* index = dynamic_cast<IZPL_Index*>(object);
    if (IZPL_Table* table = ListOf<IZPL_Table>(GetTables()).FindByName(index->GetRelationName()))
      table->AddIndex(index);
  } else if (event.List == lists_[slTriggers].get()) {
    auto* trigger = dynamic_cast<IZPL_Trigger*>(object);
    // A trigger is linked both ways to its relation: the trigger points to it and the relation
    // lists it.
    if (IZPL_Relation* relation = ListOf<IZPL_Relation>(GetRelations()).FindByName(trigger->GetRelationName())) {
      trigger->SetRelation(relation);
      relation->AddTrigger(trigger);
    }
  } else if (IsConstraintList(event.List)) {
    auto* constraint = dynamic_cast<IZPL_Constraint*>(object);
    if (IZPL_Table* table = ListOf<IZPL_Table>(GetTables()).FindByName(constraint->GetTableName())) {
      constraint->SetTable(table);
      table->AddConstraint(constraint);
    }
  } else if (event.List == lists_[slTables].get() || event.List == lists_[slViews].get()) {
    // New tables and views also join the combined relations list.
    GetRelations().AddUnique(object);
  }
}

void TZPL_Schema::ObjectRemoved(const TZPL_ListEvent& event) {
  IZPL_BaseInterface* object = event.Object;
  std::string name = object->GetName();
  if (IsConstraintList(event.List)) {
    // A constraint removed from any constraint list is purged by name from all of them, then
    // detached from its table.
    for (TZPL_SchemaList kind : {slCheckConstraints, slForeignKeys, slUniqueConstraints, slPrimaryKeys, slConstraints})
      if (lists_[kind]) lists_[kind]->RemoveByName(name);
    auto* constraint = dynamic_cast<IZPL_Constraint*>(object);
    if (IZPL_Table* table = constraint->GetTable()) table->RemoveConstraint(constraint);
  } else if (event.List == lists_[slTables].get()) {
    auto* table = dynamic_cast<IZPL_Table*>(object);
    // A removed table takes its primary key out of the primary-key list.
    if (lists_[slPrimaryKeys] && !table->GetPrimaryKeyName().empty())
      lists_[slPrimaryKeys]->RemoveByName(table->GetPrimaryKeyName());
    if (lists_[slIndices]) {
      TZPL_InterfaceList& indices = table->GetIndices();
      // The table's non-owning index list is emptied one name at a time, and each name is passed
      // to RemoveKeep on the schema's index list.
      while (indices.HasItems()) {
        std::string indexName = indices.Get(0)->GetName();
        indices.RemoveByName(indexName);
        lists_[slIndices]->RemoveKeep(indexName);
      }
    }
    if (lists_[slTriggers]) {
      TZPL_InterfaceList& triggers = table->GetTriggers();
      while (triggers.HasItems()) {
        std::string triggerName = triggers.Get(0)->GetName();
        triggers.RemoveByName(triggerName);
        lists_[slTriggers]->RemoveKeep(triggerName);
      }
    }
    // Tables also leave the combined relations list.
    if (lists_[slRelations]) lists_[slRelations]->Remove(object);
  } else if (event.List == lists_[slViews].get()) {
    auto* view = dynamic_cast<IZPL_View*>(object);
    if (lists_[slTriggers]) {
      TZPL_InterfaceList& triggers = view->GetTriggers();
      while (triggers.HasItems()) {
        std::string triggerName = triggers.Get(0)->GetName();
        triggers.RemoveByName(triggerName);
        lists_[slTriggers]->RemoveKeep(triggerName);
      }
    }
    // Views drop their triggers the same way and then leave the relations list.
    if (lists_[slRelations]) lists_[slRelations]->Remove(object);
  }
}

void TZPL_Schema::ListEvent(const TZPL_ListEvent& event) {
  if (event.Kind == lekAdded) ObjectAdded(event);
  else if (event.Kind == lekRemoved) ObjectRemoved(event);
  // Internal linking runs first; the listener list is copied so listeners may unregister while
  // being notified.
  std::vector<IZPL_SchemaListener*> listeners = schemaListeners_;
  for (IZPL_SchemaListener* listener : listeners) listener->ListEvent(event);
}

}  // namespace kor
