/*
 * Keeps a fill project's items in an owned, ordered list built from a structure engine's relations
 * and procedures, and reports each change of items or settings through Change(); option changes
 * get there through the options' Changing hook. The data writer is made on the first GetDataWriter
 * call and gets the options as they are then, which is why SetDataTarget asserts that no writer
 * exists yet. The path helpers rewrite file paths relative to the external folder, and
 * DependencySort and ShuffleTables compute a foreign-key order that SetItemOrder applies by moving
 * the owning pointers.
 */
#include "filler/project/korFillProject.h"

#include <algorithm>
#include <limits>

#include "filler/project/korAbstractDataWriter.h"
#include "foundation/korException.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {

// ---- paths

namespace {

bool IsDelimiter(char c) { return c == '/' || c == '\\'; }

// Windows paths (drive letter or UNC start) keep their case-blind comparison; paths of
// this system compare exactly.
bool IsWindowsPath(std::string_view path) {
  // A drive needs an ASCII letter before the colon: "C:\x" counts, "1:\x" does not.
  bool drive = path.size() >= 2 && path[1] == ':' &&
               ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  // A UNC start needs two backslashes; "//server/share" stays a path of this system.
  return drive || (path.size() >= 2 && path[0] == '\\' && path[1] == '\\');
}

bool SamePathText(std::string_view a, std::string_view b, bool windows) { return windows ? SameText(a, b) : a == b; }

// "C:", "\\server\share" or "" for a path of this system.
std::string_view DriveOf(std::string_view path) {
  // Any first character gives a drive here, so "1:x" yields "1:", unlike the letter check in
  // IsWindowsPath.
  if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
  // For "\\srv\share\dir" the server part ends at index 5 and the share at 11, giving
  // "\\srv\share"; with no delimiter after the server, the whole path is the drive.
  if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') {
    std::size_t server = path.find_first_of("/\\", 2);
    if (server == std::string_view::npos) return path;
    std::size_t share = path.find_first_of("/\\", server + 1);
    return path.substr(0, share == std::string_view::npos ? path.size() : share);
  }
  return {};
}

// Empty segments are dropped, so "/a//b/" gives {"a", "b"}; the views point into path, which must
// outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || IsDelimiter(path[i])) {
      if (i > start) parts.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// The folder with its trailing delimiter, in the delimiter style the folder uses.
std::string AsFolder(std::string_view folder) {
  if (folder.empty() || IsDelimiter(folder.back())) return std::string(folder);
  // A backslash is used only when the folder has backslashes and no forward slash: "C:\data"
  // becomes "C:\data\", but "C:\a/b" becomes "C:\a/b/".
  char delimiter = folder.find('\\') != std::string_view::npos && folder.find('/') == std::string_view::npos
                       ? '\\'
                       : '/';
  return std::string(folder) + delimiter;
}

}  // namespace

// ---- options

TkorFillProjectOptions::TkorFillProjectOptions(TkorFillProject* owner) : owner_(owner) {
  KOR_ASSERT(owner != nullptr, "No \"Owner\" passed to TkorFillProjectOptions.Create");
}

void TkorFillProjectOptions::SetFileFolder(std::string_view folder) {
  // An empty folder clears the option, because writing an empty value removes the entry; "D:\out"
  // is stored as "D:\out\".
  SetText(FILE_FOLDER, folder.empty() ? std::string() : AsFolder(folder));
}

void TkorFillProjectOptions::Changing() { owner_->Change(); }

// ---- project

TkorFillProject::TkorFillProject() : Options(this) {}

TkorFillProject::~TkorFillProject() = default;

void TkorFillProject::SetNew() {
  TStatedInterfaceObject::SetNew();
  // Each SetText stores only a differing value; CSV_NULL_AS "" removes an existing entry rather
  // than storing an empty one.
  Options.SetBoolean(DB_EMPTY_TABLES_REVERSE_ORDER, true);
  Options.SetBoolean(SCRIPT_INSERT_COMMIT, true);
  Options.SetText(CSV_TEXT_DELIM, "\"");
  Options.SetText(CSV_NULL_AS, "");
  Options.SetText(CSV_COLUMN_DELIM, ",");
  Options.SetBoolean(CSV_INCLUDE_HEADER, true);
}

TkorFillable& TkorFillProject::Item(int index) const {
  KOR_ASSERT(index >= 0 && index < ItemCount(), "TkorFillProject.Item: index out of range");
  return *items_[static_cast<std::size_t>(index)];
}

int TkorFillProject::ItemsToFillCount() const {
  return static_cast<int>(std::ranges::count_if(items_, [](const auto& item) { return item->Fill; }));
}

