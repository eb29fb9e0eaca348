/*
 * Small helpers shared by the frames: an action whose hint is both its tooltip and its status tip,
 * and a narrow "..." chooser button.
 */
#include "gui/fKORFrame.h"

#include <QAction>
#include <QPushButton>

namespace kor {

QAction* MakeAction(QWidget* owner, const char* caption, const char* hint) {
  auto* action = new QAction(caption, owner);
  action->setToolTip(hint);
  action->setStatusTip(hint);
  return action;
}

QPushButton* MakeChooserButton(QWidget* parent, const char* hint) {
  auto* button = new QPushButton("...", parent);
  button->setToolTip(hint);
  // The width is the text's advance plus a fixed 24 pixels, so the button stays narrow whatever
  // the font.
  button->setFixedWidth(button->fontMetrics().horizontalAdvance("...") + 24);
  return button;
}

}  // namespace kor
