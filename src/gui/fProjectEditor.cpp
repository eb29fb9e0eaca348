/*
 * Edits one fill project in a modal dialog: Create builds it, Prepare loads the project through
 * TLoadedProject and builds the actions, the toolbar and the two tabs, and Edit runs it and
 * reports whether it was saved. The "Project Settings" tab writes the project's options as they
 * change, and the "Data Settings" tab shows the project items from TProjectItemsModel in a tree,
 * with a stack of settings pages for the current item or field and a preview table below. While
 * controls are being filled from the project, loading_ is set so that their change signals do not
 * write back. Each change of an item goes through ItemSettingsChanged, which marks the project
 * changed, refreshes the item's row and restarts a short timer that asks TProjectPreview for
 * sample rows. Unsaved changes are found by comparing a text snapshot of the project and page
 * (EditedState) with the one taken at creation and at each successful Save.
 */
#include "gui/fProjectEditor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "app/korAppProjects.h"
#include "config/korDBRegistrationManager.h"
#include "config/korFillProjectInfo.h"
#include "db/korDBAccess.h"
#include "filler/generation/korDataLookup.h"
#include "filler/generation/korLocales.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillProjectDocument.h"
#include "filler/suggest/korFillSuggest.h"
#include "foundation/korDateTime.h"
#include "foundation/korException.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "gui/fBlobFieldFrame.h"
#include "gui/fBooleanFieldFrame.h"
#include "gui/fCustomSQL.h"
#include "gui/fDateFieldFrame.h"
#include "gui/fDefineLookup.h"
#include "gui/fFieldFrame.h"
#include "gui/fGUIDFieldFrame.h"
#include "gui/fIntegerFieldFrame.h"
#include "gui/fKORFrame.h"
#include "gui/fMessage.h"
#include "gui/fNumberFieldFrame.h"
#include "gui/fSelectLookups.h"
#include "gui/fTextBlobFieldFrame.h"
#include "gui/fTextFieldFrame.h"
#include "gui/korHelp.h"
#include "gui/korIcons.h"
#include "gui/korProjectItemsModel.h"
#include "gui/korProjectPreview.h"
#include "gui/korQtText.h"
#include "schema/korDBObjects.h"

namespace kor {

namespace {

// Window title of the dialog and the title of every warning and question box it shows.
constexpr const char* Caption = "Data Generator Project";
constexpr const char* CannotUse = "Cannot use this item.";
constexpr const char* MasterOnly = "This is only allowed when \"Item Settings\" method is \"For each in ...\"";
constexpr const char* LookupModeNeeded =
    "The lookup for this method should always be of type \"sequential\" or \"unique\".";
constexpr const char* AssignLookupColumns =
    "Do you want to assign the lookup columns to the object fields or parameters?";
constexpr const char* MergeQuestion =
    "The current project is not empty, do you want to merge the current project with the contents of the file?";
constexpr const char* SelectLookupsText =
    "The following CSV-File Lookups use the external file folder you've just changed, select the ones you would like "
    "to modify to use the new external file folder.";
// Number of rows asked of the preview for the selected item on each request.
constexpr int PreviewRows = 10;
constexpr const char* ProjectFilter = "Project Files (*.xml);;All Files (*)";

// Master choices: the group lines cannot be chosen.
enum TMasterLine { mlGroup = -1, mlRelation = motRelation, mlLookup = motLookup };

// Warning box under the dialog's caption, used for refusals and invalid input rather than errors.
void Inform(QWidget* parent, const QString& text) { QMessageBox::warning(parent, Caption, text); }

// (caption, stored text) of the CSV delimiter choices.
const std::vector<std::pair<QString, std::string>> ColumnDelimiters = {
    {",", ","}, {";", ";"}, {"[space]", " "}, {"[tab]", "\t"}};
// The stored text is what goes into the project option; LoadProjectPage finds the entry by this
// data, not by the caption, so "[none]" is matched through "NONE".
const std::vector<std::pair<QString, std::string>> TextDelimiters = {{"\"", "\""}, {"'", "'"}, {"[none]", "NONE"}};

// Number edit of the Rows group; MakeNumberLine configures it with the caption, which also serves
// as the name used in invalid-value messages.
QLineEdit* NumberLine(QWidget* parent, const QString& caption) {
  auto* edit = new QLineEdit(parent);
  edit->setMaximumWidth(110);
  MakeNumberLine(edit, caption, true);
  return edit;
}

// A whole number, or the edit is marked and nothing is taken.
bool ReadInteger(QLineEdit* edit, std::int64_t& value) {
  // The text is trimmed first, so " 12 " is read as 12; the mark is set on failure and cleared on
  // success, and callers use value only when true is returned.
  const bool valid = TryStrToInt64(Trim(edit->text().toStdString()), value);
  MarkInvalid(edit, !valid);
  return valid;
}

// Shown with the distribution field whenever it is marked or cleared, so the examples stay at hand
// while typing.
const QString RowsDistributionHint =
    "How the rows between the bounds spread, per master row for \"For each in ...\": poisson(3); "
    "histogram(-0.5, 0.5, 1.5, 4.5: 20, 50, 30) for 20 % none, 50 % one, 30 % two to four; zipf(1.2) or "
    "weighted(20, 50, 30), one weight per row count from the lower bound";

}  // namespace

// Prepare runs under a wait cursor inside the try, so any failure while loading the project or
// building the pages ends here; the cursor is restored on each path. The snapshot is taken right
// after Prepare so an untouched dialog reports no unsaved changes. A database error is shown with
// a connection prefix, any other std::exception with its own text, and both return nullptr,
// letting the unique_ptr delete the partly built dialog.
std::unique_ptr<TfrmProjectEditor> TfrmProjectEditor::Create(QWidget* parent, TkorFillProjectInfo& header) {
  std::unique_ptr<TfrmProjectEditor> editor(new TfrmProjectEditor(parent, header));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    editor->Prepare();
    editor->savedState_ = editor->EditedState();
    QApplication::restoreOverrideCursor();
  } catch (const EZPL_DatabaseError& e) {
    QApplication::restoreOverrideCursor();
    TfrmMessage::ShowError(parent, std::string("Connection to database failed, error: \r\n") + e.what());
    return nullptr;
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    TfrmMessage::ShowError(parent, e.what());
    return nullptr;
  }
  return editor;
}

// Returns false when the dialog could not be built; otherwise the result of Saved() after the
// modal run, which Save drives by setting saved_.
bool TfrmProjectEditor::Edit(QWidget* parent, TkorFillProjectInfo& header) {
  std::unique_ptr<TfrmProjectEditor> editor = Create(parent, header);
  if (!editor) return false;
  editor->exec();
  return editor->Saved();
}

// Only window title, help context and size are set here; everything that can fail is left to
// Prepare so that Create can catch it.
TfrmProjectEditor::TfrmProjectEditor(QWidget* parent, TkorFillProjectInfo& header)
    : TfrmKORForm(parent), header_(header) {
  setWindowTitle(Caption);
  SetHelpContext(this, 310);
  resize(1100, 720);
}

// The controls and the model go before the project they show.
TfrmProjectEditor::~TfrmProjectEditor() {
  // The selection model is disconnected first so that current-index changes during teardown do not
  // reach SelectionChanged on a half-destroyed dialog. The tabs hold the tree view that uses
  // model_, and model_ was created without a Qt parent, so it is deleted by hand after them.
  if (tvItems) tvItems->selectionModel()->disconnect(this);
  delete tabs;
  delete model_;
}

// Valid only after Prepare has created loaded_; every page relies on it.
TkorFillProject& TfrmProjectEditor::Project() const { return loaded_->Project(); }

