#pragma once
// The project editor ("Data Generator Project"): a project's name, database, data target and
// writer options, and for every item its rows, events, lookups and the fill settings of its
// columns or parameters. It edits the project, item, field and lookup objects themselves.

#include <QStringList>
#include <map>
#include <memory>
#include <string>

#include "filler/generation/korFillTypes.h"
#include "gui/fKORForm.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTreeView;
class QTableWidget;
class QTimer;
class QTreeWidget;

namespace kor {

class TCustomDataLookup;
class TCustomFillField;
class TLoadedProject;
class TProjectItemsModel;
class TProjectPreview;
struct TPreviewResult;
class TfraFieldFrame;
class TkorFillable;
class TkorFillableSQLCommand;
class TkorFillProject;
class TkorFillProjectInfo;

class TfrmProjectEditor : public TfrmKORForm {
  Q_OBJECT
public:
  // The editor on the header's project, connected to its database; when the database cannot
  // be reached the error is shown and there is no editor.
  static std::unique_ptr<TfrmProjectEditor> Create(QWidget* parent, TkorFillProjectInfo& header);
  // Edits modally; true when the user saved.
  static bool Edit(QWidget* parent, TkorFillProjectInfo& header);
  ~TfrmProjectEditor() override;

  TkorFillProject& Project() const;
  TProjectItemsModel& ItemsModel() const { return *model_; }
  // Stores the project in its header; false (the error shown) when it cannot be stored.
  bool Save();
  bool Saved() const { return saved_; }
  // Whether the project differs from what was opened or last saved.
  bool HasUnsavedChanges();
  // Closing with unsaved changes asks whether to save them first.
  void reject() override;

  // Selects the item's or the field's line in the tree.
  void SelectItem(const TkorFillable& item);
  void SelectField(const TCustomFillField& field);
  TkorFillable* SelectedItem() const;
  TCustomFillField* SelectedField() const;
  // The frame that shows the selected field's settings.
  TfraFieldFrame* FieldFrame() const;
  // Makes the item's master: a table, a view or one of its lookups ("Lookups" group).
  // False with "Cannot use this item." for anything else.
  bool ChooseMaster(const QString& text);
  // The lookup whose rows the item runs once each ("All rows from lookup").
  bool ChooseAllRowsLookup(const QString& name);
  // The fill type for the selected field; false when refused.
  bool ChooseFillType(TFillType fillType);
  // Reads a project file into the project; a project with settings asks whether to merge.
  void LoadFile(const std::string& file);
  // Offers the CSV lookups in the old folder to follow to the new one ("Select Lookups").
  void ChangeExternalFolder(const std::string& folder);
  void DefineLookup(bool edit);

