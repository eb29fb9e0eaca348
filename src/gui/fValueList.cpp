/*
 * Edits a list of strings through a tool bar of five actions over a multi-selection list: adding
 * through a dialog, modifying one entry through an input box, deleting after a question, and
 * moving the selection up or down. An optional check filters what adding or modifying may put in,
 * and the refusal messages tell the user what was dropped. Changed follows user edits only, since
 * SetValues fills the list silently, and SetReadOnly disables every action and double-click
 * editing.
 */
#include "gui/fValueList.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "gui/fAddListValues.h"
#include "gui/fMessage.h"
#include "gui/korListMoves.h"

namespace kor {

namespace {
// The caption doubles as the tool tip, since a tool bar shows only icons by default; the action is
// owned by the widget.
QAction* MakeAction(QWidget* owner, QStyle::StandardPixmap icon, const char* caption) {
  auto* action = new QAction(owner->style()->standardIcon(icon), caption, owner);
  action->setToolTip(caption);
  return action;
}

// Each message of this list is a warning box titled with the application's display name.
void Tell(QWidget* parent, const QString& text) {
  QMessageBox::warning(parent, QApplication::applicationDisplayName(), text);
}
}  // namespace

TfraValueList::TfraValueList(QWidget* parent) : QWidget(parent) {
  aAddValues = MakeAction(this, QStyle::SP_FileDialogNewFolder, "Add New Values");
  aModifyValue = MakeAction(this, QStyle::SP_FileDialogDetailedView, "Modify List Value");
  aDeleteValues = MakeAction(this, QStyle::SP_TrashIcon, "Delete Selected Value(s)");
  aMoveUp = MakeAction(this, QStyle::SP_ArrowUp, "Move Selected Item(s) Up");
  aMoveDown = MakeAction(this, QStyle::SP_ArrowDown, "Move Selected Item(s) Down");
  // The default for refused modifications; SetRefusalMessages replaces it, and an empty result
  // keeps the refusal silent.
  modifiedRefusal_ = [](const std::string&) { return QString("Invalid value."); };

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  auto* bar = new QToolBar(this);
  bar->setIconSize(QSize(16, 16));
  for (QAction* action : {aAddValues, aModifyValue, aDeleteValues}) bar->addAction(action);
  bar->addSeparator();
  for (QAction* action : {aMoveUp, aMoveDown}) bar->addAction(action);
  layout->addWidget(bar);
  list_ = new QListWidget(this);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(list_);

  connect(aAddValues, &QAction::triggered, this, &TfraValueList::AddValues);
  connect(aModifyValue, &QAction::triggered, this, &TfraValueList::ModifyValue);
  connect(aDeleteValues, &QAction::triggered, this, &TfraValueList::DeleteValues);
  connect(aMoveUp, &QAction::triggered, this, [this] { MoveSelected(-1); });
  connect(aMoveDown, &QAction::triggered, this, [this] { MoveSelected(1); });
  // Double-clicking bypasses the disabled actions, so read-only mode is checked here as well.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
    if (!readOnly_) ModifyValue();
  });
}

void TfraValueList::SetValueCheck(std::function<bool(const std::string&)> check) { check_ = std::move(check); }

void TfraValueList::SetValues(const std::vector<std::string>& values) {
  list_->clear();
  for (const std::string& value : values) list_->addItem(QString::fromStdString(value));
}

std::vector<std::string> TfraValueList::Values() const {
  std::vector<std::string> values;
  values.reserve(static_cast<std::size_t>(list_->count()));
  for (int i = 0; i < list_->count(); ++i) values.push_back(list_->item(i)->text().toStdString());
  return values;
}

void TfraValueList::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  for (QAction* action : {aAddValues, aModifyValue, aDeleteValues, aMoveUp, aMoveDown}) action->setEnabled(!readOnly);
}

void TfraValueList::SetDeleteQuestion(const QString& question) { deleteQuestion_ = question; }

void TfraValueList::SetRefusalMessages(const QString& added, std::function<QString(const std::string&)> modified) {
  addedRefusal_ = added;
  modifiedRefusal_ = std::move(modified);
}

void TfraValueList::AddValues() {
  TfrmAddListValues dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  std::vector<std::string> values = dialog.Values();
  // The count before filtering shows afterwards whether the check dropped anything: 5 typed with 2
  // refused leaves 3, so the refusal message is shown once.
  const std::size_t typed = values.size();
  if (check_) std::erase_if(values, [this](const std::string& value) { return !check_(value); });
  // Replacing clears the list only after the dialog was accepted, so cancelling keeps the old
  // values.
  if (dialog.ReplaceValues()) list_->clear();
  Append(values);
  emit Changed();
  if (values.size() < typed && !addedRefusal_.isEmpty()) Tell(this, addedRefusal_);
}

void TfraValueList::Append(const std::vector<std::string>& values) {
  for (const std::string& value : values) list_->addItem(QString::fromStdString(value));
}

void TfraValueList::ModifyValue() {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  // None or several selected items are both refused, as the input box edits one text.
  if (selected.size() != 1) {
    Tell(this, "Select a single item from the list in order to modify it.");
    return;
  }
  QListWidgetItem* item = selected.first();
  QInputDialog dialog(this);
  dialog.setWindowTitle("Modify Value");
  dialog.setLabelText("Enter value");
  dialog.setTextValue(item->text());
  if (dialog.exec() != QDialog::Accepted) return;
  const std::string value = dialog.textValue().toStdString();
  // A refused value leaves the item untouched; the message depends on the value, and an empty one
  // drops the change silently.
  if (check_ && !check_(value)) {
    const QString refusal = modifiedRefusal_ ? modifiedRefusal_(value) : QString();
    if (!refusal.isEmpty()) Tell(this, refusal);
    return;
  }
  // Accepting the unchanged text is no change, so Changed is not emitted.
  if (item->text() == dialog.textValue()) return;
  item->setText(dialog.textValue());
  emit Changed();
}

void TfraValueList::DeleteValues() {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  // An empty selection asks nothing.
  if (selected.isEmpty() || !AskQuestion(this, deleteQuestion_)) return;
  // Deleting a QListWidgetItem removes it from its list widget.
  qDeleteAll(selected);
  emit Changed();
}

void TfraValueList::MoveSelected(int step) {
  // A block already at the end moves no row, so nothing is emitted.
  if (!MoveSelectedRows(list_, step).empty()) emit Changed();
}

}  // namespace kor
