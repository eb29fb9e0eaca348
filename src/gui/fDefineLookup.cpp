/*
 * A wizard that defines a lookup for a fillable item or changes an existing one. Five pages sit in
 * a stack: the type page decides whether Next leads to the relation, CSV or SQL page, and each of
 * these leads on to the mode page, the only one where Finish is enabled. For an existing lookup
 * the type is fixed, and Load copies its values into the widgets; ApplyTo copies widget values
 * back into a lookup of any type through VisitLookup. Finish builds a fresh lookup to check its
 * name against the item's other lookups, and only then changes the edited lookup or adds the new
 * one.
 */
#include "gui/fDefineLookup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/korAppLookups.h"
#include "config/korDBRegistrationManager.h"
#include "filler/generation/korDataLookup.h"
#include "filler/project/korFillable.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "gui/fKORFrame.h"
#include "gui/fMessage.h"
#include "gui/fOrderBy.h"
#include "gui/korQtText.h"

namespace kor {

namespace {

// Page indices; they match the order in which the constructor adds the pages to the stack.
enum TPage { pgType, pgRelation, pgCSV, pgSQL, pgMode };
// The largest number of records read for the CSV preview.
constexpr int PreviewRows = 20;

// Each pair is the caption shown in the combo and the text stored as its item data; [space] and
// [tab] stand for delimiters that can't be seen.
const std::vector<std::pair<QString, std::string>> ColumnDelimiters = {
    {",", ","}, {";", ";"}, {"[space]", " "}, {"[tab]", "\t"}};
const std::vector<std::pair<QString, std::string>> TextDelimiters = {{"\"", "\""}, {"'", "'"}};

QComboBox* DatabaseChoice(QWidget* parent) {
  auto* combo = new QComboBox(parent);
  // The current database entry carries an empty GID and every other entry carries its
  // registration's GID, which ApplyTo stores as DatabaseID while the alias is what is shown.
  combo->addItem("[current database]", QString());
  TDBRegistrationManager& registrations = TDBRegistrationManager::Instance();
  for (int i = 0; i < registrations.Count(); ++i)
    combo->addItem(Q(registrations.GetItem(i).Alias), Q(registrations.GetItem(i).GID));
  return combo;
}

QComboBox* DelimiterChoice(QWidget* parent, const std::vector<std::pair<QString, std::string>>& choices) {
  auto* combo = new QComboBox(parent);
  for (const auto& [caption, stored] : choices) combo->addItem(caption, Q(stored));
  return combo;
}

QLabel* PageTitle(QWidget* page, const QString& text) {
  auto* title = new QLabel(text, page);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  title->setContentsMargins(0, 0, 0, 8);
  return title;
}

// findData gives -1 for a value that is not present, and max turns that into the first entry.
void SelectData(QComboBox* combo, const std::string& value) {
  combo->setCurrentIndex(std::max(0, combo->findData(Q(value))));
}

// The checked entries' texts, in their order.
std::vector<std::string> Checked(QListWidget* list) {
  std::vector<std::string> names;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->checkState() == Qt::Checked) names.push_back(list->item(i)->text().toStdString());
  return names;
}

// Ticks the entries whose text matches, by SameText, a name in columns; an empty columns list
// ticks them all. With columns B=1 and entries A, B and C, only B is ticked.
void Check(QListWidget* list, const TNameValueList& columns) {
  for (int i = 0; i < list->count(); ++i) {
    const std::string name = list->item(i)->text().toStdString();
    bool kept = columns.Count() == 0;
    for (int c = 0; c < columns.Count() && !kept; ++c) kept = SameText(columns.Name(c), name);
    list->item(i)->setCheckState(kept ? Qt::Checked : Qt::Unchecked);
  }
}

// Replaces the entries, each one ticked.
void SetCheckable(QListWidget* list, const QStringList& names) {
  list->clear();
  for (const QString& name : names) (new QListWidgetItem(name, list))->setCheckState(Qt::Checked);
}
}  // namespace