void TfrmProjectEditor::Prepare() {
  // loaded_ comes first because the model and all later builders use Project(); BuildActions must
  // precede the toolbar and BuildItemSettings, which place these actions.
  loaded_ = std::make_unique<TLoadedProject>(header_);
  model_ = new TProjectItemsModel(Project(), nullptr);
  BuildActions();
  auto* layout = new QVBoxLayout(this);
  auto* bar = MakeToolBar(this);
  bar->addAction(aSave);
  // Related actions share a button with a menu, so the bar fits the window.
  auto menuButton = [this, bar](const char* caption, std::initializer_list<QAction*> actions) {
    auto* button = new QToolButton(bar);
    button->setText(caption);
    // The button takes the icon of its first action, so each call passes at least one action.
    button->setIcon((*actions.begin())->icon());
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    for (QAction* action : actions) menu->addAction(action);
    button->setMenu(menu);
    bar->addWidget(button);
  };
  menuButton("Project File", {aOpenFromFile, aSaveToFile});
  bar->addSeparator();
  // The arrows say it: the moves go without their captions, so that the bar fits the window.
  for (QAction* action : {aMoveUp, aMoveDown, aMoveToTop, aMoveToBottom}) {
    bar->addAction(action);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
      button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
  bar->addSeparator();
  menuButton("Order By Foreign Keys", {aOrderAllTables, aOrderTablesToFill, aOrderTablesWithOptions});
  menuButton("Custom SQL", {aCreateSQL, aCreateSQLForTable, aDeleteSQL});
  bar->addSeparator();
  menuButton("Suggest Settings", {aSuggestSelected, aSuggestAll});
  bar->addAction(aClearSettings);
  bar->addSeparator();
  bar->addAction(aContextHelp);
  layout->addWidget(bar);
  tabs = new QTabWidget(this);
  tabs->addTab(BuildProjectPage(), "Project Settings");
  tabs->addTab(BuildDataPage(), "Data Settings");
  layout->addWidget(tabs);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TfrmProjectEditor::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // The project page is filled once both pages exist; the data tab is shown and the first tree row
  // selected when there is one. SelectionChanged is called directly so the action states, settings
  // page and banner are set even when there are no rows and no selection change fires.
  LoadProjectPage();
  tabs->setCurrentIndex(1);
  if (model_->rowCount() > 0) tvItems->setCurrentIndex(model_->index(0, 0));
  SelectionChanged();
}

void TfrmProjectEditor::BuildActions() {
  // Each action gets its hint as both tooltip and status tip, and its slot connected to triggered.
  auto make = [this](const char* caption, const char* hint, auto slot) {
    auto* action = new QAction(caption, this);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  aSave = make("&Save", "Save the project", [this] { Save(); });
  aSave->setShortcut(QKeySequence::Save);
  aOpenFromFile = make("Open Project From File", "Load the settings of a project file", [this] { OpenFromFile(); });
  aSaveToFile = make("Save Project To File", "Write the project to a project file", [this] { SaveToFile(); });
  // MoveSelected codes: 0 moves up, 1 down, 2 to the top and 3 to the bottom.
  aMoveUp = make("Move Up", "Move the selected item up", [this] { MoveSelected(0); });
  aMoveDown = make("Move Down", "Move the selected item down", [this] { MoveSelected(1); });
  aMoveToTop = make("Move To Top", "Move the selected item to the top", [this] { MoveSelected(2); });
  aMoveToBottom = make("Move To Bottom", "Move the selected item to the bottom", [this] { MoveSelected(3); });
  aOrderAllTables = make("All Tables", "Order all tables by their foreign keys", [this] { Reorder(smAllTables); });
  aOrderTablesToFill = make("Tables To Generate Data For", "Order the tables to generate data for by their foreign keys",
                            [this] { Reorder(smTablesToFill); });
  aOrderTablesWithOptions = make("Tables With Data Generate Options",
                                 "Order the tables with fill settings by their foreign keys",
                                 [this] { Reorder(smTablesWithOptions); });
  // Help opens for the focused widget's help context, or the dialog's own when nothing has focus.
  aContextHelp = make("Context Help", "Help on the editor",
                      [this] { OpenHelpPage(this, HelpContextOf(QApplication::focusWidget() ? QApplication::focusWidget() : this)); });
  aContextHelp->setShortcut(Qt::Key_F1);
  aContextHelp->setShortcutContext(Qt::WindowShortcut);
  // Added to the dialog itself so the F1 window shortcut works from any control of the window.
  addAction(aContextHelp);
  aClearSettings = make("Clear Settings", "Clear the fill settings of every item", [this] { ClearSettings(); });
  aSuggestSelected = make("For The Selected Item", "Suggest fill settings for the fields of the selected item that have none",
                          [this] { Suggest(true); });
  aSuggestAll = make("For All Items", "Suggest fill settings for every field that has none",
                     [this] { Suggest(false); });
  aDefineLookup = make("Define Lookup", "Define a new lookup for the item", [this] { DefineLookup(false); });
  aEditLookup = make("Edit Selected Lookup", "Change the selected lookup", [this] { DefineLookup(true); });
  aDeleteLookups = make("Delete Selected Lookups", "Delete the selected lookups", [this] { DeleteLookups(); });
  aCreateSQL = make("Create Custom SQL Statement...", "Add a free SQL statement with parameters",
                    [this] { EditSQL(nullptr, nullptr); });
  aCreateSQLForTable = make("Create Custom SQL Statement for Table...",
                            "Add a free SQL statement that inserts into the selected table", [this] { EditSQL(nullptr, SelectedItem()); });
  aDeleteSQL = make("Delete Custom SQL Statement", "Delete the selected custom SQL statement", [this] { DeleteSQL(); });
  // Names from the freedesktop icon theme, one per action.
  SetThemeIcons({{aSave, "document-save"}, {aOpenFromFile, "document-open"}, {aSaveToFile, "document-save-as"},
                 {aMoveUp, "go-up"}, {aMoveDown, "go-down"}, {aMoveToTop, "go-top"}, {aMoveToBottom, "go-bottom"},
                 {aOrderAllTables, "view-sort-ascending"}, {aOrderTablesToFill, "view-sort-ascending"},
                 {aOrderTablesWithOptions, "view-sort-ascending"}, {aContextHelp, "help-browser"},
                 {aClearSettings, "edit-delete"}, {aSuggestSelected, "edit-find-replace"},
                 {aSuggestAll, "edit-find-replace"}, {aDefineLookup, "list-add"},
                 {aEditLookup, "document-properties"}, {aDeleteLookups, "list-remove"},
                 {aCreateSQL, "accessories-text-editor"}, {aCreateSQLForTable, "accessories-text-editor"},
                 {aDeleteSQL, "edit-delete"}});
}

QWidget* TfrmProjectEditor::BuildProjectPage() {
  auto* page = new QWidget(this);
  auto* pageLayout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  pageLayout->addLayout(form);
  pageLayout->addStretch();
  edName = new QLineEdit(page);
  // ProjectNameLimit caps the name typed here; CheckProjectName in Save checks it again.
  edName->setMaxLength(ProjectNameLimit);
  form->addRow("&Name", edName);
  edDescription = new QPlainTextEdit(page);
  edDescription->setMaximumHeight(70);
  form->addRow("&Description", edDescription);
  lblDatabase = new QLabel(page);
  form->addRow("Database", lblDatabase);

  auto* options = new QGroupBox("Project options", page);
  auto* optionsForm = new QFormLayout(options);
  auto* folderRow = new QWidget(options);
  auto* folderLayout = new QHBoxLayout(folderRow);
  folderLayout->setContentsMargins(0, 0, 0, 0);
  edExternalFolder = new QLineEdit(folderRow);
  folderLayout->addWidget(edExternalFolder);
  QPushButton* browse = MakeChooserButton(folderRow, "Select a folder");
  folderLayout->addWidget(browse);
  optionsForm->addRow("External file folder", folderRow);
  cbDataTarget = new QComboBox(options);
  // Filled in enum order from tgtDatabase to tgtYAMLFiles, so a combo index is a TDataTarget
  // value; the option pages below are added in the same order, database, script, CSV, XML, YAML,
  // so the same index selects the target's page.
  for (int target = tgtDatabase; target <= tgtYAMLFiles; ++target)
    cbDataTarget->addItem(Q(DataTargetText(static_cast<TDataTarget>(target))));
  optionsForm->addRow("Data target", cbDataTarget);
  cbLocale = new QComboBox(options);
  cbLocale->setObjectName("cbProjectLocale");
  for (const TLocale& locale : Locales)
    cbLocale->addItem(Q(std::string(locale.Code) + " - " + std::string(locale.Name)), Q(std::string(locale.Code)));
  cbLocale->setToolTip("The country of the names, streets and places that Suggest gives");
  optionsForm->addRow("Locale of suggestions", cbLocale);
  // Index -1 comes when the combo is cleared and stores nothing; otherwise the locale code goes
  // into the LOCALE option unless loading.
  connect(cbLocale, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) StoreOption(LOCALE, cbLocale->itemData(index).toString().toStdString());
  });
  chkHideProcedures = new QCheckBox("Don't show Stored Procedures", options);
  optionsForm->addRow(QString(), chkHideProcedures);
  form->addRow(options);

  // One page of writer options per data target.
  targetOptions = new QStackedWidget(page);
  // Each call appends one group as the next page of the target stack and returns the form to fill
  // it.
  auto optionPage = [this](const char* title) {
    auto* group = new QGroupBox(title, targetOptions);
    targetOptions->addWidget(group);
    return new QFormLayout(group);
  };
  // A checkbox bound to a boolean project option; toggles while loading are not written.
  auto check = [this](QFormLayout* on, const char* caption, std::string_view key) {
    auto* box = new QCheckBox(caption);
    on->addRow(QString(), box);
    connect(box, &QCheckBox::toggled, this, [this, key](bool checked) {
      if (!loading_) Project().Options.SetBoolean(key, checked);
    });
    return box;
  };
  // A line edit bound to a text project option; textEdited fires only on user typing, and
  // StoreOption also ignores loading.
  auto text = [this](QFormLayout* on, const char* caption, std::string_view key) {
    auto* edit = new QLineEdit;
    on->addRow(caption, edit);
    connect(edit, &QLineEdit::textEdited, this, [this, key](const QString& value) { StoreOption(key, value.toStdString()); });
    return edit;
  };
  QFormLayout* database = optionPage("Database related options");
  chkEmptyReverse = check(database, "Empty tables in reverse order", DB_EMPTY_TABLES_REVERSE_ORDER);
  lbAdditionalDatabases = new QListWidget;
  lbAdditionalDatabases->setMaximumHeight(150);
  database->addRow("Additional Databases", lbAdditionalDatabases);
  QFormLayout* script = optionPage("Script related options");
  // FILE_FOLDER is shared by the script, CSV, XML and YAML folder edits, and FILE_OVERWRITE by the
  // four overwrite boxes, so editing one changes the option for all targets; LoadProjectPage shows
  // the same value in each.
  edScriptFile = text(script, "To File", FILE_FILENAME);
  edScriptFolder = text(script, "To Folder", FILE_FOLDER);
  chkScriptOverwrite = check(script, "Overwrite File(s)", FILE_OVERWRITE);
  chkInsertCommit = check(script, "Insert COMMIT", SCRIPT_INSERT_COMMIT);
  QFormLayout* csv = optionPage("CSV-file related options");
  edCSVFolder = text(csv, "Folder", FILE_FOLDER);
  cbTextDelimiter = new QComboBox;
  for (const auto& [caption, stored] : TextDelimiters) cbTextDelimiter->addItem(caption, Q(stored));
  csv->addRow("Text Delimiter", cbTextDelimiter);
  cbColumnDelimiter = new QComboBox;
  for (const auto& [caption, stored] : ColumnDelimiters) cbColumnDelimiter->addItem(caption, Q(stored));
  csv->addRow("Column Delimiter", cbColumnDelimiter);
  // Both delimiter combos write the stored text of the chosen entry, such as "\t" for "[tab]", not
  // its caption.
  for (auto [combo, key] : {std::pair{cbTextDelimiter, CSV_TEXT_DELIM}, std::pair{cbColumnDelimiter, CSV_COLUMN_DELIM}})
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, key](int index) {
      if (index >= 0) StoreOption(key, combo->itemData(index).toString().toStdString());
    });
  chkCSVOverwrite = check(csv, "Overwrite File(s)", FILE_OVERWRITE);
  chkWindowsDate = check(csv, "Use Windows Date Format", CSV_USE_WINDOWS_DATE);
  chkIncludeHeader = check(csv, "Include Header", CSV_INCLUDE_HEADER);
  QFormLayout* xml = optionPage("XML-file related options");
  edXMLFolder = text(xml, "Folder", FILE_FOLDER);
  chkXMLOverwrite = check(xml, "Overwrite File(s)", FILE_OVERWRITE);
  QFormLayout* yaml = optionPage("YAML-file related options");
  edYAMLFolder = text(yaml, "Folder", FILE_FOLDER);
  chkYAMLOverwrite = check(yaml, "Overwrite File(s)", FILE_OVERWRITE);
  form->addRow(targetOptions);

  // The name is not written to the project here; it only marks the project changed and is read
  // from the edit by Save and EditedState.
  connect(edName, &QLineEdit::textEdited, this, [this] { Project().Change(); });
  // textChanged also fires for setPlainText in LoadProjectPage, hence the loading_ check.
  connect(edDescription, &QPlainTextEdit::textChanged, this, [this] {
    if (!loading_) Project().Description = edDescription->toPlainText().toStdString();
  });
  // The external folder applies once editing finishes, not per keystroke, because changing it may
  // ask which CSV lookups follow.
  connect(edExternalFolder, &QLineEdit::editingFinished, this,
          [this] { ChangeExternalFolder(edExternalFolder->text().toStdString()); });
  connect(browse, &QPushButton::clicked, this, [this] {
    QString chosen = QFileDialog::getExistingDirectory(this, "External file folder", edExternalFolder->text());
    if (chosen.isEmpty()) return;
    edExternalFolder->setText(chosen);
    // Emitting editingFinished makes a chosen folder take the same path as a typed one; a
    // cancelled chooser returns an empty string and changes nothing.
    emit edExternalFolder->editingFinished();
  });
  // The option page follows the combo even while loading, but the project's data target is written
  // only on a user change.
  connect(cbDataTarget, &QComboBox::currentIndexChanged, this, [this](int target) {
    targetOptions->setCurrentIndex(target);
    if (!loading_ && target >= 0) Project().SetDataTarget(static_cast<std::uint8_t>(target));
  });
  // Hiding procedures changes the model's rows, so SelectionChanged re-reads what is now current.
  connect(chkHideProcedures, &QCheckBox::toggled, this, [this](bool hide) {
    model_->SetHideProcedures(hide);
    SelectionChanged();
  });
  return page;
}

