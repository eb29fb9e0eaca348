#pragma once
// Binds a project to one connected target database: which tables and procedures can become
// items, the fields of each item, identifier quoting for generated SQL, and the existing
// values of a column for referential links.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/korDBAccess.h"
#include "filler/generation/korFillTypes.h"
#include "filler/generation/korFillableItem.h"
#include "foundation/korStatedObject.h"
#include "schema/korDBDatatypeStrings.h"

namespace kor {

class IZPL_Schema;
class IZPL_SchemaObject;
class IZPL_Table;
class IZPL_Procedure;
class TkorFillable;
class TkorFillableRelation;
class TkorFillableStoredProcedure;

// A schema object under the name a project shows for it.
template <class T>
struct TNamedSchemaObject {
  std::string Name;
  T* Object = nullptr;
};
// Kept in case-insensitive name order.
using TTableNames = std::vector<TNamedSchemaObject<IZPL_Table>>;
using TProcedureNames = std::vector<TNamedSchemaObject<IZPL_Procedure>>;

// The data type (and so the fill-field class) of a table column and of a routine parameter
// of a generic type; an exact numeric is a number when its scale reads as a non-zero integer.
TDataType ColumnFillDataType(TZPL_DataType dataType, std::string_view scale);
TDataType ParameterFillDataType(TZPL_DataType dataType, std::string_view scale);

class TFillStructureEngine : public TStatedInterfaceObject, public IZPL_ConnectionListener {
public:
  // The schema and the connection stay the caller's; without a connection there are no
  // reference values.
  TFillStructureEngine(TZPL_Connection* connection, IZPL_Schema* schema);
  // Commits the engine's transaction when the connection is still open, ignoring errors.
  ~TFillStructureEngine() override;
  TFillStructureEngine(const TFillStructureEngine&) = delete;
  TFillStructureEngine& operator=(const TFillStructureEngine&) = delete;

  IZPL_Schema& GetSchema() const;
  TZPL_Connection* GetConnection() const { return connection_; }
  // The schema's quoting with default options.
  std::string QuoteName(std::string_view name) const;

  // The schema's tables (no views), under their display names.
  void ListRelations(TTableNames& list) const;
  // The procedures that take input parameters, when the schema has procedures at all.
  void ListProcedures(TProcedureNames& list) const;

  // The fields of a table item from its columns (computed columns get none), and of a
  // procedure item from its input parameters; each also makes the schema object the item's
  // own. Raise when the table or procedure is no longer in the schema.
  virtual void PrepareRelationFields(TkorFillableRelation& item, TFillFieldList& fields);
  virtual void PrepareProcedureFields(TkorFillableStoredProcedure& item, TFillFieldList& fields);

  // The values of a column of a table or view as text, in the table's key order, or in the
  // order of the given columns; where is the user's own condition.
  void ReferenceValues(const std::string& tableName, const std::string& columnName, std::vector<std::string>& values,
                       const std::vector<std::string>& orderBy, const std::string& where);

  // The rows of a query, each its fields' values, read in a transaction of their own.
  std::vector<std::vector<TVariant>> SelectRows(const std::string& sql);

  // IZPL_ConnectionListener: a connection that goes is forgotten.
  void ConnectionEvent(const TZPL_ConnectionEvent& event) override;

private:
  // Opens the dataset in the engine's transaction for `rows` to read, then closes both.
  template <class Rows>
  void Read(Rows rows);

  TZPL_Connection* connection_;
  IZPL_Schema* schema_;
  std::unique_ptr<TZPL_Transaction> transaction_;
  std::unique_ptr<TZPL_Dataset> dataset_;
};

}  // namespace kor
