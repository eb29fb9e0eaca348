/*
 * Exercises the schema-object layer. Domains are checked for how they normalise server types,
 * scales, sub types, precision and type text, and base objects for how they quote, validate and
 * keep GUIDs. TFakeSchema subclasses the schema and fills lists by hand in its LoadList hook, so
 * the tests can see which loads a request triggers. The same fake shows how listeners come back
 * after a reload and how added, modified and removed objects reach both the schema's lists and the
 * tables that own them. Each test builds its own schema, and a last test checks creation through
 * the schema factory.
 */
#include "schema/korDBObjectsImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "schema/korDBSchemaFactory.h"

namespace kor {
namespace {

// Each row sets server types, scale and sub type and checks the results. An INTEGER with scale 2
// and sub type 0 should become Numeric yet keep Int32 as its declared type. Scale text should be
// empty for plain types but "0" for NUMERIC(4,0), and TIMESTAMP should report DateTime both ways.
TEST(FieldDef, NormalisesTypesScalesAndSubTypes) {
  // declared and mapped feed SetServerType, scale and subType feed their setters, and the last
  // three fields are the expected results.
  struct Case {
    const char* what;
    TZPL_DataType declared;
    TZPL_DataType mapped;
    const char* scale;
    const char* subType;
    TZPL_DataType dataType;
    TZPL_DataType declaredType;
    const char* scaleText;
  } cases[] = {
      {"NUMERIC(9,2) on INTEGER", zdtInt32, zdtNumeric, "2", "1", zdtNumeric, zdtInt32, "2"},
      {"DECIMAL(4,1) on SMALLINT", zdtInt16, zdtDecimal, "1", "2", zdtDecimal, zdtInt16, "1"},
      {"NUMERIC(4,0) on SMALLINT", zdtInt16, zdtNumeric, "0", "1", zdtNumeric, zdtInt16, "0"},
      {"scaled INTEGER without sub type", zdtInt32, zdtInt32, "2", "0", zdtNumeric, zdtInt32, "2"},
      {"BIGINT sub type 2", zdtInt64, zdtInt64, "0", "2", zdtDecimal, zdtInt64, "0"},
      {"plain INTEGER", zdtInt32, zdtInt32, "0", "0", zdtInt32, zdtInt32, ""},
      {"DOUBLE keeps its type on sub type 1", zdtReal, zdtReal, "0", "1", zdtReal, zdtReal, ""},
      {"TIMESTAMP is DateTime", zdtTimeStamp, zdtTimeStamp, "0", "0", zdtDateTime, zdtDateTime, ""},
  };
  for (const Case& c : cases) {
    TZPL_Domain domain;
    domain.SetServerType(c.declared, c.mapped);
    domain.SetScale(c.scale);
    domain.SetSubType(c.subType);
    EXPECT_EQ(domain.GetDataType(), c.dataType) << c.what;
    EXPECT_EQ(domain.GetDeclaredType(), c.declaredType) << c.what;
    EXPECT_EQ(domain.GetScale(), c.scaleText) << c.what;
  }
}

// Exact numerics should report their digit count from the byte size: 2 gives 5, 4 gives 9 and 8
// gives 18. Character and BLOB types should echo their size, while plain Int32 and Date should
// give empty text.
TEST(FieldDef, ReportsPrecisionAsText) {
  struct Case {
    TZPL_DataType declared;
    TZPL_DataType dataType;
    const char* size;
    const char* expected;
  } cases[] = {
      {zdtInt16, zdtNumeric, "2", "5"},  {zdtInt32, zdtNumeric, "4", "9"},   {zdtInt64, zdtDecimal, "8", "18"},
      {zdtReal, zdtNumeric, "8", "18"},  {zdtVarChar, zdtVarChar, "20", "20"}, {zdtChar, zdtChar, "3", "3"},
      {zdtBLOB, zdtBLOB, "512", "512"},  {zdtInt32, zdtInt32, "4", ""},      {zdtDate, zdtDate, "4", ""},
  };
  for (const Case& c : cases) {
    TZPL_Domain domain;
    domain.SetServerType(c.declared, c.dataType);
    domain.SetSize(c.size);
    EXPECT_EQ(domain.GetSize(), c.expected) << ZPL_DataTypeName(c.dataType) << " on " << ZPL_DataTypeName(c.declared);
  }
}

// The character set and collation should survive a switch from VarChar to Char, but a switch to
// Int32 should clear both names and reset the set ID to 0.
TEST(FieldDef, KeepsCharacterSetsOnlyOnCharacterTypes) {
  TZPL_Domain domain;
  domain.SetDataType(zdtVarChar);
  domain.SetCharacterSet("UTF8", 4);
  domain.SetCollation("UNICODE", 1);
  domain.SetDataType(zdtChar);
  EXPECT_EQ(domain.GetCharacterSetName(), "UTF8");
  domain.SetDataType(zdtInt32);
  EXPECT_EQ(domain.GetCharacterSetName(), "");
  EXPECT_EQ(domain.GetCollationName(), "");
  EXPECT_EQ(domain.GetCharacterSetID(), 0);
}

// Array bounds starting at 1 should print only their upper value, and others should print as
// lower:upper. So {0,3},{1,2},{-2,2} should become "array[0:3, 2, -2:2] of Int32", and Numeric
// should show precision 9 from size 4 plus its scale.
TEST(FieldDef, WritesTypeTexts) {
  struct Case {
    TZPL_DataType declared;
    TZPL_DataType dataType;
    const char* size;
    const char* scale;
    std::vector<TZPL_ArrayBounds> bounds;
    const char* expected;
  } cases[] = {
      {zdtVarChar, zdtVarChar, "20", "0", {}, "VarChar(20)"},
      {zdtInt32, zdtNumeric, "4", "2", {}, "Numeric(9, 2)"},
      {zdtInt32, zdtInt32, "4", "0", {{1, 5}}, "array[5] of Int32"},
      {zdtInt32, zdtInt32, "4", "0", {{0, 3}, {1, 2}, {-2, 2}}, "array[0:3, 2, -2:2] of Int32"},
      {zdtDate, zdtDate, "4", "0", {}, "Date"},
  };
  for (const Case& c : cases) {
    TZPL_Domain domain;
    domain.SetServerType(c.declared, c.dataType);
    domain.SetSize(c.size);
    domain.SetScale(c.scale);
    for (const TZPL_ArrayBounds& b : c.bounds) domain.AddArrayBounds(b.Lower, b.Upper);
    EXPECT_EQ(domain.GetTypeText(), c.expected);
  }
}

// On an object marked new, the lower-case "orders" should set QuotedName and "Orders" should clear
// it. After SetClean, an empty name should give exactly one validation message of Kind 2.
TEST(BaseObject, QuotesNewLowerCaseNamesAndValidates) {
  TZPL_Table table;
  table.SetNew();
  table.SetName("orders");
  EXPECT_TRUE(table.QuotedName);
  table.SetName("Orders");
  EXPECT_FALSE(table.QuotedName);
  table.SetClean();
  table.SetName("");
  // Validate is called again for each check, so it must return the same single message each time
  // rather than adding to it.
  ASSERT_EQ(table.Validate().size(), 1u);
  EXPECT_EQ(table.Validate()[0].Text, "No name assigned to object.");
  EXPECT_EQ(table.Validate()[0].Kind, 2);
}

// The GUID should stay empty until EnsureGUID makes one, 38 characters long: 32 hex digits, 4
// dashes and 2 braces. Later EnsureGUID calls should keep it, and text that does not parse as a
// GUID should throw EConvertError.
TEST(BaseObject, KeepsAGUIDOnceMade) {
  TZPL_Index index;
  EXPECT_EQ(index.GetGUIDString(), "");
  index.EnsureGUID();
  std::string guid = index.GetGUIDString();
  EXPECT_EQ(guid.size(), 38u);
  index.EnsureGUID();
  EXPECT_EQ(index.GetGUIDString(), guid);
  index.SetGUIDString("{0123ABCD-0000-1111-2222-333344445555}");
  EXPECT_EQ(index.GetGUIDString(), "{0123ABCD-0000-1111-2222-333344445555}");
  EXPECT_THROW(index.SetGUIDString("no guid"), EConvertError);
}

// A family whose loaders make objects from names, and count what they were asked for.
class TFakeSchema : public TZPL_Schema {
public:
  // This returns 1 whatever number the fake is registered under, which is how the factory test
  // tells that it got a TFakeSchema.
  int GetSchemaType() const override { return 1; }
  std::string QuoteName(std::string_view name, bool force) const override { return QuoteIdentifier(name, force); }
  // Display names are the quoted names, so "Alpha" displays with quotes while ZETA, which
  // QuoteIdentifier leaves bare, displays as it is.
  std::string DisplayNameOf(const TZPL_SchemaObject& object) const override { return object.GetQuotedName(); }
  // Each read is counted and always answers 7, so a test can tell a cached value from a second
  // read.
  std::int64_t LoadSequenceValue(TZPL_Sequence& sequence) override {
    ++SequenceReads;
    return 7;
  }
  // This records every list the base class asks this schema to load, in call order, so tests can
  // see exactly which loads one request caused.
  std::vector<TZPL_SchemaList> Loads;
  int SequenceReads = 0;

protected:
  // Only three lists get content. For slRelations the three tables go into Tables, which takes
  // ownership, and the same objects go into Relations by pointer, along with one view and one
  // system table. For slIndices two indexes are added in a fixed order, and for slSequences one
  // sequence.
  void LoadList(TZPL_SchemaList list) override {
    Loads.push_back(list);
    switch (list) {
      case slRelations:
        // These names are deliberately out of case-insensitive order, so the expected Alpha, beta,
        // ZETA result shows the table list was sorted.
        for (const char* name : {"ZETA", "Alpha", "beta"}) {
          auto table = Made<TZPL_Table>(name);
          // The raw pointer must be taken before the move, since table is empty afterwards.
          IZPL_Table* added = table.get();
          GetTables().Add(std::move(table));
          GetRelations().Add(added);
        }
        GetViews().Add(Made<TZPL_View>("V_ALL"));
        // Get(0) is the view just added, as the view list holds only that one.
        GetRelations().Add(GetViews().Get(0));
        GetSystemTables().Add(Made<TZPL_Table>("RDB$RELATIONS"));
        break;
      case slIndices:
        // IX_Z is added before IX_A so the test can check that indexes keep this order rather than
        // being sorted.
        for (const char* name : {"IX_Z", "IX_A"}) GetIndices().Add(Made<TZPL_Index>(name));
        break;
      case slSequences: GetSequences().Add(Made<TZPL_Sequence>("GEN_A")); break;
      default: break;
    }
  }

private:
  // Builds an object tied to this schema, naming it after BeginLoad and ending with SetClean so it
  // leaves as a clean object.
  template <typename T>
  std::unique_ptr<T> Made(const std::string& name) {
    auto object = std::make_unique<T>();
    object->SetSchema(this);
    object->BeginLoad();
    object->SetName(name);
    object->SetClean();
    return object;
  }
};

// Records only the kinds of list events it hears, in arrival order.
struct TEventLog : IZPL_SchemaListener {
  std::vector<TZPL_ListEventKind> Kinds;
  void ListEvent(const TZPL_ListEvent& event) override { Kinds.push_back(event.Kind); }
};

// Reads names in list order, so comparisons also check ordering.
std::vector<std::string> Names(TZPL_InterfaceList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(list.Get(i)->GetName());
  return names;
}

// Whether tables or relations are asked for first, there should be one slRelations load followed
// by slPrimaryKeys. The final size check shows that the later calls for views, relations and
// system tables load nothing more. Relations hold four entries: three tables plus the view.
TEST(Schema, ReadsRelatedListsInOneLoadWhicheverIsAskedFirst) {
  for (bool tablesFirst : {true, false}) {
    TFakeSchema schema;
    // The result is unused; the call only triggers the first load.
    if (tablesFirst) schema.GetTables();
    else schema.GetRelations();
    EXPECT_EQ(schema.Loads, (std::vector<TZPL_SchemaList>{slRelations, slPrimaryKeys}));
    EXPECT_EQ(Names(schema.GetTables()), (std::vector<std::string>{"Alpha", "beta", "ZETA"}));
    EXPECT_EQ(Names(schema.GetViews()), std::vector<std::string>{"V_ALL"});
    EXPECT_EQ(schema.GetRelations().Count(), 4);
    EXPECT_EQ(schema.GetSystemTables().Count(), 1);
    EXPECT_EQ(schema.Loads.size(), 2u);
  }
}

// FindByDisplayName should match the quoted form, so "Alpha" needs its quotes, with case
// optionally ignored, and the bare text fails. ZETA, which is never quoted, is found by its plain
// name.
TEST(Schema, KeepsServerOrderOfIndicesAndFindsQuotedDisplayNames) {
  TFakeSchema schema;
  EXPECT_EQ(Names(schema.GetIndices()), (std::vector<std::string>{"IX_Z", "IX_A"}));
  TZPL_InterfaceList& tables = schema.GetTables();
  EXPECT_EQ(tables.FindByDisplayName("\"Alpha\""), tables.FindByName("Alpha"));
  EXPECT_EQ(tables.FindByDisplayName("\"alpha\"", true), tables.FindByName("Alpha"));
  EXPECT_EQ(tables.FindByDisplayName("Alpha"), nullptr);
  EXPECT_EQ(tables.FindByDisplayName("ZETA"), tables.FindByName("ZETA"));
}

// Reload should drop the lists, sending lekDestroying to the listener on the table list. The next
// table list should attach that listener again, with lekListenersAttached as its first event, and
// reload the slRelations and slPrimaryKeys pair. RemoveSchemaListener is expected to remove a
// listener that was added through the list, after which later loads send it nothing.
TEST(Schema, ReloadKeepsListListenersForTheNextLoad) {
  TFakeSchema schema;
  TEventLog log;
  schema.GetTables().AddListener(&log);
  schema.Reload();
  EXPECT_FALSE(schema.HasList(slTables));
  EXPECT_EQ(log.Kinds, std::vector<TZPL_ListEventKind>{lekDestroying});
  log.Kinds.clear();
  schema.GetTables();
  ASSERT_FALSE(log.Kinds.empty());
  EXPECT_EQ(log.Kinds.front(), lekListenersAttached);
  EXPECT_EQ(schema.Loads, (std::vector<TZPL_SchemaList>{slRelations, slPrimaryKeys, slRelations, slPrimaryKeys}));
  schema.RemoveSchemaListener(&log);
  schema.Reload();
  log.Kinds.clear();
  schema.GetTables();
  EXPECT_TRUE(log.Kinds.empty());
}

// The first GetCurrentValue should read through LoadSequenceValue and the second should reuse 7,
// leaving SequenceReads at 1.
TEST(Schema, ReadsASequenceValueOnce) {
  TFakeSchema schema;
  auto& sequence = dynamic_cast<IZPL_Sequence&>(*schema.GetSequences().Get(0));
  EXPECT_EQ(sequence.GetCurrentValue(), 7);
  EXPECT_EQ(sequence.GetCurrentValue(), 7);
  EXPECT_EQ(schema.SequenceReads, 1);
}

// An added foreign key should land in the schema's ForeignKeys and Constraints and in the table it
// names. An added index should land in its relation, and an added view in Relations. Removing the
// key clears those lists, removing Alpha also drops its index, and the schema listener should see
// lekRemoved.
TEST(Schema, AttachesAddedObjectsAndDetachesRemovedOnes) {
  TFakeSchema schema;
  TEventLog log;
  schema.AddSchemaListener(&log);
  auto& alpha = dynamic_cast<IZPL_Table&>(*schema.GetTables().FindByName("Alpha"));

  auto key = std::make_unique<TZPL_ForeignKey>();
  key->SetName("FK_ALPHA_ZETA");
  key->SetTableName("Alpha");
  key->SetReferencedTableName("ZETA");
  // The key carries only table names; the checks below expect the schema to resolve "Alpha" to the
  // listed table.
  IZPL_BaseInterface* added = schema.AddSchemaObject(std::move(key));
  EXPECT_EQ(schema.GetForeignKeys().FindByName("FK_ALPHA_ZETA"), added);
  EXPECT_EQ(schema.GetConstraints().FindByName("FK_ALPHA_ZETA"), added);
  EXPECT_EQ(alpha.GetForeignKeys().FindByName("FK_ALPHA_ZETA"), added);
  EXPECT_EQ(alpha.GetConstraints().Count(), 1);

  auto index = std::make_unique<TZPL_Index>();
  index->SetName("IX_NEW");
  index->SetRelationName("Alpha");
  schema.AddSchemaObject(std::move(index));
  EXPECT_TRUE(alpha.GetIndices().FindByName("IX_NEW"));

  schema.RemoveSchemaObject(*added);
  EXPECT_FALSE(schema.GetConstraints().FindByName("FK_ALPHA_ZETA"));
  EXPECT_EQ(alpha.GetForeignKeys().Count(), 0);

  auto view = std::make_unique<TZPL_View>();
  view->SetName("V_NEW");
  schema.AddSchemaObject(std::move(view));
  EXPECT_TRUE(schema.GetRelations().FindByName("V_NEW"));
  schema.RemoveSchemaObject(alpha);
  EXPECT_FALSE(schema.GetRelations().FindByName("Alpha"));
  EXPECT_FALSE(schema.GetIndices().FindByName("IX_NEW"));
  EXPECT_TRUE(std::ranges::find(log.Kinds, lekRemoved) != log.Kinds.end());
}

// The detached table's owner and primary key name should be copied onto the listed ZETA, which
// stays clean. A name not in the list should throw EZPL_SchemaError with the message shown.
TEST(Schema, ModifiesListedObjectsByName) {
  TFakeSchema schema;
  TZPL_Table changed;
  changed.SetName("ZETA");
  changed.SetOwner("NEW_OWNER");
  changed.SetPrimaryKeyName("PK_ZETA");
  schema.ModifySchemaObject(changed);
  auto& listed = dynamic_cast<TZPL_Table&>(*schema.GetTables().FindByName("ZETA"));
  EXPECT_EQ(listed.GetOwner(), "NEW_OWNER");
  EXPECT_EQ(listed.GetPrimaryKeyName(), "PK_ZETA");
  EXPECT_TRUE(listed.IsClean());
  changed.SetName("MISSING");
  // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the exception
  // type.
  EXPECT_THROW(
      try { schema.ModifySchemaObject(changed); } catch (const EZPL_SchemaError& e) {
        EXPECT_STREQ(e.what(), "Item MISSING not found in list");
        throw;
      },
      EZPL_SchemaError);
}

// Each case runs on a fresh schema and must throw an Exception whose message contains the expected
// text; extra surrounding text is allowed.
TEST(Schema, RefusesKindsItHasNoListFor) {
  struct Case {
    std::function<void(TFakeSchema&)> call;
    const char* message;
  } cases[] = {
      {[](TFakeSchema& s) { s.FindObject(otUser, "X"); }, "TZPL_Schema.GetObjectList: result = nil, aType = 13"},
      {[](TFakeSchema& s) { s.LoadSchemaObject("X", otColumn); },
       "Unhandeld object type in TZPL_Schema.LoadSchemaObject"},
      {[](TFakeSchema& s) {
         TZPL_Collation collation(&s, 0, 0);
         s.AddSchemaObject(std::make_unique<TZPL_Collation>(&s, 0, 0));
       },
       "AddSchemaObject not implemented for this object type."},
  };
  for (const Case& c : cases) {
    TFakeSchema schema;
    try {
      c.call(schema);
      // Reached only when the call did not throw, and it names the case that failed.
      ADD_FAILURE() << c.message;
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Type 5 has no creator, so CreateSchema should throw. After a maker is registered under 6,
// CreateSchema(6) should return a TFakeSchema, recognised by its type 1.
TEST(SchemaFactory, RefusesUnregisteredTypes) {
  EXPECT_THROW(CreateSchema(5), EZPL_SchemaError);
  RegisterSchemaCreator(6, [] { return std::make_unique<TFakeSchema>(); });
  EXPECT_EQ(CreateSchema(6)->GetSchemaType(), 1);
}

}  // namespace
}  // namespace kor
