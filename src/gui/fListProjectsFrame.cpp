/*
 * Shows the stored projects in a single-selection, read-only table fed by TProjectListModel, and
 * wires the toolbar actions to the current row. Each change follows the same cycle: the editor,
 * cloning or deletion works on the manager's headers, RefreshFrame reloads the model, and Select
 * finds the touched header again by address. The actions that need a project are enabled only
 * while the view's current index maps to a header, rechecked after every model reset and selection
 * change.
 */
#include "gui/fListProjectsFrame.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/korAppProjects.h"
#include "config/korFillProjectInfo.h"
#include "foundation/korFormat.h"
#include "gui/fMessage.h"
#include "gui/fProjectEditor.h"
#include "gui/fRunProject.h"
#include "gui/fSelectRegisteredDB.h"
#include "gui/korHelp.h"
#include "gui/korProjectListModel.h"
#include "gui/korIcons.h"

namespace kor {

TfrmListProjectsFrame::TfrmListProjectsFrame(QWidget* parent) : TfrmKORFrame(parent) {
  SetHelpContext(this, 300);
  aNewProject = MakeAction(this, "&New Project...", "Create a new project for a registered database");
  aEditProject = MakeAction(this, "&Edit Project...", "Edit the selected project");
  aCopyProject = MakeAction(this, "&Copy Project...", "Edit a copy of the selected project");
  aDeleteProject = MakeAction(this, "&Delete Project", "Delete the selected project and its logs");
  aRunProject = MakeAction(this, "&Run Project...", "Run the selected project on its database");
  aRunProjectAllDatabases =
      MakeAction(this, "Run Project On &All Databases...", "Run the selected project on all its databases");
  SetThemeIcons({{aNewProject, "document-new"}, {aEditProject, "document-properties"}, {aCopyProject, "edit-copy"},
                 {aDeleteProject, "edit-delete"}, {aRunProject, "media-playback-start"},
                 {aRunProjectAllDatabases, "system-run"}});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = MakeToolBar(this);
  for (QAction* action : {aNewProject, aEditProject, aCopyProject, aDeleteProject}) bar->addAction(action);
  bar->addSeparator();
  bar->addAction(aRunProject);
  bar->addAction(aRunProjectAllDatabases);
  layout->addWidget(bar);

  model_ = new TProjectListModel(this);
  view_ = new QTableView(this);
  view_->setModel(model_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->verticalHeader()->hide();
  view_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(view_);

  // A double click opens the project, as in a file manager; running is an action of its own.
  connect(view_, &QTableView::doubleClicked, this, &TfrmListProjectsFrame::EditSelected);
  connect(aNewProject, &QAction::triggered, this, [this] { NewProject(); });
  connect(aEditProject, &QAction::triggered, this, &TfrmListProjectsFrame::EditSelected);
  connect(aCopyProject, &QAction::triggered, this, &TfrmListProjectsFrame::CopySelected);
  connect(aDeleteProject, &QAction::triggered, this, &TfrmListProjectsFrame::DeleteSelected);
  connect(aRunProject, &QAction::triggered, this, [this] { RunSelected(false); });
  connect(aRunProjectAllDatabases, &QAction::triggered, this, [this] { RunSelected(true); });
  // After each Reload resets the model, the actions are re-enabled or disabled to match the new
  // current row.
  connect(model_, &QAbstractItemModel::modelReset, this, &TfrmListProjectsFrame::UpdateActions);
}

// Qt::UniqueConnection lets every refresh make this connection without stacking duplicates. The
// first row is selected whenever the list is not empty.
void TfrmListProjectsFrame::RefreshFrame() {
  model_->Reload();
  view_->resizeColumnsToContents();
  connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TfrmListProjectsFrame::UpdateActions, Qt::UniqueConnection);
  if (model_->rowCount() > 0) view_->selectRow(0);
  UpdateActions();
}

// Works from the current index rather than the selection list. The model maps it to a header, and
// UpdateActions reads null as no project.
TkorFillProjectInfo* TfrmListProjectsFrame::Selected() const {
  return model_->Header(view_->selectionModel() ? view_->selectionModel()->currentIndex() : QModelIndex());
}

void TfrmListProjectsFrame::UpdateActions() {
  const bool any = Selected() != nullptr;
  for (QAction* action : {aEditProject, aCopyProject, aDeleteProject, aRunProject, aRunProjectAllDatabases})
    action->setEnabled(any);
}

// The header is not touched after DeleteProject; the refresh then selects the first remaining row.
void TfrmListProjectsFrame::DeleteSelected() {
  TkorFillProjectInfo* header = Selected();
  if (!header) return;
  if (!AskQuestion(this, QString::fromStdString(Format("Are you sure you want to delete project \"%s\"?", header->Alias))))
    return;
  DeleteProject(*header);
  RefreshFrame();
}

void TfrmListProjectsFrame::NewProject(const TCustomDBRegistration* database) {
  if (!database) database = SelectDatabase(this);
  if (!database) return;
  // The new header stays owned by this unique_ptr until EditNew hands it to the manager.
  std::unique_ptr<TkorFillProjectInfo> header = TkorFillProjectManager::Instance().NewHeader();
  header->SetDefaultDatabase(database);
  EditNew(std::move(header));
}

// The header joins the list only when the editor saved it.
void TfrmListProjectsFrame::EditNew(std::unique_ptr<TkorFillProjectInfo> header) {
  // On cancel the unique_ptr destroys the unsaved header, so the manager never sees it.
  if (!TfrmProjectEditor::Edit(this, *header)) return;
  // Add takes ownership and returns the stored header, whose address Select looks for after the
  // reload.
  TkorFillProjectInfo& added = TkorFillProjectManager::Instance().Add(std::move(header));
  RefreshFrame();
  Select(added);
}

void TfrmListProjectsFrame::EditSelected() {
  TkorFillProjectInfo* header = Selected();
  if (!header || !TfrmProjectEditor::Edit(this, *header)) return;
  // The refresh selects row 0, so Select moves the selection back to the edited project.
  RefreshFrame();
  Select(*header);
}

void TfrmListProjectsFrame::CopySelected() {
  // The clone goes through EditNew, so cancelling the editor discards the copy.
  if (TkorFillProjectInfo* header = Selected()) EditNew(CloneProject(*header));
}

// Scans the rows linearly and compares by address. If nothing matches, the row chosen by the
// refresh stays selected.
void TfrmListProjectsFrame::Select(const TkorFillProjectInfo& header) {
  for (int row = 0; row < model_->rowCount(); ++row)
    if (model_->Header(model_->index(row, 0)) == &header) view_->selectRow(row);
}

void TfrmListProjectsFrame::RunSelected(bool allDatabases) {
  if (TkorFillProjectInfo* header = Selected()) TfrmRunProject::Open(this, *header, allDatabases);
}

}  // namespace kor
