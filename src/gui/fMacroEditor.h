#pragma once
// "Edit Macro": a text field's macro composed from commands instead of typed.

#include <QListWidget>
#include <string>

#include "filler/generation/korMaskedValue.h"
#include "gui/fKORForm.h"

class QLineEdit;

namespace kor {

class TfrmMacroEditor : public TfrmKORForm {
  Q_OBJECT
public:
  // Compile errors of the macro are raised before anything shows.
  explicit TfrmMacroEditor(const std::string& macro, QWidget* parent = nullptr);

  // The macro the command list makes.
  std::string Macro() const;
  const TCommandList& Commands() const { return commands_; }

  QListWidget* lstCommands;
  QLineEdit* edtCommands;

private:
  void RebuildText();

  TCommandList commands_;
};

// Opens the editor on the macro; true with the new text when the user accepted. Compile
// errors of the given macro are raised before the dialog shows.
bool EditMacro(QWidget* parent, std::string& macro);

}  // namespace kor
