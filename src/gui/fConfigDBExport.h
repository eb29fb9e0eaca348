#pragma once
// "Export User Data": ticks the templates, database registrations and projects to write into a
// configuration export file (.korx).

#include <string>
#include <vector>

#include "gui/fKORForm.h"

class QCheckBox;
class QTreeWidget;

namespace kor {

class TkorBasePersistentObject;

class TfrmConfigDBExport : public TfrmKORForm {
  Q_OBJECT
public:
  // Lists the stored templates, registrations and projects, each in its manager's order.
  explicit TfrmConfigDBExport(QWidget* parent = nullptr);

  // Shows the dialog; "Export" asks for the file and writes it.
  static void Open(QWidget* parent);

  std::vector<TkorBasePersistentObject*> SelectedObjects() const;
  // Writes the ticked objects (passwords only when asked for); nothing ticked is refused.
  void ExportTo(const std::string& fileName) const;

  QTreeWidget* treeConfigContents;
  // Off unless the user wants the registrations' passwords in the file.
  QCheckBox* chkPasswords;

private:
  void ExportClicked();
};

}  // namespace kor