// Nothing happens when the folder is unchanged. CSV lookups found in the current folder are listed
// as "lookup (item)", and the dialog's selected row numbers index back into that list: with two
// found and only the second ticked, just found[1].Lookup follows. Cancelling the dialog leaves the
// list empty, and the folder is moved regardless.
void TfrmProjectEditor::ChangeExternalFolder(const std::string& folder) {
  TkorFillProject& project = Project();
  if (folder == project.ExternalFolder) return;
  const std::vector<TFolderLookup> found = LookupsInExternalFolder(project);
  std::vector<TCSVFileDataLookup*> following;
  if (!found.empty()) {
    QStringList entries;
    for (const TFolderLookup& entry : found) entries << Q(Format("%s (%s)", entry.Lookup->GetName(), entry.Item->Name));
    TfrmSelectLookups select(this, SelectLookupsText, entries);
    if (select.exec() == QDialog::Accepted)
      for (int chosen : select.Selected()) following.push_back(found[static_cast<std::size_t>(chosen)].Lookup);
  }
  MoveExternalFolder(project, folder, following);
}

// Shared writer for text options so that no control writes while LoadProjectPage fills it.
void TfrmProjectEditor::StoreOption(std::string_view key, const std::string& value) {
  if (!loading_) Project().Options.SetText(key, value);
}

void TfrmProjectEditor::LoadProjectPage() {
  // Set for the whole fill so every connected setter above skips writing back.
  loading_ = true;
  TkorFillProject& project = Project();
  edName->setText(Q(header_.Alias));
  edDescription->setPlainText(Q(project.Description));
  // Without a default database the label stays empty.
  lblDatabase->setText(header_.DefaultDatabase ? Q(header_.DefaultDatabase->Alias) : QString());
  edExternalFolder->setText(Q(project.ExternalFolder));
  cbDataTarget->setCurrentIndex(project.GetDataTarget());
  targetOptions->setCurrentIndex(project.GetDataTarget());
  const TkorOptionList& options = project.Options;
  chkEmptyReverse->setChecked(options.GetBoolean(DB_EMPTY_TABLES_REVERSE_ORDER));
  const TLocale* locale = FindLocale(options.GetText(LOCALE));
  // A locale code that is missing or unknown shows the first entry.
  cbLocale->setCurrentIndex(locale ? static_cast<int>(locale - Locales.data()) : 0);
  for (QCheckBox* box : {chkScriptOverwrite, chkCSVOverwrite, chkXMLOverwrite, chkYAMLOverwrite})
    box->setChecked(options.GetBoolean(FILE_OVERWRITE));
  chkInsertCommit->setChecked(options.GetBoolean(SCRIPT_INSERT_COMMIT));
  chkWindowsDate->setChecked(options.GetBoolean(CSV_USE_WINDOWS_DATE));
  chkIncludeHeader->setChecked(options.GetBoolean(CSV_INCLUDE_HEADER));
  edScriptFile->setText(Q(options.GetText(FILE_FILENAME)));
  for (QLineEdit* edit : {edScriptFolder, edCSVFolder, edXMLFolder, edYAMLFolder})
    edit->setText(Q(options.GetText(FILE_FOLDER)));
  const QString text = Q(options.GetText(CSV_TEXT_DELIM)), column = Q(options.GetText(CSV_COLUMN_DELIM));
  // An empty option shows the default, a double quote or a comma; stored text that matches no
  // entry gives findData -1, which std::max turns into the first entry.
  cbTextDelimiter->setCurrentIndex(std::max(0, cbTextDelimiter->findData(text.isEmpty() ? "\"" : text)));
  cbColumnDelimiter->setCurrentIndex(std::max(0, cbColumnDelimiter->findData(column.isEmpty() ? "," : column)));
  // The other registered databases, ticked when the project also fills them.
  lbAdditionalDatabases->clear();
  // Lists every registered database except the default one, keeps its GID as user data and ticks
  // it when the header already names it; CheckedAdditionalDatabases reads these back.
  const std::vector<std::string>& extra = header_.AdditionalDatabaseIDs();
  TDBRegistrationManager& registrations = TDBRegistrationManager::Instance();
  for (int i = 0; i < registrations.Count(); ++i) {
    TCustomDBRegistration& registration = registrations.GetItem(i);
    if (&registration == header_.DefaultDatabase) continue;
    auto* entry = new QListWidgetItem(
        Q(registration.Alias + (registration.Description.empty() ? "" : " - " + registration.Description)),
        lbAdditionalDatabases);
    entry->setData(Qt::UserRole, Q(registration.GID));
    entry->setCheckState(std::ranges::find(extra, registration.GID) != extra.end() ? Qt::Checked : Qt::Unchecked);
  }
  loading_ = false;
}

