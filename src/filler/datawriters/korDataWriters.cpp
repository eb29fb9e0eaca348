/*
 * Registers one factory for each target kind, and each factory builds a new writer for a project.
 * The database factory is the only one that reads the project. It throws when the project has no
 * structure engine or the engine has no connection.
 */
#include "filler/datawriters/korDataWriters.h"

#include "filler/datawriters/korCSVFileDataWriter.h"
#include "filler/datawriters/korDatabaseDataWriter.h"
#include "filler/datawriters/korInsertScriptDataWriter.h"
#include "filler/datawriters/korXMLFileDataWriter.h"
#include "filler/datawriters/korYAMLFileDataWriter.h"
#include "filler/generation/korFillTypes.h"
#include "filler/project/korFillProject.h"

namespace kor {

void RegisterDataWriters() {
  RegisterDataWriter(tgtDatabase, [](TkorFillProject& project) {
    TFillStructureEngine* engine = project.GetStructureEngine();
    if (!engine || !engine->GetConnection()) throw Exception("The project has no connection to its target database.");
    // Passing a connection and no registration makes the main target borrow the engine's
    // connection, so the writer never closes it.
    return std::make_unique<TDatabaseDataWriter>(nullptr, engine->GetConnection());
  });
  RegisterDataWriter(tgtSQLScript, [](TkorFillProject&) { return std::make_unique<TInsertScriptDataWriter>(); });
  RegisterDataWriter(tgtCSVFiles, [](TkorFillProject&) { return std::make_unique<TCSVFileDataWriter>(); });
  RegisterDataWriter(tgtXMLDataPacketFiles, [](TkorFillProject&) { return std::make_unique<TXMLFileDataWriter>(); });
  RegisterDataWriter(tgtYAMLFiles, [](TkorFillProject&) { return std::make_unique<TYAMLFileDataWriter>(); });
}

}  // namespace kor