TfrmDefineLookup::TfrmDefineLookup(QWidget* parent, TkorFillable& item, TCustomDataLookup* lookup)
    : TfrmKORForm(parent), item_(item), lookup_(lookup), editing_(lookup != nullptr) {
  setWindowTitle("Define Lookup");
  resize(640, 520);
  auto* layout = new QVBoxLayout(this);
  pages = new QStackedWidget(this);
  // Added in TPage order, so page indices equal the TPage values.
  pages->addWidget(BuildTypePage());
  pages->addWidget(BuildRelationPage());
  pages->addWidget(BuildCSVPage());
  pages->addWidget(BuildSQLPage());
  pages->addWidget(BuildModePage());
  layout->addWidget(pages);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnBack = new QPushButton("< &Back", this);
  btnNext = new QPushButton("&Next >", this);
  btnFinish = new QPushButton("&Finish", this);
  auto* cancel = new QPushButton("Cancel", this);
  // Turning off autoDefault keeps focus from making any of these buttons the dialog's default
  // button.
  for (QPushButton* button : {btnBack, btnNext, btnFinish, cancel}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  connect(btnBack, &QPushButton::clicked, this, &TfrmDefineLookup::Back);
  connect(btnNext, &QPushButton::clicked, this, &TfrmDefineLookup::Next);
  connect(btnFinish, &QPushButton::clicked, this, &TfrmDefineLookup::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The type is set before Load, because FillRelations, which Load calls, reads the checked radio
  // button.
  SetLookupType(lookup ? lookup->GetLookupType() : ltTable);
  if (lookup) Load(*lookup);
  UpdateButtons();
}

QWidget* TfrmDefineLookup::BuildTypePage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(PageTitle(page, "Lookup type: where do the lookup's rows come from?"));
  rbTypes = new QButtonGroup(page);
  // Each button's id is its TLookupType value, which LookupType reads back through checkedId.
  for (TLookupType type : {ltTable, ltView, ltCSVFile, ltSQLStatement}) {
    auto* button = new QRadioButton(Q(LookupTypeText(type)), page);
    rbTypes->addButton(button, type);
    layout->addWidget(button);
  }
  layout->addStretch();
  return page;
}

QWidget* TfrmDefineLookup::BuildRelationPage() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  form->addRow(PageTitle(page, "Table or view: the rows of one relation, filtered and ordered."));
  lblRelation = new QLabel("Table", page);
  cbRelation = new QComboBox(page);
  form->addRow(lblRelation, cbRelation);
  lbColumns = new QListWidget(page);
  form->addRow("Columns", lbColumns);
  edOrderBy = new QLineEdit(page);
  edOrderBy->setPlaceholderText("columns, separated by commas");
  auto* orderBy = new QWidget(page);
  auto* orderByLayout = new QHBoxLayout(orderBy);
  orderByLayout->setContentsMargins(0, 0, 0, 0);
  orderByLayout->addWidget(edOrderBy);
  btnOrderBy = MakeChooserButton(orderBy, "Order By Clause");
  orderByLayout->addWidget(btnOrderBy);
  form->addRow("Order by", orderBy);
  // The chooser gets every listed column, ticked or not, and writes its result into edOrderBy.
  connect(btnOrderBy, &QPushButton::clicked, this, [this] {
    QStringList columns;
    for (int i = 0; i < lbColumns->count(); ++i) columns << lbColumns->item(i)->text();
    EditOrderBy(edOrderBy, columns);
  });
  edWhere = new QLineEdit(page);
  form->addRow("Where clause", edWhere);
  cbDatabase = DatabaseChoice(page);
  form->addRow("Database", cbDatabase);
  // Choosing another relation rebuilds the column list.
  connect(cbRelation, &QComboBox::currentTextChanged, this, &TfrmDefineLookup::FillColumns);
  return page;
}

