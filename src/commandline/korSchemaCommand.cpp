/*
 * Prints what the program reads of one database's schema: the server, ODS and client library
 * details, then each table the fill engine lists with its columns, then each procedure the engine
 * lists with its input parameters, then each generator with its current value. RunSchemaCommand
 * parses the arguments, starts the program and registers database support, opens the database, and
 * reads relations and procedures through a TFillStructureEngine built on the open connection and
 * schema. The helpers in the anonymous namespace only format: they map a column's fill data type
 * to a fill-field class name, pad columns to fixed widths and build the key text.
 */
#include "commandline/korSchemaCommand.h"

#include <cstdlib>
#include <ostream>

#include "app/korAppDatabases.h"
#include "app/korProgramStart.h"
#include "commandline/korCommandLine.h"
#include "commandline/korDatabaseOptions.h"
#include "db/korDBConnectivityFactory.h"
#include "filler/project/korFillStructureEngine.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "interbase/uIBSDatabase.h"
#include "interbase/uZPLC_InterBase.h"
#include "interbase/uZPL_InterBaseClient.h"
#include "schema/korDBSchemaFactory.h"

namespace kor {
namespace {

// Any data type not listed here gives "TUnsupportedFillField", so every column or parameter still
// gets a class name in the listing.
std::string FillFieldClassName(TDataType dataType) {
  switch (dataType) {
    case dtText: return "TTextFillField";
    case dtInteger: return "TIntegerFillField";
    case dtNumber: return "TFloatFillField";
    case dtDateTime: return "TDateFillField";
    case dtLargeBinary: return "TBlobFillField";
    case dtGUID: return "TGUIDFillField";
    case dtBoolean: return "TBooleanFillField";
    case dtLargeText: return "TTextBLOBFillField";
    default: return "TUnsupportedFillField";
  }
}

// Text already as wide as the column, or wider, still gets one trailing space so neighbouring
// columns never touch. For example, "ID" at width 24 becomes "ID" plus 22 spaces, while a
// 30-character name becomes 31 characters.
std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// The separator is added only once the text is non-empty, so {"A", "B"} gives "A, B" and an empty
// list gives "".
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// "PK", and "FK TABLE(COLUMNS)" for every foreign key the column belongs to.
std::string Keys(IZPL_Table& table, IZPL_Column& column) {
  // The result starts as "PK" for a primary-key column, otherwise empty, and each matching foreign
  // key is appended after a space.
  std::string keys = column.IsPrimaryKeyColumn() ? "PK" : "";
  for (IZPL_ForeignKey& key : ListOf<IZPL_ForeignKey>(table.GetForeignKeys())) {
    const std::vector<std::string>& columns = key.GetColumnNames();
    // Only foreign keys whose own columns include this column are reported. A column shared by two
    // foreign keys therefore gets two "FK" entries.
    if (std::find(columns.begin(), columns.end(), column.GetName()) == columns.end()) continue;
    keys += (keys.empty() ? "" : " ") + Format("FK %s(%s)", table.GetSchema()->QuoteName(key.GetReferencedTableName()),
                                               Joined(key.GetReferencedColumnNames()));
  }
  return keys;
}

void PrintTable(IZPL_Table& table, std::ostream& out) {
  out << "  " << table.GetDisplayName() << '\n';
  for (IZPL_Column& column : ListOf<IZPL_Column>(table.GetColumns())) {
    // Computed columns get no fill field. Other columns map through ColumnFillDataType, which
    // receives the scale together with the declared type.
    std::string fieldClass = column.IsComputed()
                                 ? "(computed, no field)"
                                 : FillFieldClassName(ColumnFillDataType(column.GetDataType(), column.GetScale()));
    // Fixed widths are 24 for the name, 28 for the type, 22 for the class and 9 for the NOT NULL
    // column. An empty key text leaves trailing padding, which TrimRight removes.
    std::string line = "    " + Padded(column.GetQuotedName(), 24) + Padded(column.GetTypeText(), 28) +
                       Padded(fieldClass, 22) + Padded(column.GetNotNull() ? "NOT NULL" : "", 9) + Keys(table, column);
    out << TrimRight(line) << '\n';
  }
}

void PrintProcedure(IZPL_Procedure& procedure, std::ostream& out) {
  out << "  " << procedure.GetDisplayName() << '\n';
  // Only input parameters are printed, indexed from 0 to GetInputCount() - 1. They are mapped
  // through ParameterFillDataType and have no NOT NULL or key column.
  for (int i = 0; i < procedure.GetInputCount(); ++i) {
    IZPL_Parameter& parameter = *procedure.GetInputParameter(i);
    std::string fieldClass = FillFieldClassName(ParameterFillDataType(parameter.GetDataType(), parameter.GetScale()));
    out << TrimRight("    " + Padded(parameter.GetQuotedName(), 24) + Padded(parameter.GetTypeText(), 28) + fieldClass)
        << '\n';
  }
}

}  // namespace

int RunSchemaCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  // Exactly one positional argument is taken, the database, together with the shared database
  // options.
  TCommandLineArgs args(arguments, DatabaseOptionSpecs(), 1, "schema",
                        "one database: a file path or host[/port]:path");
  // The program is started and database support registered before the type catalogue is read and
  // the database opened. A catalogue warning goes to err but does not stop the command.
  StartProgram();
  RegisterDatabaseSupport();
  const TDBTypeCatalogue& catalogue = DBTypeCatalogue();
  if (!catalogue.Warning.empty()) err << "korvane: " << catalogue.Warning << '\n';

