#include "filler/project/korFillStructureEngine.h"

#include <algorithm>

#include "foundation/korException.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {

TFillStructureEngine::TFillStructureEngine(TZPL_Connection* connection, IZPL_Schema* schema)
    : connection_(connection), schema_(schema) {}

IZPL_Schema& TFillStructureEngine::GetSchema() const {
  KOR_ASSERT(schema_ != nullptr, "TFillStructureEngine: no schema");
  return *schema_;
}

std::string TFillStructureEngine::QuoteName(std::string_view name) const { return GetSchema().QuoteName(name); }

namespace {
void SortNames(TSchemaObjectNames& list) {
  std::ranges::stable_sort(list, [](const TNamedSchemaObject& a, const TNamedSchemaObject& b) {
    return CompareText(a.Name, b.Name) < 0;
  });
}
}  // namespace

void TFillStructureEngine::ListRelations(TSchemaObjectNames& list) const {
  list.clear();
  TZPL_InterfaceList& tables = GetSchema().GetTables();
  for (int i = 0; i < tables.Count(); ++i) {
    IZPL_BaseInterface* object = tables.Get(i);
    auto* schemaObject = dynamic_cast<IZPL_SchemaObject*>(object);
    if (!schemaObject) throw Exception(Format("Object \"%s\" does not support IZPL_SchemaObject", object->GetName()));
    list.push_back({schemaObject->GetDisplayName(), schemaObject});
  }
  SortNames(list);
}

void TFillStructureEngine::ListProcedures(TSchemaObjectNames& list) const {
  list.clear();
  IZPL_Schema& schema = GetSchema();
  if (!schema.GetOptions().SupportsObjectType(otProcedure)) return;
  TZPL_InterfaceList& procedures = schema.GetProcedures();
  for (int i = 0; i < procedures.Count(); ++i) {
    auto* procedure = dynamic_cast<IZPL_Procedure*>(procedures.Get(i));
    if (procedure && procedure->GetInputCount() > 0) list.push_back({procedure->GetDisplayName(), procedure});
  }
  SortNames(list);
}

}  // namespace kor