QWidget* TfrmDefineLookup::BuildCSVPage() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  form->addRow(PageTitle(page, "CSV file: the records of a text file; tick the fields to keep."));
  auto* fileRow = new QWidget(page);
  auto* fileLayout = new QHBoxLayout(fileRow);
  fileLayout->setContentsMargins(0, 0, 0, 0);
  edFile = new QLineEdit(fileRow);
  QPushButton* browse = MakeChooserButton(fileRow, "Select a file");
  fileLayout->addWidget(edFile);
  fileLayout->addWidget(browse);
  form->addRow("File", fileRow);
  cbColumnDelimiter = DelimiterChoice(page, ColumnDelimiters);
  form->addRow("Column Delimiter", cbColumnDelimiter);
  cbTextDelimiter = DelimiterChoice(page, TextDelimiters);
  form->addRow("Text Delimiter", cbTextDelimiter);
  edNullString = new QLineEdit(page);
  form->addRow("NULL string", edNullString);
  chkSkipHeader = new QCheckBox("First row is header, skip this row when reading data", page);
  form->addRow(QString(), chkSkipHeader);
  grdPreview = new QTableWidget(page);
  grdPreview->setToolTip("Tick the fields the lookup keeps");
  grdPreview->verticalHeader()->hide();
  form->addRow(grdPreview);
  // The file dialog starts from the current file, resolved against the item's external folder;
  // cancelling it changes nothing.
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getOpenFileName(this, "File", Q(FullPath(edFile->text().toStdString())),
                                                        "CSV Files (*.csv *.txt);;All Files (*)");
    if (chosen.isEmpty()) return;
    edFile->setText(chosen);
    RefreshPreview();
  });
  // The null string is not among the preview triggers, because it does not change what
  // PreviewDelimitedFile receives.
  connect(edFile, &QLineEdit::editingFinished, this, &TfrmDefineLookup::RefreshPreview);
  for (QComboBox* combo : {cbColumnDelimiter, cbTextDelimiter})
    connect(combo, &QComboBox::currentIndexChanged, this, &TfrmDefineLookup::RefreshPreview);
  connect(chkSkipHeader, &QCheckBox::toggled, this, &TfrmDefineLookup::RefreshPreview);
  return page;
}

QWidget* TfrmDefineLookup::BuildSQLPage() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  form->addRow(PageTitle(page, "SQL statement: the rows of your own query."));
  edIdentifier = new QLineEdit(page);
  form->addRow("Identifier", edIdentifier);
  edSQL = new QPlainTextEdit(page);
  edSQL->setFont(QFont("monospace"));
  form->addRow("SQL Statement", edSQL);
  cbSQLDatabase = DatabaseChoice(page);
  form->addRow("Database", cbSQLDatabase);
  btnGetColumns = new QPushButton("Get Result Columns", page);
  btnGetColumns->setToolTip("Ask the server for the columns the statement returns");
  form->addRow(QString(), btnGetColumns);
  lbSQLColumns = new QListWidget(page);
  form->addRow("Columns", lbSQLColumns);
  connect(btnGetColumns, &QPushButton::clicked, this, &TfrmDefineLookup::GetColumns);
  return page;
}

QWidget* TfrmDefineLookup::BuildModePage() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  form->addRow(PageTitle(page, "How the lookup's rows are picked."));
  cbSelectMode = new QComboBox(page);
  // The combo index is stored as GetMode, and Load selects by that number, so the entries follow
  // the order listed here.
  for (TItemGetMode mode : {igmRandom, igmSequential, igmUnique}) cbSelectMode->addItem(Q(ItemGetModeText(mode)));
  form->addRow("Select-mode", cbSelectMode);
  chkWrap = new QCheckBox("Wrap?", page);
  form->addRow(QString(), chkWrap);
  return page;
}

TLookupType TfrmDefineLookup::LookupType() const { return static_cast<TLookupType>(rbTypes->checkedId()); }

// Checks the type's button; while editing, every other type's button is disabled, so an existing
// lookup keeps its type.
void TfrmDefineLookup::SetLookupType(TLookupType type) {
  rbTypes->button(type)->setChecked(true);
  for (QAbstractButton* button : rbTypes->buttons()) button->setEnabled(!editing_ || button == rbTypes->button(type));
}

// From the type page, the checked type picks the next page; the relation page's label and list are
// refreshed on each pass, since table and view may have been switched. All three source pages lead
// to the mode page, and Next does nothing there.
void TfrmDefineLookup::Next() {
  switch (pages->currentIndex()) {
    case pgType:
      switch (LookupType()) {
        case ltTable:
        case ltView:
          lblRelation->setText(LookupType() == ltTable ? "Table" : "View");
          FillRelations();
          pages->setCurrentIndex(pgRelation);
          break;
        case ltCSVFile: pages->setCurrentIndex(pgCSV); break;
        case ltSQLStatement: pages->setCurrentIndex(pgSQL); break;
      }
      break;
    case pgRelation:
    case pgCSV:
    case pgSQL: pages->setCurrentIndex(pgMode); break;
    default: break;
  }
  UpdateButtons();
}

