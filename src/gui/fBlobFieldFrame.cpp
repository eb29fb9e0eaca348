/*
 * Binds the blob frame's edits to the current field as a TBlobFillField. The fixed-value page
 * edits its file name. The folder page edits its directory, file filter and maximum file count.
 */
#include "gui/fBlobFieldFrame.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "filler/generation/korFillFields.h"

namespace kor {

TfraBlobFieldFrame::TfraBlobFieldFrame(QWidget* parent) : TfraFieldFrame(parent) {
  // Each accessor calls Field() anew instead of holding a reference, so it reaches whatever field
  // is current when it is used.
  auto blob = [this]() -> TBlobFillField& { return static_cast<TBlobFillField&>(*Field()); };
  PathEdit(PageForm(fltFixedValue), "Use file", false, [blob]() -> std::string& { return blob().FileName; });
  QFormLayout* folder = PageForm(fltFilesFromFolder);
  PathEdit(folder, "Use directory", true, [blob]() -> std::string& { return blob().Folder; });
  TextEdit(folder, "File filter", [blob]() -> std::string& { return blob().FileFilter; });
  Count(folder, "Use a maximum of ", [blob]() -> int& { return blob().MaxFiles; })
      ->setSuffix(" files (0 = all files in directory)");
}

}  // namespace kor