QWidget* TfrmProjectEditor::BuildDataPage() {
  auto* page = new QWidget(this);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  // A project without any setting offers the suggestions that get it going.
  pnlSuggest = new QFrame(page);
  pnlSuggest->setFrameShape(QFrame::StyledPanel);
  auto* bannerLayout = new QHBoxLayout(pnlSuggest);
  auto* bannerText = new QLabel("This project has no fill settings yet. Korvane can suggest them for every table, "
                                "from the database's structure; you can change each one afterwards.",
                                pnlSuggest);
  bannerText->setWordWrap(true);
  bannerLayout->addWidget(bannerText, 1);
  btnSuggestAll = new QPushButton("Suggest Settings For All Tables", pnlSuggest);
  // Not auto-default, so focus on the banner button does not make it the Enter target.
  btnSuggestAll->setAutoDefault(false);
  bannerLayout->addWidget(btnSuggestAll);
  connect(btnSuggestAll, &QPushButton::clicked, this, [this] { Suggest(false); });
  pageLayout->addWidget(pnlSuggest);
  auto* splitter = new QSplitter(page);
  pageLayout->addWidget(splitter, 1);
  tvItems = new QTreeView(splitter);
  tvItems->setModel(model_);
  tvItems->setSelectionMode(QAbstractItemView::SingleSelection);
  tvItems->setUniformRowHeights(true);
  tvItems->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tvItems->setAlternatingRowColors(true);
  settings = new QStackedWidget(splitter);
  // Settings pages by index: 0 is this blank widget, 1 the item settings and 2 the field settings;
  // SelectionChanged switches by these numbers.
  settings->addWidget(new QWidget(settings));
  auto scrolled = [this](QWidget* content) {
    auto* area = new QScrollArea(settings);
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    settings->addWidget(area);
  };
  scrolled(BuildItemSettings());
  scrolled(BuildFieldSettings());
  auto* right = new QSplitter(Qt::Vertical, splitter);
  right->addWidget(settings);
  auto* previewBox = new QGroupBox("Preview", right);
  auto* previewLayout = new QVBoxLayout(previewBox);
  tblPreview = new QTableWidget(previewBox);
  tblPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblPreview->verticalHeader()->setDefaultSectionSize(22);
  tblPreview->setToolTip("The first rows the selected item would get");
  previewLayout->addWidget(tblPreview);
  right->addWidget(previewBox);
  // Room for the ten rows of the preview.
  right->setSizes({400, 340});
  splitter->setSizes({440, 800});
  tvItems->header()->setStretchLastSection(true);
  // The preview dereferences the header's default database, so the project needs one to open;
  // Ready results go to ShowPreview.
  preview_ = new TProjectPreview(*header_.DefaultDatabase, this);
  connect(preview_, &TProjectPreview::Ready, this, &TfrmProjectEditor::ShowPreview);
  previewTimer_ = new QTimer(this);
  previewTimer_->setSingleShot(true);
  // Single-shot and restarted on each change, so a burst of edits within 300 ms yields one preview
  // request.
  previewTimer_->setInterval(300);
  connect(previewTimer_, &QTimer::timeout, this, &TfrmProjectEditor::RequestPreview);
  connect(tvItems->selectionModel(), &QItemSelectionModel::currentChanged, this, &TfrmProjectEditor::SelectionChanged);
  // A statement item opens its dialog.
  connect(tvItems, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    // Only a statement's own row opens the SQL dialog; its field rows are excluded by the Field
    // check.
    if (TkorFillableSQLCommand* command = AsStatement(model_->Item(index)); command && !model_->Field(index))
      EditSQL(command, nullptr);
  });
  // Reconnected after each model reset; Qt::UniqueConnection keeps a single connection when the
  // selection model is still the same object.
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    connect(tvItems->selectionModel(), &QItemSelectionModel::currentChanged, this, &TfrmProjectEditor::SelectionChanged,
            Qt::UniqueConnection);
  });
  return page;
}

