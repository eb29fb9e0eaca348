#pragma once
// Base of the program's dialogs: the window's place and size live in the settings store under
// "Forms\" and the class name, restored when shown and saved when closed. F1 and a "&Help"
// button open the help page of the dialog's context (SetHelpContext).

#include <QDialog>

namespace kor {

class TfrmKORForm : public QDialog {
  Q_OBJECT
public:
  explicit TfrmKORForm(QWidget* parent = nullptr);
  // Opens the help page of the focused control's context.
  void ShowHelp();

protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

private:
  std::string Section() const;
  bool restored_ = false;
};

}  // namespace kor
