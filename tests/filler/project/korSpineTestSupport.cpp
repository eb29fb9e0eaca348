/*
 * Provides the support code behind the spine tests. It builds a hand-made schema whose tables and
 * procedures own their columns, keys and parameters, and an engine that turns those columns and
 * parameters into test fields. It also provides generators that draw values by fill type, lookups
 * that reload fixed rows, and a writer that records calls, rows and commit points. The fixture
 * registers the test field classes and the recording writers, then gives each test a new project
 * over the schema, plus access to a shared embedded database.
 */
#include "korSpineTestSupport.h"

#include "db/korDBConnectivityFactory.h"
#include "foundation/korRandom.h"

namespace kor::test {

IZPL_Schema* TTestObject::GetSchema() const { return schema_; }

TTestTable& TTestTable::Column(const std::string& name, TDataType dataType) {
  columns_.Add(std::make_unique<TTestColumn>(static_cast<TTestSchema*>(GetSchema()), name, dataType));
  return *this;
}

TTestTable& TTestTable::References(const std::string& table) {
  // The key is named "FK_<table>_<referenced>" after this table and the table it references.
  keys_.Add(std::make_unique<TTestForeignKey>(static_cast<TTestSchema*>(GetSchema()), GetName(), table));
  return *this;
}

TTestProcedure& TTestProcedure::Input(const std::string& name, TDataType dataType) {
  inputs_.push_back(std::make_unique<TTestParameter>(static_cast<TTestSchema*>(GetSchema()), name, dataType));
  return *this;
}

TTestTable& TTestSchema::AddTable(const std::string& name) {
  auto table = std::make_unique<TTestTable>(this, name);
  // The reference is taken before ownership moves into the list; it stays valid because the table
  // lives on the heap.
  TTestTable& result = *table;
  tables_.Add(std::move(table));
  return result;
}

TTestProcedure& TTestSchema::AddProcedure(const std::string& name) {
  auto procedure = std::make_unique<TTestProcedure>(this, name);
  TTestProcedure& result = *procedure;
  procedures_.Add(std::move(procedure));
  return result;
}

TVariant TTestGenerator::GetValue() {
  // Draws is counted before the failure check, so FailAtDraw 1 fails on the first draw.
  ++Draws;
  if (FailAtDraw == Draws) throw Exception("  value failed  ");
  switch (GetFillType()) {
    case fltFixedValue:
      return FixedValue;
    case fltIncreasingValues:
      return ++Counter;
    case fltValuesFromList:
      // List values are handed out in order; one call past the last value throws instead of
      // starting over.
      if (ItemIndex >= static_cast<int>(List.size())) throw EDataListExhausted();
      return List[static_cast<std::size_t>(ItemIndex++)];
    case fltRandomValues:
      // Random(1000) gives 0 to 999.
      return static_cast<std::int64_t>(Rng().Random(1000));
    case fltBasedOnColumn: {
      TVariant source = Row->GetColumnValue(BasedOnIndex);
      // This adds 1000 to the source value, which must hold a 64-bit integer; for example, a
      // source of 2 gives 1002.
      return std::get<std::int64_t>(source) + 1000;
    }
    case fltReferentialLink:
      return List.front();
    case fltValueFromMaster:
      // A master lookup is used before the master dataset when both exist, and only its column 0
      // is read.
      if (GetOwner()->GetMasterLookup()) return GetOwner()->GetMasterLookup()->GetCurrentValue(0);
      return GetOwner()->GetMasterDataset()->FieldAsVariant(MasterColumn);
    default:
      return TCustomDataGenerator::GetValue();
  }
}

TFieldType TTestFillField::GetParamFieldType() const {
  static const TFieldType types[] = {ftUnknown, ftFixedChar, ftInteger, ftCurrency, ftDate,
                                     ftBlob,    ftGuid,      ftBoolean, ftMemo};
  // The data type's ordinal indexes this nine-entry table, so only data types within that range
  // are allowed.
  return types[GetDataType()];
}

std::unique_ptr<TCustomDataGenerator> TTestValues::MakeGenerator(const TCustomFillField& field) const {
  auto generator = std::make_unique<TTestGenerator>(field.GetDataType(), field.GetFillType(), field.ItemGetMode,
                                                    field.GetName(), field.Owner);
  generator->FixedValue = FixedValue;
  generator->List = List;
  generator->FailAtDraw = FailAtDraw;
  // MasterColumn is set only for the value-from-master fill type and is taken from the field's
  // RefColumn.
  if (field.GetFillType() == fltValueFromMaster) generator->MasterColumn = field.RefColumn;
  return generator;
}

std::unique_ptr<TCustomDataGenerator> TTestFillField::CreateGenerator() { return MakeGenerator(*this); }

std::unique_ptr<TCustomDataGenerator> TTestIntegerField::CreateGenerator() { return MakeGenerator(*this); }

void RegisterTestFieldClasses() {
  for (int type = dtUnsupported; type <= dtLargeText; ++type)
    RegisterFillFieldClass(static_cast<TDataType>(type), [type](IFillableItem* owner, const std::string& name) {
      return std::make_unique<TTestFillField>(owner, static_cast<TDataType>(type), name);
    });
}

void TTestEngine::PrepareRelationFields(TkorFillableRelation& item, TFillFieldList& fields) {
  // The item's table must be a TTestTable; integer columns get the numeric field class and every
  // other column gets the generic one.
  auto* table = dynamic_cast<TTestTable*>(item.Table);
  for (int i = 0; i < table->GetColumns().Count(); ++i) {
    auto* column = dynamic_cast<TTestColumn*>(table->GetColumns().Get(i));
    if (column->DataType == dtInteger)
      fields.push_back(std::make_unique<TTestIntegerField>(&item, column));
    else
      fields.push_back(std::make_unique<TTestFillField>(&item, column, column->DataType));
  }
}

void TTestEngine::PrepareProcedureFields(TkorFillableStoredProcedure& item, TFillFieldList& fields) {
  auto* procedure = dynamic_cast<TTestProcedure*>(item.Procedure);
  for (int i = 0; i < procedure->GetInputCount(); ++i) {
    auto* parameter = static_cast<TTestParameter*>(procedure->GetInputParameter(i));
    if (parameter->DataType == dtInteger)
      fields.push_back(std::make_unique<TTestIntegerField>(&item, parameter));
    else
      fields.push_back(std::make_unique<TTestFillField>(&item, parameter, parameter->DataType));
  }
}

std::unique_ptr<TCustomDataLookup> TTestLookup::Clone() const {
  auto copy = std::make_unique<TTestLookup>(GetOwner(), name_, source_);
  // The clone copies only the name, the source rows and the settings; its Rows are filled when
  // Prepare runs.
  CopySettingsTo(*copy);
  return copy;
}

std::vector<TLookupDataRow> NumberedRows(int count) {
  std::vector<TLookupDataRow> rows;
  // A count of 0 or less gives no rows.
  for (int i = 1; i <= count; ++i) rows.push_back({TVariant(static_cast<std::int64_t>(i))});
  return rows;
}

void TRecordingWriter::Commit() {
  Record("Commit");
  // Stores how many rows had been written when the commit happened, so tests can see where each
  // commit fell.
  CommitPoints.push_back(WrittenRows.size());
}

void TRecordingWriter::PrepareItem(TkorFillable& item) {
  Record("PrepareItem " + item.Name);
  if (OnPrepareItem) OnPrepareItem(item);
  // The hook runs before the fields are mapped, so it can change the item first.
  Columns.MapFilledFields(item);
}

void TRecordingWriter::WriteRow(TRowReader& row) {
  // RowCalls is raised first, so BeforeRow gets a 1-based row number; if BeforeRow throws, the row
  // is neither taken nor appended.
  ++RowCalls;
  if (RecordRows) Record("WriteRow");
  if (BeforeRow) BeforeRow(RowCalls);
  WriteThread = std::this_thread::get_id();
  row.TakeInto(Row);
  WrittenRows.push_back(Row.Values);
}

void RegisterRecordingWriters() {
  for (int target = tgtDatabase; target <= tgtYAMLFiles; ++target)
    RegisterDataWriter(static_cast<std::uint8_t>(target),
                       [](TkorFillProject&) { return std::make_unique<TRecordingWriter>(); });
}

const TIBTestDatabase& SharedDatabase() {
  // A function-local static is built once, on the first call, and then shared by every test in the
  // program.
  static const TIBTestDatabase database;
  return database;
}

void ExecuteOnDatabase(std::initializer_list<std::string> statements) { SharedDatabase().Execute(statements); }

int DatabaseAttachments() {
  auto connection = SharedDatabase().Connect();
  auto transaction = CreateTransaction(*connection);
  auto cursor = CreateCursor(*connection);
  cursor->SetTransaction(transaction.get());
  // MON$SYSTEM_FLAG = 0 leaves out the server's own system attachments.
  cursor->SetSQL("select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0");
  cursor->Open();
  // Not counting the attachment that asks.
  return static_cast<int>(cursor->FieldAsInt64(0)) - 1;
}

TProjectFixture::TProjectFixture() {
  // The field classes and writers are registered before the project is set up, so the fields and
  // the writer it creates are the test ones.
  RegisterTestFieldClasses();
  RegisterRecordingWriters();
  Project.SetNew();
  Project.SetStructureEngine(&Engine);
}

TkorFillableSQLCommand& TProjectFixture::AddCommand(const std::string& name,
                                                    const std::vector<TParameterInfo>& params) {
  auto command = std::make_unique<TkorFillableSQLCommand>(Project);
  command->Name = name;
  // Only the first parameter is named in the statement; a command without parameters gets an empty
  // name there.
  command->Statement = "insert into T values (:" + (params.empty() ? std::string() : params[0].Name) + ")";
  command->SetParamCount(static_cast<int>(params.size()));
  for (std::size_t i = 0; i < params.size(); ++i) command->SetParam(static_cast<int>(i), params[i]);
  return static_cast<TkorFillableSQLCommand&>(Project.AddItem(std::move(command)));
}

}  // namespace kor::test