QWidget* TfrmProjectEditor::BuildItemSettings() {
  grpItem = new QGroupBox("Item Settings");
  auto* layout = new QVBoxLayout(grpItem);
  auto* rows = new QGroupBox("Rows", grpItem);
  auto* form = new QFormLayout(rows);
  cbMethod = new QComboBox(rows);
  // The entry order matches the fill mode values: the index is stored as the mode and compared
  // with fmFixedRows, fmRandomRows, fmForEachMaster and fmAllFromLookup.
  cbMethod->addItems({"Fixed number of rows", "Random number of rows", "For each in ...", "All rows from lookup"});
  form->addRow("Method", cbMethod);
  edRows = NumberLine(rows, "Rows to generate");
  form->addRow("Rows to generate", edRows);
  auto* between = new QWidget(rows);
  auto* betweenLayout = new QHBoxLayout(between);
  betweenLayout->setContentsMargins(0, 0, 0, 0);
  // The lower bound has no field of its own: edRowsFrom and edRows both write item.Rows.
  edRowsFrom = NumberLine(between, "Between");
  edRowsTo = NumberLine(between, "and");
  betweenLayout->addWidget(edRowsFrom);
  betweenLayout->addWidget(new QLabel("and", between));
  betweenLayout->addWidget(edRowsTo);
  betweenLayout->addWidget(new QLabel("rows", between));
  betweenLayout->addStretch();
  form->addRow("Between", between);
  edRowsDistribution = new QLineEdit(rows);
  edRowsDistribution->setAccessibleName("Rows distribution");
  // An empty distribution text is shown as "uniform".
  edRowsDistribution->setPlaceholderText("uniform");
  form->addRow("Distribution", edRowsDistribution);
  cbMasterItem = new QComboBox(rows);
  form->addRow("Master item", cbMasterItem);
  cbLookup = new QComboBox(rows);
  form->addRow("Lookup", cbLookup);
  edRowsPerTransaction = NumberLine(rows, "Rows per transaction");
  form->addRow("Rows per transaction", edRowsPerTransaction);
  chkEmptyTable = new QCheckBox("Empty table before generating", rows);
  form->addRow(QString(), chkEmptyTable);
  layout->addWidget(rows);

  auto* events = new QGroupBox("Events", grpItem);
  auto* eventsForm = new QFormLayout(events);
  edSQLBefore = new QPlainTextEdit(events);
  edSQLBefore->setToolTip("SQL to execute before generating data for this item");
  edSQLBefore->setMaximumHeight(60);
  eventsForm->addRow("SQL before", edSQLBefore);
  edSQLAfter = new QPlainTextEdit(events);
  edSQLAfter->setToolTip("SQL to execute after generating data for this item");
  edSQLAfter->setMaximumHeight(60);
  eventsForm->addRow("SQL after", edSQLAfter);
  layout->addWidget(events);

  auto* lookups = new QGroupBox("Lookups", grpItem);
  auto* lookupsLayout = new QVBoxLayout(lookups);
  auto* lookupBar = MakeToolBar(lookups);
  for (QAction* action : {aDefineLookup, aEditLookup, aDeleteLookups}) lookupBar->addAction(action);
  lookupsLayout->addWidget(lookupBar);
  lvLookups = new QTreeWidget(lookups);
  lvLookups->setHeaderLabels({"Name", "Type", "Mode"});
  lvLookups->setRootIsDecorated(false);
  lvLookups->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lvLookups->setMaximumHeight(120);
  lookupsLayout->addWidget(lvLookups);
  connect(lvLookups, &QTreeWidget::itemDoubleClicked, this, [this] { DefineLookup(true); });
  layout->addWidget(lookups);
  layout->addStretch();

  // Applies a change to the selected item and reports it through ItemSettingsChanged; nothing is
  // written while loading or when no item is selected.
  auto store = [this](const std::function<void(TkorFillable&)>& change) {
    if (loading_) return;
    if (TkorFillable* item = SelectedItem()) {
      change(*item);
      ItemSettingsChanged();
    }
  };
  connect(cbMethod, &QComboBox::currentIndexChanged, this, [this, store](int mode) {
    if (mode < 0) return;
    store([mode](TkorFillable& item) { item.SetFillMode(static_cast<std::uint8_t>(mode)); });
    // Shows the controls of the new method even when no item is selected.
    ShowMethodControls();
  });
  connect(edRows, &QLineEdit::textEdited, this, [this, store] {
    std::int64_t rows = 0;
    // Text that is not a whole number is marked and the item keeps its previous value.
    if (ReadInteger(edRows, rows)) store([rows](TkorFillable& item) { item.Rows = rows; });
  });
  connect(edRowsFrom, &QLineEdit::textEdited, this, [this, store] {
    std::int64_t rows = 0;
    if (ReadInteger(edRowsFrom, rows)) store([rows](TkorFillable& item) { item.Rows = rows; });
  });
  connect(edRowsTo, &QLineEdit::textEdited, this, [this, store] {
    std::int64_t rows = 0;
    if (ReadInteger(edRowsTo, rows)) store([rows](TkorFillable& item) { item.RowsTo = rows; });
  });
  // A parsed distribution clears the mark, keeping the hint, and is moved into the item; the
  // reference capture is used within the synchronous store call. A parse error shows its message
  // on the field and leaves the item unchanged.
  connect(edRowsDistribution, &QLineEdit::textEdited, this, [this, store](const QString& text) {
    try {
      TDistribution shape = TDistribution::Parse(text.toStdString());
      MarkInvalid(edRowsDistribution, "", RowsDistributionHint);
      store([&shape](TkorFillable& item) { item.RowsDistribution = std::move(shape); });
    } catch (const EConvertError& e) {
      MarkInvalid(edRowsDistribution, e.what(), RowsDistributionHint);
    }
  });
  connect(edRowsPerTransaction, &QLineEdit::textEdited, this, [this, store] {
    std::int64_t rows = 0;
    if (ReadInteger(edRowsPerTransaction, rows)) store([rows](TkorFillable& item) { item.RowsPerTransaction = rows; });
  });
  // Only tables have EmptyTable; for other items the toggle changes nothing, and LoadItem disables
  // the box for them.
  connect(chkEmptyTable, &QCheckBox::toggled, this, [store](bool on) {
    store([on](TkorFillable& item) {
      if (TkorFillableRelation* table = AsTable(item)) table->EmptyTable = on;
    });
  });
  // These fire on setPlainText in LoadItem too; store's loading_ check keeps that from writing
  // back.
  connect(edSQLBefore, &QPlainTextEdit::textChanged, this, [this, store] {
    store([this](TkorFillable& item) { item.EventBefore = edSQLBefore->toPlainText().toStdString(); });
  });
  connect(edSQLAfter, &QPlainTextEdit::textChanged, this, [this, store] {
    store([this](TkorFillable& item) { item.EventAfter = edSQLAfter->toPlainText().toStdString(); });
  });
  // activated fires only on a user choice, so filling the combos in FillMasterChoices does not
  // reach these handlers.
  connect(cbMasterItem, &QComboBox::activated, this, [this](int index) { ChooseMaster(cbMasterItem->itemText(index)); });
  connect(cbLookup, &QComboBox::activated, this, [this](int index) { ChooseAllRowsLookup(cbLookup->itemText(index)); });
  return grpItem;
}

QWidget* TfrmProjectEditor::BuildFieldSettings() {
  grpField = new QGroupBox("Column/Parameter Settings");
  auto* layout = new QVBoxLayout(grpField);
  auto* form = new QFormLayout;
  cbGenerate = new QComboBox(grpField);
  form->addRow("Generate", cbGenerate);
  auto* nulls = new QWidget(grpField);
  auto* nullsLayout = new QHBoxLayout(nulls);
  nullsLayout->setContentsMargins(0, 0, 0, 0);
  chkIncludeNulls = new QCheckBox("Include NULLs", nulls);
  edNullPercentage = new QSpinBox(nulls);
  edNullPercentage->setRange(0, 100);
  nullsLayout->addWidget(chkIncludeNulls);
  nullsLayout->addWidget(edNullPercentage);
  nullsLayout->addWidget(new QLabel("% of rows", nulls));
  nullsLayout->addStretch();
  form->addRow(QString(), nulls);
  layout->addLayout(form);
  frames = new QStackedWidget(grpField);
  // Each frame is a stack page and the frame for its data type; its changes flow into
  // ItemSettingsChanged, and after each input check the model marks the frame's field invalid
  // while the frame has an invalid line, or clears the mark.
  auto add = [this](TDataType type, TfraFieldFrame* frame) {
    frames->addWidget(frame);
    frameByType_[type] = frame;
    connect(frame, &TfraFieldFrame::Changed, this, &TfrmProjectEditor::ItemSettingsChanged);
    connect(frame, &TfraFieldFrame::InputChecked, this, [this, frame] {
      model_->SetInvalidField(FirstInvalidLine(frame) ? frame->Field() : nullptr);
    });
  };
  add(dtText, new TfraTextFieldFrame(frames));
  add(dtInteger, new TfraIntegerFieldFrame(frames));
  add(dtNumber, new TfraNumberFieldFrame(frames));
  add(dtDateTime, new TfraDateFieldFrame(frames));
  add(dtBoolean, new TfraBooleanFieldFrame(frames));
  add(dtGUID, new TfraGUIDFieldFrame(frames));
  add(dtLargeBinary, new TfraBlobFieldFrame(frames));
  add(dtLargeText, new TfraTextBlobFieldFrame(frames));
  // Fields of unsupported types get the base frame.
  add(dtUnsupported, new TfraFieldFrame(frames));
  layout->addWidget(frames);
  layout->addStretch();

  connect(cbGenerate, &QComboBox::activated, this, [this](int index) {
    // The item data of each entry is the fill type as an int, set in LoadField.
    ChooseFillType(static_cast<TFillType>(cbGenerate->itemData(index).toInt()));
  });
  connect(chkIncludeNulls, &QCheckBox::toggled, this, [this](bool on) {
    if (TCustomFillField* field = SelectedField(); field && !loading_) {
      field->IncludeNulls = on;
      ItemSettingsChanged();
    }
  });
  connect(edNullPercentage, &QSpinBox::valueChanged, this, [this](int percentage) {
    if (TCustomFillField* field = SelectedField(); field && !loading_) {
      field->NullPercentage = percentage;
      ItemSettingsChanged();
    }
  });
  return grpField;
}

// For a field row this yields the field's owning item; LoadField and SelectionChanged rely on
// that.
TkorFillable* TfrmProjectEditor::SelectedItem() const { return model_->Item(tvItems->currentIndex()); }

TCustomFillField* TfrmProjectEditor::SelectedField() const { return model_->Field(tvItems->currentIndex()); }

// The cast holds because every page added to frames is a TfraFieldFrame.
TfraFieldFrame* TfrmProjectEditor::FieldFrame() const { return static_cast<TfraFieldFrame*>(frames->currentWidget()); }

void TfrmProjectEditor::SelectItem(const TkorFillable& item) { tvItems->setCurrentIndex(model_->IndexOf(item)); }

void TfrmProjectEditor::SelectField(const TCustomFillField& field) {
  const QModelIndex index = model_->IndexOf(field);
  // The parent item is expanded so the selected field row is visible.
  tvItems->expand(index.parent());
  tvItems->setCurrentIndex(index);
}

