#pragma once
// The server-neutral schema: objects are reached through these interfaces, owned by the
// per-kind lists of their schema. Holding an interface pointer never keeps an object alive.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/korException.h"
#include "schema/korDBDatatypeStrings.h"

namespace kor {

class TZPL_Connection;
class IZPL_Schema;

enum TZPL_ObjectType : std::uint8_t {
  otUnknown,
  otAlias,
  otTable,
  otView,
  otRelation,
  otIndex,
  otDomain,
  otTrigger,
  otProcedure,
  otFunction,
  otRole,
  otSequence,
  otGroup,
  otUser,
  otConstraint,
  otComputedField,
  otExternalFunction,
  otBLOBFilter,
  otDataFile,
  otColumn,
  otDependency,
  otParameter,
  otModule,
  otServerUser,
  otServerRole,
  otDefault,
  otRule,
  otSchema,
};

enum TZPL_ConstraintKind : std::uint8_t {
  ckNone,
  ckCheck,
  ckUnique,
  ckPrimaryKey,
  ckForeignKey,
};

// How the database numbers an identity column: a value given on insert wins (by default), or
// is refused unless the insert overrides the system value (always).
enum TZPL_Identity : std::uint8_t { zidNone, zidByDefault, zidAlways };

enum TZPL_ReferentialRule : std::uint8_t {
  rrNone,
  rrRestrict,  // restrict or no action
  rrCascade,
  rrSetNull,
  rrSetDefault,
};

// The schema type of the InterBase/Firebird family (the connection type's schema type).
constexpr int ZPL_SchemaTypeInterBase = 1;

// Raised for schema rules and by loaders; carries the message as the user sees it.
KOR_DECLARE_EXCEPTION(EZPL_SchemaError, Exception);

class TZPL_InterfaceList;
class TZPL_BaseSimpleObject;
class IZPL_BaseInterface;

enum TZPL_ListEventKind : std::uint8_t {
  lekAdded,
  lekRemoved,
  lekChanged,
  lekDestroying,
  lekListenersAttached,
  lekReloaded,
};

struct TZPL_ListEvent {
  TZPL_ListEventKind Kind = lekAdded;
  TZPL_InterfaceList* List = nullptr;
  // The other object of a change (the new state), else nullptr.
  IZPL_BaseInterface* Data = nullptr;
  IZPL_BaseInterface* Object = nullptr;
};

enum TZPL_ObjectEventKind : std::uint8_t { oekDestroying };

struct TZPL_ObjectEvent {
  IZPL_BaseInterface* Object = nullptr;
  TZPL_ObjectEventKind Kind = oekDestroying;
};

class IZPL_SchemaListener {
public:
  virtual ~IZPL_SchemaListener() = default;
  virtual void ListEvent(const TZPL_ListEvent& event) = 0;
};

class IZPL_ObjectListener {
public:
  virtual ~IZPL_ObjectListener() = default;
  virtual void ObjectEvent(const TZPL_ObjectEvent& event) = 0;
};

// Validation messages: kind 0 remark, 1 warning, 2 error.
struct TZPL_Message {
  std::string Text;
  int Kind = 0;
};
using TZPL_Messages = std::vector<TZPL_Message>;

// An array column's bounds of one dimension.
struct TZPL_ArrayBounds {
  std::int32_t Lower = 1;
  std::int32_t Upper = 1;
  bool operator==(const TZPL_ArrayBounds&) const = default;
};

// An operation that the object behind an interface does not offer; raises EZPL_SchemaError.
[[noreturn]] void ZPL_NotSupported(const IZPL_BaseInterface& object, const char* operation);

// Operations that an implementation may lack have bodies that raise (ZPL_NotSupported): hand-
// made objects (tests, other families) implement only what they need.
class IZPL_BaseInterface {
public:
  virtual ~IZPL_BaseInterface() = default;
  virtual IZPL_Schema* GetSchema() const = 0;
  virtual TZPL_ObjectType GetObjectType() const = 0;
  virtual std::string GetName() const = 0;
  virtual std::string GetQuotedName() const = 0;
  virtual std::string GetOwner() const = 0;
  virtual void SetName(const std::string& name) { ZPL_NotSupported(*this, "SetName"); }
  virtual void SetOwner(const std::string& owner) { ZPL_NotSupported(*this, "SetOwner"); }
  // The implementing object with its state, ID and GUID; nullptr for objects without one.
  virtual TZPL_BaseSimpleObject* GetObject() { return nullptr; }
  virtual void AddListener(IZPL_ObjectListener* listener) { ZPL_NotSupported(*this, "AddListener"); }
  virtual void RemoveListener(IZPL_ObjectListener* listener) { ZPL_NotSupported(*this, "RemoveListener"); }
  // A new object of the same class with the same fields, clean.
  virtual std::unique_ptr<IZPL_BaseInterface> Clone() const { ZPL_NotSupported(*this, "Clone"); }
  virtual void AssignFrom(const IZPL_BaseInterface& source) { ZPL_NotSupported(*this, "AssignFrom"); }
};

class IZPL_SchemaObject : public virtual IZPL_BaseInterface {
public:
  // The name project items and lookups show and store.
  virtual std::string GetDisplayName() const = 0;
  // The name as generated SQL writes it (owner part included where the server has one).
  virtual std::string GetQualifiedName() const = 0;
  virtual void SetSchema(IZPL_Schema* schema) { ZPL_NotSupported(*this, "SetSchema"); }
  // Clears the messages, adds what is wrong with the object and answers them.
  virtual const TZPL_Messages& Validate() { ZPL_NotSupported(*this, "Validate"); }
};

class IZPL_Relation;
class IZPL_Table;
class IZPL_Domain;
class IZPL_Procedure;

// The type attributes shared by columns, domains and routine parameters.
class IZPL_TypedObject : public virtual IZPL_BaseInterface {
public:
  virtual TZPL_DataType GetDataType() const { ZPL_NotSupported(*this, "GetDataType"); }
  virtual void SetDataType(TZPL_DataType dataType) { ZPL_NotSupported(*this, "SetDataType"); }
  // The type the server's type code gave, before the exact-numeric rules.
  virtual TZPL_DataType GetDeclaredType() const { ZPL_NotSupported(*this, "GetDeclaredType"); }
  virtual std::string GetSubType() const { ZPL_NotSupported(*this, "GetSubType"); }
  virtual void SetSubType(const std::string& subType) { ZPL_NotSupported(*this, "SetSubType"); }
  virtual std::string GetSize() const { ZPL_NotSupported(*this, "GetSize"); }
  virtual void SetSize(const std::string& size) { ZPL_NotSupported(*this, "SetSize"); }
  virtual std::string GetScale() const { ZPL_NotSupported(*this, "GetScale"); }
  virtual void SetScale(const std::string& scale) { ZPL_NotSupported(*this, "SetScale"); }
  virtual std::string GetPrecision() const { ZPL_NotSupported(*this, "GetPrecision"); }
  virtual void SetPrecision(const std::string& precision) { ZPL_NotSupported(*this, "SetPrecision"); }
  virtual std::string GetTypeText() const { ZPL_NotSupported(*this, "GetTypeText"); }
  virtual bool IsCharacterType() const { ZPL_NotSupported(*this, "IsCharacterType"); }
  virtual std::string GetCharacterSetName() const { ZPL_NotSupported(*this, "GetCharacterSetName"); }
  virtual std::int32_t GetCharacterSetID() const { ZPL_NotSupported(*this, "GetCharacterSetID"); }
  virtual void SetCharacterSet(const std::string& name, std::int32_t id) { ZPL_NotSupported(*this, "SetCharacterSet"); }
  virtual std::string GetCollationName() const { ZPL_NotSupported(*this, "GetCollationName"); }
  virtual std::int32_t GetCollationID() const { ZPL_NotSupported(*this, "GetCollationID"); }
  virtual void SetCollation(const std::string& name, std::int32_t id) { ZPL_NotSupported(*this, "SetCollation"); }
  virtual const std::vector<TZPL_ArrayBounds>& GetArrayBounds() const { ZPL_NotSupported(*this, "GetArrayBounds"); }
  virtual void AddArrayBounds(std::int32_t lower, std::int32_t upper) { ZPL_NotSupported(*this, "AddArrayBounds"); }
};

class IZPL_Column : public virtual IZPL_TypedObject {
public:
  virtual IZPL_Relation* GetRelation() const { ZPL_NotSupported(*this, "GetRelation"); }
  virtual void SetRelation(IZPL_Relation* relation) { ZPL_NotSupported(*this, "SetRelation"); }
  virtual IZPL_Domain* GetDomain() const { ZPL_NotSupported(*this, "GetDomain"); }
  virtual std::string GetDomainName() const { ZPL_NotSupported(*this, "GetDomainName"); }
  // A name holding "RDB$" is a system-made domain; a user domain's type attributes are copied.
  virtual void SetDomainName(const std::string& name) { ZPL_NotSupported(*this, "SetDomainName"); }
  virtual bool HasImplicitDomain() const { ZPL_NotSupported(*this, "HasImplicitDomain"); }
  virtual bool GetNotNull() const { ZPL_NotSupported(*this, "GetNotNull"); }
  virtual void SetNotNull(bool notNull) { ZPL_NotSupported(*this, "SetNotNull"); }
  virtual std::string GetDefault() const { ZPL_NotSupported(*this, "GetDefault"); }
  virtual void SetDefault(const std::string& source) { ZPL_NotSupported(*this, "SetDefault"); }
  virtual bool IsPrimaryKeyColumn() const { ZPL_NotSupported(*this, "IsPrimaryKeyColumn"); }
  virtual std::string GetComputedSource() const { ZPL_NotSupported(*this, "GetComputedSource"); }
  virtual void SetComputedSource(const std::string& source) { ZPL_NotSupported(*this, "SetComputedSource"); }
  virtual bool IsComputed() const { ZPL_NotSupported(*this, "IsComputed"); }
  // A column that cannot tell has none.
  virtual TZPL_Identity GetIdentity() const { return zidNone; }
  virtual void SetIdentity(TZPL_Identity identity) { ZPL_NotSupported(*this, "SetIdentity"); }
  virtual std::int32_t GetPosition() const { ZPL_NotSupported(*this, "GetPosition"); }
  virtual void SetPosition(std::int32_t position) { ZPL_NotSupported(*this, "SetPosition"); }
};

class IZPL_Domain : public virtual IZPL_TypedObject {
public:
  virtual bool GetNotNull() const = 0;
  virtual void SetNotNull(bool notNull) = 0;
  virtual std::string GetDefault() const = 0;
  virtual void SetDefault(const std::string& source) = 0;
  virtual std::string GetCheckSource() const = 0;
  virtual void SetCheckSource(const std::string& source) = 0;
  virtual std::int32_t GetSegmentLength() const = 0;
  virtual void SetSegmentLength(std::int32_t length) = 0;
};

// Direction of a routine parameter.
enum TZPL_ParameterDirection : std::uint8_t { pdInput, pdOutput };

class IZPL_Parameter : public virtual IZPL_TypedObject {
public:
  virtual IZPL_Procedure* GetProcedure() const { ZPL_NotSupported(*this, "GetProcedure"); }
  virtual void SetProcedure(IZPL_Procedure* procedure) { ZPL_NotSupported(*this, "SetProcedure"); }
  virtual TZPL_ParameterDirection GetDirection() const { ZPL_NotSupported(*this, "GetDirection"); }
  virtual void SetDirection(TZPL_ParameterDirection direction) { ZPL_NotSupported(*this, "SetDirection"); }
  virtual std::int32_t GetNumber() const { ZPL_NotSupported(*this, "GetNumber"); }
  virtual void SetNumber(std::int32_t number) { ZPL_NotSupported(*this, "SetNumber"); }
};

class IZPL_Trigger;
class IZPL_Index;
class IZPL_Constraint;
class IZPL_PrimaryKey;

class IZPL_Relation : public virtual IZPL_SchemaObject {
public:
  // Read from the server on first access.
  virtual TZPL_InterfaceList& GetColumns() = 0;
  virtual bool IsSystem() const { ZPL_NotSupported(*this, "IsSystem"); }
  virtual void SetSystem(bool system) { ZPL_NotSupported(*this, "SetSystem"); }
  // Gathered from the schema's triggers on first access.
  virtual TZPL_InterfaceList& GetTriggers() { ZPL_NotSupported(*this, "GetTriggers"); }
  // A column of a name already present only marks the relation changed.
  virtual void AddColumn(std::unique_ptr<IZPL_Column> column) { ZPL_NotSupported(*this, "AddColumn"); }
  virtual void RemoveColumn(const std::string& name) { ZPL_NotSupported(*this, "RemoveColumn"); }
  virtual void AddTrigger(IZPL_Trigger* trigger) { ZPL_NotSupported(*this, "AddTrigger"); }
  virtual void RemoveTrigger(const std::string& name) { ZPL_NotSupported(*this, "RemoveTrigger"); }
};

class IZPL_Table : public virtual IZPL_Relation {
public:
  virtual TZPL_InterfaceList& GetForeignKeys() = 0;
  virtual TZPL_InterfaceList& GetIndices() { ZPL_NotSupported(*this, "GetIndices"); }
  // Primary key, check, unique and foreign-key constraints, each once, in name order.
  virtual TZPL_InterfaceList& GetConstraints() { ZPL_NotSupported(*this, "GetConstraints"); }
  virtual TZPL_InterfaceList& GetCheckConstraints() { ZPL_NotSupported(*this, "GetCheckConstraints"); }
  // Unique constraints that are not primary keys.
  virtual TZPL_InterfaceList& GetUniqueConstraints() { ZPL_NotSupported(*this, "GetUniqueConstraints"); }
  virtual IZPL_PrimaryKey* GetPrimaryKey() { ZPL_NotSupported(*this, "GetPrimaryKey"); }
  virtual std::string GetPrimaryKeyName() const { ZPL_NotSupported(*this, "GetPrimaryKeyName"); }
  virtual void SetPrimaryKeyName(const std::string& name) { ZPL_NotSupported(*this, "SetPrimaryKeyName"); }
  virtual void AddIndex(IZPL_Index* index) { ZPL_NotSupported(*this, "AddIndex"); }
  virtual void RemoveIndex(const std::string& name) { ZPL_NotSupported(*this, "RemoveIndex"); }
  virtual void AddConstraint(IZPL_Constraint* constraint) { ZPL_NotSupported(*this, "AddConstraint"); }
  virtual void RemoveConstraint(IZPL_Constraint* constraint) { ZPL_NotSupported(*this, "RemoveConstraint"); }
};

class IZPL_View : public virtual IZPL_Relation {
public:
  virtual const std::vector<std::string>& GetSource() const { ZPL_NotSupported(*this, "GetSource"); }
  virtual void SetSource(const std::vector<std::string>& lines) { ZPL_NotSupported(*this, "SetSource"); }
  // The relations the view reads, read from the server on first access.
  virtual const std::vector<std::string>& GetBaseRelations() { ZPL_NotSupported(*this, "GetBaseRelations"); }
};

class IZPL_Index : public virtual IZPL_SchemaObject {
public:
  virtual std::string GetRelationName() const = 0;
  virtual void SetRelationName(const std::string& name) = 0;
  virtual IZPL_Table* GetRelation() const = 0;
  virtual void SetRelation(IZPL_Table* table) = 0;
  virtual bool IsUnique() const = 0;
  virtual void SetUnique(bool unique) = 0;
  virtual bool IsActive() const = 0;
  virtual void SetActive(bool active) = 0;
  virtual std::int32_t GetIndexType() const = 0;
  virtual void SetIndexType(std::int32_t indexType) = 0;
  // In segment order.
  virtual const std::vector<std::string>& GetColumnNames() const = 0;
  virtual void AddColumnName(const std::string& name) = 0;
  virtual bool IsConstraintIndex() const = 0;
  virtual void SetConstraintIndex(bool constraintIndex) = 0;
};

enum TZPL_TriggerTime : std::uint8_t { ttNone, ttBefore, ttAfter };
enum TZPL_TriggerEvent : std::uint8_t { teNone, teInsert, teUpdate, teDelete = 4 };

class IZPL_Trigger : public virtual IZPL_SchemaObject {
public:
  virtual std::string GetRelationName() const = 0;
  virtual void SetRelationName(const std::string& name) = 0;
  virtual IZPL_Relation* GetRelation() const = 0;
  virtual void SetRelation(IZPL_Relation* relation) = 0;
  virtual bool IsActive() const = 0;
  virtual void SetActive(bool active) = 0;
  virtual TZPL_TriggerTime GetTriggerTime() const = 0;
  virtual TZPL_TriggerEvent GetTriggerEvent() const = 0;
  virtual void SetTriggerType(TZPL_TriggerTime time, TZPL_TriggerEvent event) = 0;
  virtual std::int32_t GetSequence() const = 0;
  virtual void SetSequence(std::int32_t sequence) = 0;
  virtual const std::vector<std::string>& GetSource() const = 0;
  virtual void SetSource(const std::vector<std::string>& lines) = 0;
};

class IZPL_Constraint : public virtual IZPL_SchemaObject {
public:
  virtual std::string GetTableName() const = 0;
  virtual TZPL_ConstraintKind GetConstraintKind() const = 0;
  virtual IZPL_Table* GetTable() const { ZPL_NotSupported(*this, "GetTable"); }
  virtual void SetTable(IZPL_Table* table) { ZPL_NotSupported(*this, "SetTable"); }
  virtual void SetTableName(const std::string& name) { ZPL_NotSupported(*this, "SetTableName"); }
};

class IZPL_UniqueConstraint : public virtual IZPL_Constraint {
public:
  virtual std::string GetIndexName() const = 0;
  virtual void SetIndexName(const std::string& name) = 0;
  // In position order.
  virtual const std::vector<std::string>& GetColumnNames() const = 0;
  virtual void SetColumnNames(const std::vector<std::string>& names) = 0;
  // Ignores a name already present.
  virtual void AddColumn(const std::string& name) = 0;
  virtual void RemoveColumn(const std::string& name) = 0;
};

// An object that supports it is a primary key.
class IZPL_PrimaryKey : public virtual IZPL_UniqueConstraint {};

class IZPL_ForeignKey : public virtual IZPL_Constraint {
public:
  virtual std::string GetReferencedTableName() const = 0;
  virtual void SetReferencedTableName(const std::string& name) { ZPL_NotSupported(*this, "SetReferencedTableName"); }
  virtual std::string GetIndexName() const { ZPL_NotSupported(*this, "GetIndexName"); }
  virtual void SetIndexName(const std::string& name) { ZPL_NotSupported(*this, "SetIndexName"); }
  virtual const std::vector<std::string>& GetColumnNames() const { ZPL_NotSupported(*this, "GetColumnNames"); }
  virtual void SetColumnNames(const std::vector<std::string>& names) { ZPL_NotSupported(*this, "SetColumnNames"); }
  virtual void AddColumn(const std::string& name) { ZPL_NotSupported(*this, "AddColumn"); }
  virtual void RemoveColumn(const std::string& name) { ZPL_NotSupported(*this, "RemoveColumn"); }
  virtual const std::vector<std::string>& GetReferencedColumnNames() const {
    ZPL_NotSupported(*this, "GetReferencedColumnNames");
  }
  virtual void SetReferencedColumnNames(const std::vector<std::string>& names) {
    ZPL_NotSupported(*this, "SetReferencedColumnNames");
  }
  virtual std::string GetReferencedConstraintName() const { ZPL_NotSupported(*this, "GetReferencedConstraintName"); }
  virtual void SetReferencedConstraintName(const std::string& name) {
    ZPL_NotSupported(*this, "SetReferencedConstraintName");
  }
  // The unique or primary-key constraint of that name among the schema's constraints.
  virtual IZPL_UniqueConstraint* GetReferencedConstraint() const { ZPL_NotSupported(*this, "GetReferencedConstraint"); }
  virtual TZPL_ReferentialRule GetUpdateRule() const { ZPL_NotSupported(*this, "GetUpdateRule"); }
  virtual void SetUpdateRule(TZPL_ReferentialRule rule) { ZPL_NotSupported(*this, "SetUpdateRule"); }
  virtual TZPL_ReferentialRule GetDeleteRule() const { ZPL_NotSupported(*this, "GetDeleteRule"); }
  virtual void SetDeleteRule(TZPL_ReferentialRule rule) { ZPL_NotSupported(*this, "SetDeleteRule"); }
};

class IZPL_CheckConstraint : public virtual IZPL_Constraint {
public:
  virtual std::string GetCheckSource() const = 0;
  virtual void SetCheckSource(const std::string& source) = 0;
};

class IZPL_Procedure : public virtual IZPL_SchemaObject {
public:
  virtual int GetInputCount() const = 0;
  virtual IZPL_Parameter* GetInputParameter(int index) const = 0;
  // A new parameter bound to this procedure; AddParameter hands it over.
  virtual std::unique_ptr<IZPL_Parameter> CreateParameter() { ZPL_NotSupported(*this, "CreateParameter"); }
  // Appends to all parameters and to the input or output list by its direction.
  virtual void AddParameter(std::unique_ptr<IZPL_Parameter> parameter) { ZPL_NotSupported(*this, "AddParameter"); }
  virtual void RemoveParameter(const std::string& name) { ZPL_NotSupported(*this, "RemoveParameter"); }
  virtual int GetOutputCount() const { ZPL_NotSupported(*this, "GetOutputCount"); }
  virtual IZPL_Parameter* GetOutputParameter(int index) const { ZPL_NotSupported(*this, "GetOutputParameter"); }
  virtual TZPL_InterfaceList& GetInputParameters() { ZPL_NotSupported(*this, "GetInputParameters"); }
  virtual TZPL_InterfaceList& GetOutputParameters() { ZPL_NotSupported(*this, "GetOutputParameters"); }
  virtual const std::vector<std::string>& GetSource() const { ZPL_NotSupported(*this, "GetSource"); }
  virtual void SetSource(const std::vector<std::string>& lines) { ZPL_NotSupported(*this, "SetSource"); }
  // The source lines as one text.
  virtual std::string GetBody() const { ZPL_NotSupported(*this, "GetBody"); }
  // The source holds the word SUSPEND and the procedure has a parameter.
  virtual bool IsSelectable() const { ZPL_NotSupported(*this, "IsSelectable"); }
  // The package the procedure belongs to (called through it), or "" for a procedure of its own.
  virtual std::string GetPackage() const { return {}; }
};

class IZPL_Sequence : public virtual IZPL_SchemaObject {
public:
  // Read from the server on the first call (for an object that is not new) and kept.
  virtual std::int64_t GetCurrentValue() = 0;
  virtual void SetCurrentValue(std::int64_t value) = 0;
};

class IZPL_CharacterSet : public virtual IZPL_BaseInterface {
public:
  virtual std::int32_t GetCharacterSetID() const = 0;
  virtual std::string GetDefaultCollationName() const = 0;
};

class IZPL_Collation : public virtual IZPL_BaseInterface {
public:
  virtual std::int32_t GetCollationID() const = 0;
  virtual std::int32_t GetCharacterSetID() const = 0;
};

// One argument of an external function.
struct TZPL_FunctionArgument {
  std::int32_t Position = 0;
  std::int32_t Mechanism = 0;
  std::int32_t CharacterSetID = 0;
  TZPL_DataType DataType = zdtUnknown;
  std::string Scale;
  std::int32_t Length = 0;
  std::string Precision;
};

class IZPL_ExternalFunction : public virtual IZPL_SchemaObject {
public:
  virtual std::string GetModuleName() const = 0;
  virtual std::string GetEntryPoint() const = 0;
  virtual std::int32_t GetReturnArgument() const = 0;
  virtual const std::vector<TZPL_FunctionArgument>& GetArguments() const = 0;
};

class IZPL_SchemaOptions {
public:
  virtual ~IZPL_SchemaOptions() = default;
  virtual bool SupportsObjectType(TZPL_ObjectType type) const = 0;
  virtual bool SupportsConstraintKind(TZPL_ConstraintKind kind) const = 0;
  virtual bool HasOption(int option) const { return true; }
  // The schema's own name for a generic type, "" when it has none.
  virtual std::string GetTypeAlias(TZPL_DataType dataType) const { return {}; }
  // The generic type of such an alias, zdtUnknown when the text is none.
  virtual TZPL_DataType GetTypeFromAlias(std::string_view alias) const { return zdtUnknown; }
};

// Called before one object is loaded by name; answering false cancels the load.
using TZPL_LoadObjectEvent = std::function<bool(TZPL_ObjectType type, const std::string& name)>;

class IZPL_Schema : public virtual IZPL_BaseInterface {
public:
  // User tables only.
  virtual TZPL_InterfaceList& GetTables() = 0;
  virtual TZPL_InterfaceList& GetProcedures() = 0;
  virtual IZPL_SchemaOptions& GetOptions() = 0;
  virtual TZPL_Connection* GetConnection() const = 0;
  // Identifier quoting for SQL text; force asks for quotes where the rule would not need them.
  virtual std::string QuoteName(std::string_view name, bool force = false) const = 0;

