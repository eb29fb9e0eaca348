/*
 * Presents a fill project as a two-column tree: the top lines are the project's items, optionally
 * without procedures, and their children are the items' fields, each with a name and a settings
 * text. visible_ caches the shown items in order and is rebuilt by Reload, which resets the model.
 * ItemChanged and SetInvalidField only repaint lines. Each index carries its parent in its
 * internal id, so parent and Item need no search.
 */
#include "gui/korProjectItemsModel.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyle>
#include <utility>

#include "config/korPresetObjects.h"
#include "filler/generation/korDataLibrary.h"
#include "filler/project/korFillProject.h"
#include "foundation/korFormat.h"
#include "gui/korQtText.h"

namespace kor {

namespace {

// Field lines carry their item's visible row plus one; item lines carry 0.
constexpr quintptr ItemLine = 0;
}  // namespace

// The item's row setting for column 1: fixed 500 gives "500 rows", random 10 to 20 with a uniform
// distribution "10 - 20 rows"; a non-uniform distribution appends its text after a comma.
std::string ItemRowsText(const TkorFillable& item) {
  const std::string shape = item.RowsDistribution.IsUniform() ? "" : ", " + item.RowsDistribution.Text();
  switch (item.GetFillMode()) {
    case fmFixedRows: return Format("%d rows", item.Rows);
    case fmRandomRows:
      return Format("%d - %d rows%s", item.Rows, item.RowsTo, shape);
    case fmForEachMaster:
      return Format("%d - %d rows per \"%s\"%s", item.Rows, item.RowsTo, item.MasterObject, shape);
    case fmAllFromLookup: return Format("All from lookup \"%s\"", item.AllFromLookupName);
  }
  return {};
}

// The settings text: the fill type, the NULL share, a detail of the field's kind and a reference
// in parentheses; a link to ORDERS.ID with 10 percent NULLs follows the type's text with ", 10%
// NULLs (ORDERS.ID)".
std::string FillDescription(const TCustomFillField& field) {
  const TFillType fillType = field.GetFillType();
  std::string text = FillTypeText(fillType);
  // A field that is not filled gets no further detail, not even its NULL share.
  if (fillType == fltNothing) return text;
  // The percent sign goes in as an argument, so Format does not read it as a directive.
  if (field.IncludeNulls) text += Format(", %d%s NULLs", field.NullPercentage, "%");
  // Each lambda adds the detail of one field kind, only for the fill type where that detail
  // applies; the last adds nothing for other kinds.
  text += VisitField(
      field,
      TOverloaded{[&](const TTextFillField& kind) {
                    if (fillType != fltRandomValues) return std::string();
                    std::string how = ", " + StringFillTypeText(kind.StringFillType);
                    // A library ID that is not found leaves just the string fill type's text.
                    if (kind.StringFillType == sftDataLibrary)
                      if (std::optional<TDataLibraryInfo> library = DataLibrary().FindByID(kind.DataLibraryID))
                        how += " (" + std::string(DataLibraryCategories.at(library->Category)) + " - " + library->Name +
                               ")";
                    return how;
                  },
                  [&](const TTextBLOBFillField& kind) {
                    return fillType == fltRandomValues ? ", " + TextBLOBFillTypeText(kind.TextFillType) : std::string();
                  },
                  [&](const TDateFillField& kind) {
                    return fillType == fltVariableValue ? ", " + VariableTypeText(kind.VariableValue) : std::string();
                  },
                  [](const TCustomFillField&) { return std::string(); }});
  switch (fillType) {
    case fltReferentialLink:
      // A link with Later.Enabled adds ", after the rows" inside the parentheses.
      text += " (" + field.RefTable + "." + field.RefColumn + (field.Later.Enabled ? ", after the rows" : "") + ")";
      break;
    case fltTemplate: {
      // An empty or unknown template ID shows "[unknown]" instead of an alias.
      TCustomPreset* preset = field.PresetID.empty() ? nullptr : TPresetManager::Instance().FindByGID(field.PresetID);
      text += " (" + (preset ? preset->Alias : std::string("[unknown]")) + ")";
      break;
    }
    case fltCopyColumn: text += " (" + field.CopyColumn + ")"; break;
    case fltValueFromMaster: text += " (" + field.RefColumn + ")"; break;
    case fltValueFromLookup: text += " (" + field.LookupName + "." + field.LookupColumn + ")"; break;
    default: break;
  }
  return text;
}

TProjectItemsModel::TProjectItemsModel(TkorFillProject& project, QObject* parent)
    : QAbstractItemModel(parent), project_(project) {
  Reload();
}

void TProjectItemsModel::SetHideProcedures(bool hide) {
  if (hide == hideProcedures_) return;
  hideProcedures_ = hide;
  Reload();
}

// A full reset, since the shown rows and every index built on them may change.
void TProjectItemsModel::Reload() {
  beginResetModel();
  visible_.clear();
  for (const auto& item : project_.Items())
    if (!hideProcedures_ || !AsProcedure(item.get())) visible_.push_back(item.get());
  endResetModel();
}

// Repaints both columns of the item's line and of all its field lines; a hidden item has no line
// and is skipped.
void TProjectItemsModel::ItemChanged(const TkorFillable& item) {
  const QModelIndex line = IndexOf(item);
  if (!line.isValid()) return;
  emit dataChanged(line, line.siblingAtColumn(1));
  const int fields = rowCount(line);
  if (fields > 0) emit dataChanged(index(0, 0, line), index(fields - 1, 1, line));
}

// Repaints the warning icon of the field that had it and of the one that gets it, each only if
// shown.
void TProjectItemsModel::SetInvalidField(const TCustomFillField* field) {
  if (field == invalidField_) return;
  const TCustomFillField* previous = std::exchange(invalidField_, field);
  for (const TCustomFillField* changed : {previous, field}) {
    if (!changed) continue;
    const QModelIndex line = IndexOf(*changed);
    if (line.isValid()) emit dataChanged(line, line, {Qt::DecorationRole});
  }
}

int TProjectItemsModel::VisibleRow(const TkorFillable& item) const {
  for (std::size_t row = 0; row < visible_.size(); ++row)
    if (visible_[row] == &item) return static_cast<int>(row);
  return -1;
}

TkorFillable* TProjectItemsModel::Item(const QModelIndex& index) const {
  if (!index.isValid()) return nullptr;
  // An item line's own row, or for a field line its internal id minus one, which is the row of its
  // item.
  const auto row = index.internalId() == ItemLine ? index.row() : static_cast<int>(index.internalId() - 1);
  return row < static_cast<int>(visible_.size()) ? visible_[row] : nullptr;
}

TCustomFillField* TProjectItemsModel::Field(const QModelIndex& index) const {
  if (!index.isValid() || index.internalId() == ItemLine) return nullptr;
  TkorFillable* item = Item(index);
  return item && index.row() < static_cast<int>(item->GetFields().size()) ? item->GetFields()[index.row()].get() : nullptr;
}

QModelIndex TProjectItemsModel::IndexOf(const TkorFillable& item) const {
  const int row = VisibleRow(item);
  return row < 0 ? QModelIndex() : createIndex(row, 0, ItemLine);
}

QModelIndex TProjectItemsModel::IndexOf(const TCustomFillField& field) const {
  for (std::size_t row = 0; row < visible_.size(); ++row) {
    const TFillFieldList& fields = visible_[row]->GetFields();
    for (std::size_t f = 0; f < fields.size(); ++f)
      if (fields[f].get() == &field) return createIndex(static_cast<int>(f), 0, static_cast<quintptr>(row + 1));
  }
  return {};
}

QModelIndex TProjectItemsModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column < 0 || column > 1) return {};
  if (!parent.isValid()) return row < static_cast<int>(visible_.size()) ? createIndex(row, column, ItemLine) : QModelIndex();
  if (parent.internalId() != ItemLine) return {};
  // Field row 2 under the item shown at row 4 gets internal id 5, from which parent rebuilds the
  // item's index.
  return createIndex(row, column, static_cast<quintptr>(parent.row() + 1));
}

