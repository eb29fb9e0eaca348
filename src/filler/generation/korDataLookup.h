#pragma once
// Lookups: named tables of rows an item loads before its rows are made. Fields read a lookup's
// values, and an item can run once per lookup row.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "db/korDBAccess.h"
#include "filler/generation/korFillTypes.h"
#include "foundation/korVariant.h"
#include "foundation/korVisit.h"

namespace kor {

class IFillableItem;

using TLookupDataRow = std::vector<TVariant>;
// Free-text progress while a lookup loads.
using TLookupMessage = std::function<void(const std::string&)>;

// One term of an ORDER BY list: the column quoted by the caller's quoting, a trailing " ASC" or
// " DESC" kept after it (a name with a space in it is quoted whole).
std::string OrderByTerm(const std::string& term, const std::function<std::string(std::string_view)>& quote);

class TCustomDataLookup;
class TTableDataLookup;
class TViewDataLookup;
class TSQLStatementDataLookup;
class TCSVFileDataLookup;

// What differs between the kinds of lookups, one call per kind; a lookup of none of these kinds
// (a stand-in) comes as itself.
class TDataLookupVisitor {
public:
  virtual ~TDataLookupVisitor() = default;
  virtual void Visit(TCustomDataLookup& lookup) = 0;
  virtual void Visit(TTableDataLookup& lookup) = 0;
  virtual void Visit(TViewDataLookup& lookup) = 0;
  virtual void Visit(TSQLStatementDataLookup& lookup) = 0;
  virtual void Visit(TCSVFileDataLookup& lookup) = 0;
};

class TCustomDataLookup {
public:
  explicit TCustomDataLookup(IFillableItem* owner) : owner_(owner) {}
  virtual ~TCustomDataLookup() = default;
  TCustomDataLookup(const TCustomDataLookup&) = delete;
  TCustomDataLookup& operator=(const TCustomDataLookup&) = delete;

  virtual std::string ClassName() const { return "TCustomDataLookup"; }
  virtual void Accept(TDataLookupVisitor& visitor) { visitor.Visit(*this); }
  virtual TLookupType GetLookupType() const = 0;
  virtual std::string GetName() const = 0;
  virtual void SetName(const std::string& name) {}
  // The same kind of lookup with the same source and settings; Wrap is not copied.
  virtual std::unique_ptr<TCustomDataLookup> Clone() const = 0;
  // Loads the rows; RowPointer stands before the first row afterwards.
  virtual void Prepare(const TLookupMessage& message) = 0;
  virtual void Unprepare() { Rows.clear(); }

  std::int64_t RowCount() const { return static_cast<std::int64_t>(Rows.size()); }
  // Moves to the next row by GetMode and answers the row count.
  std::int64_t GenerateRowPointer();
  bool IsExhausted() const;
  TVariant GetValue(int column, std::int64_t row) const;
  TVariant GetCurrentValue(int column) const { return GetValue(column, RowPointer); }

  IFillableItem* GetOwner() const { return owner_; }

  // 0 random, 1 sequential, 2 unique.
  std::uint8_t GetMode = 0;
  std::int64_t RowPointer = -1;
  bool Wrap = false;
  std::vector<TLookupDataRow> Rows;
  // The columns kept: source column name = 1-based position in the row.
  TNameValueList Columns;

  // The index of the Columns entry of that source column (without regard to case), or -1.
  int ColumnEntry(std::string_view sourceColumn) const;

protected:
  // For Clone: the settings every kind of lookup shares.
  void CopySettingsTo(TCustomDataLookup& target) const {
    target.GetMode = GetMode;
    target.Columns = Columns;
  }

private:
  IFillableItem* owner_;
};

// Lookups over the rows of a statement, on the target database or on a registered one.
class TSQLResultDataLookup : public TCustomDataLookup {
public:
  using TCustomDataLookup::TCustomDataLookup;
  std::string ClassName() const override { return "TSQLResultDataLookup"; }
  // Keeps, for every Columns entry, the result column of that name.
  void Prepare(const TLookupMessage& message) override;
  virtual std::string GetSQL() const = 0;

  // The GID of a registered database; empty or the null GUID means the target database.
  std::string DatabaseID;

protected:
  void CopySettingsTo(TSQLResultDataLookup& target) const {
    TCustomDataLookup::CopySettingsTo(target);
    target.DatabaseID = DatabaseID;
  }
};

// A table or view, filtered and ordered.
class TDatabaseRelationDataLookup : public TSQLResultDataLookup {
public:
  using TSQLResultDataLookup::TSQLResultDataLookup;
  std::string ClassName() const override { return "TDatabaseRelationDataLookup"; }
  std::string GetName() const override { return RelationName; }
  // select * from R
  // WHERE <Where>
  // ORDER BY A, B
  // with the names quoted as the item's schema quotes them.
  std::string GetSQL() const override;

