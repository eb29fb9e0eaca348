/*
 * Shows the stored project headers as a flat table of four columns, filled by Reload in the
 * store's list order. Header maps a view row back to its header, and data and headerData read
 * through it with the captions below.
 */
#include "gui/korProjectListModel.h"

#include "app/korAppProjects.h"
#include "config/korFillProjectInfo.h"

namespace kor {

namespace {
enum TColumn { colNumber, colName, colDatabase, colDescription, colCount };
constexpr const char* kCaptions[colCount] = {"No.", "Project", "Database", "Description"};
}  // namespace

void TProjectListModel::Reload() {
  // The reset brackets the swap of headers_, so views drop every index into the old list before it
  // changes.
  beginResetModel();
  headers_ = ProjectsInListOrder();
  endResetModel();
}

TkorFillProjectInfo* TProjectListModel::Header(const QModelIndex& index) const {
  return index.isValid() && index.row() < static_cast<int>(headers_.size()) ? headers_[index.row()] : nullptr;
}

int TProjectListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

int TProjectListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colCount; }

QVariant TProjectListModel::data(const QModelIndex& index, int role) const {
  const TkorFillProjectInfo* header = Header(index);
  if (!header || role != Qt::DisplayRole) return {};
  switch (index.column()) {
    // Numbers count from 1: the first row shows 1.
    case colNumber: return index.row() + 1;
    case colName: return QString::fromStdString(header->Alias);
    case colDatabase:
      return header->DefaultDatabase ? QString::fromStdString(header->DefaultDatabase->Alias) : QString();
    // simplified folds line breaks and runs of spaces, so a description stays on one line.
    case colDescription: return QString::fromStdString(header->Description).simplified();
  }
  return {};
}

QVariant TProjectListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= colCount) return {};
  return kCaptions[section];
}

}  // namespace kor
