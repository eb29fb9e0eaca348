#pragma once
// "Database Registration Dependencies": the projects that keep a registration from being deleted.

#include "gui/fKORForm.h"

class QLabel;
class QTreeWidget;

namespace kor {

class TCustomDBRegistration;

class TfrmDatabaseDependencies : public TfrmKORForm {
  Q_OBJECT
public:
  TfrmDatabaseDependencies(QWidget* parent, const TCustomDBRegistration& registration);
  // Shows the dialog modally.
  static void Open(QWidget* parent, const TCustomDBRegistration& registration);

  QLabel* lbInfo;
  // "Project", "Default Database".
  QTreeWidget* treeProjectList;
};

}  // namespace kor
