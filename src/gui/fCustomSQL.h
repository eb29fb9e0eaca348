#pragma once
// The "Custom SQL Statement" dialog: a free SQL statement with ":name" parameters as an item of
// the project, the data type of each parameter, the table it empties and the SQL run before
// and after it.

#include "gui/fKORForm.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace kor {

class TkorFillable;
class TkorFillableSQLCommand;
class TkorFillProject;

class TfrmCustomSQL : public TfrmKORForm {
  Q_OBJECT
public:
  // Without a command the dialog makes a new one (for a table: its INSERT statement with a
  // parameter per column to start from) and adds it to the project; with one it changes it.
  TfrmCustomSQL(QWidget* parent, TkorFillProject& project, TkorFillableSQLCommand* command = nullptr,
                TkorFillable* table = nullptr);
  // The statement made or changed, after the dialog was accepted.
  TkorFillableSQLCommand* Command() const { return command_; }
  // Reads the parameters from the statement; the data types chosen for names still there stay.
  void ReadParameters();
  // Makes or changes the item; false (the dialog stays) when the name is refused.
  bool Apply();

  QLineEdit* edIdentifier;
  QPlainTextEdit* edStatement;
  QTableWidget* grdParameters;
  QComboBox* cbDeleteTable;
  QPlainTextEdit* edBefore;
  QPlainTextEdit* edAfter;

private:
  void AddParameter(const QString& name, int dataType);
  void accept() override;

  TkorFillProject& project_;
  TkorFillableSQLCommand* command_;
};

}  // namespace kor
