#pragma once
// "Edit Macro": a text field's macro composed from commands instead of typed. The list holds
// one command object per entry; every change rebuilds the macro text from their command strings.

#include <string>
#include <vector>

#include "filler/generation/korMaskedValue.h"
#include "gui/fKORForm.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kor {

class TfrmMacroEditor : public TfrmKORForm {
  Q_OBJECT
public:
  // fieldNames: the item's fields in order, for the other-column command; editedField (0-based,
  // or -1) is left out of them. Compile errors of the macro are raised before anything shows.
  TfrmMacroEditor(const std::string& macro, const std::vector<std::string>& fieldNames, int editedField,
                  QWidget* parent = nullptr);

  // The macro the command list makes.
  std::string Macro() const;
  const TCommandList& Commands() const { return commands_; }
  // As a double click on a node of the tree: adds its command, selected.
  void AddCommandOfNode(QTreeWidgetItem* node);

  QListWidget* lstCommands;
  QTreeWidget* treeCommands;
  QLineEdit* edtCommands;
  QAction* aMoveUp;
  QAction* aMoveDown;
  QAction* aDelete;
  QStackedWidget* pgOptions;
  QLineEdit* edtConstant;
  QSpinBox* spnSeqStart;
  QSpinBox* spnSeqDigits;
  QCheckBox* chkSeqTrim;
  QSpinBox* spnRndBottom;
  QSpinBox* spnRndSpan;
  QSpinBox* spnRndDigits;
  QCheckBox* chkRndTrim;
  QComboBox* cbxLibrary;
  QCheckBox* chkLibRemove;
  QLineEdit* edtFileName;
  QComboBox* cbxFileMode;
  QComboBox* cbxColumn;
  QCheckBox* chkColRemove;

private:
  QWidget* MakeOptionPages();
  void FillTree();
  void ShowOptions();
  // The command whose options are shown: the single selected entry.
  TCommand* Selected() const;
  // Writes a control's change into the selected command and rebuilds the text.
  template <typename T, typename Apply>
  void Edit(Apply apply);
  void AddEntry(std::unique_ptr<TCommand> command);
  void MoveSelected(int step);
  void DeleteSelected();
  void RebuildText();

  TCommandList commands_;
  int previousLibrary_ = -1;
  bool loading_ = false;
};

// Opens the editor on the macro; true with the new text when the user accepted. Compile
// errors of the given macro are raised before the dialog shows.
bool EditMacro(QWidget* parent, std::string& macro);
bool EditMacro(QWidget* parent, std::string& macro, const std::vector<std::string>& fieldNames, int editedField);

}  // namespace kor