  std::vector<std::string> OrderBy;
  // The user's own condition, taken as SQL.
  std::string Where;
  std::string RelationName;

protected:
  template <class T>
  std::unique_ptr<TCustomDataLookup> CloneAs() const {
    auto copy = std::make_unique<T>(GetOwner());
    CopySettingsTo(*copy);
    copy->OrderBy = OrderBy;
    copy->Where = Where;
    copy->RelationName = RelationName;
    return copy;
  }
};

class TTableDataLookup : public TDatabaseRelationDataLookup {
public:
  using TDatabaseRelationDataLookup::TDatabaseRelationDataLookup;
  std::string ClassName() const override { return "TTableDataLookup"; }
  void Accept(TDataLookupVisitor& visitor) override { visitor.Visit(*this); }
  TLookupType GetLookupType() const override { return ltTable; }
  std::unique_ptr<TCustomDataLookup> Clone() const override { return CloneAs<TTableDataLookup>(); }
};

class TViewDataLookup : public TDatabaseRelationDataLookup {
public:
  using TDatabaseRelationDataLookup::TDatabaseRelationDataLookup;
  std::string ClassName() const override { return "TViewDataLookup"; }
  void Accept(TDataLookupVisitor& visitor) override { visitor.Visit(*this); }
  TLookupType GetLookupType() const override { return ltView; }
  std::unique_ptr<TCustomDataLookup> Clone() const override { return CloneAs<TViewDataLookup>(); }
};

// The result of the user's own statement, under a name of the user's choosing.
class TSQLStatementDataLookup : public TSQLResultDataLookup {
public:
  using TSQLResultDataLookup::TSQLResultDataLookup;
  std::string ClassName() const override { return "TSQLStatementDataLookup"; }
  void Accept(TDataLookupVisitor& visitor) override { visitor.Visit(*this); }
  TLookupType GetLookupType() const override { return ltSQLStatement; }
  std::string GetName() const override { return LookupName; }
  void SetName(const std::string& name) override { LookupName = name; }
  std::unique_ptr<TCustomDataLookup> Clone() const override;
  std::string GetSQL() const override { return SQLText; }

  std::string SQLText;
  std::string LookupName;
};

// The records of a delimited text file; Columns names fields by their 1-based number.
class TCSVFileDataLookup : public TCustomDataLookup {
public:
  using TCustomDataLookup::TCustomDataLookup;
  std::string ClassName() const override { return "TCSVFileDataLookup"; }
  void Accept(TDataLookupVisitor& visitor) override { visitor.Visit(*this); }
  TLookupType GetLookupType() const override { return ltCSVFile; }
  // The file part of FileName.
  std::string GetName() const override;
  std::unique_ptr<TCustomDataLookup> Clone() const override;
  void Prepare(const TLookupMessage& message) override;

  // A name without a drive lies in the project's external folder.
  std::string FileName;
  // A field equal to it (without regard to case) is NULL; empty makes every empty field NULL.
  std::string NullString;
  std::string QuoteChar = "\"";
  std::string Delimiter = ",";
  bool SkipHeader = false;
  // "ANSI", "ASCII", "Unicode", "Big Endian Unicode", "UTF-8" or "UTF-7", used without looking
  // for a byte-order mark; empty: UTF-8 unless a byte-order mark names another encoding.
  std::string Encoding;
};

// Calls the one of `kinds` that takes the lookup's kind (or a kind it is built on) and gives what
// it returns; a const lookup is handed on as const.
template <class Lookup, class Kinds>
auto VisitLookup(Lookup& lookup, Kinds kinds) {
  return VisitKinds<TDataLookupVisitor, TCustomDataLookup, TTableDataLookup, TViewDataLookup, TSQLStatementDataLookup,
                    TCSVFileDataLookup>(lookup, std::move(kinds));
}

// The lookup as that kind (or a kind built on it), or nullptr; const stays const.
template <class Kind, class Lookup>
auto* AsLookup(Lookup* lookup) {
  return KindOrNull<Kind, TCustomDataLookup>(lookup, [](auto& l, auto kinds) { return VisitLookup(l, kinds); });
}

// Raises "Unhandled lookup type" for a number outside the lookup types.
std::unique_ptr<TCustomDataLookup> CreateDataLookup(TLookupType lookupType, IFillableItem* owner);

}  // namespace kor