void TfrmProjectEditor::SelectionChanged() {
  // A text left that is not a valid value goes with the selection: the user hears of it.
  if (QLineEdit* invalid = FirstInvalidLine(settings)) {
    Inform(this, Q(Format("%s: \"%s\" is not a valid value for \"%s\"; the value before it is kept.", shownName_,
                          invalid->text().toStdString(), invalid->accessibleName().toStdString())));
    for (QLineEdit* edit : settings->findChildren<QLineEdit*>()) MarkInvalid(edit, false);
    model_->SetInvalidField(nullptr);
  }
  UpdateSuggestBanner();
  TkorFillable* item = SelectedItem();
  TCustomFillField* field = SelectedField();
  // Moves and per-item suggestions need an item; the SQL-for-table action needs a table, and
  // delete needs a statement.
  for (QAction* action : {aMoveUp, aMoveDown, aMoveToTop, aMoveToBottom}) action->setEnabled(item != nullptr);
  aSuggestSelected->setEnabled(item != nullptr);
  aCreateSQLForTable->setEnabled(AsTable(item) != nullptr);
  aDeleteSQL->setEnabled(AsStatement(item) != nullptr);
  // A field row is checked first; it always has an item, which names it as "item.field".
  if (field) {
    LoadField(*field);
    settings->setCurrentIndex(2);
    shownName_ = item->Name + "." + field->GetName();
  } else if (item) {
    LoadItem(*item);
    settings->setCurrentIndex(1);
    shownName_ = item->Name;
  }
  // No selection clears the preview and shows the blank page; shownName_ keeps the last name.
  if (item) {
    previewTimer_->start();
  } else {
    tblPreview->clear();
    settings->setCurrentIndex(0);
  }
}

void TfrmProjectEditor::LoadItem(TkorFillable& item) {
  // Set for the whole load so the change handlers of the filled controls skip writing back.
  loading_ = true;
  grpItem->setTitle(Q(Format("Item Settings: %s", item.Name)));
  cbMethod->setCurrentIndex(item.GetFillMode());
  edRows->setText(QString::number(item.Rows));
  // The lower bound shows Rows because it shares that field with "Rows to generate".
  edRowsFrom->setText(QString::number(item.Rows));
  edRowsTo->setText(QString::number(item.RowsTo));
  edRowsPerTransaction->setText(QString::number(item.RowsPerTransaction));
  for (QLineEdit* edit : {edRows, edRowsFrom, edRowsTo, edRowsPerTransaction}) MarkInvalid(edit, false);
  edRowsDistribution->setText(Q(item.RowsDistribution.Text()));
  // The texts come from the item, so earlier marks are cleared.
  MarkInvalid(edRowsDistribution, "", RowsDistributionHint);
  TkorFillableRelation* table = AsTable(item);
  chkEmptyTable->setEnabled(table != nullptr);
  chkEmptyTable->setChecked(table && table->EmptyTable);
  edSQLBefore->setPlainText(Q(item.EventBefore));
  edSQLAfter->setPlainText(Q(item.EventAfter));
  FillMasterChoices(item);
  LoadLookups(item);
  ShowMethodControls();
  loading_ = false;
}

void TfrmProjectEditor::ShowMethodControls() {
  const int mode = cbMethod->currentIndex();
  // The Rows group's form is reached through the parent of edRows; the bounds row is hidden
  // through its container widget. Rows per transaction and the empty-table box stay visible for
  // every method.
  auto* form = static_cast<QFormLayout*>(edRows->parentWidget()->layout());
  form->setRowVisible(edRows, mode == fmFixedRows);
  form->setRowVisible(edRowsFrom->parentWidget(), mode == fmRandomRows || mode == fmForEachMaster);
  form->setRowVisible(edRowsDistribution, mode == fmRandomRows || mode == fmForEachMaster);
  form->setRowVisible(cbMasterItem, mode == fmForEachMaster);
  form->setRowVisible(cbLookup, mode == fmAllFromLookup);
}

// Entries are bold group captions with data mlGroup, then tables, views and the item's lookups
// with their master kind as data. The current master must match on both text and kind, so a lookup
// named like a table is not taken for it; an empty master, or none matching, leaves index -1.
void TfrmProjectEditor::FillMasterChoices(TkorFillable& item) {
  cbMasterItem->clear();
  auto group = [this](const char* caption) {
    cbMasterItem->addItem(caption, mlGroup);
    QFont bold = cbMasterItem->font();
    bold.setBold(true);
    cbMasterItem->setItemData(cbMasterItem->count() - 1, bold, Qt::FontRole);
  };
  group("Tables");
  for (const auto& table : Project().RelationNames) cbMasterItem->addItem(Q(table.Name), mlRelation);
  group("Views");
  for (IZPL_View& view : ListOf<IZPL_View>(Project().GetStructureEngine()->GetSchema().GetViews()))
    cbMasterItem->addItem(Q(view.GetDisplayName()), mlRelation);
  group("Lookups");
  for (const auto& lookup : item.Lookups()) cbMasterItem->addItem(Q(lookup->GetName()), mlLookup);
  int current = -1;
  for (int i = 0; i < cbMasterItem->count() && !item.MasterObject.empty(); ++i)
    if (cbMasterItem->itemText(i) == Q(item.MasterObject) &&
        cbMasterItem->itemData(i).toInt() == static_cast<int>(item.GetMasterObjectType()))
      current = i;
  cbMasterItem->setCurrentIndex(current);
  cbLookup->clear();
  for (const auto& lookup : item.Lookups()) cbLookup->addItem(Q(lookup->GetName()));
  // An empty or unknown lookup name leaves no current entry.
  cbLookup->setCurrentIndex(cbLookup->findText(Q(item.AllFromLookupName)));
}

void TfrmProjectEditor::LoadLookups(TkorFillable& item) {
  lvLookups->clear();
  for (const auto& lookup : item.Lookups())
    new QTreeWidgetItem(lvLookups, {Q(lookup->GetName()), Q(LookupTypeText(lookup->GetLookupType())),
                                    Q(ItemGetModeText(static_cast<TItemGetMode>(lookup->GetMode)))});
  // Editing and deleting need at least one lookup.
  aDeleteLookups->setEnabled(!item.Lookups().empty());
  aEditLookup->setEnabled(!item.Lookups().empty());
}

// Returns false when nothing is selected or the choice is refused. A group caption, an unknown
// text and the item itself as its own master are refused; the combo is refilled under loading_ so
// it shows the previous master again.
bool TfrmProjectEditor::ChooseMaster(const QString& text) {
  TkorFillable* item = SelectedItem();
  if (!item) return false;
  const int index = cbMasterItem->findText(text);
  const int kind = index < 0 ? mlGroup : cbMasterItem->itemData(index).toInt();
  if (kind == mlGroup || (kind == mlRelation && text == Q(item->Name))) {
    Inform(this, CannotUse);
    loading_ = true;
    FillMasterChoices(*item);
    loading_ = false;
    return false;
  }
  cbMasterItem->setCurrentIndex(index);
  item->MasterObject = text.toStdString();
  // The combo data converts directly because mlRelation and mlLookup equal the motRelation and
  // motLookup values.
  item->MasterObjectType = static_cast<TMasterObjectType>(kind);
  ItemSettingsChanged();
  return true;
}

// Returns false when nothing is selected, the lookup is unknown or its mode is refused; only
// sequential or unique lookups can give all rows, and any other clears the item's choice and the
// combo.
bool TfrmProjectEditor::ChooseAllRowsLookup(const QString& name) {
  TkorFillable* item = SelectedItem();
  TCustomDataLookup* lookup = item ? item->FindLookup(name.toStdString()) : nullptr;
  if (!lookup) return false;
  if (lookup->GetMode != igmSequential && lookup->GetMode != igmUnique) {
    Inform(this, LookupModeNeeded);
    item->AllFromLookupName.clear();
    cbLookup->setCurrentIndex(-1);
    ItemSettingsChanged();
    return false;
  }
  if (AskQuestion(this, AssignLookupColumns, "project.assignlookupcolumns")) {
    // Field and lookup column by position; a field with a fill type keeps it, and its column
    // goes unused.
    const TFillFieldList& fields = item->GetFields();
    // Pairing stops at the shorter list: a lookup with three columns and an item with two fields
    // pairs fields 0 and 1 with columns 0 and 1, and column 2 stays unused.
    for (int i = 0; i < lookup->Columns.Count() && i < static_cast<int>(fields.size()); ++i) {
      TCustomFillField& field = *fields[static_cast<std::size_t>(i)];
      if (field.GetFillType() != fltNothing) continue;
      field.SetFillType(fltValueFromLookup);
      field.LookupName = lookup->GetName();
      field.LookupColumn = lookup->Columns.Name(i);
      field.ItemGetMode = igmLookupDefined;
    }
  }
  item->AllFromLookupName = lookup->GetName();
  cbLookup->setCurrentIndex(cbLookup->findText(name));
  ItemSettingsChanged();
  return true;
}