// Compares by identity and gives -1 for an item not in the list, which the pointer overloads of
// MoveItemDown and MoveItemUp pass on, so no swap happens.
int TkorFillProject::IndexOfItem(const TkorFillable* item) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == item) return static_cast<int>(i);
  return -1;
}

TkorFillable& TkorFillProject::AddItem(std::unique_ptr<TkorFillable> item) {
  // The item must have been made for this project; it is appended last and, unlike RemoveItem,
  // reports no change.
  KOR_ASSERT(item && &item->GetProject() == this, "TkorFillProject.AddItem: the item belongs to another project");
  items_.push_back(std::move(item));
  return *items_.back();
}

void TkorFillProject::SetStructureEngine(TFillStructureEngine* engine) {
  engine_ = engine;
  if (engine_) BuildItems();
}

void TkorFillProject::BuildItems() {
  // Every item goes first, including SQL commands added through AddItem and all their settings;
  // then relations and then procedures are rebuilt in the order the engine lists them.
  items_.clear();
  KOR_ASSERT(engine_ != nullptr, "TkorFillProject.BuildItems: no structure engine");
  engine_->ListRelations(RelationNames);
  for (const auto& entry : RelationNames) {
    auto item = std::make_unique<TkorFillableRelation>(*this);
    item->Name = entry.Name;
    item->Table = entry.Object;
    items_.push_back(std::move(item));
  }
  engine_->ListProcedures(ProcedureNames);
  for (const auto& entry : ProcedureNames) {
    auto item = std::make_unique<TkorFillableStoredProcedure>(*this);
    item->Name = entry.Name;
    item->Procedure = entry.Object;
    items_.push_back(std::move(item));
  }
}

void TkorFillProject::MoveItemDown(int index) {
  if (index >= 0 && index < ItemCount() - 1)
    std::swap(items_[static_cast<std::size_t>(index)], items_[static_cast<std::size_t>(index) + 1]);
  // Reported even when the index had no neighbour and nothing moved.
  Change();
}

void TkorFillProject::RemoveItem(const TkorFillable& item) {
  // Erasing the owning pointer frees the item; an item not in the list leaves it unchanged, yet a
  // change is still reported.
  std::erase_if(items_, [&item](const std::unique_ptr<TkorFillable>& each) { return each.get() == &item; });
  Change();
}

void TkorFillProject::MoveItemUp(int index) {
  if (index > 0 && index < ItemCount())
    std::swap(items_[static_cast<std::size_t>(index)], items_[static_cast<std::size_t>(index) - 1]);
  Change();
}

std::vector<const TFillPreset*> TkorFillProject::GetUsedPresets() const {
  std::vector<const TFillPreset*> used;
  for (const auto& item : items_)
    for (const auto& field : item->GetFields()) {
      // Only template fields that name a preset count; a name with no matching preset throws, so
      // nothing is returned.
      if (field->GetFillType() != fltTemplate || field->PresetID.empty()) continue;
      const TFillPreset* preset = FindFillPreset(field->PresetID);
      if (!preset)
        throw Exception(Format("Preset \"%s\" for datatype \"%s\" not found.", field->PresetID,
                               DataTypeText(field->GetDataType())));
      if (std::ranges::find(used, preset) == used.end()) used.push_back(preset);
    }
  return used;
}

void TkorFillProject::ClearSettings() {
  for (const auto& item : items_) item->ClearSettings(true);
}

std::vector<TCustomDataLookup*> TkorFillProject::GetAllLookups() const {
  std::vector<TCustomDataLookup*> result;
  for (const auto& item : items_)
    for (const auto& lookup : item->Lookups())
      if (std::ranges::find(result, lookup.get()) == result.end()) result.push_back(lookup.get());
  return result;
}

TAbstractDataWriter& TkorFillProject::GetDataWriter() {
  // The writer is made for the data target current at the first call and is kept; later option
  // changes do not reach it through this method.
  if (!writer_) {
    std::unique_ptr<TAbstractDataWriter> writer = CreateDataWriter(dataTarget_, *this);
    writer->StructureEngine = engine_;
    writer->WriterOptions.Assign(Options);
    writer_ = std::move(writer);
  }
  return *writer_;
}

void TkorFillProject::SetDataTarget(std::uint8_t value) {
  // The assertion comes before the equality check, so even setting the same target fails once a
  // writer exists.
  KOR_ASSERT(!writer_, "TkorFillProject.SetDataTarget: the data writer exists already");
  if (value == dataTarget_) return;
  dataTarget_ = value;
  Change();
}

