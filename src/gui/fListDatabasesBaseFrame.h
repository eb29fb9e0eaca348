#pragma once
// The registered databases as a sortable list ("Alias", "Type", "Description"); shown by the
// database list frame and by the database selection dialog. Rows refer to the registration
// manager's registrations, they do not own them.

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace kor {

class TCustomDBRegistration;

class TfrmListDatabasesBaseFrame : public QWidget {
  Q_OBJECT
public:
  explicit TfrmListDatabasesBaseFrame(QWidget* parent = nullptr);

  // One row per registration of the manager, sorted on the current sort column.
  void RefreshList();
  // Sorts again after a row's texts changed.
  void UpdateRow(QTreeWidgetItem* row);
  void RemoveRow(QTreeWidgetItem* row);
  TCustomDBRegistration* SelectedRegistration() const;
  // The row of the registration, or nullptr.
  QTreeWidgetItem* RowOf(const TCustomDBRegistration* registration) const;

  QTreeWidget* treeDBList;

private:
  void HeaderClicked(int column);
  int sortColumn_ = 0;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace kor
