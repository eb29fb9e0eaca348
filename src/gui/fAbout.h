#pragma once
// The about dialog: the splash picture and the program's version; a click on the picture
// closes it, and a closed about dialog frees itself.

#include "gui/fKORForm.h"

namespace kor {

class TfrmAbout : public TfrmKORForm {
  Q_OBJECT
public:
  explicit TfrmAbout(QWidget* parent = nullptr);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kor
