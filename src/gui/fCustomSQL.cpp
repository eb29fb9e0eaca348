/*
 * Edits one custom SQL command of a project, or makes a new one. The constructor builds the form
 * and fills it from the given command, or from a table's INSERT statement with one parameter per
 * column. After that, each edit of the statement rebuilds the parameter grid through
 * ReadParameters, which keeps the data types already chosen for names that remain. OK runs Apply,
 * which settles a name no other project item uses, writes every field into the command and, for a
 * new command, hands it to the project; the dialog closes only when Apply returns true.
 */
#include "gui/fCustomSQL.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "filler/project/korFillProject.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "gui/korQtText.h"
#include "interbase/uZPL_InterBaseSQLParams.h"

namespace kor {

namespace {

// The INSERT statement of a table item with one parameter per column.
QString InsertStatement(TkorFillable& table) {
  // The table's structure engine quotes each column name, while the parameter keeps the plain name
  // after a colon; for columns A and B the lists become the quoted A and B joined by ", " and ":A,
  // :B".
  std::string columns, values;
  for (const auto& field : table.GetFields()) {
    columns += (columns.empty() ? "" : ", ") + table.GetStructureEngine().QuoteName(field->GetName());
    values += (values.empty() ? ":" : ", :") + field->GetName();
  }
  return Q(Format("insert into %s (%s)\r\nvalues (%s)", table.GetQualifiedName(), columns, values));
}
}  // namespace

TfrmCustomSQL::TfrmCustomSQL(QWidget* parent, TkorFillProject& project, TkorFillableSQLCommand* command,
                             TkorFillable* table)
    : TfrmKORForm(parent), project_(project), command_(command) {
  setWindowTitle("Custom SQL Statement");
  resize(620, 560);
  auto* form = new QFormLayout(this);
  edIdentifier = new QLineEdit(this);
  form->addRow("&Identifier", edIdentifier);
  edStatement = new QPlainTextEdit(this);
  edStatement->setFont(QFont("monospace"));
  edStatement->setPlaceholderText("insert into T (A, B) values (:A, :B)");
  form->addRow("&SQL Statement", edStatement);
  grdParameters = new QTableWidget(0, 2, this);
  grdParameters->setHorizontalHeaderLabels({"Name", "Datatype"});
  grdParameters->horizontalHeader()->setStretchLastSection(true);
  grdParameters->verticalHeader()->hide();
  form->addRow("Parameters", grdParameters);
  cbDeleteTable = new QComboBox(this);
  // The empty first entry is the one selected, and stored as ClearTable, when no table is chosen.
  cbDeleteTable->addItem(QString());
  for (const auto& relation : project.RelationNames) cbDeleteTable->addItem(Q(relation.Name));
  form->addRow("Delete rows from table", cbDeleteTable);
  edBefore = new QPlainTextEdit(this);
  edBefore->setMaximumHeight(60);
  form->addRow("Execute before", edBefore);
  edAfter = new QPlainTextEdit(this);
  edAfter->setMaximumHeight(60);
  form->addRow("Execute after", edAfter);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &TfrmCustomSQL::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  if (command) {
    edIdentifier->setText(Q(command->Name));
    edStatement->setPlainText(Q(command->Statement));
    // When the stored table name is not among the project's relations, the empty first entry stays
    // selected.
    cbDeleteTable->setCurrentText(Q(command->ClearTable));
    edBefore->setPlainText(Q(command->SQLBefore));
    edAfter->setPlainText(Q(command->SQLAfter));
    // Rows come from the stored parameters, not from parsing the statement, so their saved data
    // types are shown.
    grdParameters->setRowCount(0);
    for (int i = 0; i < command->ParamCount(); ++i)
      AddParameter(Q(command->GetParam(i).Name), command->GetParam(i).DataType);
  } else if (table) {
    edIdentifier->setText(Q(table->Name + "_SQL"));
    edStatement->setPlainText(InsertStatement(*table));
    // Each column's parameter starts with that column's data type.
    for (const auto& field : table->GetFields()) AddParameter(Q(field->GetName()), field->GetDataType());
  }
  // Connected only after the grid is filled; connected earlier, setPlainText above would already
  // build rows from the statement, and the AddParameter calls would then add a second set.
  connect(edStatement, &QPlainTextEdit::textChanged, this, &TfrmCustomSQL::ReadParameters);
}

// Appends one grid row: a name cell that can't be edited and a combo listing the data types from
// dtUnsupported to dtLargeText. ReadParameters and Apply read the combo's current index back as
// the TDataType.
void TfrmCustomSQL::AddParameter(const QString& name, int dataType) {
  const int row = grdParameters->rowCount();
  grdParameters->insertRow(row);
  auto* nameCell = new QTableWidgetItem(name);
  nameCell->setFlags(Qt::ItemIsEnabled);
  grdParameters->setItem(row, 0, nameCell);
  auto* type = new QComboBox(grdParameters);
  for (int t = dtUnsupported; t <= dtLargeText; ++t) type->addItem(Q(DataTypeText(static_cast<TDataType>(t))));
  type->setCurrentIndex(dataType);
  grdParameters->setCellWidget(row, 1, type);
}

// Saves the grid's names and chosen types before clearing it, then adds one row per named
// parameter of the statement, in parse order. A name that matches a saved one without regard to
// case keeps its type; any other starts as dtText. With a grid of A as integer and a statement
// using :a and :C, the rows become a (integer) and C (text).
void TfrmCustomSQL::ReadParameters() {
  std::vector<std::pair<QString, int>> chosen;
  for (int row = 0; row < grdParameters->rowCount(); ++row)
    chosen.emplace_back(grdParameters->item(row, 0)->text(),
                        static_cast<QComboBox*>(grdParameters->cellWidget(row, 1))->currentIndex());
  grdParameters->setRowCount(0);
  for (const std::string& name : ParseIBSQLParams(edStatement->toPlainText().toStdString()).Names) {
    if (name.empty()) continue;  // an unnamed "?" cannot be given a value
    int dataType = dtText;
    for (const auto& [kept, type] : chosen)
      if (kept.compare(Q(name), Qt::CaseInsensitive) == 0) dataType = type;
    AddParameter(Q(name), dataType);
  }
}

bool TfrmCustomSQL::Apply() {
  std::string name = Trim(edIdentifier->text().toStdString());
  if (name.empty()) {
    QMessageBox::warning(this, windowTitle(), "Enter an identifier for the statement.");
    return false;
  }
  // An item clashes when it is not the command being edited and its name matches by SameText, so
  // saving a command again under its own name is allowed.
  auto taken = [this](const std::string& candidate) {
    for (const auto& item : project_.Items())
      if (item.get() != command_ && SameText(item->Name, candidate)) return true;
    return false;
  };
  // Asks again until the name is free; Cancel returns false and leaves the dialog open, with the
  // last name in the identifier field.
  while (taken(name)) {
    bool ok = false;
    const QString other = QInputDialog::getText(
        this, "Name exists", Q(Format("An item with name \"%s\" already exists, enter a different name:", name)),
        QLineEdit::Normal, Q(name), &ok);
    if (!ok) return false;
    name = Trim(other.toStdString());
    edIdentifier->setText(Q(name));
  }
  std::vector<TParameterInfo> params;
  for (int row = 0; row < grdParameters->rowCount(); ++row)
    params.push_back({grdParameters->item(row, 0)->text().toStdString(),
                      static_cast<TDataType>(static_cast<QComboBox*>(grdParameters->cellWidget(row, 1))->currentIndex())});
  // For a new command, made owns it until the project takes it below; target is whichever command
  // receives the values.
  std::unique_ptr<TkorFillableSQLCommand> made;
  TkorFillableSQLCommand* target = command_;
  if (!target) {
    made = std::make_unique<TkorFillableSQLCommand>(project_);
    target = made.get();
  }
  target->Name = name;
  target->Statement = edStatement->toPlainText().toStdString();
  target->ClearTable = cbDeleteTable->currentText().toStdString();
  target->SQLBefore = edBefore->toPlainText().toStdString();
  target->SQLAfter = edAfter->toPlainText().toStdString();
  // Fields keep their settings unless the parameters changed.
  bool same = target->ParamCount() == static_cast<int>(params.size());
  // Compares the parameters pairwise and stops at the first difference.
  for (int i = 0; same && i < target->ParamCount(); ++i) same = target->GetParam(i) == params[static_cast<std::size_t>(i)];
  // A new command always gets its parameters and rebuilt fields; an existing one gets them only
  // when the count, or any name or type, differs.
  if (!same || made) {
    target->SetParamCount(static_cast<int>(params.size()));
    for (std::size_t i = 0; i < params.size(); ++i) target->SetParam(static_cast<int>(i), params[i]);
    target->RebuildFields();
  }
  // AddItem takes the command and returns the stored item; command_ then points to that item, so
  // Command() returns it.
  if (made) command_ = static_cast<TkorFillableSQLCommand*>(&project_.AddItem(std::move(made)));
  project_.Change();
  return true;
}

// Overrides the dialog's accept so that a refused name keeps the dialog open.
void TfrmCustomSQL::accept() {
  if (Apply()) TfrmKORForm::accept();
}

}  // namespace kor
