/*
 * Edits a macro as a list of command objects. The constructor compiles the given macro into
 * commands_, and lstCommands shows one row per command, so row i is always commands_[i]. Every
 * add, move, delete and option change keeps that order and then rebuilds the read-only macro text
 * from commands_, which Macro() returns. A stacked widget shows the option page for the single
 * selected command. ShowOptions fills that page with loading_ set, so the widgets' change signals
 * do not write back. Edit applies a change only when exactly one command is selected and it has
 * the expected class.
 */
#include "gui/fMacroEditor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <climits>

#include "filler/generation/korDataLibrary.h"
#include "foundation/korFormat.h"
#include "gui/fMessage.h"
#include "gui/korListMoves.h"

namespace kor {

namespace {
// MakeOptionPages inserts the pages in this order, so each value is also its page's index in
// pgOptions.
enum TOptionPage { pgNone, pgConstant, pgNoOptions, pgSequence, pgRandom, pgLibrary, pgFile, pgColumn };

struct TCommandNode {
  const char* caption;
  std::int64_t code;
};
struct TCommandGroup {
  const char* caption;
  std::vector<TCommandNode> nodes;
};

// Built once on first use. "Random Numerical Digit" and "Random Hexadecimal Digit" sit in two
// groups with the same code, so either node adds the same command.
const std::vector<TCommandGroup>& CommandTree() {
  static const std::vector<TCommandGroup> groups = {
      {"Text Commands:",
       {{"Constant Value", mcConstantValue},
        {"Random Uppercase Alpha Character", mcUppercaseAlpha},
        {"Random Lowercase Alpha Character", mcLowercaseAlpha},
        {"Random Alpha Character", mcMixedcaseAlpha},
        {"Random Character", mcRandomCharacter},
        {"Random Numerical Digit", mcRandomDigit},
        {"Random Hexadecimal Digit", mcRandomHexDigit},
        {"Random Domain Name", mcRandomDomainName}}},
      {"Numerical Commands",
       {{"Random Numerical Digit", mcRandomDigit},
        {"Random Hexadecimal Digit", mcRandomHexDigit},
        {"Sequential Value", mcSequentialValueFormatted},
        {"Random Value", mcRandomNumericalValueFormatted}}},
      {"Other",
       {{"Random Entry from Data Library", mcDataLibraryValue},
        {"Random Value from File", mcRandomFileValue},
        {"Other Column Value", mcValueFromOtherColumn}}},
  };
  return groups;
}

// Plain and formatted sequences share one page, as do plain and formatted random values. A null
// command, meaning none or several selected, gets the blank page.
TOptionPage PageOf(const TCommand* command) {
  if (!command) return pgNone;
  switch (command->CommandType()) {
    case mcConstantValue: return pgConstant;
    case mcDataLibraryValue: return pgLibrary;
    case mcRandomFileValue: return pgFile;
    case mcSequentialValue:
    case mcSequentialValueFormatted: return pgSequence;
    case mcRandomNumericalValue:
    case mcRandomNumericalValueFormatted: return pgRandom;
    case mcValueFromOtherColumn: return pgColumn;
    default: return pgNoOptions;
  }
}

QSpinBox* NumberBox(QWidget* parent, int minimum, int maximum) {
  auto* box = new QSpinBox(parent);
  box->setRange(minimum, maximum);
  return box;
}

// Text that may not hold the character closing its bracketed command.
QLineEdit* TextBox(QWidget* parent, const char* forbidden) {
  auto* edit = new QLineEdit(parent);
  // The pattern accepts only text free of the forbidden character. For example, "\\]" gives
  // [^\]]*, so a constant value cannot contain ']', and the file name edit cannot contain '}'.
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QString("[^%1]*").arg(forbidden)), edit));
  return edit;
}

// Hands the page's zero-margin form back through the reference. The page has no parent until it is
// inserted into pgOptions.
QWidget* FormPage(QFormLayout*& form) {
  auto* page = new QWidget;
  form = new QFormLayout(page);
  form->setContentsMargins(0, 0, 0, 0);
  return page;
}
}  // namespace

