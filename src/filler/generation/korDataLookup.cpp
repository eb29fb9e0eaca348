/*
 * Loads lookup rows from statement results or from CSV files, and moves a row pointer through
 * them. Each Prepare resets RowPointer to -1 and clears Rows. It then stores one TLookupDataRow
 * per source row, holding the value of every Columns entry in Columns order. GenerateRowPointer
 * picks the current row by GetMode, and GetValue reads it, raising EDataListExhausted past the
 * last row. CreateDataLookup builds a lookup of a given type, and Clone copies one lookup's source
 * and settings but none of its rows.
 */
#include "filler/generation/korDataLookup.h"

#include <optional>

#include "db/korDBConnectivityFactory.h"
#include "db/korDBRegistration.h"
#include "filler/generation/korDataGen.h"
#include "filler/generation/korFillableItem.h"
#include "foundation/lxCSVTools.h"
#include "schema/korDBObjects.h"
#include "foundation/korException.h"
#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"

namespace kor {

// The return value is the row count, not the new pointer; callers check IsExhausted. In mode 2
// with three rows: the first call removes nothing and picks among three, the next removes that row
// and picks among the two left.
std::int64_t TCustomDataLookup::GenerateRowPointer() {
  switch (GetMode) {
    case 0:
      RowPointer = Rng().Random(static_cast<std::uint32_t>(RowCount()));
      break;
    case 1:
      ++RowPointer;
      // With three rows the pointer goes -1, 0, 1, 2, then 3. Wrap turns 3 into 0; without Wrap it
      // stays at 3, which IsExhausted reports.
      if (RowPointer == RowCount() && Wrap) RowPointer = 0;
      break;
    case 2:
      // A pointer of -1, as Prepare leaves it, means no row has been used yet, so nothing is
      // removed.
      if (RowPointer >= 0) {
        KOR_ASSERT(RowPointer < RowCount(), "TCustomDataLookup.GenerateRowPointer: row pointer outside the rows");
        Rows.erase(Rows.begin() + RowPointer);
      }
      RowPointer = Rng().Random(static_cast<std::uint32_t>(RowCount()));
      break;
    default:
      throw Exception("Unhandled \"get mode\" in TCustomDataLookup.GenerateRowPointer");
  }
  return RowCount();
}

int TCustomDataLookup::ColumnEntry(std::string_view sourceColumn) const {
  for (int i = 0; i < Columns.Count(); ++i)
    if (SameText(Columns.Name(i), sourceColumn)) return i;
  return -1;
}

// Random mode never runs out; the other modes do once the pointer reaches the row count.
bool TCustomDataLookup::IsExhausted() const { return GetMode != 0 && RowPointer >= RowCount(); }

TVariant TCustomDataLookup::GetValue(int column, std::int64_t row) const {
  KOR_ASSERT(column >= 0, Format("(%s) Colomn: %d", ClassName(), column));
  KOR_ASSERT(row >= 0, Format("(%s) Row: %d", ClassName(), row));
  // A row past the end raises EDataListExhausted rather than an index error, so a used-up list can
  // be told apart from a fault.
  if (row >= RowCount()) throw EDataListExhausted();
  const TLookupDataRow& values = Rows[static_cast<std::size_t>(row)];
  KOR_ASSERT(column < static_cast<int>(values.size()), Format("(%s) Colomn: %d", ClassName(), column));
  return values[static_cast<std::size_t>(column)];
}

namespace {

const char* const LineBreak = "\r\n";

template <class Action>
void IgnoreErrors(Action action) noexcept {
  try {
    action();
  } catch (...) {
  }
}

void ReportLoaded(const TLookupMessage& message, std::size_t rows) {
  // Reports once every 1000 rows, that is at 1000, 2000 and so on.
  if (message && rows % 1000 == 0) message(Format("%d rows loaded...", rows));
}

}  // namespace

// ---- statement results

void TSQLResultDataLookup::Prepare(const TLookupMessage& message) {
  RowPointer = -1;
  Rows.clear();
  KOR_ASSERT(GetOwner() != nullptr, Format("(%s) Prepare: the lookup has no item", ClassName()));
  std::unique_ptr<TZPL_Connection> ownConnection;
  TZPL_Connection* connection = nullptr;
  // The target database's connection is borrowed and left open; a registered database gets a
  // connection of its own, which is closed after the rows are read.
  if (IsNullGID(DatabaseID)) {
    connection = GetOwner()->GetSchema().GetConnection();
    KOR_ASSERT(connection != nullptr, Format("(%s) Prepare: the target database has no connection", ClassName()));
  } else {
    const TCustomDBRegistration* registration = FindDBRegistration(DatabaseID);
    if (!registration)
      throw Exception(Format("The registered database %s of lookup \"%s\" cannot be found.", DatabaseID, GetName()));
    ownConnection = registration->CreateConnection();
    connection = ownConnection.get();
  }
  if (!connection->GetConnected()) OpenConnection(*connection);
  if (message) message(Format("Preparing lookup \"%s\"", GetName()));

  std::unique_ptr<TZPL_Transaction> transaction = CreateTransaction(*connection);
  std::unique_ptr<TZPL_Cursor> cursor = CreateCursor(*connection);
  cursor->SetTransaction(transaction.get());
  // Closes the cursor and then commits, ignoring failures in either. It runs on the success path
  // and on the error path, where the original exception is rethrown afterwards.
  auto finish = [&] {
    IgnoreErrors([&] { cursor->Close(); });
    IgnoreErrors([&] { transaction->Commit(); });
  };
  try {
    transaction->StartTransaction();
    cursor->SetSQL(GetSQL());
    cursor->Open();
    std::vector<int> fields;
    // Field indexes are looked up once, so each row holds its values in Columns order.
    for (int entry = 0; entry < Columns.Count(); ++entry) fields.push_back(cursor->FieldIndex(Columns.Name(entry)));
    for (; !cursor->GetEof(); cursor->Next()) {
      TLookupDataRow& row = Rows.emplace_back();
      row.reserve(fields.size());
      for (int field : fields) row.push_back(cursor->FieldAsVariant(field));
      ReportLoaded(message, Rows.size());
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  if (ownConnection) IgnoreErrors([&] { CloseConnection(*ownConnection); });
  if (message) message(Format("Lookup \"%s\" prepared.", GetName()));
}

// A term of "Last Name desc" gives quote("Last Name") + " DESC". A term no longer than the
// direction itself, such as " ASC", is quoted whole.
std::string OrderByTerm(const std::string& term, const std::function<std::string(std::string_view)>& quote) {
  for (std::string_view direction : {" DESC", " ASC"}) {
    if (term.size() <= direction.size()) continue;
    const std::size_t at = term.size() - direction.size();
    if (SameText(std::string_view(term).substr(at), direction))
      return quote(Trim(term.substr(0, at))) + std::string(direction);
  }
  return quote(term);
}

std::string TDatabaseRelationDataLookup::GetSQL() const {
  KOR_ASSERT(GetOwner() != nullptr, Format("(%s) GetSQL: the lookup has no item", ClassName()));
  const IZPL_Schema& schema = GetOwner()->GetSchema();
  std::string sql = "select * from " + schema.QuoteName(RelationName);
  // The condition is appended as given, without quoting.
  if (!Where.empty()) sql += LineBreak + std::string("WHERE ") + Where;
  if (!OrderBy.empty()) {
    sql += LineBreak + std::string("ORDER BY ");
    for (std::size_t i = 0; i < OrderBy.size(); ++i)
      sql += (i > 0 ? ", " : "") + OrderByTerm(OrderBy[i], [&](std::string_view name) { return schema.QuoteName(name); });
  }
  return sql;
}

std::unique_ptr<TCustomDataLookup> TSQLStatementDataLookup::Clone() const {
  auto copy = std::make_unique<TSQLStatementDataLookup>(GetOwner());
  CopySettingsTo(*copy);
  copy->SQLText = SQLText;
  copy->LookupName = LookupName;
  return copy;
}

// ---- CSV files

std::string TCSVFileDataLookup::GetName() const { return ExtractFileName(FileName); }

// Rows are not copied, so the clone must be prepared before it is read.
std::unique_ptr<TCustomDataLookup> TCSVFileDataLookup::Clone() const {
  auto copy = std::make_unique<TCSVFileDataLookup>(GetOwner());
  CopySettingsTo(*copy);
  copy->FileName = FileName;
  copy->Encoding = Encoding;
  copy->NullString = NullString;
  copy->QuoteChar = QuoteChar;
  copy->Delimiter = Delimiter;
  copy->SkipHeader = SkipHeader;
  return copy;
}

void TCSVFileDataLookup::Prepare(const TLookupMessage& message) {
  RowPointer = -1;
  Rows.clear();
  if (message) message(Format("Preparing lookup \"%s\"", GetName()));

  std::string path = FileName;
  // A relative file name is taken from the owner's external folder, when it has one.
  if (!IsAbsolutePath(path) && GetOwner() && !GetOwner()->GetExternalFolder().empty())
    path = IncludeTrailingPathDelimiter(GetOwner()->GetExternalFolder()) + path;
  TTextEncoding encoding = encUTF8;
  if (!Encoding.empty()) {
    std::optional<TTextEncoding> named = EncodingFromName(Encoding);
    if (!named)
      throw Exception(Format("Unknown text encoding \"%s\" for the file of lookup \"%s\".", Encoding, GetName()));
    encoding = *named;
  }
  // The field numbers are checked once, before the file is read.
  std::vector<std::size_t> fields;
  for (int entry = 0; entry < Columns.Count(); ++entry) {
    // The entry names are 1-based field numbers: "3" keeps field index 2. A number below 1 raises
    // an error showing the number less one.
    std::int32_t number = StrToInt(Columns.Name(entry));
    if (number < 1) throw Exception(Format("List index out of bounds (%d)", number - 1));
    fields.push_back(static_cast<std::size_t>(number - 1));
  }

  // The last argument is true only when no encoding is named, the case in which the header lets a
  // byte-order mark choose the encoding.
  TCSVStreamReader reader(path, encoding, Encoding.empty());
  TCSVStrings record;
  // Only the first character of Delimiter and QuoteChar is used; an empty text keeps the reader's
  // default.
  if (std::u32string delimiter = UTF8ToCodePoints(Delimiter); !delimiter.empty()) {
    reader.Delimiter = delimiter[0];
    record.Delimiter = delimiter[0];
  }
  if (std::u32string quote = UTF8ToCodePoints(QuoteChar); !quote.empty()) {
    reader.QuoteChar = quote[0];
    record.QuoteChar = quote[0];
  }
  // Only the first record is skipped.
  bool header = SkipHeader;
  while (!reader.EndOfStream()) {
    std::string text;
    try {
      text = reader.ReadRecord();
      if (header) {
        header = false;
        continue;
      }
      record.SetCSVText(text);
      TLookupDataRow row;
      row.reserve(fields.size());
      for (std::size_t field : fields) {
        // A record with fewer fields than a Columns entry asks for raises an error.
        if (field >= record.Count()) throw Exception(Format("List index out of bounds (%d)", field));
        const std::string& value = record[field];
        // A match gives an empty variant, the NULL value; with an empty NullString every empty
        // field becomes NULL.
        if (SameText(value, NullString)) row.emplace_back();
        else row.emplace_back(value);
      }
      Rows.push_back(std::move(row));
    } catch (const std::exception& e) {
      // Any error in a record is raised again with the record's line number, its text and the
      // original message.
      throw Exception("CSV Line " + IntToStr(reader.LineNumber()) + LineBreak + text + LineBreak + e.what());
    }
    ReportLoaded(message, Rows.size());
  }
  if (message) message(Format("Lookup \"%s\" prepared.", GetName()));
}

std::unique_ptr<TCustomDataLookup> CreateDataLookup(TLookupType lookupType, IFillableItem* owner) {
  switch (lookupType) {
    case ltTable:
      return std::make_unique<TTableDataLookup>(owner);
    case ltCSVFile:
      return std::make_unique<TCSVFileDataLookup>(owner);
    case ltView:
      return std::make_unique<TViewDataLookup>(owner);
    case ltSQLStatement:
      return std::make_unique<TSQLStatementDataLookup>(owner);
    default:
      throw Exception("Unhandled lookup type");
  }
}

}  // namespace kor
