/*
 * Shows the registration manager's databases in a four-column tree, one row per registration. Each
 * row keeps a raw pointer to its registration in the Alias column's user data; RegistrationOf
 * reads it back, and SelectedRegistration and RowOf work only through that pointer. RefreshList
 * rebuilds every row and sorts, while UpdateRow refills one row's texts and sorts again. The sort
 * column and direction live in the frame, change only in HeaderClicked, and are applied to both
 * the header indicator and the rows.
 */
#include "gui/fListDatabasesBaseFrame.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "config/korDBRegistrationManager.h"
#include "db/korDBAccess.h"
#include "foundation/korFormat.h"

namespace kor {

namespace {
// Column indexes in the order of the header labels set in the constructor.
enum TColumn { colAlias, colType, colDescription, colDatabase };

// A null row gives nullptr, so callers with no selection or no matching row get nullptr back.
TCustomDBRegistration* RegistrationOf(const QTreeWidgetItem* row) {
  return row ? static_cast<TCustomDBRegistration*>(row->data(colAlias, Qt::UserRole).value<void*>()) : nullptr;
}

// "Alias", "Type" and "Database" sort without regard to case; "Description" keeps the order (the
// sort is stable).
class TRegistrationRow : public QTreeWidgetItem {
public:
  using QTreeWidgetItem::QTreeWidgetItem;
  // For example, sorted by Alias, "alpha" comes before "Beta" whatever their case; sorted by
  // Description, every pair compares as not less, so rows keep the order they had.
  bool operator<(const QTreeWidgetItem& other) const override {
    // A row not yet inside a tree sorts on the Alias column.
    const int column = treeWidget() ? treeWidget()->sortColumn() : colAlias;
    if (column == colDescription) return false;
    return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
  }
};

void FillRow(QTreeWidgetItem& row, TCustomDBRegistration& registration) {
  row.setData(colAlias, Qt::UserRole, QVariant::fromValue(static_cast<void*>(&registration)));
  row.setText(colAlias, QString::fromStdString(registration.Alias));
  std::string type = ZPL_ConnectionTypeName(registration.GetConnectionType());
  // ODBC rows show the type name followed by the connect string in square brackets.
  if (registration.GetConnectionType() == zctODBC) type += Format(" [%s]", registration.ConnectString);
  row.setText(colType, QString::fromStdString(type));
  row.setText(colDescription, QString::fromStdString(registration.Description).simplified());
  // Where the database is: two registrations of the same alias text elsewhere are told apart.
  row.setText(colDatabase, QString::fromStdString(registration.ConnectString));
  row.setToolTip(colDatabase, QString::fromStdString(registration.ConnectString));
}
}  // namespace

TfrmListDatabasesBaseFrame::TfrmListDatabasesBaseFrame(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  treeDBList = new QTreeWidget(this);
  treeDBList->setObjectName("treeDBList");
  treeDBList->setHeaderLabels({"Alias", "Type", "Description", "Database"});
  treeDBList->setRootIsDecorated(false);
  treeDBList->setAllColumnsShowFocus(true);
  treeDBList->setSelectionMode(QAbstractItemView::SingleSelection);
  // The tree's own sorting is never switched on: clicks go to HeaderClicked, which sorts
  // explicitly, and the indicator only shows the chosen state.
  treeDBList->header()->setSectionsClickable(true);
  treeDBList->header()->setSortIndicatorShown(true);
  treeDBList->header()->setSortIndicator(sortColumn_, sortOrder_);
  treeDBList->setColumnWidth(colAlias, 200);
  treeDBList->setColumnWidth(colType, 110);
  treeDBList->setColumnWidth(colDescription, 200);
  connect(treeDBList->header(), &QHeaderView::sectionClicked, this, &TfrmListDatabasesBaseFrame::HeaderClicked);
  layout->addWidget(treeDBList);
}

void TfrmListDatabasesBaseFrame::RefreshList() {
  treeDBList->clear();
  TDBRegistrationManager& manager = TDBRegistrationManager::Instance();
  // Each row is made with the tree as its parent, so the tree owns it; clear() above deleted the
  // previous rows.
  for (int i = 0; i < manager.Count(); ++i) FillRow(*new TRegistrationRow(treeDBList), manager.GetItem(i));
  treeDBList->sortItems(sortColumn_, sortOrder_);
}

void TfrmListDatabasesBaseFrame::UpdateRow(QTreeWidgetItem* row) {
  // A null row, or one without a registration, is not refilled, but the list is still sorted.
  if (TCustomDBRegistration* registration = RegistrationOf(row)) FillRow(*row, *registration);
  treeDBList->sortItems(sortColumn_, sortOrder_);
}

// Deleting the item removes it from its tree; the registration it points to is left alone.
void TfrmListDatabasesBaseFrame::RemoveRow(QTreeWidgetItem* row) { delete row; }

TCustomDBRegistration* TfrmListDatabasesBaseFrame::SelectedRegistration() const {
  const QList<QTreeWidgetItem*> rows = treeDBList->selectedItems();
  return rows.isEmpty() ? nullptr : RegistrationOf(rows.first());
}

QTreeWidgetItem* TfrmListDatabasesBaseFrame::RowOf(const TCustomDBRegistration* registration) const {
  for (int i = 0; i < treeDBList->topLevelItemCount(); ++i)
    if (RegistrationOf(treeDBList->topLevelItem(i)) == registration) return treeDBList->topLevelItem(i);
  return nullptr;
}

// The same column again flips the direction; another column sorts ascending.
void TfrmListDatabasesBaseFrame::HeaderClicked(int column) {
  // For example, with Alias ascending, clicking Alias gives descending and clicking it once more
  // gives ascending again; clicking Type from any state gives Type ascending.
  sortOrder_ = column == sortColumn_ && sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  sortColumn_ = column;
  treeDBList->header()->setSortIndicator(sortColumn_, sortOrder_);
  treeDBList->sortItems(sortColumn_, sortOrder_);
}

}  // namespace kor