  // Each list is read from the server on first access and kept until Reload.
  // Tables and views; loaded together with the tables, views and system tables.
  virtual TZPL_InterfaceList& GetRelations() { ZPL_NotSupported(*this, "GetRelations"); }
  virtual TZPL_InterfaceList& GetSystemTables() { ZPL_NotSupported(*this, "GetSystemTables"); }
  virtual TZPL_InterfaceList& GetViews() { ZPL_NotSupported(*this, "GetViews"); }
  virtual TZPL_InterfaceList& GetRules() { ZPL_NotSupported(*this, "GetRules"); }
  virtual TZPL_InterfaceList& GetDefaults() { ZPL_NotSupported(*this, "GetDefaults"); }
  virtual TZPL_InterfaceList& GetTriggers() { ZPL_NotSupported(*this, "GetTriggers"); }
  // In server order.
  virtual TZPL_InterfaceList& GetIndices() { ZPL_NotSupported(*this, "GetIndices"); }
  virtual TZPL_InterfaceList& GetConstraintIndices() { ZPL_NotSupported(*this, "GetConstraintIndices"); }
  virtual TZPL_InterfaceList& GetFunctions() { ZPL_NotSupported(*this, "GetFunctions"); }
  virtual TZPL_InterfaceList& GetCharacterSets() { ZPL_NotSupported(*this, "GetCharacterSets"); }
  virtual TZPL_InterfaceList& GetDomains() { ZPL_NotSupported(*this, "GetDomains"); }
  virtual TZPL_InterfaceList& GetAliases() { ZPL_NotSupported(*this, "GetAliases"); }
  virtual TZPL_InterfaceList& GetExternalFunctions() { ZPL_NotSupported(*this, "GetExternalFunctions"); }
  virtual TZPL_InterfaceList& GetRoles() { ZPL_NotSupported(*this, "GetRoles"); }
  virtual TZPL_InterfaceList& GetSequences() { ZPL_NotSupported(*this, "GetSequences"); }
  virtual TZPL_InterfaceList& GetGroups() { ZPL_NotSupported(*this, "GetGroups"); }
  // All constraints; loaded together with the check, unique and foreign-key lists.
  virtual TZPL_InterfaceList& GetConstraints() { ZPL_NotSupported(*this, "GetConstraints"); }
  virtual TZPL_InterfaceList& GetCheckConstraints() { ZPL_NotSupported(*this, "GetCheckConstraints"); }
  virtual TZPL_InterfaceList& GetUniqueConstraints() { ZPL_NotSupported(*this, "GetUniqueConstraints"); }
  virtual TZPL_InterfaceList& GetPrimaryKeys() { ZPL_NotSupported(*this, "GetPrimaryKeys"); }
  virtual TZPL_InterfaceList& GetForeignKeys() { ZPL_NotSupported(*this, "GetForeignKeys"); }
  virtual TZPL_InterfaceList& GetCollations() { ZPL_NotSupported(*this, "GetCollations"); }
  virtual TZPL_InterfaceList& GetDataFiles() { ZPL_NotSupported(*this, "GetDataFiles"); }

