/*
 * Shows, in a modal dialog with only Help and Close, each project that uses a database
 * registration, along with the alias of that project's default database.
 */
#include "gui/fDatabaseDependencies.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/korAppDatabases.h"
#include "config/korFillProjectInfo.h"
#include "foundation/korFormat.h"
#include "gui/fMain.h"
#include "gui/korHelp.h"

namespace kor {

TfrmDatabaseDependencies::TfrmDatabaseDependencies(QWidget* parent, const TCustomDBRegistration& registration)
    : TfrmKORForm(parent) {
  SetHelpContext(this, 210);
  setWindowTitle("Database Registration Dependencies");
  auto* layout = new QVBoxLayout(this);
  lbInfo = new QLabel(QString::fromStdString(
                          Format("The database registration \"%s\" is in use by the following project(s):", registration.Alias)),
                      this);
  lbInfo->setWordWrap(true);
  layout->addWidget(lbInfo);
  treeProjectList = new QTreeWidget(this);
  treeProjectList->setHeaderLabels({"Project", "Default Database"});
  treeProjectList->setRootIsDecorated(false);
  treeProjectList->setColumnWidth(0, 240);
  // One row per project from DependentProjects; the second column stays empty when a project has
  // no default database.
  for (const TkorFillProjectInfo* project : DependentProjects(registration))
    new QTreeWidgetItem(treeProjectList,
                        {QString::fromStdString(project->Alias),
                         project->DefaultDatabase ? QString::fromStdString(project->DefaultDatabase->Alias) : QString()});
  layout->addWidget(treeProjectList);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* help = buttons->addButton("&Help", QDialogButtonBox::HelpRole);
  // Close is the default button and rejects, so the dialog never ends accepted.
  buttons->addButton("Close", QDialogButtonBox::RejectRole)->setDefault(true);
  connect(help, &QPushButton::clicked, this, &TfrmKORForm::ShowHelp);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(480, 300);
}

// Runs the dialog as a local object; exec blocks until it is closed, and the dialog is destroyed
// on return.
void TfrmDatabaseDependencies::Open(QWidget* parent, const TCustomDBRegistration& registration) {
  TfrmDatabaseDependencies dialog(parent, registration);
  dialog.exec();
}

}  // namespace kor
