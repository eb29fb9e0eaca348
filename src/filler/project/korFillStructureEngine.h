#pragma once
// Binds a project to one connected target database: which tables and procedures can become
// items, the fields of each item, and identifier quoting for generated SQL.

#include <string>
#include <string_view>
#include <vector>

#include "filler/generation/korFillableItem.h"
#include "foundation/korStatedObject.h"

namespace kor {

class IZPL_Schema;
class IZPL_SchemaObject;
class TZPL_Connection;
class TkorFillable;

// A schema object under the name a project shows for it.
struct TNamedSchemaObject {
  std::string Name;
  IZPL_SchemaObject* Object = nullptr;
};
// Kept in case-insensitive name order.
using TSchemaObjectNames = std::vector<TNamedSchemaObject>;

class TFillStructureEngine : public TStatedInterfaceObject {
public:
  TFillStructureEngine(TZPL_Connection* connection, IZPL_Schema* schema);
  ~TFillStructureEngine() override = default;
  TFillStructureEngine(const TFillStructureEngine&) = delete;
  TFillStructureEngine& operator=(const TFillStructureEngine&) = delete;

  IZPL_Schema& GetSchema() const;
  TZPL_Connection* GetConnection() const { return connection_; }
  // The schema's quoting with default options.
  std::string QuoteName(std::string_view name) const;

  // The schema's tables (no views), under their display names.
  void ListRelations(TSchemaObjectNames& list) const;
  // The procedures that take input parameters, when the schema has procedures at all.
  void ListProcedures(TSchemaObjectNames& list) const;

  // The fields of a table item from its columns, and of a procedure item from its input
  // parameters; each also makes the schema object the item's own.
  virtual void PrepareRelationFields(TkorFillable& item, TFillFieldList& fields) = 0;
  virtual void PrepareProcedureFields(TkorFillable& item, TFillFieldList& fields) = 0;

private:
  TZPL_Connection* connection_;
  IZPL_Schema* schema_;
};

}  // namespace kor
