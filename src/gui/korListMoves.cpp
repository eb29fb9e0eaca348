/*
 * Moves the selected rows one step, handling them from the side they move towards; barrier is the
 * nearest row that cannot move, so a block touching the end stays together.
 */
#include "gui/korListMoves.h"

#include <QListWidget>
#include <algorithm>

namespace kor {

std::vector<int> MoveSelectedRows(QListWidget* list, int step) {
  std::vector<int> rows;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isSelected()) rows.push_back(i);
  if (step > 0) std::reverse(rows.begin(), rows.end());
  std::vector<int> moved;
  int barrier = step < 0 ? -1 : list->count();
  for (int row : rows) {
    if (row + step == barrier) {
      barrier = row;
      continue;
    }
    QListWidgetItem* item = list->takeItem(row);
    list->insertItem(row + step, item);
    item->setSelected(true);
    moved.push_back(row);
  }
  return moved;
}

}  // namespace kor
