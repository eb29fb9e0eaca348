/*
 * Holds one creator per schema type in a fixed table that is built on first use. Registering fills
 * a slot, and creating calls that slot or raises EZPL_SchemaError. The connection variant picks
 * the slot from the connection's type and binds the new schema to that connection.
 */
#include "schema/korDBSchemaFactory.h"

#include <array>

#include "db/korDBAccess.h"
#include "foundation/korFormat.h"

namespace kor {
namespace {
std::array<TZPL_SchemaCreator, ZPL_SchemaTypeCount>& Creators() {
  static std::array<TZPL_SchemaCreator, ZPL_SchemaTypeCount> creators;
  return creators;
}
}  // namespace

void RegisterSchemaCreator(int schemaType, TZPL_SchemaCreator creator) {
  KOR_ASSERT(schemaType >= 0 && schemaType < ZPL_SchemaTypeCount, "RegisterSchemaCreator: no such schema type");
  Creators()[static_cast<std::size_t>(schemaType)] = std::move(creator);
}

std::unique_ptr<IZPL_Schema> CreateSchema(int schemaType) {
  // The range is checked before indexing, and an empty std::function slot means no creator was
  // registered for that type.
  if (schemaType < 0 || schemaType >= ZPL_SchemaTypeCount || !Creators()[static_cast<std::size_t>(schemaType)])
    throw EZPL_SchemaError(Format("No schema is registered for the schema type %d.", schemaType));
  return Creators()[static_cast<std::size_t>(schemaType)]();
}

std::unique_ptr<IZPL_Schema> CreateSchemaForConnection(TZPL_Connection& connection) {
  std::unique_ptr<IZPL_Schema> schema = CreateSchema(ZPL_ConnectionTypeToSchemaType(connection.GetConnectionType()));
  schema->SetConnection(&connection);
  return schema;
}

}  // namespace kor
