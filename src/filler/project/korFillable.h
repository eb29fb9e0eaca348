#pragma once
// Fillable items: one table, stored procedure or free SQL statement of a project, with its
// fields, lookups, row-count rules and the statement the database writer runs per row.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "filler/generation/korDataGen.h"
#include "filler/generation/korDataLookup.h"
#include "filler/generation/korFillFields.h"
#include "filler/generation/korFillTypes.h"
#include "filler/generation/korFillableItem.h"
#include "foundation/korException.h"
#include "foundation/korVariant.h"

namespace kor {

class IZPL_Schema;
class IZPL_SchemaObject;
class IZPL_Table;
class IZPL_Procedure;
class TFillStructureEngine;
class TkorFillProject;
class TkorMasterRelation;

KOR_DECLARE_EXCEPTION(EKORProject, Exception);

// The writer cannot take this kind of item; the run skips it.
class EKORProjectTypeNotSupported : public EKORProject {
public:
  explicit EKORProjectTypeNotSupported(std::string itemType) : EKORProject(""), itemType_(std::move(itemType)) {}
  const std::string& ItemType() const { return itemType_; }

private:
  std::string itemType_;
};

// The writer cannot take a fill type of one of the item's fields; the run skips the item.
class EKORFillTypeNotSupported : public EKORProject {
public:
  EKORFillTypeNotSupported(std::string fillType, std::string column)
      : EKORProject(""), fillType_(std::move(fillType)), column_(std::move(column)) {}
  const std::string& FillType() const { return fillType_; }
  const std::string& Column() const { return column_; }

private:
  std::string fillType_;
  std::string column_;
};

// A field that could not be prepared for generating; the message names it too.
class EFieldNotPrepared : public EDataGeneratorException {
public:
  EFieldNotPrepared(std::string message, std::string field)
      : EDataGeneratorException(std::move(message)), field_(std::move(field)) {}
  const std::string& Field() const { return field_; }

private:
  std::string field_;
};

using TDataLookupList = std::vector<std::unique_ptr<TCustomDataLookup>>;

class TkorFillableRelation;
class TkorFillableStoredProcedure;
class TkorFillableSQLCommand;

// What differs between the kinds of items, one call per kind.
class TFillableVisitor {
public:
  virtual ~TFillableVisitor() = default;
  virtual void Visit(TkorFillableRelation& table) = 0;
  virtual void Visit(TkorFillableStoredProcedure& procedure) = 0;
  virtual void Visit(TkorFillableSQLCommand& statement) = 0;
};

class TkorFillable : public IFillableItem {
public:
  explicit TkorFillable(TkorFillProject& project);
  ~TkorFillable() override;
  TkorFillable(const TkorFillable&) = delete;
  TkorFillable& operator=(const TkorFillable&) = delete;

  virtual std::string ClassName() const = 0;
  virtual void Accept(TFillableVisitor& visitor) = 0;
  // The table whose rows are deleted before generation, if any.
  virtual std::string GetEmptyTableName() const { return {}; }
  // The statement the database writer prepares and runs once per row.
  virtual std::string GetStatementText() = 0;
  // Once per row, before the row is written: lookups and master move on.
  virtual void Tick();
  virtual bool ShouldEmpty() const { return false; }
  // The table or procedure the item fills once its fields are built; nullptr for a statement.
  virtual IZPL_SchemaObject* SchemaObject() const { return nullptr; }

  // IFillableItem
  std::string GetName() const override { return Name; }
  std::uint8_t GetFillMode() const override { return FillMode; }
  std::string GetMasterObject() const override { return MasterObject; }
  TFillFieldList& GetFields() override;
  TCustomDataLookup* FindLookup(std::string_view name) const override;
  TCustomDataLookup* GetMasterLookup() const override { return masterLookup_.get(); }
  TZPL_Dataset* GetMasterDataset() const override;
  TMasterObjectType GetMasterObjectType() const override { return MasterObjectType; }
  std::string GetExternalFolder() const override;
  bool GetTextsFitColumns() const override;
  std::int64_t GetRowsToGenerate() const override { return RowsToGenerate; }
  void LogNote(const std::string& text) override {
    if (ItemLog) ItemLog(text);
  }
  // Empties the list and reads the values through the structure engine.
  void ReferenceValues(const std::string& table, const std::string& column, std::vector<std::string>& values,
                       const std::vector<std::string>& orderBy, const std::string& where) override;

