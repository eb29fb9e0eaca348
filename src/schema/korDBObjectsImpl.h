/*
 * Declares the concrete objects behind the IZPL_ schema interfaces: a root class holding name,
 * owner, id and GUID, a layer adding listeners, messages and a description, then domains, columns,
 * parameters, relations, indices, triggers, constraints, procedures, sequences, character sets,
 * collations and external functions. Most field setters go through SetField, so only a real change
 * reaches the inherited Change(). Columns, domains and parameters share their type attributes
 * through TZPL_FieldDef. TZPL_Schema keeps one list slot per TZPL_SchemaList value and hands the
 * lists out through its getters. Server families override its virtual loaders and read through
 * RunQuery on the schema's own metadata cursor and transaction.
 */
#pragma once
// The server-neutral part of the schema model: base objects with state, listeners and
// messages, every kind of schema object, and the schema with its lazily read lists. A server
// family derives from TZPL_Schema and supplies the loaders.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/korDBAccess.h"
#include "foundation/korGUID.h"
#include "foundation/korStatedObject.h"
#include "schema/korDBObjects.h"

namespace kor {

// Forward declaration, needed because TZPL_SchemaObject::SchemaImpl returns a TZPL_Schema pointer
// before the full class appears below.
class TZPL_Schema;

// Root of the concrete classes. TStatedInterfaceObject supplies the state hook Change() that
// SetField calls. IZPL_BaseInterface is a virtual base, so a class that reaches it along several
// interface paths still holds one copy of it.
class TZPL_BaseSimpleObject : public TStatedInterfaceObject, public virtual IZPL_BaseInterface {
public:
  // Fallback kind; classes further down override it with their own kind.
  TZPL_ObjectType GetObjectType() const override { return otUnknown; }
  std::string GetName() const override { return name_; }
  // A new object whose name is all lower case asks to be quoted.
  void SetName(const std::string& name) override;
  std::string GetQuotedName() const override;
  std::string GetOwner() const override { return owner_; }
  void SetOwner(const std::string& owner) override;
  // Gives interface holders the implementation object directly. A static_cast from a virtual base
  // down to a derived class is ill-formed, so this virtual accessor is the plain route down.
  TZPL_BaseSimpleObject* GetObject() override { return this; }
  // BeginLoad, the fields of the other object (of the same class), SetClean.
  void AssignFrom(const IZPL_BaseInterface& source) override;

  std::int64_t GetID() const { return id_; }
  void SetID(std::int64_t id);
  const TGUID& GetGUID() const { return guid_; }
  void SetGUID(const TGUID& guid);
  // "" for the null GUID.
  std::string GetGUIDString() const;
  void SetGUIDString(std::string_view text);
  void EnsureGUID();