  // With a connection the family reads what it needs of the database; without, the metadata
  // transaction and cursor go.
  virtual void SetConnection(TZPL_Connection* connection) { ZPL_NotSupported(*this, "SetConnection"); }
  virtual std::string GetCurrentSchema() const { ZPL_NotSupported(*this, "GetCurrentSchema"); }
  virtual void SetCurrentSchema(const std::string& name) { ZPL_NotSupported(*this, "SetCurrentSchema"); }
  virtual std::string GetDefaultCharacterSet() const { ZPL_NotSupported(*this, "GetDefaultCharacterSet"); }
  virtual void SetDefaultCharacterSet(const std::string& name) { ZPL_NotSupported(*this, "SetDefaultCharacterSet"); }
  virtual int GetSchemaType() const { ZPL_NotSupported(*this, "GetSchemaType"); }
  // True while the relations are being read.
  virtual bool IsLoading() const { ZPL_NotSupported(*this, "IsLoading"); }
  virtual void SetOnLoadObject(TZPL_LoadObjectEvent handler) { ZPL_NotSupported(*this, "SetOnLoadObject"); }
  // Frees every list; list listeners are kept and attached again when the list is next read.
  virtual void Reload() { ZPL_NotSupported(*this, "Reload"); }
  // Answers the listener's position + 1.
  virtual int AddSchemaListener(IZPL_SchemaListener* listener) { ZPL_NotSupported(*this, "AddSchemaListener"); }
  virtual void RemoveSchemaListener(IZPL_SchemaListener* listener) { ZPL_NotSupported(*this, "RemoveSchemaListener"); }
  // Into the list of its kind, found by the interfaces the object supports.
  virtual IZPL_BaseInterface* AddSchemaObject(std::unique_ptr<IZPL_BaseInterface> object) {
    ZPL_NotSupported(*this, "AddSchemaObject");
  }
  // Copies the object into the listed object of the same name.
  virtual void ModifySchemaObject(const IZPL_BaseInterface& object) { ZPL_NotSupported(*this, "ModifySchemaObject"); }
  virtual void RemoveSchemaObject(IZPL_BaseInterface& object) { ZPL_NotSupported(*this, "RemoveSchemaObject"); }
  virtual void LoadSchemaObject(const std::string& name, TZPL_ObjectType type) {
    ZPL_NotSupported(*this, "LoadSchemaObject");
  }
  virtual void ReloadSchemaObject(const IZPL_BaseInterface& object) { ZPL_NotSupported(*this, "ReloadSchemaObject"); }
  // The object of exactly that name in the list of that type, or nullptr.
  virtual IZPL_BaseInterface* FindObject(TZPL_ObjectType type, std::string_view name) {
    ZPL_NotSupported(*this, "FindObject");
  }
  virtual std::string GetObjectTypeName(TZPL_ObjectType type, bool plural) const {
    ZPL_NotSupported(*this, "GetObjectTypeName");
  }
  virtual void SortLists() { ZPL_NotSupported(*this, "SortLists"); }
  virtual IZPL_Collation* FindCollation(std::int32_t characterSetID, std::int32_t collationID) {
    ZPL_NotSupported(*this, "FindCollation");
  }
};

// Schema objects of one kind, in list order. An owning list frees its objects; a combined
// list (relations, the constraints of a table) only points at objects owned elsewhere.
// Listeners hear of additions, removals, changes and reloads.
class TZPL_InterfaceList {
public:
  explicit TZPL_InterfaceList(TZPL_ObjectType itemType = otUnknown, bool ownsObjects = true);
  // Tells the listeners (event 3), then frees the owned objects.
  ~TZPL_InterfaceList();
  TZPL_InterfaceList(const TZPL_InterfaceList&) = delete;
  TZPL_InterfaceList& operator=(const TZPL_InterfaceList&) = delete;

