#pragma once
// The template list: the stored templates in six groups by data type, with a read-only view of
// the selected one; templates are created, edited, copied and deleted from here.

#include <vector>

#include "filler/generation/korFillTypes.h"
#include "gui/fKORFrame.h"

class QAction;
class QTreeWidget;
class QTreeWidgetItem;

namespace kor {

class TCustomPreset;
class TfrmPresetOptionsFrame;

class TfrmListPresetsFrame : public TfrmKORFrame {
  Q_OBJECT
public:
  explicit TfrmListPresetsFrame(QWidget* parent = nullptr);
  void RefreshFrame() override;

  TCustomPreset* Selected() const;
  // Selects the template's node.
  void Select(const TCustomPreset* preset);

  QTreeWidget* treePresets;
  TfrmPresetOptionsFrame* frmDetails;
  QAction* aPresetNew;
  QAction* aPresetEdit;
  QAction* aPresetCopy;
  QAction* aDeletePreset;

private:
  struct TGroup {
    TDataType dataType;
    std::vector<TCustomPreset*> presets;  // not owned: the manager's
    QTreeWidgetItem* node;
  };
  void SelectionChanged();
  void NewPreset();
  void EditPreset();
  void CopyPreset();
  void DeletePreset();
  void FillNode(QTreeWidgetItem* node, const TCustomPreset& preset);

  std::vector<TGroup> groups_;
};

}  // namespace kor
