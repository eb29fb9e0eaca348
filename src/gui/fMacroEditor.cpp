#include "gui/fMacroEditor.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kor {

TfrmMacroEditor::TfrmMacroEditor(const std::string& macro, QWidget* parent)
    : TfrmKORForm(parent), commands_(MacroCommandList(CompileMacro(macro))) {
  setWindowTitle("Edit Macro");
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox("Edit Macro Value", this);
  auto* groupLayout = new QVBoxLayout(group);
  lstCommands = new QListWidget(group);
  lstCommands->setSelectionMode(QAbstractItemView::ExtendedSelection);
  for (const auto& command : commands_)
    lstCommands->addItem(QString::fromUtf8(MacroCommandName(command->CommandType())));
  groupLayout->addWidget(lstCommands);
  layout->addWidget(group);

  auto* label = new QLabel("Commands", this);
  edtCommands = new QLineEdit(this);
  edtCommands->setReadOnly(true);
  label->setBuddy(edtCommands);
  layout->addWidget(label);
  layout->addWidget(edtCommands);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  RebuildText();
  resize(560, 420);
}

std::string TfrmMacroEditor::Macro() const { return edtCommands->text().toStdString(); }

void TfrmMacroEditor::RebuildText() { edtCommands->setText(QString::fromStdString(MacroFromCommands(commands_))); }

bool EditMacro(QWidget* parent, std::string& macro) {
  TfrmMacroEditor editor(macro, parent);
  if (editor.exec() != QDialog::Accepted) return false;
  macro = editor.Macro();
  return true;
}

}  // namespace kor
