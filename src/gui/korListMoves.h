#pragma once
// Moving the selected entries of a list one place up or down as a block.

#include <vector>

class QListWidget;

namespace kor {

// Moves the selected rows one place (step -1 up, 1 down); a block that already touches the
// end stays put and keeps the rows behind it from jumping over it. The selection moves with
// the rows. Returns the rows that moved, in the order they did: each swapped places with its
// neighbour at row + step, so a caller keeping data beside the list can do the same swaps.
std::vector<int> MoveSelectedRows(QListWidget* list, int step);

}  // namespace kor
