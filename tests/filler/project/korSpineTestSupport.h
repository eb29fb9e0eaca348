#pragma once
// A hand-built schema, a structure engine over it, fields and generators that make simple
// values, in-memory lookups and a writer that records what it is asked to do.

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "filler/generation/korDataGen.h"
#include "filler/generation/korDataLookup.h"
#include "filler/generation/korFillFields.h"
#include "filler/generation/korFillableItem.h"
#include "filler/project/korAbstractDataWriter.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillStructureEngine.h"
#include "filler/project/korFillable.h"
#include "foundation/korText.h"
#include "../../interbase/korIBTestDatabase.h"
#include "schema/korDBObjects.h"

namespace kor::test {

// ---- schema

class TTestSchema;

class TTestObject : public virtual IZPL_SchemaObject {
public:
  TTestObject(TTestSchema* schema, std::string name, TZPL_ObjectType type)
      : schema_(schema), name_(std::move(name)), type_(type) {}
  IZPL_Schema* GetSchema() const override;
  TZPL_ObjectType GetObjectType() const override { return type_; }
  std::string GetName() const override { return name_; }
  std::string GetQuotedName() const override { return QuoteIdentifier(name_, false); }
  std::string GetOwner() const override { return {}; }
  std::string GetDisplayName() const override { return GetQuotedName(); }
  std::string GetQualifiedName() const override { return GetQuotedName(); }

private:
  TTestSchema* schema_;
  std::string name_;
  TZPL_ObjectType type_;
};

class TTestColumn : public TTestObject, public IZPL_Column {
public:
  TTestColumn(TTestSchema* schema, std::string name, TDataType dataType)
      : TTestObject(schema, std::move(name), otColumn), DataType(dataType) {}
  std::string GetSize() const override { return Size; }
  // A server type of that kind: the fields ask what their column holds.
  TZPL_DataType GetDataType() const override {
    switch (DataType) {
      case dtInteger:
        return zdtInt64;
      case dtNumber:
        return zdtDoublePrecision;
      case dtDateTime:
        return zdtDateTime;
      case dtBoolean:
        return zdtBoolean;
      case dtLargeBinary:
        return zdtBLOB;
      default:
        return zdtVarChar;
    }
  }
  TDataType DataType;
  std::string Size;
};

class TTestForeignKey : public TTestObject, public IZPL_ForeignKey {
public:
  TTestForeignKey(TTestSchema* schema, std::string table, std::string referenced)
      : TTestObject(schema, "FK_" + table + "_" + referenced, otConstraint),
        table_(std::move(table)),
        referenced_(std::move(referenced)) {}
  std::string GetTableName() const override { return table_; }
  TZPL_ConstraintKind GetConstraintKind() const override { return ckForeignKey; }
  std::string GetReferencedTableName() const override { return referenced_; }

private:
  std::string table_;
  std::string referenced_;
};

class TTestTable : public TTestObject, public IZPL_Table {
public:
  TTestTable(TTestSchema* schema, std::string name) : TTestObject(schema, std::move(name), otTable) {}
  TZPL_InterfaceList& GetColumns() override { return columns_; }
  TZPL_InterfaceList& GetForeignKeys() override { return keys_; }
  TTestTable& Column(const std::string& name, TDataType dataType);
  TTestTable& References(const std::string& table);

private:
  TZPL_InterfaceList columns_{otColumn, true};
  TZPL_InterfaceList keys_{otConstraint, true};
};

class TTestView : public TTestObject, public IZPL_View {
public:
  TTestView(TTestSchema* schema, std::string name) : TTestObject(schema, std::move(name), otView) {}
  TZPL_InterfaceList& GetColumns() override { return columns_; }

private:
  TZPL_InterfaceList columns_{otColumn, true};
};

class TTestParameter : public TTestObject, public IZPL_Parameter {
public:
  TTestParameter(TTestSchema* schema, std::string name, TDataType dataType)
      : TTestObject(schema, std::move(name), otParameter), DataType(dataType) {}
  TDataType DataType;
};

class TTestProcedure : public TTestObject, public IZPL_Procedure {
public:
  TTestProcedure(TTestSchema* schema, std::string name) : TTestObject(schema, std::move(name), otProcedure) {}
  int GetInputCount() const override { return static_cast<int>(inputs_.size()); }
  IZPL_Parameter* GetInputParameter(int index) const override { return inputs_.at(index).get(); }
  TTestProcedure& Input(const std::string& name, TDataType dataType);

private:
  std::vector<std::unique_ptr<TTestParameter>> inputs_;
};

class TTestSchema : public IZPL_Schema, public IZPL_SchemaOptions {
public:
  IZPL_Schema* GetSchema() const override { return const_cast<TTestSchema*>(this); }
  TZPL_ObjectType GetObjectType() const override { return otSchema; }
  std::string GetName() const override { return "TEST"; }
  std::string GetQuotedName() const override { return "TEST"; }
  std::string GetOwner() const override { return {}; }
  TZPL_InterfaceList& GetTables() override { return tables_; }
  TZPL_InterfaceList& GetProcedures() override { return procedures_; }
  IZPL_SchemaOptions& GetOptions() override { return *this; }
  TZPL_Connection* GetConnection() const override { return nullptr; }
  std::string QuoteName(std::string_view name, bool force) const override { return QuoteIdentifier(name, force); }
  bool SupportsObjectType(TZPL_ObjectType type) const override { return type != otProcedure || HasProcedures; }
  bool SupportsConstraintKind(TZPL_ConstraintKind kind) const override {
    return kind != ckForeignKey || HasForeignKeys;
  }

