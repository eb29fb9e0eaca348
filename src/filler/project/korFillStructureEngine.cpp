/*
 * Answers a project's questions about one target database from its schema and connection. It lists
 * the tables and the input-taking procedures, sorted by name, and builds an item's fill fields
 * from its columns or parameters, mapping database types to fill data types. It also runs queries
 * for link values and free selects. The constructor creates one transaction and one dataset on the
 * connection, and every query shares them through Read. The engine listens to its connection and
 * stops using it once that connection announces its destruction.
 */
#include "filler/project/korFillStructureEngine.h"

#include <algorithm>

#include "db/korDBConnectivityFactory.h"
#include "filler/generation/korDataLookup.h"
#include "filler/generation/korFillFields.h"
#include "filler/project/korFillable.h"
#include "foundation/korException.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {

namespace {
// What column and parameter fields have in common; parameters never get text-BLOB fields.
TDataType FillDataType(TZPL_DataType dataType, std::string_view scale, bool parameter) {
  switch (dataType) {
    case zdtBit:
    case zdtBoolean: return dtBoolean;
    case zdtUniqueidentifier: return dtGUID;
    case zdtSet:
    case zdtEnum:
    case zdtChar:
    case zdtVarChar:
    case zdtNChar:
    case zdtNVarChar: return dtText;
    // Tiny text is plain text for a column, but a large binary for a parameter, like the long text
    // types below.
    case zdtTinyText: return parameter ? dtLargeBinary : dtText;
    case zdtDecimal:
    // Only the scale decides, through StrToIntDef with default 0: scale "2" gives dtNumber, while
    // "0", "" or non-numeric text gives dtInteger.
    case zdtNumeric: return StrToIntDef(scale, 0) != 0 ? dtNumber : dtInteger;
    case zdtInt8:
    case zdtInt16:
    case zdtInt24:
    case zdtInt32:
    case zdtInt64:
    case zdtInt128:
    case zdtUnsignedInt8:
    case zdtUnsignedInt16:
    case zdtUnsignedInt32:
    case zdtUnsignedInt64:
    case zdtYear: return dtInteger;
    case zdtFloat:
    case zdtReal:
    case zdtDoublePrecision:
    case zdtDecFloat16:
    case zdtDecFloat34:
    case zdtMoney:
    case zdtSmallMoney: return dtNumber;
    case zdtDate:
    case zdtTime:
    case zdtDateTime:
    case zdtSmallDateTime:
    case zdtTimeTZ:
    case zdtTimeStampTZ:
      return dtDateTime;
    case zdtTinyBLOB:
    case zdtBLOB:
    case zdtMediumBLOB:
    case zdtLongBLOB:
    case zdtBinary:
    case zdtBinaryVarying: return dtLargeBinary;
    case zdtText:
    case zdtMediumText:
    case zdtLongText:
    case zdtNText: return parameter ? dtLargeBinary : dtLargeText;
    // Any type not listed here, for columns and parameters alike, is dtUnsupported.
    default: return dtUnsupported;
  }
}

template <class T>
void SortNames(std::vector<TNamedSchemaObject<T>>& list) {
  // The sort is stable, so names that CompareText rates equal keep the order in which the schema
  // listed them.
  std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return CompareText(a.Name, b.Name) < 0; });
}

// By display name, then by plain name (both exact).
template <class T>
T* FindListed(TZPL_InterfaceList& list, const std::string& name) {
  // A display name is tried before any plain name, so an item name equal to one object's display
  // name wins over another object whose plain name is the same text.
  TZPL_ListOf<T> typed(list);
  T* found = typed.FindByDisplayName(name);
  return found ? found : typed.FindByName(name);
}
}  // namespace

TDataType ColumnFillDataType(TZPL_DataType dataType, std::string_view scale) {
  return FillDataType(dataType, scale, false);
}

TDataType ParameterFillDataType(TZPL_DataType dataType, std::string_view scale) {
  return FillDataType(dataType, scale, true);
}

