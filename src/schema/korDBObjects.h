#pragma once
// The server-neutral schema: objects are reached through these interfaces, owned by the
// per-kind lists of their schema. Holding an interface pointer never keeps an object alive.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

class IZPL_BaseInterface {
public:
  virtual ~IZPL_BaseInterface() = default;
  virtual IZPL_Schema* GetSchema() const = 0;
  virtual TZPL_ObjectType GetObjectType() const = 0;
  virtual std::string GetName() const = 0;
  virtual std::string GetQuotedName() const = 0;
  virtual std::string GetOwner() const = 0;
};

class IZPL_SchemaObject : public virtual IZPL_BaseInterface {
public:
  // The name project items and lookups show and store.
  virtual std::string GetDisplayName() const = 0;
  // The name as generated SQL writes it (owner part included where the server has one).
  virtual std::string GetQualifiedName() const = 0;
};

class IZPL_Column : public virtual IZPL_BaseInterface {};

class IZPL_Parameter : public virtual IZPL_BaseInterface {};

class TZPL_InterfaceList;

class IZPL_Relation : public virtual IZPL_SchemaObject {
public:
  virtual TZPL_InterfaceList& GetColumns() = 0;
};

class IZPL_Table : public virtual IZPL_Relation {
public:
  virtual TZPL_InterfaceList& GetForeignKeys() = 0;
};

class IZPL_View : public virtual IZPL_Relation {};

class IZPL_Constraint : public virtual IZPL_SchemaObject {
public:
  virtual std::string GetTableName() const = 0;
  virtual TZPL_ConstraintKind GetConstraintKind() const = 0;
};

class IZPL_ForeignKey : public virtual IZPL_Constraint {
public:
  virtual std::string GetReferencedTableName() const = 0;
};

class IZPL_Procedure : public virtual IZPL_SchemaObject {
public:
  virtual int GetInputCount() const = 0;
  virtual IZPL_Parameter* GetInputParameter(int index) const = 0;
};

class IZPL_SchemaOptions {
public:
  virtual ~IZPL_SchemaOptions() = default;
  virtual bool SupportsObjectType(TZPL_ObjectType type) const = 0;
  virtual bool SupportsConstraintKind(TZPL_ConstraintKind kind) const = 0;
};

class IZPL_Schema : public virtual IZPL_BaseInterface {
public:
  virtual TZPL_InterfaceList& GetTables() = 0;
  virtual TZPL_InterfaceList& GetProcedures() = 0;
  virtual IZPL_SchemaOptions& GetOptions() = 0;
  virtual TZPL_Connection* GetConnection() const = 0;
  // Identifier quoting for SQL text; force asks for quotes where the rule would not need them.
  virtual std::string QuoteName(std::string_view name, bool force = false) const = 0;
};

// Schema objects of one kind, in list order. An owning list frees its objects; a combined
// list (relations, the constraints of a table) only points at objects owned elsewhere.
class TZPL_InterfaceList {
public:
  explicit TZPL_InterfaceList(TZPL_ObjectType itemType = otUnknown, bool ownsObjects = true);
  TZPL_InterfaceList(const TZPL_InterfaceList&) = delete;
  TZPL_InterfaceList& operator=(const TZPL_InterfaceList&) = delete;

  TZPL_ObjectType ItemType() const { return itemType_; }
  bool OwnsObjects() const { return ownsObjects_; }
  int Count() const { return static_cast<int>(items_.size()); }
  bool HasItems() const { return !items_.empty(); }
  IZPL_BaseInterface* Get(int index) const;

  // Appends and answers the index. Owning lists take objects with Add(unique_ptr),
  // combined lists with Add(pointer).
  int Add(std::unique_ptr<IZPL_BaseInterface> object);
  int Add(IZPL_BaseInterface* object);

  // First entry whose name (or display name, for schema objects) matches, or nullptr.
  IZPL_BaseInterface* FindByName(std::string_view name, bool ignoreCase = false) const;
  IZPL_BaseInterface* FindByDisplayName(std::string_view name, bool ignoreCase = false) const;

private:
  TZPL_ObjectType itemType_;
  bool ownsObjects_;
  std::vector<IZPL_BaseInterface*> items_;
  std::vector<std::unique_ptr<IZPL_BaseInterface>> owned_;
};

// The InterBase/Firebird quoting rule. Unquoted stay: names holding a double quote, every name
// outside dialect 3, and (unless forced) names of ASCII letters, digits, "$" and "_" that start
// with a letter and hold upper-case but no lower-case letters. Everything else is quoted.
std::string QuoteIdentifier(std::string_view name, bool force, bool dialect3 = true);

}  // namespace kor