void TkorFillProject::SetDefaultRows(std::int32_t value) {
  if (value == defaultRows_) return;
  defaultRows_ = value;
  Change();
}

void TkorFillProject::SetDefaultRowsPerTransaction(std::int32_t value) {
  if (value == defaultRowsPerTransaction_) return;
  defaultRowsPerTransaction_ = value;
  Change();
}


std::string ExtractRelativePath(std::string_view baseFolder, std::string_view path) {
  bool windows = IsWindowsPath(baseFolder) || IsWindowsPath(path);
  std::string_view baseDrive = DriveOf(baseFolder);
  std::string_view pathDrive = DriveOf(path);
  // Paths of this system have no drive, so "" equals "" and the comparison goes on.
  if (!SamePathText(baseDrive, pathDrive, windows)) return std::string(path);
  char delimiter = path.find('\\') != std::string_view::npos && path.find('/') == std::string_view::npos ? '\\' : '/';

  std::vector<std::string_view> baseParts = SplitPath(baseFolder.substr(baseDrive.size()));
  std::vector<std::string_view> pathParts = SplitPath(path.substr(pathDrive.size()));
  std::string_view fileName;
  // A path ending in a delimiter is a folder: it has no file name, and all of its parts stay
  // folder parts.
  if (!pathParts.empty() && !IsDelimiter(path.back())) {
    fileName = pathParts.back();
    pathParts.pop_back();
  }
  std::size_t shared = 0;
  while (shared < baseParts.size() && shared < pathParts.size() &&
         SamePathText(baseParts[shared], pathParts[shared], windows))
    ++shared;

  // Example: base "C:\a\b\" and path "C:\a\c\f.txt" share the part "a", so "b" gives one "..\",
  // then "c\" and "f.txt" follow: "..\c\f.txt".
  std::string result;
  for (std::size_t i = shared; i < baseParts.size(); ++i) result += std::string("..") + delimiter;
  for (std::size_t i = shared; i < pathParts.size(); ++i) result += std::string(pathParts[i]) + delimiter;
  return result + std::string(fileName);
}

std::string TkorFillProject::MakeRelativePath(std::string_view path) const {
  // ExternalFolder is tried before LoadedExternalFolder, and the first empty one ends the search
  // with the path unchanged, so LoadedExternalFolder is only consulted when ExternalFolder is set
  // but does not hold the path.
  for (const std::string* folder : {&ExternalFolder, &LoadedExternalFolder}) {
    if (folder->empty()) return std::string(path);
    std::string base = AsFolder(*folder);
    bool windows = IsWindowsPath(base);
    // Comparing with the trailing delimiter keeps "C:\external\x" out of "C:\ext"; with
    // ExternalFolder "C:\ext", "C:\ext\data\a.csv" becomes "data\a.csv".
    if (path.size() >= base.size() && SamePathText(path.substr(0, base.size()), base, windows))
      return ExtractRelativePath(base, path);
  }
  return std::string(path);
}

// ---- ordering by foreign keys

namespace {

bool IsRoutine(TkorFillable* item) {
  TkorFillableStoredProcedure* procedure = AsProcedure(item);
  return procedure && procedure->Procedure;
}

std::vector<std::string> ReferencedTables(IZPL_Table& table) {
  std::vector<std::string> names;
  for (IZPL_ForeignKey& key : ListOf<IZPL_ForeignKey>(table.GetForeignKeys()))
    names.push_back(key.GetReferencedTableName());
  return names;
}

bool HoldsTable(const std::vector<TkorFillable*>& list, const std::string& tableName) {
  return std::ranges::any_of(list, [&](TkorFillable* item) {
    IZPL_Table* table = TableOf(item);
    return table && table->GetName() == tableName;
  });
}

}  // namespace

