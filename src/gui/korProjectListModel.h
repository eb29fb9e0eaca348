#pragma once
// The stored project headers as the project list shows them, in the order whose numbers the
// command line takes; the model reads the headers, it keeps no copy of them.

#include <QAbstractTableModel>
#include <vector>

namespace kor {

class TkorFillProjectInfo;

class TProjectListModel : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  // Reads the store's project list again.
  void Reload();
  TkorFillProjectInfo* Header(const QModelIndex& index) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  std::vector<TkorFillProjectInfo*> headers_;
};

}  // namespace kor