// From a source page, Back returns to the type page; from the mode page, it returns to the source
// page of the checked type.
void TfrmDefineLookup::Back() {
  if (pages->currentIndex() != pgMode) {
    pages->setCurrentIndex(pgType);
  } else {
    const TLookupType type = LookupType();
    pages->setCurrentIndex(type == ltCSVFile ? pgCSV : type == ltSQLStatement ? pgSQL : pgRelation);
  }
  UpdateButtons();
}

// Back is disabled on the first page and Next on the last, and Finish is enabled only on the last.
void TfrmDefineLookup::UpdateButtons() {
  btnBack->setEnabled(pages->currentIndex() != pgType);
  btnNext->setEnabled(pages->currentIndex() != pgMode);
  btnFinish->setEnabled(pages->currentIndex() == pgMode);
}

// Keeps the chosen relation when the new list still has it and otherwise selects the first.
// Signals are blocked while the list is rebuilt, so FillColumns runs once, after the selection is
// settled.
void TfrmDefineLookup::FillRelations() {
  const QString kept = cbRelation->currentText();
  cbRelation->blockSignals(true);
  cbRelation->clear();
  cbRelation->addItems(
      Q(RelationNames(item_.GetSchema(), LookupType() == ltTable ? TRelationKind::Tables : TRelationKind::Views)));
  cbRelation->setCurrentIndex(std::max(0, cbRelation->findText(kept)));
  cbRelation->blockSignals(false);
  FillColumns();
}

// All columns of the selected relation are listed ticked; when a lookup is being edited, the ticks
// then follow its Columns.
void TfrmDefineLookup::FillColumns() {
  SetCheckable(lbColumns, Q(RelationColumns(item_.GetSchema(), cbRelation->currentText().toStdString())));
  if (lookup_) Check(lbColumns, lookup_->Columns);
}

// A relative name is resolved against the item's external folder. An empty name, an absolute path
// or an empty folder returns the name unchanged. With folder d and file x.csv, the result is d,
// then a path delimiter if d lacks one, then x.csv.
std::string TfrmDefineLookup::FullPath(const std::string& file) const {
  if (file.empty() || IsAbsolutePath(file) || item_.GetExternalFolder().empty()) return file;
  return IncludeTrailingPathDelimiter(item_.GetExternalFolder()) + file;
}

void TfrmDefineLookup::RefreshPreview() {
  // The ticks of fields already there are kept.
  std::vector<bool> kept;
  // Row 0 holds the keep boxes; a column without one counts as ticked.
  for (int c = 0; c < grdPreview->columnCount(); ++c)
    kept.push_back(!grdPreview->item(0, c) || grdPreview->item(0, c)->checkState() == Qt::Checked);
  grdPreview->clear();
  grdPreview->setRowCount(0);
  grdPreview->setColumnCount(0);
  const std::string path = FullPath(edFile->text().toStdString());
  // With no file name the preview stays empty.
  if (path.empty()) return;
  TDelimitedPreview preview;
  // A read error appears as the text of a single cell in place of the preview.
  try {
    preview = PreviewDelimitedFile(path, cbColumnDelimiter->currentData().toString().toStdString(),
                                   cbTextDelimiter->currentData().toString().toStdString(), chkSkipHeader->isChecked(),
                                   PreviewRows);
  } catch (const std::exception& e) {
    grdPreview->setColumnCount(1);
    grdPreview->setRowCount(1);
    grdPreview->setItem(0, 0, new QTableWidgetItem(Q(Trim(e.what()))));
    return;
  }
  const std::vector<std::string>& header = preview.Header;
  const std::vector<std::vector<std::string>>& records = preview.Records;
  // The grid is as wide as the header or the longest record, whichever is wider; shorter records
  // leave their last cells empty.
  std::size_t fields = header.size();
  for (const auto& record : records) fields = std::max(fields, record.size());
  grdPreview->setColumnCount(static_cast<int>(fields));
  grdPreview->setRowCount(static_cast<int>(records.size()) + 1);
  for (std::size_t c = 0; c < fields; ++c) {
    // The field's number is its name in the lookup.
    const QString number = QString::number(c + 1);
    // The header reads "2: Name" where the preview has a header name for the field, and just "2"
    // beyond it.
    grdPreview->setHorizontalHeaderItem(
        static_cast<int>(c), new QTableWidgetItem(c < header.size() ? number + ": " + Q(header[c]) : number));
    auto* keep = new QTableWidgetItem("keep");
    keep->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // Fields beyond the old grid are ticked. When the old grid had no columns and the edited
    // lookup has stored columns, the ticks follow those columns by field number instead: stored
    // 1=1 and 3=2 tick fields 1 and 3.
    bool checked = c >= kept.size() || kept[c];
    if (lookup_ && kept.empty() && lookup_->Columns.Count() > 0) checked = lookup_->ColumnEntry(number.toStdString()) >= 0;
    keep->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    grdPreview->setItem(0, static_cast<int>(c), keep);
  }
  // Records fill the read-only rows below the keep row.
  for (std::size_t r = 0; r < records.size(); ++r)
    for (std::size_t c = 0; c < records[r].size(); ++c) {
      auto* cell = new QTableWidgetItem(Q(records[r][c]));
      cell->setFlags(Qt::ItemIsEnabled);
      grdPreview->setItem(static_cast<int>(r) + 1, static_cast<int>(c), cell);
    }
  grdPreview->resizeColumnsToContents();
}

