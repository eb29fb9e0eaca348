#pragma once
// The InterBase/Firebird schema (schema type 1): every list read from the RDB$ system tables,
// the server's version classification and its identifier quoting.

#include <string>

#include "interbase/uIBVersion.h"
#include "schema/korDBObjectsImpl.h"

namespace kor {

class TIBSDatabase : public TZPL_Schema {
public:
  TIBSDatabase() = default;

  TIBServerVersion ServerVersion() const { return info_.ServerVersion; }
  bool Dialect3() const { return info_.Dialect3; }
  std::uint8_t ODSClass() const { return info_.ODSClass; }
  std::string Description() const { return description_; }

  int GetSchemaType() const override { return ZPL_SchemaTypeInterBase; }
  std::string QuoteName(std::string_view name, bool force = false) const override;
  std::string GetObjectTypeName(TZPL_ObjectType type, bool plural) const override;
  IZPL_Collation* FindCollation(std::int32_t characterSetID, std::int32_t collationID) override;
  bool SupportsObjectType(TZPL_ObjectType type) const override;
  bool SupportsConstraintKind(TZPL_ConstraintKind kind) const override;
  std::string GetTypeAlias(TZPL_DataType dataType) const override;
  TZPL_DataType GetTypeFromAlias(std::string_view alias) const override;

  // Both are the quoted name.
  // A package's procedure by its package: PKG.NAME, each part quoted where it needs quotes.
  std::string DisplayNameOf(const TZPL_SchemaObject& object) const override;
  std::string QualifiedNameOf(const TZPL_SchemaObject& object) const override { return DisplayNameOf(object); }
  bool UsesStoredPrecision() const override { return info_.Dialect3; }
  void LoadColumns(TZPL_Relation& relation) override;
  std::vector<std::string> LoadBaseRelations(TZPL_View& view) override;
  std::int64_t LoadSequenceValue(TZPL_Sequence& sequence) override;

protected:
  void OnConnectionSet() override;
  void LoadList(TZPL_SchemaList list) override;
  bool LoadObject(TZPL_ObjectType type, const std::string& name, TZPL_InterfaceList& target) override;

private:
  // Each loader reads every object, or only the one that the condition names; target is
  // nullptr for the schema's own lists.
  void LoadRelations(const std::string& condition, TZPL_InterfaceList* target);
  void LoadDomains(const std::string& condition, TZPL_InterfaceList& target);
  void LoadIndices(bool constraintIndices, const std::string& condition, TZPL_InterfaceList& target);
  void LoadConstraints();
  void LoadPrimaryKeys();
  void LoadTriggers(const std::string& condition, TZPL_InterfaceList& target);
  // condition: a predicate on p (rdb$procedures), or empty for all.
  void LoadProcedures(const std::string& condition, TZPL_InterfaceList& target);
  void LoadGenerators(const std::string& condition, TZPL_InterfaceList& target);
  void LoadExternalFunctions(const std::string& condition, TZPL_InterfaceList& target);
  void LoadCharacterSets();
  void LoadCollations();
  // The precision lines are asked for only where the server stores them.
  bool ReadsPrecision() const { return info_.ODSClass > 1; }
  void AssignServerType(TZPL_FieldDef& field, int fieldType, int subType) const;
  std::string CharacterSetName(std::int32_t id);
  std::string CollationName(std::int32_t characterSetID, std::int32_t collationID);

  TIBServerVersionInfo info_;
  std::string description_;
};

// Registers TIBSDatabase for schema type 1; calling it again is harmless.
void RegisterInterBaseSchema();

// A text as an SQL string literal: single quotes, inner ones doubled.
std::string IBStringLiteral(std::string_view text);

}  // namespace kor