  TTestTable& AddTable(const std::string& name);
  TTestProcedure& AddProcedure(const std::string& name);
  // Views are relations, never tables: they are kept only to show they are not listed.
  void AddView(const std::string& name) { views_.push_back(std::make_unique<TTestView>(this, name)); }

  bool HasProcedures = true;
  bool HasForeignKeys = true;

private:
  TZPL_InterfaceList tables_{otTable, true};
  TZPL_InterfaceList procedures_{otProcedure, true};
  std::vector<std::unique_ptr<TTestView>> views_;
};

// ---- generators and fields

// Values by fill type: fixed value; increasing 1, 2, 3...; list values in order (exhausted
// at the end); random 0..999; the based-on column plus 1000; a referential list that keeps
// returning its first value; column 0 of the master lookup's current row, or the master
// table's column named by MasterColumn.
class TTestGenerator : public TCustomDataGenerator {
public:
  using TCustomDataGenerator::TCustomDataGenerator;
  std::string ClassName() const override { return "TTestGenerator"; }
  TVariant GetValue() override;
  void MasterHasAdvanced() override {
    TCustomDataGenerator::MasterHasAdvanced();
    ++Advances;
  }
  bool HearsOfAdvances() const override { return true; }

  TVariant FixedValue;
  std::vector<TVariant> List;
  std::int64_t Counter = 0;
  int Draws = 0;
  int Advances = 0;
  // A throwing value for this draw number (1-based), when not 0.
  int FailAtDraw = 0;
};

// What a test field hands to its generator.
struct TTestValues {
  TVariant FixedValue;
  std::vector<TVariant> List;
  int FailAtDraw = 0;
  std::unique_ptr<TCustomDataGenerator> MakeGenerator(const TCustomFillField& field) const;
};

class TTestFillField : public TCustomFillField, public TTestValues {
public:
  TTestFillField(IFillableItem* owner, IZPL_Column* column, TDataType dataType)
      : TCustomFillField(owner, column), dataType_(dataType) {}
  TTestFillField(IFillableItem* owner, IZPL_Parameter* parameter, TDataType dataType)
      : TCustomFillField(owner, parameter), dataType_(dataType) {}
  TTestFillField(IFillableItem* owner, TDataType dataType, std::string name)
      : TCustomFillField(owner, dataType, std::move(name)), dataType_(dataType) {}
  std::string ClassName() const override { return "TTestFillField"; }
  TDataType GetDataType() const override { return dataType_; }
  TFieldType GetParamFieldType() const override;
  TTestGenerator* TestGenerator() const { return static_cast<TTestGenerator*>(GetGenerator()); }

protected:
  std::unique_ptr<TCustomDataGenerator> CreateGenerator() override;

private:
  TDataType dataType_;
};

class TTestIntegerField : public TNumericFillField, public TTestValues {
public:
  TTestIntegerField(IFillableItem* owner, IZPL_Column* column) : TNumericFillField(owner, column) {}
  TTestIntegerField(IFillableItem* owner, IZPL_Parameter* parameter) : TNumericFillField(owner, parameter) {}
  std::string ClassName() const override { return "TTestIntegerField"; }
  TDataType GetDataType() const override { return dtInteger; }
  TFieldType GetParamFieldType() const override { return ftLargeint; }

protected:
  std::unique_ptr<TCustomDataGenerator> CreateGenerator() override;
};

// Registers TTestFillField for every data type (integers get TTestIntegerField when made
// for a column).
void RegisterTestFieldClasses();

class TTestEngine : public TFillStructureEngine {
public:
  TTestEngine(TTestSchema& schema, TZPL_Connection* connection) : TFillStructureEngine(connection, &schema) {}
  void PrepareRelationFields(TkorFillableRelation& item, TFillFieldList& fields) override;
  void PrepareProcedureFields(TkorFillableStoredProcedure& item, TFillFieldList& fields) override;
};

// ---- lookups

class TTestLookup : public TCustomDataLookup {
public:
  TTestLookup(IFillableItem* owner, std::string name, std::vector<TLookupDataRow> rows)
      : TCustomDataLookup(owner), name_(std::move(name)), source_(std::move(rows)) {}
  TLookupType GetLookupType() const override { return ltSQLStatement; }
  std::string GetName() const override { return name_; }
  std::unique_ptr<TCustomDataLookup> Clone() const override;
  void Prepare(const TLookupMessage& message) override {
    RowPointer = -1;
    Rows = source_;
    if (message) message("loaded " + name_);
  }

private:
  std::string name_;
  std::vector<TLookupDataRow> source_;
};

// Rows of integers 1..count, one column.
std::vector<TLookupDataRow> NumberedRows(int count);

// ---- writer

class TRecordingWriter : public TAbstractDataWriter {
public:
  void StartTransaction() override { Record("StartTransaction"); }
  void Commit() override;
  void PrepareItem(TkorFillable& item) override;
  void UnprepareItem(TkorFillable* item) override { Record("UnprepareItem " + (item ? item->Name : "nil")); }
  void EmptyTargetTable(TkorFillable& item) override { Record("EmptyTargetTable " + item.Name); }
  void Finish() override { Record("Finish"); }
  void ExecuteEvent(TkorFillable& item, TEventMoment moment) override {
    Record("ExecuteEvent " + item.Name + " " + IntToStr(moment));
  }
  void WriteRow(TRowReader& row) override;
  bool CanComputeAhead() const override { return ComputeAhead && TAbstractDataWriter::CanComputeAhead(); }
  void ConvertColumnValue(int column, TVariant& value) override { ComputeThread = std::this_thread::get_id(); }