  // Asks the schema to quote the name even where its rule would not.
  bool QuotedName = false;

protected:
  // Copies the fields a subclass adds; each class calls its base first.
  virtual void AssignFields(const TZPL_BaseSimpleObject& source);
  // Stores a new value and marks the object changed; an equal value changes nothing.
  template <typename T, typename U>
  void SetField(T& field, const U& value) {
    // Skips equal values, so writing back the value a field already holds leaves the object's
    // state untouched.
    if (field == value) return;
    field = value;
    // Runs after the store, so whatever Change() sets off already sees the new value.
    Change();
  }

private:
  std::string name_;
  std::string owner_;
  // Zero until SetID is called.
  std::int64_t id_ = 0;
  TGUID guid_;
};

// Adds a listener list, a message list and a description to the root class. The destructor
// notifies the listeners.
class TZPL_BaseObject : public TZPL_BaseSimpleObject {
public:
  // Tells each listener that the object goes.
  ~TZPL_BaseObject() override;
  void AddListener(IZPL_ObjectListener* listener) override;
  void RemoveListener(IZPL_ObjectListener* listener) override;
  // Read-only to outsiders; subclasses fill messages_ directly because the field is protected.
  const TZPL_Messages& Messages() const { return messages_; }
  std::string GetDescription() const { return description_; }
  // Goes through SetField, so storing an equal description does not count as a change.
  void SetDescription(const std::string& description) { SetField(description_, description); }

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;
  // Protected so derived classes can write messages while outside code reads them through
  // Messages().
  TZPL_Messages messages_;

private:
  // Plain pointers in the order they were added.
  std::vector<IZPL_ObjectListener*> listeners_;
  std::string description_;
};

// An object that belongs to a schema through a stored pointer, and adds display names and
// validation on top of TZPL_BaseObject.
class TZPL_SchemaObject : public TZPL_BaseObject, public virtual IZPL_SchemaObject {
public:
  // nullptr until SetSchema is called.
  IZPL_Schema* GetSchema() const override { return schema_; }
  // Plain assignment rather than SetField, so moving an object to another schema does not mark it
  // changed.
  void SetSchema(IZPL_Schema* schema) override { schema_ = schema; }
  // The schema's form: "Owner.Name" for the neutral schema, the quoted name for InterBase.
  std::string GetDisplayName() const override;
  std::string GetQualifiedName() const override;
  const TZPL_Messages& Validate() override;

protected:
  TZPL_Schema* SchemaImpl() const;

private:
  // The interface pointer; SchemaImpl gives the implementation type.
  IZPL_Schema* schema_ = nullptr;
};

// The type attributes of columns, domains and routine parameters, with the type rules.
class TZPL_FieldDef : public TZPL_BaseObject, public virtual IZPL_TypedObject {
public:
  // The meaning of the type, while GetDeclaredType gives the stored form.
  TZPL_DataType GetDataType() const override { return dataType_; }
  // TimeStamp is kept as DateTime; a type without character set loses it and its collation.
  void SetDataType(TZPL_DataType dataType) override;
  TZPL_DataType GetDeclaredType() const override { return declaredType_; }
  // A server type whose stored form (declared) differs from its meaning (an integer that holds
  // a NUMERIC, say).
  void SetServerType(TZPL_DataType declaredType, TZPL_DataType dataType);
  std::string GetSubType() const override { return subType_; }
  // Sub type 1 makes an integer-based exact numeric Numeric, 2 Decimal.
  void SetSubType(const std::string& subType) override;
  // The precision as text: the length of character types, the digits of exact numerics.
  std::string GetSize() const override;
  void SetSize(const std::string& size) override;
  // Only exact numerics have a scale.
  std::string GetScale() const override;
  // A non-zero scale makes a type that is not exact numeric Numeric.
  void SetScale(const std::string& scale) override;
  std::string GetPrecision() const override { return precision_; }
  // Unlike size and scale, precision is a plain stored field with no type rule attached.
  void SetPrecision(const std::string& precision) override { SetField(precision_, precision); }
  std::string GetTypeText() const override;
  // Char or VarChar (a BLOB keeps its character set too, but has no character length).
  bool IsCharacterType() const override { return dataType_ == zdtChar || dataType_ == zdtVarChar; }
  // Character set and collation are each held as a name plus an id, and each setter takes both
  // together.
  std::string GetCharacterSetName() const override { return characterSetName_; }
  std::int32_t GetCharacterSetID() const override { return characterSetID_; }
  void SetCharacterSet(const std::string& name, std::int32_t id) override;
  std::string GetCollationName() const override { return collationName_; }
  std::int32_t GetCollationID() const override { return collationID_; }
  void SetCollation(const std::string& name, std::int32_t id) override;
  const std::vector<TZPL_ArrayBounds>& GetArrayBounds() const override { return bounds_; }
  // Appends one lower/upper pair per call.
  void AddArrayBounds(std::int32_t lower, std::int32_t upper) override;

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;
  // Type attributes of a domain the object is based on.
  void CopyTypeFrom(const TZPL_FieldDef& source);
  // A stored declared precision counts for loaded objects of dialect-3 InterBase databases.
  bool StoredPrecisionCounts() const;
  // Clears the vector directly without calling Change(), so clearing alone does not mark the
  // object changed.
  void ClearArrayBounds() { bounds_.clear(); }

private:
  // Meaning and stored form start out unknown. SetServerType is the setter that gives
  // declaredType_ a value that can differ from dataType_.
  TZPL_DataType dataType_ = zdtUnknown;
  TZPL_DataType declaredType_ = zdtUnknown;
  // Size, scale and precision are kept as text, not numbers.
  std::string size_;
  std::string scale_;
  std::string precision_;
  std::string subType_;
  std::string characterSetName_;
  // Zero until SetCharacterSet is called; collationID_ likewise until SetCollation.
  std::int32_t characterSetID_ = 0;
  std::string collationName_;
  std::int32_t collationID_ = 0;
  std::vector<TZPL_ArrayBounds> bounds_;
};

// Derives from TZPL_FieldDef, which is not a TZPL_SchemaObject, so a domain keeps its own schema
// pointer instead of the one TZPL_SchemaObject holds.
class TZPL_Domain : public TZPL_FieldDef, public virtual IZPL_Domain {
public:
  // The schema is given at construction; the class has no setter for it.
  explicit TZPL_Domain(IZPL_Schema* schema = nullptr) : schema_(schema) {}
  IZPL_Schema* GetSchema() const override { return schema_; }
  TZPL_ObjectType GetObjectType() const override { return otDomain; }
  bool GetNotNull() const override { return notNull_; }
  void SetNotNull(bool notNull) override { SetField(notNull_, notNull); }
  std::string GetDefault() const override { return default_; }
  void SetDefault(const std::string& source) override { SetField(default_, source); }
  std::string GetCheckSource() const override { return checkSource_; }
  void SetCheckSource(const std::string& source) override { SetField(checkSource_, source); }
  std::int32_t GetSegmentLength() const override { return segmentLength_; }
  // Through SetField like the other domain attributes, so an equal length changes nothing.
  void SetSegmentLength(std::int32_t length) override { SetField(segmentLength_, length); }

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;

private:
  // Has no in-class initialiser; the constructor sets it, to nullptr when called with no argument.
  IZPL_Schema* schema_;
  bool notNull_ = false;
  std::string default_;
  std::string checkSource_;
  std::int32_t segmentLength_ = 0;
};

// A table or view column. Its type attributes come from TZPL_FieldDef; it adds the relation,
// domain, nullability, default, computed source, identity and position.
class TZPL_Column : public TZPL_FieldDef, public virtual IZPL_Column {
public:
  IZPL_Schema* GetSchema() const override;
  TZPL_ObjectType GetObjectType() const override { return otColumn; }
  IZPL_Relation* GetRelation() const override { return relation_; }
  // Plain assignment: linking a column to its relation does not mark the column changed.
  void SetRelation(IZPL_Relation* relation) override { relation_ = relation; }
  // domain_ is private and has no public setter, so only TZPL_Column's own members can change it.
  IZPL_Domain* GetDomain() const override { return domain_; }
  std::string GetDomainName() const override { return domainName_; }
  void SetDomainName(const std::string& name) override;
  // implicitDomain_ is likewise private with no setter among the declarations here.
  bool HasImplicitDomain() const override { return implicitDomain_; }
  bool GetNotNull() const override { return notNull_; }
  void SetNotNull(bool notNull) override { SetField(notNull_, notNull); }
  std::string GetDefault() const override { return default_; }
  void SetDefault(const std::string& source) override { SetField(default_, source); }
  // Looked up in the table's primary key once, then kept.
  bool IsPrimaryKeyColumn() const override;
  std::string GetComputedSource() const override { return computedSource_; }
  void SetComputedSource(const std::string& source) override { SetField(computedSource_, source); }
  bool IsComputed() const override;
  TZPL_Identity GetIdentity() const override { return identity_; }
  void SetIdentity(TZPL_Identity identity) override { SetField(identity_, identity); }
  // The column's position as stored; nothing shown here renumbers other columns when it changes.
  std::int32_t GetPosition() const override { return position_; }
  void SetPosition(std::int32_t position) override { SetField(position_, position); }

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;

private:
  IZPL_Relation* relation_ = nullptr;
  IZPL_Domain* domain_ = nullptr;
  std::string domainName_;
  bool implicitDomain_ = false;
  bool notNull_ = false;
  TZPL_Identity identity_ = zidNone;
  std::string default_;
  std::string computedSource_;
  std::int32_t position_ = 0;
  // nullopt means the primary key has not been searched yet. mutable lets the const
  // IsPrimaryKeyColumn store the answer.
  mutable std::optional<bool> primaryKeyColumn_;
};

// A procedure parameter: the type attributes from TZPL_FieldDef, plus its procedure, direction and
// number.
class TZPL_Parameter : public TZPL_FieldDef, public virtual IZPL_Parameter {
public:
  IZPL_Schema* GetSchema() const override;
  TZPL_ObjectType GetObjectType() const override { return otParameter; }
  IZPL_Procedure* GetProcedure() const override { return procedure_; }
  // Plain assignment, like the other parent links, so linking a parameter does not mark it
  // changed.
  void SetProcedure(IZPL_Procedure* procedure) override { procedure_ = procedure; }
  TZPL_ParameterDirection GetDirection() const override { return direction_; }
  void SetDirection(TZPL_ParameterDirection direction) override { SetField(direction_, direction); }
  std::int32_t GetNumber() const override { return number_; }
  void SetNumber(std::int32_t number) override { SetField(number_, number); }
  // "0" when no scale was set.
  std::string GetScale() const override;

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;

private:
  IZPL_Procedure* procedure_ = nullptr;
  // A new parameter counts as input until SetDirection says otherwise.
  TZPL_ParameterDirection direction_ = pdInput;
  std::int32_t number_ = 0;
};

// Common base of tables and views: holds the column and trigger lists and the system flag.
class TZPL_Relation : public TZPL_SchemaObject, public virtual IZPL_Relation {
public:
  TZPL_ObjectType GetObjectType() const override { return otRelation; }
  // The list fields are unique_ptr members and the class declares no constructor, so they start
  // null. The getters return references, so callers receive a list object rather than a pointer to
  // test.
  TZPL_InterfaceList& GetColumns() override;
  bool IsSystem() const override { return system_; }
  void SetSystem(bool system) override { SetField(system_, system); }
  TZPL_InterfaceList& GetTriggers() override;
  // Takes the column by unique_ptr, so the relation receives ownership. AddTrigger below takes a
  // plain pointer and receives no ownership that way.
  void AddColumn(std::unique_ptr<IZPL_Column> column) override;
  // Columns and triggers are removed by name, while AddColumn and AddTrigger take objects.
  void RemoveColumn(const std::string& name) override;
  void AddTrigger(IZPL_Trigger* trigger) override;
  void RemoveTrigger(const std::string& name) override;

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;

private:
  std::unique_ptr<TZPL_InterfaceList> columns_;
  std::unique_ptr<TZPL_InterfaceList> triggers_;
  bool system_ = false;
};

// A table: adds indices, all constraints split by kind, a primary key, and an external file name
// to the relation.
class TZPL_Table : public TZPL_Relation, public virtual IZPL_Table {
public:
  TZPL_ObjectType GetObjectType() const override { return otTable; }
  TZPL_InterfaceList& GetIndices() override;
  TZPL_InterfaceList& GetConstraints() override;
  TZPL_InterfaceList& GetCheckConstraints() override;
  TZPL_InterfaceList& GetUniqueConstraints() override;
  TZPL_InterfaceList& GetForeignKeys() override;
  // Not const, because the answer is kept in primaryKey_.
  IZPL_PrimaryKey* GetPrimaryKey() override;
  std::string GetPrimaryKeyName() const override { return primaryKeyName_; }
  void SetPrimaryKeyName(const std::string& name) override;
  void AddIndex(IZPL_Index* index) override;
  void RemoveIndex(const std::string& name) override;
  void AddConstraint(IZPL_Constraint* constraint) override;
  // Removes by object pointer, unlike RemoveIndex, which removes by name.
  void RemoveConstraint(IZPL_Constraint* constraint) override;
  std::string GetExternalFile() const { return externalFile_; }
  void SetExternalFile(const std::string& fileName) { SetField(externalFile_, fileName); }

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;

private:
  void EnsureConstraintLists();
  // Like the relation's lists, these start as null pointers until something creates them.
  std::unique_ptr<TZPL_InterfaceList> indices_;
  std::unique_ptr<TZPL_InterfaceList> constraints_;
  std::unique_ptr<TZPL_InterfaceList> checks_;
  std::unique_ptr<TZPL_InterfaceList> uniques_;
  std::unique_ptr<TZPL_InterfaceList> foreignKeys_;
  std::string primaryKeyName_;
  // Three states: nullopt before the first lookup, an empty pointer once a lookup has found no
  // key, or the key itself.
  std::optional<IZPL_PrimaryKey*> primaryKey_;
  // Kept as text and set through SetField.
  std::string externalFile_;
};

// A view: its defining source lines and the names of the relations it reads from.
class TZPL_View : public TZPL_Relation, public virtual IZPL_View {
public:
  TZPL_ObjectType GetObjectType() const override { return otView; }
  const std::vector<std::string>& GetSource() const override { return source_; }
  void SetSource(const std::vector<std::string>& lines) override { SetField(source_, lines); }
  // Not const, because the result is kept in baseRelations_.
  const std::vector<std::string>& GetBaseRelations() override;

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;

private:
  std::vector<std::string> source_;
  // nullopt tells 'not read yet' apart from 'read and empty'. The neutral schema's
  // LoadBaseRelations answers an empty vector.
  std::optional<std::vector<std::string>> baseRelations_;
};

// An index on a table: its table name and pointer, flags, type number and column names.
class TZPL_Index : public TZPL_SchemaObject, public virtual IZPL_Index {
public:
  TZPL_ObjectType GetObjectType() const override { return otIndex; }
  std::string GetRelationName() const override { return relationName_; }
  // The name is stored separately from relation_, so an index keeps naming its table even when no
  // table pointer is linked.
  void SetRelationName(const std::string& name) override { SetField(relationName_, name); }
  // Typed as IZPL_Table, so an index links only to a table, never to a view.
  IZPL_Table* GetRelation() const override { return relation_; }
  void SetRelation(IZPL_Table* table) override { relation_ = table; }
  bool IsUnique() const override { return unique_; }
  void SetUnique(bool unique) override { SetField(unique_, unique); }
  bool IsActive() const override { return active_; }
  void SetActive(bool active) override { SetField(active_, active); }
  std::int32_t GetIndexType() const override { return indexType_; }
  void SetIndexType(std::int32_t indexType) override { SetField(indexType_, indexType); }
  const std::vector<std::string>& GetColumnNames() const override { return columnNames_; }
  void AddColumnName(const std::string& name) override;
  bool IsConstraintIndex() const override { return constraintIndex_; }
  void SetConstraintIndex(bool constraintIndex) override { SetField(constraintIndex_, constraintIndex); }

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;

private:
  std::string relationName_;
  IZPL_Table* relation_ = nullptr;
  bool unique_ = false;
  // A new index counts as active until SetActive(false).
  bool active_ = true;
  std::int32_t indexType_ = 0;
  // Filled one name at a time by AddColumnName, in call order.
  std::vector<std::string> columnNames_;
  bool constraintIndex_ = false;
};

// A trigger: its relation, activity, time and event, firing order number and source lines.
class TZPL_Trigger : public TZPL_SchemaObject, public virtual IZPL_Trigger {
public:
  TZPL_ObjectType GetObjectType() const override { return otTrigger; }
  std::string GetRelationName() const override { return relationName_; }
  void SetRelationName(const std::string& name) override { SetField(relationName_, name); }
  IZPL_Relation* GetRelation() const override { return relation_; }
  void SetRelation(IZPL_Relation* relation) override { relation_ = relation; }
  bool IsActive() const override { return active_; }
  void SetActive(bool active) override { SetField(active_, active); }
  TZPL_TriggerTime GetTriggerTime() const override { return time_; }
  TZPL_TriggerEvent GetTriggerEvent() const override { return event_; }
  // Time and event are set together in one call; each also has its own getter.
  void SetTriggerType(TZPL_TriggerTime time, TZPL_TriggerEvent event) override;
  std::int32_t GetSequence() const override { return sequence_; }
  void SetSequence(std::int32_t sequence) override { SetField(sequence_, sequence); }
  const std::vector<std::string>& GetSource() const override { return source_; }
  void SetSource(const std::vector<std::string>& lines) override { SetField(source_, lines); }

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;

private:
  std::string relationName_;
  IZPL_Relation* relation_ = nullptr;
  // A new trigger counts as active until SetActive(false).
  bool active_ = true;
  // Time and event stay ttNone and teNone until SetTriggerType is called.
  TZPL_TriggerTime time_ = ttNone;
  TZPL_TriggerEvent event_ = teNone;
  std::int32_t sequence_ = 0;
  std::vector<std::string> source_;
};

// Base of the constraint kinds. It holds the table by name and pointer; GetConstraintKind comes
// from each subclass.
class TZPL_Constraint : public TZPL_SchemaObject, public virtual IZPL_Constraint {
public:
  TZPL_ObjectType GetObjectType() const override { return otConstraint; }
  std::string GetTableName() const override { return tableName_; }
  // Sets the name alone; SetTable is the setter that changes both pointer and name.
  void SetTableName(const std::string& name) override { SetField(tableName_, name); }
  IZPL_Table* GetTable() const override { return table_; }
  // Also takes the table's name.
  void SetTable(IZPL_Table* table) override;

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;

private:
  std::string tableName_;
  IZPL_Table* table_ = nullptr;
};

// A unique constraint: the backing index name and the ordered column list. Columns can be set as a
// whole or added and removed one at a time.
class TZPL_UniqueConstraint : public TZPL_Constraint, public virtual IZPL_UniqueConstraint {
public:
  TZPL_ConstraintKind GetConstraintKind() const override { return ckUnique; }
  std::string GetIndexName() const override { return indexName_; }
  void SetIndexName(const std::string& name) override { SetField(indexName_, name); }
  const std::vector<std::string>& GetColumnNames() const override { return columnNames_; }
  // The whole vector goes through SetField, so an identical list leaves the object unchanged.
  void SetColumnNames(const std::vector<std::string>& names) override { SetField(columnNames_, names); }
  void AddColumn(const std::string& name) override;
  void RemoveColumn(const std::string& name) override;

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;

private:
  std::string indexName_;
  std::vector<std::string> columnNames_;
};

// Adds nothing but its kind: a primary key carries the same index name and columns as a unique
// constraint. Because it derives from TZPL_UniqueConstraint, it can be handed wherever an
// IZPL_UniqueConstraint is expected.
class TZPL_PrimaryKey : public TZPL_UniqueConstraint, public virtual IZPL_PrimaryKey {
public:
  TZPL_ConstraintKind GetConstraintKind() const override { return ckPrimaryKey; }
};

// A foreign key: its own columns and index, the referenced table, columns and constraint, and the
// update and delete rules.
class TZPL_ForeignKey : public TZPL_Constraint, public virtual IZPL_ForeignKey {
public:
  TZPL_ConstraintKind GetConstraintKind() const override { return ckForeignKey; }
  std::string GetReferencedTableName() const override { return referencedTableName_; }
  void SetReferencedTableName(const std::string& name) override { SetField(referencedTableName_, name); }
  std::string GetIndexName() const override { return indexName_; }
  void SetIndexName(const std::string& name) override { SetField(indexName_, name); }
  const std::vector<std::string>& GetColumnNames() const override { return columnNames_; }
  void SetColumnNames(const std::vector<std::string>& names) override { SetField(columnNames_, names); }
  void AddColumn(const std::string& name) override;
  void RemoveColumn(const std::string& name) override;
  const std::vector<std::string>& GetReferencedColumnNames() const override { return referencedColumnNames_; }
  void SetReferencedColumnNames(const std::vector<std::string>& names) override {
    SetField(referencedColumnNames_, names);
  }
  std::string GetReferencedConstraintName() const override { return referencedConstraintName_; }
  void SetReferencedConstraintName(const std::string& name) override {
    SetField(referencedConstraintName_, name);
  }
  // Typed as IZPL_UniqueConstraint, so a primary key object, which derives from
  // TZPL_UniqueConstraint, also fits here.
  IZPL_UniqueConstraint* GetReferencedConstraint() const override;
  TZPL_ReferentialRule GetUpdateRule() const override { return updateRule_; }
  void SetUpdateRule(TZPL_ReferentialRule rule) override { SetField(updateRule_, rule); }
  TZPL_ReferentialRule GetDeleteRule() const override { return deleteRule_; }
  void SetDeleteRule(TZPL_ReferentialRule rule) override { SetField(deleteRule_, rule); }

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;

private:
  std::string referencedTableName_;
  std::string indexName_;
  std::vector<std::string> columnNames_;
  std::vector<std::string> referencedColumnNames_;
  std::string referencedConstraintName_;
  // Both rules start as rrNone until set.
  TZPL_ReferentialRule updateRule_ = rrNone;
  TZPL_ReferentialRule deleteRule_ = rrNone;
};

// A check constraint: the source text of its condition.
class TZPL_CheckConstraint : public TZPL_Constraint, public virtual IZPL_CheckConstraint {
public:
  TZPL_ConstraintKind GetConstraintKind() const override { return ckCheck; }
  std::string GetCheckSource() const override { return checkSource_; }
  void SetCheckSource(const std::string& source) override { SetField(checkSource_, source); }

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;

private:
  std::string checkSource_;
};

// A stored routine: parameter lists, source lines and an optional package name.
class TZPL_Procedure : public TZPL_SchemaObject, public virtual IZPL_Procedure {
public:
  TZPL_Procedure();
  TZPL_ObjectType GetObjectType() const override { return otProcedure; }
  // Counts come from inputs_ and outputs_, not from parameters_, which holds all parameters
  // together.
  int GetInputCount() const override { return inputs_.Count(); }
  IZPL_Parameter* GetInputParameter(int index) const override;
  // Returns a fresh parameter owned by the caller; AddParameter then hands ownership to the
  // procedure.
  std::unique_ptr<IZPL_Parameter> CreateParameter() override;
  void AddParameter(std::unique_ptr<IZPL_Parameter> parameter) override;
  void RemoveParameter(const std::string& name) override;
  int GetOutputCount() const override { return outputs_.Count(); }
  IZPL_Parameter* GetOutputParameter(int index) const override;
  // The lists are returned by non-const reference, so callers can change them without going
  // through AddParameter or RemoveParameter.
  TZPL_InterfaceList& GetInputParameters() override { return inputs_; }
  TZPL_InterfaceList& GetOutputParameters() override { return outputs_; }
  const std::vector<std::string>& GetSource() const override { return source_; }
  void SetSource(const std::vector<std::string>& lines) override { SetField(source_, lines); }
  std::string GetBody() const override;
  bool IsSelectable() const override;
  std::string GetPackage() const override { return package_; }
  // Not an override: a family-level setter beyond the interface, with the getter being the
  // interface part.
  void SetPackage(const std::string& package) { SetField(package_, package); }

private:
  std::string package_;
  TZPL_InterfaceList parameters_;
  TZPL_InterfaceList inputs_;
  TZPL_InterfaceList outputs_;
  std::vector<std::string> source_;
};

// A sequence's value before it has been read.
constexpr std::int64_t ZPL_SequenceValueNotRead = -9223372036854775807LL;

// A sequence: its current value, starting at the not-read sentinel.
class TZPL_Sequence : public TZPL_SchemaObject, public virtual IZPL_Sequence {
public:
  TZPL_ObjectType GetObjectType() const override { return otSequence; }
  // Not const, unlike the other getters here.
  std::int64_t GetCurrentValue() override;
  void SetCurrentValue(std::int64_t value) override { SetField(currentValue_, value); }

private:
  std::int64_t currentValue_ = ZPL_SequenceValueNotRead;
};

// A character set known by its id and default collation name, both fixed at construction with no
// setters.
class TZPL_CharacterSet : public TZPL_BaseObject, public virtual IZPL_CharacterSet {
public:
  // The default collation name is taken by value and moved into the field.
  TZPL_CharacterSet(IZPL_Schema* schema, std::int32_t id, std::string defaultCollation)
      : schema_(schema), id_(id), defaultCollation_(std::move(defaultCollation)) {}
  IZPL_Schema* GetSchema() const override { return schema_; }
  std::int32_t GetCharacterSetID() const override { return id_; }
  std::string GetDefaultCollationName() const override { return defaultCollation_; }

private:
  IZPL_Schema* schema_;
  std::int32_t id_;
  std::string defaultCollation_;
};

class TZPL_Collation : public TZPL_BaseObject, public virtual IZPL_Collation {
public:
  // The character set id comes before the collation's own id in the argument order.
  TZPL_Collation(IZPL_Schema* schema, std::int32_t characterSetID, std::int32_t id)
      : schema_(schema), characterSetID_(characterSetID), id_(id) {}
  IZPL_Schema* GetSchema() const override { return schema_; }
  std::int32_t GetCollationID() const override { return id_; }
  std::int32_t GetCharacterSetID() const override { return characterSetID_; }

private:
  IZPL_Schema* schema_;
  std::int32_t characterSetID_;
  std::int32_t id_;
};

// An external function: module and entry point, the number of the argument that returns the
// result, and the argument list.
class TZPL_ExternalFunction : public TZPL_SchemaObject, public virtual IZPL_ExternalFunction {
public:
  TZPL_ObjectType GetObjectType() const override { return otExternalFunction; }
  std::string GetModuleName() const override { return moduleName_; }
  std::string GetEntryPoint() const override { return entryPoint_; }
  std::int32_t GetReturnArgument() const override { return returnArgument_; }
  const std::vector<TZPL_FunctionArgument>& GetArguments() const override { return arguments_; }
  // Sets module, entry point and return argument together in one call.
  void SetEntry(const std::string& moduleName, const std::string& entryPoint, std::int32_t returnArgument);
  // Appends one argument per call, keeping call order.
  void AddArgument(const TZPL_FunctionArgument& argument);

protected:
  void AssignFields(const TZPL_BaseSimpleObject& source) override;

private:
  std::string moduleName_;
  std::string entryPoint_;
  std::int32_t returnArgument_ = 0;
  std::vector<TZPL_FunctionArgument> arguments_;
};

// The schema's lists, in the order of the list getters.
enum TZPL_SchemaList : std::uint8_t {
  slRelations,
  slTables,
  slRules,
  slDefaults,
  slSystemTables,
  slViews,
  slTriggers,
  slIndices,
  slConstraintIndices,
  slProcedures,
  slFunctions,
  slCharacterSets,
  slDomains,
  slAliases,
  slExternalFunctions,
  slRoles,
  slSequences,
  slGroups,
  slConstraints,
  slCheckConstraints,
  slUniqueConstraints,
  slPrimaryKeys,
  slForeignKeys,
  slCollations,
  slDataFiles,
};
// Rests on slDataFiles being the last enumerator: 24 + 1 gives 25 slots. An enumerator added after
// slDataFiles must be written into this line as well.
constexpr int ZPL_SchemaListCount = slDataFiles + 1;

// The schema of one connected database. Lists come into being on first access, filled by the
// family's loader, and go on Reload or destruction.
class TZPL_Schema : public TZPL_BaseObject,
                    public virtual IZPL_Schema,
                    public IZPL_SchemaOptions,
                    public IZPL_SchemaListener,
                    public IZPL_ConnectionListener {
public:
  TZPL_Schema() = default;
  ~TZPL_Schema() override;

  // The interface method is const but returns a non-const pointer, hence the const_cast on this.
  IZPL_Schema* GetSchema() const override { return const_cast<TZPL_Schema*>(this); }
  TZPL_ObjectType GetObjectType() const override { return otSchema; }

  // Each list getter goes through List with its own enumerator, and so shares one creation path.
  TZPL_InterfaceList& GetRelations() override { return List(slRelations); }
  TZPL_InterfaceList& GetTables() override { return List(slTables); }
  TZPL_InterfaceList& GetRules() override { return List(slRules); }
  TZPL_InterfaceList& GetDefaults() override { return List(slDefaults); }
  TZPL_InterfaceList& GetSystemTables() override { return List(slSystemTables); }
  TZPL_InterfaceList& GetViews() override { return List(slViews); }
  TZPL_InterfaceList& GetTriggers() override { return List(slTriggers); }
  TZPL_InterfaceList& GetIndices() override { return List(slIndices); }
  TZPL_InterfaceList& GetConstraintIndices() override { return List(slConstraintIndices); }
  TZPL_InterfaceList& GetProcedures() override { return List(slProcedures); }
  TZPL_InterfaceList& GetFunctions() override { return List(slFunctions); }
  TZPL_InterfaceList& GetCharacterSets() override { return List(slCharacterSets); }
  TZPL_InterfaceList& GetDomains() override { return List(slDomains); }
  TZPL_InterfaceList& GetAliases() override { return List(slAliases); }
  TZPL_InterfaceList& GetExternalFunctions() override { return List(slExternalFunctions); }
  TZPL_InterfaceList& GetRoles() override { return List(slRoles); }
  TZPL_InterfaceList& GetSequences() override { return List(slSequences); }
  TZPL_InterfaceList& GetGroups() override { return List(slGroups); }
  TZPL_InterfaceList& GetConstraints() override { return List(slConstraints); }
  TZPL_InterfaceList& GetCheckConstraints() override { return List(slCheckConstraints); }
  TZPL_InterfaceList& GetUniqueConstraints() override { return List(slUniqueConstraints); }
  TZPL_InterfaceList& GetPrimaryKeys() override { return List(slPrimaryKeys); }
  TZPL_InterfaceList& GetForeignKeys() override { return List(slForeignKeys); }
  TZPL_InterfaceList& GetCollations() override { return List(slCollations); }
  TZPL_InterfaceList& GetDataFiles() override { return List(slDataFiles); }
  // Whether the list exists now (without reading it).
  bool HasList(TZPL_SchemaList list) const { return lists_[list] != nullptr; }

  TZPL_Connection* GetConnection() const override { return connection_; }
  void SetConnection(TZPL_Connection* connection) override;
  std::string GetCurrentSchema() const override { return currentSchema_; }
  // Plain assignment, like SetDefaultCharacterSet, so neither marks the schema changed.
  void SetCurrentSchema(const std::string& name) override { currentSchema_ = name; }
  std::string GetDefaultCharacterSet() const override { return defaultCharacterSet_; }
  void SetDefaultCharacterSet(const std::string& name) override { defaultCharacterSet_ = name; }
  // The schema implements IZPL_SchemaOptions itself, so the options are the schema object.
  IZPL_SchemaOptions& GetOptions() override { return *this; }
  int GetSchemaType() const override { return 0; }
  bool IsLoading() const override { return loading_; }
  // Moves the handler into onLoadObject_, leaving the argument empty.
  void SetOnLoadObject(TZPL_LoadObjectEvent handler) override { onLoadObject_ = std::move(handler); }
  void Reload() override;
  int AddSchemaListener(IZPL_SchemaListener* listener) override;
  void RemoveSchemaListener(IZPL_SchemaListener* listener) override;
  // Takes ownership of the object and returns a plain pointer to it.
  IZPL_BaseInterface* AddSchemaObject(std::unique_ptr<IZPL_BaseInterface> object) override;
  void ModifySchemaObject(const IZPL_BaseInterface& object) override;
  void RemoveSchemaObject(IZPL_BaseInterface& object) override;
  void LoadSchemaObject(const std::string& name, TZPL_ObjectType type) override;
  void ReloadSchemaObject(const IZPL_BaseInterface& object) override;
  IZPL_BaseInterface* FindObject(TZPL_ObjectType type, std::string_view name) override;
  std::string GetObjectTypeName(TZPL_ObjectType type, bool plural) const override;
  // The neutral schema leaves names as they are.
  std::string QuoteName(std::string_view name, bool force = false) const override { return std::string(name); }
  void SortLists() override;
  // The neutral schema knows no collations and always answers nullptr.
  IZPL_Collation* FindCollation(std::int32_t characterSetID, std::int32_t collationID) override { return nullptr; }

  // IZPL_SchemaOptions: the neutral schema supports nothing.
  bool SupportsObjectType(TZPL_ObjectType type) const override { return false; }
  bool SupportsConstraintKind(TZPL_ConstraintKind kind) const override { return false; }

  // The family's display form of a schema object; "Owner.Name" here.
  virtual std::string DisplayNameOf(const TZPL_SchemaObject& object) const;
  // QualifiedNameOf is the same kind of hook as DisplayNameOf, for qualified names.
  virtual std::string QualifiedNameOf(const TZPL_SchemaObject& object) const;
  // Whether a stored declared precision counts (loaded objects of dialect-3 databases).
  virtual bool UsesStoredPrecision() const { return false; }
  // Per-object reads for the families: a relation's columns, a view's base relations, a
  // sequence's value. The neutral schema reads nothing.
  virtual void LoadColumns(TZPL_Relation& relation) {}
  virtual std::vector<std::string> LoadBaseRelations(TZPL_View& view) { return {}; }
  // Answers the not-read sentinel, the same value a new TZPL_Sequence starts with.
  virtual std::int64_t LoadSequenceValue(TZPL_Sequence& sequence) { return ZPL_SequenceValueNotRead; }

  // IZPL_SchemaListener, IZPL_ConnectionListener
  void ListEvent(const TZPL_ListEvent& event) override;
  void ConnectionEvent(const TZPL_ConnectionEvent& event) override;

protected:
  // The family's step after a connection is set, and its list loader (run once per list or
  // group of lists; nothing here).
  virtual void OnConnectionSet() {}
  virtual void LoadList(TZPL_SchemaList list) {}
  // Reads one object of that type and name into the list (the schema's own list, or a
  // temporary one for ReloadSchemaObject); answers false for a type the family cannot read.
  virtual bool LoadObject(TZPL_ObjectType type, const std::string& name, TZPL_InterfaceList& target) { return false; }

  // The loader pattern on the metadata cursor: the statement's lines joined by line breaks,
  // one call per row, then close and commit; on error close, roll back and raise again.
  void RunQuery(const std::vector<std::string>& lines, const std::function<void(TZPL_Cursor&)>& row);
  // Both return references while the fields are unique_ptr, so callers never test these for null.
  TZPL_Cursor& MetadataCursor();
  TZPL_Transaction& MetadataTransaction();
  // Protected, so only families change the flag that IsLoading reports.
  void SetLoading(bool loading) { loading_ = loading; }
  // The one path by which the getters reach the slots of lists_.
  TZPL_InterfaceList& List(TZPL_SchemaList list);
  // The list of an object's kind; raises "<operation> not implemented for this object type."
  TZPL_SchemaList ListOfObject(const IZPL_BaseInterface& object, const char* operation);

private:
  void LoadGroup(TZPL_SchemaList list);
  // keepListeners chooses whether schema listeners survive the freeing of the lists.
  void FreeLists(bool keepListeners);
  // Receives the object by ownership together with a constraint reference, so one object can be
  // entered into the general and the kind-specific constraint lists.
  void AddConstraintToLists(std::unique_ptr<IZPL_BaseInterface> object, IZPL_Constraint& constraint);
  void ObjectAdded(const TZPL_ListEvent& event);
  void ObjectRemoved(const TZPL_ListEvent& event);
  TZPL_InterfaceList* GetObjectList(TZPL_ObjectType type);
  // Takes a list pointer, so it is answered by comparing against the constraint slots.
  bool IsConstraintList(const TZPL_InterfaceList* list) const;

  TZPL_Connection* connection_ = nullptr;
  // The schema owns its metadata transaction and cursor through unique_ptr; MetadataTransaction
  // and MetadataCursor hand them out as references.
  std::unique_ptr<TZPL_Transaction> metadataTransaction_;
  std::unique_ptr<TZPL_Cursor> metadataCursor_;
  std::string currentSchema_;
  std::string defaultCharacterSet_;
  bool loading_ = false;
  TZPL_LoadObjectEvent onLoadObject_;
  // Schema-wide listeners, kept apart from the per-list vectors in savedListeners_.
  std::vector<IZPL_SchemaListener*> schemaListeners_;
  // One slot per enumerator; a null slot means the list does not exist, which HasList reports.
  std::array<std::unique_ptr<TZPL_InterfaceList>, ZPL_SchemaListCount> lists_;
  // One listener vector per list slot, parallel to lists_.
  std::array<std::vector<IZPL_SchemaListener*>, ZPL_SchemaListCount> savedListeners_;
};

// The schema object behind an interface, or nullptr for objects of other makes.
TZPL_Schema* ZPL_SchemaImpl(IZPL_Schema* schema);

}  // namespace kor
