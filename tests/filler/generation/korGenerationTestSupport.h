/*
 * Declares fixed-answer implementations of the interfaces the generators query, so a test can
 * build a generator's surroundings in memory. A test sets TStubItem's public fields (fill mode,
 * master settings, lookups, reference values) and adds fields through Add. Generators then read
 * these back through the IFillableItem overrides and write their notes into Notes. TStubRow
 * supplies the values and BLOB items of the current row by field position, TStubLookup carries
 * fixed rows and columns, and TStubSchema and TStubColumn answer schema queries with constants.
 */
#pragma once
// Stand-ins for what fields and generators reach outside this library: the item that owns
// them, schema columns, the row being written, a lookup with fixed rows and a stored routine.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "db/korDBAccess.h"
#include "filler/generation/korDataGen.h"
#include "filler/generation/korDataLookup.h"
#include "filler/generation/korFillFields.h"
#include "filler/generation/korFillableItem.h"
#include "schema/korDBObjects.h"

namespace kor::test {

std::string MessageOf(const std::function<void()>& action);

class TStubColumn : public IZPL_Column {
public:
  // size defaults to empty, and GetSize hands the text back unchanged.
  TStubColumn(std::string name, TZPL_DataType type, std::string size = {})
      : name_(std::move(name)), type_(type), size_(std::move(size)) {}
  // A column reports no schema and no owner, so reaching the schema through a column gives
  // nullptr.
  IZPL_Schema* GetSchema() const override { return nullptr; }
  TZPL_ObjectType GetObjectType() const override { return otColumn; }
  std::string GetName() const override { return name_; }
  std::string GetQuotedName() const override { return name_; }
  std::string GetOwner() const override { return {}; }
  TZPL_DataType GetDataType() const override { return type_; }
  std::string GetSize() const override { return size_; }

private:
  std::string name_;
  TZPL_DataType type_;
  std::string size_;
};

class TStubSchema : public IZPL_Schema, public IZPL_SchemaOptions {
public:
  // The schema is its own schema. const_cast is needed because the getter is const but answers a
  // non-const pointer.
  IZPL_Schema* GetSchema() const override { return const_cast<TStubSchema*>(this); }
  TZPL_ObjectType GetObjectType() const override { return otSchema; }
  std::string GetName() const override { return "STUB"; }
  std::string GetQuotedName() const override { return "STUB"; }
  std::string GetOwner() const override { return {}; }
  TZPL_InterfaceList& GetTables() override { return tables_; }
  TZPL_InterfaceList& GetProcedures() override { return procedures_; }
  // Options come from the same object through its IZPL_SchemaOptions base.
  IZPL_SchemaOptions& GetOptions() override { return *this; }
  TZPL_Connection* GetConnection() const override { return nullptr; }
  // Every name is wrapped in double quotes, whatever force says.
  std::string QuoteName(std::string_view name, bool force) const override { return "\"" + std::string(name) + "\""; }
  // Every object type and constraint kind counts as supported, so no generator path is skipped for
  // lack of support.
  bool SupportsObjectType(TZPL_ObjectType type) const override { return true; }
  bool SupportsConstraintKind(TZPL_ConstraintKind kind) const override { return true; }

private:
  TZPL_InterfaceList tables_{otTable, true};
  TZPL_InterfaceList procedures_{otProcedure, true};
};

class TStubLookup : public TCustomDataLookup {
public:
  TStubLookup(std::string name, std::vector<TLookupDataRow> rows, std::vector<std::string> columns)
      : TCustomDataLookup(nullptr), name_(std::move(name)) {
    Rows = std::move(rows);
    for (std::string& column : columns) Columns.Add(std::move(column));
  }
  TLookupType GetLookupType() const override { return ltSQLStatement; }
  std::string GetName() const override { return name_; }
  // Clone answers nullptr rather than a copy.
  std::unique_ptr<TCustomDataLookup> Clone() const override { return nullptr; }
  void Prepare(const TLookupMessage&) override {}

private:
  std::string name_;
};

class TStubItem : public IFillableItem {
public:
  std::string GetName() const override { return "ITEM"; }
  std::uint8_t GetFillMode() const override { return FillMode; }
  std::string GetMasterObject() const override { return MasterObject; }
  TFillFieldList& GetFields() override { return Fields; }
  TCustomDataLookup* FindLookup(std::string_view name) const override;
  TCustomDataLookup* GetMasterLookup() const override { return MasterLookup; }
  TZPL_Dataset* GetMasterDataset() const override { return nullptr; }
  TMasterObjectType GetMasterObjectType() const override { return MasterObjectType; }
  // const_cast lets the const getter hand out the non-const reference the interface asks for.
  IZPL_Schema& GetSchema() const override { return const_cast<TStubSchema&>(Schema); }
  std::string GetExternalFolder() const override { return ExternalFolder; }
  bool GetTextsFitColumns() const override { return TextsFitColumns; }
  // The item always asks for zero rows.
  std::int64_t GetRowsToGenerate() const override { return 0; }
  // Notes keep every logged text in call order, so tests can inspect them.
  void LogNote(const std::string& text) override { Notes.push_back(text); }
  void ReferenceValues(const std::string& table, const std::string& column, std::vector<std::string>& values,
                       const std::vector<std::string>& orderBy, const std::string& where) override;

  // Adds a field of the class and answers it.
  template <class Field>
  Field& Add(std::unique_ptr<Field> field) {
    // The reference is taken before the move. The object itself stays owned by Fields, so the
    // reference remains valid while Fields keeps it.
    Field& result = *field;
    Fields.push_back(std::move(field));
    return result;
  }

  // Tests set these public fields directly, and the overrides above read them back. FillMode
  // starts as fmFixedRows and MasterObjectType as motLookup.
  std::uint8_t FillMode = fmFixedRows;
  std::string MasterObject;
  TMasterObjectType MasterObjectType = motLookup;
  TFillFieldList Fields;
  std::vector<std::unique_ptr<TCustomDataLookup>> Lookups;
  // MasterLookup is not owned; it points at a lookup kept alive elsewhere, such as in Lookups or
  // by the test.
  TCustomDataLookup* MasterLookup = nullptr;
  TStubSchema Schema;
  std::string ExternalFolder;
  bool TextsFitColumns = false;
  std::vector<std::string> Notes;
  // "TABLE.COLUMN" -> values; a table named "FAIL" raises.
  std::map<std::string, std::vector<std::string>> Reference;
};

// The row being written: values and BLOB items per field position.
class TStubRow : public TDataRowGenerator {
public:
  // Values.at throws std::out_of_range for a position with no value, whereas BLOBs answers nullptr
  // past its end.
  TVariant GetColumnValue(int fieldIndex) override { return Values.at(static_cast<std::size_t>(fieldIndex)); }
  const TBLOBItem* GetColumnBLOB(int fieldIndex) override {
    return fieldIndex < static_cast<int>(BLOBs.size()) ? BLOBs[static_cast<std::size_t>(fieldIndex)] : nullptr;
  }
  std::vector<TVariant> Values;
  // The BLOB items are not owned by the row.
  std::vector<const TBLOBItem*> BLOBs;
};

// Text of a variant as the tables of expected values write it.
std::string Text(const TVariant& value);

}  // namespace kor::test
