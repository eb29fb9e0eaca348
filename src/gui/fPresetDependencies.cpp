/*
 * Lists the projects that use a template, one row per entry from TPresetManager::Dependencies with
 * the project name and its default database. The user can then delete the template anyway. Open
 * returns true only when the dialog is accepted, which only Force Delete does. Cancel is the
 * default button, so Enter does not delete.
 */
#include "gui/fPresetDependencies.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "config/korPresetObjects.h"
#include "foundation/korFormat.h"
#include "gui/korHelp.h"

namespace kor {

TfrmPresetDependencies::TfrmPresetDependencies(TCustomPreset& preset, QWidget* parent) : TfrmKORForm(parent) {
  // The help context number for this dialog is 430, and the Help button below opens it.
  SetHelpContext(this, 430);
  setWindowTitle("Template Dependencies");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(
      QString::fromStdString(Format("The template \"%s\" is in use by the following project(s):", preset.Alias)), this);
  label->setWordWrap(true);
  layout->addWidget(label);
  treeProjectList = new QTreeWidget(this);
  treeProjectList->setHeaderLabels({"Project", "Default Database"});
  treeProjectList->setRootIsDecorated(false);
  // An empty dependency list leaves the tree with no rows.
  for (const TPresetDependency& dependency : TPresetManager::Instance().Dependencies(preset))
    new QTreeWidgetItem(treeProjectList, {QString::fromStdString(dependency.Project),
                                          QString::fromStdString(dependency.DefaultDatabase)});
  // The project column takes the spare width.
  treeProjectList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  layout->addWidget(treeProjectList, 1);
  auto* note = new QLabel(
      "Deleting a template used by a project will result in a project that no longer can be run. You have to modify "
      "the project first.",
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* buttons = new QDialogButtonBox(this);
  // AcceptRole makes this button emit accepted, which is connected to accept.
  btnForceDelete = buttons->addButton("Force Delete", QDialogButtonBox::AcceptRole);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  QPushButton* help = buttons->addButton("&Help", QDialogButtonBox::HelpRole);
  // Cancel is the default button, so pressing Enter keeps the template.
  cancel->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, &TfrmKORForm::ShowHelp);
  resize(480, 320);
}

bool TfrmPresetDependencies::Open(QWidget* parent, TCustomPreset& preset) {
  TfrmPresetDependencies dialog(preset, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace kor
