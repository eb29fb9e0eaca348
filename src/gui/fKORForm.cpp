#include "gui/fKORForm.h"

#include <QByteArray>

#include "foundation/korFolders.h"
#include "foundation/lxIniFile.h"

namespace kor {

TfrmKORForm::TfrmKORForm(QWidget* parent) : QDialog(parent) {}

std::string TfrmKORForm::Section() const { return std::string("Forms\\") + metaObject()->className(); }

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