TFillStructureEngine::TFillStructureEngine(TZPL_Connection* connection, IZPL_Schema* schema)
    : connection_(connection), schema_(schema) {
  // Without a connection there is no listener, transaction or dataset; ReferenceValues and
  // SelectRows assert on connection_ before touching them.
  if (!connection_) return;
  connection_->AddListener(this);
  // The transaction comes first so the dataset can be bound to it at once.
  transaction_ = CreateTransaction(*connection_);
  dataset_ = CreateDataset(*connection_);
  dataset_->SetTransaction(transaction_.get());
}

TFillStructureEngine::~TFillStructureEngine() {
  // connection_ is null both when there never was one and after the connection announced its
  // destruction; in either case nothing is committed and no listener is removed.
  if (!connection_) return;
  try {
    if (connection_->GetConnected() && transaction_->GetActive()) transaction_->Commit();
  } catch (const std::exception&) {
    // Nothing of the engine's own is pending; a failing commit changes nothing.
  }
  connection_->RemoveListener(this);
}

void TFillStructureEngine::ConnectionEvent(const TZPL_ConnectionEvent& event) {
  // Events of other kinds, or from other connections, are ignored.
  if (event.Kind != cekDestroying || event.Connection != connection_) return;
  // The dying connection detaches the dataset and transaction next; they go with the engine.
  connection_ = nullptr;
}

IZPL_Schema& TFillStructureEngine::GetSchema() const {
  KOR_ASSERT(schema_ != nullptr, "TFillStructureEngine: no schema");
  return *schema_;
}

std::string TFillStructureEngine::QuoteName(std::string_view name) const { return GetSchema().QuoteName(name); }

void TFillStructureEngine::ListRelations(TTableNames& list) const {
  list.clear();
  for (IZPL_Table& table : ListOf<IZPL_Table>(GetSchema().GetTables()))
    list.push_back({table.GetDisplayName(), &table});
  SortNames(list);
}

void TFillStructureEngine::ListProcedures(TProcedureNames& list) const {
  list.clear();
  IZPL_Schema& schema = GetSchema();
  // A schema that does not support procedures leaves the list empty.
  if (!schema.GetOptions().SupportsObjectType(otProcedure)) return;
  for (IZPL_Procedure& procedure : ListOf<IZPL_Procedure>(schema.GetProcedures()))
    if (procedure.GetInputCount() > 0) list.push_back({procedure.GetDisplayName(), &procedure});
  SortNames(list);
}

void TFillStructureEngine::PrepareRelationFields(TkorFillableRelation& item, TFillFieldList& fields) {
  // When the table is missing this throws before item.Table is assigned, so the item keeps its
  // previous table.
  auto* table = FindListed<IZPL_Table>(GetSchema().GetTables(), item.Name);
  if (!table)
    throw EKORProject(
        Format("Table or View \"%s\" cannot be found in the list of available relations.", item.Name));
  item.Table = table;
  for (IZPL_Column& column : ListOf<IZPL_Column>(table->GetColumns())) {
    // Computed columns get no fill field at all.
    if (column.IsComputed()) continue;
    fields.push_back(
        CreateFillFieldForColumn(&item, ColumnFillDataType(column.GetDataType(), column.GetScale()), &column));
  }
}

void TFillStructureEngine::PrepareProcedureFields(TkorFillableStoredProcedure& item, TFillFieldList& fields) {
  auto* procedure = FindListed<IZPL_Procedure>(GetSchema().GetProcedures(), item.Name);
  if (!procedure)
    throw EKORProject(
        Format("Procedure \"%s\" cannot be found in the list of available procedures.", item.Name));
  item.Procedure = procedure;
  // One field per input parameter, in the procedure's parameter order.
  for (int i = 0; i < procedure->GetInputCount(); ++i) {
    IZPL_Parameter* parameter = procedure->GetInputParameter(i);
    fields.push_back(CreateFillFieldForParameter(
        &item, ParameterFillDataType(parameter->GetDataType(), parameter->GetScale()), parameter));
  }
}