// Asks LookupStatementColumns for the statement's result columns on the chosen database; on an
// error the message is shown and the list is left as it was.
void TfrmDefineLookup::GetColumns() {
  QStringList names;
  try {
    names = Q(LookupStatementColumns(item_.GetSchema(), cbSQLDatabase->currentData().toString().toStdString(),
                                     edSQL->toPlainText().toStdString()));
  } catch (const std::exception& e) {
    TfrmMessage::ShowError(this, e.what());
    return;
  }
  // The new names are all ticked, then narrowed to the edited lookup's Columns.
  SetCheckable(lbSQLColumns, names);
  if (lookup_) Check(lbSQLColumns, lookup_->Columns);
}

// Fills the widgets from an existing lookup: mode and wrap for every type, then the page of its
// concrete type.
void TfrmDefineLookup::Load(const TCustomDataLookup& lookup) {
  cbSelectMode->setCurrentIndex(lookup.GetMode);
  chkWrap->setChecked(lookup.Wrap);
  VisitLookup(lookup, TOverloaded{[&](const TDatabaseRelationDataLookup& relation) {
                                    lblRelation->setText(lookup.GetLookupType() == ltTable ? "Table" : "View");
                                    // Relations are listed before the stored one is selected;
                                    // selecting it fires FillColumns, which ticks the stored
                                    // columns.
                                    FillRelations();
                                    cbRelation->setCurrentText(Q(relation.RelationName));
                                    std::string orderBy;
                                    // OrderBy entries are joined by ", ", the form that ApplyTo
                                    // splits again.
                                    for (const std::string& column : relation.OrderBy)
                                      orderBy += (orderBy.empty() ? "" : ", ") + column;
                                    edOrderBy->setText(Q(orderBy));
                                    edWhere->setText(Q(relation.Where));
                                    SelectData(cbDatabase, relation.DatabaseID);
                                  },
                                  [&](const TSQLStatementDataLookup& statement) {
                                    edIdentifier->setText(Q(statement.LookupName));
                                    edSQL->setPlainText(Q(statement.SQLText));
                                    SelectData(cbSQLDatabase, statement.DatabaseID);
                                    QStringList names;
                                    // The stored column names are listed, all ticked, without
                                    // asking the server.
                                    for (int c = 0; c < lookup.Columns.Count(); ++c) names << Q(lookup.Columns.Name(c));
                                    SetCheckable(lbSQLColumns, names);
                                  },
                                  [&](const TCSVFileDataLookup& csv) {
                                    edFile->setText(Q(csv.FileName));
                                    SelectData(cbColumnDelimiter, csv.Delimiter);
                                    SelectData(cbTextDelimiter, csv.QuoteChar);
                                    edNullString->setText(Q(csv.NullString));
                                    chkSkipHeader->setChecked(csv.SkipHeader);
                                    // The grid has no columns yet, so the preview takes its ticks
                                    // from the lookup's stored columns.
                                    RefreshPreview();
                                  },
                                  [](const TCustomDataLookup&) {}});
}

