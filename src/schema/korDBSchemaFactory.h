#pragma once
// The registry of schema classes: one creator per schema type, filled by the server families
// at start.

#include <functional>
#include <memory>

#include "schema/korDBObjects.h"

namespace kor {

constexpr int ZPL_SchemaTypeCount = 7;

using TZPL_SchemaCreator = std::function<std::unique_ptr<IZPL_Schema>()>;

void RegisterSchemaCreator(int schemaType, TZPL_SchemaCreator creator);
// Raises "No schema is registered for the schema type %d." for a type without a creator.
std::unique_ptr<IZPL_Schema> CreateSchema(int schemaType);
// The schema of the connection's type, bound to the connection; no list is read yet.
std::unique_ptr<IZPL_Schema> CreateSchemaForConnection(TZPL_Connection& connection);

}  // namespace kor
