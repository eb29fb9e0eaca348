#pragma once
// What defining a lookup or a link reads: the relations and columns of the target's schema, the
// columns a statement gives, the first records of a delimited file.

#include <string>
#include <vector>

namespace kor {

class IZPL_Schema;

enum class TRelationKind { Tables, Views, All };
// The display names of the schema's tables, views or both, in name order without regard to case.
std::vector<std::string> RelationNames(IZPL_Schema& schema, TRelationKind kind);
// The columns of the table or view shown under that name (any case); none for a name the schema
// lacks.
std::vector<std::string> RelationColumns(IZPL_Schema& schema, const std::string& displayName);
// The result columns of the statement, opened in a transaction that is rolled back: on the
// target's connection, or on the registered database of that GID. An unknown GID raises EAppError
// naming it; the database's own error for a statement it refuses.
std::vector<std::string> LookupStatementColumns(IZPL_Schema& target, const std::string& databaseID,
                                                const std::string& sql);

// The first records of a delimited text file, read as UTF-8; with skipHeader the first line
// names the fields instead.
struct TDelimitedPreview {
  std::vector<std::string> Header;
  std::vector<std::vector<std::string>> Records;
};
TDelimitedPreview PreviewDelimitedFile(const std::string& path, const std::string& delimiter,
                                       const std::string& quoteChar, bool skipHeader, int records);

}  // namespace kor
