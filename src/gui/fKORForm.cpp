#include "gui/fKORForm.h"

#include <QApplication>
#include <QByteArray>
#include <QShortcut>

#include "foundation/korFolders.h"
#include "foundation/lxIniFile.h"
#include "gui/korHelp.h"

namespace kor {

TfrmKORForm::TfrmKORForm(QWidget* parent) : QDialog(parent) {
  // The main window's F1 does not reach a modal dialog.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &TfrmKORForm::ShowHelp);
}

void TfrmKORForm::ShowHelp() {
  QWidget* focus = QApplication::focusWidget();
  OpenHelpPage(this, HelpContextOf(focus && isAncestorOf(focus) ? focus : this));
}

// The class name without its namespace, as the stored sections name it.
std::string TfrmKORForm::Section() const {
  std::string name = metaObject()->className();
  return "Forms\\" + name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
}

void TfrmKORForm::showEvent(QShowEvent* event) {
  if (!restored_) {
    restored_ = true;
    std::string state = TIniFile(GetMiscSettingsFileName()).ReadString(Section(), "Geometry", "");
    if (!state.empty()) restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(state)));
  }
  QDialog::showEvent(event);
}

void TfrmKORForm::done(int result) {
  // A place that cannot be kept must not keep the dialog open.
  try {
    TIniFile ini(GetMiscSettingsFileName());
    ini.WriteString(Section(), "Geometry", saveGeometry().toBase64().toStdString());
    ini.UpdateFile();
  } catch (const std::exception&) {
  }
  QDialog::done(result);
}

}  // namespace kor
