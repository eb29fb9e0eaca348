#pragma once
// A fill project: one target database, its ordered items, the options that steer the data
// writers, the data target and the folder its referenced files are relative to.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "filler/generation/korFillTypes.h"
#include "filler/project/korFillOptions.h"
#include "filler/project/korFillStructureEngine.h"
#include "filler/project/korFillable.h"
#include "foundation/korStatedObject.h"

namespace kor {

class TAbstractDataWriter;
class TkorFillProject;

// The option store of one project: every change first marks the project as changed.
class TkorFillProjectOptions : public TkorOptionList {
public:
  explicit TkorFillProjectOptions(TkorFillProject* owner);
  // The folder is stored with a trailing path delimiter.
  void SetFileFolder(std::string_view folder);

protected:
  void Changing() override;

private:
  TkorFillProject* owner_;
};

// Which items ShuffleTables orders.
enum TShuffleMethod : std::uint8_t {
  smAllTables,
  smTablesToFill,
  smTablesWithOptions,
};

using TkorFillableList = std::vector<std::unique_ptr<TkorFillable>>;

class TkorFillProject : public TStatedInterfaceObject {
public:
  TkorFillProject();
  ~TkorFillProject() override;
  TkorFillProject(const TkorFillProject&) = delete;
  TkorFillProject& operator=(const TkorFillProject&) = delete;

  // A new project gets the option defaults.
  void SetNew() override;

  int ItemCount() const { return static_cast<int>(items_.size()); }
  TkorFillable& Item(int index) const;
  int ItemsToFillCount() const;
  int IndexOfItem(const TkorFillable* item) const;
  // Appends an item made for this project (free SQL statements come this way).
  TkorFillable& AddItem(std::unique_ptr<TkorFillable> item);
  // Frees the item (free SQL statements go this way).
  void RemoveItem(const TkorFillable& item);
  const TkorFillableList& Items() const { return items_; }

  TFillStructureEngine* GetStructureEngine() const { return engine_; }
  // Attaching an engine rebuilds the items from its schema; detaching keeps them.
  void SetStructureEngine(TFillStructureEngine* engine);
  void BuildItems();

  // Both swap with the neighbour when there is one, and report a change in every case.
  void MoveItemDown(int index);
  void MoveItemDown(const TkorFillable* item) { MoveItemDown(IndexOfItem(item)); }
  void MoveItemUp(int index);
  void MoveItemUp(const TkorFillable* item) { MoveItemUp(IndexOfItem(item)); }

  // The last item of exactly that name (and of that kind).
  template <class T = TkorFillable>
  T* FindItem(std::string_view name) const {
    T* found = nullptr;
    for (const auto& item : items_) {
      if (item->Name != name) continue;
      if constexpr (std::is_same_v<T, TkorFillable>)
        found = item.get();
      else if (T* typed = AsKind<T>(item.get()))
        found = typed;
    }
    return found;
  }

  void ClearSettings();
  // The presets of the template fields, each once, in item and field order; one that is not
  // found raises "Preset "%s" for datatype "%s" not found.".
  std::vector<const TFillPreset*> GetUsedPresets() const;
  std::vector<TCustomDataLookup*> GetAllLookups() const;

  // Made on the first call for the data target and kept; it gets the engine and a copy of
  // the options as they are now.
  TAbstractDataWriter& GetDataWriter();
  bool HasDataWriter() const { return writer_ != nullptr; }

  std::uint8_t GetDataTarget() const { return dataTarget_; }
  void SetDataTarget(std::uint8_t value);
  std::int32_t GetDefaultRows() const { return defaultRows_; }
  void SetDefaultRows(std::int32_t value);
  std::int32_t GetDefaultRowsPerTransaction() const { return defaultRowsPerTransaction_; }
  void SetDefaultRowsPerTransaction(std::int32_t value);

  // A path inside ExternalFolder (or else LoadedExternalFolder) relative to it; others unchanged.
  std::string MakeRelativePath(std::string_view path) const;
  // Orders tables after the tables their foreign keys reference.
  void ShuffleTables(std::uint8_t shuffleMethod);
  // Puts the items in this order, which holds every item once; a new order is a change.
  void SetItemOrder(const std::vector<TkorFillable*>& order);

  std::string Description;
  TkorFillProjectOptions Options;
  TTableNames RelationNames;
  TProcedureNames ProcedureNames;
  std::string ExternalFolder;
  std::string LoadedExternalFolder;

private:
  TkorFillableList items_;
  std::unique_ptr<TAbstractDataWriter> writer_;
  TFillStructureEngine* engine_ = nullptr;
  std::uint8_t dataTarget_ = tgtDatabase;
  std::int32_t defaultRows_ = 10000;
  std::int32_t defaultRowsPerTransaction_ = 1000;
};

// Orders items so that a table follows the tables it references; procedures go last in
// their current order, and a cycle is broken by placing the least-bound table first.
void DependencySort(std::vector<TkorFillable*>& items);

// The path relative to the folder by the classic rule; unchanged when the drives differ.
std::string ExtractRelativePath(std::string_view baseFolder, std::string_view path);

}  // namespace kor
