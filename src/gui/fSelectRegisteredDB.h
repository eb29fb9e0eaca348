#pragma once
// "Select A Database": picks one registered database, for a new project or for an imported
// project whose own database is not registered here.

#include "gui/fKORForm.h"

class QPushButton;

namespace kor {

class TCustomDBRegistration;
class TfrmListDatabasesBaseFrame;

class TfrmSelectRegisteredDB : public TfrmKORForm {
  Q_OBJECT
public:
  explicit TfrmSelectRegisteredDB(QWidget* parent = nullptr);

  // OK is enabled exactly while a row is selected.
  TfrmListDatabasesBaseFrame* List() const { return list_; }
  QPushButton* OkButton() const { return ok_; }

private:
  TfrmListDatabasesBaseFrame* list_;
  QPushButton* ok_;
};

// Shows the dialog: the chosen registration (the manager's; not owned), or nullptr when the
// user cancelled.
TCustomDBRegistration* SelectDatabase(QWidget* parent);

}  // namespace kor