void DependencySort(std::vector<TkorFillable*>& items) {
  std::vector<TkorFillable*> routines;
  std::vector<TkorFillable*> work;
  // Routines are split off first and appended at the end in their given order.
  for (TkorFillable* item : items) (IsRoutine(item) ? routines : work).push_back(item);
  // Descending by name and scanned from the back, so each pass places names in ascending order.
  std::ranges::stable_sort(work, [](const TkorFillable* a, const TkorFillable* b) {
    return CompareText(a->Name, b->Name) > 0;
  });
  std::vector<TkorFillable*>& placed = items;
  placed.clear();

  auto place = [&](std::size_t index) {
    placed.push_back(work[index]);
    work.erase(work.begin() + static_cast<std::ptrdiff_t>(index));
  };

  // First pass: a table is placed when each reference is to itself, to a table outside this sort,
  // or to one already placed; items without a table wait for the loop below.
  for (std::size_t i = work.size(); i-- > 0;) {
    IZPL_Table* table = TableOf(work[i]);
    if (!table) continue;
    bool free = std::ranges::all_of(ReferencedTables(*table), [&](const std::string& referenced) {
      return referenced == table->GetName() || !HoldsTable(work, referenced);
    });
    if (free) place(i);
  }

  while (!work.empty()) {
    bool moved = false;
    // A table is free once each table it references is placed or is not among those sorted; an
    // item without a table is always free.
    for (std::size_t i = work.size(); i-- > 0;) {
      IZPL_Table* table = TableOf(work[i]);
      bool free = !table || std::ranges::all_of(ReferencedTables(*table), [&](const std::string& referenced) {
        return HoldsTable(placed, referenced) || !HoldsTable(work, referenced);
      });
      if (free) {
        place(i);
        moved = true;
      }
    }
    if (moved || work.empty()) continue;

    // A cycle: the table with the fewest references into what is left goes first.
    std::size_t chosen = work.size() - 1;
    int bestCount = std::numeric_limits<int>::max();
    int previousKeys = std::numeric_limits<int>::max();
    // Each reference to a table still waiting counts, a self-reference too. The first item scanned
    // always leads, because bestCount starts at the maximum; on a tie, an item wins when it has
    // fewer foreign keys than the item scanned just before it.
    for (std::size_t i = work.size(); i-- > 0;) {
      std::vector<std::string> referenced = TableOf(work[i]) ? ReferencedTables(*TableOf(work[i]))
                                                             : std::vector<std::string>();
      int count = static_cast<int>(
          std::ranges::count_if(referenced, [&](const std::string& name) { return HoldsTable(work, name); }));
      int keys = static_cast<int>(referenced.size());
      if (count < bestCount || (count == bestCount && keys < previousKeys)) {
        bestCount = count;
        chosen = i;
      }
      previousKeys = keys;
    }
    place(chosen);
  }
  placed.insert(placed.end(), routines.begin(), routines.end());
}

void TkorFillProject::ShuffleTables(std::uint8_t shuffleMethod) {
  if (shuffleMethod > smTablesWithOptions) throw Exception("Unhandled \"ShuffleMethod\" in ShuffleTables");
  KOR_ASSERT(engine_ != nullptr, "TkorFillProject.ShuffleTables: no structure engine");
  // Without foreign-key support in the schema, the order stays as it is and no change is reported.
  if (!engine_->GetSchema().GetOptions().SupportsConstraintKind(ckForeignKey)) return;

  std::vector<TkorFillable*> selected;
  std::vector<TkorFillable*> others;
  for (const auto& item : items_) {
    // smAllTables takes every item, smTablesToFill those with Fill set, and smTablesWithOptions
    // those with Fill or with fill types; the rest follow the sorted ones in their current order.
    bool take = shuffleMethod == smAllTables || item->Fill ||
                (shuffleMethod == smTablesWithOptions && item->HasFillTypes());
    (take ? selected : others).push_back(item.get());
  }
  DependencySort(selected);
  selected.insert(selected.end(), others.begin(), others.end());
  SetItemOrder(selected);
}

void TkorFillProject::SetItemOrder(const std::vector<TkorFillable*>& order) {
  KOR_ASSERT(order.size() == items_.size(), "TkorFillProject.SetItemOrder: not every item is placed");
  bool same = true;
  for (std::size_t i = 0; i < order.size() && same; ++i) same = order[i] == items_[i].get();
  // An unchanged order reports no change.
  if (same) return;

  std::vector<std::size_t> positions;
  positions.reserve(order.size());
  for (const TkorFillable* item : order) {
    int index = IndexOfItem(item);
    // Each item of the order must be in the project and appear once, so no owning pointer is moved
    // out twice.
    KOR_ASSERT(index >= 0 && std::ranges::find(positions, static_cast<std::size_t>(index)) == positions.end(),
               "TkorFillProject.SetItemOrder: an item is missing or placed twice");
    positions.push_back(static_cast<std::size_t>(index));
  }
  // Reorder the owning list without letting go of any item.
  TkorFillableList reordered;
  reordered.reserve(items_.size());
  // positions[k] is the current index of the item that goes to place k; moving each one out leaves
  // only empty pointers in the old list.
  for (std::size_t position : positions) reordered.push_back(std::move(items_[position]));
  items_ = std::move(reordered);
  Change();
}

}  // namespace kor
