/*
 * The templates page: a tree with one bold group node per data type in GroupTypes, each holding
 * the manager's templates of that type, above a read-only details frame for the selected template.
 * Each group keeps a vector of preset pointers beside its node, and each child node stores its
 * index into that vector; Selected maps a node back to its preset, and Select maps a preset to its
 * node. RefreshFrame rebuilds each vector and its child nodes together, so the indexes stay
 * aligned. New, Copy and Delete refresh the whole tree, while Edit refills only its own node.
 */
#include "gui/fListPresetsFrame.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "config/korPresetObjects.h"
#include "foundation/korFormat.h"
#include "gui/fMessage.h"
#include "gui/fNewPreset.h"
#include "gui/fPresetDependencies.h"
#include "gui/fPresetOptionsFrame.h"
#include "gui/korHelp.h"
#include "gui/korIcons.h"

namespace kor {

namespace {
// The order of the groups in the tree, from top to bottom; templates of any other data type are
// not listed.
constexpr TDataType GroupTypes[] = {dtText, dtInteger, dtNumber, dtDateTime, dtLargeBinary, dtLargeText};


// The wait cursor lasts for the object's lifetime, so it is restored even when DeletePreset
// throws.
struct TBusyCursor {
  TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

TfrmListPresetsFrame::TfrmListPresetsFrame(QWidget* parent) : TfrmKORFrame(parent) {
  SetHelpContext(this, 400);
  aPresetNew = MakeAction(this, "New Template...", "New Template");
  aPresetEdit = MakeAction(this, "Edit Template...", "Edit Template");
  aPresetCopy = MakeAction(this, "Copy Template...", "Copy Template");
  aDeletePreset = MakeAction(this, "Delete Template", "Delete Template");
  SetThemeIcons({{aPresetNew, "document-new"}, {aPresetEdit, "document-properties"}, {aPresetCopy, "edit-copy"},
                 {aDeletePreset, "edit-delete"}});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  auto* list = new QGroupBox("Templates", splitter);
  auto* listLayout = new QVBoxLayout(list);
  auto* bar = MakeToolBar(list);
  for (QAction* action : {aPresetNew, aPresetEdit, aPresetCopy, aDeletePreset}) bar->addAction(action);
  listLayout->addWidget(bar);
  treePresets = new QTreeWidget(list);
  treePresets->setHeaderLabels({"Name", "Values"});
  treePresets->header()->setSectionResizeMode(0, QHeaderView::Interactive);
  treePresets->setColumnWidth(0, 320);
  // The context menu offers only New and Delete; Edit and Copy are on the toolbar and on double
  // click.
  treePresets->setContextMenuPolicy(Qt::ActionsContextMenu);
  treePresets->addAction(aPresetNew);
  treePresets->addAction(aDeletePreset);
  listLayout->addWidget(treePresets);
  auto* details = new QGroupBox("Template Details", splitter);
  auto* detailsLayout = new QVBoxLayout(details);
  frmDetails = new TfrmPresetOptionsFrame(details);
  frmDetails->SetReadOnly(true);
  detailsLayout->addWidget(frmDetails);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);
  layout->addWidget(splitter);

  for (TDataType dataType : GroupTypes) {
    auto* node = new QTreeWidgetItem(treePresets, {QString::fromStdString(DataTypeText(dataType) + " Templates")});
    QFont bold = node->font(0);
    bold.setBold(true);
    node->setFont(0, bold);
    // A group's preset vector stays empty until RefreshFrame fills it.
    groups_.push_back({dataType, {}, node});
  }