  // `made` is declared before `opened`, so any registration that ResolveDatabase builds into it is
  // destroyed only after the connection and schema are released.
  std::vector<std::unique_ptr<TCustomDBRegistration>> made;
  TOpenDatabase opened = OpenDatabase(ResolveDatabase(args.Positional(0), args, made));
  TZPL_Connection* connection = opened.Connection.get();
  IZPL_Schema* schema = opened.Schema.get();
  // A reference dynamic_cast throws std::bad_cast if the schema's object is not a TIBSDatabase.
  // That class is needed here for ServerVersion.
  auto& database = dynamic_cast<TIBSDatabase&>(*schema->GetObject());
  out << "Database: " << args.Positional(0) << '\n'
      << "Server: " << connection->DatabaseInfo.Value("VERSION") << " (server version "
      << IBServerVersionName(database.ServerVersion()) << ", ODS " << connection->DatabaseInfo.Value("ODS_VERSION")
      << ")\n"
      << "Client library: " << connection->DatabaseInfo.Value("CLIENT_LIBRARY") << " ("
      << connection->DatabaseInfo.Value("CLIENT_VERSION") << ")\n"
      << "Default character set: " << schema->GetDefaultCharacterSet() << '\n';

  // The engine lists the relations and procedures. Each heading prints the count before the
  // entries.
  TFillStructureEngine engine(connection, schema);
  TTableNames tables;
  engine.ListRelations(tables);
  out << "\nTables (" << tables.size() << ")\n";
  for (const auto& entry : tables) PrintTable(*entry.Object, out);

  TProcedureNames procedures;
  engine.ListProcedures(procedures);
  out << "\nProcedures with input parameters (" << procedures.size() << ")\n";
  for (const auto& entry : procedures) PrintProcedure(*entry.Object, out);

  // Generators are read straight from the schema rather than through the engine.
  TZPL_ListOf<IZPL_Sequence> generators(schema->GetSequences());
  out << "\nGenerators (" << generators.Count() << ")\n";
  for (IZPL_Sequence& generator : generators)
    out << "  " << Padded(generator.GetDisplayName(), 24) << "= " << generator.GetCurrentValue() << '\n';
  return ExitOk;
}

}  // namespace kor