  TZPL_ObjectType ItemType() const { return itemType_; }
  bool OwnsObjects() const { return ownsObjects_; }
  int Count() const { return static_cast<int>(items_.size()); }
  bool HasItems() const { return !items_.empty(); }
  IZPL_BaseInterface* Get(int index) const;
  int IndexOf(const IZPL_BaseInterface* object) const;

  // Appends, fires event 0 and answers the index. Owning lists take objects with
  // Add(unique_ptr), combined lists with Add(pointer).
  int Add(std::unique_ptr<IZPL_BaseInterface> object);
  int Add(IZPL_BaseInterface* object);
  // -1 and nothing added (an owned object is freed) when an entry of exactly that name exists.
  int AddUnique(std::unique_ptr<IZPL_BaseInterface> object);
  int AddUnique(IZPL_BaseInterface* object);
  void AddAll(const TZPL_InterfaceList& list);
  // Takes the object out and fires event 1; an owning list then frees it.
  bool Remove(IZPL_BaseInterface* object);
  bool RemoveByName(std::string_view name);
  // Takes the object out (event 1) and keeps it, owned, in Removed.
  IZPL_BaseInterface* RemoveKeep(std::string_view name);
  const std::vector<std::unique_ptr<IZPL_BaseInterface>>& Removed() const { return removed_; }