void TFillStructureEngine::ReferenceValues(const std::string& tableName, const std::string& columnName,
                                           std::vector<std::string>& values, const std::vector<std::string>& orderBy,
                                           const std::string& where) {
  // An empty table or column name returns with values untouched; values is appended to here, never
  // cleared.
  if (tableName.empty() || columnName.empty()) return;
  KOR_ASSERT(connection_ != nullptr, "TFillStructureEngine.ReferenceValues: no connection");
  TZPL_InterfaceList& relations = GetSchema().GetRelations();
  auto* relation = FindListed<IZPL_Relation>(relations, tableName);
  if (!relation) {
    // A qualified name that matched nothing is retried by plain name with the part after the first
    // period, e.g. "sales.Orders" looks up "Orders".
    std::size_t period = tableName.find('.');
    if (period != std::string::npos)
      relation = ListOf<IZPL_Relation>(relations).FindByName(tableName.substr(period + 1));
  }

  // The relation's own SQL name when it is listed; the names as given otherwise.
  std::string table = relation ? relation->GetQualifiedName() : QuoteName(tableName);
  std::string keys;
  // Key order is used only when no order was given and the name resolves to a listed table with a
  // primary key; an unlisted name gets no keys either.
  if (orderBy.empty()) {
    // A view has no key to order by.
    if (IZPL_Table* asTable =
            relation ? ListOf<IZPL_Table>(GetSchema().GetTables()).FindByName(relation->GetName()) : nullptr)
      if (IZPL_PrimaryKey* key = asTable->GetPrimaryKey())
        for (const std::string& name : key->GetColumnNames()) keys += (keys.empty() ? "" : ", ") + QuoteName(name);
  }
  std::string orderClause;
  // Each term goes through OrderByTerm, which is handed the schema's identifier quoting.
  for (const std::string& term : orderBy)
    orderClause += (orderClause.empty() ? "ORDER BY " : ", ") +
                   OrderByTerm(term, [this](std::string_view name) { return QuoteName(name); });
  // The caller's condition goes into the SQL verbatim after WHERE.
  std::string whereClause = where.empty() ? std::string() : "WHERE " + where;

  // With keys, the key columns are selected as well and "%0:s" repeats the first argument, the key
  // list: key ID on column NAME of T gives select ID, NAME as LINKVALUE from T order by ID, each
  // name quoted. orderClause is always empty in that branch, because keys are only gathered when
  // orderBy is empty.
  std::string sql = !keys.empty() ? Format("select %s, %s as LINKVALUE from %s %s order by %0:s", keys,
                                           QuoteName(columnName), table, whereClause)
                                    : Format("select %s as LINKVALUE from %s %s %s", QuoteName(columnName), table,
                                             whereClause, orderClause);
  dataset_->SetSQL(sql);
  Read([&] {
    // Only the LINKVALUE column is read, as text; the key columns serve the ordering alone.
    for (; !dataset_->GetEof(); dataset_->Next()) values.push_back(dataset_->FieldAsString("LINKVALUE"));
  });
}

std::vector<std::vector<TVariant>> TFillStructureEngine::SelectRows(const std::string& sql) {
  KOR_ASSERT(connection_ != nullptr, "TFillStructureEngine.SelectRows: no connection");
  std::vector<std::vector<TVariant>> rows;
  dataset_->SetSQL(sql);
  Read([&] {
    // The field count is taken once, after Open, and is used for every row.
    const int fields = dataset_->GetFieldCount();
    for (; !dataset_->GetEof(); dataset_->Next()) {
      std::vector<TVariant>& row = rows.emplace_back();
      // A SQL NULL becomes an empty TVariant; any other value is read as a variant.
      for (int i = 0; i < fields; ++i) row.push_back(dataset_->FieldIsNull(i) ? TVariant() : dataset_->FieldAsVariant(i));
    }
  });
  return rows;
}

template <class Rows>
void TFillStructureEngine::Read(Rows rows) {
  // ReferenceValues and SelectRows share dataset_ and transaction_; each call starts the
  // transaction, reads, closes the dataset and commits.
  transaction_->StartTransaction();
  try {
    dataset_->Open();
    rows();
    dataset_->Close();
  } catch (...) {
    // On failure the cleanup commits rather than rolls back, and it swallows its own errors, so
    // the exception rethrown is the query's.
    try {
      if (dataset_->GetActive()) dataset_->Close();
      if (transaction_->GetActive()) transaction_->Commit();
    } catch (const std::exception&) {
      // The query's own error is the one to report.
    }
    throw;
  }
  transaction_->Commit();
}

}  // namespace kor
