/*
 * Reads what the lookup and link editors offer: relation names sorted without regard to case, the
 * columns of one relation, the result columns of a statement, and the leading records of a
 * delimited file. A statement runs either on the target's own connection or on a connection of its
 * own to another registered database, inside a transaction that is rolled back while still active,
 * so nothing it does is kept.
 */
#include "app/korAppLookups.h"

#include <algorithm>
#include <memory>

#include "app/korAppDatabases.h"
#include "db/korDBConnectivityFactory.h"
#include "db/korDBRegistration.h"
#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "foundation/lxCSVTools.h"
#include "schema/korDBObjects.h"

namespace kor {

std::vector<std::string> RelationNames(IZPL_Schema& schema, TRelationKind kind) {
  TZPL_InterfaceList& list = kind == TRelationKind::Tables  ? schema.GetTables()
                             : kind == TRelationKind::Views ? schema.GetViews()
                                                            : schema.GetRelations();
  std::vector<std::string> names;
  for (IZPL_Relation& relation : ListOf<IZPL_Relation>(list)) names.push_back(relation.GetDisplayName());
  // A stable sort, so names that differ only in case keep the order the schema lists them in.
  std::ranges::stable_sort(names, [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  return names;
}

std::vector<std::string> RelationColumns(IZPL_Schema& schema, const std::string& displayName) {
  std::vector<std::string> names;
  if (IZPL_Relation* relation = ListOf<IZPL_Relation>(schema.GetRelations()).FindByDisplayName(displayName, true))
    for (IZPL_Column& column : ListOf<IZPL_Column>(relation->GetColumns())) names.push_back(column.GetName());
  return names;
}

std::vector<std::string> LookupStatementColumns(IZPL_Schema& target, const std::string& databaseID,
                                                const std::string& sql) {
  // Holds a connection only when the lookup names another database, and releases it when the
  // function returns or throws. The target's connection is only borrowed.
  std::unique_ptr<TZPL_Connection> own;
  TZPL_Connection* connection = target.GetConnection();
  // A null GID means the statement reads the target database itself.
  if (!IsNullGID(databaseID)) {
    const TCustomDBRegistration* registration = FindDBRegistration(databaseID);
    if (!registration) throw EAppError(Format("The registered database %s of the lookup cannot be found.", databaseID));
    own = registration->CreateConnection();
    OpenConnection(*own);
    connection = own.get();
  }
  std::unique_ptr<TZPL_Transaction> transaction = CreateTransaction(*connection);
  std::unique_ptr<TZPL_Cursor> cursor = CreateCursor(*connection);
  cursor->SetTransaction(transaction.get());
  cursor->SetSQL(sql);
  std::vector<std::string> names;
  try {
    cursor->Open();
    for (int i = 0; i < cursor->GetFieldCount(); ++i) names.push_back(cursor->GetFieldName(i));
    cursor->Close();
  } catch (...) {
    if (transaction->GetActive()) transaction->Rollback();
    throw;
  }
  // Rolled back on success too: the statement is opened only to learn its columns.
  if (transaction->GetActive()) transaction->Rollback();
  return names;
}

TDelimitedPreview PreviewDelimitedFile(const std::string& path, const std::string& delimiter,
                                       const std::string& quoteChar, bool skipHeader, int records) {
  TDelimitedPreview preview;
  TCSVStreamReader reader(path, encUTF8, true);
  TCSVStrings record;
  // Only the first character of each string counts, so ";;" acts as ";".
  reader.Delimiter = UTF8ToCodePoints(delimiter)[0];
  reader.QuoteChar = UTF8ToCodePoints(quoteChar)[0];
  record.Delimiter = reader.Delimiter;
  record.QuoteChar = reader.QuoteChar;
  while (!reader.EndOfStream() && static_cast<int>(preview.Records.size()) < records) {
    record.SetCSVText(reader.ReadRecord());
    if (skipHeader && preview.Header.empty() && reader.LineNumber() == 1)
      preview.Header = record.Strings();
    else
      preview.Records.push_back(record.Strings());
  }
  return preview;
}

}  // namespace kor