// commands_ is compiled from the macro string before any widget exists. The list rows are added
// from it in order further down.
TfrmMacroEditor::TfrmMacroEditor(const std::string& macro, const std::vector<std::string>& fieldNames,
                                 int editedField, QWidget* parent)
    : TfrmKORForm(parent), commands_(MacroCommandList(CompileMacro(macro))) {
  setWindowTitle("Edit Macro");
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox("Edit Macro Value", this);
  auto* groupLayout = new QHBoxLayout(group);

  auto* left = new QVBoxLayout;
  lstCommands = new QListWidget(group);
  lstCommands->setSelectionMode(QAbstractItemView::ExtendedSelection);
  left->addWidget(lstCommands);
  auto* buttons = new QHBoxLayout;
  aMoveUp = new QAction(style()->standardIcon(QStyle::SP_ArrowUp), "Move Selected Command(s) Up", this);
  aMoveDown = new QAction(style()->standardIcon(QStyle::SP_ArrowDown), "Move Selected Command(s) Down", this);
  aDelete = new QAction(style()->standardIcon(QStyle::SP_TrashIcon), "Delete Command", this);
  aDelete->setShortcut(QKeySequence::Delete);
  // The Delete shortcut only fires while the command list or its children have focus, so the
  // Delete key in a text box does not remove commands.
  aDelete->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  lstCommands->addAction(aDelete);
  for (QAction* action : {aMoveUp, aMoveDown, aDelete}) {
    auto* button = new QToolButton(group);
    button->setDefaultAction(action);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  left->addLayout(buttons);
  groupLayout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  treeCommands = new QTreeWidget(group);
  treeCommands->setHeaderHidden(true);
  treeCommands->setToolTip("Double-click a command to add it");
  right->addWidget(treeCommands, 1);
  auto* options = new QGroupBox("Options", group);
  auto* optionsLayout = new QVBoxLayout(options);
  // This runs before the column combo is filled below, because it creates cbxColumn.
  optionsLayout->addWidget(MakeOptionPages());
  right->addWidget(options);
  groupLayout->addLayout(right, 1);
  layout->addWidget(group, 1);

  auto* textRow = new QHBoxLayout;
  auto* label = new QLabel("Co&mmands", this);
  edtCommands = new QLineEdit(this);
  edtCommands->setReadOnly(true);
  label->setBuddy(edtCommands);
  textRow->addWidget(label);
  textRow->addWidget(edtCommands);
  layout->addLayout(textRow);

  auto* dialogButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(dialogButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(dialogButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(dialogButtons);

  FillTree();
  // Item data is the 1-based column number, with 0 meaning none, and the edited field is skipped.
  // For example, fields {"ID","Name","City"} with editedField 1 give "1 - ID" (1) and "3 - City"
  // (3).
  cbxColumn->addItem("[none selected]", 0);
  for (int i = 0; i < static_cast<int>(fieldNames.size()); ++i)
    if (i != editedField)
      cbxColumn->addItem(QString::fromStdString(Format("%d - %s", i + 1, fieldNames[static_cast<std::size_t>(i)])), i + 1);
  for (const auto& command : commands_)
    lstCommands->addItem(QString::fromUtf8(MacroCommandName(command->CommandType())));

  connect(treeCommands, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) { AddCommandOfNode(node); });
  connect(lstCommands, &QListWidget::itemSelectionChanged, this, &TfrmMacroEditor::ShowOptions);
  // Double-clicking a command in the list also deletes it, after confirmation.
  connect(lstCommands, &QListWidget::itemDoubleClicked, this, &TfrmMacroEditor::DeleteSelected);
  connect(aMoveUp, &QAction::triggered, this, [this] { MoveSelected(-1); });
  connect(aMoveDown, &QAction::triggered, this, [this] { MoveSelected(1); });
  connect(aDelete, &QAction::triggered, this, &TfrmMacroEditor::DeleteSelected);
  // The shown text is rebuilt from the compiled commands, not copied from the given string. With
  // nothing selected, ShowOptions shows the blank page and disables move and delete.
  RebuildText();
  ShowOptions();
  resize(680, 480);
}

QWidget* TfrmMacroEditor::MakeOptionPages() {
  pgOptions = new QStackedWidget(this);
  QFormLayout* form = nullptr;

  // This blank page is shown when no command, or more than one, is selected.
  pgOptions->insertWidget(pgNone, new QWidget);

  QWidget* page = FormPage(form);
  edtConstant = TextBox(page, "\\]");
  form->addRow("&Value", edtConstant);
  pgOptions->insertWidget(pgConstant, page);

  auto* none = new QLabel("No specific options available.");
  none->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  pgOptions->insertWidget(pgNoOptions, none);

  page = FormPage(form);
  // Digits range from 0 to 18, and the random span below cannot be negative.
  spnSeqStart = NumberBox(page, INT_MIN, INT_MAX);
  spnSeqDigits = NumberBox(page, 0, 18);
  chkSeqTrim = new QCheckBox("&Trim leading zeroes", page);
  form->addRow("&Start at", spnSeqStart);
  form->addRow("&Digits", spnSeqDigits);
  form->addRow(chkSeqTrim);
  pgOptions->insertWidget(pgSequence, page);

  page = FormPage(form);
  spnRndBottom = NumberBox(page, INT_MIN, INT_MAX);
  spnRndSpan = NumberBox(page, 0, INT_MAX);
  spnRndDigits = NumberBox(page, 0, 18);
  chkRndTrim = new QCheckBox("&Trim leading zeroes", page);
  form->addRow("&Between", spnRndBottom);
  form->addRow("a&nd", spnRndSpan);
  form->addRow("&Digits", spnRndDigits);
  form->addRow(chkRndTrim);
  pgOptions->insertWidget(pgRandom, page);

  page = FormPage(form);
  cbxLibrary = new QComboBox(page);
  chkLibRemove = new QCheckBox("&Remove special characters", page);
  chkLibRemove->setToolTip("Remove characters like , : ' &");
  form->addRow("Data &library", cbxLibrary);
  form->addRow(chkLibRemove);
  pgOptions->insertWidget(pgLibrary, page);

  page = FormPage(form);
  auto* fileRow = new QHBoxLayout;
  edtFileName = TextBox(page, "}");
  auto* browse = new QToolButton(page);
  browse->setText("...");
  browse->setToolTip("Choose the file");
  fileRow->addWidget(edtFileName);
  fileRow->addWidget(browse);
  cbxFileMode = new QComboBox(page);
  // SetSelectMode receives the position in this list: 0 Random, 1 Sequential, 2 Unique.
  cbxFileMode->addItems({"Random", "Sequential", "Unique"});
  form->addRow("&Filename", fileRow);
  form->addRow("S&elect-mode", cbxFileMode);
  pgOptions->insertWidget(pgFile, page);

  page = FormPage(form);
  cbxColumn = new QComboBox(page);
  chkColRemove = new QCheckBox("&Remove special characters", page);
  chkColRemove->setToolTip("Remove characters like , : ' &");
  form->addRow("&Column", cbxColumn);
  form->addRow(chkColRemove);
  pgOptions->insertWidget(pgColumn, page);

  // The libraries under their categories; a category line holds no ID.
  TDataLibrary& library = DataLibrary();
  // For each category, all libraries are scanned and those in that category are listed beneath its
  // bold heading. Each library row carries its ID as item data; the heading carries none.
  for (int category = 0; category < static_cast<int>(DataLibraryCategories.size()); ++category) {
    cbxLibrary->addItem(QString::fromUtf8(DataLibraryCategories[static_cast<std::size_t>(category)]));
    QFont bold = cbxLibrary->font();
    bold.setBold(true);
    cbxLibrary->setItemData(cbxLibrary->count() - 1, bold, Qt::FontRole);
    for (int i = 0; i < library.Count(); ++i) {
      TDataLibraryInfo info = library.GetInfo(i);
      if (info.Category == category) cbxLibrary->addItem("    " + QString::fromStdString(info.Name), info.ID);
    }
  }

  // textEdited fires only for user typing, so ShowOptions's setText does not reach the command.
  // The other widgets rely on loading_ for this.
  connect(edtConstant, &QLineEdit::textEdited, this, [this](const QString& text) {
    Edit<TTextConstantValueCommand>([&](auto& c) { c.SetValue(text.toStdString()); });
  });
  connect(spnSeqStart, &QSpinBox::valueChanged, this,
          [this](int v) { Edit<TNumericSequenceValueCommand>([&](auto& c) { c.SetStartAt(v); }); });
  connect(spnSeqDigits, &QSpinBox::valueChanged, this,
          [this](int v) { Edit<TNumericSequenceValueCommand>([&](auto& c) { c.SetDigits(v); }); });
  connect(chkSeqTrim, &QCheckBox::toggled, this,
          [this](bool on) { Edit<TNumericSequenceValueCommand>([&](auto& c) { c.SetTrimZeroes(on); }); });
  connect(spnRndBottom, &QSpinBox::valueChanged, this,
          [this](int v) { Edit<TNumericRandomValueCommand>([&](auto& c) { c.SetBottom(v); }); });
  connect(spnRndSpan, &QSpinBox::valueChanged, this,
          [this](int v) { Edit<TNumericRandomValueCommand>([&](auto& c) { c.SetSpan(v); }); });
  connect(spnRndDigits, &QSpinBox::valueChanged, this,
          [this](int v) { Edit<TNumericRandomValueCommand>([&](auto& c) { c.SetDigits(v); }); });
  connect(chkRndTrim, &QCheckBox::toggled, this,
          [this](bool on) { Edit<TNumericRandomValueCommand>([&](auto& c) { c.SetTrimZeroes(on); }); });
  connect(cbxLibrary, &QComboBox::currentIndexChanged, this, [this](int index) {
    // loading_ also makes the revert below return here instead of re-entering the check.
    if (loading_ || index < 0) return;
    QVariant id = cbxLibrary->itemData(index);
    // Picking a heading warns and restores the last library row. If that was index 3, the combo
    // goes back to 3 and the command keeps its ID.
    if (!id.isValid()) {
      QMessageBox::warning(this, windowTitle(), "Cannot select a category, please select one of the libraries.");
      loading_ = true;
      cbxLibrary->setCurrentIndex(previousLibrary_);
      loading_ = false;
      return;
    }
    previousLibrary_ = index;
    Edit<TDataLibaryValueCommand>([&](auto& c) { c.SetLibraryID(id.toInt()); });
  });
  connect(chkLibRemove, &QCheckBox::toggled, this,
          [this](bool on) { Edit<TDataLibaryValueCommand>([&](auto& c) { c.SetRemoveSpecialChars(on); }); });
  // textChanged rather than textEdited, so a file picked with the browse button, which calls
  // setText, also reaches the command.
  connect(edtFileName, &QLineEdit::textChanged, this, [this](const QString& text) {
    Edit<TFileValueCommand>([&](auto& c) { c.SetFileName(text.toStdString()); });
  });
  connect(browse, &QToolButton::clicked, this, [this] {
    QString file = QFileDialog::getOpenFileName(this, "Filename", edtFileName->text(),
                                                "Text Files (*.txt);;All Files (*)");
    if (!file.isEmpty()) edtFileName->setText(file);
  });
  // The new index goes straight to SetSelectMode.
  connect(cbxFileMode, &QComboBox::currentIndexChanged, this,
          [this](int index) { Edit<TFileValueCommand>([&](auto& c) { c.SetSelectMode(index); }); });
  // "[none selected]" leaves the command's column as it is.
  connect(cbxColumn, &QComboBox::currentIndexChanged, this, [this](int index) {
    const int column = cbxColumn->itemData(index).toInt();
    if (column > 0) Edit<TColumnValueCommand>([&](auto& c) { c.SetColumnNumber(column); });
  });
  connect(chkColRemove, &QCheckBox::toggled, this,
          [this](bool on) { Edit<TColumnValueCommand>([&](auto& c) { c.SetRemoveSpecialChars(on); }); });
  return pgOptions;
}

// Group nodes are bold and carry no data. Each command node stores its code as qlonglong under
// Qt::UserRole, which AddCommandOfNode reads back.
void TfrmMacroEditor::FillTree() {
  for (const TCommandGroup& group : CommandTree()) {
    auto* groupNode = new QTreeWidgetItem(treeCommands, {group.caption});
    QFont bold = groupNode->font(0);
    bold.setBold(true);
    groupNode->setFont(0, bold);
    for (const TCommandNode& node : group.nodes) {
      auto* child = new QTreeWidgetItem(groupNode, {node.caption});
      child->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(node.code));
    }
  }
  treeCommands->expandAll();
}

void TfrmMacroEditor::AddCommandOfNode(QTreeWidgetItem* node) {
  if (!node || !node->parent()) return;  // a group adds nothing
  // The stored code picks which command NewMacroCommand creates.
  AddEntry(NewMacroCommand(node->data(0, Qt::UserRole).toLongLong()));
}

void TfrmMacroEditor::AddEntry(std::unique_ptr<TCommand> command) {
  // The name is read before ownership moves into commands_.
  const QString name = QString::fromUtf8(MacroCommandName(command->CommandType()));
  // The command joins commands_ before its list row exists, so when setCurrentRow selects the row
  // and ShowOptions runs, the matching command is already in place.
  commands_.push_back(std::move(command));
  lstCommands->addItem(name);
  lstCommands->clearSelection();
  // Clearing first leaves the new command as the only selection, so its option page is shown.
  lstCommands->setCurrentRow(lstCommands->count() - 1);
  RebuildText();
}

// Returns null unless exactly one row is selected. Using the row as an index into commands_ relies
// on the two staying in step.
TCommand* TfrmMacroEditor::Selected() const {
  const QList<QListWidgetItem*> selected = lstCommands->selectedItems();
  if (selected.size() != 1) return nullptr;
  return commands_[static_cast<std::size_t>(lstCommands->row(selected.first()))].get();
}

// Does nothing while ShowOptions is loading, or when the selected command is not a T, such as a
// spin box signal while a constant is selected. Otherwise it applies the change and rebuilds the
// macro text.
template <typename T, typename Apply>
void TfrmMacroEditor::Edit(Apply apply) {
  if (loading_) return;
  if (auto* command = dynamic_cast<T*>(Selected())) {
    apply(*command);
    RebuildText();
  }
}

// Shows the selected command's settings without writing them back.
void TfrmMacroEditor::ShowOptions() {
  TCommand* command = Selected();
  // With loading_ set, the setValue, setText and setChecked calls below fire signals whose Edit
  // calls return at once. loading_ is cleared once the page is shown.
  loading_ = true;
  const TOptionPage page = PageOf(command);
  // The static_casts rely on PageOf having chosen the page from the command's CommandType.
  switch (page) {
    case pgConstant: edtConstant->setText(QString::fromStdString(static_cast<TTextConstantValueCommand*>(command)->Value())); break;
    case pgSequence: {
      auto* sequence = static_cast<TNumericSequenceValueCommand*>(command);
      spnSeqStart->setValue(static_cast<int>(sequence->StartAt()));
      spnSeqDigits->setValue(static_cast<int>(sequence->Digits()));
      chkSeqTrim->setChecked(sequence->TrimZeroes());
      break;
    }
    case pgRandom: {
      auto* number = static_cast<TNumericRandomValueCommand*>(command);
      spnRndBottom->setValue(static_cast<int>(number->Bottom()));
      spnRndSpan->setValue(static_cast<int>(number->Span()));
      spnRndDigits->setValue(static_cast<int>(number->Digits()));
      chkRndTrim->setChecked(number->TrimZeroes());
      break;
    }
    case pgLibrary: {
      auto* library = static_cast<TDataLibaryValueCommand*>(command);
      // If the library ID is not listed, findData returns -1, which leaves the combo empty and
      // previousLibrary_ at -1.
      previousLibrary_ = cbxLibrary->findData(static_cast<int>(library->LibraryID()));
      cbxLibrary->setCurrentIndex(previousLibrary_);
      chkLibRemove->setChecked(library->RemoveSpecialChars());
      break;
    }
    case pgFile: {
      auto* file = static_cast<TFileValueCommand*>(command);
      edtFileName->setText(QString::fromStdString(file->FileName()));
      cbxFileMode->setCurrentIndex(file->SelectMode());
      break;
    }
    case pgColumn: {
      auto* column = static_cast<TColumnValueCommand*>(command);
      // A column missing from the list, such as the edited field or one past the last, falls back
      // to row 0, "[none selected]", which never changes the command.
      cbxColumn->setCurrentIndex(std::max(0, cbxColumn->findData(static_cast<int>(column->ColumnNumber()))));
      chkColRemove->setChecked(column->RemoveSpecialChars());
      break;
    }
    case pgNone:
    case pgNoOptions: break;
  }
  pgOptions->setCurrentIndex(page);
  loading_ = false;
  // Move and delete work on any selection, while options need exactly one command.
  const bool any = !lstCommands->selectedItems().isEmpty();
  for (QAction* action : {aMoveUp, aMoveDown, aDelete}) action->setEnabled(any);
}

// The list's signals wait until the command objects stand where their entries do.
void TfrmMacroEditor::MoveSelected(int step) {
  {
    const QSignalBlocker blocker(lstCommands);
    // Each returned row is swapped with row + step in commands_, mirroring the list's move.
    for (int row : MoveSelectedRows(lstCommands, step))
      std::swap(commands_[static_cast<std::size_t>(row)], commands_[static_cast<std::size_t>(row + step)]);
  }
  // Runs once, after the list and commands_ agree again.
  ShowOptions();
  RebuildText();
}

void TfrmMacroEditor::DeleteSelected() {
  std::vector<int> rows;
  // Rows are collected in ascending order.
  for (int i = 0; i < lstCommands->count(); ++i)
    if (lstCommands->item(i)->isSelected()) rows.push_back(i);
  if (rows.empty()) return;
  if (!AskQuestion(this, QString::fromStdString(Format("Delete selected %s?", rows.size() == 1 ? "command" : "commands"))))
    return;
  {
    const QSignalBlocker blocker(lstCommands);
    // Works from the last row back so earlier indices stay valid. With rows {1, 3}, removing 1
    // first would shift 3 to 2.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
      delete lstCommands->takeItem(*row);
      commands_.erase(commands_.begin() + *row);
    }
  }
  ShowOptions();
  RebuildText();
}

// Returns the text last written by RebuildText, which is always built from commands_.
std::string TfrmMacroEditor::Macro() const { return edtCommands->text().toStdString(); }

void TfrmMacroEditor::RebuildText() { edtCommands->setText(QString::fromStdString(MacroFromCommands(commands_))); }

// Runs the editor modally and overwrites macro only when OK is pressed; on cancel it is left
// unchanged.
bool EditMacro(QWidget* parent, std::string& macro, const std::vector<std::string>& fieldNames, int editedField) {
  TfrmMacroEditor editor(macro, fieldNames, editedField, parent);
  if (editor.exec() != QDialog::Accepted) return false;
  macro = editor.Macro();
  return true;
}

// With no field names and editedField -1, the column combo holds only "[none selected]".
bool EditMacro(QWidget* parent, std::string& macro) { return EditMacro(parent, macro, {}, -1); }

}  // namespace kor