  bool FieldsBuilt() const { return fieldsBuilt_; }
  void RebuildFields();
  // Any mode but "for each" drops the master-value fill types and the per-master resets.
  void SetFillMode(std::uint8_t mode);
  // Only fields already built count.
  bool HasFillTypes() const;
  int FilledFieldCount() const;
  void ClearSettings(bool freeLookups);

  const TDataLookupList& Lookups() const { return lookups_; }
  TCustomDataLookup& AddLookup(std::unique_ptr<TCustomDataLookup> lookup);
  // Fields that read the lookup forget it; then it is freed.
  void RemoveLookup(TCustomDataLookup& lookup);

  TkorFillProject& GetProject() const { return project_; }
  TFillStructureEngine& GetStructureEngine() const { return *engine_; }
  IZPL_Schema& GetSchema() const override;
  // The schema object's name as SQL text writes it.
  std::string GetQualifiedName() const;
  // The editor's display form of the INSERT statement.
  std::string GetReadableInsertText();

  void Prepare();
  bool GetFinishedGenerating() const;
  void Unprepare();

  std::string EventAfter;
  std::string EventBefore;
  std::string Name;
  bool Fill = false;
  std::int32_t Sequence = -1;
  std::int64_t RowsGenerated = 0;
  std::int64_t RowsToGenerate = 0;
  std::int64_t PerMasterCounter = 0;
  std::int64_t PerMasterRows = 0;
  std::int64_t Rows = 0;
  std::int64_t RowsTo = 0;
  // How the rows between Rows and RowsTo spread: per master row, or over the whole run.
  TDistribution RowsDistribution;
  std::int64_t RowsPerTransaction = 0;
  std::string AllFromLookupName;
  std::string MasterObject;
  TMasterObjectType MasterObjectType = motRelation;
  // Set by the run driver; passed on to the lookups while they load.
  TLookupMessage ItemMessage;
  // Set by the run driver: notes for the run's log.
  TLookupMessage ItemLog;
  // Set by the run driver: warnings for the run's log.
  TLookupMessage ItemWarning;

protected:
  virtual void BuildFields(TFillFieldList& fields) = 0;

private:
  std::int64_t DrawPerMasterRows() const;
  void PrepareMasterRelation();
  void AdvanceGenerators();
  // The prepared item's generators that hear of each row (HearsOfAdvances).
  std::vector<TCustomDataGenerator*> advancing_;

  TkorFillProject& project_;
  TFillStructureEngine* engine_;
  TFillFieldList fields_;
  bool fieldsBuilt_ = false;
  std::uint8_t FillMode = fmFixedRows;
  TDataLookupList lookups_;
  std::unique_ptr<TCustomDataLookup> masterLookup_;
  std::unique_ptr<TkorMasterRelation> masterRelation_;
};

class TkorFillableRelation : public TkorFillable {
public:
  explicit TkorFillableRelation(TkorFillProject& project) : TkorFillable(project) {}
  std::string ClassName() const override { return "TkorFillableRelation"; }
  void Accept(TFillableVisitor& visitor) override { visitor.Visit(*this); }
  std::string GetEmptyTableName() const override { return Name; }
  // insert into T (A, B)
  // values (/* PARAMS */ :P0, Gen_ID(G,1))
  std::string GetStatementText() override;
  // The columns of that INSERT in its order, for a driver that stores the rows its own way.
  std::vector<TZPL_InsertColumn> GetInsertColumns();
  bool ShouldEmpty() const override { return EmptyTable; }
  IZPL_SchemaObject* SchemaObject() const override;

