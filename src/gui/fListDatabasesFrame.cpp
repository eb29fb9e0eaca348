/*
 * The database list page: a group box with a toolbar above the shared registration list, whose
 * actions register, edit, delete and test registrations. The same actions form the tree's context
 * menu. UpdateActions enables every action but Register only while a registration is selected, and
 * it runs after each selection change and each refresh. Register and Edit go through the
 * registration dialog and then rebuild or refill rows; Delete goes through the registration layer
 * and falls back to a dependencies dialog when the registration is in use.
 */
#include "gui/fListDatabasesFrame.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/korAppDatabases.h"
#include "foundation/korFormat.h"
#include "gui/fDatabaseDependencies.h"
#include "gui/fListDatabasesBaseFrame.h"
#include "gui/fMessage.h"
#include "gui/fRegisterDatabase.h"
#include "gui/korHelp.h"
#include "gui/korIcons.h"

namespace kor {

TfrmListDatabasesFrame::TfrmListDatabasesFrame(QWidget* parent) : TfrmKORFrame(parent) {
  SetHelpContext(this, 210);
  aDBRegister = MakeAction(this, "&Register Database...", "Register Database");
  aDBEdit = MakeAction(this, "&Edit Registration Details...", "Edit Registration Details");
  aDBDeleteRegistration = MakeAction(this, "&Delete Registration", "Delete Registration");
  aDBTestConnection = MakeAction(this, "&Test Connection", "Test Connection");
  SetThemeIcons({{aDBRegister, "list-add"}, {aDBEdit, "document-properties"}, {aDBDeleteRegistration, "list-remove"},
                 {aDBTestConnection, "network-transmit-receive"}});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* group = new QGroupBox("Registered Databases", this);
  auto* groupLayout = new QVBoxLayout(group);
  auto* bar = MakeToolBar(group);
  for (QAction* action : {aDBRegister, aDBEdit, aDBDeleteRegistration}) bar->addAction(action);
  bar->addSeparator();
  bar->addAction(aDBTestConnection);
  groupLayout->addWidget(bar);
  list_ = new TfrmListDatabasesBaseFrame(group);
  groupLayout->addWidget(list_);
  layout->addWidget(group);

  QTreeWidget* tree = list_->treeDBList;
  tree->setContextMenuPolicy(Qt::ActionsContextMenu);
  tree->addActions({aDBRegister, aDBEdit, aDBDeleteRegistration, aDBTestConnection});
  connect(tree, &QTreeWidget::itemSelectionChanged, this, &TfrmListDatabasesFrame::UpdateActions);
  // The actions are updated first, so a double click with no registration selected leaves Edit
  // disabled rather than letting Edit fall through to Register.
  connect(tree, &QTreeWidget::itemDoubleClicked, this, [this] {
    UpdateActions();
    if (aDBEdit->isEnabled()) aDBEdit->trigger();
  });
  connect(aDBRegister, &QAction::triggered, this, &TfrmListDatabasesFrame::Register);
  connect(aDBEdit, &QAction::triggered, this, &TfrmListDatabasesFrame::Edit);
  connect(aDBTestConnection, &QAction::triggered, this, &TfrmListDatabasesFrame::TestConnection);
  connect(aDBDeleteRegistration, &QAction::triggered, this, &TfrmListDatabasesFrame::DeleteRegistration);
  UpdateActions();
}

void TfrmListDatabasesFrame::RefreshFrame() {
  list_->RefreshList();
  UpdateActions();
}

void TfrmListDatabasesFrame::UpdateActions() {
  const bool any = list_->SelectedRegistration() != nullptr;
  for (QAction* action : {aDBEdit, aDBDeleteRegistration, aDBTestConnection}) action->setEnabled(any);
}

void TfrmListDatabasesFrame::Register() {
  // A null registration asks the dialog for a new one; the list is rebuilt whether or not one was
  // made, and only a made one gets selected and offered a project.
  TCustomDBRegistration* made = TfrmRegisterDatabase::Open(this, nullptr);
  list_->RefreshList();
  if (!made) return;
  if (QTreeWidgetItem* row = list_->RowOf(made)) list_->treeDBList->setCurrentItem(row);
  UpdateActions();
  // Only Yes emits CreateProject; No and Cancel both end here.
  if (QMessageBox::question(this, QApplication::applicationDisplayName(),
                            "Do you want to create a new project for this database?",
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes)
    emit CreateProject(QString::fromStdString(made->GID));
}

void TfrmListDatabasesFrame::Edit() {
  TCustomDBRegistration* registration = list_->SelectedRegistration();
  // With nothing selected, Edit behaves as Register.
  if (!registration) {
    Register();
    return;
  }
  TfrmRegisterDatabase::Open(this, registration);
  // Only the edited row is refilled, then the list is sorted again because its alias or type may
  // have changed.
  list_->UpdateRow(list_->RowOf(registration));
}

void TfrmListDatabasesFrame::TestConnection() {
  TCustomDBRegistration* registration = list_->SelectedRegistration();
  if (!registration) return;
  // The wait cursor is restored on both paths before any message appears, so a message box never
  // shows with the wait cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    registration->TestConnection();
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    TfrmMessage::ShowError(this, e.what());
    return;
  }
  QApplication::restoreOverrideCursor();
  QMessageBox::information(this, QApplication::applicationDisplayName(), "Connection succeeded!");
}

void TfrmListDatabasesFrame::DeleteRegistration() {
  TCustomDBRegistration* registration = list_->SelectedRegistration();
  if (!registration) return;
  if (!AskQuestion(this,
                   QString::fromStdString(Format("Are you sure you want to remove registered database \"%s\"?",
                                                 registration->Alias)),
                   "databases.delete", true))
    return;
  // The row is found before the delete, so RemoveRow needs nothing further from the registration.
  QTreeWidgetItem* row = list_->RowOf(registration);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Painting is paused while the row goes, and it is switched back on along every exit path below.
  list_->treeDBList->setUpdatesEnabled(false);
  try {
    kor::DeleteRegistration(*registration);
    list_->RemoveRow(row);
  } catch (const ERegistrationInUse&) {
    list_->treeDBList->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
    TfrmDatabaseDependencies::Open(this, *registration);
    return;
  } catch (const std::exception& e) {
    list_->treeDBList->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
    TfrmMessage::ShowError(this, e.what());
    return;
  }
  list_->treeDBList->setUpdatesEnabled(true);
  QApplication::restoreOverrideCursor();
  // With the selection cleared, UpdateActions disables Edit, Delete and Test.
  list_->treeDBList->clearSelection();
  UpdateActions();
}

}  // namespace kor