  // "Project Settings"
  QTabWidget* tabs = nullptr;
  QLineEdit* edName;
  QPlainTextEdit* edDescription;
  QLabel* lblDatabase;
  QLineEdit* edExternalFolder;
  QComboBox* cbDataTarget;
  QComboBox* cbLocale;
  QCheckBox* chkHideProcedures;
  QStackedWidget* targetOptions;
  QCheckBox* chkEmptyReverse;
  QListWidget* lbAdditionalDatabases;
  QLineEdit* edScriptFile;
  QLineEdit* edScriptFolder;
  QCheckBox* chkScriptOverwrite;
  QCheckBox* chkInsertCommit;
  QLineEdit* edCSVFolder;
  QComboBox* cbTextDelimiter;
  QComboBox* cbColumnDelimiter;
  QCheckBox* chkCSVOverwrite;
  QCheckBox* chkWindowsDate;
  QCheckBox* chkIncludeHeader;
  QLineEdit* edXMLFolder;
  QCheckBox* chkXMLOverwrite;
  QLineEdit* edYAMLFolder;
  QCheckBox* chkYAMLOverwrite;
  // "Data Settings"
  QTreeView* tvItems = nullptr;
  // Offers the suggestions while the project has no setting at all.
  QFrame* pnlSuggest;
  QPushButton* btnSuggestAll;
  QStackedWidget* settings;
  QGroupBox* grpItem;
  QComboBox* cbMethod;
  QLineEdit* edRows;
  QLineEdit* edRowsFrom;
  QLineEdit* edRowsTo;
  QLineEdit* edRowsDistribution;
  QComboBox* cbMasterItem;
  QComboBox* cbLookup;
  QLineEdit* edRowsPerTransaction;
  QCheckBox* chkEmptyTable;
  QPlainTextEdit* edSQLBefore;
  QPlainTextEdit* edSQLAfter;
  QTreeWidget* lvLookups;
  QGroupBox* grpField;
  QComboBox* cbGenerate;
  QCheckBox* chkIncludeNulls;
  QSpinBox* edNullPercentage;
  QStackedWidget* frames;
  // The first rows of the selected item, refreshed as its settings change.
  QTableWidget* tblPreview;
  // Actions
  QAction* aSave;
  QAction* aMoveUp;
  QAction* aMoveDown;
  QAction* aMoveToTop;
  QAction* aMoveToBottom;
  QAction* aOrderAllTables;
  QAction* aOrderTablesToFill;
  QAction* aOrderTablesWithOptions;
  QAction* aClearSettings;
  QAction* aContextHelp;
  QAction* aOpenFromFile;
  QAction* aSaveToFile;
  QAction* aSuggestSelected;
  QAction* aSuggestAll;
  QAction* aDefineLookup;
  QAction* aEditLookup;
  QAction* aDeleteLookups;
  QAction* aCreateSQL;
  QAction* aCreateSQLForTable;
  QAction* aDeleteSQL;

private:
  TfrmProjectEditor(QWidget* parent, TkorFillProjectInfo& header);
  void Prepare();
  void BuildActions();
  QWidget* BuildProjectPage();
  QWidget* BuildDataPage();
  QWidget* BuildItemSettings();
  QWidget* BuildFieldSettings();
  void LoadProjectPage();
  void StoreOption(std::string_view key, const std::string& value);

  void SelectionChanged();
  void LoadItem(TkorFillable& item);
  void LoadField(TCustomFillField& field);
  void LoadLookups(TkorFillable& item);
  void ShowMethodControls();
  void FillMasterChoices(TkorFillable& item);
  // The item's or field's settings changed: the tree shows them again.
  void ItemSettingsChanged();
  void MoveSelected(int how);
  void Reorder(std::uint8_t shuffleMethod);
  void ClearSettings();
  void OpenFromFile();
  void SaveToFile();
  void DeleteLookups();
  // Changes the statement, or makes a new one (from the table's INSERT when one is given).
  void EditSQL(TkorFillableSQLCommand* command, TkorFillable* table);
  void DeleteSQL();
  // Settings for the fields without a fill rule, with the reasons shown.
  void Suggest(bool selectedOnly);
  void accept() override;
  // Enter in a field finishes the typing, it does not save: Save is a click or Ctrl+S.
  void keyPressEvent(QKeyEvent* event) override;
  // What saving stores: the project's document, its name and additional databases.
  std::string EditedState();
  std::vector<std::string> CheckedAdditionalDatabases() const;
  void RequestPreview();
  void ShowPreview(const TPreviewResult& result);
  // A line in the preview's place that says what to do.
  void ShowPreviewHint(const std::string& text);
  void UpdateSuggestBanner();

  TkorFillProjectInfo& header_;
  std::unique_ptr<TLoadedProject> loaded_;
  TProjectItemsModel* model_ = nullptr;
  std::map<TDataType, TfraFieldFrame*> frameByType_;
  TProjectPreview* preview_ = nullptr;
  QTimer* previewTimer_ = nullptr;
  bool loading_ = false;
  // The item or field whose settings are shown ("ITEM" or "ITEM.FIELD"), for messages.
  std::string shownName_;
  // The item the preview shows; another one starts scrolled to its first column.
  std::string previewedItem_;
  bool saved_ = false;
  std::string savedState_;
};

}  // namespace kor