  // The calls in order; WriteRow is recorded only when RecordRows is set.
  std::vector<std::string> Calls;
  bool RecordRows = false;
  // Rows written since the run started, and the row count at each commit.
  std::vector<std::vector<TVariant>> WrittenRows;
  std::vector<std::size_t> CommitPoints;
  // Called before each row; may throw to fail the row.
  std::function<void(std::size_t rowNumber)> BeforeRow;
  std::function<void(TkorFillable& item)> OnPrepareItem;
  std::size_t RowCalls = 0;
  bool ComputeAhead = true;
  // The threads that last computed a value and wrote a row.
  std::thread::id ComputeThread;
  std::thread::id WriteThread;

  // The last row written.
  TComputedRow Row;

private:
  void Record(const std::string& call) { Calls.push_back(call); }
};

// Makes recording writers for every data target.
void RegisterRecordingWriters();

// One embedded database for the whole test program; tests make the tables they read.
const TIBTestDatabase& SharedDatabase();
// Runs statements on the shared database, each committed.
void ExecuteOnDatabase(std::initializer_list<std::string> statements);
// User attachments to the shared database right now.
int DatabaseAttachments();

// A new project over a test schema and an engine on a connection to the shared database.
struct TProjectFixture {
  TProjectFixture();
  TTestSchema Schema;
  std::unique_ptr<TZPL_InterBaseConnection> Connection = SharedDatabase().Connect();
  TTestEngine Engine{Schema, Connection.get()};
  TkorFillProject Project;

  TkorFillableSQLCommand& AddCommand(const std::string& name, const std::vector<TParameterInfo>& params);
  TTestFillField& Field(TkorFillable& item, int index) {
    return static_cast<TTestFillField&>(*item.GetFields().at(static_cast<std::size_t>(index)));
  }
  TRecordingWriter& Writer() { return static_cast<TRecordingWriter&>(Project.GetDataWriter()); }
};

}  // namespace kor::test
