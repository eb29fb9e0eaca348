#pragma once
// Base of the content frames the main window shows on its right.

#include <QWidget>

class QAction;
class QPushButton;

namespace kor {

class TfrmKORFrame : public QWidget {
  Q_OBJECT
public:
  using QWidget::QWidget;
  // Called after the frame became the content, and after stored data changed under it.
  virtual void RefreshFrame() {}
};

// An action of a frame's toolbar or menu; its hint shows as tooltip and in the status bar.
QAction* MakeAction(QWidget* owner, const char* caption, const char* hint);

// The "..." button beside an edit that opens a chooser; as narrow as its text.
QPushButton* MakeChooserButton(QWidget* parent, const char* hint);

}  // namespace kor