  // First entry whose name (or display name, for schema objects) matches, or nullptr.
  IZPL_BaseInterface* FindByName(std::string_view name, bool ignoreCase = false) const;
  IZPL_BaseInterface* FindByDisplayName(std::string_view name, bool ignoreCase = false) const;

  bool AnyModified() const;
  bool AnyNew() const;
  void SetAllClean();
  // Swap with the neighbour; nothing at the first or last place. Raise "Item "NAME" not
  // found in list." for an object that is not listed.
  void MoveUp(IZPL_BaseInterface* object);
  void MoveDown(IZPL_BaseInterface* object);
  // Case-insensitive name order by default.
  using TCompare = std::function<int(const IZPL_BaseInterface&, const IZPL_BaseInterface&)>;
  void Sort(const TCompare& compare = {});
  void NotifyChanged(IZPL_BaseInterface* object, IZPL_BaseInterface* data);
  void NotifyReloaded(IZPL_BaseInterface* object);

  const std::vector<IZPL_SchemaListener*>& Listeners() const { return listeners_; }
  void AddListener(IZPL_SchemaListener* listener);
  void RemoveListener(IZPL_SchemaListener* listener);
  // Adds each listener, then fires event 4.
  void AttachListeners(const std::vector<IZPL_SchemaListener*>& listeners);

private:
  void Fire(TZPL_ListEventKind kind, IZPL_BaseInterface* object, IZPL_BaseInterface* data = nullptr);
  std::unique_ptr<IZPL_BaseInterface> TakeOut(IZPL_BaseInterface* object);
  void Swap(int index, int other);