  IZPL_Table* Table = nullptr;
  bool EmptyTable = false;
  bool DisableIndices = true;
  bool DisableTriggers = true;

protected:
  void BuildFields(TFillFieldList& fields) override;
};

class TkorFillableStoredProcedure : public TkorFillable {
public:
  explicit TkorFillableStoredProcedure(TkorFillProject& project) : TkorFillable(project) {}
  std::string ClassName() const override { return "TkorFillableStoredProcedure"; }
  void Accept(TFillableVisitor& visitor) override { visitor.Visit(*this); }
  std::string GetStatementText() override;
  IZPL_SchemaObject* SchemaObject() const override;

  IZPL_Procedure* Procedure = nullptr;

protected:
  void BuildFields(TFillFieldList& fields) override;
};

// A parameter of a free SQL statement and the data type the user chose for it.
struct TParameterInfo {
  std::string Name;
  TDataType DataType = dtUnsupported;
  bool operator==(const TParameterInfo&) const = default;
};

class TkorFillableSQLCommand : public TkorFillable {
public:
  explicit TkorFillableSQLCommand(TkorFillProject& project) : TkorFillable(project) {}
  std::string ClassName() const override { return "TkorFillableSQLCommand"; }
  void Accept(TFillableVisitor& visitor) override { visitor.Visit(*this); }
  std::string GetEmptyTableName() const override { return ClearTable; }
  std::string GetStatementText() override { return Statement; }
  bool ShouldEmpty() const override { return !ClearTable.empty(); }

  int ParamCount() const { return static_cast<int>(params_.size()); }
  const TParameterInfo& GetParam(int index) const;
  // Discards the parameters and makes that many empty ones.
  void SetParamCount(int count);
  void SetParam(int index, const TParameterInfo& info);
  // Same count, and position by position the same names and data types.
  bool SameParams(const TkorFillableSQLCommand& other) const { return params_ == other.params_; }

  std::string Statement;
  std::string ClearTable;
  std::string SQLBefore;
  std::string SQLAfter;

protected:
  void BuildFields(TFillFieldList& fields) override;

private:
  std::vector<TParameterInfo> params_;
};

// Calls the one of `kinds` that takes the item's kind and gives what it returns:
// VisitItem(item, TOverloaded{[](TkorFillableRelation& table) {...}, [](auto&) {...}}).
template <class Kinds>
auto VisitItem(TkorFillable& item, Kinds kinds) {
  return VisitKinds<TFillableVisitor, TkorFillableRelation, TkorFillableStoredProcedure, TkorFillableSQLCommand>(
      item, std::move(kinds));
}

// The item as that kind, or nullptr for the other kinds (and for no item).
template <class Kind>
Kind* AsKind(TkorFillable* item) {
  return KindOrNull<Kind, TkorFillable>(item, [](TkorFillable& it, auto kinds) { return VisitItem(it, kinds); });
}
inline TkorFillableRelation* AsTable(TkorFillable* item) { return AsKind<TkorFillableRelation>(item); }
inline TkorFillableRelation* AsTable(TkorFillable& item) { return AsTable(&item); }
inline TkorFillableStoredProcedure* AsProcedure(TkorFillable* item) { return AsKind<TkorFillableStoredProcedure>(item); }
inline TkorFillableSQLCommand* AsStatement(TkorFillable* item) { return AsKind<TkorFillableSQLCommand>(item); }
inline TkorFillableSQLCommand* AsStatement(TkorFillable& item) { return AsStatement(&item); }
// The table a table item fills, or nullptr (another kind, or its fields not built).
inline IZPL_Table* TableOf(TkorFillable* item) {
  TkorFillableRelation* relation = AsTable(item);
  return relation ? relation->Table : nullptr;
}

}  // namespace kor
