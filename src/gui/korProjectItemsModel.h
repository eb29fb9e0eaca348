#pragma once
// A project's items in run order, each with its fields, as the editor's "Data Settings" tree
// shows them: the model reads the project's items and fields, it keeps no copy of them.

#include <QAbstractItemModel>
#include <string>

namespace kor {

class TCustomFillField;
class TkorFillable;
class TkorFillProject;

// "2. ORDERS" with "10 rows", "1 - 5 rows per "CUSTOMER"", ...
std::string ItemRowsText(const TkorFillable& item);
// The fill type with its NULLs, its kind of text and its source, as the tree shows it.
std::string FillDescription(const TCustomFillField& field);

class TProjectItemsModel : public QAbstractItemModel {
  Q_OBJECT
public:
  explicit TProjectItemsModel(TkorFillProject& project, QObject* parent = nullptr);

  // Procedures are left out while hidden.
  void SetHideProcedures(bool hide);
  bool HideProcedures() const { return hideProcedures_; }
  // After items were added, removed or moved.
  void Reload();
  // After settings of an item or one of its fields changed.
  void ItemChanged(const TkorFillable& item);
  // The field whose shown settings hold a text that is not a valid value: it is marked so,
  // not as ready, until the text is mended.
  void SetInvalidField(const TCustomFillField* field);

  TkorFillable* Item(const QModelIndex& index) const;
  // nullptr on an item's line.
  TCustomFillField* Field(const QModelIndex& index) const;
  QModelIndex IndexOf(const TkorFillable& item) const;
  QModelIndex IndexOf(const TCustomFillField& field) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
  // The user ticked or unticked an item.
  void FillChanged(TkorFillable* item);

private:
  const TCustomFillField* invalidField_ = nullptr;
  int VisibleRow(const TkorFillable& item) const;

  TkorFillProject& project_;
  bool hideProcedures_ = false;
  std::vector<TkorFillable*> visible_;
};

}  // namespace kor
