// Feeds arbitrary bytes to the project document loader as a file's bytes, over a schema held
// in memory (the example shop's tables and procedure, and the test database's tables with a
// column of every kind) with the real field classes, so that every item, lookup and field
// setting of a mutated document is read. A load that fails must leave the project as it was;
// one that succeeds must save and load again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "filler/generation/korFillFields.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillProjectDocument.h"
#include "filler/project/korFillStructureEngine.h"
#include "foundation/korException.h"
#include "schema/korDBObjects.h"
#include "schema/korDBObjectsImpl.h"
#include "korFuzzFile.h"

namespace {

using namespace kor;

struct TColumnSpec {
  const char* Relation;
  const char* Name;
  TZPL_DataType DataType;
  const char* Scale;
};

// Procedures' rows are their input parameters.
constexpr TColumnSpec Tables[] = {
    {"CATEGORY", "ID", zdtInt32, "0"},
    {"CATEGORY", "NAME", zdtVarChar, "0"},
    {"CATEGORY", "PARENT_ID", zdtInt32, "0"},
    {"CUSTOMER", "ID", zdtInt32, "0"},
    {"CUSTOMER", "FIRST_NAME", zdtVarChar, "0"},
    {"CUSTOMER", "LAST_NAME", zdtVarChar, "0"},
    {"CUSTOMER", "EMAIL", zdtVarChar, "0"},
    {"CUSTOMER", "CITY", zdtVarChar, "0"},
    {"CUSTOMER", "STREET", zdtVarChar, "0"},
    {"CUSTOMER", "BIRTH_DATE", zdtDate, "0"},
    {"CUSTOMER", "CREATED", zdtDateTime, "0"},
    {"PRODUCT", "ID", zdtInt32, "0"},
    {"PRODUCT", "CATEGORY_ID", zdtInt32, "0"},
    {"PRODUCT", "CODE", zdtChar, "0"},
    {"PRODUCT", "NAME", zdtVarChar, "0"},
    {"PRODUCT", "PRICE", zdtNumeric, "2"},
    {"PRODUCT", "DESCRIPTION", zdtText, "0"},
    {"PRODUCT", "ACTIVE", zdtBoolean, "0"},
    {"ORDERS", "ID", zdtInt32, "0"},
    {"ORDERS", "CUSTOMER_ID", zdtInt32, "0"},
    {"ORDERS", "ORDERED_AT", zdtDateTime, "0"},
    {"ORDERS", "STATUS", zdtVarChar, "0"},
    {"ORDER_LINE", "ORDER_ID", zdtInt32, "0"},
    {"ORDER_LINE", "LINE_NO", zdtInt32, "0"},
    {"ORDER_LINE", "PRODUCT_ID", zdtInt32, "0"},
    {"ORDER_LINE", "QUANTITY", zdtInt32, "0"},
    {"ORDER_LINE", "UNIT_PRICE", zdtNumeric, "2"},
    {"REVIEW", "ID", zdtInt32, "0"},
    {"REVIEW", "PRODUCT_ID", zdtInt32, "0"},
    {"REVIEW", "RATING", zdtInt16, "0"},
    {"REVIEW", "REVIEW_TEXT", zdtVarChar, "0"},
    {"COUNTRY", "CODE", zdtChar, "0"},
    {"COUNTRY", "NAME", zdtVarChar, "0"},
    {"Customer", "ID", zdtInt32, "0"},
    {"Customer", "First Name", zdtVarChar, "0"},
    {"Customer", "COUNTRY_CODE", zdtChar, "0"},
    {"Customer", "BALANCE", zdtNumeric, "2"},
    {"Customer", "ACTIVE", zdtBoolean, "0"},
    {"Customer", "AMOUNT", zdtDoublePrecision, "0"},
    {"Customer", "BORN", zdtDate, "0"},
    {"Customer", "AT_TIME", zdtTime, "0"},
    {"Customer", "NOTES", zdtText, "0"},
    {"Customer", "PHOTO", zdtBLOB, "0"},
    {"Customer", "CODE", zdtUniqueidentifier, "0"},
    {"NOTES_LOG", "ID", zdtInt64, "0"},
    {"NOTES_LOG", "TXT", zdtVarChar, "0"},
};
constexpr TColumnSpec Procedures[] = {
    {"ADD_REVIEW", "PRODUCT_ID", zdtInt32, "0"},
    {"ADD_REVIEW", "RATING", zdtInt16, "0"},
    {"ADD_REVIEW", "REVIEW_TEXT", zdtVarChar, "0"},
    {"ADD_COUNTRY", "CODE", zdtChar, "0"},
    {"ADD_COUNTRY", "NAME", zdtVarChar, "0"},
    {"ADD_COUNTRY", "FACTOR", zdtNumeric, "2"},
    {"ADD_COUNTRY", "NOTE", zdtText, "0"},
};

class TMemorySchema : public TZPL_Schema {
public:
  std::string QuoteName(std::string_view name, bool force) const override { return QuoteIdentifier(name, force); }
  std::string DisplayNameOf(const TZPL_SchemaObject& object) const override { return object.GetQuotedName(); }
  bool SupportsObjectType(TZPL_ObjectType type) const override { return type == otTable || type == otProcedure; }

