#pragma once
// The lookup wizard ("Define Lookup"): the kind of lookup, its source (a table or view, a CSV
// file with a preview of its fields, or an SQL statement with the server's result columns),
// the columns kept, and how rows are picked. It makes a new lookup of the item or changes one.

#include <memory>
#include <string>

#include "filler/generation/korFillTypes.h"
#include "gui/fKORForm.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace kor {

class TCustomDataLookup;
class TkorFillable;

class TfrmDefineLookup : public TfrmKORForm {
  Q_OBJECT
public:
  // Without a lookup the wizard makes a new one and adds it to the item; with one, it changes
  // that lookup (its kind stays).
  TfrmDefineLookup(QWidget* parent, TkorFillable& item, TCustomDataLookup* lookup = nullptr);
  // The lookup made or changed, after Finish.
  TCustomDataLookup* Lookup() const { return lookup_; }

  TLookupType LookupType() const;
  void SetLookupType(TLookupType type);
  void Next();
  void Back();
  // Makes or changes the lookup; false (and the wizard stays) when its name is taken.
  bool Finish();
  // Reads the CSV file's first records into the preview.
  void RefreshPreview();
  // Asks the server for the statement's result columns.
  void GetColumns();

  QStackedWidget* pages;
  QButtonGroup* rbTypes;
  // Table or view
  QLabel* lblRelation;
  QComboBox* cbRelation;
  QListWidget* lbColumns;
  QLineEdit* edOrderBy;
  QPushButton* btnOrderBy;
  QLineEdit* edWhere;
  QComboBox* cbDatabase;
  // CSV file
  QLineEdit* edFile;
  QComboBox* cbColumnDelimiter;
  QComboBox* cbTextDelimiter;
  QLineEdit* edNullString;
  QCheckBox* chkSkipHeader;
  QTableWidget* grdPreview;
  // SQL statement
  QLineEdit* edIdentifier;
  QPlainTextEdit* edSQL;
  QComboBox* cbSQLDatabase;
  QPushButton* btnGetColumns;
  QListWidget* lbSQLColumns;
  // Last page
  QComboBox* cbSelectMode;
  QCheckBox* chkWrap;
  QPushButton* btnBack;
  QPushButton* btnNext;
  QPushButton* btnFinish;

private:
  QWidget* BuildTypePage();
  QWidget* BuildRelationPage();
  QWidget* BuildCSVPage();
  QWidget* BuildSQLPage();
  QWidget* BuildModePage();
  void FillRelations();
  void FillColumns();
  void Load(const TCustomDataLookup& lookup);
  // The controls' settings into the lookup of the chosen kind.
  void ApplyTo(TCustomDataLookup& lookup) const;
  std::string FullPath(const std::string& file) const;
  void UpdateButtons();
  void accept() override;

  TkorFillable& item_;
  TCustomDataLookup* lookup_;
  bool editing_;
};

}  // namespace kor
