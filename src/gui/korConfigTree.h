#pragma once
// The check tree of the export and import dialogs: the roots "Templates", "Database
// Registrations" and "Projects" with tri-state check boxes, a checkable child per object.

#include <vector>

class QTreeWidget;

namespace kor {

class TkorBasePersistentObject;

// The roots, unchecked, with a child per object of each list in list order.
void FillConfigTree(QTreeWidget& tree, const std::vector<TkorBasePersistentObject*>& presets,
                    const std::vector<TkorBasePersistentObject*>& registrations,
                    const std::vector<TkorBasePersistentObject*>& projects);
// The ticked children of the ticked or partly ticked roots, in tree order.
std::vector<TkorBasePersistentObject*> CheckedObjects(const QTreeWidget& tree);

}  // namespace kor