QModelIndex TProjectItemsModel::parent(const QModelIndex& child) const {
  if (!child.isValid() || child.internalId() == ItemLine) return {};
  return createIndex(static_cast<int>(child.internalId() - 1), 0, ItemLine);
}

int TProjectItemsModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return static_cast<int>(visible_.size());
  // Only column 0 of an item line has children.
  if (parent.internalId() != ItemLine || parent.column() != 0) return 0;
  TkorFillable* item = Item(parent);
  return item ? static_cast<int>(item->GetFields().size()) : 0;
}

int TProjectItemsModel::columnCount(const QModelIndex&) const { return 2; }

QVariant TProjectItemsModel::data(const QModelIndex& index, int role) const {
  TkorFillable* item = Item(index);
  if (!item) return {};
  if (TCustomFillField* field = Field(index)) {
    if (role == Qt::DisplayRole) return Q(index.column() == 0 ? field->GetName() : FillDescription(*field));
    if (role == Qt::DecorationRole && index.column() == 0 && field == invalidField_)
      return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    if (role == Qt::DecorationRole && index.column() == 0 && field->GetFillType() != fltNothing &&
        field->GetReadForFilling())
      return QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
    if (role == Qt::ToolTipRole && index.column() == 0) return Q(DataTypeText(field->GetDataType()));
    return {};
  }
  if (role == Qt::DisplayRole)
    return Q(index.column() == 0 ? Format("%d. %s", project_.IndexOfItem(item) + 1, item->Name) : ItemRowsText(*item));
  if (role == Qt::CheckStateRole && index.column() == 0) return item->Fill ? Qt::Checked : Qt::Unchecked;
  // Items to be filled show bold in both columns.
  if (role == Qt::FontRole && item->Fill) {
    QFont bold;
    bold.setBold(true);
    return bold;
  }
  return {};
}

bool TProjectItemsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  TkorFillable* item = Item(index);
  // Only the check box of an item line is editable.
  if (!item || Field(index) || role != Qt::CheckStateRole) return false;
  item->Fill = value.toInt() == Qt::Checked;
  // Marks the project changed, then repaints both columns, since the bold font follows the check
  // state.
  project_.Change();
  emit dataChanged(index, index.siblingAtColumn(1));
  emit FillChanged(item);
  return true;
}

Qt::ItemFlags TProjectItemsModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!Field(index) && index.column() == 0) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

QVariant TProjectItemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == 0 ? QString("Item / Column") : QString("Settings");
}

}  // namespace kor
