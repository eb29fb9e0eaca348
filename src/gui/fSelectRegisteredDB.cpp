/*
 * A dialog wraps the registered-databases list frame and keeps OK enabled only while a
 * registration is selected. SelectDatabase runs it modally and returns that selection, or nullptr
 * on cancel.
 */
#include "gui/fSelectRegisteredDB.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/fListDatabasesBaseFrame.h"

namespace kor {

TfrmSelectRegisteredDB::TfrmSelectRegisteredDB(QWidget* parent) : TfrmKORForm(parent) {
  setWindowTitle("Select A Database");
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox("Registered Databases", this);
  auto* groupLayout = new QVBoxLayout(group);
  list_ = new TfrmListDatabasesBaseFrame(group);
  groupLayout->addWidget(list_);
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  // OK starts disabled. The selection handler below enables it only while SelectedRegistration is
  // non-null.
  ok_->setEnabled(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // The list is filled before the handlers are connected, so selection changes during the refill
  // do not reach them.
  list_->RefreshList();
  // Making the single row current below emits this signal, which is how OK gets enabled in that
  // case.
  connect(list_->treeDBList, &QTreeWidget::itemSelectionChanged, this,
          [this] { ok_->setEnabled(list_->SelectedRegistration() != nullptr); });
  connect(list_->treeDBList, &QTreeWidget::itemDoubleClicked, this, [this] {
    // A double-click accepts only when a registration is selected.
    if (ok_->isEnabled()) accept();
  });
  // The only database there is needs no choosing.
  if (list_->treeDBList->topLevelItemCount() == 1) list_->treeDBList->setCurrentItem(list_->treeDBList->topLevelItem(0));
  resize(520, 340);
}

TCustomDBRegistration* SelectDatabase(QWidget* parent) {
  TfrmSelectRegisteredDB dialog(parent);
  // The dialog is still alive on the stack after exec returns, so its list still holds the
  // selection to read.
  return dialog.exec() == QDialog::Accepted ? dialog.List()->SelectedRegistration() : nullptr;
}

}  // namespace kor