// Copies the widgets for the lookup's own type into it and collects the ticked column names, then
// rebuilds Columns as name=position. Ticked B and D give B=1 and D=2; ticked CSV fields 2 and 4
// give 2=1 and 4=2.
void TfrmDefineLookup::ApplyTo(TCustomDataLookup& lookup) const {
  std::vector<std::string> columns;
  VisitLookup(lookup, TOverloaded{[&](TDatabaseRelationDataLookup& relation) {
                                    relation.RelationName = cbRelation->currentText().toStdString();
                                    // The text is split at commas and trimmed, and empty entries
                                    // are dropped: "A, ,B" gives A and B.
                                    relation.OrderBy.clear();
                                    for (const std::string& column : SplitString(edOrderBy->text().toStdString(), ','))
                                      if (!Trim(column).empty()) relation.OrderBy.push_back(Trim(column));
                                    relation.Where = edWhere->text().toStdString();
                                    relation.DatabaseID = cbDatabase->currentData().toString().toStdString();
                                    columns = Checked(lbColumns);
                                  },
                                  [&](TSQLStatementDataLookup& statement) {
                                    // The identifier is stored trimmed.
                                    statement.LookupName = Trim(edIdentifier->text().toStdString());
                                    statement.SQLText = edSQL->toPlainText().toStdString();
                                    statement.DatabaseID = cbSQLDatabase->currentData().toString().toStdString();
                                    columns = Checked(lbSQLColumns);
                                  },
                                  [&](TCSVFileDataLookup& csv) {
                                    csv.FileName = edFile->text().toStdString();
                                    csv.Delimiter = cbColumnDelimiter->currentData().toString().toStdString();
                                    csv.QuoteChar = cbTextDelimiter->currentData().toString().toStdString();
                                    csv.NullString = edNullString->text().toStdString();
                                    csv.SkipHeader = chkSkipHeader->isChecked();
                                    // A CSV field is named by its number.
                                    for (int c = 0; c < grdPreview->columnCount(); ++c)
                                      if (grdPreview->item(0, c) && grdPreview->item(0, c)->checkState() == Qt::Checked)
                                        columns.push_back(IntToStr(c + 1));
                                  },
                                  [](TCustomDataLookup&) {}});
  // The columns kept, numbered in their order.
  lookup.Columns.Clear();
  for (std::size_t i = 0; i < columns.size(); ++i) lookup.Columns.Add(columns[i] + "=" + IntToStr(static_cast<std::int64_t>(i) + 1));
  // Mode index and wrap are written for every type.
  lookup.GetMode = static_cast<std::uint8_t>(cbSelectMode->currentIndex());
  lookup.Wrap = chkWrap->isChecked();
}

bool TfrmDefineLookup::Finish() {
  // A new lookup first, so that a refused name changes nothing.
  std::unique_ptr<TCustomDataLookup> made = CreateDataLookup(LookupType(), &item_);
  // The new lookup gets the same widget values, so its GetName is the name the edited lookup would
  // get.
  ApplyTo(*made);
  const std::string name = made->GetName();
  // The name is compared by SameText with every other lookup of the item; the one being edited is
  // skipped, so it can keep its name.
  for (const auto& other : item_.Lookups())
    if (other.get() != lookup_ && SameText(other->GetName(), name)) {
      QMessageBox::warning(this, windowTitle(), Q(Format("A lookup with name \"%s\" already exists.", name)));
      return false;
    }
  // When editing, made is discarded and the same values are applied to the existing lookup;
  // otherwise the item takes made and lookup_ points to it.
  if (editing_) ApplyTo(*lookup_);
  else lookup_ = &item_.AddLookup(std::move(made));
  return true;
}

// Overrides the dialog's accept so that a clashing name keeps the wizard open.
void TfrmDefineLookup::accept() {
  if (Finish()) TfrmKORForm::accept();
}

}  // namespace kor
