#pragma once
// "Import User Data": what a configuration export file holds, fully expanded; the objects the
// user ticks go through the import's decisions, and a summary says what was stored.

#include <QString>
#include <string>

#include "config/korConfigDBImportExport.h"
#include "gui/fKORForm.h"

class QTreeWidget;

namespace kor {

class TfrmConfigDBImport : public TfrmKORForm {
  Q_OBJECT
public:
  // Reads the file; one that is not an export file is refused.
  TfrmConfigDBImport(QWidget* parent, const std::string& fileName);

  // The dialog for the file; after "Import" the ticked objects are stored and the summary
  // shown. False when the user cancelled.
  static bool Run(QWidget* parent, const QString& fileName);

  // Stores the ticked objects, asking the user where the import has a question.
  TConfigImportResult ImportSelected();
  // An information box, or the messages window when there are messages besides the count.
  static void ShowSummary(QWidget* parent, const TConfigImportResult& result);

  QTreeWidget* treeFileContents;

private:
  // All objects read from the file; the stored ones leave it.
  TkorBasePersistentObjectList objects_;
};

}  // namespace kor