  connect(treePresets, &QTreeWidget::itemSelectionChanged, this, &TfrmListPresetsFrame::SelectionChanged);
  connect(treePresets, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (Selected()) EditPreset();
  });
  connect(aPresetNew, &QAction::triggered, this, &TfrmListPresetsFrame::NewPreset);
  connect(aPresetEdit, &QAction::triggered, this, &TfrmListPresetsFrame::EditPreset);
  connect(aPresetCopy, &QAction::triggered, this, &TfrmListPresetsFrame::CopyPreset);
  connect(aDeletePreset, &QAction::triggered, this, &TfrmListPresetsFrame::DeletePreset);
  // Nothing is selected yet, so this clears the details and disables Edit, Copy and Delete.
  SelectionChanged();
}

void TfrmListPresetsFrame::FillNode(QTreeWidgetItem* node, const TCustomPreset& preset) {
  std::string values = FillTypeText(preset.GetFillType());
  // Text templates with a string fill type show "<fill type>: <string fill type>"; all other
  // templates show the fill type alone.
  if (preset.GetDataType() == dtText && preset.Settings().StringFillType != sftNothing)
    values += ": " + StringFillTypeText(preset.Settings().StringFillType);
  node->setText(0, QString::fromStdString(preset.Alias));
  node->setText(1, QString::fromStdString(values));
}

// The groups are made again from the manager; the selection stays on the same template.
void TfrmListPresetsFrame::RefreshFrame() {
  // The pointer is taken before the rebuild. The blocker keeps Selected from running while the
  // vectors and nodes are out of step, so SelectionChanged is called by hand at the end.
  const TCustomPreset* selected = Selected();
  const QSignalBlocker blocker(treePresets);
  TPresetManager& manager = TPresetManager::Instance();
  for (TGroup& group : groups_) {
    group.presets.clear();
    TPresetManager::AddPresetsOfType(group.presets, manager.Presets(), group.dataType);
    // takeChildren detaches the old child nodes from the group, and qDeleteAll frees them.
    qDeleteAll(group.node->takeChildren());
    for (std::size_t i = 0; i < group.presets.size(); ++i) {
      auto* node = new QTreeWidgetItem(group.node);
      // The index into group.presets, which Selected reads back.
      node->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
      FillNode(node, *group.presets[i]);
    }
    group.node->setExpanded(true);
  }
  // If the template that was selected is no longer listed, Select finds nothing, so no node is
  // selected and the actions end up disabled.
  treePresets->clearSelection();
  Select(selected);
  SelectionChanged();
}

TCustomPreset* TfrmListPresetsFrame::Selected() const {
  QTreeWidgetItem* node = treePresets->currentItem();
  // The current node must also be selected; a group node has no parent, so selecting a group gives
  // nullptr.
  if (!node || !node->isSelected() || !node->parent()) return nullptr;
  for (const TGroup& group : groups_)
    if (group.node == node->parent()) return group.presets[node->data(0, Qt::UserRole).toULongLong()];
  return nullptr;
}

void TfrmListPresetsFrame::Select(const TCustomPreset* preset) {
  for (const TGroup& group : groups_)
    for (std::size_t i = 0; i < group.presets.size(); ++i)
      if (group.presets[i] == preset) {
        // In the tree's single-selection mode, making the node current also selects it.
        treePresets->setCurrentItem(group.node->child(static_cast<int>(i)));
        return;
      }
}

void TfrmListPresetsFrame::SelectionChanged() {
  TCustomPreset* preset = Selected();
  frmDetails->ShowPreset(preset);
  for (QAction* action : {aPresetEdit, aPresetCopy, aDeletePreset}) action->setEnabled(preset != nullptr);
}

// The type of the selected group, or of the selected template's group.
void TfrmListPresetsFrame::NewPreset() {
  // Text is used when no node is current.
  TDataType dataType = dtText;
  if (QTreeWidgetItem* node = treePresets->currentItem()) {
    // For example, when an Integer template is current, its parent is the Integer group, so the
    // new template is an Integer one.
    QTreeWidgetItem* groupNode = node->parent() ? node->parent() : node;
    for (const TGroup& group : groups_)
      if (group.node == groupNode) dataType = group.dataType;
  }
  if (TfrmNewPreset::NewPreset(this, dataType)) RefreshFrame();
}

void TfrmListPresetsFrame::EditPreset() {
  TCustomPreset* preset = Selected();
  if (!preset) return;
  // Only an accepted edit refills the node's texts; the details are shown again either way.
  if (TfrmNewPreset::EditPreset(this, *preset)) FillNode(treePresets->currentItem(), *preset);
  frmDetails->ShowPreset(preset);
}

void TfrmListPresetsFrame::CopyPreset() {
  TCustomPreset* source = Selected();
  if (!source) return;
  std::unique_ptr<TCustomPreset> copy = TPresetManager::CopyPreset(*source);
  // With its GID cleared and marked new, the copy is saved as a separate template; an alias
  // "Names" becomes "Names_Copy".
  copy->GID.clear();
  copy->SetNew();
  copy->Alias += "_Copy";
  if (TfrmNewPreset::NewPreset(this, std::move(copy))) RefreshFrame();
}

void TfrmListPresetsFrame::DeletePreset() {
  TCustomPreset* preset = Selected();
  if (!preset) return;
  if (!AskQuestion(this,
                   QString::fromStdString(Format("Are you sure you want to delete preset \"%s\"?", preset->Alias)),
                   "presets.delete", true))
    return;
  TPresetManager& manager = TPresetManager::Instance();
  try {
    TBusyCursor busy;
    // The first try passes false. An error whose text contains "FK_PRESET_FOR_FILLPROJECT" opens
    // the dependencies dialog, and only if that dialog returns true is the delete repeated with
    // true; any other error is shown and the tree is left as it was.
    manager.DeletePreset(*preset, false);
  } catch (const std::exception& e) {
    if (std::string(e.what()).find("FK_PRESET_FOR_FILLPROJECT") == std::string::npos) {
      TfrmMessage::ShowError(this, e.what());
      return;
    }
    if (!TfrmPresetDependencies::Open(this, *preset)) return;
    TBusyCursor busy;
    manager.DeletePreset(*preset, true);
  }
  // Clearing the selection first means RefreshFrame has no template to select again.
  treePresets->clearSelection();
  RefreshFrame();
}

}  // namespace kor
