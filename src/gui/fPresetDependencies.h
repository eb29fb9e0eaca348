#pragma once
// "Template Dependencies": the projects that use a template that was about to be deleted,
// with the choice to delete it anyway.

#include "gui/fKORForm.h"

class QPushButton;
class QTreeWidget;

namespace kor {

class TCustomPreset;

class TfrmPresetDependencies : public TfrmKORForm {
  Q_OBJECT
public:
  explicit TfrmPresetDependencies(TCustomPreset& preset, QWidget* parent = nullptr);

  // True when the user chose "Force Delete".
  static bool Open(QWidget* parent, TCustomPreset& preset);

  QTreeWidget* treeProjectList;
  QPushButton* btnForceDelete;
};

}  // namespace kor
