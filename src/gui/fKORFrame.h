#pragma once
// Base of the content frames the main window shows on its right.

#include <QWidget>

namespace kor {

class TfrmKORFrame : public QWidget {
  Q_OBJECT
public:
  using QWidget::QWidget;
  // Called after the frame became the content, and after stored data changed under it.
  virtual void RefreshFrame() {}
};

}  // namespace kor