  TZPL_ObjectType itemType_;
  bool ownsObjects_;
  std::vector<IZPL_BaseInterface*> items_;
  std::vector<std::unique_ptr<IZPL_BaseInterface>> owned_;
  std::vector<std::unique_ptr<IZPL_BaseInterface>> removed_;
  std::vector<IZPL_SchemaListener*> listeners_;
};

// A list's objects as the interface of its kind: for (IZPL_Column& column : ListOf<IZPL_Column>(
// table.GetColumns())). The objects sit behind virtual bases, so only a run-time cast reaches them;
// an object of another kind in the list raises std::bad_cast, and FindByName answers nullptr for it.
template <class T>
class TZPL_ListOf {
public:
  explicit TZPL_ListOf(const TZPL_InterfaceList& list) : list_(list) {}
  int Count() const { return list_.Count(); }
  T& operator[](int index) const { return dynamic_cast<T&>(*list_.Get(index)); }
  T* FindByName(std::string_view name, bool ignoreCase = false) const {
    return dynamic_cast<T*>(list_.FindByName(name, ignoreCase));
  }
  T* FindByDisplayName(std::string_view name, bool ignoreCase = false) const {
    return dynamic_cast<T*>(list_.FindByDisplayName(name, ignoreCase));
  }

  class iterator {
  public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    iterator(const TZPL_ListOf& list, int index) : list_(&list), index_(index) {}
    T& operator*() const { return (*list_)[index_]; }
    iterator& operator++() {
      ++index_;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const iterator& other) const { return index_ == other.index_; }