  void LoadColumns(TZPL_Relation& relation) override {
    for (const TColumnSpec& spec : Tables)
      if (relation.GetName() == spec.Relation) relation.AddColumn(Typed<TZPL_Column>(spec));
  }

protected:
  void LoadList(TZPL_SchemaList list) override {
    if (list == slRelations) {
      for (const TColumnSpec& spec : Tables) {
        if (GetTables().FindByName(spec.Relation)) continue;
        auto table = Made<TZPL_Table>(spec.Relation);
        GetRelations().Add(table.get());
        GetTables().Add(std::move(table));
      }
    } else if (list == slProcedures) {
      for (const TColumnSpec& spec : Procedures) {
        auto* procedure = dynamic_cast<TZPL_Procedure*>(GetProcedures().FindByName(spec.Relation));
        if (!procedure) {
          GetProcedures().Add(Made<TZPL_Procedure>(spec.Relation));
          procedure = dynamic_cast<TZPL_Procedure*>(GetProcedures().FindByName(spec.Relation));
        }
        procedure->AddParameter(Typed<TZPL_Parameter>(spec));
      }
    }
  }

private:
  template <typename T>
  std::unique_ptr<T> Made(const std::string& name) {
    auto object = std::make_unique<T>();
    object->SetSchema(this);
    object->BeginLoad();
    object->SetName(name);
    object->SetClean();
    return object;
  }
  // Columns and parameters reach the schema through their relation or procedure.
  template <typename T>
  std::unique_ptr<T> Typed(const TColumnSpec& spec) {
    auto object = std::make_unique<T>();
    object->BeginLoad();
    object->SetName(spec.Name);
    object->SetDataType(spec.DataType);
    object->SetScale(spec.Scale);
    object->SetClean();
    return object;
  }
};

TMemorySchema& Schema() {
  static TMemorySchema schema;
  return schema;
}

TFillStructureEngine& Engine() {
  static TFillStructureEngine engine(nullptr, &Schema());
  return engine;
}

std::unique_ptr<TkorFillProject> NewProject() {
  auto project = std::make_unique<TkorFillProject>();
  project->SetNew();
  project->SetStructureEngine(&Engine());
  project->BuildItems();
  return project;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterFillFieldClasses();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& fileName = WriteFuzzFile(data, size, ".xml");
  std::unique_ptr<TkorFillProject> project = NewProject();
  const std::string before = ProjectDocumentText(*project);
  try {
    LoadProjectFromFile(*project, fileName, false);
  } catch (const EAssertionFailed&) {
    __builtin_trap();
  } catch (const Exception&) {
    // A refused document is a correct answer, but it must have changed nothing.
    if (ProjectDocumentText(*project) != before) __builtin_trap();
    return 0;
  }
  try {
    const std::string saved = ProjectDocumentText(*project);
    std::unique_ptr<TkorFillProject> again = NewProject();
    LoadProjectFromText(*again, saved, false);
    // Merging the same document again reads every setting once more over filled fields.
    LoadProjectFromText(*again, saved, true);
  } catch (const Exception&) {
    // What was loaded saves into a document that loads.
    __builtin_trap();
  }
  return 0;
}