// Sequence fill types are offered only for a field with a column, in a schema that has sequences.
// The combo lists the types offered for the field's data type, with the field's type current, and
// the frame for the data type is shown before it gets the field.
void TfrmProjectEditor::LoadField(TCustomFillField& field) {
  loading_ = true;
  TkorFillable& item = *SelectedItem();
  grpField->setTitle(Q(Format("Column/Parameter Settings: %s (%s)", field.GetName(), DataTypeText(field.GetDataType()))));
  const bool sequences = field.Column != nullptr && item.GetSchema().GetSequences().Count() > 0;
  cbGenerate->clear();
  for (TFillType fillType : FillTypesOffered(field.GetDataType(), sequences))
    cbGenerate->addItem(Q(FillTypeText(fillType)), static_cast<int>(fillType));
  cbGenerate->setCurrentIndex(cbGenerate->findData(static_cast<int>(field.GetFillType())));
  chkIncludeNulls->setChecked(field.IncludeNulls);
  edNullPercentage->setValue(field.NullPercentage);
  // at() throws when no frame was added for the data type.
  TfraFieldFrame* frame = frameByType_.at(field.GetDataType());
  ShowInStack(frames, frame);
  frame->SetField(&field, &item);
  loading_ = false;
}

// Returns false with no field, a refused type or a type not offered. "Value from master" needs the
// item's "For each in ..." method; otherwise the combo goes back to the field's current type.
bool TfrmProjectEditor::ChooseFillType(TFillType fillType) {
  TCustomFillField* field = SelectedField();
  TkorFillable* item = SelectedItem();
  if (!field) return false;
  if (fillType == fltValueFromMaster && item->GetFillMode() != fmForEachMaster) {
    Inform(this, MasterOnly);
    cbGenerate->setCurrentIndex(cbGenerate->findData(static_cast<int>(field->GetFillType())));
    return false;
  }
  const int index = cbGenerate->findData(static_cast<int>(fillType));
  if (index < 0) return false;
  cbGenerate->setCurrentIndex(index);
  field->SetFillType(fillType);
  // The frame is given the field again so it shows the controls of the new fill type.
  FieldFrame()->SetField(field, item);
  ItemSettingsChanged();
  return true;
}

// Every item or field change ends here: banner, project change flag, the item's tree row and a
// restarted preview timer.
void TfrmProjectEditor::ItemSettingsChanged() {
  UpdateSuggestBanner();
  Project().Change();
  if (TkorFillable* item = SelectedItem()) model_->ItemChanged(*item);
  previewTimer_->start();
}

// Fired by the timer; with no item selected nothing is asked.
void TfrmProjectEditor::RequestPreview() {
  TkorFillable* item = SelectedItem();
  if (!item) return;
  // Nothing to show yet: say what to do instead of the error a run would give.
  if (!item->HasFillTypes()) {
    ShowPreviewHint(Format("No column of %s has a fill setting yet: choose how its columns are filled, or use "
                           "Suggest Settings.", item->Name));
    return;
  }
  // The request carries the whole project as document text, the item name and the row count;
  // results arrive later through Ready.
  preview_->Request(ProjectDocumentText(Project()), item->Name, PreviewRows);
}

// A grey one-cell hint instead of rows; clearing previewedItem_ makes the next real preview scroll
// back to its first column.
void TfrmProjectEditor::ShowPreviewHint(const std::string& text) {
  tblPreview->clear();
  tblPreview->clearSpans();
  tblPreview->setColumnCount(1);
  tblPreview->setRowCount(1);
  tblPreview->setHorizontalHeaderItem(0, new QTableWidgetItem(""));
  auto* cell = new QTableWidgetItem(Q(text));
  cell->setForeground(palette().color(QPalette::PlaceholderText));
  tblPreview->setItem(0, 0, cell);
  tblPreview->resizeColumnsToContents();
  previewedItem_.clear();
}

void TfrmProjectEditor::UpdateSuggestBanner() {
  bool any = false;
  // The banner shows only while no item of the project has a fill setting.
  for (const auto& item : Project().Items()) any = any || item->HasFillTypes();
  pnlSuggest->setVisible(!any);
}

void TfrmProjectEditor::ShowPreview(const TPreviewResult& result) {
  TkorFillable* item = SelectedItem();
  // Results for an item no longer selected are dropped.
  if (!item || item->Name != result.Item) return;
  tblPreview->clear();
  tblPreview->clearSpans();
  tblPreview->setColumnCount(static_cast<int>(result.Headers.size()));
  // One extra row holds the error message when there is one.
  tblPreview->setRowCount(static_cast<int>(result.Rows.size()) + (result.Error.empty() ? 0 : 1));
  for (std::size_t c = 0; c < result.Headers.size(); ++c)
    tblPreview->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(Q(result.Headers[c])));
  for (std::size_t r = 0; r < result.Rows.size(); ++r)
    for (std::size_t c = 0; c < result.Rows[r].size(); ++c)
      tblPreview->setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(Q(result.Rows[r][c])));
  if (!result.Error.empty()) {
    // The message of what failed in the row it kept from being made: in the cell of the column
    // whose value failed, else across the row.
    const int row = static_cast<int>(result.Rows.size());
    const auto failed = std::ranges::find(result.Headers, result.ErrorColumn);
    const int column = failed == result.Headers.end() ? -1 : static_cast<int>(failed - result.Headers.begin());
    if (tblPreview->columnCount() == 0) {
      tblPreview->setColumnCount(1);
      tblPreview->setHorizontalHeaderItem(0, new QTableWidgetItem("Error"));
    }
    auto* cell = new QTableWidgetItem(Q(result.Error));
    cell->setForeground(QColor(170, 0, 0));
    cell->setToolTip(Q(result.Error));
    tblPreview->setItem(row, std::max(column, 0), cell);
    if (column < 0 && tblPreview->columnCount() > 1) tblPreview->setSpan(row, 0, 1, tblPreview->columnCount());
  }
  tblPreview->resizeColumnsToContents();
  // Another item's table starts at its first column.
  if (previewedItem_ != result.Item) tblPreview->horizontalScrollBar()->setValue(0);
  previewedItem_ = result.Item;
}

// Returns with no selection. For top and bottom the order is rebuilt without the item and the item
// inserted at the front or end. The model is reloaded and the item selected again.
void TfrmProjectEditor::MoveSelected(int how) {
  TkorFillable* item = SelectedItem();
  if (!item) return;
  TkorFillProject& project = Project();
  const int index = project.IndexOfItem(item);
  if (how == 0) project.MoveItemUp(index);
  else if (how == 1) project.MoveItemDown(index);
  else {
    std::vector<TkorFillable*> order;
    for (const auto& each : project.Items())
      if (each.get() != item) order.push_back(each.get());
    order.insert(how == 2 ? order.begin() : order.end(), item);
    project.SetItemOrder(order);
  }
  model_->Reload();
  SelectItem(*item);
}

// The shuffle methods are smAllTables, smTablesToFill and smTablesWithOptions; the selected item
// is kept selected after the reload.
void TfrmProjectEditor::Reorder(std::uint8_t shuffleMethod) {
  TkorFillable* item = SelectedItem();
  Project().ShuffleTables(shuffleMethod);
  model_->Reload();
  if (item) SelectItem(*item);
}

// Asks first; the reload and SelectionChanged then show the cleared settings.
void TfrmProjectEditor::ClearSettings() {
  if (!AskQuestion(this, "Clear the fill settings of all items?")) return;
  Project().ClearSettings();
  model_->Reload();
  SelectionChanged();
}

void TfrmProjectEditor::OpenFromFile() {
  const QString file = QFileDialog::getOpenFileName(this, "Open Project From File", {}, ProjectFilter);
  // A cancelled dialog gives an empty name and loads nothing.
  if (!file.isEmpty()) LoadFile(file.toStdString());
}

void TfrmProjectEditor::LoadFile(const std::string& file) {
  TkorFillProject& project = Project();
  bool empty = true;
  // The project counts as empty when no item has a fill setting or a lookup; only then is merging
  // not offered.
  for (const auto& item : project.Items()) empty = empty && !item->HasFillTypes() && item->Lookups().empty();
  const bool merge = !empty && AskQuestion(this, MergeQuestion);
  // Without merging the current settings are cleared before the file is read.
  if (!merge) project.ClearSettings();
  std::vector<std::string> missing;
  try {
    // Returns the names of file entries the database lacks; a load error is shown, and the pages
    // are refreshed either way.
    missing = LoadProjectFromFile(project, file, merge);
  } catch (const std::exception& e) {
    TfrmMessage::ShowError(this, e.what());
  }
  model_->Reload();
  LoadProjectPage();
  SelectionChanged();
  if (!missing.empty()) {
    std::string names;
    // The missing names are joined with ", ".
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    Inform(this, Q("The database has no tables or procedures named " + names + "; their settings were skipped."));
  }
}