  private:
    const TZPL_ListOf* list_ = nullptr;
    int index_ = 0;
  };
  iterator begin() const { return iterator(*this, 0); }
  iterator end() const { return iterator(*this, Count()); }

private:
  const TZPL_InterfaceList& list_;
};

template <class T>
TZPL_ListOf<T> ListOf(const TZPL_InterfaceList& list) {
  return TZPL_ListOf<T>(list);
}

// One hit of a text search in schema objects.
struct TSearchResult {
  IZPL_BaseInterface* Object = nullptr;
  // The column or parameter where the text was found; the object itself when none.
  IZPL_BaseInterface* Item = nullptr;
  std::string Text;
  int Position = 0;
  std::uint8_t Kind = 0;
};

// The hits of a search, and how many distinct objects they name.
class TSearchResults {
public:
  void Add(TSearchResult result);
  void Clear();
  int Count() const { return static_cast<int>(results_.size()); }
  const TSearchResult& Get(int index) const;
  int ObjectCount() const { return objectCount_; }

private:
  std::vector<TSearchResult> results_;
  int objectCount_ = 0;
};

// The ordering of Sort: CompareText of the two names.
int ZPL_NameCompare(const IZPL_BaseInterface& a, const IZPL_BaseInterface& b);

// The InterBase/Firebird quoting rule. Unquoted stay: properly quoted identifiers (between
// double quotes, inner ones doubled), every name outside dialect 3, and (unless forced) names
// of ASCII letters, digits, "$" and "_" that start with a letter and hold upper-case but no
// lower-case letters. Everything else is put between double quotes, inner ones doubled.
std::string QuoteIdentifier(std::string_view name, bool force, bool dialect3 = true);

}  // namespace kor
