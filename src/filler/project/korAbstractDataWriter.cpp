/*
 * Keeps a mutex-guarded registry of writer factories keyed by data target. RegisterDataWriter sets
 * a target's factory, and CreateDataWriter builds a writer from it, raising when none is
 * registered. Also maps each field type to its family's one type, and forwards writer messages to
 * an optional handler.
 */
#include "filler/project/korAbstractDataWriter.h"

#include <map>
#include <mutex>


namespace kor {

void TAbstractDataWriter::DoMessage(const std::string& text, std::uint8_t kind, const std::string& detail) {
  // With no handler set, the message is dropped.
  if (OnWriterMessage) OnWriterMessage(text, kind, detail);
}

TFieldType CanonicalFieldType(TFieldType fieldType) {
  switch (fieldType) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftFixedWideChar:
      return ftString;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint:
    case ftLongWord:
    case ftShortInt:
    case ftByte:
      return ftInteger;
    case ftBoolean:
      return ftBoolean;
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
      return ftFloat;
    case ftDate:
    case ftTime:
    case ftDateTime:
      return ftDateTime;
    case ftVarBytes:
    case ftBlob:
    case ftMemo:
    case ftGraphic:
    case ftFmtMemo:
    case ftTypedBinary:
    case ftOraBlob:
    case ftOraClob:
    case ftWideMemo:
      return ftBlob;
    case ftGuid:
      return ftGuid;
    default:
      return ftUnknown;
  }
}

namespace {
// One mutex guards the map for both registering and creating; the map is a function-local static,
// built on its first use.
std::mutex factoriesLock;
std::map<std::uint8_t, TDataWriterFactory>& Factories() {
  static std::map<std::uint8_t, TDataWriterFactory> factories;
  return factories;
}
}  // namespace

void RegisterDataWriter(std::uint8_t dataTarget, TDataWriterFactory factory) {
  std::lock_guard lock(factoriesLock);
  // A second registration for the same target replaces the first.
  Factories()[dataTarget] = std::move(factory);
}

std::unique_ptr<TAbstractDataWriter> CreateDataWriter(std::uint8_t dataTarget, TkorFillProject& project) {
  TDataWriterFactory factory;
  {
    std::lock_guard lock(factoriesLock);
    auto it = Factories().find(dataTarget);
    // The factory is copied out so it runs after the lock is released.
    if (it != Factories().end()) factory = it->second;
  }
  if (!factory) throw Exception("Unhandled data target type in GetDataWriter");
  return factory(project);
}

}  // namespace kor