void TfrmProjectEditor::SaveToFile() {
  // Named after the project as it is called now; a project without a name yet is "project".
  const std::string name = Trim(edName->text().toStdString());
  // The suggested file name is the trimmed name with ".xml", or "project.xml" when it is empty.
  QString file = QFileDialog::getSaveFileName(this, "Save Project To File", Q((name.empty() ? "project" : name) + ".xml"),
                                              ProjectFilter);
  if (file.isEmpty()) return;
  SaveProjectToFile(Project(), file.toStdString());
}

// Does nothing without an item or selected rows; asks before deleting.
void TfrmProjectEditor::DeleteLookups() {
  TkorFillable* item = SelectedItem();
  if (!item || lvLookups->selectedItems().isEmpty()) return;
  if (!AskQuestion(this, "Do you want to delete the selected lookups?")) return;
  std::vector<TCustomDataLookup*> chosen;
  for (QTreeWidgetItem* line : lvLookups->selectedItems())
    chosen.push_back(item->Lookups()[static_cast<std::size_t>(lvLookups->indexOfTopLevelItem(line))].get());
  for (TCustomDataLookup* lookup : chosen) item->RemoveLookup(*lookup);
  ItemSettingsChanged();
  // Reloading the item refreshes the list and the master and lookup choices.
  LoadItem(*item);
}

// With edit set, the current list row picks the lookup by position, and no current row does
// nothing; without it lookup stays null for a new one.
void TfrmProjectEditor::DefineLookup(bool edit) {
  TkorFillable* item = SelectedItem();
  if (!item) return;
  TCustomDataLookup* lookup = nullptr;
  if (edit) {
    QTreeWidgetItem* line = lvLookups->currentItem();
    if (!line) return;
    lookup = item->Lookups()[static_cast<std::size_t>(lvLookups->indexOfTopLevelItem(line))].get();
  }
  TfrmDefineLookup wizard(this, *item, lookup);
  if (wizard.exec() != QDialog::Accepted) return;
  ItemSettingsChanged();
  LoadItem(*item);
}

// A null command creates a new statement, and a given table makes it insert into that table. After
// acceptance the model is reloaded and the dialog's statement selected.
void TfrmProjectEditor::EditSQL(TkorFillableSQLCommand* command, TkorFillable* table) {
  TfrmCustomSQL dialog(this, Project(), command, table);
  if (dialog.exec() != QDialog::Accepted) return;
  model_->Reload();
  SelectItem(*dialog.Command());
  SelectionChanged();
}

void TfrmProjectEditor::DeleteSQL() {
  // AsStatement yields null for a non-statement or no selection, so only a custom SQL statement is
  // deleted, and only after confirmation.
  TkorFillableSQLCommand* command = AsStatement(SelectedItem());
  if (!command ||
      !AskQuestion(this, Q(Format("Are you sure you want to delete custom SQL statement \"%s\"?", command->Name))))
    return;
  Project().RemoveItem(*command);
  model_->Reload();
  SelectionChanged();
}

// With selectedOnly and no item nothing happens; for all items the item list stays empty.
void TfrmProjectEditor::Suggest(bool selectedOnly) {
  TkorFillable* item = SelectedItem();
  if (selectedOnly && !item) return;
  TSuggestOptions options;
  // One moment is taken for the whole run.
  options.Now = Now();
  std::vector<TkorFillable*> items;
  if (selectedOnly) items.push_back(item);
  std::vector<TFillSuggestion> suggestions;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    suggestions = SuggestFillSettings(Project(), items, options);
    QApplication::restoreOverrideCursor();
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    TfrmMessage::ShowError(this, e.what());
    return;
  }
  // After success the project is marked changed, the model reloaded and the previous item selected
  // again.
  Project().Change();
  model_->Reload();
  if (item) SelectItem(*item);
  SelectionChanged();
  TfrmMessage reasons(this);
  reasons.setWindowTitle("Suggest Settings");
  // One line per suggestion, "Item.Field: setting - reason"; the dot comes only with a field, so
  // an item-level suggestion for "Orders" reads "Orders: ...".
  for (const TFillSuggestion& suggestion : suggestions)
    reasons.AddMessage(2, Format("%s%s%s: %s - %s", suggestion.Item, suggestion.Field.empty() ? "" : ".", suggestion.Field,
                                 suggestion.Setting, suggestion.Reason));
  if (suggestions.empty()) reasons.AddMessage(2, "Every field has a fill setting already.");
  else
    for (const std::string& line : RealismSummary(suggestions)) reasons.AddMessage(2, line);
  // The message box only informs: no cancel and no don't-show option.
  reasons.CancelButton()->hide();
  reasons.DontShowCheck()->hide();
  reasons.exec();
}

bool TfrmProjectEditor::Save() {
  // Any marked invalid text blocks saving; the data tab is shown and the bad edit gets focus.
  if (QLineEdit* invalid = FirstInvalidLine(settings)) {
    Inform(this, Q(Format("%s: \"%s\" is not a valid value for \"%s\". Correct it before saving.", shownName_,
                          invalid->text().toStdString(), invalid->accessibleName().toStdString())));
    tabs->setCurrentIndex(1);
    invalid->setFocus();
    return false;
  }
  try {
    // An unacceptable name stops the save before anything is written.
    CheckProjectName(edName->text().toStdString(), &header_);
  } catch (const EAppError& e) {
    Inform(this, Q(e.what()));
    return false;
  }
  TkorFillProject& project = Project();
  project.Description = edDescription->toPlainText().toStdString();
  // A folder typed but not finished is applied here, so it may still ask which lookups follow.
  ChangeExternalFolder(edExternalFolder->text().toStdString());
  try {
    // Name, project and the ticked additional databases are written together; an EAppError is
    // shown as a warning, any other error as an error.
    SaveEditedProject(header_, project, edName->text().toStdString(), CheckedAdditionalDatabases());
  } catch (const EAppError& e) {
    Inform(this, Q(e.what()));
    return false;
  } catch (const std::exception& e) {
    TfrmMessage::ShowError(this, e.what());
    return false;
  }
  saved_ = true;
  // A new snapshot so HasUnsavedChanges is false right after saving.
  savedState_ = EditedState();
  return true;
}

// GIDs of the ticked databases, in list order.
std::vector<std::string> TfrmProjectEditor::CheckedAdditionalDatabases() const {
  std::vector<std::string> extra;
  for (int i = 0; i < lbAdditionalDatabases->count(); ++i)
    if (lbAdditionalDatabases->item(i)->checkState() == Qt::Checked)
      extra.push_back(lbAdditionalDatabases->item(i)->data(Qt::UserRole).toString().toStdString());
  return extra;
}

std::string TfrmProjectEditor::EditedState() {
  // The folder being typed counts as the project's; Save takes it the same way.
  TkorFillProject& project = Project();
  std::string state = ProjectDocumentText(project);
  // The trimmed name, the folder text and each ticked database ID follow the document text on
  // their own lines; any difference from savedState_ counts as unsaved.
  for (const std::string& part : {Trim(edName->text().toStdString()), edExternalFolder->text().toStdString()})
    state += "\n" + part;
  for (const std::string& database : CheckedAdditionalDatabases()) state += "\n" + database;
  return state;
}

bool TfrmProjectEditor::HasUnsavedChanges() { return EditedState() != savedState_; }

void TfrmProjectEditor::accept() {
  // The dialog closes only when the save succeeded.
  if (Save()) TfrmKORForm::accept();
}

void TfrmProjectEditor::keyPressEvent(QKeyEvent* event) {
  // A plain Enter or Return reaching the dialog is swallowed unless a button has focus, so it does
  // not press the default Save button.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  auto* button = qobject_cast<QAbstractButton*>(focusWidget());
  if (enter && event->modifiers() == Qt::NoModifier && !(button && button->hasFocus())) {
    event->accept();
    return;
  }
  TfrmKORForm::keyPressEvent(event);
}

void TfrmProjectEditor::reject() {
  // Yes goes through accept, which keeps the dialog open when saving fails; No closes without
  // saving; Cancel, or closing the question, keeps the dialog open.
  if (HasUnsavedChanges()) {
    switch (QMessageBox::question(this, Caption, "Do you want to save the changes to the project?",
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
      case QMessageBox::Yes:
        accept();
        return;
      case QMessageBox::No:
        break;
      default:
        return;
    }
  }
  TfrmKORForm::reject();
}

}  // namespace kor
