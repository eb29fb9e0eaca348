#include "gui/fKORFrame.h"

#include <QAction>

namespace kor {

QAction* MakeAction(QWidget* owner, const char* caption, const char* hint) {
  auto* action = new QAction(caption, owner);
  action->setToolTip(hint);
  action->setStatusTip(hint);
  return action;
}

}  // namespace kor
