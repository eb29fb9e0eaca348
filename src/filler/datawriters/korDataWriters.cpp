#include "filler/datawriters/korDataWriters.h"

#include "filler/datawriters/korCSVFileDataWriter.h"
#include "filler/datawriters/korInsertScriptDataWriter.h"
#include "filler/datawriters/korXMLFileDataWriter.h"
#include "filler/datawriters/korYAMLFileDataWriter.h"
#include "filler/generation/korFillTypes.h"

namespace kor {

void RegisterDataWriters() {
  RegisterDataWriter(tgtSQLScript, [](TkorFillProject&) { return std::make_unique<TInsertScriptDataWriter>(); });
  RegisterDataWriter(tgtCSVFiles, [](TkorFillProject&) { return std::make_unique<TCSVFileDataWriter>(); });
  RegisterDataWriter(tgtXMLDataPacketFiles, [](TkorFillProject&) { return std::make_unique<TXMLFileDataWriter>(); });
  RegisterDataWriter(tgtYAMLFiles, [](TkorFillProject&) { return std::make_unique<TYAMLFileDataWriter>(); });
}

}  // namespace kor
